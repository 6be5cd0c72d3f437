// Two models' sheets held figure by figure: the headline figures in the
// sheet's order, bins in the order of their edges, notices matched by name
// (one only one side shows is kept with the other side empty), and the held
// wilds sheet after the shipped one.
#include "ModelComparison.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Gives a pointer into `figures`, valid only while that vector stays unchanged, or null when no
// figure has the name, so callers assert on it before reading.
const par::ModelFigure* Find(const std::vector<par::ModelFigure>& figures, const std::string& name) {
    const auto it = std::find_if(figures.begin(), figures.end(), [&](const par::ModelFigure& f) { return f.name == name; });
    return it == figures.end() ? nullptr : &*it;
}

TEST(ModelComparison, FiguresOfTwoSheetsSideBySide) {
    const nlohmann::json a = nlohmann::json::parse(R"({
        "model": "/m/a.json", "model_digest": "00000000000000aa", "rtp": 0.95, "hit_frequency": 0.3,
        "win_distribution": {"0": 0.6, "<1": 0.3, ">=100": 0.01, "1-5": 0.09},
        "paid_spin_notices": [{"name": "cut-in 1", "seen": 0.02, "mean_round_x_bet": 7.0},
                              {"name": "frame red", "seen": 0.003, "mean_round_x_bet": 18.0}],
        "held_wilds_on": {"rtp": 6.8}})");
    // This sheet lacks "frame red" and the held wilds block but adds "heart effect", so a figure
    // missing from either side is covered.
    const nlohmann::json b = nlohmann::json::parse(R"({
        "model": "/m/b.json", "model_digest": "00000000000000bb", "rtp": 0.96, "hit_frequency": 0.3,
        "win_distribution": {"0": 0.6, "<1": 0.29, ">=100": 0.011, "1-5": 0.099},
        "paid_spin_notices": [{"name": "cut-in 1", "seen": 0.02, "mean_round_x_bet": 7.5},
                              {"name": "heart effect", "seen": 0.05, "mean_round_x_bet": 3.0}]})");
    const auto figures = par::CompareModelSheets(a, b);

    ASSERT_GE(figures.size(), 2u);
    EXPECT_EQ(figures[0].name, "return to player");
    EXPECT_EQ(figures[1].name, "hit frequency");
    const par::ModelFigure* rtp = Find(figures, "return to player");
    // Checks the figure and both optional values first, since the lines below dereference all
    // three.
    ASSERT_TRUE(rtp && rtp->a && rtp->b);
    EXPECT_DOUBLE_EQ(*rtp->a, 0.95);
    EXPECT_DOUBLE_EQ(*rtp->b, 0.96);

    // Bins by their edges, not by their names' spelling.
    std::vector<std::string> bins;
    for (const auto& f : figures) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (f.name.rfind("round wins ", 0) == 0) bins.push_back(f.name);
    }
    // The JSON object iterates its keys as sorted strings, 0, 1-5, <1, >=100, so this order holds
    // only if the comparison sorts by edge.
    EXPECT_EQ(bins, (std::vector<std::string>{"round wins 0 x bet", "round wins <1 x bet", "round wins 1-5 x bet",
                                              "round wins >=100 x bet"}));

    const par::ModelFigure* red = Find(figures, "paid spin frame red: seen per spin");
    const par::ModelFigure* heart = Find(figures, "paid spin heart effect: mean round");
    ASSERT_TRUE(red && heart);
    // A missing side has to stay empty, not become 0, which would read as a notice that was never
    // seen.
    EXPECT_TRUE(red->a && !red->b);
    EXPECT_TRUE(!heart->a && heart->b);
    const par::ModelFigure* held = Find(figures, "held wilds on: return to player");
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->a && !held->b);

    const std::string text = par::ModelComparisonText(a, b, figures);
    // The path "/m/a.json" is cut to its file name.
    EXPECT_NE(text.find("A  a.json (digest 00000000000000aa)"), std::string::npos) << text;
    EXPECT_NE(text.find("B  b.json (digest 00000000000000bb)"), std::string::npos) << text;
    // The difference is B minus A with its sign: 0.96 - 0.95 gives +0.01.
    EXPECT_NE(text.find("+0.01"), std::string::npos) << text;
    const nlohmann::json j = par::ModelComparisonJson(a, b, figures);
    EXPECT_EQ(j["b"]["model_digest"], "00000000000000bb");
    // Entry 0 is the return to player; the subtraction is not exact in binary, hence the
    // tolerance.
    EXPECT_NEAR(j["figures"][0]["difference"].get<double>(), 0.01, 1e-15);
    EXPECT_TRUE(j["figures"][0].contains("a"));
}

}  // namespace
