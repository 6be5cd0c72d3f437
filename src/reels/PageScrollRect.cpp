/*
 * Works out which page a swipe or an arrow press leads to, folds it into the ring with Wrap and
 * lets MoveTo snap the content there. MoveTo also stores the page in prevPageIndex, the starting
 * point for the next turn.
 */
#include "reels/PageScrollRect.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"

void PageScrollRect::Awake() {
    ScrollRect::Awake();
    EnsurePageWidth();
    prevPageIndex = 3;
}

// A view given its content after it woke (built in a running scene) takes
// the width at its first use.
void PageScrollRect::EnsurePageWidth() {
    if (pageWidth != 0.0f || !content) return;
    if (auto* grid = content->GetComponent<platform::GridLayoutGroup>()) pageWidth = grid->cellSize.x + grid->spacing.x;
}

int PageScrollRect::Wrap(int page) {
    if (page >= kPages) return 0;
    if (page < 0) return kPages - 1;
    return page;
}

void PageScrollRect::MoveTo(int page) {
    EnsurePageWidth();
    if (content) content->transform().localPosition.x = pageWidth * static_cast<float>(page);
    prevPageIndex = page;
}

void PageScrollRect::OnEndDrag(const platform::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    StopMovement();
    EnsurePageWidth();
    const float x = content ? content->transform().localPosition.x : 0.0f;
    // The nearest page wins: with a width of 800 and x = 1250 the ratio 1.56 rounds to 2. While
    // the width is still zero the remembered page stands in, which avoids the division.
    int page = pageWidth != 0.0f ? static_cast<int>(std::lround(x / pageWidth)) : prevPageIndex;
    // A long drag has already rounded to another page, so the flick test runs only when it has
    // not; one gesture cannot turn twice.
    if (page == prevPageIndex && std::fabs(data.delta.x) >= static_cast<float>(volume)) {
        page += data.delta.x >= 0.0f ? 1 : -1;
    }
    MoveTo(Wrap(page));
}

void PageScrollRect::OnClickLeft() {
    StopMovement();
    MoveTo(Wrap(prevPageIndex + 1));
}

void PageScrollRect::OnClickRight() {
    StopMovement();
    MoveTo(Wrap(prevPageIndex - 1));
}

void PageScrollRect::SetPageIndexIni() {
    StopMovement();
    MoveTo(3);
}
