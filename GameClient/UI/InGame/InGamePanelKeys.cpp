// The in-game keys: Escape, Enter, Space and Tab are offered to a fixed sequence of consumers, and the first
// that takes a key ends the sequence.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"

namespace
{
constexpr int32_t kAttendanceDialog = 59;
constexpr int32_t kHelpPopupDialog = 60;
constexpr int32_t kKeyInformationDialog = 69;
constexpr int32_t kKeyInputBlockedState = 2;

// A null object counts as not taking the key, so callers can pass a lookup result straight in.
// Visibility is not checked here, unlike in OfferKeyToVisibleObjects, so the object's own
// OnEscapeEvent decides.
bool Escapes(QuillmarshUIBase_cl* object)
{
    return object && object->OnEscapeEvent();
}
} // namespace

// Slots from kDialogTypeCount up to kSlotCount are the HUD widgets and are asked before the
// dialogs, which fill the slots below. Within each group the lower index wins, and the first
// handler returning true keeps the key from the rest.
bool InGamePanel_cl::OfferKeyToVisibleObjects(bool (QuillmarshUIBase_cl::*event)()) const
{
    auto offer = [&](int32_t index)
    {
        QuillmarshUIBase_cl* object = GetUIObject(index);
        // The checks short-circuit: an empty slot or a hidden object never has its handler called.
        return object && object->GetVisible() && (object->*event)();
    };
    for (int32_t index = kDialogTypeCount; index < kSlotCount; ++index)
    {
        if (offer(index)) return true;
    }
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
    {
        if (offer(type)) return true;
    }
    return false;
}

// One press does the work of one step, because each step that takes the key returns at once. With
// a text field focused and dialogs on the close stack, the first Escape only drops the focus and a
// later one can reach the stack. Moving a step changes what a single press closes.
bool InGamePanel_cl::HandleEscapeKey()
{
    if (UIManager::GetInstance().GetInputHandler().GetCursorType() != 0)
    {
        m_cursorActions.EndCursorAction();
        return true;
    }
    if (m_icons.IsDraggingIcon(true))
    {
        m_icons.SetClearIcon(true);
        return true;
    }
    if (m_contextMenu.Escape()) return true;
    if (EscapeToWindowsBeforeFocus()) return true;
    if (IsTextFocus())
    {
        SetFocusOut();
        return true;
    }
    if (m_countBoxes.EscapeDivideBox()) return true;
    if (Escapes(DialogOfType(kKeyInformationDialog)) || Escapes(DialogOfType(kAttendanceDialog))) return true;
    // The notices the entry opened close before the coupon input and the open windows take the key.
    if (CNoticePopupManager& notices = CNoticePopupManager::GetInstance();
        notices.IsVisible() && notices.IsShownOnEnter())
    {
        notices.ShowNoticePopups(false, true);
        return true;
    }
    if (Escapes(DialogOfType(CouponInputDialog_cl::kDialogType))) return true;
    // While m_itemProcessLock is set the key is swallowed here: the result is true, yet no visible
    // object is asked and no window closes.
    if (m_itemProcessLock || EscapeToVisibleObjects()) return true;
    if (CloseWindowsOnEscape()) return true;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    return rooms.IsInRoom() && rooms.HandleEscape();
}

// The chat window, the help pop-up, the tutorial and the message box take Escape before the text focus does.
bool InGamePanel_cl::EscapeToWindowsBeforeFocus() const
{
    return Escapes(DialogOfType(ChattingDialog_cl::kDialogType)) || Escapes(DialogOfType(kHelpPopupDialog)) ||
           Escapes(DialogOfType(TutorialDialog_cl::kDialogType)) || Escapes(GetMessageBox());
}

// Reached only after the visible objects have declined the key. The stacked dialogs and the
// expanded quick menu go together in one press, whereas the maze and raid entry windows are tried
// only when neither of those applied, and one per press.
bool InGamePanel_cl::CloseWindowsOnEscape()
{
    // The expanded quick menu collapses; the bar itself stays.
    auto* quickMenu = Find<QuickMenuDialog_cl>();
    // Read before the stack is closed, so the collapse below follows the state the menu had when
    // the key arrived.
    const bool quickMenuExpanded = quickMenu && quickMenu->IsExpanded();
    if (!m_closeStack.empty() || quickMenuExpanded)
    {
        CloseStackedDialogs();
        if (quickMenuExpanded) quickMenu->ExpandQuickMenu(false);
        return true;
    }
    if (auto* maze = Find<MazeEnterUI_cl>(); maze && maze->IsOpen())
    {
        maze->OnCancel();
        return true;
    }
    if (auto* raid = Find<CasualRaidEnterUI_cl>(); raid && raid->IsOpen())
    {
        raid->CloseUI();
        return true;
    }
    return false;
}

// Notices are closed here whatever opened them; HandleEscapeKey has already dealt with those for
// which IsShownOnEnter holds.
bool InGamePanel_cl::EscapeToVisibleObjects()
{
    if (OfferKeyToVisibleObjects(&QuillmarshUIBase_cl::OnEscapeEvent)) return true;
    if (m_countBoxes.CloseTradeBox()) return true;
    if (CNoticePopupManager& notices = CNoticePopupManager::GetInstance(); notices.IsVisible())
    {
        notices.ShowNoticePopups(false, true);
        return true;
    }
    return false;
}

// While a camera animation runs Enter only answers the revival dialog; during a cut-scene of a world whose row is
// of kind 9 it still reaches the panel.
bool InGamePanel_cl::IsEnterAllowed() const
{
    constexpr uint8_t kCutSceneEnterWorldKind = 9;
    const tb_Maze_Info* row = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    // Tested before the camera, so a cut-scene in a world of kind 9 allows Enter even in animation
    // mode. Without a cut-scene, or without a row, the camera test below decides.
    if (row && row->kind == kCutSceneEnterWorldKind && GetUIEnvironment().isCutScenePlaying()) return true;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (camera && camera->m_iCameraMode == CAMERA_MODE_ANIMATION) return IsDialogOpen(RevivalDialog_cl::kDialogType);
    return true;
}

// The chat toggle has to stay last: it takes Enter whenever the shop is hidden and the chat
// exists, so a consumer placed after it would rarely see the key.
bool InGamePanel_cl::HandleEnterKey()
{
    if (m_countBoxes.EnterDivideBox()) return true;
    if (CMyRoomMgr& rooms = CMyRoomMgr::GetInstance(); rooms.IsInRoom() && rooms.HandleConfirm()) return true;
    if (m_countBoxes.EnterTradeBox()) return true;
    if (OfferKeyToVisibleObjects(&QuillmarshUIBase_cl::OnEnterEvent)) return true;
    return ToggleChatInputOnEnter();
}

// With nothing else taking Enter it opens or leaves the chat input, unless the cash shop covers the screen.
bool InGamePanel_cl::ToggleChatInputOnEnter() const
{
    const QuillmarshUIBase_cl* shop = GetHudWidget(CashShopUI_cl::kWidgetIndex);
    ChattingDialog_cl* chat = Find<ChattingDialog_cl>();
    // A missing shop widget refuses the toggle just as a visible one does.
    if (!shop || shop->GetVisible() || !chat) return false;
    chat->ToggleChatInput();
    return true;
}

// Without a play scene nothing is blocked.
bool InGamePanel_cl::IsKeyInputBlocked()
{
    const PlayScene* play = PlayScene::FindCurrent();
    return play && play->GetGlobalState() == kKeyInputBlockedState;
}

bool InGamePanel_cl::HandleSpaceKey()
{
    return OfferKeyToVisibleObjects(&QuillmarshUIBase_cl::OnSpaceEvent);
}

bool InGamePanel_cl::HandleTabKey()
{
    return OfferKeyToVisibleObjects(&QuillmarshUIBase_cl::OnTabEvent);
}

// Asks for at most one helper per call. With 2 companions and a limit of 3 the next is summoned;
// at 3 of 3 nothing happens. Both numbers start at zero, which by itself permits no summon.
void InGamePanel_cl::SummonNextHelper()
{
    int32_t companions = 0;
    int32_t limit = 0;
    CHelperDatacontroller::GetInstance().GetSummonCapacity(companions, limit);
    HelperInfoDialog_cl* helpers = Find<HelperInfoDialog_cl>();
    if (helpers && companions < limit) helpers->SummonNext();
}
