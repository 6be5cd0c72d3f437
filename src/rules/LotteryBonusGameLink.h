#pragma once
// The bonus scene's manager as the bonus rules reach it: the result text.
#include <string_view>

class LotteryBonusGameLink {
public:
    virtual ~LotteryBonusGameLink() = default;
    virtual void SetShowResult(std::string_view text) = 0;
};
