#include "persistence/SaveManager.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "persistence/MoneyParser.h"
#include "platform/core/Log.h"

// The save format's rules that need no store: the diagnostics of values the
// game never writes, and the money text. The operations on a store are
// SaveStore's (SaveStore.cpp), the static ones included.

int SaveManager::OutOfRange(std::string_view key, int value, int absent, int lo, int hi) {
    // The slow path of LoadIntInRange. With a stored bet step of 20 it logs "outside 0..14;
    // reading it as 0" and returns 0. It does not touch the store and keeps no flag, so every
    // further read of the same bad value logs again.
    platform::Log::Warning("SaveManager: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                           ", outside " + std::to_string(lo) + ".." + std::to_string(hi) + "; reading it as " +
                           std::to_string(absent));
    return absent;
}

// Out of line and cold, so the check in Store() stays a load and a branch
// that every operation can afford.
[[noreturn, gnu::cold, gnu::noinline]] void SaveManager::ThrowNoStore() {
    throw std::logic_error(
        "SaveManager: no store attached. Call SaveManager::AttachStore(&store) at start-up "
        "(tests: hold a ScopedSaveStore for the test's scope), or build the SaveStore on a store.");
}

std::size_t SaveManager::FormatMoney(double value, MoneyText& out) {
    double v;
    if (value < kMoneyCeiling) {
        // Minus infinity has no two-decimal text; a balance can never owe
        // without limit, so it is stored as nothing.
        // A finite value below -kMoneyCeiling keeps its sign at the cap's size.
        v = std::isinf(value) ? 0.0 : value > -kMoneyCeiling ? value + 0.0 : -kMoneyCeiling;  // + 0.0 turns -0 into 0
    } else {
        v = kMoneyCeiling;  // also NaN, which compares false
    }
    // Within +-kMoneyCeiling the text has at most 16 characters, so it fits.
    const auto result = std::to_chars(out.data(), out.data() + out.size(), v, std::chars_format::fixed, 2);
    return static_cast<std::size_t>(result.ptr - out.data());
}

std::optional<double> SaveManager::DecodeMoney(std::string_view text) {
    if (text.empty()) return 0.0;
    return MoneyParser::Parse(text);
}

double SaveManager::ParseMoney(std::string_view text, double absent, std::string_view key) {
    if (const std::optional<double> value = DecodeMoney(text)) return *value;
    std::string message = "SaveManager: the money text \"";
    // Limits how much of a damaged text reaches the log to its first 64 characters.
    message.append(text.substr(0, 64));
    message.append("\" under \"").append(key).append("\" is not a number; reading it as ");
    MoneyText buffer;
    message.append(buffer.data(), FormatMoney(absent, buffer));
    platform::Log::Warning(message);
    return absent;
}

std::string SaveManager::DoubleToStringHaveMedalNum(double val) {
    MoneyText buffer;
    return std::string(buffer.data(), FormatMoney(val, buffer));
}

double SaveManager::StringToDoubleHaveMedal(std::string_view target) {
    return ParseMoney(target, 1000.0, SAVE_KEY_HAVE_MEDAL_NUM[0]);
}

std::string SaveManager::DoubleToStringFreeSpinDuringGetMedal(double val) { return DoubleToStringHaveMedalNum(val); }

double SaveManager::StringToDoubleFreeSpinDuringGetMedal(std::string_view target) {
    return ParseMoney(target, 0.0, SAVE_KEY_FREE_SPIN_DURING_GET_SUM[0]);
}

std::string SaveManager::DoubleToStringFreeSpinDuringGetPay(double val) { return DoubleToStringHaveMedalNum(val); }

double SaveManager::StringToDoubleFreeSpinDuringGetPay(std::string_view target) {
    return ParseMoney(target, 0.0, SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[0]);
}

int SaveManager::NotAPreset(std::string_view key, int value) {
    platform::Log::Warning("SaveManager: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                           ", which is no setting the game offers; reading it as off");
    return 0;
}
