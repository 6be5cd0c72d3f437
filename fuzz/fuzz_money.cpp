// The money text of the save: any text decodes to a finite number or to
// nothing, and what the game writes reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = SaveManager::DecodeMoney(text);
    if (!value) return 0;
    SaveManager::MoneyText once, twice;
    const std::size_t n = SaveManager::FormatMoney(*value, once);
    const auto back = SaveManager::DecodeMoney(std::string_view(once.data(), n));
    if (!back) __builtin_trap();
    const std::size_t m = SaveManager::FormatMoney(*back, twice);
    if (std::string_view(once.data(), n) != std::string_view(twice.data(), m)) __builtin_trap();
    return 0;
}
