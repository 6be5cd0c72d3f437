/*
 * Writes each analytics event as a compact JSON line at the end of a file. The file is opened by
 * the first event rather than the constructor, and stays open until destruction. If that opening
 * fails, failed_ makes later calls return at once, so the error is logged once.
 */
#include "platform/services/FileAnalytics.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

#include "platform/services/LocalClock.h"
#include "platform/core/Log.h"

namespace platform {

FileAnalytics::FileAnalytics(std::filesystem::path file, const LocalClock& clock)
    : file_(std::move(file)), clock_(clock) {}

FileAnalytics::~FileAnalytics() {
    if (out_) std::fclose(out_);
}

void FileAnalytics::SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (failed_) return;
    if (!out_) {
        out_ = std::fopen(file_.c_str(), "ae");
        if (!out_) {
            failed_ = true;
            Log::Error("Analytics: cannot open \"" + file_.string() + "\": " + std::strerror(errno) +
                       "; events are not recorded");
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = clock_.Now().ToIsoText();
    line["event"] = std::string(name);
    // Starting from an object makes an event without parameters write {} instead of null. If a
    // parameter name repeats, the last value wins.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& v) { params[parameter.first] = v; }, parameter.second);
    }
    line["params"] = std::move(params);
    // Text that is not UTF-8 is replaced rather than thrown on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Flushing after each event hands its line to the system at once, so it does not sit in the
    // stream's buffer if the game crashes.
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) {
        Log::Error("Analytics: cannot write \"" + file_.string() + "\": " + std::strerror(errno));
    }
}

}  // namespace platform
