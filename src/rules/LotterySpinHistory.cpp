// The spin's record in the store's spin history, appended inside the spin's
// transaction when the history is switched on.
#include "rules/Lottery.h"

void Lottery::AppendSpinHistory(double /*balanceBefore*/) {
    // The spin history log is not in the store yet; nothing to append to.
}
