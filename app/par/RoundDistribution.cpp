#include "RoundDistribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace par {

namespace {

// Outputs worked out together: their sums stay in registers while the
// kernel's entries go by.
constexpr std::size_t kBlock = 32;

// Cells from score 0 to cap, behind `pad` zero cells so that a cell's
// neighbours up to `pad` below it can be read without a test.
struct Cells {
    std::size_t pad = 0, count = 0;  // count: cells below the cap
    std::vector<double> data;        // pad + count rounded up to kBlock, zero past count
    double beyond = 0;

    Cells(std::size_t padding, std::size_t cells)
        : pad(padding), count(cells), data(padding + (cells + kBlock - 1) / kBlock * kBlock, 0.0) {}
    double* at() { return data.data() + pad; }
    const double* at() const { return data.data() + pad; }
};

// A spin's wins as cell shifts, in rising order.
struct Kernel {
    std::vector<std::size_t> shift;
    std::vector<double> odds;
    double mass = 0;
    std::size_t belowCap = 0;  // entries whose shift stays below the cap
};

Kernel KernelOf(const ScoreOdds& scores, std::int64_t unit) {
    std::vector<std::pair<std::int64_t, double>> sorted(scores.begin(), scores.end());
    std::sort(sorted.begin(), sorted.end());
    Kernel k;
    for (const auto& [score, p] : sorted) {
        if (p == 0) continue;
        const auto s = static_cast<std::size_t>(score / unit);
        if (!k.shift.empty() && k.shift.back() == s) {
            k.odds.back() += p;
        } else {
            k.shift.push_back(s);
            k.odds.push_back(p);
        }
        k.mass += p;
    }
    return k;
}

Kernel KernelOf(const ScoreOdds& scores, std::int64_t unit, std::size_t cells) {
    Kernel k = KernelOf(scores, unit);
    k.belowCap = static_cast<std::size_t>(std::lower_bound(k.shift.begin(), k.shift.end(), cells) - k.shift.begin());
    return k;
}

// Denormal numbers (below 1e-308) are far under anything a figure reads;
// treated as zero they do not slow the sums down.
class FlushDenormals {
public:
#if defined(__SSE2__)
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040); }
    ~FlushDenormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

// out[i] = sum over the kernel of odds * in[i - shift], i in [from, to)
// (multiples of kBlock). `in` has room for the largest shift below cell 0.
// The same loop is built twice: for processors with AVX2 and FMA, and for
// any other.
#define DARTSBAR_CONVOLVE_BLOCKS                                              \
    for (std::size_t b = from; b < to; b += kBlock) {                         \
        double sum[kBlock] = {};                                              \
        for (std::size_t j = 0; j < entries; ++j) {                           \
            const double x = odds[j];                                         \
            const double* h = in + b - shift[j];                              \
            for (std::size_t t = 0; t < kBlock; ++t) sum[t] += x * h[t];      \
        }                                                                     \
        for (std::size_t t = 0; t < kBlock; ++t) out[b + t] = sum[t];         \
    }

void ConvolveBlocksPlain(const double* in, double* out, const std::size_t* shift, const double* odds,
                         std::size_t entries, std::size_t from, std::size_t to) {
    DARTSBAR_CONVOLVE_BLOCKS
}

#if defined(__x86_64__)
__attribute__((target("avx2,fma"))) void ConvolveBlocksAvx2(const double* in, double* out, const std::size_t* shift,
                                                             const double* odds, std::size_t entries, std::size_t from,
                                                             std::size_t to) {
    DARTSBAR_CONVOLVE_BLOCKS
}
#endif
#undef DARTSBAR_CONVOLVE_BLOCKS

void ConvolveBlocks(const double* in, double* out, const std::size_t* shift, const double* odds, std::size_t entries,
                    std::size_t from, std::size_t to) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (wide) return ConvolveBlocksAvx2(in, out, shift, odds, entries, from, to);
#endif
    ConvolveBlocksPlain(in, out, shift, odds, entries, from, to);
}

class Convolver {
public:
    Convolver(std::size_t pad, std::size_t cells) : pad_(pad), cells_(cells), suffix_(cells + 1) {}

    Cells Make() const { return Cells(pad_, cells_); }

    // in (*) kernel; what passes the cap goes to `beyond`.
    Cells Convolve(const Cells& in, const Kernel& k) {
        Cells out = Make();
        ConvolveBlocks(in.at(), out.at(), k.shift.data(), k.odds.data(), k.belowCap, 0, out.data.size() - pad_);
        // Cells at the cap and past it (the last block's spare ones): beyond.
        std::fill(out.at() + cells_, out.data.data() + out.data.size(), 0.0);
        // The probability that reaches the cap: each entry times the input
        // from (cap - shift) up.
        suffix_[cells_] = 0;
        for (std::size_t i = cells_; i-- > 0;) suffix_[i] = suffix_[i + 1] + in.at()[i];
        double beyond = in.beyond * k.mass;
        for (std::size_t j = 0; j < k.shift.size(); ++j) {
            const std::size_t s = k.shift[j];
            beyond += k.odds[j] * suffix_[s >= cells_ ? 0 : cells_ - s];
        }
        out.beyond = beyond;
        return out;
    }

private:
    std::size_t pad_, cells_;
    std::vector<double> suffix_;
};

// into += weight * from.
void AddScaled(Cells& into, const Cells& from, double weight) {
    for (std::size_t i = 0; i < into.count; ++i) into.at()[i] += weight * from.at()[i];
    into.beyond += weight * from.beyond;
}

// Orders of a series that starts with n spins and retriggers r times:
// n / (n + K r) * C(n + K r, r).
long double Orders(int n, int r, int k) {
    const int length = n + k * r;
    long double c = static_cast<long double>(n) / length;
    for (int i = 1; i <= r; ++i) c *= static_cast<long double>(length - r + i) / i;
    return c;
}

}  // namespace

double ExactRoundDistribution::Between(double low, double high) const {
    if (high >= 0 && high > static_cast<double>(cap)) {
        throw std::invalid_argument("a bin's upper edge lies past the distribution's cap");
    }
    double p = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double score = static_cast<double>(i) * static_cast<double>(unit);
        if (score >= low && (high < 0 || score < high)) p += cells[i];
    }
    if (high < 0) p += beyond;
    return p;
}

ExactRoundDistribution RoundDistributionOf(const RoundParts& parts, std::int64_t cap) {
    if (cap <= 0) throw std::invalid_argument("the distribution's cap must be above 0");
    ExactRoundDistribution out;
    out.cap = cap;
    std::int64_t unit = 0;
    for (const ScoreOdds* odds : {&parts.plain, &parts.awarding, &parts.noRetrigger, &parts.retrigger}) {
        for (const auto& [score, p] : *odds) {
            if (score < 0) throw std::invalid_argument("a score below 0");
            if (p > 0) unit = std::gcd(unit, score);
        }
    }
    out.unit = unit = std::max<std::int64_t>(unit, 1);
    const auto cells = static_cast<std::size_t>((cap + unit - 1) / unit);

    const Kernel plain = KernelOf(parts.plain, unit, cells), awarding = KernelOf(parts.awarding, unit, cells);
    const Kernel u = KernelOf(parts.noRetrigger, unit, cells), v = KernelOf(parts.retrigger, unit, cells);
    std::size_t pad = 0;
    for (const Kernel* k : {&awarding, &u, &v}) {
        if (k->belowCap > 0) pad = std::max(pad, k->shift[k->belowCap - 1]);
    }
    pad = (pad + kBlock - 1) / kBlock * kBlock;
    FlushDenormals flush;
    Convolver convolver(pad, cells);

    // How many retriggers the sum goes to: until what every longer series
    // together has is under the tolerance.
    const int k = parts.retriggerSpins;
    int maxCount = 0;
    for (const auto& [n, p] : parts.counts) maxCount = std::max(maxCount, n);
    auto termMass = [&](int r) {
        long double m = 0;
        for (const auto& [n, p] : parts.counts) {
            m += p * Orders(n, r, k) * std::pow(static_cast<long double>(u.mass), n + (k - 1.0L) * r) *
                 std::pow(static_cast<long double>(v.mass), static_cast<long double>(r));
        }
        return m;
    };
    constexpr int kMostRetriggers = 2000;
    int rMax = 0;
    long double leftOut = 0;
    if (v.mass > 0) {
        std::vector<long double> terms;
        for (int r = 0; r <= kMostRetriggers; ++r) {
            terms.push_back(termMass(r));
            if (r > 2 && terms[r] < 1e-40L && terms[r] < terms[r - 1]) break;
        }
        long double tail = 0;
        rMax = static_cast<int>(terms.size()) - 1;
        for (int r = rMax; r > 0; --r) {
            if (tail + terms[r] > parts.leftOutTolerance) break;
            tail += terms[r];
            rMax = r - 1;
        }
        leftOut = tail;
    }
    out.leftOut = static_cast<double>(leftOut);
    out.retriggersSummed = rMax;

    // The powers of the spin without a retrigger a series starts with.
    std::vector<Cells> powers;
    powers.push_back(convolver.Make());
    powers[0].at()[0] = 1;
    for (int n = 1; n <= maxCount; ++n) powers.push_back(convolver.Convolve(powers.back(), u));
    auto startTerm = [&](int r) {
        Cells q = convolver.Make();
        for (const auto& [n, p] : parts.counts) {
            AddScaled(q, powers[static_cast<std::size_t>(n)], static_cast<double>(p * Orders(n, r, k)));
        }
        return q;
    };
    // Horner's rule from the most retriggers down: H = Q_r + Z H.
    Cells series = startTerm(rMax);
    for (int r = rMax - 1; r >= 0; --r) {
        series = convolver.Convolve(series, v);
        for (int i = 0; i < k - 1; ++i) series = convolver.Convolve(series, u);
        AddScaled(series, startTerm(r), 1.0);
    }

    Cells round = convolver.Convolve(series, awarding);
    for (std::size_t j = 0; j < plain.shift.size(); ++j) {
        if (plain.shift[j] < cells) {
            round.at()[plain.shift[j]] += plain.odds[j];
        } else {
            round.beyond += plain.odds[j];
        }
    }
    out.cells.assign(round.at(), round.at() + cells);
    out.beyond = round.beyond;
    return out;
}

}  // namespace par
