#pragma once
// SaveNoticePopup: what the slot machine controller tells the player about
// the save. At start, what was recovered from a damaged save (OK closes);
// while playing, a write the store refused (a full disk, a read-only file, a
// file taken by another program): nothing of it was kept, spins are refused
// and auto spin ends until the player chooses RETRY or QUIT.
#include <functional>
#include <vector>

#include "persistence/SaveSession.h"
#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

class SlotMachine;

class SaveNoticePopup {
public:
    explicit SaveNoticePopup(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // The popup "SaveNotice" with "Text", "OkButton" and "QuitButton"
    // (handed over by the builder, else found by name).
    platform::GameObject* saveNotice = nullptr;
    platform::Text* saveNoticeText = nullptr;
    platform::Text* saveNoticeOkText = nullptr;
    platform::GameObject* saveNoticeQuitButton = nullptr;

    // Finds what the builder did not hand over; the popup starts hidden.
    void FindObjects();
    // What start-up recovered from a damaged save, shown once (OK closes).
    void ShowSaveNotices(const std::vector<SaveNotice>& notices);
    // A write failed and nothing of it was kept: shows "The game cannot
    // save: ..." with RETRY, which runs `retry` (and shows this again if that
    // fails too), and QUIT. Spins are refused and auto spin ends meanwhile.
    void ShowSaveError(const platform::StoreError& error, std::function<void()> retry);
    // Runs `write`; a StoreError from it shows the save error with `retry`
    // and gives false. Other failures are not the store's and pass through.
    bool TrySave(const std::function<void()>& write, std::function<void()> retry);
    void OnClickSaveNoticeOk();
    void OnClickSaveNoticeQuit();
    bool SaveErrorShown() const { return errorShown_; }
    bool Shown() const { return saveNotice && saveNotice->activeInHierarchy(); }

private:
    SlotMachine* machine_;
    bool errorShown_ = false;
    std::function<void()> retry_;
};
