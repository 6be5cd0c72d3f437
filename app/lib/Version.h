#pragma once
#include <string_view>

namespace app {

// The version shown to the player and written to logs.
std::string_view VersionText();

}  // namespace app
