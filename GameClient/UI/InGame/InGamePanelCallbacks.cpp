// The game container's calls into the in-game panel, bound when the container has loaded and removed before it
// is unloaded. The rest of the notice and my-room calls are accepted here and do nothing until their handlers
// arrive with those features.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Help/TutorialEndQuestion.h"
#include "GameClient/UI/InGame/BoosterBuffIcons.h"
#include "GameClient/UI/MyRoom/MyRoomMenu.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Shop/TradeBoxes.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
using InGamePanelRow = MovieCallback<InGamePanel_cl>;
constexpr int32_t kAny = InGamePanelRow::kAnyArgs;

// Flash numbers as integers; a missing argument reads 0.
int32_t IntArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return index < call.m_iArgCount ? call.Arg(index).GetInt() : 0;
}

std::string TextArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return index < call.m_iArgCount && call.Arg(index).IsString() ? call.Arg(index).GetString() : std::string();
}

constexpr int32_t kActSoundVariant = 4;
constexpr int32_t kEtcSoundVariant = 0;
} // namespace

const MovieCallbackRows<InGamePanel_cl> InGamePanel_cl::kCallbacks = {
    {"onLoadGameContainer", kAny, &InGamePanel_cl::_OnLoadGameContainer},
    {"onClickDropItem", kAny, &InGamePanel_cl::_OnClickDropItem},
    {"onClickDivideBoxOK", kAny, &TradeBoxes::OnClickDivideBoxOK},
    {"onClickDivideBoxDragIconOK", kAny, &TradeBoxes::OnClickDivideBoxDragIconOK},
    InGamePanelRow::Ignored("BrakeSkillUIEffectComplete"),
    InGamePanelRow::Ignored("onClickPersonalShopDivideBoxOK"),
    InGamePanelRow::Ignored("onClickPersonalShopDivideBoxRemove"),
    InGamePanelRow::Load("onLoadIconManager", "IconManager"),
    {"DeleteIcon", kAny, &InGamePanel_cl::_DeleteIcon},
    InGamePanelRow::Ignored("DeleteIconError"),
    {"DragIcon", kAny, &InGamePanel_cl::_DragIcon},
    {"onSlotShiftClick", 2, &InGamePanel_cl::_OnSlotShiftClick},
    {"MoveIcon", kAny, &InGamePanel_cl::_MoveIcon},
    {"DivideIcon", kAny, &InGamePanel_cl::_DivideIcon},
    {"RClickIcon", kAny, &InGamePanel_cl::_RClickIcon},
    {"onDoubleClick", kAny, &InGamePanel_cl::_OnDoubleClick},
    {"onOverSlot", kAny, &InGamePanel_cl::_OnOverSlot},
    {"onOutSlot", kAny, &InGamePanel_cl::_OnOutSlot},
    {"onRightMenuClick", kAny, &InGamePanel_cl::_OnRightMenuClick},
    {"RightMenuClose", kAny, &PlayerContextMenu::OnRightMenuClose},
    {"onClickCloseUI", 1, &InGamePanel_cl::_OnClickCloseUI},
    {"DisassembleEnd", kAny, &InGamePanel_cl::_OnCursorActionEnd},
    {"RepairEnd", kAny, &InGamePanel_cl::_OnCursorActionEnd},
    {"SellEnd", kAny, &InGamePanel_cl::_OnCursorActionEnd},
    {"onGripDragUI", kAny, &InGamePanel_cl::_OnGripDragUI},
    {"onClickRightPartyMenu", 1, &InGamePanel_cl::_OnClickRightPartyMenu},
    {"onClickMyRightPartyMenu", kAny, &InGamePanel_cl::_OnClickMyRightPartyMenu},
    {"onItemDurabilityMouseOver", kAny, &InGamePanel_cl::_OnItemDurabilityMouseOver},
    {"onItemDurabilityMouseOut", kAny, &InGamePanel_cl::_OnItemDurabilityMouseOut},
    InGamePanelRow::Load("onLoadGameContainerUISound", "InGameUISound"),
    {"GameContainerUISoundCall", kAny, &InGamePanel_cl::_GameContainerUISoundCall},
    {"GameContainerUIActSoundCall", kAny, &InGamePanel_cl::_GameContainerUIActSoundCall},
    {"GameContainerUIEtcSoundCall", kAny, &InGamePanel_cl::_GameContainerUIEtcSoundCall},
    {"DeleteEtherInfo", kAny, &InGamePanel_cl::_OnDeleteEtherInfo},
    {"onHelpClick", kAny, &InGamePanel_cl::_OnHelpClick},
    {"onDivideBoxRemove", kAny, &TradeBoxes::OnDivideBoxRemove},
    {"DivideBoxPoint", kAny, &TradeBoxes::OnDivideBoxPoint},
    {"onTutorialEndButtonClick", kAny, &TutorialEndQuestion::OnTutorialEndButtonClick},
    InGamePanelRow::Load("onLoadHiddenquest", "HiddenQuestMainEffect"),
    InGamePanelRow::Load("onLoadSpecialbuff", BoosterBuffIcons::kClip),
    {"onClickBuffIconOver", kAny, &InGamePanel_cl::_OnClickBuffIconOver},
    {"onClickBuffIconOut", kAny, &InGamePanel_cl::_OnTooltipOut},
    {"onCloseInGameNoticePopup", kAny, &InGameNotices::OnCloseInGameNoticePopup},
    {"onClickInGameNoticeLink", kAny, &InGameNotices::OnClickInGameNoticeLink},
    {"onMyroomButtonClick", kAny, &MyRoomMenu::OnInventoryButtonClick},
    {"onMyroomMenuBtnClick", kAny, &MyRoomMenu::OnMenuButtonClick},
    {"onMyroomArrangeBtnClick", kAny, &MyRoomMenu::OnArrangeButtonClick},
    {"onMyroomSettingBtnClick", kAny, &MyRoomMenu::OnSettingButtonClick},
    {"onClickMyroomMenuRecommend", kAny, &MyRoomMenu::OnRecommendClick},
    {"onClickMyroomMenuFavorite", kAny, &MyRoomMenu::OnFavoriteClick},
    {"onOverButtonToolTip", 1, &InGamePanel_cl::_OnOverButtonToolTip},
    {"onOutButtonToolTip", kAny, &InGamePanel_cl::_OnTooltipOut},
    InGamePanelRow::Ignored("onSWFOverlapLoadError"),
    {"onSWFLoadError", kAny, &InGamePanel_cl::_OnSWFLoadError},
    {"SetFocusInputText", kAny, &InGamePanel_cl::_SetFocusInputText},
    {"OnDivideDlgCall", kAny, &TradeBoxes::OnDivideDlgCall},
    {"onConfirmTradeMessage", kAny, &TradeBoxes::OnConfirmTradeMessage},
    {"onCancelTradeMessage", kAny, &TradeBoxes::OnCancelTradeMessage},
};

void InGamePanel_cl::UnregisterCallbacks()
{
    UnregisterMessageBoxCallbacks();
    UIObjectOf::UnregisterCallbacks();
    // The container's children go with it; each object may ask for its movies again.
    m_loadRequested = {};
}

// The container clip arrives before the panel keeps it, so the start-up calls go to the clip itself.
ScaleformListenerResult_t InGamePanel_cl::_OnLoadGameContainer(const VOnExternalInterfaceCall& call)
{
    OnGameContainerLoaded(call.m_iArgCount > 0 ? VScaleformValue(call.Arg(0)) : VScaleformValue());
    return CreateListenerResult(kRootClip);
}

void InGamePanel_cl::_OnClickCloseUI(const VOnExternalInterfaceCall& call)
{
    const int32_t type = call.Arg(0).GetInt();
    // A negative type names no dialog and is not worth a log line.
    if (type < 0 || !IsIndexInRange("InGamePanel_cl::onClickCloseUI", type, kDialogTypeCount)) return;
    const QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    if (dialog && dialog->IsOpen()) Toggle(type, nullptr);
}

// Pointing at the durability mark shows the worn items' durability; leaving it takes the tooltip away.
void InGamePanel_cl::_OnItemDurabilityMouseOver(const VOnExternalInterfaceCall&)
{
    if (auto* tooltip = Find<ToolTip_cl>()) tooltip->ShowDurabilityInfo();
}

void InGamePanel_cl::_OnItemDurabilityMouseOut(const VOnExternalInterfaceCall&)
{
    if (auto* tooltip = Find<ToolTip_cl>()) tooltip->RemoveTooltip(false);
}

// The container names the movie it could not load.
void InGamePanel_cl::_OnSWFLoadError(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount > 0 && call.Arg(0).IsString()) OnChildMovieLoadError(call.Arg(0).GetStringW());
}

void InGamePanel_cl::_DragIcon(const VOnExternalInterfaceCall& call)
{
    m_icons.DragIcon(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_MoveIcon(const VOnExternalInterfaceCall& call)
{
    m_icons.MoveIcon(IntArg(call, 0), IntArg(call, 1), IntArg(call, 2), IntArg(call, 3));
}

void InGamePanel_cl::_DivideIcon(const VOnExternalInterfaceCall& call)
{
    m_icons.DivideIcon(IntArg(call, 0), IntArg(call, 1), IntArg(call, 2), IntArg(call, 3), IntArg(call, 4));
}

void InGamePanel_cl::_DeleteIcon(const VOnExternalInterfaceCall& call)
{
    m_icons.DeleteIcon(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_RClickIcon(const VOnExternalInterfaceCall& call)
{
    m_icons.RightClickIcon(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_OnSlotShiftClick(const VOnExternalInterfaceCall& call)
{
    m_icons.SlotShiftClick(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_OnDoubleClick(const VOnExternalInterfaceCall& call)
{
    m_icons.DoubleClickIcon(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_OnOverSlot(const VOnExternalInterfaceCall& call)
{
    m_icons.OverSlot(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_OnOutSlot(const VOnExternalInterfaceCall& call)
{
    m_icons.OutSlot(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_OnRightMenuClick(const VOnExternalInterfaceCall& call)
{
    m_icons.RightMenuClick(IntArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_OnClickRightPartyMenu(const VOnExternalInterfaceCall& call)
{
    if (auto* frame = Find<PartyDialog_cl>()) frame->OpenMemberRightMenu(static_cast<uint32_t>(IntArg(call, 0)));
}

// The own frame's menu belongs to the party while there is one, else to the force.
void InGamePanel_cl::_OnClickMyRightPartyMenu(const VOnExternalInterfaceCall&)
{
    if (CParty::GetInstance().IsParty())
    {
        if (const auto* frame = Find<PartyDialog_cl>()) frame->OpenMyRightMenu();
        return;
    }
    if (!CForceMgr::GetInstance().IsInForce()) return;
    if (auto* frame = Find<ForceDialog_cl>()) frame->OpenMyMenu();
}

void InGamePanel_cl::_OnGripDragUI(const VOnExternalInterfaceCall& call)
{
    const int32_t type = IntArg(call, 0);
    if (type >= 0 && DialogOfType(type)) m_gripDragDialog = type;
}

void InGamePanel_cl::_OnOverButtonToolTip(const VOnExternalInterfaceCall& call)
{
    auto* tooltip = Find<ToolTip_cl>();
    if (!tooltip || !call.Arg(0).IsString()) return;
    const std::u16string text = call.Arg(0).GetStringW();
    tooltip->ShowTextTooltip(u"", text.c_str());
}

void InGamePanel_cl::_OnTooltipOut(const VOnExternalInterfaceCall&)
{
    if (auto* tooltip = Find<ToolTip_cl>()) tooltip->RemoveTooltip(false);
}

// The special-buff icons are those of the running boosters: the tooltip shows the booster with its time left.
void InGamePanel_cl::_OnClickBuffIconOver(const VOnExternalInterfaceCall& call)
{
    if (auto* tooltip = Find<ToolTip_cl>())
        tooltip->ShowActiveBoosterTooltip(static_cast<uint16_t>(IntArg(call, 0)));
}

// A drop plate was clicked: its drop, named by its serial, goes to the local player's interact action.
void InGamePanel_cl::_OnClickDropItem(const VOnExternalInterfaceCall& call)
{
    ContentsAdapter::GetInstance().PickupDropById(TextArg(call, 0));
}

// A dialog's help button names its dialog type; the help window opens at that dialog's topic.
void InGamePanel_cl::_OnHelpClick(const VOnExternalInterfaceCall& call)
{
    const int32_t dialogType = IntArg(call, 0);
    if (dialogType >= 0) CHelpDataManager::GetInstance().OpenHelpForDialog(dialogType);
}

// The ether notice closed: the next pick-up starts a new total.
void InGamePanel_cl::_OnDeleteEtherInfo(const VOnExternalInterfaceCall&)
{
    if (!IsLoadingPanelCurrent()) ContentsSnapshot::GetInstance().GetDropObjectHandler().ResetEtherTotal();
}

void InGamePanel_cl::_SetFocusInputText(const VOnExternalInterfaceCall& call)
{
    SetTextFocus(call.m_iArgCount > 0 && call.Arg(0).GetBool());
}

// The container's own sounds; none while the loading panel is current.
void InGamePanel_cl::_GameContainerUISoundCall(const VOnExternalInterfaceCall& call)
{
    if (!IsLoadingPanelCurrent()) CUISoundManager::GetInstance().PlayButtonSound(TextArg(call, 0), IntArg(call, 1));
}

void InGamePanel_cl::_GameContainerUIActSoundCall(const VOnExternalInterfaceCall& call)
{
    if (!IsLoadingPanelCurrent()) CUISoundManager::GetInstance().PlayActSound(TextArg(call, 0), kActSoundVariant);
}

void InGamePanel_cl::_GameContainerUIEtcSoundCall(const VOnExternalInterfaceCall& call)
{
    if (!IsLoadingPanelCurrent()) CUISoundManager::GetInstance().PlaySound(TextArg(call, 0), kEtcSoundVariant);
}

// The movie's end of a disassembly, repair or sell action; a modal dialog keeps the action going.
void InGamePanel_cl::_OnCursorActionEnd(const VOnExternalInterfaceCall&)
{
    if (!QuillmarshDialogBase_cl::GetModalDialog()) m_cursorActions.EndCursorAction();
}
