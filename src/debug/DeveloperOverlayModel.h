#pragma once
// What the developer overlay shows, read from the running game without
// changing anything in it: frame times, the rules object's results of the
// current spin, the last spins of the history, the live routines and the
// save file. Plain data and text, so the overlay's window only lays it out
// and tests read the same figures headless.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/SpinRecord.h"
#include "platform/core/EngineSystem.h"

class Lottery;
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

// The real length of each of the last frames and the fixed steps run in
// it, recorded once per frame by the engine (add it as a Render-stage
// system). Oldest first.
class FrameTimeRecorder final : public platform::EngineSystem {
public:
    static constexpr std::size_t kFrames = 240;

    void Tick(platform::Engine& engine, double scaledDt, double unscaledDt) override;

    std::vector<float> Milliseconds() const;
    std::vector<float> FixedSteps() const;
    std::size_t count() const { return count_; }
    float AverageMilliseconds() const;
    float LongestMilliseconds() const;

private:
    std::vector<float> Ordered(const std::array<float, kFrames>& ring) const;
    std::array<float, kFrames> ms_{};
    std::array<float, kFrames> steps_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::int64_t lastFixedSteps_ = -1;
};

// One named value of the current spin ("cut-in", "2").
struct OverlayRow {
    std::string name;
    std::string value;
};

// The rules object's results of the current spin.
struct SpinFacts {
    std::string state;                                 // "normal" or "free spin"
    std::array<int, 5> stops{};
    std::array<std::array<std::string, 5>, 3> window;  // symbol names, top row first
    int totalScore = 0;                                // pays in line bets
    std::vector<std::string> wins;                     // "line 3: BULL x4"
    std::vector<OverlayRow> notices;                   // notices and teases drawn
    std::vector<OverlayRow> freeSpins;
    std::vector<OverlayRow> money;
};
SpinFacts ReadSpinFacts(const Lottery& rules);

// The spins of the history, newest first, one line each.
std::vector<std::string> DescribeSpins(const std::vector<SpinRecord>& oldestFirst);

// The save file and the size it takes on disk with its write-ahead journal.
struct SaveFileFacts {
    std::filesystem::path file;
    bool exists = false;
    std::uintmax_t bytes = 0;         // the database file
    std::uintmax_t journalBytes = 0;  // its "-wal" file, if any
};
SaveFileFacts ReadSaveFile(const std::filesystem::path& file);

// One line per live routine: its name, owner and what it waits for.
std::vector<std::string> LiveRoutines(platform::Engine& engine);

// One object's components, "Type" or "Type (inactive)", in order.
std::vector<std::string> DescribeComponents(const platform::GameObject& object);

// The symbol name of a SYMBOL_TYPE value ("BULL"), "?" outside the range.
const char* SymbolName(int symbol);
