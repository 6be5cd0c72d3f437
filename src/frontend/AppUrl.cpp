/*
 * Turns a button's app number into a configured store page and hands it to the link opener, giving
 * up with a log line at the first thing missing.
 */
#include "frontend/AppUrl.h"

#include <string>

#include "frontend/FrontendLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LinkOpener.h"

bool AppUrl::OnClicAppButton(int urlNum) {
    // Must come before the lookup below, because urlNum indexes the five-entry page array without
    // a further check.
    if (urlNum < 0 || urlNum >= kApps) {
        platform::Log::Warning("AppUrl: there is no app " + std::to_string(urlNum) + " (0 to 4); nothing opened");
        return false;
    }
    const auto* links = engine().Find<FrontendLinks>();
    const std::string link = links ? links->appPages[static_cast<std::size_t>(urlNum)] : std::string();
    if (link.empty()) {
        platform::Log::Info("AppUrl: this build sets no store page for app " + std::to_string(urlNum));
        return false;
    }
    auto* opener = engine().Find<platform::LinkOpener>();
    if (!opener) {
        platform::Log::Warning("AppUrl: no link service to open " + link + " with");
        return false;
    }
    return opener->Open(link);
}
