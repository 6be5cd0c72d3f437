#include "Program.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/ProgramRun.h"
#include "support/ScreenshotFile.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "platform/store/SaveDatabase.h"
#include "scenes/DebugPanelBuilder.h"

namespace app {
namespace {

// Runs the program with a save folder of its own (one for the whole test
// program, unless the test names one), so runs never touch the user's.
int RunDartsbar(std::vector<const char*> args, std::string* errText = nullptr, std::string* outText = nullptr) {
    // Made at the first call and kept until the test program ends, so a save written by one test
    // is still there for the next. A test that depends on the state of its save has to bring its
    // own folder.
    static TempFolder data{"dartsbar-program"};
    // Only the separate spelling is recognised, so a test with its own folder must pass --data-dir
    // and the path as two words.
    const bool ownDir = std::any_of(args.begin(), args.end(), [](const char* a) { return std::string_view(a) == "--data-dir"; });
    std::vector<std::string> all;
    if (!ownDir) all = {"--data-dir", data.path().string()};
    all.insert(all.end(), args.begin(), args.end());
    return RunCommandLine(all, errText, outText);
}

TEST(ProgramTest, HeadlessRunForAFewGameSecondsExitsZero) {
    EXPECT_EQ(RunDartsbar({"--headless", "--scene", "test", "--quit-after", "3", "--log-level", "warning"}), 0);
    // A coarse frame length gets there too.
    EXPECT_EQ(RunDartsbar({"--headless", "--quit-after=2", "--frame-dt", "0.1", "--log-level", "off"}), 0);
}

TEST(ProgramTest, LongHeadlessFramesDropNoFixedStep) {
    platform::ScopedLogCapture log(platform::LogLevel::Info);
    ASSERT_EQ(RunDartsbar({"--headless", "--scene", "test", "--frame-dt", "0.5", "--quit-after", "2", "--log-level", "info"}), 0);
    // Two seconds in frames of 0.5 make 4 frames, and 100 fixed steps in that time are 50 a
    // second, or 25 for each frame. None may be dropped, however long the frame.
    EXPECT_TRUE(log.Contains("after 4 frames and 100 fixed steps (0 dropped)"))
        << (log.Lines().empty() ? std::string() : log.Lines().back().text);
}

TEST(ProgramTest, BadCommandLinesAndUnknownScenesExitTwoWithAMessage) {
    std::string err;
    EXPECT_EQ(RunDartsbar({"--headless", "--speed", "9"}, &err), 2);
    EXPECT_NE(err.find("--speed"), std::string::npos);
    // The line parses, as a scene name is free text to the parser. The refusal comes later and
    // still has to end in 2, like a bad option.
    EXPECT_EQ(RunDartsbar({"--headless", "--scene", "casino", "--quit-after", "1", "--log-level", "off"}, &err), 2);
    EXPECT_NE(err.find("casino"), std::string::npos);
    EXPECT_NE(err.find("test"), std::string::npos) << "the message lists the scenes there are";
}

TEST(ProgramTest, HelpAndVersionPrintAndExitZero) {
    std::string out;
    EXPECT_EQ(RunDartsbar({"--version"}, nullptr, &out), 0);
    // The whole output is compared, so a new version number has to be entered here as well.
    EXPECT_EQ(out, "dartsbar 1.2.1\n");
    EXPECT_EQ(RunDartsbar({"--help"}, nullptr, &out), 0);
    EXPECT_NE(out.find("--headless"), std::string::npos);
}

TEST(ProgramTest, HeadlessScreenshotOfTheDemoSceneShowsItsArt) {
    // The process id keeps test programs that run side by side from sharing a file. Removing a
    // leftover first makes sure the picture read below comes from this run.
    const auto file = std::filesystem::temp_directory_path() / ("dartsbar_program_test_shot_" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(file);
    ASSERT_EQ(RunDartsbar({"--headless", "--scene", "test", "--screenshot", file.c_str(), "--at", "1.0", "--log-level", "warning"}), 0);
    // Declared before shot so that it is destroyed after it, which keeps the libraries up while
    // the picture is in use.
    platform::sdl::SdlLibraries libs(0);
    const ScreenshotFile shot(file);
    ASSERT_TRUE(shot.ok()) << shot.error();
    ASSERT_EQ(shot.width(), 1136);
    auto at = [&](int x, int y) { return shot.Pixel(x, y); };
    // The dart board's red bull at its place in the scene (-360, 60).
    const SDL_Color bull = at(568 - 360, 320 - 60);
    EXPECT_GT(bull.r, 150);
    EXPECT_LT(bull.g, 90);
    // The START button's brass face under its label.
    const SDL_Color brass = at(568 - 90, 320 + 210);
    EXPECT_GT(brass.r, 150);
    EXPECT_GT(brass.g, 100);
    EXPECT_LT(brass.b, 120);
    std::filesystem::remove(file);
}

TEST(ProgramTest, SaveFileThatIsNotADatabaseStopsTheProgramAndStaysAsItWas) {
    TempFolder dir{"dartsbar-program"};
    const auto file = dir.path() / "save.db";
    { std::ofstream(file) << "my holiday notes, not a save"; }
    std::string err;
    // The exit code is 1 and not 2, since the command line is good and the save is what stops the
    // run. Logging is off, so the reason has to reach the error stream.
    EXPECT_EQ(RunDartsbar({"--headless", "--data-dir", dir.path().c_str(), "--quit-after", "1", "--log-level", "off"}, &err), 1);
    EXPECT_FALSE(err.empty());
    std::ifstream in(file);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "my holiday notes, not a save");
}

// A player who starts the game from the desktop menu sees no terminal: an
// error that stops it is also shown in a message box, when there is a
// display to show it on and the run has a window.
TEST(ProgramTest, FatalStartUpErrorsAreAlsoShownInAMessageBox) {
    struct Shown {
        std::string title, message;
    };
    std::vector<Shown> shown;
    SetFatalErrorBox([&shown](const std::string& title, const std::string& message) { shown.push_back({title, message}); });
    const ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnv noDriver("SDL_VIDEODRIVER", nullptr);
    // With DISPLAY set and no session bus, D-Bus would try to start one for
    // that display (and leave allocations behind when it cannot).
    const ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dartsbar-test-bus");
    // Stand-in for a display that cannot be opened: SDL falls back to its
    // offscreen driver by itself (as the hint makes it do at once, without
    // trying X, whose failed start leaves allocations behind).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    TempFolder notASave{"dartsbar-box"}, inUse{"dartsbar-box"}, fine{"dartsbar-box"};
    { std::ofstream(notASave.path() / "save.db") << "my holiday notes, not a save"; }
    auto held = platform::SaveDatabase::Open(inUse.path().string());  // a copy already running
    ASSERT_TRUE(held) << held.error;
    struct Case {
        const char* what;
        const char* display;  // DISPLAY; null: none
        const TempFolder& data;
        bool headless;
        const char* says;  // in the message; null: no box
    };
    const Case cases[] = {
        {"not the game's save", ":97", notASave, false, "save"},
        {"a second running copy", ":97", inUse, false, "another running copy"},
        {"a display that cannot be opened", ":97", fine, false, "DISPLAY=:97 cannot be opened"},
        {"no display at all: nowhere to show a box", nullptr, notASave, false, nullptr},
        {"headless: never a box", ":97", inUse, true, nullptr},
    };
    for (const Case& c : cases) {
        shown.clear();
        const ScopedEnv display("DISPLAY", c.display);
        std::vector<const char*> args = {"--data-dir", c.data.path().c_str(), "--quit-after", "1", "--log-level", "off"};
        if (c.headless) args.push_back("--headless");
        std::string err;
        EXPECT_EQ(RunDartsbar(args, &err), 1) << c.what;
        EXPECT_NE(err.find("dartsbar: "), std::string::npos) << c.what << ": the error stream has it too";
        if (!c.says) {
            EXPECT_TRUE(shown.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0].title, "Darts Bar Slot cannot go on");
        EXPECT_NE(shown[0].message.find(c.says), std::string::npos) << c.what << ": " << shown[0].message;
        EXPECT_EQ(shown[0].message.find("dartsbar: "), std::string::npos) << "the box speaks to a player";
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    SetFatalErrorBox(nullptr);
}

TEST(ProgramTest, ScreenshotThatCannotBeTakenFailsWithExitOne) {
    std::string err;
    EXPECT_EQ(RunDartsbar({"--headless", "--screenshot", "/no/such/dir/shot.png", "--log-level", "off"}, &err), 1);
    EXPECT_NE(err.find("/no/such/dir/shot.png"), std::string::npos);

    const auto file = std::filesystem::temp_directory_path() / ("dartsbar_never_" + std::to_string(getpid()) + ".png");
    // The program quits at 1 second, before the picture is due at 5. That counts as a failure, not
    // as a quiet success without a file.
    EXPECT_EQ(RunDartsbar({"--headless", "--screenshot", file.c_str(), "--at", "5", "--quit-after", "1", "--log-level", "off"}, &err), 1);
    EXPECT_NE(err.find("no screenshot"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

// --dump-text writes what the screen says at that game time: the shown
// labels with their scene paths, nothing hidden, off the screen or scrolled
// out of view (the closed pay table), and the win counter's digits.
TEST(ProgramTest, DumpTextWritesEveryShownTextWithItsScenePath) {
    if (!DebugPanelBuilder::Available()) GTEST_SKIP() << "a release build has no forced-stop option";
    TempFolder dir{"dartsbar-dump"};
    const auto file = dir.path() / "screen.txt";
    ASSERT_EQ(RunDartsbar({"--headless", "--data-dir", dir.path().c_str(), "--scene", "game", "--force-stops",
                           "4,54,20,16,24", "--press", "SpinButton@1.0", "--dump-text", file.c_str(), "--at", "16",
                           "--log-level", "off"}),
              0);
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Canvas_Game_UI/SpinButton/Text\tSPIN"));
    EXPECT_TRUE(has("Canvas_Game_UI/WinLabel\t7.50"));
    EXPECT_TRUE(has("Canvas_Game_UI/TotalScore\t750")) << "the counter's digits";
    EXPECT_TRUE(has("Canvas_Game_UI/TotalScore/GetMedal/CreditedAmount\t7.50 KEM"));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("InfoPanel"), std::string::npos) << "the closed pay table is off the screen: " << line;
        EXPECT_NE(line.find('\t'), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace app

namespace {

TEST(ProgramFrontEndTest, OpensOnTheTitleListsEverySceneAndPressesByPath) {
    std::string out;
    ASSERT_EQ(RunCommandLine({"--help"}, nullptr, &out), 0);
    for (const char* scene : {"title", "game", "test"}) {
        // The line break, the indent and the space after the name match only an entry in the scene
        // list, so "game" or "test" elsewhere in the help does not count.
        EXPECT_NE(out.find("\n  " + std::string(scene) + " "), std::string::npos) << scene << " missing from\n" << out;
    }
    EXPECT_NE(out.find("--press PATH@SECONDS"), std::string::npos);
    std::string err;
    // A path without "@" and a time is refused as a bad command line, with the expected form in
    // the message.
    EXPECT_EQ(RunCommandLine({"--headless", "--press", "StartButton"}, &err), 2);
    EXPECT_NE(err.find("PATH@SECONDS"), std::string::npos) << err;

    // Without --scene the title opens; START then reaches the game behind
    // the loading panel, where the title's OPTION key is gone.
    TempFolder data{"dartsbar-title"};
    platform::ScopedLogCapture log(platform::LogLevel::Warning);
    // The run lasts until 3 seconds so that the second press, at 2.5, still takes place.
    ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", data.path().string(), "--press",
                              "StartButton@0.5,OptionButton@2.5", "--quit-after", "3",
                              "--log-level", "warning"},
                             &err),
              0)
        << err;
    // The warning is the proof that the scene changed: had the title still been up at 2.5 seconds,
    // the press would have found its button and the count would be 0.
    EXPECT_EQ(log.Count("no shown button or toggle at \"OptionButton\""), 1) << "pressed on the title, missing in the game";
}

}  // namespace
