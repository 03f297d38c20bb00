/*
 * Opens, closes and toggles dialogs, and takes or gives back the player's input for a modal one.
 * DialogToggle tells the movie, runs the virtual Open or Close, then raises a status callback for
 * the rest of the program. The open state changes through SetOpen, which also counts the changes.
 * The modal dialog is one pointer shared by all dialogs, and SetModal brings the player's input
 * lock and the in-game panel's UI mode into line with it.
 */
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Framework/DialogStatusDataObject_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
QuillmarshDialogBase_cl*& ModalDialog()
{
    static QuillmarshDialogBase_cl* modal = nullptr;
    return modal;
}

void RaiseDialogStatus(int32_t callbackId, QuillmarshDialogBase_cl* dialog, int32_t status)
{
    VisCallback_cl* callback = GetUserInterfaceCallback(callbackId);
    // The data object lives on this stack frame, so a handler must not keep its address after
    // TriggerCallbacks returns.
    DialogStatusDataObject_cl data(callback, dialog, status, dialog->GetClassName());
    callback->TriggerCallbacks(&data);
}

bool AnyOpenDialogKeepsUIMode()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    for (int32_t type = 0; type < InGamePanel_cl::kDialogTypeCount; ++type)
    {
        auto* dialog = panel->DialogOfType(type);
        // A type may have no dialog. Flags of 0x05 keep UI mode, since 0x05 & 0x01 is 1; flags of
        // 0x04 do not.
        if (dialog && dialog->GetVisible() && (dialog->GetDialogFlags() & QuillmarshDialogBase_cl::kDialogKeepsUIMode))
            return true;
    }
    return false;
}
} // namespace

void QuillmarshDialogBase_cl::Update(float timeDelta)
{
    RunToggleReservation();
}

void QuillmarshDialogBase_cl::ProcessToggleReservation()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // A reserved type of -1 means nothing is reserved. An open dialog is skipped too, so Toggle is
    // reached from here only while this dialog is closed.
    if (GetReservedDialogType() == -1 || !panel || m_open) return;
    panel->Toggle(GetReservedDialogType(), GetReservedData());
}

void QuillmarshDialogBase_cl::SetVisible(bool show)
{
    SetOpen(show);
    QuillmarshUIBase_cl::SetVisible(show);
}

void QuillmarshDialogBase_cl::DialogToggle(VTypedObject* arg)
{
    m_runtimeFlags &= ~kRuntimeToggled;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The test stands before the open state is read, so death blocks closing as well as opening.
    // Without a local player nothing is blocked.
    if ((m_dialogFlags & kDialogBlockedWhileDead) && player && player->IsStatus(kPlayerStatusDead)) return;

    // Read before Open or Close runs, since they change what GetVisible returns.
    const bool opening = !GetVisible();
    InvokeRoot("onToggleUI");
    if (opening)
    {
        Open(arg);
        RaiseDialogStatus(kUICallbackDialogOpened, this, 1);
        return;
    }
    Close();
    RaiseDialogStatus(kUICallbackDialogClosed, this, 0);
    InGamePanel_cl* inGamePanel = GetInGamePanel();
    if (inGamePanel) inGamePanel->InvokeMovie("IconManager", "RightMenuClose", VScaleformValueArg());
    // Unloading comes last, after the status handlers and the icon movie have been told, and only
    // while the in-game panel is current.
    if (inGamePanel && inGamePanel == GetCurrentPanel() && (GetOptionFlags() & kOptionUnloadOnClose))
        inGamePanel->UIUnLoad(this);
}

void QuillmarshDialogBase_cl::OpenToolTip(const tb_Item& row, const ItemSocketMap* sockets, const BroachRecord* broach,
                                          const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets,
                                          int32_t mode)
{
    if (!m_toolTip) return;
    m_toolTip->ShowItemRecordTooltip(row, sockets, broach, compared, comparedSockets, mode, false);
    m_runtimeFlags |= kRuntimeTooltipOpen;
}

void QuillmarshDialogBase_cl::CloseToolTip()
{
    // Without the bit that OpenToolTip sets, a tooltip shown by another route stays up.
    if (!(m_runtimeFlags & kRuntimeTooltipOpen)) return;
    if (m_toolTip) m_toolTip->RemoveTooltip(false);
    m_runtimeFlags &= ~kRuntimeTooltipOpen;
}

void QuillmarshDialogBase_cl::StopGripDrag()
{
    InvokeRoot("onGripStopDragUI");
}

void QuillmarshDialogBase_cl::SetModal(QuillmarshDialogBase_cl* dialog)
{
    // Recorded before the player is looked up, so GetModalDialog answers correctly even when there
    // is no player to lock.
    ModalDialog() = dialog;
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    InGamePanel_cl* panel = GetInGamePanel();
    const bool inGameCurrent = panel && panel == GetCurrentPanel();
    if (dialog)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetMyPlayer()->SetEnableInputProcess(FALSE) => from "
                                             "'QuillmarshDialogBase_cl::SetModal( QuillmarshDialogBase_cl* pDialog ) "
                                             "pDialog != NULL' ");
        player->AddInputLock(LocalPlayerInputLock::kInputLockModal);
        if (inGameCurrent && !panel->IsUIMode()) panel->ToggleUIMode(true);
        return;
    }
    CDebugLog::GetInstance()->ShowLog(1, "GetMyPlayer()->SetEnableInputProcess(TRUE) => from "
                                         "'QuillmarshDialogBase_cl::SetModal( QuillmarshDialogBase_cl* pDialog ) "
                                         "pDialog == NULL' ");
    player->RemoveInputLock(LocalPlayerInputLock::kInputLockModal);
    // UI mode stays on while an open dialog carries kDialogKeepsUIMode, so ending the modal state
    // does not end the mode under that dialog.
    if (inGameCurrent && panel->IsUIMode() && !AnyOpenDialogKeepsUIMode()) panel->ToggleUIMode(false);
}

QuillmarshDialogBase_cl* QuillmarshDialogBase_cl::GetModalDialog()
{
    return ModalDialog();
}
