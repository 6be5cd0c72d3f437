// dartsbar-replay SAVE [--each]: decides every recorded spin of the save
// again and reports whether each agrees with its record. Exit 0 when all
// agree, 1 at the first that does not (or an unreadable save), 2 for a bad
// command line.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "SaveReplay.h"
#include "platform/services/SystemInfo.h"

int main(int argc, char** argv) {
    std::string file;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf("Usage: dartsbar-replay SAVE.db [--each]\n"
                        "  Decides every recorded spin again on the real rules from the generator state\n"
                        "  it recorded, and checks its stops, window, win and balance after.\n"
                        "  --each     print a line per spin\n"
                        "  --help     this text\n"
                        "  --version  the version\n");
            return 0;
        }
        if (a == "--version") {
            std::printf("dartsbar-replay %s\n", std::string(platform::SystemInfo::VersionText()).c_str());
            return 0;
        }
        if (a == "--each") {
            each = true;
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
    const auto start = std::chrono::steady_clock::now();
    const ReplayReport report = ReplaySave(file, [each](const SpinRecord& r, const std::string& verdict) {
        if (each || !verdict.empty()) {
            std::printf("spin %lld: %s\n", static_cast<long long>(r.sequence), verdict.empty() ? "verified" : verdict.c_str());
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!report.error.empty()) {
        std::fprintf(stderr, "dartsbar-replay: %s\n", report.error.c_str());
        return 1;
    }
    std::printf("%zu spin records: %zu verified, %zu without a generator state, in %.3f s\n", report.records,
                report.verified, report.unreplayable, seconds);
    if (!report.meterBreak.empty()) {
        std::printf("the medals do not add up: %s\n", report.meterBreak.c_str());
        return 1;
    }
    if (report.mismatchSequence) {
        std::printf("spin %lld does not agree with its record: %s\n", static_cast<long long>(*report.mismatchSequence),
                    report.mismatch.c_str());
        return 1;
    }
    return 0;
}
