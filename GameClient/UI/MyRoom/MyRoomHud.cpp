// The my-room HUD on the game container, as the room's manager and its placement layer ask.
#include "GameClient/UI/MyRoom/MyRoomHud.h"

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void MyRoomHud::SetArrangeVisible(bool visible) const
{
    m_panel.InvokeRoot("SetMyroomArrangeVisible", VScaleformValueArg{visible});
}

void MyRoomHud::SetArrangePosition(float x, float y) const
{
    const StagePoint at = InGamePanel_cl::ScreenToStage(x, y);
    m_panel.InvokeRoot("SetMyroomArrangePosition", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(at.x)),
                                                                      VScaleformValue(static_cast<int32_t>(at.y))});
}

void MyRoomHud::ShowHudUI(int32_t mode, bool flag) const
{
    m_panel.InvokeRoot("ShowMyRoomHudUI", VScaleformValueArg{VScaleformValue(mode), VScaleformValue(flag)});
}

// Closing the dialogs leaves the cube inventory open: the room's HUD works with it.
void MyRoomHud::ShowHud(int32_t mode, bool closeDialogs)
{
    ShowHudUI(mode, !closeDialogs);
    if (!closeDialogs) return;
    for (int32_t type = 0; type < InGamePanel_cl::kDialogTypeCount; ++type)
    {
        const QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(type);
        if (type != CubeInventoryDialog_cl::kDialogType && dialog && dialog->IsOpen()) m_panel.Toggle(type, nullptr);
    }
}
