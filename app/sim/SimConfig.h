#pragma once
// What one simulator run plays.
#include <cstdint>
#include <string>

struct SimConfig {
    enum class HeldWilds { Off, On, Both };

    std::uint64_t spins = 10'000'000;  // paid spins (rounds); free spins come on top
    int betStep = 0;                   // index into PayData::bettingTable
    std::uint64_t seed = 0;
    bool seedGiven = false;            // false: seeded from entropy (and printed)
    int threads = 0;                   // 0: every core
    HeldWilds heldWilds = HeldWilds::Off;
    bool heldWildsGiven = false;       // false: as the machine model says
    bool json = false;
    bool par = false;                  // compare every figure with the exact one
    bool outcomeOnly = false;          // only the draws that decide money
    std::string model;                 // the machine model file; empty: the shipped one
};
