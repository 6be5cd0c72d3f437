// dartsbar-rng [--seed N] [--bytes N]: writes the raw 64-bit words of the
// generator behind the rules' draws (the one a Lot owns, seeded as the
// simulator seeds it) to stdout, little-endian, forever or for N bytes.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "rules/Lot.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 20261224;
    std::uint64_t bytes = 0;  // 0: no end
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto number = [&](std::uint64_t& out) {
            if (i + 1 >= argc) return false;
            const std::string_view v = argv[++i];
            return std::from_chars(v.data(), v.data() + v.size(), out).ec == std::errc{};
        };
        if (a == "--seed" && number(seed)) continue;
        if (a == "--bytes" && number(bytes)) continue;
        std::fprintf(stderr, "Usage: dartsbar-rng [--seed N] [--bytes N]\n");
        return a == "--help" ? 0 : 2;
    }
    TBX310_LotData::LotSys::Lot lot(seed);
    platform::RandomGenerator& g = lot.test_random;
    std::uint64_t buffer[4096];
    std::uint64_t written = 0;
    while (bytes == 0 || written < bytes) {
        for (auto& w : buffer) w = g.NextU64();
        std::size_t n = sizeof buffer;
        if (bytes != 0 && bytes - written < n) n = static_cast<std::size_t>(bytes - written);
        if (std::fwrite(buffer, 1, n, stdout) != n) return 0;  // the reader has had enough
        written += n;
    }
    return 0;
}
