#pragma once
// The link opener twin for tests: applies the same checks and keeps the
// links it would have opened.
#include <string>
#include <vector>

#include "platform/services/LinkOpener.h"
#include "platform/core/Log.h"

namespace platform {

class RecordingLinkOpener final : public LinkOpener {
public:
    bool Open(std::string_view url) override {
        if (!IsOpenableLink(url)) {
            Log::Warning("LinkOpener: refused a link that is not a plain http or https address: \"" +
                         std::string(url.substr(0, 200)) + "\"");
            return false;
        }
        opened_.emplace_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
