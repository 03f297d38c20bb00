/*
 * Toggles the option dialog through the in-game panel or logs its state; both paths need the panel
 * and the dialog to exist.
 */
#include "GameClient/Console/OptionDialogAction.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool OptionDialogAction::Do(const VArgList& args)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const OptionDialog_cl* dialog = panel ? panel->Find<OptionDialog_cl>() : nullptr;
    // A missing panel leaves dialog null as well, so this one test covers both and panel can be
    // used below.
    if (!dialog)
    {
        CDebugLog::GetInstance()->ShowLog(0, "OptionDialog>> none");
        return false;
    }
    // The result of Toggle becomes the command's result, and no state line is logged.
    if (args.GetCount() > 0 && args.GetText(0) == "toggle") return panel->Toggle(OptionDialog_cl::kDialogType, nullptr);
    CDebugLog::GetInstance()->ShowLog(0, "OptionDialog>> open(%d) tab(%d)", dialog->IsOpen() ? 1 : 0,
                                      dialog->GetSelectedTab());
    return true;
}
