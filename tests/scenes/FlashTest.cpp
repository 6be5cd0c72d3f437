// Flashing as a photosensitive player meets it: the screen's relative
// luminance measured frame by frame (30 a second) through a free spin award
// and a big win, flashes counted by the general flash threshold, simplified:
// a flash is a pair of opposite changes of relative luminance, each of at
// least 10 % of the brighter level, over a region of a quarter of the screen
// or more (the nine half-width, half-height windows). With "reduce
// flashing" on, no second holds more than three.
//
//   build/tests/tests_scenes --gtest_filter='FlashTest.*'   # prints the counts
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "support/GameSceneRun.h"
#include "support/OffscreenShot.h"

namespace {

using namespace platform;
using Stops = std::array<int, 5>;

constexpr Stops kScatters{7, 0, 7, 0, 7};    // three scatters: the free spin award
constexpr Stops kBigWin{4, 54, 20, 16, 24};  // 30 total bets: a big win's logo
constexpr double kFps = 30;

// Relative luminance of an sRGB pixel (0 black to 1 white).
double Luminance(SDL_Color c) {
    auto linear = [](Uint8 v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Counts the opposite changes of one region's luminance as they come.
class FlashCounter {
public:
    void Add(double l, int frame) {
        if (!started_) {
            extreme_ = l;
            started_ = true;
            return;
        }
        const double threshold = 0.1 * std::max(extreme_, l);
        if (direction_ >= 0 && l > extreme_) extreme_ = l;
        if (direction_ <= 0 && l < extreme_) extreme_ = l;
        if (direction_ >= 0 && extreme_ - l >= threshold && threshold > 0.002) {
            changes_.push_back(frame);
            direction_ = -1;
            extreme_ = l;
        } else if (direction_ <= 0 && l - extreme_ >= threshold && threshold > 0.002) {
            changes_.push_back(frame);
            direction_ = 1;
            extreme_ = l;
        }
    }
    // The most flashes (pairs of changes) within any one second.
    double MostPerSecond() const {
        std::size_t most = 0;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            std::size_t j = i;
            while (j < changes_.size() && changes_[j] - changes_[i] < kFps) ++j;
            most = std::max(most, j - i);
        }
        return static_cast<double>(most) / 2.0;
    }

private:
    bool started_ = false;
    int direction_ = 0;
    double extreme_ = 0;
    std::vector<int> changes_;
};

struct FlashShotParts : offscreen_shot::Frame {};

// One spin onto `stops`, drawn and measured until its presentation is over.
double MostFlashesPerSecond(Stops stops, bool reduce, double seconds) {
    MemoryKeyValueStore store;
    store.SetInt("reduce_flashing", reduce ? 1 : 0);
    store.SetInt("language_type", 1);
    FlashShotParts frame;
    GameSceneRun run({.engineSeed = 5,
                      .store = &store,
                      .seed = 20261223,
                      .launch = GameSceneRun::StopsAt(stops),
                      .services = [&frame](Engine& e) { frame.renderer.Attach(e); },
                      .detach = [&frame](Engine& e) { frame.renderer.Detach(e); },
                      .fps = kFps,
                      .startFrames = 4});
    run.Run(1.0);
    run.slot->DoSpin();
    std::array<FlashCounter, 9> regions;
    const int w = static_cast<int>(kReferenceWidth), h = static_cast<int>(kReferenceHeight);
    const int frames = static_cast<int>(seconds * kFps);
    std::vector<double> cell(16);
    for (int f = 0; f < frames; ++f) {
        run.Step();
        frame.renderer.Render(run.engine);
        // Mean luminance of a 4 x 4 grid of cells, every fourth pixel.
        std::fill(cell.begin(), cell.end(), 0.0);
        for (int y = 0; y < h; y += 4) {
            for (int x = 0; x < w; x += 4) cell[(y * 4 / h) * 4 + (x * 4 / w)] += Luminance(frame.target.Pixel(x, y));
        }
        const double perCell = (w / 4.0 / 4) * (h / 4.0 / 4);
        for (double& c : cell) c /= perCell;
        for (int ry = 0; ry < 3; ++ry) {
            for (int rx = 0; rx < 3; ++rx) {
                double sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) sum += cell[(ry + dy) * 4 + rx + dx];
                }
                regions[static_cast<std::size_t>(ry * 3 + rx)].Add(sum / 4, f);
            }
        }
    }
    double most = 0;
    for (const FlashCounter& r : regions) most = std::max(most, r.MostPerSecond());
    return most;
}

TEST(FlashTest, ReduceFlashingKeepsTheFreeSpinAwardAndABigWinUnderThreeFlashesASecond) {
    const struct {
        const char* name;
        Stops stops;
        double seconds;
    } moments[] = {{"free spin award", kScatters, 14}, {"big win", kBigWin, 12}};
    for (const auto& m : moments) {
        const double off = MostFlashesPerSecond(m.stops, false, m.seconds);
        const double on = MostFlashesPerSecond(m.stops, true, m.seconds);
        std::printf("flashes per second, %s: reduce flashing off %.1f, on %.1f\n", m.name, off, on);
        EXPECT_LE(on, 3.0) << m.name;
    }
}

}  // namespace
