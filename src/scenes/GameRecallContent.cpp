/*
 * Builds two hidden overlays on the system canvas: a paged table of past spins and journal
 * entries, and a card of session totals. The builders create the objects and store pointers to
 * them in a GameRecallScreen or PlaySessionCard component, leaving the changing values for that
 * component to fill in. Captions with constant wording start out empty and are registered in
 * fixedLabels together with their texts. Buttons call back into the component through a handle. In
 * both overlays the component sits on a root object and a child view is what gets hidden, so the
 * root stays active.
 */
#include "scenes/GameRecallContent.h"

#include <string>

#include "frontend/GameRecallScreen.h"
#include "frontend/PlaySessionCard.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "texts/LanguageText.h"

using namespace platform;

namespace {

// The recall screen's layout: reference units, origin at the screen centre
// (where the panel sits), y up. One row is a lacquered bar across the
// panel; its columns are placed by their centres.
namespace layout {
constexpr Vec2 kPanelSize{1080, 620};
constexpr Vec3 kTitle{0, 264, 0};  // on the panel art's plaque
constexpr Vec2 kTitleSize{380, 46};
constexpr Vec3 kClose{500, 244, 0};  // in the corner, clear of the title plaque
constexpr Vec2 kCloseSize{64, 64};
constexpr Vec3 kSession{0, 218, 0};
constexpr Vec2 kSessionSize{1000, 26};
constexpr float kHeadY = 189;
// Six rows are what fits: the last one is centred at 150 - 5 * 68 = -190 and ends at -222, just
// above the page buttons, whose top edge is -237. A seventh would land on the footer.
constexpr std::size_t kRows = 6;
constexpr float kFirstRowY = 150, kRowStep = 68;
constexpr Vec2 kRowSize{1020, 64};
// Column centres and widths.
constexpr float kTimeX = -450, kReelsX = -335, kLineBetX = -218, kTotalBetX = -118, kWinX = -5, kLinesX = 178,
                kBalanceX = 405;
// Full box widths around the centres above, so a column covers centre ± width / 2: Time runs from
// -505 to -395, where Reels begins. Moving one column means checking its neighbours' edges.
constexpr float kTimeW = 110, kReelsW = 120, kLineBetW = 96, kTotalBetW = 110, kWinW = 110, kLinesW = 250,
                kBalanceW = 220;
constexpr Vec2 kWindowFrame{120, 60};
// Five cells across take 110 units and three down take 51, which leaves a small margin inside the
// 120 by 60 frame. Enlarge the frame along with the cells.
constexpr Vec2 kCell{22, 17};  // five reels by three rows inside the frame
constexpr Vec3 kSeal{kReelsX + kWindowFrame.x / 2 - 3, kWindowFrame.y / 2 - 5, 0};  // over the frame's top right corner
constexpr Vec2 kSealSize{22, 22};
// Spans x -395 to -55, starting where the time column ends, so a journal row still has its time,
// win and balance beside the badge.
constexpr Vec3 kBadge{-225, 0, 0};  // a journal entry's cause, over the reels and bet columns
constexpr Vec2 kBadgeSize{340, 44};
constexpr float kFooterY = -262;
constexpr float kPageButtonX = 190;
constexpr Vec2 kPageButtonSize{170, 50};
constexpr Vec3 kLegendSeal{-480, kFooterY, 0};  // left of NEWER: what the seals mean
// The box runs from -460 to -280, between the seal at -480 and the left page button, whose edge is
// at -275. Longer wording has no room to grow sideways.
constexpr Vec3 kLegend{-370, kFooterY, 0};
constexpr Vec2 kLegendSize{180, 40};
constexpr Vec3 kEmpty{0, 10, 0};

// The session card, a little above the centre so the meters stay in view.
constexpr Vec3 kCard{0, 30, 0};
constexpr Vec2 kCardSize{470, 330};
constexpr float kCardTitleY = 122;
// Line i sits at 72 - 33 * i, so the sixth is at -93. A seventh would come to -126 and collide
// with the hint at -130.
constexpr float kCardFirstY = 72, kCardStep = 33;
constexpr float kCardCaptionX = -200, kCardValueX = 200;  // captions flush left, values flush right
constexpr Vec2 kCardCellSize{200, 30};
constexpr float kCardHintY = -130;
}  // namespace layout

constexpr Color kCream = ui_parts::kCream;
constexpr Color kGold = ui_parts::kGold;
constexpr Color kDim{0.62f, 0.55f, 0.5f, 1.0f};
// The position in this list becomes the index in the screen's symbolArt, so the order matters and
// must not be sorted. The length is repeated in the loop that copies it.
constexpr const char* kSymbolArt[11] = {"bonus", "freespin", "wild", "bull", "darts", "shirt",
                                        "cocktail", "18", "19", "20", "dartsboard"};

// Creates the label with no text; the wording comes later, through fixedLabels or from the
// component that holds the pointer. An `outline` of 0 turns the outline off, any positive value is
// its width.
Text& Label(Engine& e, GameObject& parent, const char* name, Vec3 at, float size, Color color, Vec2 box,
            TextAnchor alignment = TextAnchor::MiddleCenter, float outline = 1.5f) {
    Text& t = ui_parts::AddLabel(e, parent, name, at, "", size, color, box);
    t.alignment = alignment;
    t.outline = outline > 0;
    t.outlineWidth = outline;
    return t;
}

// Makes one table row that can serve as a spin or as a journal entry. Plate, time, date, win and
// balance hang on the row itself and are shared; the rest is split between two child groups that
// can be switched as a whole.
GameRecallScreen::Row BuildRow(Engine& e, GameObject& view, std::size_t index) {
    using namespace layout;
    GameRecallScreen::Row row;
    GameObject& root = e.CreateObject("Row" + std::to_string(index), &view);
    root.transform().localPosition = {0, kFirstRowY - kRowStep * static_cast<float>(index), 0};
    row.root = &root;
    row.plate = &ui_parts::AddPicture(e, root, "Plate", {0, 0, 0}, "recall/row_spin", kRowSize);
    row.time = &Label(e, root, "Time", {kTimeX, 9, 0}, 19, kCream, {kTimeW, 26});
    row.date = &Label(e, root, "Date", {kTimeX, -15, 0}, 12, kDim, {kTimeW, 18}, TextAnchor::MiddleCenter, 0);
    row.win = &Label(e, root, "Win", {kWinX, 0, 0}, 19, kGold, {kWinW, 30});
    row.balance = &Label(e, root, "Balance", {kBalanceX, 0, 0}, 16, kCream, {kBalanceW, 30});

    GameObject& spin = e.CreateObject("Spin", &root);
    row.spinParts = &spin;
    ui_parts::AddPicture(e, spin, "Frame", {kReelsX, 0, 0}, "recall/window_frame", kWindowFrame);
    for (int r = 0; r < 3; ++r) {
        for (int reel = 0; reel < 5; ++reel) {
            // Row 0 of the window is the bottom row.
            const Vec3 at{kReelsX + kCell.x * static_cast<float>(reel - 2), kCell.y * static_cast<float>(r - 1), 0};
            // Cells are stored row by row from the bottom left: r = 2, reel = 4 is index 14 at x =
            // -335 + 22 * 2 = -291, y = 17. Code that fills the cells has to use the same r * 5 +
            // reel order.
            row.cells[static_cast<std::size_t>(r * 5 + reel)] =
                &ui_parts::AddPicture(e, spin, ("Cell" + std::to_string(r * 5 + reel)).c_str(), at, "",
                                      {kCell.x - 1, kCell.y - 1});
        }
    }
    row.seal = &ui_parts::AddPicture(e, spin, "Seal", kSeal, "recall/seal_verified", kSealSize);
    row.lineBet = &Label(e, spin, "LineBet", {kLineBetX, 0, 0}, 17, kCream, {kLineBetW, 30});
    row.totalBet = &Label(e, spin, "TotalBet", {kTotalBetX, 0, 0}, 17, kCream, {kTotalBetW, 50});
    row.lines = &Label(e, spin, "Lines", {kLinesX, 9, 0}, 14, kCream, {kLinesW, 40}, TextAnchor::MiddleLeft, 0);
    row.lines->wrap = false;
    row.note = &Label(e, spin, "Note", {kLinesX, -18, 0}, 13, ui_parts::kNeonPink, {kLinesW, 18},
                      TextAnchor::MiddleLeft, 1.2f);

    GameObject& journal = e.CreateObject("Journal", &root);
    row.journalParts = &journal;
    ui_parts::AddPicture(e, journal, "Badge", kBadge, "recall/badge", kBadgeSize);
    row.cause = &Label(e, journal, "Cause", kBadge, 19, kGold, {kBadgeSize.x - 20, 34});
    // A new row starts out as a spin row, with the Spin group active and this one hidden.
    journal.SetActive(false);
    return row;
}

GameRecallScreen& BuildRecallScreen(Engine& e, GameObject& systemCanvas) {
    using namespace layout;
    GameObject& root = e.CreateObject("GameRecall", &systemCanvas);
    // The component goes on the root and not on the view, so hiding the view does not deactivate
    // the object that carries it.
    auto& screen = root.AddComponent<GameRecallScreen>();
    GameObject& view = e.CreateObject("View", &root);
    screen.view = &view;
    ui_parts::AddShield(e, view, 0.6f);  // swallows taps meant for the machine
    ui_parts::AddPicture(e, view, "Panel", {0, 0, 0}, "paytable/panel", kPanelSize);
    Text& title = Label(e, view, "Title", kTitle, 28, {1.0f, 0.9f, 0.55f, 1.0f}, kTitleSize);
    // Pairs the label with its wording in the player's languages. A constant caption left out of
    // this list would stay blank, because Label sets no text.
    screen.fixedLabels.push_back({&title, PlayerTexts(TextId::RecallTitle)});
    screen.session = &Label(e, view, "Session", kSession, 16, kGold, kSessionSize);

    struct Head {
        const char* name;
        float x, w;
        LanguageTexts texts;
    };
    // Headings reuse the x and width constants of the row cells, which keeps them over their
    // columns when the layout changes.
    const Head heads[] = {{"TimeHead", kTimeX, kTimeW, PlayerTexts(TextId::RecallHeadTime)},
                          {"ReelsHead", kReelsX, kReelsW, PlayerTexts(TextId::RecallHeadReels)},
                          {"LineBetHead", kLineBetX, kLineBetW, PlayerTexts(TextId::RecallHeadLineBet)},
                          {"TotalBetHead", kTotalBetX, kTotalBetW, PlayerTexts(TextId::RecallHeadTotalBet)},
                          {"WinHead", kWinX, kWinW, PlayerTexts(TextId::RecallHeadWin)},
                          {"LinesHead", kLinesX, kLinesW, PlayerTexts(TextId::RecallHeadLines)}};
    for (const Head& h : heads) {
        Text& t = Label(e, view, h.name, {h.x, kHeadY, 0}, 14, kGold, {h.w, 22}, TextAnchor::MiddleCenter, 0);
        // Compares contents, since == on two char pointers would compare addresses. The heading is
        // left-aligned to match the Lines text in the rows, which has the same centre and width.
        if (std::string(h.name) == "LinesHead") t.alignment = TextAnchor::MiddleLeft;
        screen.fixedLabels.push_back({&t, h.texts});
    }
    // Kept out of the table above and out of fixedLabels: the screen gets its own pointer to this
    // heading, and its wording is not set here.
    screen.balanceHeader = &Label(e, view, "BalanceHead", {kBalanceX, kHeadY, 0}, 14, kGold, {kBalanceW, 22},
                                  TextAnchor::MiddleCenter, 0);

    for (std::size_t i = 0; i < kRows; ++i) screen.rows.push_back(BuildRow(e, view, i));
    for (std::size_t i = 0; i < 11; ++i) screen.symbolArt[i] = std::string("slot/sym_") + kSymbolArt[i];
    // Both lists are positional. The first entries are the same art BuildRow gives a new row's
    // plate and seal, so keep the two places in step.
    screen.plateArt = {"recall/row_spin", "recall/row_free", "recall/row_journal"};
    screen.sealArt = {"recall/seal_verified", "recall/seal_mismatch"};
    ui_parts::AddPicture(e, view, "LegendSeal", kLegendSeal, "recall/seal_verified", kSealSize);
    Text& legend = Label(e, view, "Legend", kLegend, 12, kDim, kLegendSize, TextAnchor::MiddleLeft, 0);
    screen.fixedLabels.push_back({&legend, PlayerTexts(TextId::RecallSealLegend)});

    Text& empty = Label(e, view, "Empty", kEmpty, 24, kCream, {800, 90});
    // Registered twice on purpose: this pointer lets the screen reach the message itself, while
    // fixedLabels supplies its wording.
    screen.emptyText = &empty;
    screen.fixedLabels.push_back({&empty, PlayerTexts(TextId::RecallEmpty)});

    ComponentHandle<GameRecallScreen> handle(&screen);
    // The helper captures locals by reference, which is fine because it is called only within this
    // function. The click callback inside outlives the call, so it copies `handle` and `older` and
    // tests the handle on each tap.
    auto pageButton = [&](const char* name, float x, LanguageTexts texts, bool older) -> GameObject& {
        GameObject& b = ui_parts::AddPressable(e, view, name, {x, kFooterY, 0}, "slot/btn_side", kPageButtonSize,
                                               [handle, older] {
                                                   if (!handle) return;
                                                   if (older) handle->NextPage();
                                                   else handle->PreviousPage();
                                               });
        Text& t = Label(e, b, "Text", {0, 0, 0}, 19, ui_parts::kInk, {kPageButtonSize.x - 16, 36},
                        TextAnchor::MiddleCenter, 0);
        screen.fixedLabels.push_back({&t, std::move(texts)});
        return b;
    };
    // Pages run from newest to oldest: the left button reads "newer" and calls PreviousPage, the
    // right one reads "older" and calls NextPage.
    screen.previousButton = &pageButton("PreviousButton", -kPageButtonX, PlayerTexts(TextId::RecallNewer), false);
    screen.nextButton = &pageButton("NextButton", kPageButtonX, PlayerTexts(TextId::RecallOlder), true);
    screen.pageLabel = &Label(e, view, "PageLabel", {0, kFooterY, 0}, 20, kGold, {200, 30});
    ui_parts::AddPressable(e, view, "CloseButton", kClose, "paytable/close", kCloseSize, [handle] {
        if (handle) handle->Close();
    });
    view.SetActive(false);
    return screen;
}

PlaySessionCard& BuildSessionCard(Engine& e, GameObject& systemCanvas) {
    using namespace layout;
    GameObject& root = e.CreateObject("SessionCard", &systemCanvas);
    auto& card = root.AddComponent<PlaySessionCard>();
    ComponentHandle<PlaySessionCard> handle(&card);
    // The whole screen is the card's close button.
    GameObject& view = ui_parts::AddPressable(e, root, "View", {0, 0, 0}, "", {kReferenceWidth, kReferenceHeight},
                                              [handle] {
                                                  if (handle) handle->Close();
                                              });
    // Relies on AddPressable having put an Image on the object. The translucent black lets the
    // game show dimly behind the card.
    view.GetComponent<Image>()->color = {0, 0, 0, 0.45f};
    card.view = &view;
    GameObject& panel = e.CreateObject("Card", &view);
    panel.transform().localPosition = kCard;
    // The panel ignores taps, so a tap on the card's background also reaches the full-screen
    // button beneath and closes it.
    panel.AddComponent<Image>("slot/panel", kCardSize).raycastTarget = false;
    Text& title = Label(e, panel, "Title", {0, kCardTitleY, 0}, 26, {1.0f, 0.9f, 0.55f, 1.0f}, {400, 36});
    card.fixedLabels.push_back({&title, PlayerTexts(TextId::SessionTitle)});
    struct Line {
        const char* name;
        LanguageTexts caption;
        ComponentHandle<Text>* value;
    };
    // Order here is the order on the card from top to bottom. The last member points at the card's
    // own handle, which the loop fills once the value label exists.
    const Line lines[] = {{"Time", PlayerTexts(TextId::SessionTimePlayed), &card.time},
                          {"Spins", PlayerTexts(TextId::SessionSpins), &card.spins},
                          {"Staked", PlayerTexts(TextId::SessionStaked), &card.staked},
                          {"Won", PlayerTexts(TextId::SessionWon), &card.won},
                          {"Net", PlayerTexts(TextId::SessionNet), &card.net},
                          {"Received", PlayerTexts(TextId::SessionReceived), &card.received}};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const float y = kCardFirstY - kCardStep * static_cast<float>(i);
        const Line& l = lines[i];
        // Labels are placed by their centres, so half a cell is added to reach the flush edge:
        // -200 + 100 = -100 gives a box from -200 to 0. The value's box mirrors it, from 0 to 200.
        Text& caption = Label(e, panel, (std::string(l.name) + "Caption").c_str(),
                              {kCardCaptionX + kCardCellSize.x / 2, y, 0}, 17, kGold, kCardCellSize,
                              TextAnchor::MiddleLeft, 0);
        card.fixedLabels.push_back({&caption, l.caption});
        Text& value = Label(e, panel, l.name, {kCardValueX - kCardCellSize.x / 2, y, 0}, 21, kCream, kCardCellSize,
                            TextAnchor::MiddleRight);
        value.wrap = false;  // a wrapped right-aligned line would lose its outline's last pixels
        *l.value = &value;
    }
    Text& hint = Label(e, panel, "Hint", {0, kCardHintY, 0}, 13, kDim, {400, 20}, TextAnchor::MiddleCenter, 0);
    card.fixedLabels.push_back({&hint, PlayerTexts(TextId::RecallCloseHint)});
    view.SetActive(false);
    return card;
}

}  // namespace

// Both overlays come back with their views inactive; the returned components are the caller's way
// to open them.
GameRecallContent BuildGameRecall(Engine& engine, GameObject& systemCanvas) {
    GameRecallContent out;
    out.recall = &BuildRecallScreen(engine, systemCanvas);
    out.session = &BuildSessionCard(engine, systemCanvas);
    return out;
}
