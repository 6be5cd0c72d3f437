/*
 * Fills the panel's empty references by looking each object up by name, through handed::Find,
 * which takes the object itself for a GameObject field and its Text component for a label.
 */
#include "controller/MachinePanel.h"

#include "controller/HandedObjects.h"

// A field already set is left as it is, so hand-over has to come first; a later call looks up only
// fields still null.
void MachinePanel::FindObjects(platform::Engine& e) {
    handed::Find(e, moneyLabel, "MoneyLabel");
    handed::Find(e, lineBetLabel, "LineBetLabel");
    handed::Find(e, betLabel, "BetLabel");
    handed::Find(e, winLabel, "WinLabel");
    handed::Find(e, freeSpinsLabel, "FreeSpinsLabel");
    handed::Find(e, lineLabel, "LineLabel");
    handed::Find(e, freeSpinsObject, "Canvas_Game_UI/Bot/FreeSpins");
    handed::Find(e, freeSpinsEfObject, "Canvas_Result_UI/ef_FREESPIN");
    handed::Find(e, btnStop, "btnStop");
    handed::Find(e, spinButton, "SpinButton");
    handed::Find(e, btnMinus, "btnMinus");
    handed::Find(e, btnPlus, "btnPlus");
    handed::Find(e, spinSkipButton, "SpinSkipButton");
    handed::Find(e, helpShowButton, "HelpShowButton");
    handed::Find(e, helpHideButton, "HelpHideButton");
    handed::Find(e, helpModeObj, "HelpMode");
    handed::Find(e, AdvertisementButton, "AdvertisementButton");
    handed::Find(e, advertisementButtonText, "AdvertisementButton/Text");
    handed::Find(e, btnTabe, "PayTableButton");
    handed::Find(e, historyButton, "HistoryButton");
}
