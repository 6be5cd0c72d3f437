/*
 * Runs a chain of draws again and again, walking its tree of outcomes depth first. path_ holds the
 * current branch, one step per draw: Choose replays it and extends it with first columns, then
 * ForEachBranch advances the last step to reach the next branch. OddsOf supplies each row's
 * drawable columns and caches them.
 */
#include "ExhaustiveDraws.h"

#include <algorithm>

const ExhaustiveDraws::Odds& ExhaustiveDraws::OddsOf(Table table, std::uint32_t row) {
    const auto key = std::make_pair(static_cast<int>(table), row);
    // Cached odds are final: collapsing a table after one of its rows has been asked for does not
    // change that row.
    if (const auto it = odds_.find(key); it != odds_.end()) return it->second;
    const std::vector<std::uint32_t> counts = TBX310_LotData::Lot::DrawCounts(table, row);
    Odds odds;
    if (std::find(collapsed_.begin(), collapsed_.end(), static_cast<int>(table)) != collapsed_.end()) {
        for (std::uint32_t column = 0; column < counts.size(); ++column) {
            if (counts[column] == 0) continue;
            odds.columns.push_back(column);
            odds.probabilities.push_back(1.0L);
            break;
        }
    }
    long double total = 0;
    for (const std::uint32_t c : counts) total += c;
    if (odds.columns.empty()) {
        for (std::uint32_t column = 0; column < counts.size(); ++column) {
            if (counts[column] == 0) continue;
            odds.columns.push_back(column);
            odds.probabilities.push_back(static_cast<long double>(counts[column]) / total);
        }
    }
    // A bad table or row yields 0 without a draw; as a branch it is certain.
    if (odds.columns.empty()) {
        odds.columns.push_back(0);
        odds.probabilities.push_back(1.0L);
    }
    return odds_.emplace(key, std::move(odds)).first->second;
}

std::uint32_t ExhaustiveDraws::Choose(Table table, std::uint32_t row) {
    if (depth_ < path_.size()) {
        const Step& step = path_[depth_++];
        return step.odds->columns[step.index];
    }
    const Odds& odds = OddsOf(table, row);
    // The pointer stays good while more odds are cached, because a std::map never moves its
    // elements.
    path_.push_back(Step{&odds, 0});
    ++depth_;
    return odds.columns[0];
}

void ExhaustiveDraws::ForEachBranch(TBX310_LotData::Lot& lot, const std::function<void()>& chain,
                                    const std::function<void(long double)>& branch) {
    TBX310_LotData::DrawChooser* const previous = lot.chooser;
    lot.chooser = this;
    path_.clear();
    try {
        for (;;) {
            depth_ = 0;
            chain();
            // A branch that drew less than the one before ends where it ended.
            path_.resize(depth_);
            long double probability = 1.0L;
            for (const Step& step : path_) probability *= step.odds->probabilities[step.index];
            // After this report the last draw moves to its next column, and draws that have run
            // out of columns are dropped. Two draws with 2 and 3 columns are walked as 00, 01, 02,
            // 10, 11, 12, and then the path is empty.
            branch(probability);
            while (!path_.empty() && ++path_.back().index == path_.back().odds->columns.size()) path_.pop_back();
            if (path_.empty()) break;
        }
    } catch (...) {
        lot.chooser = previous;
        throw;
    }
    lot.chooser = previous;
}
