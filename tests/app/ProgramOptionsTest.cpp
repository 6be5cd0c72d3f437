/*
 * Checks how a command line becomes program options, or the action and exit code that replace a
 * run. Tests hand a list of arguments to the parser and read back one result holding the action,
 * the message and the options. The options are read only after the action has been checked, or
 * where a fault in the action would show in the value itself. Options the game declares pass
 * through a table of specs given to both the parser and the help text, so the same table is
 * checked from both sides. No window is opened and no program is run.
 */
#include "ProgramOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// The argument vector is gone once this returns, so the result must not hold on to the span; the
// characters behind the views are literals and outlive the test. No game specs are passed, so only
// the built-in options are known here.
ParsedCommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(std::span<const std::string_view>(args)); }

TEST(ProgramOptionsTest, EveryOptionInBothSpellings) {
    // Both forms are mixed in one line: a value as the next argument and a value after an equals
    // sign. The seed is 2^64 - 1, the largest that fits, and the space in the path must not split
    // it.
    const auto r = Parse({"--headless", "--scene", "game", "--data-dir=/tmp/d b", "--seed", "18446744073709551615",
                          "--screenshot", "out.png", "--at=3.5", "--quit-after", "10", "--log-level", "debug",
                          "--frame-dt", "0.0333", "--renderer=software"});
    ASSERT_EQ(r.action, ParsedCommandLine::Action::Run) << r.message;
    const ProgramOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "game");
    EXPECT_EQ(*o.dataDir, std::filesystem::path("/tmp/d b"));
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(*o.screenshot, std::filesystem::path("out.png"));
    EXPECT_DOUBLE_EQ(o.screenshotAt, 3.5);
    EXPECT_DOUBLE_EQ(*o.quitAfter, 10.0);
    EXPECT_EQ(o.logLevel, platform::LogLevel::Debug);
    EXPECT_DOUBLE_EQ(o.frameDt, 0.0333);
    EXPECT_EQ(o.renderer, platform::sdl::RendererChoice::Software);
    // A separate line, as the one above has already used its renderer choice.
    EXPECT_EQ(Parse({"--renderer", "accelerated"}).options.renderer, platform::sdl::RendererChoice::Accelerated);
}

// --keys takes SDL's key names, with Shift+ before one, several to an option.
TEST(ProgramOptionsTest, KeysTakeSdlKeyNamesAtGameTimes) {
    // Repeated --keys options add up in order: two entries from the first and seven from the
    // second give the nine expected below. "Keypad +" shows that a plus inside a key name is not
    // taken for a modifier, and "-" that a lone sign is a name.
    const auto r = Parse({"--keys", "Tab@1,Shift+Tab@1.5", "--keys=Return@2,space@2.5,Left@3,a@4,Escape@5,-@6,Keypad +@7"});
    ASSERT_EQ(r.action, ParsedCommandLine::Action::Run) << r.message;
    using platform::Key;
    const std::vector<std::pair<Key, bool>> expected = {{Key::Tab, false},  {Key::Tab, true},    {Key::Enter, false},
                                                        {Key::Space, false}, {Key::Left, false}, {Key::A, false},
                                                        {Key::Escape, false}, {Key::Minus, false}, {Key::Plus, false}};
    // Must stop the test on a mismatch, as the loop indexes both lists by the same count.
    ASSERT_EQ(r.options.keys.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.options.keys[i].key, expected[i].first) << i;
        EXPECT_EQ(r.options.keys[i].shift, expected[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(r.options.keys[1].at, 1.5);
    // In order: no time at all, an empty time, no key, an unknown name, a negative time, and a key
    // SDL can name but the program does not accept.
    for (const char* bad : {"Tab", "Tab@", "@1", "Hyper@1", "Tab@-1", "F13@2"}) {
        const auto b = Parse({"--keys", bad});
        EXPECT_EQ(b.action, ParsedCommandLine::Action::Error) << bad;
        EXPECT_NE(b.message.find("--keys"), std::string::npos) << b.message;
    }
}

TEST(ProgramOptionsTest, DefaultsWithNothingGiven) {
    const auto r = Parse({});
    ASSERT_EQ(r.action, ParsedCommandLine::Action::Run);
    EXPECT_FALSE(r.options.headless);
    EXPECT_TRUE(r.options.scene.empty());
    EXPECT_FALSE(r.options.quitAfter);
    EXPECT_DOUBLE_EQ(r.options.frameDt, 1.0 / 60.0);
    EXPECT_FALSE(r.options.renderer);  // the setting, else the automatic choice
    EXPECT_FALSE(r.options.fullScreen);  // as the player left it
    // The setting has three states: not given, true and false. An unset value equals neither bool,
    // so these comparisons also prove that it was set. Repeating the same choice is accepted.
    EXPECT_EQ(Parse({"--fullscreen"}).options.fullScreen, true);
    EXPECT_EQ(Parse({"--window", "--window"}).options.fullScreen, false);
}

TEST(ProgramOptionsTest, BadLinesExitTwoWithAMessageNamingTheProblem) {
    struct Case {
        std::vector<std::string_view> args;
        // Text the message must contain: the option's name, the offending value, or the rule that
        // was broken. For --at alone it is the option that is missing, --screenshot.
        const char* mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--scene"}, "--scene"},
        {{"--scene", "--headless"}, "--scene"},        // a value may not be the next option
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--seed", "99999999999999999999"}, "--seed"},  // overflows 64 bits
        {{"--quit-after", "soon"}, "soon"},
        {{"--quit-after", "-1"}, "--quit-after"},
        {{"--quit-after", "nan"}, "--quit-after"},
        {{"--frame-dt", "0"}, "--frame-dt"},
        {{"--frame-dt", "2"}, "--frame-dt"},
        {{"--frame-dt", "1e-300"}, "0.001 to 1"},  // the game clock would never reach --quit-after
        {{"--frame-dt", "0.0009"}, "0.001 to 1"},
        {{"--screenshot", "/dev/null"}, "not a regular file"},  // a device is never written over
        {{"--screenshot", "/tmp"}, "not a regular file"},
        {{"--log-level", "loud"}, "loud"},
        {{"--renderer", "gpu"}, "gpu"},
        {{"--renderer"}, "--renderer"},
        {{"--at", "3"}, "--screenshot"},
        {{"--dump-text", "/tmp"}, "not a regular file"},
        {{"--dump-text"}, "--dump-text"},
        {{"--headless=yes"}, "--headless"},
        {{"--data-dir="}, "--data-dir"},
        {{"--fullscreen", "--window"}, "cannot both"},
        {{"--window=1"}, "--window"},
    };
    for (const Case& c : cases) {
        const auto r = Parse(c.args);
        EXPECT_EQ(r.action, ParsedCommandLine::Action::Error) << c.args.front();
        EXPECT_EQ(r.exitCode(), 2);
        EXPECT_NE(r.message.find(c.mentions), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("--help"), std::string::npos) << r.message;
    }
}

TEST(ProgramOptionsTest, HelpAndVersionWinOverEverythingElse) {
    // The bad option comes first here and last in the next line, so an error found on either side
    // must not hide the request.
    EXPECT_EQ(Parse({"--bogus", "--help"}).action, ParsedCommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version", "--seed", "x"}).action, ParsedCommandLine::Action::Version);
    EXPECT_EQ(Parse({"--help"}).exitCode(), 0);
    EXPECT_NE(HelpText().find("--screenshot"), std::string::npos);
    EXPECT_NE(HelpText().find("0.001 to 1"), std::string::npos);
}

TEST(ProgramOptionsTest, GameOptionsParseCheckAndAppearInHelp) {
    // Each spec gives a name, a value name, a help text and a check. An empty value name makes the
    // option a flag, and a check answers with an empty string to accept or with the complaint. The
    // test for emptiness is needed because a search for non-digits finds none in an empty value.
    const std::vector<OptionSpec> game = {
        {"--autospin", "N", "start auto spin with N spins",
         [](std::string_view v) { return v.find_first_not_of("0123456789") == std::string_view::npos && !v.empty() ? "" : "not a count"; }},
        {"--demo", "", "demo mode", nullptr},
    };
    const std::vector<std::string_view> good = {"--autospin", "25", "--demo", "--headless"};
    const auto r = ParseCommandLine(std::span<const std::string_view>(good), game);
    ASSERT_EQ(r.action, ParsedCommandLine::Action::Run) << r.message;
    EXPECT_EQ(r.options.gameOptions.at("--autospin"), "25");
    // A flag is stored with an empty value, so its presence in the map is what tells that it was
    // given.
    EXPECT_EQ(r.options.gameOptions.at("--demo"), "");
    EXPECT_TRUE(r.options.headless);

    // A value its check refuses, a value left out, and a value given to a flag.
    for (const std::vector<std::string_view>& bad : {std::vector<std::string_view>{"--autospin", "lots"},
                                                      std::vector<std::string_view>{"--autospin"},
                                                      std::vector<std::string_view>{"--demo=1"}}) {
        const auto e = ParseCommandLine(std::span<const std::string_view>(bad), game);
        EXPECT_EQ(e.exitCode(), 2) << bad.front();
        // Six characters keep "--auto" or "--demo", which drops the "=1" from the last case.
        EXPECT_NE(e.message.find(bad.front().substr(0, 6)), std::string::npos) << e.message;
    }
    EXPECT_EQ(Parse({"--autospin", "3"}).action, ParsedCommandLine::Action::Error) << "unknown when no scene declares it";
    EXPECT_NE(HelpText(game).find("--autospin N"), std::string::npos);
}

// A game option's help of any length is broken between words into the help
// column, so no line of --help is wider than a terminal of 80 columns.
TEST(ProgramOptionsTest, EveryHelpLineFitsEightyColumns) {
    const std::string longHelp =
        "start auto spin with N spins, stopping at the first free spin award, at a big win, or when the balance "
        "has fallen by the amount set in STOP WHEN; an-unbreakable-word-that-is-longer-than-any-help-column-could-hold";
    // The first name alone is 32 characters, wider than the 24 columns before the help; the second
    // fits beside its help.
    const std::vector<OptionSpec> game = {{"--a-very-long-option-name-indeed", "VALUE", longHelp, nullptr},
                                          {"--autospin", "N", longHelp, nullptr}};
    const std::vector<SceneSpec> scenes = {{"game", longHelp}};
    const std::string help = HelpText(game, scenes);
    std::size_t start = 0, lines = 0;
    std::string words;
    while (start < help.size()) {
        // The walk relies on the help ending in a newline, since the next line starts at end + 1.
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        const bool unbreakable = line.find("an-unbreakable") != std::string::npos;
        EXPECT_TRUE(line.size() <= kHelpWidth || unbreakable) << line.size() << ": " << line;
        start = end + 1;
        ++lines;
    }
    // Guards against a nearly empty help text, which would pass the width check with little to
    // measure.
    EXPECT_GT(lines, 20u);
    // Nothing is lost in the breaking: joined again, the lines give the help.
    std::string joined = help;
    const std::string indent = "\n" + std::string(24, ' ');
    // Each pass turns one line break and its indent into a single space, so the text shrinks until
    // no continuation is left.
    for (std::size_t at; (at = joined.find(indent)) != std::string::npos;) joined.replace(at, indent.size(), " ");
    // "--autospin N" is 12 characters and 10 spaces follow; with two more columns before the name,
    // the help starts at column 24, matching the indent above.
    EXPECT_NE(joined.find("--autospin N          " + longHelp + "\n"), std::string::npos) << help;
}

}  // namespace
}  // namespace app
