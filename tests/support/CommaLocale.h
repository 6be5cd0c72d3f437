#pragma once
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// A locale whose decimal point is a comma: an installed one, or one compiled
// into a private folder when the system has the locale sources. The folder
// goes when the object does.
class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                std::setlocale(LC_ALL, "C");
                name_ = name;
                return;
            }
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "dartsbar-locale-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        folder_ = pattern;
        const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() +
                                    "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        setenv("LOCPATH", folder_.c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            std::setlocale(LC_ALL, "C");
            name_ = "de_DE.UTF-8";
        }
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        if (!folder_.empty()) {
            unsetenv("LOCPATH");
            std::filesystem::remove_all(folder_);
        }
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::filesystem::path folder_;
};
