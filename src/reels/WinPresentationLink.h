#pragma once
// What the win presentation (win counter, pay line display, coin hiding)
// asks of the slot machine controller. The controller on "SlotMachine"
// implements it; most operations already exist there under these names, so
// taking this base is all it needs. Tests give the presentation a fake.
//
// Found with FindWinPresentationLink(engine): the first component on the
// scene object "SlotMachine" that implements it, or null (a scene without a
// controller: every caller then behaves as if input were refused).
#include <string>
#include <string_view>

namespace platform {
class Engine;
}
class Lottery;

class WinPresentationLink {
public:
    virtual ~WinPresentationLink() = default;

    // The rules object of the scene (winning lines, free spins left).
    virtual Lottery* GetLottery() const = 0;
    // Whether the controller accepts a spin request now.
    virtual bool GetIsInput() const = 0;
    virtual int GetAutoSpinGameNum() const = 0;
    // The result presentation is running (cell effects, highlight line).
    virtual bool GetProductFlag() const = 0;
    // The free spin series is running (its result screen included).
    virtual bool GetFreeSpinDuring() const = 0;
    // Free spins left in the running series.
    virtual int GetTotalFreeSpins() const = 0;

    // The spin request; does nothing unless input is accepted.
    virtual void SlotMachineSpin() = 0;
    // Opens the three-shaker choice before a free spin series.
    virtual void ShowFreeSpinShaker() = 0;
    // Clears every result animation of the last spin.
    virtual void ClearAnime() = 0;
    // Leaves the free spin series after its result screen: normal
    // background, chair, auto button allowed again, get-medal buttons
    // shown, free spin counter hidden.
    virtual void LeaveFreeSpinSeries() = 0;
    // Stops the free spin music when its result screen comes up.
    virtual void StopFreeSpinBGM() = 0;
    // Refreshes the balance display from `val` (settled and saved).
    virtual void SetMoney(double val) = 0;
    // Opens (true) or closes the store-rating prompt.
    virtual void CloseEvaluation(bool isOn) = 0;
    // Asks the ads manager for an interstitial (shown at most every 30 s).
    virtual void ShowInterstitial() = 0;
    // Shows (true) or hides the banner ad.
    virtual void ShowBanner(bool isOn) = 0;
    // A medal amount as the WIN meter reads it, with its unit, in the
    // display mode the player chose ("1260.00 KEM", "126000 CREDIT"); empty
    // when the scene has no such display (the counter then shows none).
    virtual std::string WinAmountText(double /*medals*/) const { return {}; }
};

WinPresentationLink* FindWinPresentationLink(const platform::Engine& engine,
                                             std::string_view objectName = "SlotMachine");
