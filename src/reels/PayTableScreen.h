#pragma once
// The controller's side of the pay table screen, kept here so the
// controller only forwards its buttons: building the rows at start-up,
// opening (always on page 3) and closing the panel, and choosing the
// picture set of the saved language. The panel is never destroyed, only
// moved on (0, 0, 0) and off (0, 800, 0) the screen.
#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

class PageScrollRect;
class PayTable;
class Tile;
class TotalScoreDigit;

class PayTableScreen {
public:
    static constexpr platform::Vec3 kOpenPosition{0, 0, 0};
    static constexpr platform::Vec3 kClosedPosition{0, 800, 0};

    platform::ObjectHandle<platform::GameObject> infoPanel;  // "Canvas_System_UI/InfoPanel"
    platform::ComponentHandle<PayTable> payTable;
    platform::ObjectHandle<platform::GameObject> payItemTemplate;
    platform::ObjectHandle<platform::GameObject> spinSkipButton;
    platform::ComponentHandle<TotalScoreDigit> totalScoreDigit;
    platform::ComponentHandle<PageScrollRect> pageScrollRect;
    std::array<platform::ComponentHandle<platform::Image>, 3> payInfoPanel{};
    // [0] to [2] the Japanese pictures, [3] to [5] the English ones.
    std::array<std::string, 6> payInfoSprite{};
    // The get-medal effects hidden while the panel is open.
    std::vector<platform::ObjectHandle<platform::GameObject>> getMedalEffects;

    // Finds what the scene content names: the panel, its PayTable and page
    // scroller, the pictures "Page0" to "Page2/Picture", "TotalScore".
    void FindInScene(const platform::Engine& engine);

    // Rows from the cell template's still sprites.
    void InitPayTable(const Tile& cellTemplate);
    void ReadyPayTable();
    void ClosePayTable();
    // By the saved language (0 Japanese, 1 English; others leave it).
    void PayInfoChangeLanguage();

    bool IsOpen() const;
};
