#pragma once
// BonusGameManager: the bonus scene's rules side, on the scene object
// "GameObject". At scene start it creates its own rules object (whose total
// bet is the default 25, so the multipliers pay 2,500 to 7,500 medals
// whatever the player bet in the slot), takes the pending darts result out
// of the store to choose the panel tables and draws the whole panel chain,
// paying its award, all in one store transaction: a crash before the commit
// leaves the pending result for the next start, a crash after it leaves the
// award paid and journaled, never both and never neither.
//
// The rules record every step of the chain as they draw it; the steps are
// taken into `chain` for BonusChainPlayer to play out while the player watches.
// A scene started with no pending darts result draws nothing (nobody won a
// bonus) and offers only the way back.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/ui/Text.h"

class Lottery;
class SceneLoaderLink;

class BonusGameManager : public platform::Cloneable<BonusGameManager> {
public:
    static constexpr const char* kSlotScene = "game";

    struct Step {
        enum class Kind { Panel, Jackpot, Award };
        Kind kind = Kind::Panel;
        int tier = 0;     // Panel: 1 to 3
        int panel = 0;    // Panel: the panel drawn, 255 for none
        int lotType = 0;  // Panel: BONUS_GAME_LOT_TYPE; Jackpot: JACKPOTCHANCE_TYPE
        std::string text;           // Award: the result text
        double balanceAfter = 0;    // Award: the saved balance after it
        double amount = 0;          // Award: medals paid
    };

    std::shared_ptr<Lottery> lottery;
    // The result text (the rules set it), and the label that shows it once
    // the chain has been played out to that award.
    std::string showResult;
    platform::Text* showResultText = nullptr;
    // Every step drawn since the scene started, in order.
    std::vector<Step> chain;
    // The scene loader, for the way back (behind its loading panel).
    SceneLoaderLink* sceneLoader = nullptr;
    // True when the scene started without a bonus to play.
    bool nothingPending = false;

    void Start() override;

    // The lot button (a development control): a pending darts result of 1
    // again, and the chain drawn again from the first tier.
    void OnClickLotButton();
    // The jackpot button (a development control): one jackpot chance draw.
    void OnClickJackpotChanceLotButton();
    // The return button: back to the slot scene, behind the loading panel.
    void SceneLoad();

    // Records an award step with its sentence (the stored language's; with
    // another stored value the last sentence stays).
    void SetShowResult(std::string_view text);

private:
    // Moves the steps the rules drew since the last call into `chain`,
    // writing the sentence of each award. Called right after each draw, in
    // its transaction, so an award's step reads the balance it left.
    void TakeDrawnSteps();
    template <class DrawFn>
    void Draw(DrawFn draw);
    void OnPanelAwarded(int tier, int multiplier);
    void OnJackpotAwarded(int jackpot);

    double balanceBefore_ = 0;
    int tablesGrade_ = 0;  // the grade whose panel tables the game selected (a later LOT draw plays on them)
};
