// Data directory, analytics file and system information.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/DataDirectory.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/core/Log.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/SystemInfo.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// An override is used as it stands, while the XDG folder and the home fallback get the
// application's subfolder. A relative XDG path is ignored, so "relative/data" resolves below the
// home folder.
TEST(DataDirectoryTest, ResolvesByTheXdgRules) {
    struct Case {
        const char* overrideDir;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/tmp/mine", "/x", "/home/p", "/tmp/mine"},
        {"", "/x/data", "/home/p", "/x/data/dartsbar"},
        {"", "relative/data", "/home/p", "/home/p/.local/share/dartsbar"},
        {"", "", "/home/p", "/home/p/.local/share/dartsbar"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataDirectory::Resolve(c.overrideDir, c.xdg, c.home), fs::path(c.expected)) << c.xdg;
    }
}

// Ensure makes the missing parent as well as the folder itself, and both must be open to their
// owner alone. It succeeds again on an existing folder, but fails where a plain file is in the
// way, either at the path or above it.
TEST(DataDirectoryTest, CreatesMissingFoldersPrivately) {
    TempFolder temp{"dartsbar-services"};
    const fs::path folder = temp.path() / "a" / "dartsbar";
    auto result = DataDirectory::Ensure(folder);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.path, folder);
    for (const fs::path& p : {folder, folder.parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        // The mask drops the file type bits that st_mode also holds and leaves the permissions.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    EXPECT_TRUE(DataDirectory::Ensure(folder));  // again: nothing to do
    std::ofstream(temp.path() / "file") << "x";
    EXPECT_FALSE(DataDirectory::Ensure(temp.path() / "file"));
    EXPECT_FALSE(DataDirectory::Ensure(temp.path() / "file" / "below"));
    EXPECT_FALSE(DataDirectory::Ensure(""));
}

TEST(AnalyticsTest, EachEventIsOneJsonLine) {
    TempFolder temp{"dartsbar-services"};
    const FixedLocalClock clock(DateTime::FromLocal(2026, 12, 23, 8, 30, 0));
    const fs::path file = temp.path() / FileAnalytics::kFileName;
    {
        // The inner scope destroys the writer before the file is read, so buffered lines have
        // reached it.
        FileAnalytics analytics(file, clock);
        analytics.SendCustomEvent("darts.EvaluationStarNum", {{"star num", std::int64_t{4}}});
        // The text holds a quote and a line break, which must be escaped to keep the event on one
        // line, and the byte 0xff, which is not valid UTF-8 and which the JSON library refuses by
        // default. The check below compares the first four characters and leaves open what the bad
        // byte becomes.
        analytics.SendCustomEvent("mixed", {{"text", std::string("a\"b\n\xff")}, {"ratio", 0.5}});
    }
    std::ifstream in(file);
    std::string first, second, third;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_FALSE(std::getline(in, third));
    const auto a = nlohmann::json::parse(first);
    EXPECT_EQ(a["event"], "darts.EvaluationStarNum");
    EXPECT_EQ(a["params"]["star num"], 4);
    EXPECT_EQ(a["time"], "2026-12-23 08:30:00");
    const auto b = nlohmann::json::parse(second);
    EXPECT_EQ(b["params"]["ratio"], 0.5);
    EXPECT_EQ(b["params"]["text"].get<std::string>().substr(0, 4), "a\"b\n");

    // A file that cannot be written costs one error line, not the game.
    {
        // The parent folder does not exist, so opening fails; the second event must not log the
        // error again.
        FileAnalytics broken(temp.path() / "missing" / "events.jsonl", clock);
        ScopedLogCapture log;
        broken.SendCustomEvent("a", {});
        broken.SendCustomEvent("b", {});
        EXPECT_EQ(log.Count("Analytics: cannot open"), 1);
    }

    NullAnalytics null;
    null.SendCustomEvent("x", {{"n", std::int64_t{1}}});
    // This variant keeps its events in memory, where a test can look at them.
    ASSERT_EQ(null.Events().size(), 1u);
    EXPECT_EQ(null.Events()[0].name, "x");
}

// The variables are tried in the order LC_ALL, LC_MESSAGES, LANG, and the first one set decides:
// "C" in the first gives English even with Japanese in the other two. The language code is
// compared whole, so "jam_JM" is not taken for "ja", while "ja" alone and "ja_JP" without an
// encoding are Japanese.
TEST(SystemInfoTest, LanguageFollowsTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    } cases[] = {
        {"", "", "ja_JP.UTF-8", SystemLanguage::Japanese},
        {"", "", "ja", SystemLanguage::Japanese},
        {"en_US.UTF-8", "", "ja_JP.UTF-8", SystemLanguage::English},
        {"", "ja_JP.UTF-8", "en_GB.UTF-8", SystemLanguage::Japanese},
        {"C", "ja_JP", "ja_JP", SystemLanguage::English},
        {"", "", "jam_JM", SystemLanguage::English},
        {"", "", "", SystemLanguage::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemInfo::LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
    EXPECT_FALSE(SystemInfo::VersionText().empty());
}

}  // namespace
}  // namespace platform
