#pragma once
// Walks every branch of a chain of weighted draws instead of sampling one.
//
// Attached to a rules object's Lot, it answers each draw with a column of
// nonzero odds (Lot::DrawCounts) and remembers the choice; ForEachBranch runs
// the chain again for the next combination of answers until all have been
// seen, and reports each branch with its exact probability. The chain must
// be deterministic apart from its draws (the rules' lotteries are), and may
// draw a different number of times on different branches.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "rules/Lot.h"

class ExhaustiveDraws final : public TBX310_LotData::DrawChooser {
public:
    using Table = TBX310_LotData::LOT_TABLE_LIST;

    // Runs `chain` once per branch with `lot` answered by this object, then
    // `branch(probability)`; the lot's own chooser is restored afterwards.
    void ForEachBranch(TBX310_LotData::Lot& lot, const std::function<void()>& chain,
                       const std::function<void(long double)>& branch);

    std::uint32_t Choose(Table table, std::uint32_t row) override;

    // Draws from `table` are answered with one of their columns as if it
    // were certain, so their branches are not walked. Only for draws whose
    // result neither the chain nor the caller looks at (the lengths of the
    // slow teases): their odds then sum out exactly.
    void Collapse(Table table) { collapsed_.push_back(static_cast<int>(table)); }

    // The columns of a row that can be drawn, with their probabilities.
    struct Odds {
        std::vector<std::uint32_t> columns;
        std::vector<long double> probabilities;
    };
    const Odds& OddsOf(Table table, std::uint32_t row);

private:
    struct Step {
        const Odds* odds;
        std::size_t index;
    };
    std::vector<Step> path_;
    std::size_t depth_ = 0;
    std::map<std::pair<int, std::uint32_t>, Odds> odds_;
    std::vector<int> collapsed_;
};
