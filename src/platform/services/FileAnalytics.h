#pragma once
// Appends every event as one JSON line to a file (events.jsonl in the data
// directory): {"time":"2026-12-23 08:30:00","event":"...","params":{...}}.
// A file that cannot be written costs one error line and the events; the
// game goes on.
#include <cstdio>
#include <filesystem>

#include "platform/services/Analytics.h"

namespace platform {

class LocalClock;

class FileAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "events.jsonl";

    // `clock` stamps each event and must outlive this object.
    FileAnalytics(std::filesystem::path file, const LocalClock& clock);
    ~FileAnalytics() override;
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;

    void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    std::filesystem::path file_;
    const LocalClock& clock_;
    std::FILE* out_ = nullptr;
    bool failed_ = false;
};

}  // namespace platform
