// The English player texts. Every TextId once; see PlayerTexts.h.
#include "texts/PlayerTexts.h"

namespace {
using texts_detail::Entry;
// Entries may stand in any order, since Table files each one by its id. {0} and {1} mark places
// for values: with "5, 7 OR 10", PayScatterResult becomes "5, 7 OR 10 FREE SPINS", so a reworded
// text has to keep the places its callers fill. BuildPayTable hands the free spin counts to all
// three page captions, though only PayPageRoles has a place for them. HelpIntro starts with two
// line breaks so that its sentence begins on the third line, where the other help texts begin
// after their heading and blank line. In KeysList a tab parts the keys from their action.
constexpr Entry kEnglish[] = {
    {TextId::HelpIntro, "\n\nClick the place you want to know to display the explanation."},
    {TextId::HelpWin, "WIN\n\nIt is the number of medals acquired this time. Medals use the in-game currency \"KEM\"."},
    {TextId::HelpMedals, "MEDALS\n\nIt is the number of medals currently possess. Medals use the in-game currency \"KEM\"."},
    {TextId::HelpLines, "LINES\n\nThere are 25 active lines."},
    {TextId::HelpBet,
     "BET\n\nIt is the number of medals bet on one line. Click left and right to decide the amount. Medals use the "
     "in-game currency \"KEM\"."},
    {TextId::HelpTotalBet, "TOTAL BET\n\nIt is the number of medals necessary to spin. Medals use the in-game currency \" KEM\"."},
    {TextId::HelpSpin, "SPIN\n\nClick to rotate the reel and start the game."},
    {TextId::HelpAuto, "AUTO\n\nIf you select the number, it will automatically start spinning. \nClick again to exit Auto."},
    {TextId::HelpHostess, "ZORAYA\n\nZoraya, the star hostess of the darts bar. Nobody in the house throws a better dart."},
    {TextId::HelpHome, "HOME\n\nClick to return to title screen."},
    {TextId::HelpPays, "PAY TABLE\n\nClick to display the description of the game."},
    {TextId::HelpTimeBonus,
     "TIME BONUS\n\nIf you click when the icon is valid you will earn medals. Medals use the in-game currency \"KEM\"."},
    {TextId::HelpGetMedals,
     "GET MEDALS\n\nClick to play ad video. \nYou can earn medals when playback is over. Medals use the in-game currency "
     "\"KEM\"."},
    {TextId::HelpOptionIcon, "OPTION ICON\n\nClick to go to the option screen."},
    {TextId::HelpHistory,
     "HISTORY\n\nWhile the reels are still, click to look back at your latest spins: the reels, the bet, the win and "
     "the balance before and after each one."},
    {TextId::HelpSession,
     "SESSION\n\nThe line under the reels sums up this session: the time played, the spins, the medals staked and "
     "won, and the net result."},
    {TextId::HelpStopWhen,
     "STOP WHEN\n\nBeside the auto spin counts: stop auto spin when free spins are won, on a big win, or once the "
     "balance has fallen by the amount you choose."},
    {TextId::HelpKeys,
     "KEYS\n\nSpace/Enter spin, Left/Right or -/+ bet, A auto, H help, P pay table, R history, M mute, "
     "F11 or Alt+Enter full screen. Tab and the arrows move the focus ring, Enter/Space press, Escape closes or "
     "quits. Gamepad: A press, B back, D-pad move."},

    {TextId::RatePrompt, "Please click a star and give an evaluation."},
    {TextId::RateThanks, "Thanks for your cooperation."},
    {TextId::NotEnoughMedals, "There are not enough medals."},
    {TextId::BackHome, "Quit the game and return to the title."},
    {TextId::KemCreditHint, "Please click here to switch KEM notation or CREDIT notation."},

    {TextId::TitleHint, "Click START to play"},
    {TextId::OptionHostessHint, "Click Zoraya!"},
    {TextId::RecallCloseHint, "CLICK TO CLOSE"},
    {TextId::FreeSpinTapToStart, "CLICK TO START"},
    {TextId::FreeSpinTapToContinue, "CLICK TO CONTINUE"},

    {TextId::QuitQuestion, "Quit the game?"},
    {TextId::QuitButton, "QUIT"},
    {TextId::CancelButton, "CANCEL"},

    {TextId::AutoStopFreeSpins, "Autoplay stopped: free spins won"},
    {TextId::AutoStopBigWin, "Autoplay stopped: big win ({0}x bet)"},
    {TextId::AutoStopBalanceDrop, "Autoplay stopped: balance down {0} medals"},
    {TextId::AutoStopBetLowered, "Autoplay stopped: bet lowered to {0}"},

    {TextId::SaveNotice, "The game cannot save: {0}.\nNothing already saved was changed. Retry, or quit and free some space."},
    {TextId::SaveReasonFull, "the disk is full"},
    {TextId::SaveReasonReadOnly, "the save file is read-only"},
    {TextId::SaveReasonBusy, "another program holds the save file"},
    {TextId::SaveReasonIo, "the disk reported an error"},
    {TextId::SaveReasonDamaged, "the save file is damaged"},
    {TextId::SaveReasonUnexpected, "an unexpected error while saving"},
    {TextId::PayRoleWild, "WILD: for every symbol but the heart; in free spins it fills its reel and stays."},
    {TextId::PayRoleScatter, "SCATTER: 3 anywhere\nstart {0} free spins"},
    {TextId::PayRoleNotInPlay, "NOT IN PLAY: on no reel of this game"},
    {TextId::ListSeparator, ", "},
    {TextId::ListLastSeparator, " or "},
    {TextId::DartsResultTitle, "RESULT"},
    {TextId::DartsTonTitle, "TON!"},
    {TextId::DartsResultDart1, "1st dart   {0}   {1} pt"},
    {TextId::DartsResultDart2, "2nd dart   {0}   {1} pt"},
    {TextId::DartsResultDart3, "3rd dart   {0}   {1} pt"},
    {TextId::DartsResultTotal, "TOTAL {0}"},
    {TextId::DartsBelowTonNote, "A ton (100 or more) opens the glass game:\nfind the bonus card among ten glasses\nand play the bonus game for medals."},
    {TextId::DartsTonNote, "A ton opens the glass game:\npick one of ten glasses; the bonus card\nopens the bonus game for medals."},
    {TextId::PayTableTitle, "PAY TABLE"},
    {TextId::PayPageDarts, "Throw three darts in the darts mode, then win medals on the bonus panels!"},
    {TextId::PayPageRoles, "WILD stands in for every symbol but the heart; in free spins it fills its reel and stays.\nThree hearts anywhere start {0} free spins!"},
    {TextId::PayPageLines, "25 active lines. Three or more of a symbol from the left reel pay."},
    {TextId::PayWildTitle, "WILD IN FREE SPINS"},
    {TextId::PayScatterTitle, "SCATTER × 3"},
    {TextId::PayScatterResult, "{0} FREE SPINS"},
    {TextId::FreeSpinResultTitle, "FREE SPINS RESULT"},
    {TextId::FreeSpinResultTotal, "TOTAL WIN"},
    {TextId::FreeSpinResultContinue, "CONTINUE"},
    {TextId::LastGamePaid, "The last game paid {0} (already in your balance)"},
    {TextId::LastBonusPaid, "The bonus game paid {0} (already in your balance)"},
    {TextId::LastJackpotPaid, "The jackpot paid {0} (already in your balance)"},
    {TextId::LastFreeSpinsTakenUp, "Free spins taken up: {0} left, paid so far {1}"},

    {TextId::BonusPanelAward, "Stage {0}: {1}x won"},
    {TextId::BonusJackpotAward, "Jackpot Chance: {0} won"},

    {TextId::RealityCheckTitle, "REALITY CHECK"},
    {TextId::RealityCheckBody, "You have played for {0}.\n{1} spins this session, net result {2} medals."},
    {TextId::RealityCheckContinue, "CONTINUE"},
    {TextId::RealityCheckStopAuto, "STOP AUTO SPIN"},
    {TextId::RealityCheckQuit, "QUIT"},

    {TextId::KeysTitle, "KEYS"},
    {TextId::KeysList,
     "Space / Enter\tspin\n"
     "Left / Right, - / +\tchange the bet\n"
     "A\tauto spin\n"
     "H\thelp\n"
     "P\tpay table\n"
     "R\thistory\n"
     "M\tmute\n"
     "F11 / Alt+Enter\tfull screen\n"
     "Tab / Shift+Tab\tshow the focus ring, next / previous\n"
     "Arrows\tmove the focus ring\n"
     "Enter / Space\tpress what has the ring\n"
     "Escape\thide the ring, close a window, quit\n"
     "Gamepad\tA press, B back, D-pad move"},
    {TextId::KeysListDevelopment, "F1\tframe times (development builds)"},

    {TextId::OptionReduceFlashing, "REDUCE FLASHING"},
    {TextId::OptionRealityCheck, "REALITY CHECK"},
    {TextId::OptionOn, "ON"},
    {TextId::OptionOff, "OFF"},
    {TextId::OptionMinutes, "{0} MIN"},
    {TextId::LabelHome, "HOME"},
    {TextId::LabelPays, "PAYS"},
    {TextId::LabelHelp, "HELP"},
    {TextId::LabelCloseHelp, "CLOSE HELP"},
    {TextId::LabelHistory, "HISTORY"},
    {TextId::LabelGetMedals, "GET MEDALS"},
    {TextId::LabelAuto, "AUTO"},
    {TextId::LabelYes, "OK"},
    {TextId::LabelCancel, "CANCEL"},
    {TextId::LabelClose, "OK"},
    {TextId::LabelSend, "OK"},
    {TextId::CaptionWin, "WIN"},
    {TextId::CaptionMedals, "MEDALS"},
    {TextId::CaptionCredits, "CREDITS"},
    {TextId::CaptionTotalBet, "TOTAL BET"},
    {TextId::CaptionLines, "LINES"},
    {TextId::CaptionBetPerLine, "BET / LINE"},
    {TextId::DebugSymbolBonus, "Bonus"},
    {TextId::DebugSymbolFreeSpin, "Free spin"},
    {TextId::DebugSymbolWild, "WILD"},
    {TextId::DebugSymbolBull, "Bull"},
    {TextId::DebugSymbolDarts, "Darts"},
    {TextId::DebugSymbolShirt, "Shirt"},
    {TextId::DebugSymbolCocktail, "Cocktail"},
    {TextId::DebugSymbol18, "18"},
    {TextId::DebugSymbol19, "19"},
    {TextId::DebugSymbol20, "20"},
    {TextId::DebugSymbolDartsBoard, "Darts board"},
    {TextId::DebugTeaseNormal, "Normal spin"},
    {TextId::DebugTeaseWildSlow, "Wild tease, slow"},
    {TextId::DebugTeaseReverse, "Stop right to left"},
    {TextId::DebugTeaseFreedom, "Freedom tease"},
    {TextId::DebugTeaseReel5, "Reel 5 tease"},
    {TextId::DebugTeaseSlow4, "Reel 4 slow tease"},
    {TextId::DebugTeaseSlow45, "Reels 4, 5 slow tease"},
    {TextId::DebugTeaseFreeSpinCertain, "Free spins certain"},
    {TextId::DebugTeaseHigh4, "Reel 4 fast tease"},
    {TextId::DebugTeaseHigh45, "Reels 4, 5 fast tease"},
    {TextId::DebugTeasePincer, "Pincer stop"},
    {TextId::DebugDartsNone, "None"},
    {TextId::DebugDartsReel, "Wild on reel {0}"},
    {TextId::DebugDartsReels, "Wilds on reels {0}"},
    {TextId::DebugPresetNone, "None"},
    {TextId::DebugPresetHit, "[Hit] no notice + {0}"},
    {TextId::DebugPresetFalse, "[False] no notice + {0}"},
    {TextId::DebugMenuTitle, "DEBUG MENU"},
    {TextId::DebugForcedStopsButton, "Forced stops"},
    {TextId::DebugForcedNoticesButton, "Forced notices"},
    {TextId::DebugNormalSpeed, "Normal spin (s a step)"},
    {TextId::DebugTeaseSpeed, "Tease spin (s a step)"},
    {TextId::DebugStopSteps, "Stop steps (10 = standard)"},
    {TextId::DebugEffectStartSteps, "Steps before the effects"},
    {TextId::DebugDartsWeight, "Darts mode entry weight"},
    {TextId::DebugDartsWeightShipped, "As shipped"},
    {TextId::DebugForcedStopsTitle, "Forced stops"},
    {TextId::DebugFollowToggle, "Ignore the draw, stop at these positions"},
    {TextId::DebugReelCaption, "Reel {0}"},
    {TextId::DebugTypeHint, "Click a number to type it; ±10 steps by ten"},
    {TextId::DebugForcedNoticesTitle, "Forced notices"},
    {TextId::DebugForceNotices, "Force notices"},
    {TextId::DebugUsePreset, "Use a preset"},
    {TextId::DebugFirstHalf, "First half"},
    {TextId::DebugCutIn, "Cut-in"},
    {TextId::DebugWeak, "Weak"},
    {TextId::DebugStrong, "Strong"},
    {TextId::DebugFrame, "Frame"},
    {TextId::DebugBlue, "Blue"},
    {TextId::DebugGreen, "Green"},
    {TextId::DebugRed, "Red"},
    {TextId::DebugHeart, "Heart"},
    {TextId::DebugSecondHalf, "Second half"},
    {TextId::DebugReelTease, "Reel tease"},
    {TextId::DebugStopTease, "Stop tease"},
    {TextId::DebugWildTease, "Wild tease"},
    {TextId::DebugDartsNotice, "Darts notice"},
    {TextId::DebugDarts, "Darts"},
    {TextId::DebugBack, "BACK"},
    {TextId::DebugClose, "CLOSE"},
};
// Checked while compiling, so a failure stops the build instead of showing up in the game. Its
// message gives the rule for editing the list: a new TextId needs a line above, and an id may not
// have two. Table relies on this because its constructor tests nothing itself: a missing id would
// leave an empty text in its slot, and of two lines for one id the later would silently replace
// the earlier.
static_assert(texts_detail::Complete(kEnglish), "every TextId needs exactly one non-empty English text");

// Turns the list, which is ordered for reading, into an array ordered by id, so that a lookup is
// one index step and not a search through the entries. It holds views and copies no characters;
// the texts themselves stay in static storage for the whole run, which is what lets English hand
// out views without anyone owning or freeing them.
struct Table {
    // One slot for each value from 0 up to, but not including, TextId::Count. Count therefore has
    // to stay above every real id and can have no text of its own: if Count were 3, the slots
    // would be 0, 1 and 2, and an entry with the value 3 would fall outside the array. The size
    // follows the enum, so adding an id before Count needs no change here.
    std::string_view text[static_cast<std::size_t>(TextId::Count)];
    // Every slot starts as an empty view and the loop then fills those that have an entry. The
    // constructor is constexpr so that kTable can be built by the compiler; anything added to it
    // must be allowed in a constant expression too.
    constexpr Table() : text{} {
        // The id's number picks the slot, and the entry's place in the list plays no part: an id
        // with the value 2 puts its text in text[2] whether its line is first or last. Regrouping
        // the lines above is therefore harmless, while renumbering the enum moves the slots and
        // the lookups together, since both use the same cast.
        for (const Entry& e : kEnglish) text[static_cast<std::size_t>(e.id)] = e.text;
    }
};
// Being constexpr, the table is complete before any code runs, so even the constructor of a global
// object in another source file can ask for a text without depending on the order in which globals
// are set up. It also turns an id outside the array into a compile error, because a constant
// expression may not write past the end of an array.
constexpr Table kTable;
}  // namespace

// Indexes directly with no range test, so id has to be a real one below TextId::Count; this
// matters where ids travel as plain integers, as the help topics do in BuildHelp, and are cast
// back. The view comes back raw, with {0} and {1} still in it, so a text with places for values is
// not ready to show: Say is the way to get it filled. The view stays valid for the whole run and
// may be kept.
std::string_view texts_detail::English(TextId id) { return kTable.text[static_cast<std::size_t>(id)]; }
