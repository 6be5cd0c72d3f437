/*
 * Turns the session's figures into text, for the card's labels and for a one-line summary. Open
 * takes one snapshot of the figures and fills the labels before it shows the view. FixedUpdate
 * feeds the machine found by Start to the spin watch and closes the card when a spin begins.
 */
#include "frontend/PlaySessionCard.h"

#include <cmath>
#include <cstdio>

#include "controller/SlotMachine.h"
#include "frontend/SpinStartWatch.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/core/Engine.h"
#include "rules/MoneyRules.h"

namespace {

constexpr platform::Color kGain{0.45f, 1.0f, 0.55f, 1.0f};
constexpr platform::Color kLoss{1.0f, 0.45f, 0.45f, 1.0f};
constexpr platform::Color kEven{1.0f, 0.95f, 0.85f, 1.0f};

}  // namespace

std::string PlaySessionCard::PlayTimeText(double seconds) {
    // Negative time counts as zero and the cast drops fractions: 3849.9 becomes 3849, shown as
    // 1:04:09.
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

std::string PlaySessionCard::SignedAmount(double value, const std::function<std::string(double)>& amount) {
    // The sign is chosen on rounded cents, so -0.004 counts as zero and gets no minus, while -0.75
    // gives -75 and a minus before the absolute amount.
    const double cents = std::nearbyint(value * 100.0);
    if (cents == 0) return amount(0.0);
    return (cents > 0 ? "+" : "-") + amount(std::fabs(value));
}

std::string PlaySessionCard::SummaryText(const PlaySessionFigures& f, int language,
                                         const std::function<std::string(double)>& amount) {
    const std::string time = PlayTimeText(f.secondsPlayed);
    const std::string spins = std::to_string(f.spins);
    const std::string staked = amount(f.staked), won = amount(f.won), net = SignedAmount(f.net(), amount);
    const TextId id = f.spins == 1 ? TextId::SessionSummaryOneSpin : TextId::SessionSummary;
    return *PlayerText(id, language == 0 ? 0 : 1, {time, spins, staked, won, net});
}

PlaySessionFigures PlaySessionCard::FiguresOf(const platform::Engine& engine) {
    SaveSession* session = engine.Find<SaveSession>();
    return session ? session->Play().Figures() : PlaySessionFigures{};
}

void PlaySessionCard::Start() {
    if (!slotMachine) slotMachine = SpinStartWatch::FindSlotMachine(engine());
}

void PlaySessionCard::FixedUpdate() {
    // Started has to run on every step, even while the card is closed, because it records whether
    // the reels turn. With IsOpen tested first, a card opened during a spin would take that spin
    // for a new one and close at once.
    if (spinStart_.Started(slotMachine) && IsOpen()) Close();
}

void PlaySessionCard::Open() {
    const int language = SaveManager::LoadLanguageType();
    for (const LanguageLabel& l : fixedLabels) WriteLanguageText(l.label.Get(), l.texts, language);
    const PlaySessionFigures f = FiguresOf(engine());
    // Without a machine the amounts are still written, through MedalText.
    auto amount = [this](double v) { return slotMachine ? slotMachine->AmountText(v) : MedalText(v); };
    auto put = [](const platform::ComponentHandle<platform::Text>& label, std::string text) {
        if (label) label->text = std::move(text);
    };
    put(time, PlayTimeText(f.secondsPlayed));
    put(spins, std::to_string(f.spins));
    put(staked, amount(f.staked));
    put(won, amount(f.won));
    put(net, SignedAmount(f.net(), amount));
    put(received, amount(f.received));
    if (net) {
        // Rounded as in SignedAmount, so the colour agrees with the sign: a net of 0.004 is
        // neutral, not a gain.
        const double cents = std::nearbyint(f.net() * 100.0);
        net->color = cents > 0 ? kGain : cents < 0 ? kLoss : kEven;
    }
    if (view) view->SetActive(true);
}

void PlaySessionCard::Close() {
    if (view) view->SetActive(false);
}

bool PlaySessionCard::IsOpen() const { return view && view->activeSelf(); }
