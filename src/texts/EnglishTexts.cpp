// The English player texts. Every TextId once; see PlayerTexts.h.
#include "texts/PlayerTexts.h"

namespace {
using texts_detail::Entry;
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
    {TextId::PayRoleScatter, "SCATTER: 3 anywhere start {0} free spins"},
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

    {TextId::TitleLanguageKey, "LANGUAGE: ENGLISH"},
    {TextId::TitleSubtitle, "DARTS & COCKTAIL VIDEO SLOT"},
    {TextId::TitleWindowBack, "BACK"},
    {TextId::TitleCautionHeader, "Attention: To players earlier\nthan Ver.1.0.3."},
    {TextId::TitleCautionBody,
     "Accounts using e-mail address can not be used due to\nnetwork system change. Please click the \"NETWORK\"\n"
     "on the title screen to create a new account.\n\n※Medals which we saved so far can continue to use\n"
     "after creating an account with this application."},
    {TextId::TitleNoticeHeader, "Notice: The Online Account Service Has Ended"},
    {TextId::TitleNoticeBody,
     "Thank you for playing.\n\n"
     "The online account service ended on March 31, 2023.\n\n"
     "The video slot stays playable as a stand-alone app.\n\n"
     "The personal data of registered customers will be erased."},

    {TextId::OptionHeader, "OPTION"},
    {TextId::OptionSound, "SOUND"},
    {TextId::OptionMusic, "MUSIC"},
    {TextId::OptionEffects, "EFFECTS"},
    {TextId::OptionMuted, "MUTED (M)"},
    {TextId::OptionLanguage, "LANGUAGE"},
    {TextId::OptionProfile, "PROFILE"},
    {TextId::OptionCredits, "CREDITS"},
    {TextId::OptionCancel, "CANCEL"},
    {TextId::OptionClose, "CLOSE"},
    {TextId::OptionMakerPlate, "Made by Darts Bar Games"},
    {TextId::OptionSchoolPlate, "With Bar Arts Academy"},
    {TextId::OptionStaff, "Design, art, sound and program: the Darts Bar team"},
    {TextId::OptionLinkQuestion, "Open this web site?"},
    {TextId::OptionLinkYes, "YES"},
    {TextId::OptionLinkNo, "NO"},
    {TextId::OptionNoLink, "(this build has no link here)"},
    {TextId::OptionProfileName, "Name: Zoraya"},
    {TextId::OptionProfileJob, "Job: the face of the darts bar"},
    {TextId::OptionProfileCocktail, "Best cocktail: the pink martini"},
    {TextId::OptionProfileDarts, "Darts: a master of the bull"},
    {TextId::OptionProfileSays, "Says: \"Let's play again tonight!\""},
    {TextId::OptionKeysClose, "CLOSE"},

    {TextId::RecallTitle, "GAME HISTORY"},
    {TextId::RecallHeadTime, "TIME"},
    {TextId::RecallHeadReels, "REELS"},
    {TextId::RecallHeadLineBet, "BET/LINE"},
    {TextId::RecallHeadTotalBet, "TOTAL BET"},
    {TextId::RecallHeadWin, "WIN"},
    {TextId::RecallHeadLines, "WINNING LINES"},
    {TextId::RecallSealLegend, "VERIFIED: REPLAYED FROM\nITS DRAW, SAME RESULT"},
    {TextId::RecallEmpty, "No plays recorded yet.\nPress SPIN to start playing!"},
    {TextId::RecallNewer, "◀ NEWER"},
    {TextId::RecallOlder, "OLDER ▶"},

    {TextId::SessionTitle, "THIS SESSION"},
    {TextId::SessionTimePlayed, "TIME PLAYED"},
    {TextId::SessionSpins, "SPINS"},
    {TextId::SessionStaked, "STAKED"},
    {TextId::SessionWon, "WON"},
    {TextId::SessionNet, "NET RESULT"},
    {TextId::SessionReceived, "FREE MEDALS RECEIVED"},

    {TextId::RecallBalanceHead, "BALANCE ({0})"},
    {TextId::RecallPage, "PAGE {0}"},
    {TextId::RecallFreeSpinsLeft, "{0} LEFT"},
    {TextId::RecallFreeSpin, "FREE SPIN\n{0}"},
    {TextId::RecallScatter, "SCATTER"},
    {TextId::RecallMoreLines, "  +{0} MORE"},
    {TextId::RecallLinesNotRecorded, "LINES NOT RECORDED"},
    {TextId::RecallRetrigger, "RETRIGGER! +{0} FREE SPINS"},
    {TextId::RecallFreeSpinsWonCount, "{0} FREE SPINS WON!"},
    {TextId::RecallFreeSpinsWon, "FREE SPINS WON!"},
    {TextId::RecallToSeriesTotal, "TO THE SERIES TOTAL"},
    {TextId::RecallSeriesTotal, "FREE SPINS TOTAL"},
    {TextId::RecallSeriesTotalOfSpins, "FREE SPINS TOTAL ({0} SPINS)"},
    {TextId::RecallBonusGame, "BONUS GAME"},
    {TextId::RecallJackpot, "JACKPOT"},
    {TextId::RecallTimeBonus, "TIME BONUS"},
    {TextId::RecallRewardedVideo, "REWARDED VIDEO"},
    {TextId::RecallDataReset, "DATA RESET"},
    {TextId::RecallAdjustment, "MEDAL ADJUSTMENT"},

    {TextId::SessionSummary, "THIS SESSION  {0}   {1} SPINS   STAKED {2}   WON {3}   NET {4}"},
    {TextId::SessionSummaryOneSpin, "THIS SESSION  {0}   {1} SPIN   STAKED {2}   WON {3}   NET {4}"},

    {TextId::BonusMedalsWon, "+{0} medals"},
    {TextId::BonusNothingWaiting, "No bonus game is waiting"},
    {TextId::BonusStage, "STAGE {0}"},
    {TextId::BonusNoPrize, "No prize"},
    {TextId::BonusJackpotChance, "JACKPOT CHANCE!"},
    {TextId::BonusNextStage, "NEXT STAGE!"},
    {TextId::BonusNoJackpot, "No jackpot this time"},
    {TextId::BonusMultiplierWin, "{0} WIN!"},
    {TextId::BonusJackpot, "JACKPOT!"},

    {TextId::DartsModeTitle, "DARTS MODE"},
    {TextId::DartsScoreCaption, "SCORE"},
    {TextId::DartsRoundCaption, "ROUND"},
    {TextId::DartsThrow, "THROW!"},
    {TextId::DartsPickGlass, "Pick one glass!"},
    {TextId::FeatureBackToSlot, "BACK TO SLOT"},
    {TextId::DartsBonusWon, "BONUS GAME!"},
    {TextId::DartsToBonus, "BONUS GAME ▶"},
    {TextId::DartsToGlassGame, "GLASS GAME ▶"},
    {TextId::DartsModeEntered, "DARTS MODE!"},

    {TextId::BonusTitle, "BONUS GAME"},
    {TextId::BonusJackpotChanceTitle, "JACKPOT CHANCE"},
    {TextId::BonusMedalsCaption, "MEDALS"},

    {TextId::FreeSpinStart, "FREE SPINS START!"},
    {TextId::FreeSpinWon, "FREE SPINS WON!"},
    {TextId::FreeSpinChooseShaker, "CHOOSE A SHAKER!"},
    {TextId::FreeSpinCongratulations, "CONGRATULATIONS!"},
    {TextId::FreeSpinCaption, "FREE SPINS"},

    {TextId::SaveRecoveredBalance, "The medal balance in the save could not be read. It was set to {0}, the balance after the last recorded play."},
    {TextId::SaveFreshBalance, "The medal balance in the save could not be read and no play is recorded, so it starts again at {0}."},
    {TextId::SaveChainBroken, "The medal records do not add up ({0} record {1}). The records are kept as they are for inspection."},
    {TextId::SaveChainBrokenBalanceSet,
     "The medal records do not add up ({0} record {1}). The balance was set to {2}, what the records show. "
     "The records are kept as they are for inspection."},
    {TextId::SaveFreeSpinStateSet, "The free spin state in the save did not follow from the records ({0}). It was set to what the records show."},
    {TextId::SaveRewardRefused, "A reward the records do not explain was not paid ({0})."},
    {TextId::SaveFindingSeparator, "; "},
    {TextId::SaveFindingFreeSpinsLeft, "free spins left {0}{1}, where the records leave {2}{3}"},
    {TextId::SaveFindingAwardMark, " with an award mark"},
    {TextId::SaveFindingAwardToDraw, " with an award to draw"},
    {TextId::SaveFindingSeriesSum, "a series sum of {0}, where its spins won {1}"},
    {TextId::SaveFindingVideoRewards, "{0} video rewards owed where the journal shows {1} videos watched and not paid"},
    {TextId::SaveFindingBonusGame, "a bonus game of grade {0} that no glass pick won"},
    {TextId::SaveFindingDartsStage, "a darts mode at stage {0} that no spin explains"},
    {TextId::SaveFindingDartsPoints, "darts points {0} where the spin drew {1}"},
};
static_assert(texts_detail::Complete(kEnglish), "every TextId needs exactly one non-empty English text");

struct Table {
    std::string_view text[static_cast<std::size_t>(TextId::Count)];
    constexpr Table() : text{} {
        for (const Entry& e : kEnglish) text[static_cast<std::size_t>(e.id)] = e.text;
    }
};
constexpr Table kTable;
}  // namespace

std::string_view texts_detail::English(TextId id) { return kTable.text[static_cast<std::size_t>(id)]; }
