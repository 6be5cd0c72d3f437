/*
 * Turns the command line into a ParsedCommandLine and lays out the help text. The argc/argv
 * overload skips the program name and hands the rest to the span overload, which looks for help
 * and version first and then walks the arguments from left to right, filling the options. The
 * first problem it reports ends the walk. Names it does not know itself are looked up in the
 * game's option specs, and the same specs supply the last part of the help.
 */
#include "ProgramOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/services/SystemInfo.h"

namespace app {
namespace {

using Action = ParsedCommandLine::Action;

// Starts from a fresh result, so options read before the error do not reach the caller.
ParsedCommandLine Fail(std::string message) {
    ParsedCommandLine r;
    r.action = Action::Error;
    r.message = "dartsbar: " + std::move(message) + " (see dartsbar --help)";
    return r;
}

// The whole text must be the number: "1.5" passes, "1.5s" and "" do not. from_chars also reads
// "inf" and "nan", hence the isfinite test. `out` is written only on success, so a default in it
// survives a refusal.
bool ParseSeconds(std::string_view text, double& out) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0) return false;
    out = v;
    return true;
}

// Calls `take(name, seconds)` for each NAME@SECONDS of a comma separated
// list, in order; the first entry that is not NAME@SECONDS, or that `take`
// refuses (a non-empty answer), is returned ("" when all were taken).
std::string ForEachTimed(std::string_view list,
                         const std::function<std::string(std::string_view, double)>& take) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // With no comma left, substr takes the rest of the text as the last entry.
        const std::string_view one = list.substr(0, comma);
        // The last '@' divides the entry, so a name may hold one itself: "A@B@2" is the name "A@B"
        // at 2 seconds.
        const std::size_t at = one.rfind('@');
        double seconds = 0;
        if (at == std::string_view::npos || at == 0 || !ParseSeconds(one.substr(at + 1), seconds)) return std::string(one);
        if (!take(one.substr(0, at), seconds).empty()) return std::string(one);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return "";
}

}  // namespace

// An empty answer means the path can be used: nothing is there yet, or a regular file is, which
// the write will replace. A missing parent folder also counts as not found here and shows up only
// when the file is written.
std::string ScreenshotPathProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before `ec`, because a missing file may set the error code too and is no problem
    // here.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return "cannot look at '" + file.string() + "': " + ec.message();
    if (status.type() != std::filesystem::file_type::regular) {
        return "'" + file.string() + "' exists and is not a regular file; give a new file name or a PNG file to replace";
    }
    return {};
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args, std::span<const OptionSpec> gameOptions) {
    ParsedCommandLine r;
    ProgramOptions& o = r.options;
    // Remembers that --at was given. Its value cannot tell, since 0 is both allowed and the
    // default.
    bool sawAt = false;
    // A pass of its own, so that help or version wins wherever it stands, even after a wrong
    // option: "--bogus --help" shows the help. Only whole arguments match, so "--help=x" goes on
    // to the loop below and is treated as any other name.
    for (std::string_view a : args) {
        if (a == "--help" || a == "-h") { r.action = Action::Help; return r; }
        if (a == "--version") { r.action = Action::Version; return r; }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.substr(0, 2) != "--") return Fail("unexpected argument '" + std::string(arg) + "'");
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Split at the first '=', so the value may hold more of them: "--data-dir=a=b" gives
        // "a=b".
        if (auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Fetches the option's value from "=value" or the next argument.
        auto value = [&](std::string_view& out) -> bool {
            // "--scene=" counts as a value, an empty one, which is why callers that need some text
            // test v.empty() as well.
            if (inlineValue) { out = *inlineValue; return true; }
            // A next argument that begins with "--" is taken for an option, so "--scene
            // --headless" reports the missing scene name. A value that really begins so has to be
            // given with '='. The ++i uses the argument up; without it the loop would read the
            // value again as an option.
            if (i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") { out = args[++i]; return true; }
            return false;
        };
        const std::string n(name);
        std::string_view v;
        if (name == "--headless") {
            if (inlineValue) return Fail("--headless takes no value");
            o.headless = true;
        } else if (name == "--no-pause") {
            if (inlineValue) return Fail("--no-pause takes no value");
            o.pauseWhenAway = false;
        } else if (name == "--scene") {
            if (!value(v) || v.empty()) return Fail("--scene needs a scene name, e.g. --scene test");
            o.scene = std::string(v);
        } else if (name == "--data-dir") {
            if (!value(v) || v.empty()) return Fail("--data-dir needs a folder, e.g. --data-dir /tmp/dartsbar");
            o.dataDir = std::filesystem::path(std::string(v));
        } else if (name == "--model" && platform::SystemInfo::IsDevelopmentBuild()) {
            // Reached in development builds only. In others the name falls through to the game's
            // options and is unknown unless one of them bears it.
            if (!value(v) || v.empty()) {
                return Fail("--model needs a machine model file, e.g. --model assets/model/dartsbar_model.json");
            }
            o.model = std::filesystem::path(std::string(v));
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v)) return Fail("--seed needs a number, e.g. --seed 42");
            // Reading into an unsigned number refuses a minus sign and anything above 64 bits. The
            // end test catches trailing text: "42x" stops after 42.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty())
                return Fail("--seed: '" + std::string(v) + "' is not a whole number from 0 to 18446744073709551615");
            o.seed = seed;
        } else if (name == "--press") {
            if (!value(v)) return Fail("--press needs PATH@SECONDS, e.g. --press StartButton@1.5");
            const std::string problem = ForEachTimed(v, [&o](std::string_view path, double seconds) -> std::string {
                // Appended as the list is read, so several --press options add up in the order
                // given.
                o.presses.push_back({std::string(path), seconds});
                return "";
            });
            if (!problem.empty()) return Fail("--press: '" + problem + "' is not PATH@SECONDS (e.g. StartButton@1.5)");
        } else if (name == "--keys") {
            if (!value(v)) return Fail("--keys needs KEY@SECONDS, e.g. --keys Tab@1.5,Return@2");
            // Set only when the entry has the right shape but its key is unknown, so that the two
            // mistakes get different messages.
            std::string unknown;
            const std::string problem = ForEachTimed(v, [&o, &unknown](std::string_view keyName, double seconds) -> std::string {
                bool shift = false;
                // Longer than 6, so something must follow the prefix: "Shift++" has 7 characters
                // and leaves the key "+", while "Shift+" alone is looked up as it stands.
                if (keyName.size() > 6 && (keyName.substr(0, 6) == "Shift+" || keyName.substr(0, 6) == "shift+")) {
                    shift = true;
                    keyName.remove_prefix(6);
                }
                const auto key = platform::KeyFromName(keyName);
                if (!key) {
                    unknown = keyName;
                    return std::string(keyName);
                }
                o.keys.push_back({*key, shift, seconds});
                return "";
            });
            // Comes before the test of `problem`, which is also set for an unknown key and would
            // give the less fitting message.
            if (!unknown.empty()) {
                return Fail("--keys: '" + unknown +
                            "' is not a key the game reads (SDL key names: Return, Space, Escape, Tab, Left, "
                            "Right, Up, Down, A to Z, 0 to 9, -, +; Shift+ before one)");
            }
            if (!problem.empty()) return Fail("--keys: '" + problem + "' is not KEY@SECONDS (e.g. Return@1.5)");
        } else if (name == "--screenshot") {
            if (!value(v) || v.empty()) return Fail("--screenshot needs a PNG file name, e.g. --screenshot shot.png");
            o.screenshot = std::filesystem::path(std::string(v));
            // Looked at while parsing, so a path that cannot be used is reported at once and not
            // after the game has run up to the screenshot time.
            if (std::string problem = ScreenshotPathProblem(*o.screenshot); !problem.empty()) {
                return Fail("--screenshot: " + problem);
            }
        } else if (name == "--dump-text") {
            if (!value(v) || v.empty()) return Fail("--dump-text needs a file name, e.g. --dump-text screen.txt");
            o.dumpText = std::filesystem::path(std::string(v));
            if (std::string problem = ScreenshotPathProblem(*o.dumpText); !problem.empty()) {
                return Fail("--dump-text: " + problem);
            }
        } else if (name == "--at" || name == "--quit-after" || name == "--frame-dt") {
            double seconds = 0;
            if (!value(v)) return Fail(n + " needs a number of seconds, e.g. " + n + " 3.0");
            if (!ParseSeconds(v, seconds)) return Fail(n + ": '" + std::string(v) + "' is not a number of seconds (0 or more)");
            if (name == "--at") {
                o.screenshotAt = seconds;
                sawAt = true;
            } else if (name == "--quit-after") {
                o.quitAfter = seconds;
            } else {
                // ParseSeconds lets 0 through, but a headless frame of no length would not move
                // the game time on. The message and the help text spell the bounds out again, so a
                // change of the constants must be made there too.
                if (seconds < kMinFrameDt || seconds > kMaxFrameDt) {
                    return Fail("--frame-dt: the frame length must be from 0.001 to 1 second (got " + std::string(v) + ")");
                }
                o.frameDt = seconds;
            }
        } else if (name == "--fullscreen" || name == "--window") {
            if (inlineValue) return Fail(n + " takes no value");
            const bool full = name == "--fullscreen";
            // Giving the same one twice is accepted; only a contradiction is refused. Left unset,
            // the choice falls to what the player last used.
            if (o.fullScreen && *o.fullScreen != full) return Fail("--fullscreen and --window cannot both be given");
            o.fullScreen = full;
        } else if (name == "--renderer") {
            if (!value(v)) return Fail("--renderer needs auto, software or accelerated");
            // Stored before it is tested. That does no harm, as Fail returns a result of its own.
            o.renderer = platform::sdl::ParseRendererChoice(v);
            if (!o.renderer) return Fail("--renderer: '" + std::string(v) + "' is not one of auto, software, accelerated");
        } else if (name == "--log-level") {
            if (!value(v)) return Fail("--log-level needs a level: debug, info, warning, error or off");
            if (!platform::ParseLogLevel(v, o.logLevel))
                return Fail("--log-level: '" + std::string(v) + "' is not one of debug, info, warning, error, off");
            // Kept apart from the level, since choosing the default level by hand would otherwise
            // look like no choice.
            o.logLevelChosen = true;
        } else {
            // The names handled above come first, so a game option cannot take one of them over.
            // If two specs share a name, the later one is used.
            const OptionSpec* spec = nullptr;
            for (const OptionSpec& g : gameOptions) {
                if (g.name == name) spec = &g;
            }
            if (!spec) return Fail("unknown option '" + n + "'");
            // An empty valueName marks a switch: its presence in the map is the signal. A word
            // after it is not consumed, so "5" behind a switch fails in the next round as an
            // unexpected argument.
            if (spec->valueName.empty()) {
                if (inlineValue) return Fail(n + " takes no value");
                o.gameOptions[n] = "";
            } else {
                if (!value(v)) return Fail(n + " needs a value (" + n + " " + spec->valueName + ")");
                if (spec->check) {
                    if (std::string problem = spec->check(v); !problem.empty()) return Fail(n + ": " + problem);
                }
                // Unlike --press and --keys, a repeated game option keeps its last value.
                o.gameOptions[n] = std::string(v);
            }
        }
    }
    // Checked after the loop, so --at may stand before or after the option it belongs to.
    if (sawAt && !o.screenshot && !o.dumpText) {
        return Fail("--at needs --screenshot FILE or --dump-text FILE (what to write at that time)");
    }
    return r;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::span<const OptionSpec> gameOptions) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program name. The views point into argv, which must stay in
    // place while parsing runs; the options receive copies.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(std::span<const std::string_view>(args), gameOptions);
}

namespace {
// The fixed text in HelpText is aligned to this column by hand and has to move with it.
constexpr std::size_t kHelpColumn = 24;

// "  left" padded to the help column; a long left part gets its help on the
// next line, in the column. The help is broken between words so that no line
// is wider than kHelpWidth (a word longer than a line stands on its own).
std::string HelpLine(std::string left, const std::string& help) {
    left = "  " + left;
    // Strictly less, so at least one space parts name and help. With the two leading spaces, a
    // left part of 21 characters makes 23 and fits; one of 22 makes 24 and sends the help to the
    // next line.
    if (left.size() < kHelpColumn) {
        left.resize(kHelpColumn, ' ');
    } else {
        left += "\n" + std::string(kHelpColumn, ' ');
    }
    std::string text = left;
    // Where the current output line begins, for measuring its width. Either way above, that line
    // now holds exactly the padding up to the help column.
    std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    bool first = true;
    std::size_t from = 0;
    while (from < help.size()) {
        const std::size_t space = help.find(' ', from);
        const std::string word = help.substr(from, space == std::string::npos ? std::string::npos : space - from);
        from = space == std::string::npos ? help.size() : space + 1;
        if (word.empty()) continue;
        // Counts the line so far, a space and the word: 70 + 1 + 9 makes 80. The first word is
        // exempt, since breaking before it would leave the column empty.
        if (!first && text.size() - lineStart + 1 + word.size() > kHelpWidth) {
            text += "\n" + std::string(kHelpColumn, ' ');
            // Set back to before the padding, which counts towards the width, but after the line
            // break, which does not.
            lineStart = text.size() - kHelpColumn;
        } else if (!first) {
            text += ' ';
        }
        text += word;
        first = false;
    }
    return text + "\n";
}
}  // namespace

// The lists are built first so that the headings "Scenes:" and "Game options:" appear only when
// something stands under them.
std::string HelpText(std::span<const OptionSpec> gameOptions, std::span<const SceneSpec> scenes) {
    std::string game;
    for (const OptionSpec& g : gameOptions) game += HelpLine(g.name + (g.valueName.empty() ? "" : " " + g.valueName), g.help);
    std::string sceneList;
    for (const SceneSpec& s : scenes) sceneList += HelpLine(s.name, s.help);
    // The std::string in the first choice is needed, as two plain literals chosen at run time
    // cannot be joined with +. The brackets around each choice matter too, because ?: binds more
    // weakly than +.
    return "Usage: dartsbar [options]\n"
           "\n"
           "  --headless            run without a window or sound, as fast as possible\n"
           "  --scene NAME          start in scene NAME (default: the title, or the game\n"
           "                        scene when game options are given; scenes below)\n"
           "  --data-dir DIR        keep the save file in DIR\n"
           "  --seed N              seed the random draws (repeatable runs)\n" +
           std::string(platform::SystemInfo::IsDevelopmentBuild()
                           ? "  --model FILE          play the machine model in FILE, not the shipped one\n"
                             "                        (development builds)\n"
                           : "") +
           "  --screenshot FILE     render the game offscreen to the PNG FILE ...\n"
           "  --dump-text FILE      write every shown text with its scene path to FILE ...\n"
           "  --at SECONDS          ... at this game time, then exit (default 0)\n"
           "  --quit-after SECONDS  exit after this much game time\n"
           "  --press PATH@SECONDS  press the button at scene path PATH at that game time\n"
           "                        (repeatable, or PATH@S,PATH@S; for screenshots)\n"
           "  --keys KEY@SECONDS    press the key (SDL's name: Return, Tab, Shift+Tab, A...)\n"
           "                        at that game time (repeatable, or KEY@S,KEY@S)\n"
           "  --log-level LEVEL     debug, info, warning, error or off (default info)\n"
           "  --frame-dt SECONDS    headless frame length, 0.001 to 1 (default 1/60)\n"
           "  --no-pause            keep playing while the window is minimised or away\n"
           "  --renderer KIND       window renderer: auto (default; SDL's software renderer\n"
           "                        when the GPU one is a software rasteriser), software or\n"
           "                        accelerated; the setting DARTSBAR_RENDERER does the same\n"
           "  --fullscreen          open full screen this time (F11 or Alt+Enter switches)\n"
           "  --window              open in a window this time\n"
           "  --help                show this text\n"
           "  --version             show the version\n" +
           (sceneList.empty() ? std::string() : "\nScenes:\n" + sceneList) +
           (game.empty() ? std::string() : "\nGame options:\n" + game);
}

}  // namespace app
