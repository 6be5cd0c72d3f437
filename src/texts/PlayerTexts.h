#pragma once
// Every sentence a player reads, one table per language (JapaneseTexts.cpp,
// EnglishTexts.cpp), looked up by TextId. The rules and the controller hand
// out values; the screens turn them into sentences here.
//
// Contract:
//  - Each table holds every TextId exactly once (checked when it compiles).
//  - PlayerText(id, language) is the text for language 0 (Japanese) or 1
//    (English); any other language value gives nullopt, which the callers
//    read as "leave the label as it was".
//  - Patterns take their values as {0}, {1}, ... (FormatText); a value is
//    inserted as it stands, never read as a pattern itself.
//  - Desktop wording: the player clicks (クリック), nobody taps.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum class TextId : std::uint16_t {
    // The help overlay: one entry per element of the game screen, in the
    // order of the help items (HelpItem(n) is item n).
    HelpIntro,
    HelpWin,
    HelpMedals,
    HelpLines,
    HelpBet,
    HelpTotalBet,
    HelpSpin,
    HelpAuto,
    HelpHostess,
    HelpHome,
    HelpPays,
    HelpTimeBonus,
    HelpGetMedals,
    HelpOptionIcon,
    HelpHistory,
    HelpSession,
    HelpStopWhen,
    HelpKeys,

    // Popups of the game scene.
    RatePrompt,
    RateThanks,
    NotEnoughMedals,
    BackHome,
    KemCreditHint,

    // Prompts of the screens.
    TitleHint,
    OptionHostessHint,
    RecallCloseHint,
    FreeSpinTapToStart,
    FreeSpinTapToContinue,

    // The question Escape asks when no popup is open.
    QuitQuestion,
    QuitButton,
    CancelButton,

    // Why auto spin stopped ({0}: the amount or multiple).
    AutoStopFreeSpins,
    AutoStopBigWin,
    AutoStopBalanceDrop,
    AutoStopBetLowered,

    // The save notice: {0} is one of the reasons below.
    SaveNotice,
    SaveReasonFull,
    SaveReasonReadOnly,
    SaveReasonBusy,
    SaveReasonIo,
    SaveReasonDamaged,
    SaveReasonUnexpected,

    // The pay table's role notes ({0}: the free spin counts, joined by the
    // two separators: "5, 7 or 10", "5・7・10").
    PayRoleWild,
    PayRoleScatter,
    PayRoleNotInPlay,
    ListSeparator,
    ListLastSeparator,

    // The darts result board: one line per dart ({0} the field, {1} its
    // points), the total ({0}), and what follows below a ton and after one.
    DartsResultTitle,
    DartsTonTitle,
    DartsResultDart1,
    DartsResultDart2,
    DartsResultDart3,
    DartsResultTotal,
    DartsBelowTonNote,
    DartsTonNote,

    // The pay table's title, its pages' captions and the wild and scatter
    // page's words ({0}: the free spin counts, as for PayRoleScatter).
    PayTableTitle,
    PayPageDarts,
    PayPageRoles,
    PayPageLines,
    PayWildTitle,
    PayScatterTitle,
    PayScatterResult,

    // The free spin result screen.
    FreeSpinResultTitle,
    FreeSpinResultTotal,
    FreeSpinResultContinue,

    // The note after a restart: what the interrupted game paid ({0}), or
    // the free spins taken up ({0} left, {1} paid so far).
    LastGamePaid,
    LastBonusPaid,
    LastJackpotPaid,
    LastFreeSpinsTakenUp,

    // The bonus game's result line: {0} the stage, {1} the multiple; {0} the
    // jackpot's name.
    BonusPanelAward,
    BonusJackpotAward,

    // The reality check panel ({0} time played, {1} spins, {2} net result).
    RealityCheckTitle,
    RealityCheckBody,
    RealityCheckContinue,
    RealityCheckStopAuto,
    RealityCheckQuit,

    // The keys, one line each, for the help overlay and the option page.
    KeysTitle,
    KeysList,
    KeysListDevelopment,

    // Option settings.
    OptionReduceFlashing,
    OptionRealityCheck,
    OptionOn,
    OptionOff,
    OptionMinutes,  // {0} minutes

    // The game screen's buttons and meter captions (a confirmation's OK,
    // a notice's OK, the rating's OK are three words in Japanese).
    LabelHome,
    LabelPays,
    LabelHelp,
    LabelCloseHelp,
    LabelHistory,
    LabelGetMedals,
    LabelAuto,
    LabelYes,
    LabelCancel,
    LabelClose,
    LabelSend,
    CaptionWin,
    CaptionMedals,
    CaptionCredits,
    CaptionTotalBet,
    CaptionLines,
    CaptionBetPerLine,

    // The developer panel of development builds: the symbols, the tease,
    // darts and preset choices ({0}: reel numbers, or a reel tease's name),
    // and the panel's captions.
    DebugSymbolBonus,
    DebugSymbolFreeSpin,
    DebugSymbolWild,
    DebugSymbolBull,
    DebugSymbolDarts,
    DebugSymbolShirt,
    DebugSymbolCocktail,
    DebugSymbol18,
    DebugSymbol19,
    DebugSymbol20,
    DebugSymbolDartsBoard,
    DebugTeaseNormal,
    DebugTeaseWildSlow,
    DebugTeaseReverse,
    DebugTeaseFreedom,
    DebugTeaseReel5,
    DebugTeaseSlow4,
    DebugTeaseSlow45,
    DebugTeaseFreeSpinCertain,
    DebugTeaseHigh4,
    DebugTeaseHigh45,
    DebugTeasePincer,
    DebugDartsNone,
    DebugDartsReel,
    DebugDartsReels,
    DebugPresetNone,
    DebugPresetHit,
    DebugPresetFalse,
    DebugMenuTitle,
    DebugForcedStopsButton,
    DebugForcedNoticesButton,
    DebugNormalSpeed,
    DebugTeaseSpeed,
    DebugStopSteps,
    DebugEffectStartSteps,
    DebugDartsWeight,
    DebugDartsWeightShipped,
    DebugForcedStopsTitle,
    DebugFollowToggle,
    DebugReelCaption,
    DebugTypeHint,
    DebugForcedNoticesTitle,
    DebugForceNotices,
    DebugUsePreset,
    DebugFirstHalf,
    DebugCutIn,
    DebugWeak,
    DebugStrong,
    DebugFrame,
    DebugBlue,
    DebugGreen,
    DebugRed,
    DebugHeart,
    DebugSecondHalf,
    DebugReelTease,
    DebugStopTease,
    DebugWildTease,
    DebugDartsNotice,
    DebugDarts,
    DebugBack,
    DebugClose,

    Count
};

inline constexpr int kDebugSymbolCount = static_cast<int>(TextId::DebugSymbolDartsBoard) - static_cast<int>(TextId::DebugSymbolBonus) + 1;

inline constexpr int kHelpItemCount = static_cast<int>(TextId::HelpKeys) - static_cast<int>(TextId::HelpIntro) + 1;

// Help item n (0 to kHelpItemCount - 1).
constexpr TextId HelpItem(int n) { return static_cast<TextId>(static_cast<int>(TextId::HelpIntro) + n); }

std::optional<std::string_view> PlayerText(TextId id, int language);

// `pattern` with {0}, {1}, ... replaced by `values` (a {n} without a value
// stays as it is).
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values);
// PlayerText then FormatText; nullopt for a language other than 0 and 1.
std::optional<std::string> PlayerText(TextId id, int language, std::initializer_list<std::string_view> values);

// A calendar date as each language writes it: "2027/01/04" in Japanese,
// "4 Jan 2027" in English; another language value gives the Japanese form's
// digits, which every reader can follow.
std::string DateText(int year, int month, int day, int language);

namespace texts_detail {
struct Entry {
    TextId id;
    std::string_view text;
};
// Whether `entries` names every TextId exactly once.
template <std::size_t N>
consteval bool Complete(const Entry (&entries)[N]) {
    if (N != static_cast<std::size_t>(TextId::Count)) return false;
    bool seen[static_cast<std::size_t>(TextId::Count)] = {};
    for (const Entry& e : entries) {
        const auto i = static_cast<std::size_t>(e.id);
        if (i >= static_cast<std::size_t>(TextId::Count) || seen[i] || e.text.empty()) return false;
        seen[i] = true;
    }
    return true;
}
std::string_view Japanese(TextId id);
std::string_view English(TextId id);
}  // namespace texts_detail
