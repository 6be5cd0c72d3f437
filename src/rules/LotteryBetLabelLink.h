#pragma once
// The three texts of the bet display that the rules object writes: the bet
// per line, the total bet and the number of lines.
#include <string_view>

class LotteryBetLabelLink {
public:
    virtual ~LotteryBetLabelLink() = default;
    virtual void SetLineBetLabel(std::string_view text) = 0;
    virtual void SetBetLabel(std::string_view text) = 0;
    virtual void SetLineLabel(std::string_view text) = 0;
};
