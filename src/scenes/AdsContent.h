#pragma once
// Scene content of the medal sources: the ads manager's object, the GET
// MEDALS popup with its watch button and the three medal effects, and the
// time bonus button. The game scene builder calls these once while it
// builds the scene:
//
//   EnsureAdsManager(engine);                  // "AdsManager", once per program
//   BuildAdPopup(scene, popupCanvas, slot);    // "adPopupBg", effects, and a
//                                              // GET MEDALS button on the
//                                              // not-enough-medals popup
//   BuildTimeBonus(engine, uiCanvas);          // "MedalPlusButtonMintes"
//
// Positions are in reference units (1136 x 640, origin at the centre) under
// the given canvas objects.
namespace platform {
class Engine;
class GameObject;
class Scene;
}  // namespace platform
class SlotMachine;

// The object "AdsManager" with AdSdkBridge, AdsManager and the screen of the
// local ad provider, unless one already lives (it survives scene loads, so
// only the first scene of a run creates it).
void EnsureAdsManager(platform::Engine& engine);

// Call once the side buttons, the popups and the help overlay exist: the
// ready glow sits behind "AdvertisementButton", and the not-enough-medals
// popup gets a GET MEDALS button beside its OK.
void BuildAdPopup(platform::Scene& scene, platform::GameObject& popupCanvas, SlotMachine& slot);

void BuildTimeBonus(platform::Engine& engine, platform::GameObject& uiCanvas);
