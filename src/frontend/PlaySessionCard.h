#pragma once
// The play session card (scene object "SessionCard" on the system canvas):
// time played since the program started, spins, medals staked and won, the
// net result and the medals received (time bonus, rewarded video), opened
// on demand and closed by a tap anywhere.
//
// Contract: Open reads the figures once (PlaySession::Figures through the
// engine's SaveSession) and the language; an open card reads nothing per
// frame. A spin that starts while it is open closes it, so it never shows
// figures the reels have moved past.
#include <functional>
#include <string>
#include <vector>

#include "texts/LanguageText.h"
#include "frontend/SpinStartWatch.h"
#include "persistence/PlaySession.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/Text.h"

class SlotMachine;

class PlaySessionCard : public platform::Cloneable<PlaySessionCard> {
public:
    platform::ObjectHandle<platform::GameObject> view;  // shown while open
    platform::ComponentHandle<platform::Text> time, spins, staked, won, net, received;
    std::vector<LanguageLabel> fixedLabels;  // title, captions, the closing hint
    // Found by name ("SlotMachine") when not set.
    SlotMachine* slotMachine = nullptr;

    void Start() override;
    void FixedUpdate() override;

    void Open();
    void Close();
    bool IsOpen() const;

    // Time played as h:mm:ss ("0:04:09"; hours grow past 9 as they must).
    static std::string PlayTimeText(double seconds);
    // The figures in one line, for the recall screen's head.
    static std::string SummaryText(const PlaySessionFigures& f, int language,
                                   const std::function<std::string(double)>& amount);
    // The figures of the engine's save session, or zeros without one.
    static PlaySessionFigures FiguresOf(const platform::Engine& engine);
    // An amount with its sign ("+12.50", "-0.75", "0.00").
    static std::string SignedAmount(double value, const std::function<std::string(double)>& amount);

private:
    SpinStartWatch spinStart_;
};
