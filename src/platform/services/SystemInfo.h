#pragma once
// What the program knows about itself and the system it runs on.
#include <string_view>

namespace platform {

enum class SystemLanguage { Japanese, English };

class SystemInfo {
public:
    // The system language by the POSIX precedence LC_ALL, LC_MESSAGES, LANG
    // (the first that is set and not empty decides): "ja..." is Japanese,
    // anything else, or nothing set, English.
    static SystemLanguage Language();
    static SystemLanguage LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages,
                                             std::string_view lang);
    // The application's version text, e.g. "1.2.1".
    static std::string_view VersionText();
    // True for Debug builds and builds configured with -DDARTSBAR_DEVELOPMENT=ON.
    static bool IsDevelopmentBuild();
};

}  // namespace platform
