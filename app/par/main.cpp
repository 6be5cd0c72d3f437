#include <chrono>
#include <cstdio>
#include "SpinModel.h"
#include "rules/Lottery.h"
int main() {
    for (int state = 0; state < 2; ++state) {
    auto t0 = std::chrono::steady_clock::now();
    auto d = par::SpinDistribution(state, 0, false);
    auto t1 = std::chrono::steady_clock::now();
    long double mean = 0, hit = 0, total = 0, award = 0;
    for (auto& [k, p] : d) {
        auto o = par::SpinOutcome::Unpack(k);
        mean += p * o.score; total += p; if (o.score > 0) hit += p; if (o.TotalScatters() >= 3) award += p;
    }
    std::printf("keys %zu total %.15Lf mean %.12Lf rtp %.12Lf hit %.12Lf award %.12Lf  %.3f s\n", d.size(), total, mean, mean/25, hit, award,
                std::chrono::duration<double>(t1 - t0).count());
    }
}
