#pragma once
// What the wild expansion display asks of the slot machine controller on
// "SlotMachine": the spin and presentation flags it follows, the reel cells
// it reads, and the spin-start flag it clears. The controller implements it;
// tests give the display a fake.
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}
class Lottery;
class Tile;

class WildBrunchLink {
public:
    virtual ~WildBrunchLink() = default;

    // The rules object of the scene (spin state).
    virtual Lottery* GetLottery() const = 0;
    // From the spin start until all five reels have stopped.
    virtual bool GetDoRotating() const = 0;
    // The result presentation is running.
    virtual bool GetProductFlag() const = 0;
    // Set at every spin start; the display clears it once every reel's
    // images have begun their exit slide.
    virtual bool GetWildExpantionAnimeInit() const = 0;
    virtual void ClearWildExpantionAnimeInit() = 0;
    // A darts notice forces the whole-reel wild on the reels it hits.
    virtual bool GetDartsYokokuWildForceExpantion() const = 0;
    // Seconds of one normal reel step (0.04 at the normal speed).
    virtual float getNormalRotateSpeed() const = 0;
    // Reel `reel` has started its rotation in this spin.
    virtual bool getStartRotate(int reel) const = 0;
    // Some cell plays its win animation.
    virtual bool AllLinePlayAnim() const = 0;
    // The 35 cells in creation order: reel r's cells are 7r to 7r + 6.
    virtual const std::vector<Tile*>& GetItems() const = 0;
    // The WILD_STATE of window cell (row, reel) in the hold grid.
    virtual int GetWildExpantion(int row, int reel) const = 0;
};

// The first component on `objectName` that implements the host, or null.
WildBrunchLink* FindWildBrunchLink(const platform::Engine& engine, std::string_view objectName = "SlotMachine");
