// Flashing as a photosensitive player meets it: the screen's relative
// luminance measured frame by frame through the moments that flash (a free
// spin award with its teased reels, a big win, the bonus game's lamps), and
// flashes counted by the general flash threshold, simplified: a flash is a
// pair of opposite changes of relative luminance, each of at least 10 % of
// the brighter level, over a region.
//
// Two region sizes are measured:
//  - a quarter of the screen (the nine half-width, half-height windows), the
//    rule the option keeps;
//  - a quarter of a ten-degree field of view (160 x 120 at the reference
//    size, in windows half a window apart), the size at which the game's
//    effects (a reel frame, a lamp, a panel) actually flash, so the option's
//    effect shows.
// With "reduce flashing" on, no second holds more than three at either size.
//
//   build/tests/tests_scenes --gtest_filter='*FlashTest.*'   # prints the counts
//   DARTSBAR_FLASH_DETAIL=1 ...                              # and every window over three
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "controller/SlotMachine.h"
#include "effects/BonusGameManager.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "rules/LotteryDebugLink.h"
#include "support/FeatureSceneRun.h"
#include "support/GameSceneRun.h"
#include "support/OffscreenShot.h"

namespace {

using namespace platform;
using Stops = std::array<int, 5>;

constexpr Stops kScatters{7, 0, 7, 0, 7};    // three scatters: the free spin award, reels 4 and 5 teased
constexpr Stops kBigWin{4, 54, 20, 16, 24};  // 30 total bets: a big win's logo
constexpr Stops kTeased{4, 4, 4, 4, 4};      // the stops a tease of reels 4 and 5 is forced onto
constexpr Stops kNoWin{0, 1, 2, 3, 4};

// Counts the opposite changes of one region's luminance as they come.
class FlashCounter {
public:
    // A change is a swing of at least 10 % of the brighter level from the
    // last extreme; until the first one the darkest and the brightest level
    // so far are both candidates.
    void Add(double l, int frame) {
        if (!started_) {
            low_ = high_ = l;
            started_ = true;
            return;
        }
        low_ = std::min(low_, l);
        high_ = std::max(high_, l);
        const bool fell = direction_ >= 0 && Swing(high_, l);
        const bool rose = direction_ <= 0 && Swing(l, low_);
        if (fell || rose) {
            changes_.push_back(frame);
            direction_ = fell ? -1 : 1;
            low_ = high_ = l;
        }
    }
    // The most flashes (pairs of changes) within any one second of `fps`
    // frames, and the frame that second starts on.
    std::pair<double, int> MostPerSecond(double fps) const {
        std::size_t most = 0;
        int at = 0;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            std::size_t j = i;
            while (j < changes_.size() && changes_[j] - changes_[i] < fps) ++j;
            if (j - i > most) {
                most = j - i;
                at = changes_[i];
            }
        }
        return {static_cast<double>(most) / 2.0, at};
    }

private:
    // Whether going from `bright` to `dark` (or back) is a change: 10 % of
    // the brighter level, and more than the dark room's noise.
    static bool Swing(double bright, double dark) {
        const double threshold = 0.1 * bright;
        return threshold > 0.002 && bright - dark >= threshold;
    }

    bool started_ = false;
    int direction_ = 0;
    double low_ = 0, high_ = 0;
    std::vector<int> changes_;
};

// Windows of a grid of 20 x 20 blocks over the reference frame: each window
// `w` x `h` blocks, one every `dx`, `dy` blocks.
class FlashWindows {
public:
    FlashWindows(int w, int h, int dx, int dy) : w_(w), h_(h), dx_(dx), dy_(dy) {
        for (int y = 0; y + h_ <= kRows; y += dy_) {
            for (int x = 0; x + w_ <= kColumns; x += dx_) origins_.push_back({x, y});
        }
        counters_.resize(origins_.size());
    }
    void Add(const std::vector<double>& blocks, int frame) {
        for (std::size_t i = 0; i < origins_.size(); ++i) {
            double sum = 0;
            for (int y = origins_[i].second; y < origins_[i].second + h_; ++y) {
                for (int x = origins_[i].first; x < origins_[i].first + w_; ++x) sum += blocks[static_cast<std::size_t>(y * kColumns + x)];
            }
            counters_[i].Add(sum / (w_ * h_), frame);
        }
    }
    struct Worst {
        double perSecond = 0;
        double seconds = 0;     // when that second starts
        int x = 0, y = 0;       // the window's centre, reference pixels from the top left
    };
    Worst Most(double fps) const {
        Worst worst;
        for (std::size_t i = 0; i < counters_.size(); ++i) {
            const auto [most, at] = counters_[i].MostPerSecond(fps);
            if (most > 3 && std::getenv("DARTSBAR_FLASH_DETAIL")) {
                std::printf("  window at %d,%d: %.1f flashes in the second from %.1f s\n", (origins_[i].first + w_ / 2) * kBlock,
                            (origins_[i].second + h_ / 2) * kBlock, most, at / fps);
            }
            if (most > worst.perSecond) {
                worst = {most, at / fps, (origins_[i].first + w_ / 2) * kBlock, (origins_[i].second + h_ / 2) * kBlock};
            }
        }
        return worst;
    }

    static constexpr int kBlock = 20;
    static constexpr int kColumns = static_cast<int>(kReferenceWidth) / kBlock;
    static constexpr int kRows = static_cast<int>(kReferenceHeight) / kBlock;

private:
    int w_, h_, dx_, dy_;
    std::vector<std::pair<int, int>> origins_;
    std::vector<FlashCounter> counters_;
};

// Mean relative luminance of each 20 x 20 block of the last drawn frame,
// every fourth pixel of every fourth row.
std::vector<double> BlockLuminance(sdl::SdlOffscreenTarget& target) {
    constexpr int kStep = 2;
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[static_cast<std::size_t>(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    target.Pixel(0, 0);  // draws what is pending
    SDL_Surface* surface = target.surface();
    std::vector<double> blocks(FlashWindows::kColumns * FlashWindows::kRows, 0.0);
    for (int y = 0; y < FlashWindows::kRows * FlashWindows::kBlock; y += kStep) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch / 4;
        double* block = &blocks[static_cast<std::size_t>((y / FlashWindows::kBlock) * FlashWindows::kColumns)];
        for (int x = 0; x < FlashWindows::kColumns * FlashWindows::kBlock; x += kStep) {
            Uint8 r, g, b;
            SDL_GetRGB(row[x], surface->format, &r, &g, &b);
            block[x / FlashWindows::kBlock] += 0.2126 * linear[r] + 0.7152 * linear[g] + 0.0722 * linear[b];
        }
    }
    for (double& v : blocks) v /= (FlashWindows::kBlock / kStep) * (FlashWindows::kBlock / kStep);
    return blocks;
}

// The flashes of a run of frames at both region sizes.
struct FlashMeter {
    explicit FlashMeter(double fps) : fps(fps) {}
    void AddQuarterScreen(sdl::SdlOffscreenTarget& target) { quarterScreen.Add(BlockLuminance(target), frame); }
    void AddSmallField(sdl::SdlOffscreenTarget& target) { smallField.Add(BlockLuminance(target), frame); }
    void Next() { ++frame; }

    double fps;
    int frame = 0;
    FlashWindows quarterScreen{FlashWindows::kColumns / 2, FlashWindows::kRows / 2, FlashWindows::kColumns / 4,
                               FlashWindows::kRows / 4};
    FlashWindows smallField{8, 6, 4, 3};
};

// Shows or hides the reels' symbols. Their scrolling while the reels turn is
// motion, not an effect, and at the small size it would cover every effect
// drawn over the reels; the quarter-screen count keeps them.
void ShowSymbols(Engine& e, bool shown) {
    GameObject* arena = e.FindObject("ReelWindow/SlotMachine", true);
    if (!arena) return;
    std::vector<GameObject*> open{arena};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (o->name() == "Shape") {
            if (auto* sprite = o->GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
        }
        for (GameObject* c : o->Children()) open.push_back(c);
    }
}

struct Measured {
    FlashWindows::Worst quarterScreen, smallField;
};

Measured Result(const FlashMeter& meter) { return {meter.quarterScreen.Most(meter.fps), meter.smallField.Most(meter.fps)}; }

// The notices and teases a spin is forced to play (none when empty).
struct Forced {
    std::array<int, 3> notices{};  // cut-in, frame, heart
    std::array<int, 3> teases{};   // reel, stop, wild
};

// A strong face cut-in while the reels start, and reels 4 and 5 teased fast.
const Forced kCutInAndTease{{2, 0, 0}, {7, 0, 0}};
// The red frame and the heart notice.
const Forced kFrameAndHeart{{0, 3, 1}, {0, 0, 0}};

// One spin onto `stops`, drawn and measured until its presentation is over.
Measured MeasureSpin(Stops stops, bool reduce, double seconds, Forced forced = {}) {
    constexpr double kFps = 30;  // sees up to fifteen flashes a second
    MemoryKeyValueStore store;
    store.SetInt("reduce_flashing", reduce ? 1 : 0);
    store.SetInt("language_type", 1);
    offscreen_shot::Frame frame;
    GameSceneRun run({.engineSeed = 5,
                      .store = &store,
                      .seed = 20261223,
                      .launch = GameSceneRun::StopsAt(stops),
                      .services = [&frame](Engine& e) { frame.renderer.Attach(e); },
                      .detach = [&frame](Engine& e) { frame.renderer.Detach(e); },
                      .fps = kFps,
                      .startFrames = 4});
    run.Run(1.0);
    LotteryDebugLink& debug = *run.slot->lottery->debugFunc;
    debug.YokokuFollowLottery = true;
    debug.ZenhanYokokuPattern = forced.notices;
    debug.KouhanYokokuPattern = forced.teases;
    run.slot->DoSpin();
    FlashMeter meter(kFps);
    for (int f = 0; f < static_cast<int>(seconds * kFps); ++f) {
        run.Step();
        frame.renderer.Render(run.engine);
        meter.AddQuarterScreen(frame.target);
        ShowSymbols(run.engine, false);
        frame.renderer.Render(run.engine);
        meter.AddSmallField(frame.target);
        ShowSymbols(run.engine, true);
        meter.Next();
    }
    return Result(meter);
}

// A bonus game won by a glass pick (its cause on record), for `seed`.
void SavePendingBonus(MemoryKeyValueStore& store, bool reduce) {
    store.SetInt("reduce_flashing", reduce ? 1 : 0);
    FixedLocalClock clock;
    MedalJournal journal(store, clock);
    SaveManager::AttachStore(&store, &journal);
    SaveManager::SaveDartsScoreResult(3);
    JournalDetail pick;
    pick.grade = 3;
    journal.AppendMark(MedalCause::GlassPick, SaveManager::LoadHaveMedalNum(), pick);
    SaveManager::AttachStore(nullptr);
}

// The first engine seed whose bonus chain reaches the jackpot chance, so the
// measured game lights the jackpot lamps as well as the panels.
std::uint64_t SeedOfAJackpotChance() {
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        MemoryKeyValueStore store;
        SavePendingBonus(store, false);
        FeatureSceneRun run({.scene = "bonus", .store = &store, .engineSeed = seed, .language = 1});
        for (const auto& step : run.Get<BonusGameManager>("GameObject")->chain) {
            if (step.kind == BonusGameManager::Step::Kind::Jackpot) return seed;
        }
    }
    ADD_FAILURE() << "no seed reaches the jackpot chance";
    return 1;
}

// The bonus game played out: the running light, the panel flashes, the
// jackpot lamps.
Measured MeasureBonusGame(std::uint64_t seed, bool reduce, double seconds) {
    MemoryKeyValueStore store;
    SavePendingBonus(store, reduce);
    offscreen_shot::Frame frame;
    FeatureSceneRun run({.scene = "bonus",
                         .store = &store,
                         .engineSeed = seed,
                         .services = [&frame](Engine& e) { frame.renderer.Attach(e); },
                         .detach = [&frame](Engine& e) { frame.renderer.Detach(e); },
                         .language = 1});
    // The scene steps at 60 frames a second; every second one is measured.
    FlashMeter meter(30);
    for (int f = 0; f < static_cast<int>(seconds * 30); ++f) {
        run.Step();
        run.Step();
        frame.renderer.Render(run.engine);
        meter.AddQuarterScreen(frame.target);
        meter.AddSmallField(frame.target);
        meter.Next();
    }
    return Result(meter);
}

void Print(const char* moment, const char* size, const FlashWindows::Worst& off, const FlashWindows::Worst& on) {
    std::printf("flashes per second, %-16s %-14s reduce flashing off %4.1f (at %4.1f s, %4d,%3d), on %4.1f (at %4.1f s, %4d,%3d)\n",
                moment, size, off.perSecond, off.seconds, off.x, off.y, on.perSecond, on.seconds, on.x, on.y);
}

// Each moment with the option off (printed) and on (at most three at both
// sizes). The moments whose effects flash faster than that at the small size
// show that the option changes what the screen does.
// A flashing moment, measured with the option off (printed) and on.
struct Moment {
    const char* name;
    // Whether its effects flash faster than three a second at the small
    // size without the option, so the test shows what the option changes.
    bool flashesWithoutTheOption;
    std::function<Measured(bool reduce)> measure;
};

class FlashTest : public ::testing::TestWithParam<Moment> {};

TEST_P(FlashTest, ReduceFlashingKeepsItUnderThreeFlashesASecond) {
    const Moment& m = GetParam();
    const Measured off = m.measure(false), on = m.measure(true);
    Print(m.name, "quarter screen", off.quarterScreen, on.quarterScreen);
    Print(m.name, "small field", off.smallField, on.smallField);
    EXPECT_LE(on.quarterScreen.perSecond, 3.0);
    EXPECT_LE(on.smallField.perSecond, 3.0);
    if (m.flashesWithoutTheOption) {
        EXPECT_GT(off.smallField.perSecond, 3.0) << "the measurement no longer sees what the option holds back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, FlashTest,
    ::testing::Values(Moment{"free spin award", false, [](bool reduce) { return MeasureSpin(kScatters, reduce, 14); }},
                      Moment{"big win", true, [](bool reduce) { return MeasureSpin(kBigWin, reduce, 12); }},
                      Moment{"cut-in, tease", true, [](bool reduce) { return MeasureSpin(kTeased, reduce, 8, kCutInAndTease); }},
                      Moment{"frame, heart", false, [](bool reduce) { return MeasureSpin(kNoWin, reduce, 8, kFrameAndHeart); }},
                      Moment{"bonus game", true,
                             [](bool reduce) { return MeasureBonusGame(SeedOfAJackpotChance(), reduce, 40); }}),
    [](const ::testing::TestParamInfo<Moment>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

}  // namespace
