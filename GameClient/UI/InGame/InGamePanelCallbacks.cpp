// The game container's calls into the in-game panel, bound when the container has loaded and removed before it
// is unloaded. The icon, sound, notice, my-room and trade calls are accepted here and do nothing until their
// handlers arrive with those features.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/System/BoundedIndex.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
using Row = MovieCallback<InGamePanel_cl>;
constexpr int32_t kAny = Row::kAnyArgs;
} // namespace

const MovieCallback<InGamePanel_cl> InGamePanel_cl::kCallbacks[kCallbackCount] = {
    {"onLoadGameContainer", kAny, &InGamePanel_cl::_OnLoadGameContainer},
    Row::Ignored("onClickDropItem"),
    Row::Ignored("onClickDivideBoxOK"),
    Row::Ignored("onClickDivideBoxDragIconOK"),
    Row::Ignored("BrakeSkillUIEffectComplete"),
    Row::Ignored("onClickPersonalShopDivideBoxOK"),
    Row::Ignored("onClickPersonalShopDivideBoxRemove"),
    Row::Load("onLoadIconManager", "IconManager"),
    Row::Ignored("DeleteIcon"),
    Row::Ignored("DeleteIconError"),
    Row::Ignored("DragIcon"),
    Row::Ignored("onSlotShiftClick"),
    Row::Ignored("MoveIcon"),
    Row::Ignored("DivideIcon"),
    Row::Ignored("RClickIcon"),
    Row::Ignored("onDoubleClick"),
    Row::Ignored("onOverSlot"),
    Row::Ignored("onOutSlot"),
    Row::Ignored("onRightMenuClick"),
    Row::Ignored("RightMenuClose"),
    {"onClickCloseUI", 1, &InGamePanel_cl::_OnClickCloseUI},
    Row::Ignored("DisassembleEnd"),
    Row::Ignored("RepairEnd"),
    Row::Ignored("SellEnd"),
    Row::Ignored("onGripDragUI"),
    Row::Ignored("onClickRightPartyMenu"),
    Row::Ignored("onClickMyRightPartyMenu"),
    Row::Ignored("onItemDurabilityMouseOver"),
    Row::Ignored("onItemDurabilityMouseOut"),
    Row::Ignored("onLoadGameContainerUISound"),
    Row::Ignored("GameContainerUISoundCall"),
    Row::Ignored("GameContainerUIActSoundCall"),
    Row::Ignored("GameContainerUIEtcSoundCall"),
    Row::Ignored("DeleteEtherInfo"),
    Row::Ignored("onHelpClick"),
    Row::Ignored("onDivideBoxRemove"),
    Row::Ignored("DivideBoxPoint"),
    Row::Ignored("onTutorialEndButtonClick"),
    Row::Load("onLoadHiddenquest", "HiddenQuestMainEffect"),
    Row::Ignored("onLoadSpecialbuff"),
    Row::Ignored("onClickBuffIconOver"),
    Row::Ignored("onClickBuffIconOut"),
    Row::Ignored("onCloseInGameNoticePopup"),
    Row::Ignored("onClickInGameNoticeLink"),
    Row::Ignored("onMyroomButtonClick"),
    Row::Ignored("onMyroomMenuBtnClick"),
    Row::Ignored("onMyroomArrangeBtnClick"),
    Row::Ignored("onMyroomSettingBtnClick"),
    Row::Ignored("onClickMyroomMenuRecommend"),
    Row::Ignored("onClickMyroomMenuFavorite"),
    Row::Ignored("onOverButtonToolTip"),
    Row::Ignored("onOutButtonToolTip"),
    Row::Ignored("onSWFOverlapLoadError"),
    {"onSWFLoadError", kAny, &InGamePanel_cl::_OnSWFLoadError},
    Row::Ignored("SetFocusInputText"),
    Row::Ignored("OnDivideDlgCall"),
    Row::Ignored("onConfirmTradeMessage"),
    Row::Ignored("onCancelTradeMessage"),
};

void InGamePanel_cl::RegisterCallbacks()
{
    QuillmarshPanelBase_cl::RegisterCallbacks();
    RegisterMovieCallbacks(kCallbacks);
}

void InGamePanel_cl::UnregisterCallbacks()
{
    UnregisterMovieCallbacks(kCallbacks);
    UnregisterMessageBoxCallbacks();
    QuillmarshPanelBase_cl::UnregisterCallbacks();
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
    if (!IsIndexInRange("InGamePanel_cl::onClickCloseUI", type, kDialogTypeCount)) return;
    const QuillmarshDialogBase_cl* dialog = FindDialog(type);
    if (dialog && dialog->IsOpen()) Toggle(type, nullptr);
}

// The container names the movie it could not load.
void InGamePanel_cl::_OnSWFLoadError(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount > 0 && call.Arg(0).IsString()) OnChildMovieLoadError(call.Arg(0).GetStringW());
}
