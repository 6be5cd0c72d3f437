#include "reels/PageScrollRect.h"

#include <cmath>
#include <cstdlib>

#include "platform/GameObject.h"
#include "reels/GridLayoutGroup.h"

void PageScrollRect::Awake() {
    ScrollRect::Awake();
    if (content) {
        if (auto* grid = content->GetComponent<GridLayoutGroup>()) pageWidth = grid->cellSize.x + grid->spacing.x;
    }
    prevPageIndex = 3;
}

int PageScrollRect::Wrap(int page) {
    if (page >= kPages) return 0;
    if (page < 0) return kPages - 1;
    return page;
}

void PageScrollRect::MoveTo(int page) {
    if (content) content->transform().localPosition.x = pageWidth * static_cast<float>(page);
    prevPageIndex = page;
}

void PageScrollRect::OnEndDrag(const platform::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    StopMovement();
    const float x = content ? content->transform().localPosition.x : 0.0f;
    int page = pageWidth != 0.0f ? static_cast<int>(std::lround(x / pageWidth)) : prevPageIndex;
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
