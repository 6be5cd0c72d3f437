#pragma once
// The compact JSON payloads of the spin history and the medal journal.
// Money travels as the save format's two-decimal text, so what is checked
// is exactly what was shown; times as local ticks.
//
//   spin:    {"time":638396748000000000,"state":0,"betStep":3,"lineBet":"0.05",
//             "stops":[39,48,29,12,57],"score":15,"stake":"1.25","credit":"0.75",
//             "freeSpins":0,"before":"1000.00","after":"999.50","won":0,
//             "window":"9a3...","judged":"9a2...","draw":"<64 hex digits>",
//             "shared":"<64 hex digits>","model":"<16 hex digits>"}
//            ("forced":1 when the debug panel forced the stops; the last
//             seven fields are absent from records written before they
//             existed)
//   journal: {"time":...,"afterSpin":12,"cause":"time_bonus","amount":"100.00",
//             "before":"999.50","after":"1099.50"}
//
// Writing allocates nothing but the returned text; reading is for recall and
// audit and may allocate freely.
#include <optional>
#include <string>
#include <string_view>

#include "persistence/JournalRecord.h"
#include "persistence/SpinRecord.h"

namespace MeterPayload {

// Writes the spin payload into `out` (replacing its content, reusing its buffer).
void WriteSpin(const SpinRecord& record, std::string& out);
// The record of a payload (sequence left 0), or nothing when it is not one.
std::optional<SpinRecord> ReadSpin(std::string_view payload);

void WriteJournal(const JournalRecord& record, std::string& out);
std::optional<JournalRecord> ReadJournal(std::string_view payload);

}  // namespace MeterPayload
