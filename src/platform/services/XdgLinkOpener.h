#pragma once
// Opens links with xdg-open, started directly with an argument vector (never
// through a shell) and detached, so the game neither waits for the browser
// nor leaves a zombie behind.
#include "platform/services/LinkOpener.h"

namespace platform {

class XdgLinkOpener final : public LinkOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace platform
