/*
 * Reads a machine model from a JSON file, checks it against fixed table shapes, and copies it into
 * the process-wide tables that the rest of the rules read. Read parses the bytes and lets
 * CheckModel fill a Model while a Checker keeps the first fault; a fault turns into one error
 * message and no Model. Install alone changes the shared tables, so a refused file leaves the
 * machine as it was. A static object installs the shipped model before main, and ends the program
 * if that file is refused. Later callers go through the same Read, then Install.
 */
#include "rules/MachineModel.h"

#include <errno.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/AssetLocator.h"
#include "rules/LotDataTable.h"
#include "rules/PayData.h"

#ifndef DARTSBAR_SOURCE_ASSETS
#define DARTSBAR_SOURCE_ASSETS ""
#endif

namespace model_tables {
PayTables installed{};
}

namespace TBX310_LotData {
namespace TableData {
// The entries only borrow their weights: Install points each one into the vectors owned by
// Current(), so a copied entry goes stale at the next Install.
LotTable installedLotTables[static_cast<int>(LOT_TABLE_LIST::TABLE_MAX)]{};
}
}  // namespace TBX310_LotData

namespace machine_model {
namespace {

using nlohmann::json;
using model_tables::kLines;
using model_tables::kLotTables;
using model_tables::kReels;
using model_tables::kStripLength;
using model_tables::kSymbols;

// In LOT_TABLE_LIST order.
constexpr LotShape kShapes[kLotTables] = {
    {"L_D_10_1", 4, 62},  {"L_D_10_2", 4, 62},  {"L_D_10_3", 4, 62},  {"L_D_10_4", 4, 62},
    {"L_D_10_5", 4, 62},  {"L_D_11_1", 4, 62},  {"L_D_11_2", 4, 62},  {"L_D_11_3", 4, 62},
    {"L_D_11_4", 4, 62},  {"L_D_11_5", 4, 62},  {"L_D_12_1", 4, 6},   {"L_D_12_2", 4, 6},
    {"L_D_13_1", 4, 6},   {"L_D_14_1", 4, 5},   {"L_D_15_1", 4, 5},   {"L_D_15_2", 4, 5},
    {"L_D_15_3", 4, 5},   {"L_D_15_4", 4, 5},   {"L_D_15_5", 4, 5},   {"L_D_20_1", 4, 86},
    {"L_D_21_1", 4, 14},  {"L_D_21_2", 4, 14},  {"L_D_21_3", 4, 14},  {"L_D_30_1", 4, 4},
    {"L_D_30_2", 4, 4},   {"L_D_30_3", 4, 4},   {"L_D_31_1", 4, 4},   {"L_D_31_2", 4, 4},
    {"L_D_31_3", 4, 4},   {"L_D_32_1", 4, 4},   {"L_D_32_2", 4, 4},   {"L_D_32_3", 4, 4},
    {"L_D_33_1", 4, 7},   {"L_P_51_1", 12, 9},  {"L_P_51_2", 12, 13}, {"L_P_51_3", 12, 13},
    {"L_P_52_1", 9, 7},   {"L_P_53_1", 6, 7},   {"L_P_53_2", 6, 11},  {"L_P_54_1", 13, 8},
    {"L_P_55_1", 12, 7},  {"L_P_61_1", 12, 11}, {"L_P_62_1", 13, 13}, {"L_P_62_2", 13, 13},
    {"L_P_62_3", 13, 13}, {"L_P_62_4", 13, 13}, {"L_P_63_1", 14, 7},  {"L_P_64_1", 14, 7},
    {"L_P_80_1", 6, 24},
};
// This ties the table count to the enumeration but cannot see the order of kShapes. A new table
// needs its row there at the same position as its enumerator, since too few rows would still
// compile and leave a null name at the end.
static_assert(kLotTables == static_cast<int>(TBX310_LotData::LOT_TABLE_LIST::TABLE_MAX));

// Indexed by symbol id. Both the symbols list and the pay table of a model must follow this order
// with exactly these names.
constexpr const char* kSymbolNames[kSymbols] = {"BONUS", "FREE_SPIN", "WILD", "BULL", "DARTS", "SHIRT",
                                                "COCKTAIL", "_18", "_19", "_20", "DARTS_BOARD"};

// The largest pay multiple and bet per line a model may give: far above any
// sensible machine, low enough that no win can overflow the money sums.
constexpr long long kMaxPay = 1'000'000;
// The bet_steps message in CheckModel spells this limit out as text, so the two change together.
constexpr double kMaxBetPerLine = 1000.0;

// A fault found while checking: where it is and what it is.
struct Fault {
    std::string table;  // empty: the file as a whole
    int row = -1;       // -1: the table as a whole
    std::string what;
};

// Each byte is mixed in by xor and then multiplied, with unsigned wrap-around. The result goes
// into every spin history record as the model's digest, so a changed constant or step order would
// make old records disagree with the same model.
std::uint64_t Fnv1a64(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    // Read as unsigned, because a negative char would sign-extend and flip the upper bits of the
    // hash as well.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Range(long long lo, long long hi) {
    return std::to_string(lo) + " to " + std::to_string(hi);
}

// Walks the parsed document and keeps the first fault only. After a fault Member and Rows give
// null and IntRow does nothing, so CheckModel can chain calls and look at the fault where it
// matters.
class Checker {
public:
    explicit Checker(const json& root) : root_(root) {}

    std::optional<Fault> fault;

    // The pointer leads into the parsed document and lives as long as it does. The key is tested
    // first because operator[] on a const object may not be used with a missing key.
    const json* Member(const json& object, const char* key, const std::string& table) {
        if (fault) return nullptr;
        if (!object.is_object() || !object.contains(key)) {
            Fail(table, -1, std::string("\"") + key + "\" is missing");
            return nullptr;
        }
        return &object[key];
    }

    // An array of exactly `count` entries (its rows).
    const json* Rows(const json* value, std::size_t count, const std::string& table) {
        // A null value is accepted so that Rows can wrap Member directly: the missing key has
        // already been recorded as the fault.
        if (fault || !value) return nullptr;
        if (!value->is_array()) return Fail(table, -1, "is not a list"), nullptr;
        if (value->size() != count) {
            return Fail(table, -1, "has " + std::to_string(value->size()) + " rows, not " + std::to_string(count)),
                   nullptr;
        }
        return value;
    }

    // Row `row` of a table: `count` integers in [lo, hi].
    template <class T>
    void IntRow(const json& value, std::size_t count, long long lo, long long hi, const std::string& table, int row,
                const char* item, T* out) {
        // Entries are written to out as they pass, so a fault at entry 3 leaves entries 0 to 2
        // filled. Read throws the half-filled Model away in that case.
        if (fault) return;
        if (!value.is_array()) return Fail(table, row, "is not a list");
        if (value.size() != count) {
            return Fail(table, row,
                        "has " + std::to_string(value.size()) + " entries, not " + std::to_string(count));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const json& v = value[i];
            long long n = 0;
            // The parser stores non-negative integers as unsigned, and they may exceed long long.
            // Anything above hi becomes hi + 1 before the cast: with hi = 10, the value
            // 18446744073709551615 becomes 11 and is refused instead of turning into -1. This
            // needs hi to be non-negative. A value written 3.0 is a float and counts as no whole
            // number.
            if (v.is_number_unsigned()) {
                const auto u = v.get<std::uint64_t>();
                n = u > static_cast<std::uint64_t>(hi) ? hi + 1 : static_cast<long long>(u);
            } else if (v.is_number_integer()) {
                n = v.get<long long>();
            } else {
                return Fail(table, row, "entry " + std::to_string(i) + " is not a whole number");
            }
            if (n < lo || n > hi) {
                return Fail(table, row,
                            std::string(item) + " " + v.dump() + " (entry " + std::to_string(i) + ") is out of range " +
                                Range(lo, hi));
            }
            out[i] = static_cast<T>(n);
        }
    }

    // Later faults are dropped, since they may only follow from the first.
    void Fail(const std::string& table, int row, std::string what) {
        if (!fault) fault = Fault{table, row, std::move(what)};
    }

private:
    const json& root_;
};

// Fills the model while checking it, so its contents count only if c.fault is still empty
// afterwards. A missing member does not return at once here; the calls after it simply find the
// fault set.
void CheckModel(const json& root, Model& model, Checker& c) {
    if (!root.is_object()) return c.Fail("", -1, "is not a JSON object");
    if (const json* format = c.Member(root, "format", "format"); format && *format != "dartsbar-model") {
        return c.Fail("format", -1, "is not \"dartsbar-model\"");
    }
    if (const json* version = c.Member(root, "version", "version"); version && *version != 1) {
        return c.Fail("version", -1, "is " + version->dump() + ", and only version 1 is read");
    }

    // Symbol ids are the rules' own; the list names them so the file reads.
    if (const json* symbols = c.Rows(c.Member(root, "symbols", "symbols"), kSymbols, "symbols")) {
        for (int s = 0; s < kSymbols; ++s) {
            if ((*symbols)[s] != kSymbolNames[s]) {
                return c.Fail("symbols", s, "is " + (*symbols)[s].dump() + ", not \"" + kSymbolNames[s] + "\"");
            }
        }
    }

    if (const json* strips = c.Member(root, "reel_strips", "reel_strips")) {
        struct Strip {
            const char* key;
            // Points at rows of kReels integers, which lets one loop fill both strip tables in
            // place.
            int (*rows)[kReels];
        } const sets[] = {{"normal", model.pay.reelTable}, {"free_spin", model.pay.freeSpinReelTable}};
        for (const Strip& set : sets) {
            const std::string table = std::string("reel_strips.") + set.key;
            if (const json* rows = c.Rows(c.Member(*strips, set.key, table), kStripLength, table)) {
                for (int p = 0; p < kStripLength; ++p) {
                    c.IntRow((*rows)[p], kReels, 0, kSymbols - 1, table, p, "symbol id", set.rows[p]);
                }
            }
        }
    }

    if (const json* lines = c.Rows(c.Member(root, "lines", "lines"), kLines, "lines")) {
        for (int k = 0; k < kLines; ++k) {
            // Entry i of line k is the window row, 0 to 2, that the line crosses on reel i.
            c.IntRow((*lines)[k], kReels, 0, PayData::WINDOW_ROW_NUM - 1, "lines", k, "window row",
                     model.pay.lineTable[k]);
        }
    }

    if (const json* pays = c.Rows(c.Member(root, "pay_table", "pay_table"), kSymbols, "pay_table")) {
        for (int s = 0; s < kSymbols && !c.fault; ++s) {
            const json& entry = (*pays)[s];
            const json* symbol = c.Member(entry, "symbol", "pay_table");
            if (c.fault) return c.Fail("pay_table", s, "\"symbol\" is missing");
            if (*symbol != kSymbolNames[s]) {
                return c.Fail("pay_table", s, "is for " + symbol->dump() + ", not \"" + kSymbolNames[s] + "\"");
            }
            if (!entry.contains("pays")) return c.Fail("pay_table", s, "\"pays\" is missing");
            c.IntRow(entry["pays"], kReels, 0, kMaxPay, "pay_table", s, "pay", model.pay.payTable[s]);
        }
    }

    if (const json* bets = c.Rows(c.Member(root, "bet_steps", "bet_steps"), model_tables::kBetSteps, "bet_steps")) {
        for (int b = 0; b < model_tables::kBetSteps; ++b) {
            const json& v = (*bets)[b];
            if (!v.is_number()) return c.Fail("bet_steps", b, "is not a number");
            const double bet = v.get<double>();
            if (!std::isfinite(bet) || bet <= 0.0 || bet > kMaxBetPerLine) {
                return c.Fail("bet_steps", b, "bet per line " + v.dump() + " is out of range (above 0, at most 1000)");
            }
            model.pay.bettingTable[b] = static_cast<float>(bet);
            // The steps are compared as the floats that are stored. For example, 0.1 and
            // 0.1000000001 differ in the file but round to the same float, so the second is
            // refused.
            if (b > 0 && !(model.pay.bettingTable[b] > model.pay.bettingTable[b - 1])) {
                return c.Fail("bet_steps", b, "bet per line " + v.dump() + " is not above the step before it");
            }
        }
    }

    // Optional: a model without it plays as shipped, with held wilds off.
    if (const auto held = root.find("held_wilds"); held != root.end()) {
        if (!held->is_boolean()) return c.Fail("held_wilds", -1, "is " + held->dump() + ", not true or false");
        model.pay.heldWilds = held->get<bool>();
    }

    if (const json* tables = c.Rows(c.Member(root, "lottery_tables", "lottery_tables"), kLotTables,
                                    "lottery_tables")) {
        for (int t = 0; t < kLotTables && !c.fault; ++t) {
            const LotShape& shape = kShapes[t];
            const json& entry = (*tables)[t];
            const std::string table = std::string("lottery_tables.") + shape.name;
            // Until the name has been matched, a fault can only point to the table by its index;
            // afterwards messages use the name.
            const json* name = c.Member(entry, "name", "lottery_tables[" + std::to_string(t) + "]");
            if (c.fault) return;
            if (*name != shape.name) {
                return c.Fail("lottery_tables[" + std::to_string(t) + "]", -1,
                              "is named " + name->dump() + ", not \"" + shape.name + "\"");
            }
            std::uint32_t denominator = 0;
            if (const json* d = c.Member(entry, "denominator", table)) {
                // The single number is wrapped in a one-entry list to reuse IntRow's type and
                // range checks. Row -1 keeps a row number out of the message.
                c.IntRow(json::array({*d}), 1, 2, 1'000'000'000, table, -1, "denominator", &denominator);
            }
            const json* rows = c.Rows(c.Member(entry, "rows", table), shape.rows, table);
            if (!rows) return;
            model.pay.denominators[t] = denominator;
            auto& weights = model.weights[t];
            // One flat block, row after row: the weight at row r, column k sits at r * columns +
            // k. L_D_10_1 has 4 rows of 62, so 248 entries, with row 2 starting at 124.
            weights.assign(static_cast<std::size_t>(shape.rows) * shape.columns, 0);
            for (std::uint32_t r = 0; r < shape.rows && !c.fault; ++r) {
                std::uint32_t* row = weights.data() + static_cast<std::size_t>(r) * shape.columns;
                c.IntRow((*rows)[r], shape.columns, 0, denominator, table, static_cast<int>(r), "weight", row);
                if (c.fault) return;
                // Summed in 64 bits: 86 weights of up to 1,000,000,000 pass the 32-bit range, and
                // a wrapped sum could happen to equal the denominator.
                std::uint64_t sum = 0;
                for (std::uint32_t k = 0; k < shape.columns; ++k) sum += row[k];
                if (sum != denominator) {
                    return c.Fail(table, static_cast<int>(r),
                                  "weights sum to " + std::to_string(sum) + ", not the denominator " +
                                      std::to_string(denominator));
                }
            }
        }
    }
}

// Owns the weights that installedLotTables points into, so it has to outlive every draw.
struct Installation {
    std::filesystem::path path;
    std::uint64_t digest = 0;
    std::vector<std::uint32_t> weights[kLotTables];
};

// Built at the first call rather than in initialiser order, because shippedModelAtStart already
// needs it during start-up.
Installation& Current() {
    static Installation current;
    return current;
}

// The shipped model goes in before any other start-up code of the program
// can read a table (the priority runs this ahead of ordinary initialisers).
struct ShippedModelAtStart {
    ShippedModelAtStart() { InstallOrExit(ShippedModelPath()); }
};
// What Install touches must not have an ordinary run-time initialiser of its own: that would run
// after this one and overwrite the installed model.
__attribute__((init_priority(200))) const ShippedModelAtStart shippedModelAtStart;

}  // namespace

// The index is not checked; it must lie between 0 and kLotTables - 1.
const LotShape& ShapeOf(int table) { return kShapes[table]; }

// Gives either a fully checked Model or nothing with error set, and installs neither. On success
// error is left untouched.
std::optional<Model> Read(const std::filesystem::path& path, std::string& error) {
    const std::string name = path.empty() ? std::string("the machine model") : path.string();
    std::error_code ec;
    std::ifstream in;
    // A directory can open as a stream on Linux and fail only when read, so only regular files are
    // opened. The error_code overload keeps a failed lookup from throwing.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        error = name + ": cannot be read (no model file there?)";
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = name + ": cannot be read";
        return std::nullopt;
    }
    json root;
    try {
        root = json::parse(bytes);
    } catch (const json::parse_error& e) {
        error = path.string() + ": not a JSON model file: " + e.what();
        return std::nullopt;
    }
    Model model;
    Checker checker(root);
    CheckModel(root, model, checker);
    if (checker.fault) {
        const Fault& f = *checker.fault;
        std::ostringstream out;
        out << path.string() << ": ";
        // The parts join to a line such as "model.json: table lottery_tables.L_D_10_1, row 2,
        // weights sum to 99, not the denominator 100". Rows count from 0.
        if (!f.table.empty()) out << "table " << f.table << ", ";
        if (f.row >= 0) out << "row " << f.row << ", ";
        out << f.what;
        error = out.str();
        return std::nullopt;
    }
    // Hashes the parsed document written out again, not the file's bytes. Spacing and key order
    // therefore do not matter, while a changed value does, even under a key the checks ignore.
    model.digest = Fnv1a64(root.dump());
    model.path = path;
    return model;
}

// Checks nothing itself: the model must come from Read or InstalledModel, so that its weights
// match kShapes. It takes no lock, so no draw may run meanwhile.
void Install(const Model& model) {
    Installation& current = Current();
    model_tables::installed = model.pay;
    for (int t = 0; t < kLotTables; ++t) {
        // Copied before data() is taken, because the assignment may move the vector's storage.
        current.weights[t] = model.weights[t];
        TBX310_LotData::TableData::installedLotTables[t] = {current.weights[t].data(), kShapes[t].rows,
                                                            kShapes[t].columns};
    }
    current.digest = model.digest;
    current.path = model.path;
}

// A full copy with its own weights, which stays valid across later installs and can be given back
// to Install to restore this model.
Model InstalledModel() {
    const Installation& current = Current();
    Model model;
    model.pay = model_tables::installed;
    for (int t = 0; t < kLotTables; ++t) model.weights[t] = current.weights[t];
    model.digest = current.digest;
    model.path = current.path;
    return model;
}

std::filesystem::path ShippedModelPath() {
    return platform::AssetLocator::Find(DARTSBAR_SOURCE_ASSETS).Resolve(kShippedModelName);
}

// The reference follows the installation, so its value changes with the next Install; copy it to
// remember a model.
const std::filesystem::path& InstalledPath() { return Current().path; }
std::uint64_t InstalledDigest() { return Current().digest; }

std::string DigestText(std::uint64_t digest) {
    // Sixteen hex digits and the terminating zero. Small digests are padded: 0x1f gives
    // "000000000000001f".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

// Returns only with the model installed. It also runs before main, which is why a refusal goes
// straight to stderr and an exit code.
void InstallOrExit(const std::filesystem::path& path) {
    std::string error;
    const auto model = Read(path, error);
    if (!model) {
        std::fprintf(stderr, "%s: the machine model is refused: %s\n", program_invocation_short_name, error.c_str());
        std::exit(kRefusedExitCode);
    }
    Install(*model);
}

}  // namespace machine_model
