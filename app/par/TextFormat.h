#pragma once
// printf into a std::string, for the sheet's text and report page. The
// programs never change the C library's locale, so numbers come out in the
// "C" locale.
#include <string>

namespace par {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace par
