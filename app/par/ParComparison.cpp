/*
 * Sets a run's figures against the exact ones and judges the gaps. Compare builds one row per
 * figure through Row, with an error taken from the sheet's spreads or from Binomial. Within,
 * ComparisonText and ComparisonJson then read the finished rows and work out no figures of their
 * own. The limit is passed in separately, so the same rows can be judged more or less strictly.
 */
#include "ParComparison.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace par {

namespace {

ComparisonRow Row(std::string name, double simulated, double exact, double standardError) {
    ComparisonRow r{std::move(name), simulated, exact, standardError, 0, true};
    const double off = simulated - exact;
    // A simulated 0.953 against an exact 0.950 with an error of 0.001 lies 3 errors off. With no
    // error the two must agree to about twelve digits, and a miss becomes infinity, which fails
    // any finite limit.
    if (standardError > 0) {
        r.deviation = off / standardError;
    } else if (std::abs(off) > 1e-12 * std::max(1.0, std::abs(exact))) {
        r.deviation = std::numeric_limits<double>::infinity();
    }
    return r;
}

double Binomial(long double p, std::uint64_t n) {
    // The error of a share counted over n trials: p = 0.25 over 10,000 trials gives sqrt(0.1875 /
    // 10000), about 0.0043. With no trials, or p at 0 or 1, it is 0 and Row asks for an exact
    // match.
    return n > 0 ? std::sqrt(static_cast<double>(p * (1 - p)) / static_cast<double>(n)) : 0;
}

}  // namespace

std::vector<ComparisonRow> Compare(const ParSheet& s, const SimStatistics& run) {
    constexpr double kBet = SimStatistics::kScorePerTotalBet;
    const double rounds = static_cast<double>(run.Rounds());
    const double series = static_cast<double>(run.Series());
    std::vector<ComparisonRow> rows;
    const char* names[kPartCount] = {"return to player", "base game lines", "free spins", "scatter pays"};
    // Listed in the order of the sheet's part indices, because one loop counter picks the name,
    // the run's part and the exact figure.
    const SimStatistics::Part parts[kPartCount] = {SimStatistics::kTotal, SimStatistics::kBase, SimStatistics::kFree,
                                                   SimStatistics::kScatter};
    for (int part = 0; part < kPartCount; ++part) {
        // The mean of many rounds spreads less than one round by the root of their number: an SD
        // of 10 over 1,000,000 rounds leaves an error of 0.01.
        rows.push_back(Row(names[part], run.Rtp(parts[part]), static_cast<double>(s.rtp[part]),
                           static_cast<double>(s.sdRound[part]) / std::sqrt(rounds)));
    }
    rows.push_back(Row("hit frequency", run.HitFrequency(), static_cast<double>(s.hitFrequency),
                       Binomial(s.hitFrequency, run.PaidSpins())));
    rows.push_back(Row("free spin trigger", run.FreeSpinTriggerRate(), static_cast<double>(s.awardProbability),
                       Binomial(s.awardProbability, run.PaidSpins())));
    rows.push_back(Row("free spins per round", static_cast<double>(run.FreeSpins()) / rounds,
                       static_cast<double>(s.meanFreeSpinsPerRound),
                       static_cast<double>(s.sdFreeSpinsPerRound) / std::sqrt(rounds)));
    // Without a finished series there is no mean to compare, and the errors below would divide by
    // zero.
    if (series > 0) {
        rows.push_back(Row("mean series length", run.MeanSeriesLength(), static_cast<double>(s.meanSeriesLength),
                           static_cast<double>(s.sdSeriesLength) / std::sqrt(series)));
        // Exact scores are divided by the bet here so that both sides and the error are in total
        // bets.
        rows.push_back(Row("mean series win, x bet", run.MeanSeriesWin(), static_cast<double>(s.meanSeriesScore) / kBet,
                           static_cast<double>(s.sdSeriesScore) / kBet / std::sqrt(series)));
    }
    if (s.hasDistribution) {
        for (int b = 0; b < SimStatistics::kBucketCount; ++b) {
            const auto bucket = static_cast<SimStatistics::Bucket>(b);
            // Bins are matched by position, so the sheet must keep them in the order of the Bucket
            // values.
            const long double p = s.simulatorBins[static_cast<std::size_t>(b)].probability;
            rows.push_back(Row(std::string("win per round ") + SimStatistics::BucketName(bucket) + " x bet",
                               run.BucketShare(bucket), static_cast<double>(p), Binomial(p, run.Rounds())));
        }
    }
    ComparisonRow largest = Row("largest single spin, x bet", static_cast<double>(run.LargestSpinScore()) / kBet,
                                std::max(s.largestPaidScore, s.largestFreeScore) / kBet, 0);
    // Row saw an error of 0 and set the deviation to infinity if the run fell short of the
    // maximum. A run may well do so, so the row is taken out of the judgement and its deviation
    // reset.
    largest.judged = false;
    largest.deviation = 0;
    rows.push_back(largest);
    return rows;
}

bool Within(const std::vector<ComparisonRow>& rows, double limit) {
    for (const ComparisonRow& r : rows) {
        // Written as "not within" instead of "beyond", so a deviation that is not a number fails
        // too.
        if (r.judged && !(std::abs(r.deviation) <= limit)) return false;
    }
    return true;
}

std::string ComparisonText(const std::vector<ComparisonRow>& rows, double limit) {
    std::string out = "  against the exact figures          simulated            exact     std error   deviation\n";
    char line[256];
    for (const ComparisonRow& r : rows) {
        // The same test as in Within, so the marked rows are the ones that make the closing line
        // report a failure.
        const bool off = r.judged && !(std::abs(r.deviation) <= limit);
        if (r.judged) {
            std::snprintf(line, sizeof line, "  %-28s %16.10f %16.10f %13.3e %+9.2f SE%s\n", r.name.c_str(), r.simulated,
                          r.exact, r.standardError, r.deviation, off ? "  <-- beyond the limit" : "");
        } else {
            std::snprintf(line, sizeof line, "  %-28s %16.10f %16.10f   (at most; not judged)\n", r.name.c_str(),
                          r.simulated, r.exact);
        }
        out += line;
    }
    std::snprintf(line, sizeof line, "  %s\n",
                  Within(rows, limit) ? "every figure lies within 4 standard errors of the exact one"
                                      : "SOME FIGURES LIE BEYOND 4 STANDARD ERRORS OF THE EXACT ONES");
    out += line;
    return out;
}

nlohmann::json ComparisonJson(const std::vector<ComparisonRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const ComparisonRow& r : rows) {
        nlohmann::json j{{"name", r.name}, {"simulated", r.simulated}, {"exact", r.exact}, {"judged", r.judged}};
        j["standard_error"] = r.standardError;
        // JSON has no infinity, so a missed exact match is written as null.
        j["deviation"] = std::isfinite(r.deviation) ? nlohmann::json(r.deviation) : nlohmann::json(nullptr);
        out.push_back(j);
    }
    return out;
}

}  // namespace par
