/*
 * Connects the attendance logic to the in-game panel, the attendance dialog and the quick menu
 * without holding pointers to them, so a window that does not exist makes the call a no-op.
 */
#include "GameClient/Scene/AttendanceWindows.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

AttendanceWindows& AttendanceWindows::GetInstance()
{
    static AttendanceWindows instance;
    return instance;
}

bool AttendanceWindows::HasPanel() const
{
    return GetInGamePanel() != nullptr;
}

void AttendanceWindows::OpenDialog()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const AttendanceCheckDialog_cl* dialog = FindDialog<AttendanceCheckDialog_cl>();
    // Toggle is reached only for a dialog that exists and is closed, so a repeated call leaves an
    // open dialog alone.
    if (panel && dialog && !dialog->IsOpen()) panel->Toggle(AttendanceCheckDialog_cl::kDialogType, nullptr);
}

void AttendanceWindows::SetQuickMenuCount(int32_t count)
{
    // The dialog type is the key of the quick menu's entry, the same value that OpenDialog hands
    // to the panel.
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
        menu->SetNotifyCount(AttendanceCheckDialog_cl::kDialogType, count);
}

void AttendanceWindows::RefreshPlayTimeClock()
{
    if (AttendanceCheckDialog_cl* dialog = FindDialog<AttendanceCheckDialog_cl>(); dialog && dialog->IsOpen())
        dialog->RefreshPlayTimeClock();
}
