#include "platform/ui/BackAction.h"

namespace platform {
namespace {
std::uint64_t gShowCount = 0;  // only ever compared, never reset: an order, not a state
}

void BackAction::OnEnable() { shownAt_ = ++gShowCount; }

}  // namespace platform
