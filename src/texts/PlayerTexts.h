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

    // The title and its windows: the language key, the subtitle under the
    // sign, the notice of the ended online service and the caution for players
    // of old versions, and the windows' BACK.
    TitleLanguageKey,
    TitleSubtitle,
    TitleWindowBack,
    TitleCautionHeader,
    TitleCautionBody,
    TitleNoticeHeader,
    TitleNoticeBody,

    // The option screen: its pages (sound, language, the hostess's profile,
    // the credits), their keys and the question before a web site opens.
    OptionHeader,
    OptionSound,
    OptionMusic,
    OptionEffects,
    OptionMuted,
    OptionLanguage,
    OptionProfile,
    OptionCredits,
    OptionCancel,
    OptionClose,
    OptionMakerPlate,
    OptionSchoolPlate,
    OptionStaff,
    OptionLinkQuestion,
    OptionLinkYes,
    OptionLinkNo,
    OptionNoLink,
    OptionProfileName,
    OptionProfileJob,
    OptionProfileCocktail,
    OptionProfileDarts,
    OptionProfileSays,
    OptionKeysClose,  // the KEYS page back to the options

    // The game recall: its title, column heads, the seal's legend, the empty
    // page and the page keys.
    RecallTitle,
    RecallHeadTime,
    RecallHeadReels,
    RecallHeadLineBet,
    RecallHeadTotalBet,
    RecallHeadWin,
    RecallHeadLines,
    RecallSealLegend,
    RecallEmpty,
    RecallNewer,
    RecallOlder,

    // The session card: its title and the captions of its figures.
    SessionTitle,
    SessionTimePlayed,
    SessionSpins,
    SessionStaked,
    SessionWon,
    SessionNet,
    SessionReceived,

    // The rows of the game recall: the balance head ({0} KEM or CREDIT), the
    // page ({0} "2 / 5"), a free spin's count ({0}), the lines that did not fit
    // ({0}), free spins won ({0}), and the causes of journal entries ({0} the
    // series' spins).
    RecallBalanceHead,
    RecallPage,
    RecallFreeSpinsLeft,
    RecallFreeSpin,
    RecallScatter,
    RecallMoreLines,
    RecallLinesNotRecorded,
    RecallRetrigger,
    RecallFreeSpinsWonCount,
    RecallFreeSpinsWon,
    RecallToSeriesTotal,
    RecallSeriesTotal,
    RecallSeriesTotalOfSpins,
    RecallBonusGame,
    RecallJackpot,
    RecallTimeBonus,
    RecallRewardedVideo,
    RecallDataReset,
    RecallAdjustment,

    // The session line over the game recall: {0} the time played, {1} the
    // spins, {2} staked, {3} won, {4} the net result.
    SessionSummary,
    SessionSummaryOneSpin,

    // The bonus game's show: the stage banner ({0} the tier), a miss, the
    // way on, the jackpot chance, the award ({0} the multiple) and the medals
    // it paid ({0}).
    BonusMedalsWon,
    BonusNothingWaiting,
    BonusStage,
    BonusNoPrize,
    BonusJackpotChance,
    BonusNextStage,
    BonusNoJackpot,
    BonusMultiplierWin,
    BonusJackpot,

    // The darts mode: its sign on the slot, the scene's title and captions,
    // THROW, the glass pick, the bonus card and the keys on; BACK TO SLOT
    // ends the darts mode and the bonus game.
    DartsModeTitle,
    DartsScoreCaption,
    DartsRoundCaption,
    DartsThrow,
    DartsPickGlass,
    FeatureBackToSlot,
    DartsBonusWon,
    DartsToBonus,
    DartsToGlassGame,
    DartsModeEntered,

    // The bonus game's board: its title, the jackpot chance, the medals.
    BonusTitle,
    BonusJackpotChanceTitle,
    BonusMedalsCaption,

    // A free spin award and its series: the logo, the shakers, the count
    // won, the counter's caption.
    FreeSpinStart,
    FreeSpinWon,
    FreeSpinChooseShaker,
    FreeSpinCongratulations,
    FreeSpinCaption,

    // What start-up recovered from a damaged save (SaveNotice): {0} the
    // balance, or the log and {1} its record ({2} the balance set), or the
    // findings, joined by the separator; a finding's {0} is what the save held
    // and {2} (or {1}) what the records prove, {1} and {3} its marks.
    SaveRecoveredBalance,
    SaveFreshBalance,
    SaveChainBroken,
    SaveChainBrokenBalanceSet,
    SaveFreeSpinStateSet,
    SaveRewardRefused,
    SaveFindingSeparator,
    SaveFindingFreeSpinsLeft,
    SaveFindingAwardMark,
    SaveFindingAwardToDraw,
    SaveFindingSeriesSum,
    SaveFindingVideoRewards,
    SaveFindingBonusGame,
    SaveFindingDartsStage,
    SaveFindingDartsPoints,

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

    // The game screen's other captions: the session clock, the auto spin
    // limits beside the counts, and the help overlay's keys for the topics
    // with nothing on the screen to click.
    CaptionSession,
    StopWhenTitle,
    StopWhenFreeSpins,
    StopWhenBigWin,
    StopWhenBalance,
    StopWhenMultiple,  // {0} times the total bet
    StopWhenDrop,      // {0} medals down
    HelpTopicStopWhen,
    HelpTopicKeys,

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
