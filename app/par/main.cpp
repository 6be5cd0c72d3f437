// dartsbar-par: the machine's exact figures (see ParSheet.h), as a text
// sheet, JSON or a report page.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ModelComparison.h"
#include "ParReport.h"
#include "ParSheet.h"
#include "platform/core/Log.h"
#include "platform/services/SystemInfo.h"
#include "rules/MachineModel.h"

namespace {

// The defaults named here repeat the initial values in main (2 threads, 1000000 rounds, seed 1),
// so change both together.
constexpr const char* kHelp =
    "usage: dartsbar-par [options]\n"
    "Works out the machine's figures exactly from its tables and rules and prints\n"
    "them.\n"
    "  --held-wilds W     off, on, or both (default: as the model says; the\n"
    "                     shipped machine's is off)\n"
    "  --json             print one JSON object instead of the text sheet\n"
    "  --model FILE       the figures of the machine model in FILE (default: the\n"
    "                     shipped one)\n"
    "  --summary          the expected values alone (no win distribution, notices\n"
    "                     or report page): the quick figures of a tuning step\n"
    "  --compare A B      the figures of the model files A and B side by side, with\n"
    "                     B's difference from A (with --summary: the expected\n"
    "                     values alone)\n"
    "  --html FILE        also write the report page (HTML with SVG charts) to FILE\n"
    "  --trace-rounds N   rounds of the simulator run the report page plots\n"
    "                     (default 1000000, 0: none)\n"
    "  --seed S           seed of that run (default 1)\n"
    "  --threads T        2 or more: the win distribution is summed beside the\n"
    "                     notice tables (default 2)\n"
    "  --help             this text\n"
    "  --version          the version\n"
    "Scores are in multiples of the total bet; a round is a paid spin with the free\n"
    "spin series it awards.\n";

// Accepts the whole text or fails: "12x" is refused because parsing stops before its end, and so
// are an empty text and a number too large for T. An unsigned T refuses "-1", as from_chars takes
// a minus sign only for signed types. After a failure `out` may still have been written (12 for
// "12x"), so it must not be used.
template <class T>
bool Number(std::string_view text, T& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && ptr == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // `off` and `on` say which sheets to make, but count only once heldGiven is set; until then
    // the model decides.
    bool json = false, off = true, on = false, summary = false, heldGiven = false;
    std::string html, model, compareA, compareB;
    std::uint64_t traceRounds = 1'000'000, seed = 1;
    int threads = 2;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. With none left it returns false, which lets the chain fall through to the error;
        // `a` still refers to the option there, so the message names that and not the value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("dartsbar-par %s\n", std::string(platform::SystemInfo::VersionText()).c_str());
            return 0;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--held-wilds" && value(v) && (v == "off" || v == "on" || v == "both")) {
            // Each line tests for the other word, so "both" leaves both true, and they can never
            // both be false.
            off = v != "on";
            on = v != "off";
            heldGiven = true;
        } else if (a == "--model" && value(v) && !v.empty()) {
            model = v;
        } else if (a == "--summary") {
            summary = true;
        } else if (a == "--compare" && value(compareA) && !compareA.empty() && value(compareB) && !compareB.empty()) {
        } else if (a == "--html" && value(v) && !v.empty()) {
            html = v;
        } else if (a == "--trace-rounds" && value(v) && Number(v, traceRounds)) {
        } else if (a == "--seed" && value(v) && Number(v, seed)) {
        } else if (a == "--threads" && value(v) && Number(v, threads) && threads >= 1 && threads <= 64) {
        } else {
            // An unknown option and a known one with a missing or unusable value both end here,
            // since the value checks are part of each branch's condition. Those conditions also
            // store the values, which is why some branches are empty.
            std::fprintf(stderr, "dartsbar-par: bad or incomplete option \"%s\" (see --help)\n", a.c_str());
            return 2;
        }
    }
    // Conflicts are checked after the loop, so the order of the options does not matter.
    if (!compareA.empty() && (!model.empty() || !html.empty())) {
        std::fprintf(stderr, "dartsbar-par: --compare names both models itself; it takes no --model or --html\n");
        return 2;
    }
    if (summary && !html.empty()) {
        std::fprintf(stderr, "dartsbar-par: the report page needs the whole sheet; --summary writes none\n");
        return 2;
    }
    platform::Log::SetLevel(platform::LogLevel::Error);
    // Another model goes in before anything reads a table (a damaged one
    // ends the program with exit code 2, naming file, table and row).
    if (!model.empty()) machine_model::InstallOrExit(model);

    // The sheets asked for, of the model the rules read now.
    auto compute = [&] {
        // Reads the installed model when it is called, not when it is defined, so it must run
        // after the model is in place; for --compare it is handed to ModelSheets inside a
        // callback.
        std::vector<par::ParSheet> sheets;
        // Without --held-wilds, the figures of the machine the model describes.
        const bool modelHeld = model_tables::installed.heldWilds;
        // Without --held-wilds exactly one of the two is true: a model with held wilds gives
        // wantOff false and wantOn true, so one sheet.
        const bool wantOff = heldGiven ? off : !modelHeld, wantOn = heldGiven ? on : modelHeld;
        // Off comes before on, which sheetsJson and the trace below rely on when they take the
        // first sheet.
        for (const bool held : {false, true}) {
            if ((held && !wantOn) || (!held && !wantOff)) continue;
            par::ParOptions options;
            options.heldWilds = held;
            options.threads = threads;
            options.distribution = !summary;
            options.presentation = !summary;
            sheets.push_back(par::ComputeParSheet(options));
        }
        return sheets;
    };
    auto sheetsJson = [](const std::vector<par::ParSheet>& sheets) {
        // Needs at least one sheet. With two, the first fills the object itself and the held-wilds
        // one goes under its own key; a lone "on" sheet fills the object and the key is absent.
        nlohmann::json j = par::ParReport::Json(sheets.front());
        if (sheets.size() > 1) j["held_wilds_on"] = par::ParReport::Json(sheets.back());
        return j;
    };

    if (!compareA.empty()) {
        std::string error;
        const auto both = par::ModelSheets(compareA, compareB, [&] { return sheetsJson(compute()); }, error);
        if (!both) {
            // Failures while working exit with 1, unusable options with 2.
            std::fprintf(stderr, "dartsbar-par: %s\n", error.c_str());
            return 1;
        }
        const auto figures = par::CompareModelSheets(both->first, both->second);
        if (json) {
            std::printf("%s\n", par::ModelComparisonJson(both->first, both->second, figures).dump(2).c_str());
        } else {
            std::fputs(par::ModelComparisonText(both->first, both->second, figures).c_str(), stdout);
        }
        return 0;
    }

    const std::vector<par::ParSheet> sheets = compute();
    if (json) {
        std::printf("%s\n", sheetsJson(sheets).dump(2).c_str());
    } else {
        for (const par::ParSheet& s : sheets) std::fputs(par::ParReport::Text(s).c_str(), stdout);
    }
    if (!html.empty()) {
        // Declared outside the `if` so that it outlives the call to Html, which gets its address,
        // or null when no rounds were asked for. With both sheets the run plays the first, without
        // held wilds.
        par::ConvergenceTrace trace;
        if (traceRounds > 0) trace = par::TraceConvergence(traceRounds, seed, sheets.front().heldWilds);
        std::ofstream file(html, std::ios::binary);
        file << par::ParReport::Html(sheets, traceRounds > 0 ? &trace : nullptr);
        // Also catches a file that could not be opened, since writing to such a stream leaves it
        // failed. The sheet itself has been printed by then.
        if (!file) {
            std::fprintf(stderr, "dartsbar-par: could not write %s\n", html.c_str());
            return 1;
        }
    }
    return 0;
}
