#include "Version.h"

namespace app {

std::string_view VersionText() { return "1.2.1"; }

}  // namespace app
