// The in-game panel's cursor UI mode, its close stack, the trade windows and the item-process lock.
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UIModeChangeDataObject_cl.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "Platform/OS/Window.h"

namespace
{
constexpr int32_t kInfiniteTowerEnterWidget = 21;
constexpr int32_t kTradeCancelReason = 52403;

void RaiseUIModeChanged(InGamePanel_cl* panel, bool mode)
{
    VisCallback_cl* callback = GetUserInterfaceCallback(kUICallbackModeChanged);
    // The data object lives only for this function, so a listener must not keep its address.
    UIModeChangeDataObject_cl data(callback, panel, mode ? 1 : 0);
    callback->TriggerCallbacks(&data);
}
} // namespace

// The camera turns with the mouse only outside the UI mode.
void InGamePanel_cl::SetCameraMouseLook(int32_t on)
{
    CLogicCamera_cl::m_iMouseLook = on;
}

// Any one of these holders is enough to keep the cursor. Only leaving is checked; ToggleUIMode
// enters the mode without asking.
bool InGamePanel_cl::IsLeavingUIModeRefused() const
{
    if (m_itemProcessLock) return true;
    // The notice pictures hold the cursor while they show.
    if (CNoticePopupManager::GetInstance().IsVisible()) return true;
    if (const auto* maze = Find<MazeEnterUI_cl>(); maze && maze->IsOpen())
        return true;
    if (const auto* raid = Find<CasualRaidEnterUI_cl>();
        raid && raid->IsOpen())
        return true;
    if (const QuillmarshUIBase_cl* tower = GetHudWidget(kInfiniteTowerEnterWidget); tower && tower->GetVisible())
        return true;
    if (const QuillmarshUIBase_cl* shop = GetHudWidget(CashShopUI_cl::kWidgetIndex); shop && shop->GetVisible())
        return true;
    return OpenDialogWithFlags(DIALOGFLAG_HOLD_CURSOR) != nullptr;
}

void InGamePanel_cl::LeaveUIMode()
{
    // A grip drag needs the cursor, so it is stopped before the cursor is hidden, and the index
    // returns to -1 for no drag.
    if (QuillmarshDialogBase_cl* dragged = DialogOfType(m_gripDragDialog))
    {
        dragged->StopGripDrag();
        m_gripDragDialog = -1;
    }
    m_uiMode = false;
    SetCameraMouseLook(1);
    UIManager::GetInstance().ShowMouseCursor(false);
    InvokeRoot("SetFocusOut");
    if (auto* menu = Find<QuillmarshContextMenu_cl>())
        menu->SetTarget(0);
    CGeneralMessageAlarmManager::GetInstance().CloseAlarmList();
}

void InGamePanel_cl::ForgetKeyInput() const
{
    if (CKeyboardBuffer* keys = CKeyboardBuffer::Get())
    {
        keys->ClearKeyHistory();
        keys->ResetClick();
    }
}

// Nothing pressed before the switch may act after it.
void InGamePanel_cl::EnterUIMode()
{
    m_uiMode = true;
    SetCameraMouseLook(0);
    UIManager::GetInstance().ShowMouseCursor(true);
    if (COptionManager::GetInstance().GetUseGamePad() == 0)
    {
        // The cast gives null if the scene is absent or of another class, and the panel selection
        // is then skipped.
        if (auto* play = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetScene("PlayScene")))
            play->SelectGamePadPanel();
    }
    ForgetKeyPresses();
    if (CKeyboardBuffer* keys = CKeyboardBuffer::Get()) keys->ResetSecondClick();
}

void InGamePanel_cl::ForgetKeyPresses() const
{
    if (CKeyboardBuffer* keys = CKeyboardBuffer::Get())
    {
        keys->ResetClick();
        keys->ClearKeyHistory();
    }
}

// Closes the open cursor dialogs except those flagged to stay open. It calls DialogToggle rather
// than Toggle, so KeepUIModeInStep does not run and cannot switch the mode again while
// ToggleUIMode is still at work.
void InGamePanel_cl::CloseCursorDialogs()
{
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
    {
        QuillmarshDialogBase_cl* dialog = DialogOfType(type);
        if (!IsOpenDialog(dialog)) continue;
        const uint32_t flags = dialog->GetDialogFlags();
        if (!(flags & DIALOGFLAG_CURSOR) || (flags & DIALOGFLAG_KEEP_OPEN)) continue;
        dialog->DialogToggle(nullptr);
        // Toggle would have taken the dialog off the close stack; as it is bypassed, that has to
        // happen here, or a closed dialog would stay on the stack.
        if (flags & DIALOGFLAG_ESCAPE) RemoveFromDialogStack(dialog);
    }
}

// Flips the mode, optionally closes the cursor dialogs, then tells the listeners. Closing applies
// in both directions, on entering as well as on leaving.
void InGamePanel_cl::ToggleUIMode(bool closeCursorDialogs)
{
    OS::PostWindowMessage({OS::kWmSetFocus, 0, 0, nullptr});
    if (m_uiMode)
    {
        // A refusal ends the call before any dialog is closed or listener told, so the caller must
        // read m_uiMode to learn whether the switch took place.
        if (IsLeavingUIModeRefused()) return;
        LeaveUIMode();
        if (auto* quickMenu = Find<QuickMenuDialog_cl>()) quickMenu->OnUIModeChanged();
    }
    else
    {
        EnterUIMode();
    }
    if (closeCursorDialogs) CloseCursorDialogs();
    // Raised last, so listeners find the mode, cursor and dialogs already in their new state.
    RaiseUIModeChanged(this, m_uiMode);
}

void InGamePanel_cl::CloseTopDialog()
{
    // With nothing stacked, the call matters only for a context menu that has a target; the mode
    // is then toggled.
    if (m_closeStack.empty())
    {
        const auto* menu = Find<QuillmarshContextMenu_cl>();
        if (menu && menu->GetTargetId() != QuillmarshContextMenu_cl::kNoTarget) ToggleUIMode(false);
        return;
    }
    QuillmarshDialogBase_cl* top = m_closeStack.back();
    // Popped before closing, because DialogToggle is called directly here and Toggle's own removal
    // from the stack does not run.
    m_closeStack.pop_back();
    // An entry may have been closed by another route; toggling it then would open it again.
    if (top->IsOpen()) top->DialogToggle(nullptr);
    // The mode ends with the last cursor dialog. With two of them stacked, the first call closes
    // the newer one and keeps the mode, and the second closes the older one and asks to leave.
    if (m_uiMode && !IsCursorDialogOpen()) ToggleUIMode(false);
}

void InGamePanel_cl::CloseStackedDialogs()
{
    // Each pass pops an entry before closing it, so the loop moves on even if the dialog was
    // already closed or leaving the mode is refused.
    while (!m_closeStack.empty())
        CloseTopDialog();
}

void InGamePanel_cl::RemoveFromDialogStack(const QuillmarshDialogBase_cl* dialog)
{
    // Drops every entry for the dialog and does nothing if there is none, so removing it twice
    // does no harm.
    std::erase(m_closeStack, dialog);
}

// Closes the exchange, cash shop and equipment windows in any case, and cancels a personal trade
// only if one is under way. The dialogs go through Toggle, which keeps the close stack and UI mode
// in step; the shop is a HUD widget and is simply hidden.
void InGamePanel_cl::CloseTradeWindows()
{
    if (IsOpenDialog(DialogOfType(ExchangeDialog_cl::kDialogType))) Toggle(ExchangeDialog_cl::kDialogType, nullptr);
    if (QuillmarshUIBase_cl* shop = GetHudWidget(CashShopUI_cl::kWidgetIndex); shop && shop->GetVisible())
        shop->SetVisible(false);
    if (IsOpenDialog(DialogOfType(EquipmentDialog_cl::kDialogType))) Toggle(EquipmentDialog_cl::kDialogType, nullptr);
    auto* trade = Find<PersonalTradeDialog_cl>();
    // State 0 means no trade to cancel, so neither the packet nor the removal of message boxes
    // follows.
    if (!trade || trade->GetTradeState() == 0) return;
    // Cleared before the window closes and the packet goes out, so a further call finds state 0
    // and sends no second cancel.
    trade->SetTradeState(0);
    if (trade->IsOpen()) Toggle(PersonalTradeDialog_cl::kDialogType, nullptr);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_TRADE_CANCEL(kTradeCancelReason);
    if (MessageBoxDialog_cl* box = GetMessageBox())
        for (const uint16_t id : PersonalTradeDialog_cl::kTradeBoxes)
            box->RemoveMessageBox(id);
}

void InGamePanel_cl::EndNpcTalk()
{
    NPCTalkDialog_cl* talk = Find<NPCTalkDialog_cl>();
    if (!talk) return;
    if (talk->IsOpen()) talk->Close();
    // The images are cleared even if the talk dialog was already closed.
    talk->ClearNpcImages();
}

// The minimap's channel menu is closed to a running item process from its first frame on.
void InGamePanel_cl::SetItemProcessLock(bool locked)
{
    // While set, this makes IsLeavingUIModeRefused hold the player in the UI mode. Clearing it
    // only lifts the refusal and does not leave the mode by itself.
    m_itemProcessLock = locked;
    if (MiniMapControl_cl* minimap = Find<MiniMapControl_cl>()) minimap->RefreshChanelEnabled();
}
