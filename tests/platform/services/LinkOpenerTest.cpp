/*
 * Checks which links may be handed to a browser. The rule is tested directly and through two
 * openers, a recording one and the real one, which log a refusal and return false for a link that
 * fails it.
 */
#include "platform/services/LinkOpener.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/XdgLinkOpener.h"

namespace platform {
namespace {

TEST(LinkOpenerTest, OnlyPlainHttpAndHttpsLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/app?id=1&x=2#top", true},
        {"http://example.com", true},
        {"HTTPS://Example.com:8443/", true},
        {"https://[::1]:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/\x7f", false},
        {"https://ex\xc3\xa4mple.com/", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"", false},
    };
    RecordingLinkOpener opener;
    // The log capture is made anew for each case, so a refusal logged for one link cannot count
    // for the next.
    for (const Case& c : cases) {
        EXPECT_EQ(LinkOpener::IsOpenableLink(c.url), c.opens) << c.url;
        ScopedLogCapture log;
        EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
        EXPECT_EQ(log.Contains("refused"), !c.opens) << c.url;
    }
    // Refused links must not be recorded: just the first four cases of the table open.
    EXPECT_EQ(opener.Opened().size(), 4u);
}

TEST(LinkOpenerTest, TheRealOpenerRefusesBeforeStartingAnything) {
    XdgLinkOpener opener;
    ScopedLogCapture log;
    // A refusal has to come before the "opening" message, so no outside program is started by this
    // test.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(log.Contains("opening"));
}

}  // namespace
}  // namespace platform
