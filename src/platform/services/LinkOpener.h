#pragma once
// Opens outside links (the store page, credits' web sites) in the system's
// browser. Only http and https links are ever opened: anything else (file:,
// javascript:, a link with spaces or control characters, no host) is refused
// with a log line, so a bad setting can never start another program.
#include <string_view>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was handed to the browser.
    virtual bool Open(std::string_view url) = 0;

    // Whether `url` is an http or https link with a host and no character
    // that has no place in a link (controls, spaces, non-ASCII bytes).
    static bool IsOpenableLink(std::string_view url);
};

}  // namespace platform
