/*
 * Drives one animator by trigger names taken from a table indexed by symbol, and switches its
 * object on and off around the animation.
 */
#include "reels/PayAnime.h"

#include "platform/core/GameObject.h"

void PayAnime::Load() { animator = platform::ComponentHandle<platform::Animator>(GetComponent<platform::Animator>()); }

void PayAnime::setAnime(int tileType) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (tileType < 0 || tileType >= static_cast<int>(animeType.size())) return;
    lastTrigger_ = animeType[static_cast<std::size_t>(tileType)];
    if (animator) animator->SetTrigger(lastTrigger_);
}

void PayAnime::removeAnime() {
    if (gameObject().activeSelf()) {
        // The idle trigger is sent while the object is still active, and removing twice leaves the
        // recorded trigger alone.
        lastTrigger_ = "empty";
        if (animator) animator->SetTrigger("empty");
    }
    gameObject().SetActive(false);
}
