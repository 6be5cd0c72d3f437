#pragma once
// LastGameNote: after a restart, what the last game did, before the player
// spins again. A game closed (or killed) during a spin or its count has
// already been settled and saved; the restart shows its result as decided
// instead of an empty WIN meter: its win on the WIN meter, its winning lines
// over the reels and a short note that it paid so much (already in the
// balance: nothing is counted up or paid again). A free spin series taken up
// in the middle says how many spins are left and what it has paid so far.
//
// It looks once, in the first frame of the game scene, and only when this
// run of the program has not spun yet (a return from the bonus scene needs
// no note). The note goes at the next spin or after showSeconds.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class SlotMachine;
class PayLine;

class LastGameNote : public platform::Cloneable<LastGameNote> {
public:
    platform::ObjectHandle<platform::GameObject> banner;
    platform::ComponentHandle<platform::Text> text;
    SlotMachine* slotMachine = nullptr;
    PayLine* payLine = nullptr;
    double showSeconds = 6.0;

    // Listens for the machine's spins: the note goes when one starts.
    void Start() override;
    void Update() override;

    // The note shown ("" when there is none).
    std::string Shown() const;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Decide();
    void Hide();

    bool decided_ = false;
    bool shown_ = false;
    bool spinStarted_ = false;  // a spin has started since the scene did
    double shownFor_ = 0.0;
};
