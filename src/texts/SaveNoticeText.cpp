/*
 * Turns a save notice into text for the player. The findings are worded first and joined with the
 * language's separator, and the notice's kind then picks the sentence that they or the balance are
 * put into. Wording comes from the per-language tables through Say, and medal amounts go through
 * SaveManager's number format.
 */
#include "texts/SaveNoticeText.h"

#include "persistence/SaveManager.h"
#include "texts/PlayerTexts.h"

namespace {

std::string Say(TextId id, int language, std::initializer_list<std::string_view> values = {}) {
    // The dereference needs a language of 0 or 1 and an id below TextId::Count; SaveNoticeText
    // settles the language before any call.
    return *PlayerText(id, language, values);
}

std::string Medals(double v) { return SaveManager::DoubleToStringHaveMedalNum(v); }

std::string FindingText(const SaveNotice::Finding& f, int language) {
    using What = SaveNotice::Finding::What;
    const std::string found = std::to_string(f.found), proven = std::to_string(f.proven);
    switch (f.what) {
        case What::FreeSpinsLeft:
            // The marks are optional words: an empty string still takes its place in the list, so
            // proven stays value {2} whether or not foundMark is set. The temporary strings last
            // until Say has returned its own copy.
            return Say(TextId::SaveFindingFreeSpinsLeft, language,
                       {found, f.foundMark ? Say(TextId::SaveFindingAwardMark, language) : "", proven,
                        f.provenMark ? Say(TextId::SaveFindingAwardToDraw, language) : ""});
        case What::SeriesSum:
            return Say(TextId::SaveFindingSeriesSum, language, {Medals(f.foundMedals), Medals(f.provenMedals)});
        case What::VideoRewards: return Say(TextId::SaveFindingVideoRewards, language, {found, proven});
        case What::BonusGame: return Say(TextId::SaveFindingBonusGame, language, {found});
        case What::DartsStage: return Say(TextId::SaveFindingDartsStage, language, {found});
        case What::DartsPoints: return Say(TextId::SaveFindingDartsPoints, language, {found, proven});
    }
    return found;
}

}  // namespace

std::string SaveNoticeText(const SaveNotice& notice, int language) {
    // Any value but 0 counts as English, so 2 becomes 1 and Say gets a language that has a table.
    language = language == 0 ? 0 : 1;
    std::string findings;
    for (const SaveNotice::Finding& f : notice.findings) {
        if (!findings.empty()) findings += Say(TextId::SaveFindingSeparator, language);
        findings += FindingText(f, language);
    }
    switch (notice.kind) {
        case SaveNotice::Kind::BalanceFromRecords:
            return Say(TextId::SaveRecoveredBalance, language, {Medals(notice.balance)});
        case SaveNotice::Kind::BalanceFresh: return Say(TextId::SaveFreshBalance, language, {Medals(notice.balance)});
        case SaveNotice::Kind::ChainBroken:
            // Both sentences get the log as {0} and the sequence as {1}; the balance follows as
            // {2} only when it was set.
            return notice.balanceSet ? Say(TextId::SaveChainBrokenBalanceSet, language,
                                           {notice.log, std::to_string(notice.sequence), Medals(notice.balance)})
                                     : Say(TextId::SaveChainBroken, language, {notice.log, std::to_string(notice.sequence)});
        case SaveNotice::Kind::FreeSpinState: return Say(TextId::SaveFreeSpinStateSet, language, {findings});
        case SaveNotice::Kind::RewardRefused: return Say(TextId::SaveRewardRefused, language, {findings});
    }
    return findings;
}
