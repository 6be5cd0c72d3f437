#pragma once
// Replay of a save's spin history: every record that carries the state of
// the generators before its spin is decided again (ReplaySpin, with the
// rules) and compared with what it says, and each one must start from the
// draws the record before it left (FollowsInChain), its award's count
// included. Where the history was trimmed, the chain goes on from the
// history checkpoint's newest spin; the meter audit then checks that the
// medals add up along the whole chain, the checkpoint included.
//
// A record decided under another machine model than the one the rules read
// now is not decided again (its draws would mean other symbols): it is
// counted apart, with the refusal naming both digests, and the chain starts
// again after it.
//
// The save is opened read-only (it may belong to a running game) and is
// never written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SpinRecord.h"

struct ReplayReport {
    std::size_t records = 0;    // spin records read
    std::size_t verified = 0;   // decided again and agreeing
    std::size_t unreplayable = 0;  // without generator states (written before they were kept)
    std::size_t otherModel = 0;    // decided under another machine model: not decided again
    std::string otherModelRefusal; // the first such record's refusal
    // The first record that does not agree, and how.
    std::optional<std::int64_t> mismatchSequence;
    std::string mismatch;
    std::string error;  // the save could not be read
    // Where the meter audit finds the medals do not add up along the chain
    // (checked once every spin agrees).
    std::string meterBreak;
    // Every record that could be decided again agrees, none was left out
    // for its model, and the medals add up.
    bool ok() const { return error.empty() && !mismatchSequence && otherModel == 0 && meterBreak.empty(); }
};

// Replays every spin record of the save database at `file`, oldest first,
// stopping at the first that does not agree. `perSpin` (optional) hears
// each record and its verdict ("" verified).
ReplayReport ReplaySave(const std::filesystem::path& file,
                        const std::function<void(const SpinRecord&, const std::string&)>& perSpin = {});
