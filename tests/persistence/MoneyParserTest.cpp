// The one money text reader: what the save store's balance and the records'
// money fields take, and what they refuse, from one table.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/MeterPayload.h"
#include "persistence/MoneyParser.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Log.h"

namespace {

struct MoneyCase {
    const char* text;
    std::optional<double> value;  // nothing: refused
};

// Accepted: what the game writes, and a C-locale decimal reader's plain
// numbers; refused: everything a more liberal reader would stretch to.
const MoneyCase kCases[] = {
    {"1000.00", 1000.0},
    {"-0.45", -0.45},
    {"999999999999.99", 999999999999.99},
    {"0", 0.0},
    {"  12.5 ", 12.5},
    {"\t7.25\n", 7.25},
    {"+7", 7.0},
    {"-3", -3.0},
    {"3.", 3.0},
    {".25", 0.25},
    {"007.10", 7.1},
    {"1e3", std::nullopt},
    {"1E3", std::nullopt},
    {"1.5e-2", std::nullopt},
    {"1,000.00", std::nullopt},
    {"12,50", std::nullopt},
    {"1 000.00", std::nullopt},
    {"inf", std::nullopt},
    {"-infinity", std::nullopt},
    {"nan", std::nullopt},
    {"NaN(1)", std::nullopt},
    {"0x1p3", std::nullopt},
    {"++1", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"1.2.3", std::nullopt},
    {"12.5x", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
};

TEST(MoneyParserTest, TheStoreAndTheRecordsTakeAndRefuseTheSameTexts) {
    ScopedSaveStore save;
    for (const MoneyCase& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<double> parsed = MoneyParser::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(*parsed, *c.value);
        }

        // The balance key: a refused text reads as the absent 1000 with a
        // line in the log (the empty text is the format's 0).
        save.Store().SetString("have_medal_num", c.text);
        platform::ScopedLogCapture log;
        const double balance = SaveManager::LoadHaveMedalNum();
        if (std::string(c.text).empty()) {
            EXPECT_EQ(balance, 0.0);
        } else if (c.value) {
            EXPECT_DOUBLE_EQ(balance, *c.value);
            EXPECT_EQ(SaveManager::HaveMedalNumState(), SaveManager::MoneyState::Readable);
        } else {
            EXPECT_EQ(balance, 1000.0);
            EXPECT_TRUE(log.Contains("is not a number"));
            EXPECT_EQ(SaveManager::HaveMedalNumState(), SaveManager::MoneyState::Unreadable);
        }

        // A journal record's balance field: taken or the record is unreadable.
        std::string quoted;  // as JSON carries it
        for (const char ch : std::string(c.text)) {
            quoted += ch == '\t' ? std::string("\\t") : ch == '\n' ? std::string("\\n") : std::string(1, ch);
        }
        const std::string payload = std::string(R"({"time":1,"afterSpin":0,"cause":"time_bonus","amount":"0.00",)") +
                                    R"("before":")" + quoted + R"(","after":")" + quoted + R"("})";
        const auto record = MeterPayload::ReadJournal(payload);
        ASSERT_EQ(record.has_value(), c.value.has_value());
        if (record) {
            EXPECT_DOUBLE_EQ(record->balanceAfter, *c.value);
        }
    }
}

TEST(MoneyParserTest, ANumberBeyondADoubleIsRefused) {
    EXPECT_FALSE(MoneyParser::Parse("1" + std::string(400, '0')));
    EXPECT_FALSE(MoneyParser::Parse("-1" + std::string(400, '0') + ".00"));
}

// What the game writes reads back exactly, over the whole range it writes.
TEST(MoneyParserTest, EveryTextTheGameWritesReadsBack) {
    for (const double v : {0.0, 0.01, 0.45, 1.75, 1000.0, 123456.78, 999999999999.99, -0.45, -1000.0}) {
        const std::string text = SaveManager::DoubleToStringHaveMedalNum(v);
        const auto parsed = MoneyParser::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(SaveManager::DoubleToStringHaveMedalNum(*parsed), text);
    }
}

}  // namespace
