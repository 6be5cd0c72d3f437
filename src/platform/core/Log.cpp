/*
 * Filters log messages by level and switch, turns control characters into escapes, and hands what
 * is left to one sink. Settings and sink sit in a single process-wide state without a lock, so
 * calls must stay on one thread. The capture class works by swapping that state: its constructor
 * saves the level and switch, then installs a sink that stores lines in the object itself.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace platform {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool enabled = true;
    bool keepChosenLevel = false;
    Log::Sink sink;
};

// Built on first call, so logging from another file's static initialiser still finds a constructed
// state.
LogState& State() {
    static LogState state;
    return state;
}

void StderrSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a null byte, so the length is passed as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
}

// A control character (a newline in a folder name given on the command line,
// say) would split one message into lines that look like others, or move
// the terminal's cursor: each is written as an escape instead (\n, \r, \t,
// \xNN), so every message stays one line that says what it held.
bool HasControl(std::string_view message) {
    for (const char c : message) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20; the cast keeps such text unescaped.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return true;
    }
    return false;
}

std::string EscapeControls(std::string_view message) {
    std::string out;
    out.reserve(message.size() + 8);
    for (const char c : message) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            // High half first, then low: 0x1b gives 1 and 11, written as \x1b.
            out.push_back("0123456789abcdef"[u >> 4]);
            out.push_back("0123456789abcdef"[u & 15]);
        }
    }
    return out;
}

}  // namespace

// Matching is exact and case-sensitive, so "Info" is refused.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    struct Entry {
        std::string_view name;
        LogLevel level;
    };
    static constexpr Entry kEntries[] = {{"debug", LogLevel::Debug}, {"info", LogLevel::Info},
                                         {"warning", LogLevel::Warning}, {"warn", LogLevel::Warning},
                                         {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (const Entry& e : kEntries) {
        if (e.name == text) {
            out = e.level;
            return true;
        }
    }
    return false;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!IsOn(level)) return;
    if (HasControl(message)) [[unlikely]] {
        const std::string escaped = EscapeControls(message);
        // The escaped text holds no control characters, so this second call goes straight to the
        // sink and recursion stops there.
        Write(level, escaped);
        return;
    }
    LogState& s = State();
    if (s.sink) {
        s.sink(level, message);
    } else {
        StderrSink(level, message);
    }
}

bool Log::IsOn(LogLevel level) {
    const LogState& s = State();
    // Off is the highest value, so as a threshold it drops errors too; the explicit test stops a
    // message sent at Off from passing.
    if (level == LogLevel::Off || level < s.level) return false;
    return s.enabled || s.keepChosenLevel || level >= LogLevel::Warning;
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::KeepChosenLevel(bool keep) { State().keepChosenLevel = keep; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

ScopedLogCapture::ScopedLogCapture(LogLevel level)
    : previousLevel_(Log::Level()), previousEnabled_(Log::Enabled()) {
    Log::SetLevel(level);
    Log::SetEnabled(true);
    // The text is copied because the view may point into Write's temporary escaped string.
    Log::SetSink([this](LogLevel l, std::string_view text) { lines_.push_back({l, std::string(text)}); });
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink({});
    Log::SetLevel(previousLevel_);
    Log::SetEnabled(previousEnabled_);
}

int ScopedLogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const Line& line : lines_) {
        // Counts lines, not occurrences: a fragment found twice in one line adds one.
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace platform
