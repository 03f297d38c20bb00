/*
 * Finds the teleport list in the in-game panel, hands it the item and slot, toggles it and logs
 * the outcome.
 */
#include "GameClient/Console/TeleportListAction.h"

#include <cstdlib>

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool TeleportListAction::Do(const VArgList& args)
{
    InGamePanel_cl* panel = GetInGamePanel();
    TeleportDialog_cl* list = panel ? panel->Find<TeleportDialog_cl>() : nullptr;
    if (!list)
    {
        CDebugLog::GetInstance()->ShowLog(0, "TeleportList>> none");
        return false;
    }
    // The item is set before the toggle and only while the list is closed, so a call that closes
    // the list leaves its item as it was.
    if (!list->IsOpen())
        list->SetTravelItem(std::atoi(args.GetText(0).c_str()),
                              args.GetCount() > 1 ? std::atoi(args.GetText(1).c_str()) : -1);
    const bool toggled = panel->Toggle(TeleportDialog_cl::kDialogType, nullptr);
    CDebugLog::GetInstance()->ShowLog(0, "TeleportList>> open(%d) item(%d)", list->IsOpen() ? 1 : 0, list->GetItemId());
    return toggled;
}
