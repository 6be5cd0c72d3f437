// dartsbar-replay SAVE [--each] [--model FILE]: decides every recorded spin
// of the save again and reports whether each agrees with its record. Exit 0
// when all agree, 1 at the first that does not, for an unreadable save, or
// when spins of another machine model were left out; 2 for a bad command
// line or a refused model file.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "SaveReplay.h"
#include "platform/services/SystemInfo.h"
#include "rules/MachineModel.h"
#include "rules/SpinReplay.h"

int main(int argc, char** argv) {
    std::string file, model;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf("Usage: dartsbar-replay SAVE.db [--each] [--model FILE]\n"
                        "  Decides every recorded spin again on the real rules from the generator state\n"
                        "  it recorded, and checks its stops, window, win and balance after.\n"
                        "  --each        print a line per spin\n"
                        "  --model FILE  the machine model the spins were played under (default: the\n"
                        "                shipped one); spins of another model are not decided again\n"
                        "  --help        this text\n"
                        "  --version     the version\n");
            return 0;
        }
        if (a == "--version") {
            std::printf("dartsbar-replay %s\n", std::string(platform::SystemInfo::VersionText()).c_str());
            return 0;
        }
        if (a == "--each") {
            each = true;
        } else if (a == "--model") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                std::fprintf(stderr, "dartsbar-replay: --model needs a machine model file (see --help)\n");
                return 2;
            }
            model = argv[++i];
        } else if (file.empty() && a.substr(0, 2) != "--") {
            file = a;
        } else {
            std::fprintf(stderr, "dartsbar-replay: unexpected argument '%s' (see --help)\n", argv[i]);
            return 2;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "dartsbar-replay: give the save database to replay, e.g. dartsbar-replay save.db\n");
        return 2;
    }
    // The model goes in before any spin is decided (a damaged file ends the
    // program with exit code 2, naming the file, the table and the row).
    if (!model.empty()) machine_model::InstallOrExit(model);
    const auto start = std::chrono::steady_clock::now();
    const ReplayReport report = ReplaySave(file, [each](const SpinRecord& r, const std::string& verdict) {
        // A spin of another model is named once in the summary, not per spin.
        if (each || (!verdict.empty() && OtherModelRefusal(r).empty())) {
            std::printf("spin %lld: %s\n", static_cast<long long>(r.sequence), verdict.empty() ? "verified" : verdict.c_str());
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!report.error.empty()) {
        std::fprintf(stderr, "dartsbar-replay: %s\n", report.error.c_str());
        return 1;
    }
    std::printf("%zu spin records: %zu verified, %zu without a generator state, %zu of another machine model, in "
                "%.3f s\n",
                report.records, report.verified, report.unreplayable, report.otherModel, seconds);
    if (!report.meterBreak.empty()) {
        std::printf("the medals do not add up: %s\n", report.meterBreak.c_str());
        return 1;
    }
    if (report.mismatchSequence) {
        std::printf("spin %lld does not agree with its record: %s\n", static_cast<long long>(*report.mismatchSequence),
                    report.mismatch.c_str());
        return 1;
    }
    if (report.otherModel > 0) {
        std::printf("%s\nThose spins are not checked: replay the save with --model and the file of the model "
                    "they were played under.\n",
                    report.otherModelRefusal.c_str());
        return 1;
    }
    return 0;
}
