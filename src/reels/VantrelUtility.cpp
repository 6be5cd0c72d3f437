/*
 * Suspends for the delay, then calls the callback unless it is empty.
 */
#include "reels/VantrelUtility.h"

namespace Vantrel {

platform::Routine Utility::DelayAction(float delaySeconds, std::function<void()> callback) {
    co_await platform::WaitForSeconds(delaySeconds);
    if (callback) callback();
}

}  // namespace Vantrel
