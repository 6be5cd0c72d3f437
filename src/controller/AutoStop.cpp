#include "controller/AutoStop.h"

#include <cmath>

#include "persistence/SaveManager.h"
#include "texts/PlayerTexts.h"

AutoStopSettings AutoStopSettings::Load() {
    return {SaveManager::LoadAutoStopFreeSpins(), SaveManager::LoadAutoStopWinMultiple(),
            SaveManager::LoadAutoStopBalanceDrop()};
}

AutoStopCause FirstAutoStop(const AutoStopSettings& settings, const AutoStopSpin& spin) {
    if (settings.freeSpins && spin.freeSpinsAwarded) return AutoStopCause::FreeSpins;
    // A cent's tolerance: the stake is single precision, the win settled to
    // the cent, and a win of exactly N bets must count.
    if (settings.winMultiple > 0 && spin.totalBet > 0 &&
        spin.win >= settings.winMultiple * spin.totalBet - 0.005) {
        return AutoStopCause::BigWin;
    }
    if (settings.balanceDrop > 0 && spin.startBalance - spin.balance >= settings.balanceDrop - 0.005) {
        return AutoStopCause::BalanceDrop;
    }
    return AutoStopCause::None;
}

int WinMultipleOf(double win, double totalBet) {
    if (totalBet <= 0) return 0;
    return static_cast<int>(std::floor(win / totalBet + 1e-6));
}

std::array<std::string, 2> AutoStopMessage(AutoStopCause cause, std::string_view figure) {
    TextId id{};
    switch (cause) {
        case AutoStopCause::FreeSpins: id = TextId::AutoStopFreeSpins; break;
        case AutoStopCause::BigWin: id = TextId::AutoStopBigWin; break;
        case AutoStopCause::BalanceDrop: id = TextId::AutoStopBalanceDrop; break;
        case AutoStopCause::BetLowered: id = TextId::AutoStopBetLowered; break;
        case AutoStopCause::None: return {"", ""};
    }
    return {*PlayerText(id, 0, {figure}), *PlayerText(id, 1, {figure})};
}

int StepAutoStopPreset(int value, int direction, const int* presets, std::size_t count) {
    if (count == 0) return 0;
    // The position of `value` among off (0) and the presets; a value that is
    // none of them counts as off.
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (presets[i] == value) at = i + 1;
    }
    const std::size_t slots = count + 1;
    at = direction >= 0 ? (at + 1) % slots : (at + slots - 1) % slots;
    return at == 0 ? 0 : presets[at - 1];
}
