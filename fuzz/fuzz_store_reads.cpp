// A save of any content met by the game's start-up: every stored value read
// through the save store, the meter audit against the machine's rules, and
// the recovery that follows. Input lines: "k <key index> <type> <value>"
// become key-value entries, "s <payload>" and "j <payload>" records.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/core/Log.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/MeterAuditRules.h"

namespace {
// An input byte modulo the 16 entries picks the key, so adding or reordering keys changes what
// saved inputs mean.
const char* const kKeys[] = {"have_medal_num", "play_bet_num", "spin_mode", "ignore_input", "reel_position_00",
                             "reel_position_04", "free_spin_game_num", "free_spin_game_spin_now",
                             "get_free_spin_game", "free_Spin_During_Get_Medal_Sum", "free_Spin_During_Get_Pay_Sum",
                             "bonus_zgr_num", "gameplay_mode", "language_type", "bgm_volume", "evaluation_show_num"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression in a static initialiser turns logging off once, on the first input.
    static const bool quiet = (platform::Log::SetLevel(platform::LogLevel::Off), true);
    (void)quiet;
    static const MeterAuditRules rules = GameMeterAuditRules();
    static const platform::FixedLocalClock clock(platform::DateTime::FromLocal(2026, 12, 24, 12, 0, 0));
    platform::MemoryKeyValueStore store;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(in, line)) {
        // Two characters are the kind letter and a separator, whose value is not checked. A line
        // of exactly two gives an empty payload, which still becomes a record for 's' and 'j'.
        if (line.size() < 2) continue;
        const std::string rest = line.substr(2);
        if (line[0] == 's') store.AppendRecord("spin_history", rest);
        if (line[0] == 'j') store.AppendRecord("medal_journal", rest);
        // Key index and type are one byte each with nothing between them. In "k a0100", 'a' is 97,
        // and 97 % 16 picks play_bet_num; '0' is 48, and 48 % 3 stores an int; the value is 100.
        if (line[0] == 'k' && rest.size() >= 3) {
            const std::string_view key = kKeys[static_cast<unsigned char>(rest[0]) % std::size(kKeys)];
            const std::string value = rest.substr(2);
            switch (rest[1] % 3) {
                case 0: store.SetInt(key, static_cast<int>(std::strtol(value.c_str(), nullptr, 10))); break;
                case 1: store.SetFloat(key, std::strtof(value.c_str(), nullptr)); break;
                default: store.SetString(key, value); break;
            }
        }
    }
    // The session is built after the store is filled, so it meets the input as an existing save.
    // The static loads below name no store, so they have to come after it.
    SaveSession session(store, clock, &rules);
    (void)SaveManager::LoadHaveMedalNum();
    (void)SaveManager::LoadPlayBetNum();
    (void)SaveManager::LoadSpinType();
    // Input can set only reels 00 and 04 of these ten, so the others check that a position without
    // a stored value also loads within the strip.
    for (int r = 0; r < 10; ++r) {
        const int p = SaveManager::LoadReelPosition(r);
        if (p < 0 || p >= SaveManager::REEL_STRIP_LENGTH) __builtin_trap();
    }
    // Unlike a reel position, the upper bound itself is allowed here.
    const int left = SaveManager::LoadFreeSpinGameNum();
    if (left < 0 || left > SaveManager::FREE_SPIN_GAME_NUM_MAX) __builtin_trap();
    (void)SaveManager::LoadFreeSpinDuringGetMedalSum();
    (void)SaveManager::LoadDartsScoreResult();
    (void)SaveManager::LoadBgmVolume();
    (void)SaveManager::LoadEvaluationShowNum();
    // After recovery the chain the records prove is what the save holds.
    const MeterAuditResult again = MeterAudit::Check(store, SaveManager::LoadHaveMedalNum(), &rules);
    // Only a start-up audit that ended well binds the second one; if it reported a failure, the
    // second result may be either.
    if (session.StartUpAudit().ok && !again.ok) __builtin_trap();
    return 0;
}
