#pragma once
// What a reel cell asks of the slot machine controller that owns it. The
// controller implements it; tests give a cell a small fake.
class TileLink {
public:
    virtual ~TileLink() = default;
    // The blur switch: moving cells show their blurred sprites while it is on.
    virtual bool GetIsBlar() const = 0;
    // True from the spin start until all five reels have stopped.
    virtual bool GetDoRotating() const = 0;
    // The WILD_STATE of window cell (row x, reel y) in the current hold grid.
    virtual int GetWildExpantion(int x, int y) const = 0;
};
