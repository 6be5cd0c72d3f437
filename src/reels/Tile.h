#pragma once
// One symbol cell of a reel column. It shows its symbol still, blurred while
// the reel runs fast, or as a win animation in a frame; it runs its own part
// of each reel step (a tween along the column axis, local y) and raises the
// flags the controller polls: stopMotion (a stopping move has finished),
// startAori (a tease step moves it), startBackSpin (the stop has reached its
// turning point; the stop sound starts there).
//
// Children looked up when the cell wakes: "Shape" (still or blurred symbol),
// "Anime" (win animation, with its PayAnime) and "Anime/waku1_a_4f_0" (the
// frame round an animating symbol).
#include <array>
#include <limits>
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/anim/Tween.h"
#include "reels/MoveType.h"
#include "reels/PayAnime.h"
#include "reels/TileLink.h"
#include "rules/LotteryWildDisplayLink.h"

class Line;

class Tile : public platform::Cloneable<Tile> {
public:
    static constexpr int kSymbolCount = 11;

    TileLink* slotMachine = nullptr;
    bool playAnimation = false;
    bool playNyuushoAnimation = false;
    bool stopMotion = false;
    bool startAori = false;
    bool startBackSpin = false;
    int thisLineNum = 0;
    int idx = 0;
    bool OneShotAnimCall = false;
    float height = 1.0f;
    const float rotHeight = 1.1f;
    int _type = 0;
    // Sprite names per SYMBOL_TYPE value, set on the cell template.
    std::array<std::string, kSymbolCount> sprites{};
    std::array<std::string, kSymbolCount> blurSprites{};
    platform::ComponentHandle<PayAnime> anime;
    platform::ComponentHandle<platform::SpriteRenderer> shapeRenderer;
    platform::ComponentHandle<platform::SpriteRenderer> animeRenderer;
    platform::ComponentHandle<platform::SpriteRenderer> frameRenderer;
    LotteryWildDisplayLink* wildBrunch = nullptr;
    // The column that owns the cell and the cell's slot in it.
    Line* lineScript = nullptr;

    Tile() = default;
    Tile(const Tile& other);

    void Awake() override;

    // ---- symbol -----------------------------------------------------------
    void SetTileType(int type);
    void SetBlurSprite();
    void SetNormalSprite();
    int GetTileType() const { return _type; }

    // ---- movement ---------------------------------------------------------
    // Places the cell at once at seq × rotHeight (the wrap position for 7).
    void MoveTo(int seq);
    // Starts the tween of one reel step toward slot `seq`. A move type
    // outside 0 to 6 does nothing.
    void TweenMoveTo(float RotateVelocity, int seq, MoveType isLinear);

    // ---- flags ------------------------------------------------------------
    bool GetBackSpinStart() const { return startBackSpin; }
    bool GetStartAori() const { return startAori; }
    // Whether the cell's stopping move has ended by game time `now`. The
    // stopMotion flag is raised by the frame's tween update, up to a frame
    // after the move's end; a reel step or fixed step that decides something
    // from another reel's stop reads this instead, so the decision falls at
    // the same game time at every frame rate.
    bool StoppedAt(double now) const;
    // A tease step moves the cell and its stop has not ended by `now`.
    bool TeasingAt(double now) const { return startAori && !StoppedAt(now); }
    // The next spin starts from a moving cell: no stop, no stop time.
    void ForgetStop();
    void setPlayNyuushoAnimation() { playNyuushoAnimation = true; }
    void resetPlayNyuushoAnimation() { playNyuushoAnimation = false; }
    bool getPlayNyuushoAnimation() const { return playNyuushoAnimation; }

    // ---- win animation ----------------------------------------------------
    void ShowAnime(float t);
    void ShowAoriAnime(float t);
    void SetAnimeJudge();
    void UnSetAnime();

    // Position along the column axis (local y).
    float axisPosition() const;

private:
    void SetAnime();
    void ShapePulse(bool yoyo);
    void Show(const std::string& sprite);
    platform::Tween move_;
    // The game time the running stopping move ends (+infinity while none runs).
    double stopEndsAt_ = std::numeric_limits<double>::infinity();
};
