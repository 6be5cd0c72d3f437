#pragma once
// The outside links of the front end, all settings of the build (CMake cache
// entries, see app/CMakeLists.txt): the two web sites of the credits and the
// store pages of the maker's other apps. An empty link opens nothing. They
// go through the link service, which opens http and https links only.
#include <array>
#include <string>

struct FrontendLinks {
    std::string makerSite;   // the credits' maker (UrlType 1)
    std::string schoolSite;  // the school credited on the credits page (UrlType 0)
    std::array<std::string, 5> appPages;  // AppUrl's five store pages
};
