#pragma once
// The game screen's buttons and meter captions in the player's language
// (the per-language text tables): each label gets a LanguageText with its
// TextId, so it is written in the stored language whenever it is shown.
namespace platform {
class Scene;
}

// Call once the game scene's content is built.
void FollowLanguageOnGameScreen(platform::Scene& scene);
