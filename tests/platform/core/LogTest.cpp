// The log keeps one message on one line, whatever a path in it holds.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::ScopedLogCapture;

TEST(LogTest, ControlCharactersInAMessageAreEscaped) {
    // Newline, return and tab get their short escapes, other control bytes two hex digits, and
    // UTF-8 text passes unchanged. The message is a std::string because a plain C string would end
    // at the embedded nul.
    struct Case {
        std::string message;
        const char* logged;
    } cases[] = {
        {"cannot open \"/tmp/a\nb/save.db\"", "cannot open \"/tmp/a\\nb/save.db\""},
        {"folder /x\r\n[error] forged line", "folder /x\\r\\n[error] forged line"},
        {"tab\there", "tab\\there"},
        {std::string("esc \x1b[2J and nul ") + '\0' + " and del \x7f", "esc \\x1b[2J and nul \\x00 and del \\x7f"},
        {"plain /tmp/Dartsbar データ", "plain /tmp/Dartsbar データ"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the one-line count from including earlier messages.
        ScopedLogCapture log;
        Log::Warning(c.message);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.logged);
    }
}

}  // namespace
