#include "rules/SpinReplay.h"

#include <cmath>
#include <memory>
#include <tuple>

#include "persistence/HistoryCheckpoint.h"
#include "persistence/MeterPayload.h"
#include "persistence/SaveManager.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"
#include "persistence/SaveStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/Lottery.h"
#include "persistence/JournalRecord.h"
#include "rules/LotteryBonusTypes.h"
#include "rules/LotteryDebugLink.h"
#include "rules/MachineModel.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"

namespace {

std::int64_t Cents(double v) { return static_cast<std::int64_t>(std::nearbyint(v * 100.0)); }

std::string Stops(const std::array<int, 5>& s) {
    std::string out;
    for (int v : s) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

}  // namespace

// The replayer's rules object, with the generator and the debug link it
// plays through; each spin plays on a scratch store of its own.
struct SpinReplayer::Machine {
    Machine() : lottery(1, shared) {
        lottery.debugFunc = &debug;
        lottery.spinHistory = false;
    }
    platform::RandomGenerator shared{1};
    Lottery lottery;
    LotteryDebugLink debug;
    // Held wilds: the grid the last free spin left for the next one of its
    // series (records are replayed in order); empty between series.
    std::optional<decltype(Lottery::wildZgrHoldState)> heldAfter;
};

SpinReplayer::SpinReplayer() : machine_(std::make_unique<Machine>()) {}
SpinReplayer::~SpinReplayer() = default;

std::string OtherModelRefusal(const SpinRecord& r) {
    const std::uint64_t installed = machine_model::InstalledDigest();
    if (!r.modelDigest || *r.modelDigest == installed) return {};
    return "decided under machine model " + machine_model::DigestText(*r.modelDigest) +
           ", not the model read now (" + machine_model::DigestText(installed) + ", " +
           machine_model::InstalledPath().string() + "); it is not decided again";
}

std::string ReplaySpin(const SpinRecord& record, ReplayedSpin* out) { return SpinReplayer().Replay(record, out); }

std::string SpinReplayer::Replay(const SpinRecord& r, ReplayedSpin* out) {
    if (!r.drawState || !r.sharedState) return "the record carries no generator state";
    if (std::string refusal = OtherModelRefusal(r); !refusal.empty()) return refusal;
    if (r.betStep < 0 || r.betStep >= PayData::BET_STEP_NUM) return "bet step " + std::to_string(r.betStep) + " is not one";
    Machine* replayer = machine_.get();
    // A scratch store of the spin's own, handed to the rules for this call.
    platform::MemoryKeyValueStore scratch;
    SaveStore saves(scratch);
    Lottery& l = replayer->lottery;
    l.saves = &saves;
    struct Unhand {
        Lottery& l;
        ~Unhand() { l.saves = nullptr; }
    } unhand{l};
    l.LotObj.test_random = platform::RandomGenerator::FromState(*r.drawState);
    replayer->shared = platform::RandomGenerator::FromState(*r.sharedState);
    l.money = r.balanceBefore;
    l.betIndex = r.betStep;
    l.bet = PayData::bettingTable[r.betStep];
    l.lineNum = PayData::LINE_NUM;
    l.totalBet = l.bet * l.lineNum;
    // A free spin starts with one more left than it leaves.
    l.totalFreeSpins = r.spinState == 1 ? r.freeSpinsLeft + 1 : 0;
    l.NowSpinState = r.spinState;
    // A spin starts with no held wilds, but for a free spin of a machine
    // with held wilds, which goes on from the wilds the spin before it held.
    l.wildZgrHoldState = {};
    if (l.heldWilds && r.spinState == 1 && replayer->heldAfter) l.wildZgrHoldState = *replayer->heldAfter;
    replayer->heldAfter.reset();
    replayer->debug.FollowLottery = !r.forced;
    if (r.forced) replayer->debug.reelStopPos = r.stops;
    l.dartsModeWeight = r.dartsWeight;
    l.RollStartLot();
    if (l.heldWilds && r.spinState == 1 && (l.totalFreeSpins > 0 || l.totalScatter >= 3)) {
        // The series goes on: its wilds are held as the settlement holds them.
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) l.WldZgrHoldStateUpdate(reel);
        replayer->heldAfter = l.wildZgrHoldState;
    }
    // The balance after the spin's own settlement (a series credit that
    // comes with a last free spin is the journal's, not the record's).
    const double win = static_cast<double>(l.bet * static_cast<float>(l.totalScore));
    const double after = r.spinState == 1 ? r.balanceBefore
                                          : SettleMoney(SettleMoney(r.balanceBefore - static_cast<double>(l.totalBet)) + win);
    if (out) {
        out->score = l.totalScore;
        const double claimedWin = static_cast<double>(r.lineBet * static_cast<float>(r.totalScore));
        out->claimedMoves = r.spinState == 1 ? claimedWin : r.balanceAfter - r.balanceBefore;
        out->moves = r.spinState == 1 ? win : after - r.balanceBefore;
    }

    if (l.NowSpinState != r.spinState) return "spin state " + std::to_string(l.NowSpinState) + ", recorded " + std::to_string(r.spinState);
    if (l.reelStopPos != r.stops) return "stops " + Stops(l.reelStopPos) + ", recorded " + Stops(r.stops);
    // The raw window, and the judged one (wilds expanded and held).
    for (auto [what, window, grid] : {std::tuple{"window", &r.window, &l.zgrCountArry},
                                      std::tuple{"judged window", &r.judged, &l.winJudgeZgr}}) {
        if (!*window) continue;
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t reel = 0; reel < 5; ++reel) {
                if ((*grid)[row][reel] != (**window)[row * 5 + reel]) {
                    return std::string("the ") + what + " differs at row " + std::to_string(row) + ", reel " +
                           std::to_string(reel + 1);
                }
            }
        }
    }
    if (l.totalScore != r.totalScore) return "score " + std::to_string(l.totalScore) + ", recorded " + std::to_string(r.totalScore);
    if (r.freeSpinsWon && (l.totalScatter >= 3) != *r.freeSpinsWon) return "free spins won differ";
    // The darts mode's points are the cause of its glass game and bonus
    // game. (A record without them either won none or was written before
    // they were kept; either way it explains no glass game.)
    if (r.dartsPoints && (!l.nowDartsMode || l.DartsModePointResult != *r.dartsPoints)) {
        return l.nowDartsMode ? "darts points " + std::to_string(l.DartsModePointResult) + ", recorded " +
                                    std::to_string(*r.dartsPoints)
                              : "no darts mode, recorded one of " + std::to_string(*r.dartsPoints) + " points";
    }
    if (l.totalFreeSpins != r.freeSpinsLeft) {
        return "free spins left " + std::to_string(l.totalFreeSpins) + ", recorded " + std::to_string(r.freeSpinsLeft);
    }
    if (Cents(after) != Cents(r.balanceAfter)) {
        return "balance after " + SaveManager::DoubleToStringHaveMedalNum(after) + ", recorded " +
               SaveManager::DoubleToStringHaveMedalNum(r.balanceAfter);
    }
    if (out) {
        out->glassGrades.clear();
        if (l.nowDartsMode && l.DartsModePointResult >= Lottery::ScoreLowTon) {
            // The deal as the glass game reads it; a prize glass wins the
            // grade the pick gives it.
            const bool high = saves.LoadDartsResultHattrick() || l.DartsModePointResult >= Lottery::ScoreHighTon;
            for (std::size_t n = 0; n < l.CLEAR_GAME_GLASS_ARRAY.size(); ++n) {
                out->glassGrades.push_back(saves.LoadClearGameMedalArray(static_cast<int>(n)) == 1 ? (high ? 3 : 1) : 0);
            }
        }
        out->drawAfter = l.LotObj.test_random.GetState();
        out->awardCount.reset();
        if (r.spinState == 0 && l.totalScatter >= 3) {
            // The award's count is drawn next, before the series' first spin.
            saves.SaveGetFreeSpinGame();
            l.LotteryFreeSpinGameNum();
            out->awardCount = saves.LoadFreeSpinGameNum();
            out->drawAfterAward = l.LotObj.test_random.GetState();
        }
    }
    return {};
}

std::optional<ReplayedBonus> ReplayBonusDraw(const JournalDetail& detail) {
    if (!detail.bonusDraw || !detail.bonusShared) return std::nullopt;
    // A scratch store of the draw's own, handed to the rules for this call.
    platform::MemoryKeyValueStore scratch;
    SaveStore saves(scratch);
    platform::RandomGenerator shared = platform::RandomGenerator::FromState(*detail.bonusShared);
    Lottery l(1, shared);
    l.saves = &saves;
    l.LotObj.test_random = platform::RandomGenerator::FromState(*detail.bonusDraw);
    if (detail.jackpotAlone) {
        l.LotteryJackpotChance();
    } else {
        saves.SaveDartsScoreResult(detail.grade.value_or(0));
        l.LotteryTableSelect();
        l.LotteryBounsGameFirstPanel();
    }
    ReplayedBonus paid;
    for (const BonusChainStep& step : l.TakeBonusChain()) {
        if (step.kind == BonusChainStep::Kind::PanelAward) {
            paid.panelCents += Cents(static_cast<double>(l.totalBet * static_cast<float>(step.multiplier)));
        } else if (step.kind == BonusChainStep::Kind::JackpotAward) {
            const float amount = step.lotType == static_cast<int>(JACKPOTCHANCE_TYPE::MINI)   ? Lottery::jackpotChanceMini
                                 : step.lotType == static_cast<int>(JACKPOTCHANCE_TYPE::MEGA) ? Lottery::jackpotChanceMega
                                                                                              : Lottery::jackpotChanceGiga;
            paid.jackpotCents += Cents(static_cast<double>(amount));
        }
    }
    return paid;
}

std::string FollowsInChain(const SpinRecord& previous, const ReplayedSpin& replayed, const SpinRecord& next) {
    if (!next.drawState) return {};
    const bool award = replayed.awardCount.has_value();
    const auto& expected = award ? replayed.drawAfterAward : replayed.drawAfter;
    if (*next.drawState != expected) {
        return "its draw generator is not the one spin " + std::to_string(previous.sequence) + " left";
    }
    if (award && next.spinState == 1 && next.freeSpinsLeft != *replayed.awardCount - 1) {
        return "a series' first free spin with " + std::to_string(next.freeSpinsLeft) + " left, where the award drew " +
               std::to_string(*replayed.awardCount);
    }
    return {};
}

std::optional<std::array<std::uint64_t, 4>> ChainContinuation(const SpinRecord& newest, bool awardDrawn) {
    ReplayedSpin replayed;
    if (!ReplaySpin(newest, &replayed).empty()) return std::nullopt;
    if (replayed.awardCount && awardDrawn) return replayed.drawAfterAward;
    return replayed.drawAfter;
}

void ContinueDrawChain(Lottery& lottery, const platform::KeyValueStore& store) {
    const auto newest = store.ReadRecords(SpinHistory::kLog, 1);
    std::optional<SpinRecord> record;
    if (!newest.empty()) {
        record = MeterPayload::ReadSpin(newest.front().payload);
        if (record) record->sequence = newest.front().sequence;
    } else if (const auto checkpoint = HistoryCheckpoints::Read(store).checkpoint) {
        record = checkpoint->tail;  // every spin record folded into the checkpoint
    }
    if (!record) return;
    // The award mark is cleared in the transaction that draws the count.
    const bool awardDrawn = !SaveManager::LoadGetFreeSpinGame();
    const auto state = ChainContinuation(*record, awardDrawn);
    if (!state) {
        platform::Log::Warning("SpinReplay: spin record " + std::to_string(record->sequence) +
                               " cannot be decided again; the draws start afresh");
        return;
    }
    lottery.LotObj.test_random = platform::RandomGenerator::FromState(*state);
}
