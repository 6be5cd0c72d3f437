/*
 * Holds one table of scenes and one list of command-line options, each option paired with the
 * check for its value. RegisterAll hands the table to the scene manager, wrapping each builder so
 * that the language is chosen first. DefaultScene goes by what is registered, so RegisterAll has
 * to run before it for the title or the game to be found. The option list is built anew on each
 * call and is longer where the debug panel is available.
 */
#include "scenes/SceneCatalog.h"

#include <charconv>

#include "frontend/StartingSetting.h"
#include "platform/core/SceneManager.h"
#include "scenes/AdLaunchOptions.h"
#include "scenes/BonusSceneBuilder.h"
#include "scenes/DartsSceneBuilder.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/OptionSceneBuilder.h"
#include "scenes/TestSceneBuilder.h"
#include "scenes/TitleSceneBuilder.h"

const std::vector<SceneCatalog::Entry>& SceneCatalog::Scenes() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::vector<Entry> scenes = {
        {TitleSceneBuilder::kSceneName, &TitleSceneBuilder::Build, "the title: START, OPTION, NETWORK, language"},
        {OptionSceneBuilder::kSceneName, &OptionSceneBuilder::Build, "the options: volumes, language, profile, credits"},
        {GameSceneBuilder::kSceneName, &GameSceneBuilder::Build, "the slot machine in the bar"},
        {DartsSceneBuilder::kSceneName, &DartsSceneBuilder::Build, "the darts mode: three throws and the glass game"},
        {BonusSceneBuilder::kSceneName, &BonusSceneBuilder::Build, "the bonus game: the panel chain and the jackpot"},
        {TestSceneBuilder::kSceneName, &TestSceneBuilder::Build, "a demo screen of the engine"},
    };
    return scenes;
}

void SceneCatalog::RegisterAll(platform::SceneManager& scenes) {
    // Whatever scene opens first, its texts are in the player's language.
    for (const Entry& entry : Scenes()) {
        // The lambda keeps its own copy of the builder and runs when the scene is built, so the
        // language choice is made at each build and not once at registration.
        scenes.RegisterScene(std::string(entry.name), [build = entry.build](platform::Scene& scene) {
            StartingSetting::ChooseFirstLanguage();
            build(scene);
        });
    }
}

std::string SceneCatalog::DefaultScene(const platform::SceneManager& scenes, bool gameOptionsGiven) {
    // Game options skip the title only if the game scene is registered; otherwise the usual order
    // below decides.
    if (gameOptionsGiven && scenes.HasScene(GameSceneBuilder::kSceneName)) return std::string(GameSceneBuilder::kSceneName);
    for (std::string_view first : {TitleSceneBuilder::kSceneName, GameSceneBuilder::kSceneName}) {
        if (scenes.HasScene(first)) return std::string(first);
    }
    // Reached when neither the title nor the game is registered; this last name is returned
    // without asking HasScene.
    return std::string(TestSceneBuilder::kSceneName);
}

std::vector<SceneCatalog::Option> SceneCatalog::Options() {
    std::vector<Option> options{
        {std::string(GameLaunchOptions::kAutoSpin), "N",
         "game: start auto spin with N spins once the reels are idle (any N from 1)", &GameLaunchOptions::CheckAutoSpin},
        {std::string(AdLaunchOptions::kAds), "none|local",
         "ads: the ad provider; local (the default) shows the game's own promotions, none never fills",
         &AdLaunchOptions::CheckProvider},
        {std::string(AdLaunchOptions::kLoadSeconds), "S", "ads: seconds a local ad takes to load (default 1.5)",
         &AdLaunchOptions::CheckSeconds},
        {std::string(AdLaunchOptions::kFill), "P", "ads: share of local ad loads that fill, 0 to 1 (default 1)",
         &AdLaunchOptions::CheckShare},
        {std::string(AdLaunchOptions::kFailLoads), "N", "ads: the first N local loads of each kind fail",
         &AdLaunchOptions::CheckCount},
        {std::string(AdLaunchOptions::kDisplayFail), "P", "ads: share of local ads that fail to display, 0 to 1",
         &AdLaunchOptions::CheckShare},
        {std::string(AdLaunchOptions::kVideoSeconds), "S", "ads: length of the local rewarded video (default 15)",
         &AdLaunchOptions::CheckSeconds},
        {"--reality-check", "MINUTES",
         "game: show the reality check every MINUTES of play (also without a window; e.g. 0.05)",
         [](std::string_view text) -> std::string {
             // Whole or decimal minutes, more than 0 and at most a day.
             double v = 0;
             // from_chars stops at the first character it cannot use and still reports success, so
             // "15x" gives 15 with end at the x. Comparing end with the end of the text is what
             // refuses it.
             const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
             // The character filter also refuses forms that from_chars reads in full: "1e2" gives
             // 100, which is in range, but fails on the e. Of the plain numbers, 0 fails, 0.05 and
             // 1440 pass, and 1441 fails.
             const bool ok = !text.empty() && ec == std::errc() && end == text.data() + text.size() && v > 0 &&
                             v <= 1440 && text.find_first_not_of("0123456789.") == std::string_view::npos;
             return ok ? "" : "a number of minutes above 0, at most 1440 (e.g. 15 or 0.05)";
         }},
    };
    // Forcing an outcome is for development builds only.
    if (DebugPanelBuilder::Available()) {
        // Without the debug panel these two rows are absent from the list, not listed and then
        // refused.
        options.push_back({std::string(GameLaunchOptions::kForceStops), "P1,P2,P3,P4,P5",
                           "game: every spin stops at these strip positions (0 to 59), as the debug panel forces "
                           "them (development builds)",
                           &GameLaunchOptions::CheckForceStops});
        options.push_back({std::string(GameLaunchOptions::kDartsWeight), "N",
                           "game: spins enter the darts mode with weight N of 10000, which the shipped table never "
                           "gives it (development builds)",
                           &GameLaunchOptions::CheckDartsWeight});
    }
    return options;
}
