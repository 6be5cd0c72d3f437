// The spin and journal record payloads: any text is a record or none, and a
// record read back from what was written is the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/MeterPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string out, again;
    if (auto spin = MeterPayload::ReadSpin(text)) {
        MeterPayload::WriteSpin(*spin, out);
        auto back = MeterPayload::ReadSpin(out);
        if (!back) __builtin_trap();
        MeterPayload::WriteSpin(*back, again);
        if (out != again) __builtin_trap();
    }
    if (auto entry = MeterPayload::ReadJournal(text)) {
        MeterPayload::WriteJournal(*entry, out);
        auto back = MeterPayload::ReadJournal(out);
        if (!back) __builtin_trap();
        MeterPayload::WriteJournal(*back, again);
        if (out != again) __builtin_trap();
    }
    return 0;
}
