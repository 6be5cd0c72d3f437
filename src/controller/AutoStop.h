#pragma once
// Autoplay limits: the stop conditions a player sets once beside the auto
// spin counts (kept in the save store), and the test every settled auto
// spin goes through before the next one is requested. Plain data and free
// functions; the controller applies them (SlotMachineAutoStop.cpp).
#include <array>
#include <string>
#include <string_view>

// Why autoplay stopped before its count ran out. The order of the first
// three is the order they are tested in.
enum class AutoStopCause : int { None = 0, FreeSpins, BigWin, BalanceDrop, BetLowered };

struct AutoStopSettings {
    bool freeSpins = false;  // stop when free spins are awarded
    int winMultiple = 0;     // stop on a single win of this many total bets; 0 off
    int balanceDrop = 0;     // stop once the balance fell this many medals; 0 off

    // The player's settings as the save store holds them.
    static AutoStopSettings Load();
};

// What one settled paid spin of autoplay shows.
struct AutoStopSpin {
    bool freeSpinsAwarded = false;
    double win = 0;           // what the spin credited
    double totalBet = 0;      // the spin's stake
    double startBalance = 0;  // the balance before autoplay's first spin
    double balance = 0;       // the balance now
};

// The first condition that holds, in the order free spins, big win,
// balance; None when none does.
AutoStopCause FirstAutoStop(const AutoStopSettings& settings, const AutoStopSpin& spin);

// The whole multiple of the total bet a win is (52 for 13 medals at 0.25).
int WinMultipleOf(double win, double totalBet);

// The stop message, [Japanese, English], with the cause's figure written in
// (the win multiple, the medals fallen, the new bet); empty for None.
std::array<std::string, 2> AutoStopMessage(AutoStopCause cause, std::string_view figure);

// The next or previous preset of a stop setting (0 is off, between the
// highest and the lowest), for the selector's steppers.
int StepAutoStopPreset(int value, int direction, const int* presets, std::size_t count);
template <std::size_t N>
int StepAutoStopPreset(int value, int direction, const std::array<int, N>& presets) {
    return StepAutoStopPreset(value, direction, presets.data(), N);
}
