/*
 * Chooses the language from the locale variables, and reports the version and build kind fixed at
 * compile time, with defaults when the build defines neither.
 */
#include "platform/services/SystemInfo.h"

#include <cstdlib>

#ifndef DARTSBAR_VERSION
#define DARTSBAR_VERSION "0.0.0"
#endif
#ifndef DARTSBAR_DEVELOPMENT_BUILD
#define DARTSBAR_DEVELOPMENT_BUILD 0
#endif

namespace platform {

SystemLanguage SystemInfo::LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages,
                                              std::string_view lang) {
    std::string_view chosen = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // The code must end after "ja": "ja" and "ja_JP.UTF-8" match, "jam" does not.
    if (chosen.size() >= 2 && chosen.substr(0, 2) == "ja" &&
        (chosen.size() == 2 || chosen[2] == '_' || chosen[2] == '.' || chosen[2] == '@')) {
        return SystemLanguage::Japanese;
    }
    return SystemLanguage::English;
}

SystemLanguage SystemInfo::Language() {
    auto env = [](const char* name) -> std::string_view {
        const char* v = std::getenv(name);
        // An unset variable becomes empty text, since a string_view cannot be built from null.
        return v ? v : "";
    };
    return LanguageFromLocale(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

std::string_view SystemInfo::VersionText() { return DARTSBAR_VERSION; }

bool SystemInfo::IsDevelopmentBuild() { return DARTSBAR_DEVELOPMENT_BUILD != 0; }

}  // namespace platform
