#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/Log.h"
#include "platform/audio/SoundSynth.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// An empty buffer passes as well, so the length has to be checked separately.
bool InRange(const std::vector<float>& s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && v >= -1.0f && v <= 1.0f; });
}

TEST(SoundLibraryTest, StandInsFollowTheirNameAndAreReusedOnceMade) {
    ScopedLogCapture log;
    SoundLibrary lib;
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {
        {"NormalGameBGM", 10.0, 30.0}, {"StopSound", 0.05, 0.2}, {"StartSound", 0.2, 0.5},
        {"payNumEffLoop", 0.3, 1.0},  {"ZorayaVoice", 1.0, 2.5}, {"SomethingElse", 0.3, 1.0},
        // "Loop" wins over "Stop" and "Start": a reverse stop's loop is a loop, not a click.
        {"ReverseStopLoopSound", 0.45, 0.55},
    };
    for (const Case& c : cases) {
        AudioClipPtr clip = lib.Get(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_GE(clip->length(), c.minSeconds) << c.name;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
        EXPECT_GT(clip->frameCount(), 0u) << c.name;
        EXPECT_EQ(lib.Get(c.name), clip) << "second Get must return the same clip";
    }
    // Each of the seven names was asked for twice, so seven lines and not fourteen show that the
    // second Get made nothing new.
    EXPECT_EQ(log.Count("synthesized stand-in"), 7);
    EXPECT_EQ(lib.standIns(), 7);
}

// Every row of the sound table names a file that ships and reads back: the
// length its header gives is the length its samples have, effects decode
// to 16-bit stereo, music streams, and no two rows claim one name.
TEST(SoundLibraryTest, EveryRowOfTheTablePlaysAShippedFile) {
    ScopedLogCapture log(LogLevel::Warning);
    const AssetLocator assets = AssetLocator::Find();
    ASSERT_TRUE(assets.valid());
    SoundLibrary lib;
    lib.AddGameSounds(assets);
    // On failure the first captured warning is printed, which tells why a file was not used.
    EXPECT_EQ(lib.standIns(), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
    std::set<std::string_view> names;
    for (const auto& e : SoundLibrary::Table()) {
        EXPECT_TRUE(names.insert(e.name).second) << "two rows for " << e.name;
        const auto file = assets.Resolve(e.file);
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << e.name << ": " << e.file;
        AudioClipPtr clip = lib.Find(e.name);
        ASSERT_TRUE(clip) << e.name;
        EXPECT_EQ(clip->streamed(), e.music) << e.name;
        EXPECT_EQ(clip->ducksMusic(), e.ducksMusic) << e.name;
        EXPECT_GT(clip->length(), 0.04) << e.name;
        if (e.music) {
            EXPECT_EQ(clip->frameCount(), 0u) << e.name << ": music is streamed, never held";
            EXPECT_GE(clip->length(), 12.0) << e.name;
        } else {
            // Frames divided by the rate give seconds; the two lengths may differ by a millisecond
            // at most.
            EXPECT_NEAR(static_cast<double>(clip->frameCount()) / AudioClip::kDefaultFrequency, clip->length(), 0.001)
                << e.name;
            EXPECT_TRUE(clip->decodeError().empty()) << e.name << ": " << clip->decodeError();
        }
    }
    // The base game's music runs a minute and a half before it repeats.
    EXPECT_GE(lib.Find("NormalGameBGM")->length(), 90.0);
}

// A file that is missing or is not Ogg Vorbis gets the stand-in and one
// warning naming the sound and the file; the rest load as usual.
TEST(SoundLibraryTest, AMissingOrDamagedFileGetsAStandInNamedInAWarning) {
    const AssetLocator shipped = AssetLocator::Find();
    TempFolder folder("dartsbar-sounds");
    for (const auto& e : SoundLibrary::Table()) {
        const auto to = folder.path() / e.file;
        // Done before either special case, so that the damaged file can be written even when its
        // row is the first in its folder.
        std::filesystem::create_directories(to.parent_path());
        // Comparing through a string_view compares the characters, not addresses. The file left
        // out must belong to this row alone, since another row naming it would copy it back in.
        if (e.name == std::string_view("StartSound")) continue;  // missing
        if (e.name == std::string_view("StopSound")) {
            std::ofstream(to) << "not a sound";  // damaged
            continue;
        }
        // By default copy_file fails when the target exists, as it would when two rows share a
        // file.
        std::filesystem::copy_file(shipped.Resolve(e.file), to, std::filesystem::copy_options::overwrite_existing);
    }
    ScopedLogCapture log(LogLevel::Warning);
    SoundLibrary lib;
    lib.AddGameSounds(AssetLocator(folder.path()));
    EXPECT_EQ(lib.standIns(), 2);
    // Exactly two lines also means that the undamaged rows log nothing at this level.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count("'StartSound'"), 1);
    EXPECT_EQ(log.Count("reel_start.ogg is missing"), 1);
    EXPECT_EQ(log.Count("'StopSound'"), 1);
    EXPECT_EQ(log.Count("not an Ogg Vorbis file"), 1);
    EXPECT_GT(lib.Find("StartSound")->frameCount(), 0u) << "the stand-in plays";
    // A clip that knows its file was loaded from it, so the failures did not stop the other rows.
    EXPECT_FALSE(lib.Find("WildStopSound")->file().empty());
}

TEST(SoundLibraryTest, RegisteredClipsWinAndStandardSetHasEveryName) {
    SoundLibrary lib;
    auto mine = AudioClip::Silent("StopSound", 0.4);
    // Registered first, as the test is about AddGameSounds meeting a name that is already taken.
    lib.Add(mine);
    lib.AddGameSounds();
    EXPECT_EQ(lib.Get("StopSound"), mine);  // AddGameSounds keeps what was there
    for (const auto& name : SoundLibrary::StandardNames()) {
        auto clip = lib.Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.0) << name;
    }
}

TEST(SoundLibraryTest, MusicKnowsItsLengthBeforeItsSamplesAreMade) {
    int made = 0;
    auto clip = AudioClip::Lazy("bgm", 2.0, [&made] {
        ++made;
        return std::vector<float>(100, 0.5f);  // short: padded to the length
    });
    EXPECT_DOUBLE_EQ(clip->length(), 2.0);
    // Still 0 after length() was read, so asking for the length must not run the maker.
    EXPECT_EQ(made, 0);
    // Asking for the frame count does need the samples: the full 2 s are there although the maker
    // returned only 100.
    EXPECT_EQ(clip->frameCount(), 2u * AudioClip::kDefaultFrequency);
    // Samples are interleaved by channel, so frame 99, the last one the maker filled, sits at
    // indexes 198 and 199.
    EXPECT_EQ(clip->pcm()[2 * 99], 16384) << "0.5 as 16-bit, on both channels";
    EXPECT_EQ(clip->pcm()[2 * 99 + 1], 16384);
    EXPECT_DOUBLE_EQ(clip->length(), 2.0);
    // The samples are kept once made; the repeated pcm() calls above did not run the maker again.
    EXPECT_EQ(made, 1);
}

TEST(SoundSynthTest, ShapesHaveTheirLengthStayInRangeAndStartAndEndQuiet) {
    using namespace SoundSynth;
    // Each sound is paired with the seconds it should last. The melody's 0 takes up time like any
    // other note, so four entries of 0.2 s make 0.8 s.
    const std::vector<std::pair<Samples, double>> sounds = {
        {Tone(440, 0.5, 1.0f, Wave::Square), 0.5}, {Chime(880, 0.3, 1.0f), 0.3},
        {Sweep(200, 800, 0.25, 1.0f), 0.25},       {NoiseBurst(0.1, 1.0f, 3), 0.1},
        {Melody({262, 0, 330, 392}, 0.2), 0.8},
    };
    for (const auto& [s, seconds] : sounds) {
        EXPECT_NEAR(static_cast<double>(s.size()) / AudioClip::kDefaultFrequency, seconds, 1e-3);
        EXPECT_TRUE(InRange(s));
        // A sound that starts or ends well away from zero is heard as a click.
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        // A buffer of zeros would pass the range and quiet-end checks, so a real peak is asked for
        // too.
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 0.05f) << "not silent";
    }
    // Kept out of the loop above, where front() and back() on an empty buffer would be undefined.
    EXPECT_TRUE(Tone(440, 0.0).empty());
    EXPECT_NEAR(NoteHz(12), 880.0, 1e-9);
}

TEST(SoundSynthTest, MixIntoExtendsAndClamps) {
    using namespace SoundSynth;
    Samples a(10, 0.8f);
    const Samples b(10, 0.8f);
    // The offset is in seconds and comes to sample 5, so b covers samples 5 to 14 and a grows from
    // 10 to 15. Samples 0 to 4 are a alone at 0.8, 5 to 9 add up to 1.6 and are clamped to 1.0,
    // and 10 to 14 are b alone at 0.8. An offset cut down to 4 by rounding would give a size of
    // 14.
    MixInto(a, b, 5.0 / AudioClip::kDefaultFrequency);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_FLOAT_EQ(a[0], 0.8f);
    EXPECT_FLOAT_EQ(a[7], 1.0f);
    EXPECT_FLOAT_EQ(a[14], 0.8f);
}

}  // namespace
}  // namespace platform
