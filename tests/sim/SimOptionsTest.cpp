/*
 * Checks the command line parser by handing it argument lists and looking at which alternative of
 * the returned variant comes back: a filled config, a help request or an error with a message. The
 * first test reads configs field by field; the second runs a table of bad inputs, each paired with
 * a piece of text its message has to contain.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(SimOptionsTest, DefaultsAndEveryOption) {
    // std::get throws if Parse returned another alternative, so a refused list fails the test
    // here.
    const auto defaults = std::get<SimConfig>(SimOptions::Parse({}));
    EXPECT_EQ(defaults.spins, 10'000'000u);
    EXPECT_EQ(defaults.threads, 0);
    EXPECT_FALSE(defaults.seedGiven);
    EXPECT_EQ(defaults.heldWilds, SimConfig::HeldWilds::Off);
    EXPECT_FALSE(defaults.json);

    // Mixes both spellings, a value as the next argument and one joined by an equals sign.
    const auto c = std::get<SimConfig>(SimOptions::Parse(
        Args{"--spins", "5000", "--bet-step=14", "--seed", "18446744073709551615", "--threads", "3", "--held-wilds",
             "both", "--json", "--model", "designs/held.json"}));
    EXPECT_EQ(c.spins, 5000u);
    EXPECT_EQ(c.betStep, 14);
    // The largest 64-bit value, 2^64 - 1; the error table below has the number one higher, which
    // must be refused and not wrap to 0.
    EXPECT_EQ(c.seed, 18446744073709551615ull);
    EXPECT_TRUE(c.seedGiven);
    EXPECT_EQ(c.threads, 3);
    EXPECT_EQ(c.heldWilds, SimConfig::HeldWilds::Both);
    EXPECT_TRUE(c.json);
    EXPECT_EQ(c.model, "designs/held.json");
    EXPECT_TRUE(defaults.model.empty()) << "the shipped model unless one is named";
    // Help wins even after a valid option.
    EXPECT_TRUE(std::holds_alternative<SimOptions::Help>(SimOptions::Parse(Args{"--spins", "5", "--help"})));
}

TEST(SimOptionsTest, BadArgumentsAreNamedInTheError) {
    const struct {
        Args args;
        const char* fragment;
    } cases[] = {
        {{"--spins"}, "--spins needs a value"},
        {{"--spins", "0"}, "--spins wants"},
        {{"--spins", "12x"}, "\"12x\""},
        {{"--spins", "-3"}, "\"-3\""},
        {{"--bet-step", "15"}, "--bet-step wants 0 to 14"},
        {{"--seed", "18446744073709551616"}, "--seed wants"},
        {{"--threads", "0"}, "--threads wants"},
        {{"--held-wilds", "maybe"}, "off, on or both"},
        {{"--json=1"}, "--json takes no value"},
        {{"--model"}, "--model needs a value"},
        {{"--model="}, "--model wants a model file"},
        {{"--spin", "5"}, "unknown option \"--spin\""},
    };
    for (const auto& c : cases) {
        const auto result = SimOptions::Parse(c.args);
        const auto* error = std::get_if<SimOptions::Error>(&result);
        // ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(error, nullptr) << c.args.front();
        EXPECT_NE(error->message.find(c.fragment), std::string::npos) << error->message;
    }
}

}  // namespace
