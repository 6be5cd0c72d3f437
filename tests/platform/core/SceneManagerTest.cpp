/*
 * Runs scene changes through a real Engine that is stepped by hand, one frame per Advance call.
 * The fixture registers two small scenes whose Marker components write their Awake and OnDestroy
 * calls into a shared log, so a test can compare the exact order in which the old scene goes and
 * the new one wakes. The title scene also carries a Loader, whose coroutine takes a held-back load
 * to its activation. A change that has been asked for takes effect at the end of a frame, so the
 * tests call Advance between the request and the checks on the new scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

// A default-made Marker has a null log and records nothing. One given a log writes its name with
// the call, as in "title:Awake".
struct Marker : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    Marker() = default;
    Marker(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    void Awake() override {
        if (log) log->push_back(name + ":Awake");
    }
    void OnDestroy() override {
        if (log) log->push_back(name + ":OnDestroy");
    }
};

// The loading pattern of the game's scene loader: start a held-back load,
// wait out frames until it reports 0.9, then one game second, then allow it.
struct Loader : Component {
    // Kept as a member rather than a local of the coroutine, so that a test can watch the progress
    // from outside.
    std::shared_ptr<AsyncSceneLoad> op;
    double readyAt = -1;
    double allowedAt = -1;
    Routine Load(std::string scene) {
        op = engine().scenes().LoadSceneAsync(scene);
        // Cleared before the first co_await, so no frame passes in which the load could activate
        // by itself. While it is held back, progress stops at 0.9, and a loop waiting for 1.0
        // would never end.
        op->allowSceneActivation = false;
        while (op->progress() < 0.9f) co_await WaitForEndOfFrame{};
        readyAt = engine().time().time();
        // Counts scaled time: at a time scale of 2 this wait takes half a real second.
        co_await WaitForSeconds(1.0);
        allowedAt = engine().time().time();
        // Comes last because the activation destroys the title scene, and this component with it.
        op->allowSceneActivation = true;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    Engine engine{1};
    std::vector<std::string> log;
    void SetUp() override {
        engine.scenes().RegisterScene("title", [this](Scene& s) {
            s.CreateObject("TitleRoot").AddComponent<Marker>(log, "title");
            s.CreateObject("GameLoadComponent").AddComponent<Loader>();
        });
        engine.scenes().RegisterScene("game", [this](Scene& s) {
            GameObject& root = s.CreateObject("SlotMachine");
            root.AddComponent<Marker>(log, "game");
            // Inactive on purpose: FindObjectAcrossLoadedScenes uses it to tell the default search
            // from the one that includes inactive objects.
            s.CreateObject("Canvas").SetActive(false);
        });
    }
    // LoadScene only queues the change, so one frame is run here to carry it out before the caller
    // looks at the result.
    void LoadNow(const std::string& name) {
        engine.scenes().LoadScene(name);
        engine.Advance(1.0 / 60);
    }
};

TEST_F(SceneManagerTest, LoadSceneReplacesAtEndOfFrameAndKeepsPersistentObjects) {
    LoadNow("title");
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "title");
    GameObject* titleRoot = engine.FindObject("TitleRoot");
    ASSERT_NE(titleRoot, nullptr);
    // The handle turns false once the object is destroyed, which the raw pointer could not show.
    ObjectHandle<GameObject> hTitle(titleRoot);
    GameObject& ads = engine.CreateObject("AdsManager");
    ads.AddComponent<Marker>(log, "ads");
    engine.DontDestroyOnLoad(ads);
    // Drops the Awake lines of the title and of the ads object, leaving only what the replacement
    // itself writes.
    log.clear();

    engine.scenes().LoadScene("game");
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "title") << "not before the end of the frame";
    engine.Advance(1.0 / 60);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "game");
    EXPECT_FALSE(hTitle);
    // The list has no "ads:OnDestroy", which also shows that the persistent object was not
    // destroyed and remade.
    EXPECT_EQ(log, (std::vector<std::string>{"title:OnDestroy", "game:Awake"}))
        << "the old scene goes before the new one wakes";
    EXPECT_NE(engine.FindObject("AdsManager"), nullptr);
    EXPECT_NE(engine.FindObject("SlotMachine"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtPointNineThenWaitsOneGameSecond) {
    LoadNow("title");
    Loader* loader = engine.FindObject("GameLoadComponent")->GetComponent<Loader>();
    engine.time().SetTimeScale(2);  // the second is game time
    loader->StartRoutine(loader->Load("game"), "loading");
    // StartRoutine has already run Load up to its first wait, so op is set before any frame has
    // passed.
    EXPECT_FLOAT_EQ(loader->op->progress(), 0.0f);
    log.clear();
    engine.Advance(1.0 / 60);
    EXPECT_FLOAT_EQ(loader->op->progress(), 0.9f) << "built in the frame after the request";
    EXPECT_TRUE(log.empty()) << "held back: nothing wakes yet";
    EXPECT_EQ(engine.FindObject("SlotMachine"), nullptr);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "title");

    // Taken while the loader is still alive; after the activation the raw pointer must not be
    // used.
    ObjectHandle<Loader> hLoader(loader);
    double realAtActivation = -1;
    // At most 120 frames, or two real seconds, are tried. That is well over the half second
    // expected, and a load that never activates ends at the assertion below instead of looping
    // forever.
    for (int i = 0; i < 120 && realAtActivation < 0; ++i) {
        engine.Advance(1.0 / 60);
        if (engine.scenes().ActiveSceneName() == "game") realAtActivation = engine.time().unscaledTime();
    }
    ASSERT_GT(realAtActivation, 0);
    EXPECT_FALSE(hLoader) << "the loader went with its scene";
    EXPECT_EQ(log, (std::vector<std::string>{"title:OnDestroy", "game:Awake"}));
    // Ready at the first frame's end; one game second (half a real second at
    // x2) later the scene replaces the title, at the end of that frame.
    const double readyReal = 1.0 / 60;
    // Each frame adds 2/60 of game time, so one game second takes 30 frames, or 0.5 real seconds.
    // The tolerance is one frame, as activation falls on a frame's end, plus a little for
    // rounding.
    EXPECT_NEAR(realAtActivation - readyReal, 0.5, 1.0 / 60 + 1e-9);
}

TEST_F(SceneManagerTest, LoadOpReportsDone) {
    auto op = engine.scenes().LoadSceneAsync("game");
    op->allowSceneActivation = true;
    engine.Advance(1.0 / 60);  // built and, being allowed, activated in the same frame
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "game");
}

TEST_F(SceneManagerTest, UnknownSceneFailsLoudlyListingTheKnownOnes) {
    try {
        engine.scenes().LoadScene("Game2");
        // FAIL returns from the test body and throws nothing, so the catch below cannot swallow
        // it.
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"Game2\""), std::string::npos) << what;
        EXPECT_NE(what.find("\"title\""), std::string::npos) << what;
    }
    // The background variant rejects an unknown name at the request itself, not in a later frame.
    EXPECT_THROW(engine.scenes().LoadSceneAsync("Menu"), std::logic_error);
}

TEST_F(SceneManagerTest, FindObjectAcrossLoadedScenes) {
    LoadNow("game");
    GameObject& slot = *engine.FindObject("SlotMachine");
    GameObject& reels = engine.CreateObject("Reels", &slot);
    GameObject& line = engine.CreateObject("Line 1", &reels);
    GameObject& persistent = engine.CreateObject("AdsManager");
    engine.DontDestroyOnLoad(persistent);
    EXPECT_EQ(engine.FindObject("Line 1"), &line) << "a bare name is found anywhere";
    // A path without a leading slash may start at any depth: Reels is a child of SlotMachine, yet
    // it matches here.
    EXPECT_EQ(engine.FindObject("Reels/Line 1"), &line);
    EXPECT_EQ(engine.FindObject("SlotMachine/Reels/Line 1"), &line);
    EXPECT_EQ(engine.FindObject("/SlotMachine/Reels"), &reels);
    EXPECT_EQ(engine.FindObject("/Reels/Line 1"), nullptr) << "leading slash anchors at a root";
    EXPECT_EQ(engine.FindObject("AdsManager"), &persistent);
    EXPECT_EQ(engine.FindObject("Canvas"), nullptr) << "inactive objects are not found";
    EXPECT_NE(engine.FindObject("Canvas", true), nullptr);
    EXPECT_EQ(engine.scenes().FindObjectsOfType<Marker>().size(), 1u);
}

}  // namespace
