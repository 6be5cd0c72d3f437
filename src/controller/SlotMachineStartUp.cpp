// SlotMachine: tables, and what happens when the game scene starts (links,
// rules object, labels, reel arena, resumed state).
#include <cstdio>

#include "controller/ButtonActivater.h"
#include "controller/HandedObjects.h"
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/services/SystemInfo.h"
#include "platform/core/Log.h"
#include "rules/PayData.h"
#include "controller/LotteryObject.h"
#include "reels/CoinDrop.h"
#include "reels/HighlightLine.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "reels/VantrelUtility.h"
#include "reels/WildBrunch.h"

namespace {
// Pads the number to three digits: Numbered("Line", 1) gives "Line001". The buffer holds 31
// characters and snprintf cuts off the rest silently, so a longer prefix would give a wrong scene
// name, not an error.
std::string Numbered(const char* prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d", prefix, n);
    return buf;
}
}  // namespace

std::unique_ptr<platform::Component> SlotMachine::Clone() const {
    auto copy = std::make_unique<SlotMachine>(*this);
    copy->rotation.Bind(*copy);
    copy->freeSpin.Bind(*copy);
    copy->autoPlay.Bind(*copy);
    copy->getMedals.Bind(*copy);
    copy->sounds.Bind(*copy);
    copy->popups.Bind(*copy);
    copy->saveNotices.Bind(*copy);
    copy->result.Bind(*copy);
    return copy;
}

namespace {
// Looks up a component by its own type T. A missing object gives null instead of an error, so
// optional scene parts can be absent and the caller has to test the result.
template <class T>
T* FindOn(platform::Engine& e, std::string_view path) {
    platform::GameObject* o = e.FindNamed(path);
    return o ? o->GetComponent<T>() : nullptr;
}
// A component on `path` that derives from the link type L.
template <class L>
L* FindLink(platform::Engine& e, std::string_view path) {
    platform::GameObject* o = e.FindNamed(path);
    if (!o) return nullptr;
    // The cast checks the real type of each component, so L can be a plain interface unrelated to
    // Component. If two components on the object implement L, the first in Components() order is
    // taken.
    for (platform::Component* c : o->Components()) {
        if (auto* l = dynamic_cast<L*>(c)) return l;
    }
    return nullptr;
}
}  // namespace

// Start-up in the order its parts depend on: the screen, the partners and
// sounds, the scene's named objects, the rules object, then the state the
// save holds.
void SlotMachine::Start() {
    // Each call uses what an earlier one stored: ConnectRules tests the wildBrunch found with the
    // partners, and RestoreFromSave needs the labels and cell template from FindSceneObjects and
    // the lottery pointer from ConnectRules, which it uses without a test.
    ApplyScreenSettings();
    FindPartnersAndSounds();
    FindSceneObjects();
    ConnectRules();
    RestoreFromSave();
}

void SlotMachine::ApplyScreenSettings() {
    auto& e = engine();
    // Frame rate, volumes, screen.
    e.time().SetTargetFrameRate(60);
    soundVolumeChange = FindLink<SoundVolumeLink>(e, "SoundVolumeChangeScripts");
    // Without the volume object the saved volumes are simply not applied, and start-up goes on.
    if (soundVolumeChange) {
        soundVolumeChange->LoadSoundBgmVolume(SaveManager::LoadBgmVolume());
        soundVolumeChange->LoadSoundSeVolume(SaveManager::LoadSeVolume());
    }
    e.time().SetKeepScreenAwake(true);
    // Zero means that no hook is registered yet, so a repeated call does not add a second phase
    // line to the dump. The lambda captures this, so the hook must not outlive the object.
    if (dumpHook_ == 0) {
        dumpHook_ = e.AddDumpHook([this](std::vector<std::string>& lines) {
            lines.push_back(std::string("SlotMachine phase: ") + SpinPhaseName(Phase()));
        });
    }
}

void SlotMachine::FindPartnersAndSounds() {
    auto& e = engine();
    aoriReelEffectBrunch = e.FindNamed("AoriReelEffectController");
    wildBrunch = FindOn<WildBrunch>(e, "wildExpantionController");
    getMedals.adsManager = FindOn<AdsManager>(e, AdsManager::kObjectName);
    ShowBanner(false);
    sounds.FindSources(e);
    autoPlay.autoSpinGameNum = 0;
    panel.FindObjects(e);
}

void SlotMachine::FindSceneObjects() {
    auto& e = engine();
    auto obj = [&](std::string_view path) { return e.FindNamed(path); };
    auto text = [&](std::string_view path) { return FindOn<platform::Text>(e, path); };
    // The auto spin controls: handed over by the builder, else found by name.
    handed::Find(e, autoPlay.AutoSpinButton, "AutoSpinButton");
    handed::Find(e, autoPlay.DummyAutoSpinButton, "DummyAutoSpinButton");
    handed::Find(e, autoPlay.autoSpinsLabel, "AutoSpinsLabel");
    handed::Find(e, autoPlay.AutoSpinNumSelect, "AutoSpinNumSelect");
    if (!autoPlay.AutoSpinAnimator && autoPlay.AutoSpinNumSelect) {
        autoPlay.AutoSpinAnimator = autoPlay.AutoSpinNumSelect->GetComponent<platform::Animator>();
    }
    handed::Find(e, autoPlay.autoPlaceSkipButton, "AutoPlaceSkipButton");
    // The debug panel and its tuning labels exist in development builds only;
    // a release scene has none, and that is no missing object.
    if (platform::SystemInfo::IsDevelopmentBuild()) {
        DebugPanel = obj("DebugPanel");
        NormalSpeedLabel = text("NormalSpeedLabel");
        AoriSpeedLabel = text("AoriSpeedLabel");
        ReelStopKomaCountLabel = text("ReelStopKomaCountLabel");
        ReelEffectStartCountLabel = text("ReelEffectStartCountLabel");
    }
    getMedals.GetMedalPushEffect = obj("GetMedalPushEffect");
    getMedals.GetMedalEffect = obj("GetMedalEffect");
    getMedals.GetMedalEffect_Reward = obj("GetMedalEffect_Reward");
    getMedals.adPopupBg = obj("adPopupBg");
    getMedals.adButton = obj("adPopupBg/adButton");
    handed::Find(e, autoPlay.autoPlayMagnificate[0], "SpeedX1Toggle");
    handed::Find(e, autoPlay.autoPlayMagnificate[1], "SpeedX2Toggle");
    notices.FindObjects(e);
    saveNotices.FindObjects();
    if (!cellItemTemplate) cellItemTemplate = obj("CellItemTemplate");
    freeSpin.FindFreeSpinObjects();
    autoPlay.FindAutoStopObjects();
    popups.FindObjects();

    // Hidden at start.
    for (const char* name : {"fxTitleObject", "FreeSpinBg", "FreeSpinBgEf", "adPopupBg", "GetMedalEffect_Reward"}) {
        if (platform::GameObject* o = obj(name)) o->SetActive(false);
    }
    if (panel.freeSpinsEfObject) panel.freeSpinsEfObject->SetActive(false);
    SetButtonSprite(panel.btnStop, panel.pushSpinSprite[0], true);
    if (panel.btnStop) panel.btnStop->SetActive(false);
}

// The presentation's partners and the rules object, and the links through
// which the rules call back into the scene.
void SlotMachine::ConnectRules() {
    auto& e = engine();
    sceneLoader = FindLink<SceneLoaderLink>(e, "GameLoadComponent");
    coinDrop = FindOn<CoinDrop>(e, "CoinDropMotion");
    payLine = FindOn<PayLine>(e, "PayLine");
    totalScoreDigit = FindOn<TotalScoreDigit>(e, "TotalScore");
    highlightLine = FindOn<HighlightLine>(e, "HighlightLine");
    helpMode = FindLink<HelpModeLink>(e, "helpModeController");
    buttonActivater = GetComponent<ButtonActivater>();
    // The holder component keeps ownership and this class only borrows the pointer, so the holder
    // has to live as long as the machine uses the rules. With no holder in the scene, a pointer
    // set earlier stays in place.
    if (auto* holder = FindOn<LotteryObject>(e, "LotteryObject")) lottery = holder->lottery.get();
    if (!lottery) {
        // Stops here with a message that names the missing component, because the code from here
        // on dereferences lottery without testing it.
        throw std::logic_error(
            "SlotMachine: no rules object; add a LotteryObject component to the scene object \"LotteryObject\"");
    }
    kemcreditSwitch = FindLink<LotteryDisplayModeLink>(e, "Kem_Credit_SwitchButton");
    // The rules see this object in two roles, as the machine and as the bet labels. Both links are
    // set before RestoreFromSave calls LotteryInitialize and SetBet, so a callback from either
    // finds the scene.
    lottery->slotMachine = this;
    lottery->betLabels = this;
    lottery->kemcreditSwitch = kemcreditSwitch;
    // The same object as in FindPartnersAndSounds, now asked for its rules-side interface. If
    // either lookup fails, lottery->wildBrunch is left as it was.
    if (auto* wild = wildBrunch ? FindLink<LotteryWildDisplayLink>(e, "wildExpantionController") : nullptr) {
        lottery->wildBrunch = wild;
    }
}

// The rules from the save store, the labels and the arena on the saved
// stops, and whatever a restart must resume.
void SlotMachine::RestoreFromSave() {
    lottery->LotteryInitialize();
    // The win effects of a restored result may run.
    result.running_ZgrEffect = true;

    // Labels and arena.
    InitLabels();
    InitArena();
    // Input is open at start-up.
    SetPhase(SpinPhase::Idle);
    // Resume an interrupted series, a pending award or a bonus game.
    freeSpin.FreeSpinInit();
    result.BnsInit();
    // Each cell knows its reel.
    for (int r = 0; r < kReels; ++r) {
        for (int i = 0; i < REEL_ACTIVE_CELL_NUM; ++i) CellAt(r, i)->thisLineNum = r;
    }
    // No presentation is pending at start-up.
    NyuushoEffectPlayPermit = ProductFncCallOnce = sounds.StartLongAori = sounds.StartLongAoriLoopSound = false;
    result.Reset();
    // Bet buttons and the auto spin speed as at every start.
    BetShowButton();
    autoPlay.SwitchAutoSpeedToggle(0);
    autoPlay.autoSpinSpeed = SPIN_SPEED::X1;
    // What start-up recovered from a damaged save, once per program run.
    if (SaveSession* session = engine().Find<SaveSession>()) saveNotices.ShowSaveNotices(session->TakeNotices());
}

void SlotMachine::InitLabels() {
    SetFreeSpins(0);
    autoPlay.autoSpinGameNum = 0;
    autoPlay.SetAutoSpins(0);
    if (panel.freeSpinsObject) panel.freeSpinsObject->SetActive(false);
    freeSpin.DisplayFxTitle(false);
    lottery->SetBet(0);
    SetMoney(SaveManager::LoadHaveMedalNum());
    SetWin(0);
}

void SlotMachine::InitArena() {
    if (!cellItemTemplate) {
        throw std::logic_error(
            "SlotMachine: no cell template; give the scene a template object \"CellItemTemplate\" with a Tile");
    }
    auto& e = engine();
    // The list holds plain pointers, so clearing it destroys no cells; a second call would build
    // another set of columns beside the first.
    items.clear();
    // Read once, so that all five columns are filled from the same strip even when the game
    // resumes inside a free spin series.
    const bool free = lottery->NowSpinState == static_cast<int>(SPIN_STATE::FREE);
    for (int r = 0; r < kReels; ++r) {
        auto& base = e.CreateObject(Numbered("Base", r + 1), &gameObject());
        auto& lineObj = e.CreateObject(Numbered("Line", r + 1), &base);
        Line& line = lineObj.AddComponent<Line>();
        line.lottery = lottery;
        line.idx = r;
        // View and result start on the same saved stop, so the column is at rest on its result
        // before the first spin.
        line.viewReelPos = line.resultStopPos = SaveManager::LoadReelPosition(r);
        // Column offsets run from -4.5 cell widths for the first reel to -0.5 for the fifth,
        // relative to the column's base object, and one cell height up.
        lineObj.transform().localPosition = {(static_cast<float>(r) - 4.5f) * cellSize.x, cellSize.y, 0.0f};
        lineObj.transform().localScale = {1, 1, 1};
        lines[static_cast<std::size_t>(r)] = &lineObj;
        lineList[static_cast<std::size_t>(r)] = &line;
        for (int i = 0; i < REEL_ACTIVE_CELL_NUM; ++i) {
            auto& cellObj = e.Instantiate(*cellItemTemplate, &lineObj);
            cellObj.SetName(Numbered("Tile", i));
            // The copy is switched on explicitly, so the template itself can stay inactive in the
            // scene.
            cellObj.SetActive(true);
            Tile* tile = cellObj.GetComponent<Tile>();
            if (!tile) throw std::logic_error("SlotMachine: the cell template \"CellItemTemplate\" needs a Tile");
            tile->slotMachine = this;
            tile->height = cellSize.y;
            // Strip row shown by cell i, wrapped to 0 to 59. The added 117 keeps the left side
            // positive, since % in C++ keeps the sign of a negative operand. With the saved stop
            // 0, cell 0 gets 124 % 60 = 4 and cell 5 gets 119 % 60 = 59. Cells are stacked upwards
            // as i grows, so the strip index falls from bottom to top.
            const int pos = (line.viewReelPos + 7 - i + 117) % 60;
            tile->SetTileType(free ? PayData::freeSpinReelTable[pos][r] : PayData::reelTable[pos][r]);
            tile->lineScript = &line;
            tile->idx = i;
            cellObj.transform().localPosition = {0.0f, static_cast<float>(i) * cellSize.y, 0.0f};
            cellObj.transform().localScale = cellScale;
            cellObj.transform().localRotation = {0, 0, 0};
            // Each cell is registered twice: by its place in the column, for the line that rolls
            // it, and in the flat list, reel after reel, which ClearAnime and DoRoll walk to reset
            // the whole arena.
            line.items[static_cast<std::size_t>(i)] = tile;
            items.push_back(tile);
        }
    }
    // Comes last because it walks the finished items list; it also hides the pay line and the
    // score display that ConnectRules looked up.
    ClearAnime();
}
