/*
 * Builds the line states backwards, from finished lines to the empty one. The constructor
 * evaluates every possible line once and numbers the distinct runs, then goes from the last reel
 * to the first, merging prefixes whose next states all agree. Each depth fills a step table and a
 * settled table, both indexed by the state numbers it hands out.
 */
#include "rules/LineAutomaton.h"

#include <map>
#include <utility>

#include "rules/LineRun.h"

const LineAutomaton& LineAutomaton::Instance() {
    static const LineAutomaton automaton;
    return automaton;
}

LineAutomaton::LineAutomaton() {
    // Runs of every line of symbols, from the rules' own evaluation.
    int total = 1;
    for (int r = 0; r < kReels; ++r) total *= kSymbols;
    std::map<std::pair<int, int>, int> runIndex;
    std::vector<int> classOf(static_cast<std::size_t>(total));
    for (int code = 0; code < total; ++code) {
        std::array<int, kReels> cells{};
        int c = code;
        // Reads the code as base kSymbols digits, reel 0 the most significant. Were kSymbols 10,
        // code 12345 would give cells 1, 2, 3, 4, 5. The prefix arithmetic below depends on this
        // order.
        for (int r = kReels - 1; r >= 0; --r) {
            cells[r] = c % kSymbols;
            c /= kSymbols;
        }
        const LineRun run = line_run::Evaluate(cells);
        const auto key = std::make_pair(run.symbol, run.length);
        auto it = runIndex.find(key);
        if (it == runIndex.end()) {
            it = runIndex.emplace(key, static_cast<int>(runs_.size())).first;
            runs_.push_back(run);
        }
        classOf[static_cast<std::size_t>(code)] = it->second;
    }
    // Depth 5: a state per run. Each shallower prefix is the tuple of its
    // children's states; equal tuples are one state.
    settled_[kReels].resize(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) settled_[kReels][i] = static_cast<int>(i);
    for (int depth = kReels - 1; depth >= 0; --depth) {
        int prefixes = 1;
        for (int r = 0; r < depth; ++r) prefixes *= kSymbols;
        std::map<std::vector<int>, int> ids;
        std::vector<int> next;
        std::vector<int> settled;
        std::vector<int> classes(static_cast<std::size_t>(prefixes));
        for (int prefix = 0; prefix < prefixes; ++prefix) {
            std::vector<int> children(kSymbols);
            // classOf still holds the states one reel deeper, where symbol s after this prefix has
            // the code prefix * kSymbols + s.
            for (int s = 0; s < kSymbols; ++s) children[s] = classOf[static_cast<std::size_t>(prefix * kSymbols + s)];
            auto it = ids.find(children);
            if (it == ids.end()) {
                it = ids.emplace(children, static_cast<int>(settled.size())).first;
                next.insert(next.end(), children.begin(), children.end());
                // Settled when every continuation ends in the same settled run.
                int same = settled_[depth + 1][children[0]];
                // Comparing states is enough: a run has one settled state per depth, so different
                // children never settle on the same run.
                for (int s = 1; s < kSymbols && same >= 0; ++s) {
                    if (children[s] != children[0]) same = -1;
                }
                settled.push_back(same);
            }
            classes[static_cast<std::size_t>(prefix)] = it->second;
        }
        next_[depth] = std::move(next);
        settled_[depth] = std::move(settled);
        classOf = std::move(classes);
    }
}
