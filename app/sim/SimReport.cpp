/*
 * Formats finished runs, either as a JSON object or as lines of text, from the figures
 * SimStatistics works out; nothing is simulated or changed here. The small helpers convert units:
 * scores count in bets per line, so Multiple expresses them in total bets and Medals in money.
 * Both outputs take their figures from the same statistics calls, so a new figure normally belongs
 * in both. They differ for values that cannot be measured: JSON gets null through Number, while
 * the text shows whatever printf writes for them.
 */
#include "SimReport.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// printf into a std::string. The program never changes the C library's
// locale, so this formats in the "C" locale.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// vsnprintf returns the length the full text would have had, which can exceed the buffer. The
// result is therefore cut to at most 511 characters, and a formatting error gives an empty string.
std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
}

// NaN (nothing to measure) becomes JSON null.
nlohmann::json Number(double value) { return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr); }

// Each bound is checked separately, so an interval that cannot be computed becomes [null, null]
// and still has two elements.
nlohmann::json Interval(const SimStatistics::Interval& ci) { return nlohmann::json::array({Number(ci.low), Number(ci.high)}); }

// kScorePerTotalBet is the score that equals one total bet, so the result is a win in multiples of
// the stake.
double Multiple(std::int64_t score) { return static_cast<double>(score) / SimStatistics::kScorePerTotalBet; }

// The bet steps are single-precision values of two-decimal amounts (0.01f is
// 0.0099999998); reports show the amount the player sees.
double BetAmount(float betPerLine) { return std::nearbyint(static_cast<double>(betPerLine) * 100.0) / 100.0; }

// Rounds to whole hundredths after multiplying: a score of 12345 at 0.01 per line gives 123.45.
// Starting from BetAmount keeps the single-precision error of the bet from growing with the score.
double Medals(std::int64_t score, float betPerLine) {
    return std::nearbyint(BetAmount(betPerLine) * static_cast<double>(score) * 100.0) / 100.0;
}

}  // namespace

// The key names are what readers of the JSON rely on, so renaming one changes the output format.
// Rates go through Number because a run may have nothing to measure them on.
nlohmann::json SimReport::Json(const SimRun& run, const Context& context) {
    const SimStatistics& s = run.stats;
    nlohmann::json distribution = nlohmann::json::object();
    for (int b = 0; b < SimStatistics::kBucketCount; ++b) {
        const auto bucket = static_cast<SimStatistics::Bucket>(b);
        // Bucket names serve as keys here and as labels in Text, so they must differ from each
        // other or one share would overwrite another.
        distribution[SimStatistics::BucketName(bucket)] = Number(s.BucketShare(bucket));
    }
    nlohmann::json j;
    j["held_wilds"] = run.heldWilds;
    j["seed"] = context.seed;
    j["bet_step"] = context.betStep;
    j["bet_per_line"] = BetAmount(context.betPerLine);
    j["threads"] = run.threads;
    j["paid_spins"] = s.PaidSpins();
    j["free_spins"] = s.FreeSpins();
    j["spins"] = s.Spins();
    j["rtp"] = Number(s.Rtp());
    j["rtp_base"] = Number(s.Rtp(SimStatistics::kBase));
    j["rtp_free"] = Number(s.Rtp(SimStatistics::kFree));
    j["rtp_scatter"] = Number(s.Rtp(SimStatistics::kScatter));
    j["rtp_ci95"] = Interval(s.RtpCi95());
    j["rtp_base_ci95"] = Interval(s.RtpCi95(SimStatistics::kBase));
    j["rtp_free_ci95"] = Interval(s.RtpCi95(SimStatistics::kFree));
    j["rtp_scatter_ci95"] = Interval(s.RtpCi95(SimStatistics::kScatter));
    j["hit_frequency"] = Number(s.HitFrequency());
    j["free_spin_trigger_rate"] = Number(s.FreeSpinTriggerRate());
    j["free_spin_series"] = s.Series();
    j["mean_series_length"] = Number(s.MeanSeriesLength());
    j["mean_series_win_x_bet"] = Number(s.MeanSeriesWin());
    // The mean win is in total bets; the two factors turn it into score and then into medals.
    // Unlike Medals it is not rounded to hundredths, as a mean need not be a payable amount.
    j["mean_series_win"] = Number(s.MeanSeriesWin() * SimStatistics::kScorePerTotalBet * BetAmount(context.betPerLine));
    j["largest_win_x_bet"] = Multiple(s.LargestRoundScore());
    j["largest_win"] = Medals(s.LargestRoundScore(), context.betPerLine);
    j["largest_spin_win_x_bet"] = Multiple(s.LargestSpinScore());
    j["darts_mode_entries"] = s.DartsModeEntries();
    j["win_distribution"] = distribution;
    j["seconds"] = run.seconds;
    j["spins_per_second"] = run.SpinsPerSecond();
    // SimRunner sets at least one thread, so this never divides by zero.
    j["spins_per_second_per_thread"] = run.SpinsPerSecond() / run.threads;
    return j;
}

// With held wilds off played first and on second, the off figures sit at the top and the on
// figures under "held_wilds_on". No runs give an empty object.
nlohmann::json SimReport::Json(const std::vector<SimRun>& runs, const Context& context) {
    if (runs.empty()) return nlohmann::json::object();
    nlohmann::json j = Json(runs.front(), context);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        // The key depends only on the flag, so the further runs must differ in it or the later one
        // replaces the earlier.
        j[runs[i].heldWilds ? "held_wilds_on" : "held_wilds_off"] = Json(runs[i], context);
    }
    return j;
}

std::string SimReport::Text(const SimRun& run, const Context& context) {
    const SimStatistics& s = run.stats;
    auto percent = [](double v) { return 100.0 * v; };
    // The name is padded to 22 characters to line up the columns; the leading spaces in the part
    // names below indent them under the total.
    auto rtpLine = [&](const char* name, SimStatistics::Part part) {
        const auto ci = s.RtpCi95(part);
        return Format("  %-22s %8.3f %%   95 %% CI %8.3f .. %8.3f %%\n", name, percent(s.Rtp(part)),
                      percent(ci.low), percent(ci.high));
    };
    std::string out;
    // The casts to unsigned long long are needed because a variadic call does not convert its
    // arguments to match %llu.
    out += Format("dartsbar-sim: held wilds %s, bet step %d (%.2f per line, %.2f total), seed %llu, %d thread%s\n",
                  run.heldWilds ? "on" : "off", context.betStep, BetAmount(context.betPerLine),
                  BetAmount(context.betPerLine) * SimStatistics::kScorePerTotalBet,
                  static_cast<unsigned long long>(context.seed), run.threads, run.threads == 1 ? "" : "s");
    out += Format("  spins                  %llu paid + %llu free = %llu\n",
                  static_cast<unsigned long long>(s.PaidSpins()), static_cast<unsigned long long>(s.FreeSpins()),
                  static_cast<unsigned long long>(s.Spins()));
    out += rtpLine("return to player", SimStatistics::kTotal);
    out += rtpLine("  base game lines", SimStatistics::kBase);
    out += rtpLine("  free spins", SimStatistics::kFree);
    out += rtpLine("  scatter pays", SimStatistics::kScatter);
    out += Format("  hit frequency          %8.3f %% of paid spins\n", percent(s.HitFrequency()));
    // The rate is shown both ways: 0.005 prints as 0.5000 % and 1 in 200.0. With a rate of 0 the
    // floating-point division gives infinity, printed as inf.
    out += Format("  free spin trigger      %8.4f %% of paid spins (1 in %.1f), %llu series\n",
                  percent(s.FreeSpinTriggerRate()), 1.0 / s.FreeSpinTriggerRate(),
                  static_cast<unsigned long long>(s.Series()));
    out += Format("  mean series            %8.2f spins, %.2f x bet (%.2f medals)\n", s.MeanSeriesLength(),
                  s.MeanSeriesWin(),
                  s.MeanSeriesWin() * SimStatistics::kScorePerTotalBet * BetAmount(context.betPerLine));
    out += Format("  largest win            %8.2f x bet (%.2f medals); largest single spin %.2f x bet\n",
                  Multiple(s.LargestRoundScore()), Medals(s.LargestRoundScore(), context.betPerLine),
                  Multiple(s.LargestSpinScore()));
    // This line is built in pieces: the label, one share for each bucket, then the line break
    // after the loop.
    out += "  win per round, x bet  ";
    for (int b = 0; b < SimStatistics::kBucketCount; ++b) {
        const auto bucket = static_cast<SimStatistics::Bucket>(b);
        out += Format(" %s: %.3f %%", SimStatistics::BucketName(bucket), percent(s.BucketShare(bucket)));
    }
    out += "\n";
    // The line appears only when the mode was entered, whereas the JSON object carries the count
    // even at 0.
    if (s.DartsModeEntries() > 0) {
        out += Format("  darts mode entries     %llu (not played by the simulator)\n",
                      static_cast<unsigned long long>(s.DartsModeEntries()));
    }
    out += Format("  speed                  %.0f spins/s (%.0f per thread), %.2f s\n", run.SpinsPerSecond(),
                  run.SpinsPerSecond() / run.threads, run.seconds);
    return out;
}
