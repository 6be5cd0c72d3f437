#pragma once
// What the simulator takes from one decided spin. Scores are in multiples of
// the bet per line, as the rules count them (25 lines: a total bet is 25).
struct SimSpin {
    int score = 0;         // every pay of the spin, lines and scatters
    int scatterScore = 0;  // the scatter pays within `score`
    bool award = false;    // three or more scatters: free spins are due
    bool dartsMode = false;  // the spin sends the player to the darts mode
};
