#pragma once
// Forced reel stops for every spin, read by the rules object exactly as the
// debug panel's forced stops are (FollowLottery false).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "rules/LotteryDebugLink.h"

class ForcedStops : public platform::Cloneable<ForcedStops>, public LotteryDebugLink {};
