// The stored date-time text (signed 64-bit ticks with the local-time flag).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services/DateTime.h"
#include "platform/services/FixedLocalClock.h"

// Text that does not parse is accepted as it is; only a parsed value is checked, and it must lie
// within 0 and kMaxTicks, both included. A trap ends the process, which the fuzzer reports as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::FixedLocalClock zone(platform::DateTime::FromLocal(2026, 12, 24, 12, 0, 0));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto t = platform::DateTime::FromBinaryText(text, zone)) {
        if (t->Ticks() < 0 || t->Ticks() > platform::DateTime::kMaxTicks) __builtin_trap();
    }
    return 0;
}
