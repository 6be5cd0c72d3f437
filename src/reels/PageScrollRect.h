#pragma once
// The paging scroll view of the pay table screen: its four pages turn one
// at a time by swipe or by the arrow buttons, as a ring (past page 3 comes
// page 0 and the other way round). The content sits at x = pageWidth × page;
// the pages are laid out on a grid of the content (GridLayoutGroup), which
// gives the page width.
#include "platform/core/Cloneable.h"
#include "platform/ui/ScrollRect.h"

class PageScrollRect : public platform::Cloneable<PageScrollRect, platform::ScrollRect> {
public:
    static constexpr int kPages = 4;

    float pageWidth = 0.0f;
    int prevPageIndex = 3;
    // A drag that ends within half a page still turns it when the pointer
    // moved at least this much in its last frame (a flick).
    int volume = 5;

    // Takes the page width from the content's grid.
    void Awake() override;
    void OnEndDrag(const platform::PointerEventData& data) override;

    void OnClickLeft();
    void OnClickRight();
    // Page 3, where the pay table screen always opens.
    void SetPageIndexIni();

private:
    static int Wrap(int page);
    void EnsurePageWidth();
    void MoveTo(int page);
};
