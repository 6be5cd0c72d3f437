/*
 * Writes spin and journal records as compact JSON text and reads such text back into records.
 * Writing builds the text by hand through Writer, which appends to the caller's string, while
 * reading parses into a JSON tree and takes the fields out by name. A required field that is
 * missing or of the wrong kind makes the whole payload unreadable; an optional one may be absent,
 * but not malformed. Key names, digit order and value kinds must therefore change on both sides
 * together.
 */
#include "persistence/MeterPayload.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "persistence/MoneyParser.h"
#include "persistence/SaveManager.h"

namespace MeterPayload {
namespace {

// Appends to a string without intermediate temporaries.
class Writer {
public:
    // Holds a reference, so the string must outlive the Writer; clearing here is what makes a
    // write replace the old content.
    explicit Writer(std::string& out) : out_(out) { out_.clear(); }
    // Adds the text unescaped, so a text placed between JSON quotes may hold no quote or backslash
    // of its own. Returning the Writer lets calls be chained.
    Writer& Raw(std::string_view s) {
        out_.append(s);
        return *this;
    }
    Writer& Int(std::int64_t v) {
        // The longest 64-bit value, the lowest negative one, takes 20 characters, so the
        // conversion cannot run out of room and its error code needs no look.
        char buffer[24];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, r.ptr);
        return *this;
    }
    // Sixteen hexadecimal digits.
    Writer& Hex(std::uint64_t v) {
        char buffer[16];
        // Fills from the last digit backwards, lowest four bits first, so leading zeros are kept:
        // 0x1f becomes 000000000000001f. StateWords counts on this fixed width.
        for (int i = 15; i >= 0; --i, v >>= 4) buffer[i] = "0123456789abcdef"[v & 15];
        out_.append(buffer, 16);
        return *this;
    }
    // The quotes make the amount a JSON string, the one kind MoneyField accepts; a bare number
    // would be refused on reading.
    Writer& Money(double v) {
        SaveManager::MoneyText text;
        const std::size_t n = SaveManager::FormatMoney(v, text);
        out_.push_back('"');
        out_.append(text.data(), n);
        out_.push_back('"');
        return *this;
    }

private:
    std::string& out_;
};

// Money fields: a money text (MoneyParser); anything else makes the record unreadable.
bool MoneyField(const nlohmann::json& j, const char* name, double& out) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) return false;
    const std::optional<double> value = MoneyParser::Parse(it->get_ref<const std::string&>());
    if (!value) return false;
    out = *value;
    return true;
}

// Reads a required whole number; out keeps its value on failure. Texts and booleans are refused,
// and so is 3.0, which the parser holds as a floating-point number.
template <typename T>
bool IntField(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<T>();
    return true;
}

// Gives -1 for anything else, capitals included, since Writer produces small letters.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A generator state: 64 hexadecimal digits.
std::optional<std::array<std::uint64_t, 4>> StateWords(const nlohmann::json& value) {
    // The length is settled first, so the loop can index 64 characters without a bounds check.
    if (!value.is_string() || value.get_ref<const std::string&>().size() != 64) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::array<std::uint64_t, 4> words{};
    for (std::size_t i = 0; i < 64; ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0) return std::nullopt;
        // Digits 0 to 15 build the first word, 16 to 31 the second, and so on, each shifting the
        // earlier ones up by four bits. Reading 1 and then f gives 1 * 16 + 15 = 31, the reverse
        // of Writer::Hex.
        words[i / 16] = words[i / 16] << 4 | static_cast<std::uint64_t>(d);
    }
    return words;
}

std::optional<nlohmann::json> ParseObject(std::string_view payload) {
    // With exceptions turned off, broken text comes back as a discarded value instead of a throw.
    // Arrays and bare values are turned away too, because the readers look fields up by name.
    auto j = nlohmann::json::parse(payload, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

}  // namespace

// The fields up to the balance after are written for every record, the rest when they are set, so
// an unset optional leaves no key and reads back as unset.
void WriteSpin(const SpinRecord& r, std::string& out) {
    // A starting size to spare regrowth; a record with both generator states is usually longer and
    // lets the string grow.
    out.reserve(256);
    Writer w(out);
    w.Raw("{\"time\":").Int(r.time.Ticks());
    w.Raw(",\"state\":").Int(r.spinState);
    w.Raw(",\"betStep\":").Int(r.betStep);
    w.Raw(",\"lineBet\":").Money(static_cast<double>(r.lineBet));
    w.Raw(",\"stops\":[");
    for (std::size_t i = 0; i < r.stops.size(); ++i) {
        if (i) w.Raw(",");
        w.Int(r.stops[i]);
    }
    w.Raw("],\"score\":").Int(r.totalScore);
    w.Raw(",\"stake\":").Money(r.stake);
    w.Raw(",\"credit\":").Money(r.credited);
    w.Raw(",\"freeSpins\":").Int(r.freeSpinsLeft);
    w.Raw(",\"before\":").Money(r.balanceBefore);
    w.Raw(",\"after\":").Money(r.balanceAfter);
    // Three cases: no key when it is not known, 0 for not won, 1 for won.
    if (r.freeSpinsWon) w.Raw(",\"won\":").Int(*r.freeSpinsWon ? 1 : 0);
    if (r.forced) w.Raw(",\"forced\":1");
    if (r.dartsPoints) w.Raw(",\"darts\":").Int(*r.dartsPoints);
    if (r.dartsWeight) w.Raw(",\"dartsWeight\":").Int(*r.dartsWeight);
    // Windows: one hexadecimal digit per cell (symbols 0 to 10), bottom row first.
    auto window = [&w](const char* name, const std::array<int, 15>& cells) {
        // No terminating zero is stored, so the length goes along with the text. The mask keeps
        // the table index within 0 to 15.
        char text[15];
        for (std::size_t i = 0; i < 15; ++i) text[i] = "0123456789abcdef"[cells[i] & 15];
        w.Raw(",\"").Raw(name).Raw("\":\"").Raw(std::string_view(text, 15)).Raw("\"");
    };
    if (r.window) window("window", *r.window);
    if (r.judged) window("judged", *r.judged);
    auto state = [&w](const char* name, const std::array<std::uint64_t, 4>& s) {
        w.Raw(",\"").Raw(name).Raw("\":\"");
        // Four words of 16 digits run together without a separator, giving the 64 digits that
        // StateWords cuts apart by position.
        for (std::uint64_t word : s) w.Hex(word);
        w.Raw("\"");
    };
    if (r.drawState) state("draw", *r.drawState);
    if (r.sharedState) state("shared", *r.sharedState);
    if (r.modelDigest) w.Raw(",\"model\":\"").Hex(*r.modelDigest).Raw("\"");
    w.Raw("}");
}

std::optional<SpinRecord> ReadSpin(std::string_view payload) {
    auto j = ParseObject(payload);
    if (!j) return std::nullopt;
    SpinRecord r;
    std::int64_t ticks = 0;
    double lineBet = 0.0;
    auto stops = j->find("stops");
    // The tests run left to right and stop at the first failure. That order matters for stops: its
    // presence and array type are confirmed before its size is asked, and the exact length match
    // keeps the loop below in range.
    if (!IntField(*j, "time", ticks) || !IntField(*j, "state", r.spinState) || !IntField(*j, "betStep", r.betStep) ||
        !MoneyField(*j, "lineBet", lineBet) || stops == j->end() || !stops->is_array() ||
        stops->size() != r.stops.size() || !IntField(*j, "score", r.totalScore) || !MoneyField(*j, "stake", r.stake) ||
        !MoneyField(*j, "credit", r.credited) || !IntField(*j, "freeSpins", r.freeSpinsLeft) ||
        !MoneyField(*j, "before", r.balanceBefore) || !MoneyField(*j, "after", r.balanceAfter)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < r.stops.size(); ++i) {
        // get<int> throws on a text or another non-number, so the kind is tested before the value
        // is taken.
        if (!(*stops)[i].is_number_integer()) return std::nullopt;
        r.stops[i] = (*stops)[i].get<int>();
    }
    r.time = platform::DateTime(ticks);
    // Money is parsed as double; narrowing to the record's float turns 0.05 into 0.05f.
    r.lineBet = static_cast<float>(lineBet);
    // The replay and audit fields: optional, but malformed when present.
    if (auto it = j->find("won"); it != j->end()) {
        // A 2 here makes the record unreadable; forced below is looser and takes a 2 as set.
        if (!it->is_number_integer() || (it->get<int>() != 0 && it->get<int>() != 1)) return std::nullopt;
        r.freeSpinsWon = it->get<int>() == 1;
    }
    if (auto it = j->find("forced"); it != j->end()) {
        if (!it->is_number_integer()) return std::nullopt;
        r.forced = it->get<int>() != 0;
    }
    if (auto it = j->find("darts"); it != j->end()) {
        // Compared at 64 bits before it is narrowed, so a number too large for int is refused
        // rather than wrapped into the range.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 999) return std::nullopt;
        r.dartsPoints = it->get<int>();
    }
    if (auto it = j->find("dartsWeight"); it != j->end()) {
        // The same check with a wider range: 10000 still passes, 10001 does not.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 10000) return std::nullopt;
        r.dartsWeight = it->get<int>();
    }
    // Each pair holds a key and the address of the field it fills, so both windows go through one
    // set of checks. An absent key leaves its field unset.
    for (auto [name, field] : {std::pair{"window", &r.window}, std::pair{"judged", &r.judged}}) {
        auto it = j->find(name);
        if (it == j->end()) continue;
        if (!it->is_string() || it->get_ref<const std::string&>().size() != 15) return std::nullopt;
        std::array<int, 15> cells{};
        const std::string& text = it->get_ref<const std::string&>();
        for (std::size_t i = 0; i < 15; ++i) {
            const int d = HexDigit(text[i]);
            if (d < 0) return std::nullopt;
            cells[i] = d;
        }
        *field = cells;
    }
    // The two states are read independently: one may be present without the other.
    for (auto [name, field] : {std::pair{"draw", &r.drawState}, std::pair{"shared", &r.sharedState}}) {
        auto it = j->find(name);
        if (it == j->end()) continue;
        auto words = StateWords(*it);
        if (!words) return std::nullopt;
        *field = *words;
    }
    if (auto it = j->find("model"); it != j->end()) {
        // Sixteen digits fill the 64 bits exactly, so no shift below pushes a digit out.
        if (!it->is_string() || it->get_ref<const std::string&>().size() != 16) return std::nullopt;
        std::uint64_t digest = 0;
        for (char c : it->get_ref<const std::string&>()) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            digest = digest << 4 | static_cast<std::uint64_t>(d);
        }
        r.modelDigest = digest;
    }
    return r;
}

// The cause travels as its text, which ReadJournal maps back; the detail figures follow the
// required fields and are written when set.
void WriteJournal(const JournalRecord& r, std::string& out) {
    out.reserve(192);
    Writer w(out);
    w.Raw("{\"time\":").Int(r.time.Ticks());
    w.Raw(",\"afterSpin\":").Int(r.afterSpin);
    w.Raw(",\"cause\":\"").Raw(MedalCauseText(r.cause)).Raw("\"");
    w.Raw(",\"amount\":").Money(r.amount);
    w.Raw(",\"before\":").Money(r.balanceBefore);
    w.Raw(",\"after\":").Money(r.balanceAfter);
    if (r.detail.grade) w.Raw(",\"grade\":").Int(*r.detail.grade);
    if (r.detail.rewardsOwed) w.Raw(",\"rewards\":").Int(*r.detail.rewardsOwed);
    if (r.detail.dartsStage) w.Raw(",\"darts\":").Int(*r.detail.dartsStage);
    if (r.detail.glass) w.Raw(",\"glass\":").Int(*r.detail.glass);
    auto state = [&w](const char* name, const std::array<std::uint64_t, 4>& s) {
        w.Raw(",\"").Raw(name).Raw("\":\"");
        for (std::uint64_t word : s) w.Hex(word);
        w.Raw("\"");
    };
    if (r.detail.bonusDraw) state("draw", *r.detail.bonusDraw);
    if (r.detail.bonusShared) state("shared", *r.detail.bonusShared);
    if (r.detail.jackpotAlone) w.Raw(",\"jackpotAlone\":1");
    w.Raw("}");
}

std::optional<JournalRecord> ReadJournal(std::string_view payload) {
    auto j = ParseObject(payload);
    if (!j) return std::nullopt;
    JournalRecord r;
    std::int64_t ticks = 0;
    auto cause = j->find("cause");
    // The cause is confirmed to be a string here, before its text is taken for the lookup below.
    if (!IntField(*j, "time", ticks) || !IntField(*j, "afterSpin", r.afterSpin) || cause == j->end() ||
        !cause->is_string() || !MoneyField(*j, "amount", r.amount) || !MoneyField(*j, "before", r.balanceBefore) ||
        !MoneyField(*j, "after", r.balanceAfter)) {
        return std::nullopt;
    }
    // A text that matches no cause makes the entry unreadable, since whoever sums the journal
    // sorts amounts by cause.
    auto c = MedalCauseFromText(cause->get_ref<const std::string&>());
    if (!c) return std::nullopt;
    r.cause = *c;
    r.time = platform::DateTime(ticks);
    // A mark's figures: optional, but malformed when present.
    for (auto [name, field] : {std::pair{"grade", &r.detail.grade}, std::pair{"rewards", &r.detail.rewardsOwed},
                               std::pair{"darts", &r.detail.dartsStage}, std::pair{"glass", &r.detail.glass}}) {
        auto it = j->find(name);
        if (it == j->end()) continue;
        // The four figures share one range, 0 to 99999, tested at 64 bits so that narrowing to int
        // cannot change the value.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 99999) return std::nullopt;
        *field = it->get<int>();
    }
    for (auto [name, field] : {std::pair{"draw", &r.detail.bonusDraw}, std::pair{"shared", &r.detail.bonusShared}}) {
        auto it = j->find(name);
        if (it == j->end()) continue;
        auto words = StateWords(*it);
        // A damaged state refuses the whole entry instead of letting it pass as one written
        // without states.
        if (!words) return std::nullopt;
        *field = *words;
    }
    if (auto it = j->find("jackpotAlone"); it != j->end()) {
        // Zero counts as not set, though WriteJournal leaves the key out in that case.
        if (!it->is_number_integer()) return std::nullopt;
        r.detail.jackpotAlone = it->get<int>() != 0;
    }
    return r;
}

}  // namespace MeterPayload
