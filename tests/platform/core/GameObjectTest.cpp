/*
 * Checks the object tree: lookups by path, activity, transforms, reparenting, destruction, copying
 * and sibling order. Objects are created through an engine and linked by parent, and most effects
 * are read back through the tree itself. Where an object may be gone, the tests hold handles
 * instead of references, since a handle can be asked whether its target still exists. Destroy
 * waits for the end of a frame or a delay, while DestroyImmediate acts within the call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

// Compares with a tolerance, because rotations go through trigonometry and don't come back exact.
void ExpectVec(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// Serves two purposes: it counts OnDestroy calls through an optional pointer, and it carries
// handles that show how references behave when a tree is copied.
struct Counter : Cloneable<Counter> {
    int value = 0;
    int* destroyed = nullptr;
    ObjectHandle<GameObject> target;      // may point inside or outside the copied tree
    ComponentHandle<Graphic> graphic;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
    // Called for the copy so that handles to objects inside the copied tree lead to their new
    // counterparts. A handle to something outside the tree is left as it was. A handle not passed
    // to the map here would still point into the original.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(graphic);
    }
};

// Derives from Component directly and so lacks what Instantiate needs to copy it.
struct NotClonable : Component {};

TEST(GameObject, FindByPathAndChild) {
    Engine engine(1);
    GameObject& root = engine.CreateObject("Canvas_System_UI");
    GameObject& panel = engine.CreateObject("Info Panel", &root);
    GameObject& close = engine.CreateObject("Close Button", &panel);
    panel.SetActive(false);  // relative lookups see inactive children
    EXPECT_EQ(root.Find("Info Panel/Close Button"), &close);
    EXPECT_EQ(root.Find("Info Panel"), &panel);
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.Find("Info Panel/Missing"), nullptr);
    EXPECT_EQ(root.Find("Close Button"), nullptr) << "paths go through direct children";
    EXPECT_EQ(root.FindChild("Info Panel"), &panel);
    EXPECT_EQ(close.Path(), "Canvas_System_UI/Info Panel/Close Button");
}

TEST(GameObject, ActivityFollowsTheHierarchy) {
    Engine engine(1);
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b", &a);
    GameObject& c = engine.CreateObject("c", &b);
    b.SetActive(false);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    // Reparenting alone changes the result. The flag on c itself was true all along.
    c.SetParent(&a);
    EXPECT_TRUE(c.activeInHierarchy()) << "moved out from under the inactive parent";
}

struct TransformCase {
    const char* name;
    Vec3 parentPos, parentScale, parentRot, childLocal;
    Vec3 expectedWorld;
};

class WorldTransformTest : public ::testing::TestWithParam<TransformCase> {};

// Checks both directions: local to world against the table, then SetPosition, which must find the
// local position that gives the requested world position under the same parent.
TEST_P(WorldTransformTest, WorldPositionAndBack) {
    const TransformCase c = GetParam();
    Engine engine(1);
    GameObject& parent = engine.CreateObject("p");
    parent.transform().localPosition = c.parentPos;
    parent.transform().localScale = c.parentScale;
    parent.transform().localRotation = c.parentRot;
    GameObject& child = engine.CreateObject("c", &parent);
    child.transform().localPosition = c.childLocal;
    ExpectVec(child.transform().position(), c.expectedWorld, c.name);
    child.transform().SetPosition({1, 2, 3});
    ExpectVec(child.transform().position(), {1, 2, 3}, c.name);
}

// A child position is scaled, then rotated, then moved. In the case "all", (1, 1) becomes (2, 2)
// by scale, (-2, -2) by the half turn and (3, -2) after adding 5 to x. Another order would give a
// different result.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldTransformTest,
    ::testing::Values(TransformCase{"translate", {10, 5, 0}, {1, 1, 1}, {}, {1, 2, 0}, {11, 7, 0}},
                      TransformCase{"scale", {0, 0, 0}, {2, 3, 1}, {}, {1, 1, 0}, {2, 3, 0}},
                      TransformCase{"rotate z 90", {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      TransformCase{"all", {5, 0, 0}, {2, 2, 1}, {0, 0, 180}, {1, 1, 0}, {3, -2, 0}},
                      TransformCase{"mirror y 180", {0, 0, 0}, {1, 1, 1}, {0, 180, 0}, {1, 0, 0}, {-1, 0, 0}}));

TEST(GameObject, SetParentKeepsWorldOrLocal) {
    Engine engine(1);
    GameObject& parent = engine.CreateObject("p");
    parent.transform().localPosition = {100, 0, 0};
    parent.transform().localScale = {2, 2, 1};
    parent.transform().localRotation = {0, 0, 30};
    GameObject& a = engine.CreateObject("a");
    a.transform().localPosition = {10, 20, 0};
    a.transform().localRotation = {0, 0, 45};
    // The local values must change to cancel the parent: the rotation becomes 45 - 30 = 15 degrees
    // and the scale 1 / 2 = 0.5.
    a.SetParent(&parent, true);
    ExpectVec(a.transform().position(), {10, 20, 0}, "keep world position");
    ExpectVec(a.transform().rotation(), {0, 0, 45}, "keep world rotation");
    ExpectVec(a.transform().lossyScale(), {1, 1, 1}, "keep world scale");
    GameObject& b = engine.CreateObject("b");
    b.transform().localPosition = {10, 20, 0};
    // With false, the local values are kept as they are, so b moves in the world along with its
    // new parent.
    b.SetParent(&parent, false);
    ExpectVec(b.transform().localPosition, {10, 20, 0}, "keep local");
    // By now a is a child of parent, so this would make parent its own ancestor.
    EXPECT_THROW(parent.SetParent(&a), std::logic_error) << "a loop";
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST(GameObject, DestroyAtEndOfFrameAndAfterDelay) {
    Engine engine(1);
    int destroyed = 0;
    GameObject& a = engine.CreateObject("a");
    GameObject& child = engine.CreateObject("child", &a);
    child.AddComponent<Counter>().destroyed = &destroyed;
    // Taken before the destruction, as the references can't be used once the objects are gone.
    ObjectHandle<GameObject> ha(a), hchild(child);
    ComponentHandle<Counter> hc(child.GetComponent<Counter>());
    engine.Destroy(a);
    EXPECT_TRUE(ha) << "still there until the end of the frame";
    engine.Advance(0.01);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hchild);
    EXPECT_FALSE(hc);
    EXPECT_EQ(destroyed, 1);
    // Going through a handle to a destroyed component throws instead of touching freed memory.
    EXPECT_THROW(hc->value++, std::logic_error);
    EXPECT_EQ(engine.scenes().ActiveScene().rootCount(), 0u);

    // Delays are game time: at x2, 1 s goes by in 0.5 s of real time.
    engine.time().SetTimeScale(2);
    GameObject& b = engine.CreateObject("b");
    ObjectHandle<GameObject> hb(b);
    engine.Destroy(b, 1.0);
    // Each frame is 2/60 s of game time. After 29 frames 0.967 s have passed, and the thirtieth
    // reaches the 1 s delay, which is counted from the Destroy call and not from the engine's
    // start.
    for (int i = 0; i < 29; ++i) engine.Advance(1.0 / 60);
    EXPECT_TRUE(hb);
    engine.Advance(1.0 / 60);
    EXPECT_FALSE(hb);
}

TEST(GameObject, DestroyImmediateAndComponentRemoval) {
    Engine engine(1);
    int destroyed = 0;
    GameObject& a = engine.CreateObject("a");
    Counter& c1 = a.AddComponent<Counter>();
    c1.destroyed = &destroyed;
    // Its destroyed pointer stays null, so the count tracks the first Counter alone. The value 7
    // tells which of the two survives.
    a.AddComponent<Counter>().value = 7;
    engine.DestroyImmediate(c1);
    EXPECT_EQ(destroyed, 1);
    ASSERT_EQ(a.GetComponents<Counter>().size(), 1u);
    EXPECT_EQ(a.GetComponent<Counter>()->value, 7);
    ObjectHandle<GameObject> ha(a);
    engine.DestroyImmediate(a);
    EXPECT_FALSE(ha);
    // Runs a frame after the removal, which would fail the test if leftover bookkeeping made the
    // engine throw.
    engine.Advance(0.01);
}

TEST(GameObject, InstantiateDeepCopiesAndRemapsInnerReferences) {
    Engine engine(1);
    Scene& scene = engine.scenes().ActiveScene();
    GameObject& tmpl = scene.CreateTemplate("Tile");
    GameObject& shape = engine.CreateObject("Shape", &tmpl);
    Graphic& g = shape.AddComponent<Graphic>();
    g.color = Color(1, 0, 0, 0.5f);
    g.sortingOrder = 3;
    GameObject& outside = engine.CreateObject("SlotMachine");
    Counter& c = tmpl.AddComponent<Counter>();
    c.value = 42;
    // One handle leads out of the template and the other to a component within it, so a single
    // copy covers both outcomes of remapping.
    c.target = ObjectHandle<GameObject>(outside);
    c.graphic = ComponentHandle<Graphic>(g);
    tmpl.transform().localPosition = {1, 2, 3};
    EXPECT_FALSE(tmpl.activeInHierarchy()) << "templates never run";

    GameObject& parent = engine.CreateObject("Reel");
    // The template is inactive, but its copy goes under an active parent and must come out active.
    GameObject& copy = engine.Instantiate(tmpl, &parent);
    copy.SetName("Tile000");
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.parent(), &parent);
    ExpectVec(copy.transform().localPosition, {1, 2, 3}, "local transform copied");
    Counter* cc = copy.GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_NE(cc, &c);
    EXPECT_EQ(cc->value, 42);
    EXPECT_EQ(cc->target.Get(), &outside) << "outside references stay";
    GameObject* copiedShape = copy.Find("Shape");
    ASSERT_NE(copiedShape, nullptr);
    // The child must be a new object. A copy that shared it would still be found by name.
    EXPECT_NE(copiedShape, &shape);
    EXPECT_EQ(cc->graphic.Get(), copiedShape->GetComponent<Graphic>()) << "inner references follow the copy";
    EXPECT_EQ(copiedShape->GetComponent<Graphic>()->sortingOrder, 3);
    // The original is untouched by changes to the copy.
    cc->value = 1;
    EXPECT_EQ(c.value, 42);
    EXPECT_EQ(tmpl.name(), "Tile");

    // Added last because it makes the template impossible to copy. The error must mention the base
    // class that the component needs.
    tmpl.AddComponent<NotClonable>();
    try {
        engine.Instantiate(tmpl);
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Cloneable<"), std::string::npos) << e.what();
    }
}

TEST(GameObject, ComponentLookupsInChildren) {
    Engine engine(1);
    GameObject& root = engine.CreateObject("root");
    GameObject& off = engine.CreateObject("off", &root);
    GameObject& on = engine.CreateObject("on", &root);
    // The inactive child comes first in the tree, so a search that includes inactive objects stops
    // there, while the default search passes over it to the second child.
    Counter& inactive = off.AddComponent<Counter>();
    Counter& active = on.AddComponent<Counter>();
    off.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), &active);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(true), &inactive);
    EXPECT_EQ(root.GetComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Counter>(true).size(), 2u);
    // Looks at the object itself and does not go down to its children.
    EXPECT_EQ(root.GetComponent<Counter>(), nullptr);
}

TEST(GameObject, SiblingOrder) {
    Engine engine(1);
    GameObject& root = engine.CreateObject("root");
    GameObject& a = engine.CreateObject("a", &root);
    GameObject& b = engine.CreateObject("b", &root);
    GameObject& c = engine.CreateObject("c", &root);
    // The order goes from a, b, c to c, a, b, and then to c, b, a once a is moved last. The index
    // of b counts from zero.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&c, &b, &a}));
    EXPECT_EQ(b.GetSiblingIndex(), 1u);
}

}  // namespace
