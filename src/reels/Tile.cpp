/*
 * Moves one reel cell along its column and switches it between a still sprite, a blurred sprite
 * and a win animation. Awake looks up the child renderers, and the display methods test each
 * handle before use, so a cell without those children can still move. TweenMoveTo replaces the
 * tween held in move_; a stopping move raises its flags from tween callbacks and also records its
 * end in stopEndsAt_, which StoppedAt compares with a given game time. SetAnime starts the win
 * animation once and latches it in OneShotAnimCall until UnSetAnime releases it.
 */
#include "reels/Tile.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/anim/TweenService.h"
#include "platform/anim/TweenTime.h"
#include "platform/time/RoutineScheduler.h"
#include "rules/LotteryTypes.h"
#include "rules/SYMBOL_TYPE.h"

namespace {
// The wild display reports this strip offset when no wild stopped on a reel.
constexpr int kNoWild = 255;
}  // namespace

// Copies only the template data: size, type and sprite names. Flags, links, renderer handles and
// the tween start at their defaults, so a copy never shares its source's running move;
// slotMachine, lineScript and idx must be assigned afterwards.
Tile::Tile(const Tile& other)
    : Cloneable<Tile>(other),
      height(other.height),
      _type(other._type),
      sprites(other.sprites),
      blurSprites(other.blurSprites) {}

void Tile::Awake() {
    // This resets the column number, so thisLineNum has to be assigned after Awake has run.
    thisLineNum = 0;
    playAnimation = stopMotion = startBackSpin = false;
    // With infinity here StoppedAt is false for any finite time until a stopping move sets a real
    // end.
    stopEndsAt_ = std::numeric_limits<double>::infinity();
    auto& self = gameObject();
    auto renderer = [&](std::string_view path) {
        platform::GameObject* o = self.Find(path);
        return platform::ComponentHandle<platform::SpriteRenderer>(o ? o->GetComponent<platform::SpriteRenderer>()
                                                                     : nullptr);
    };
    shapeRenderer = renderer("Shape");
    animeRenderer = renderer("Anime");
    frameRenderer = renderer("Anime/waku1_a_4f_0");
    if (platform::GameObject* a = self.Find("Anime")) anime = platform::ComponentHandle<PayAnime>(a->GetComponent<PayAnime>());
    if (platform::GameObject* w = engine().FindNamed("wildExpantionController")) {
        for (platform::Component* c : w->Components()) {
            if (auto* link = dynamic_cast<LotteryWildDisplayLink*>(c)) wildBrunch = link;
        }
    }
    if (anime) anime->Load();
    ShapePulse(false);
    if (frameRenderer) frameRenderer->SetEnabled(false);
    if (animeRenderer) animeRenderer->SetEnabled(false);
    if (shapeRenderer) shapeRenderer->SetEnabled(true);
    if (anime) anime->removeAnime();
}

void Tile::Show(const std::string& sprite) {
    if (shapeRenderer) shapeRenderer->SetSpriteName(sprite);
}

void Tile::SetTileType(int type) {
    // The type is stored even when it lies outside 0 to 10; the cell then keeps the sprite it
    // already shows, and the blur and normal switches do nothing.
    _type = type;
    if (type >= 0 && type < kSymbolCount) Show(sprites[static_cast<std::size_t>(type)]);
}

void Tile::SetBlurSprite() {
    if (_type >= 0 && _type < kSymbolCount) Show(blurSprites[static_cast<std::size_t>(_type)]);
}

void Tile::SetNormalSprite() {
    if (_type >= 0 && _type < kSymbolCount) Show(sprites[static_cast<std::size_t>(_type)]);
}

float Tile::axisPosition() const { return transform().localPosition.y; }

bool Tile::StoppedAt(double now) const {
    return stopMotion || now >= stopEndsAt_ - platform::kTweenTimeEpsilon;
}

void Tile::ForgetStop() {
    stopMotion = false;
    stopEndsAt_ = std::numeric_limits<double>::infinity();
}

void Tile::MoveTo(int seq) {
    move_.Kill();
    // Only the stop time is dropped. A stopMotion flag already raised stays up, so StoppedAt still
    // answers true until a moving step or ForgetStop lowers it.
    stopEndsAt_ = std::numeric_limits<double>::infinity();
    transform().localPosition.y = static_cast<float>(seq) * rotHeight;
}

// RotateVelocity is the tween's duration in seconds, so a larger value moves the cell more slowly;
// the stopping kinds ignore it. They also leave stopMotion as it is, so a moving step or
// ForgetStop must have lowered it first.
void Tile::TweenMoveTo(float RotateVelocity, int seq, MoveType isLinear) {
    const int kind = static_cast<int>(isLinear);
    if (kind < 0 || kind > static_cast<int>(MoveType::LOWSPEED_AORIREELSTOP)) return;
    auto& tweens = engine().Get<platform::TweenService>();
    // A step replaces the previous one; a fast tease starts its steps before
    // the last motion has ended, and the new one continues from where it is
    // at the step's own time (brought up to it first: the last frame's
    // update lags it by up to a frame, which would put the reels out of
    // phase at different frame rates).
    tweens.CatchUp(move_);
    move_.Kill();
    // Moving steps and stops use different spacing: for seq 2 a step aims at 2 × 1.2 × 1.1 = 2.64,
    // while a stop with height 1 rests at 2.0.
    const float stepPos = static_cast<float>(seq) * 1.2f * rotHeight;
    const float restPos = height * static_cast<float>(seq);
    // Tweens made now count from the clock's reading (a reel step's deadline).
    const double now = engine().routines().Now();
    auto moving = [&](bool aori, bool blurAllowed) {
        stopMotion = false;
        stopEndsAt_ = std::numeric_limits<double>::infinity();
        startAori = aori;
        startBackSpin = false;
        // The blur switch is read once, as the step starts; a later change shows only from the
        // next step.
        if (blurAllowed && slotMachine && slotMachine->GetIsBlar()) {
            SetBlurSprite();
        } else {
            SetNormalSprite();
        }
        move_ = tweens.LocalMoveY(gameObject(), stepPos, RotateVelocity).SetEase(platform::Ease::Linear);
    };
    switch (isLinear) {
        case MoveType::NORMAL: moving(false, true); break;
        case MoveType::HIGHSPEED: moving(true, true); break;
        case MoveType::MIDDLESPEED:
        case MoveType::LOWSPEED: moving(true, false); break;
        case MoveType::REVERSE: {
            SetNormalSprite();
            auto seq2 = tweens.Sequence();
            constexpr float kOvershoot = 0.1f, kSettle = 0.125f;
            // With height 1 and seq 2 the cell runs to 1.75, raises startBackSpin there, and
            // settles back to 2.0. The stop therefore ends 0.1 + 0.125 = 0.225 s after `now`.
            seq2.Append(tweens.LocalMoveY(gameObject(), height * (static_cast<float>(seq) - 0.25f * height), kOvershoot)
                            .SetEase(platform::Ease::Linear));
            seq2.AppendCallback([this] { startBackSpin = true; });
            seq2.Append(tweens.LocalMoveY(gameObject(), restPos, kSettle).SetEase(platform::Ease::Linear));
            seq2.OnComplete([this] {
                stopMotion = true;
                startAori = false;
            });
            move_ = seq2;
            stopEndsAt_ = now + static_cast<double>(kOvershoot) + static_cast<double>(kSettle);
            break;
        }
        case MoveType::AORIREELSTOP:
        case MoveType::LOWSPEED_AORIREELSTOP: {
            SetNormalSprite();
            // The two tease stops differ only in length. Neither overshoots, so the turning point
            // and the end of the stop coincide and both flags rise together.
            const float length = isLinear == MoveType::AORIREELSTOP ? 0.1f : 0.8f;
            move_ = tweens.LocalMoveY(gameObject(), restPos, length)
                        .SetEase(platform::Ease::Linear)
                        .OnComplete([this] {
                            startBackSpin = true;
                            stopMotion = true;
                            startAori = false;
                        });
            stopEndsAt_ = now + static_cast<double>(length);
            break;
        }
        default: break;
    }
}

void Tile::ShapePulse(bool yoyo) {
    if (!shapeRenderer) return;
    auto* tweens = engine().Find<platform::TweenService>();
    if (!tweens) return;
    auto t = tweens->LocalScale(shapeRenderer->gameObject(), 1.0f, 0.1f).SetEase(platform::Ease::OutElastic);
    if (yoyo) t.SetLoops(2, platform::LoopType::Yoyo);
}

void Tile::SetAnimeJudge() {
    playAnimation = true;
    if (slotMachine) {
        for (int row = 0; row < 3; ++row) {
            // One held wild in any of the three rows keeps the whole column from animating.
            // playAnimation is already true by then, so it does not tell whether the animation
            // really runs.
            if (slotMachine->GetWildExpantion(row, thisLineNum) == static_cast<int>(WILD_STATE::HOLD)) return;
        }
    }
    if (wildBrunch && thisLineNum >= 0 && thisLineNum < 5) {
        const int kind = wildBrunch->WildExpantion[static_cast<std::size_t>(thisLineNum)];
        const int pos = wildBrunch->wild_pos[static_cast<std::size_t>(thisLineNum)];
        if (kind == static_cast<int>(WILD_EXPANSION_TYPE::TWO) && pos != kNoWild) return;
        // A one-cell expansion blocks just two slots: with pos 2 the cells at idx 2 and 3 stay
        // still, while idx 4 goes on to SetAnime.
        if (kind == static_cast<int>(WILD_EXPANSION_TYPE::ONE)) {
            // The cells under the two-cell wild picture.
            if (pos == 2 && (idx == 2 || idx == 3)) return;
            if (pos == 0 && (idx == 3 || idx == 4)) return;
        }
    }
    SetAnime();
}

void Tile::SetAnime() {
    // Repeated calls must not restart a running animation; ShowAnime still pulses the shape each
    // time.
    if (OneShotAnimCall) return;
    if (animeRenderer) animeRenderer->SetEnabled(true);
    if (frameRenderer) frameRenderer->SetEnabled(true);
    if (shapeRenderer) shapeRenderer->SetEnabled(false);
    if (anime) anime->setAnime(_type);
    OneShotAnimCall = true;
}

void Tile::ShowAnime(float t) {
    (void)t;
    SetAnimeJudge();
    ShapePulse(true);
}

void Tile::ShowAoriAnime(float t) {
    (void)t;
    // Only free spin symbols react to the tease, and they go straight to SetAnime without the wild
    // checks of SetAnimeJudge.
    if (_type != ToInt(SYMBOL_TYPE::FREE_SPIN)) return;
    SetAnime();
    playAnimation = true;
    ShapePulse(true);
}

void Tile::UnSetAnime() {
    // While the reels rotate nothing is cleared, including the latch, so the call has to come
    // before the spin starts or after it has ended.
    if (slotMachine && slotMachine->GetDoRotating()) return;
    ShapePulse(false);
    playAnimation = false;
    if (frameRenderer) frameRenderer->SetEnabled(false);
    if (animeRenderer) animeRenderer->SetEnabled(false);
    if (shapeRenderer) shapeRenderer->SetEnabled(true);
    OneShotAnimCall = false;
    if (anime) anime->removeAnime();
}
