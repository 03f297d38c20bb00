#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void LargeHelpPopupDialog_cl::OpenPopup(int32_t type)
{
    m_pageSetType = type;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    InvokeRoot("SetType", VScaleformValueArg{type});
    if (!IsOpen()) panel->Toggle(kDialogType, nullptr);
}
