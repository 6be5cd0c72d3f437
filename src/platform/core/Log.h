#pragma once
// The engine's log: one line per message, with a level, to a sink.
//
// Contract:
//  - Messages below the current level are dropped before any formatting
//    cost beyond building the string; so are debug and info lines while the
//    game's diagnostics are switched off (SetEnabled(false), as the title,
//    option and loading screens do). Warnings and errors always pass the
//    switch: a failure must never go silent.
//  - A level chosen by the person running the program (KeepChosenLevel)
//    wins over the switch: asking for debug lines gets them in every scene.
//  - The sink is replaceable so tests can read what was logged
//    (ScopedLogCapture). The default sink writes to stderr.
//  - A message is one line whatever it holds: control characters (a
//    newline in a path given on the command line) reach the sink escaped
//    as \n, \r, \t or \xNN.
//  - Main thread only, like the rest of the engine.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Parses "debug", "info", "warning" (or "warn"), "error", "off"; returns false
// and leaves `out` alone for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);
std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static bool IsOn(LogLevel level);
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // The game's diagnostic switch: off drops debug and info lines.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // When on, the switch above no longer drops anything (the level was
    // asked for on the command line).
    static void KeepChosenLevel(bool keep);

    // Replaces the sink; an empty function restores the stderr sink.
    static void SetSink(Sink sink);
};

// Collects every message written while it lives (and still passes them on to
// nothing else). Restores the previous sink, level and switch on destruction.
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(LogLevel level = LogLevel::Debug);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // Number of captured lines containing `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }

private:
    std::vector<Line> lines_;
    LogLevel previousLevel_;
    bool previousEnabled_;
};

}  // namespace platform
