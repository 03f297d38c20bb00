// The in-game panel's frame, its activation and deactivation, and the engine events it answers.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <algorithm>

#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/VGameVideoDataObject_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"
#include "GameClient/UI/Widgets/WarlordDCGauge.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr int32_t kMinUIScale = 30;
constexpr int32_t kMaxUIScale = 220;
constexpr int32_t kCasualRaidTimerWidget = 8;
} // namespace

void InGamePanel_cl::OnPanelUpdate()
{
    m_infoMovie.ReleaseEnded();
    const bool textFocus = IsTextFocus();
    if (textFocus != m_imeInUse)
    {
        m_imeInUse = textFocus;
        VScaleformManager::GlobalManager().UseIME(textFocus);
        CDebugLog::GetInstance()->ShowLog(1, textFocus ? "TextField focus in.. use IME"
                                                       : "TextField focus out.. release IME");
    }
    if (m_updater) m_updater->Update();

    // The minimap's picture follows the player before the widgets draw.
    if (auto* minimap = Find<MiniMapControl_cl>(); minimap && !IsHiddenForCutScene()) minimap->RefreshMapArea();
    const float dt = FrameClock::FrameTime();
    // A dialog's update may toggle, load or unload others; the slots themselves do not change. An object whose
    // Update is the base's own is left alone while that has nothing to do: most of the hundred, every frame; so is
    // a closed dialog whose own work waits for it to open. While no object waits for the base's work, the pass
    // goes from one slot with work of its own to the next without reading the others. Whether one waits, and
    // whether a dialog opened or closed, is asked again after each update, which may reserve a later toggle or
    // open a later dialog.
    for (size_t slot = 0; slot < m_objects.size(); ++slot)
    {
        if (m_openChangesSeen != QuillmarshDialogBase_cl::GetOpenChanges()) NoteFrameWork();
        if (!QuillmarshUIBase_cl::IsAnyFramePending()) slot = m_nextOwnFrameWork[slot];
        if (slot >= m_objects.size()) break;
        QuillmarshUIBase_cl* object = m_objects[slot];
        if (object && (m_frameWorkNow[slot] || object->IsFramePending())) object->Update(dt);
    }

    m_casualRaidNotice.CountDown(dt);
    UpdateTimers();
}

void InGamePanel_cl::SizeToScreen()
{
    const UIEnvironment& environment = GetUIEnvironment();
    int32_t width = environment.screenWidth;
    int32_t height = environment.screenHeight;
    const bool windowed = environment.screenMode == 0 || environment.screenMode == 1;
    if (windowed && environment.adapterWidth > 0 && environment.adapterHeight > 0)
    {
        if (width >= environment.adapterWidth) width -= kWindowFrameWidth;
        if (height >= environment.adapterHeight) height -= kWindowFrameHeight;
    }
    SetSize(width, height);
}

void InGamePanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    if (VScaleformMovieInstance* movie = GetMovieInstance()) movie->SetHandleInput(true);
    SetVisible(true);
    SizeToScreen();
    ClearAllTimers();
    RegisterMessageBoxCallbacks();
}

// Towards the loading screen the container stays loaded but unseen; towards any other panel it goes.
void InGamePanel_cl::OnDeactivate()
{
    m_infoMovie.Close();
    if (VScaleformMovieInstance* movie = GetMovieInstance()) movie->SetHandleInput(false);
    if (IsLoadingPanelCurrent())
    {
        SetRemoveOnDeactivate(false);
        SetVisible(false);
    }
    else
    {
        if (auto* tooltip = Find<ToolTip_cl>()) tooltip->ReleaseContent();
        SetRemoveOnDeactivate(true);
    }
    auto* trade = Find<PersonalTradeDialog_cl>();
    if (trade && trade->GetTradeState() != 0)
    {
        trade->SetTradeState(0);
        if (trade->IsOpen()) Toggle(PersonalTradeDialog_cl::kDialogType, nullptr);
        if (MessageBoxDialog_cl* box = GetMessageBox())
            for (const uint16_t id : PersonalTradeDialog_cl::kTradeBoxes)
                box->RemoveMessageBox(id);
    }
    if (auto* hud = Find<HeadUpDisplay_cl>())
    {
        hud->ClearMonsterTargets();
        hud->RemoveDisplaysOfKind(HeadUpDisplay_cl::kPortalNameList);
    }
    StopCinemaTalks();
    ClearMapIconsOnDeactivate();
    VUserInterfaceScaleformPanelManager::GetInstance().Clear();
    QuillmarshPanelBase_cl::OnDeactivate();
}

// The talk objects hold the local player of the world they were played in.
void InGamePanel_cl::StopCinemaTalks()
{
    if (auto* talk = Find<CinemaTalkDialog_cl>()) talk->StopTalks();
}

// The icons of the world's objects go with the panel; the party's stay for the next world.
void InGamePanel_cl::ClearMapIconsOnDeactivate() const
{
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->ClearMapLayersOnDeactivate();
    if (auto* map = Find<WorldMapDialog_cl>())
        map->ClearAllMapIcons();
}

void InGamePanel_cl::ClearAll()
{
    for (QuillmarshUIBase_cl* object : m_objects)
        if (object) object->ClearAll();
}

void InGamePanel_cl::OnMovieReady()
{
    QuillmarshPanelBase_cl::OnMovieReady();
    const VScaleformValue root = GetMovieValue(GetRootClipName());
    if (root.IsUndefined()) return;
    root.SetMember("EnableScaleMode", VScaleformValue(true));
    SetUIScale();
}

void InGamePanel_cl::SetUIScale() const
{
    const int32_t percent = std::clamp(COptionManager::GetInstance().GetUIScalePer(), kMinUIScale, kMaxUIScale);
    GetMovieValue(GetRootClipName()).SetMember("UIScaleValue", VScaleformValue(percent));
}

void InGamePanel_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!IsInGamePanelCurrent() && !IsLoadingPanelCurrent()) return;
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit) OnWorldDeinitialized();
    if (data->m_pSender == &GameCallbacks::OnVideoEvent) OnVideoEvent(*static_cast<VGameVideoDataObject_cl*>(data));
}

// A world that ends takes its talks, its entrances, its result, its tutorial prompts, its map and its boxes with
// it; the cursor dialogs close unless one holds the cursor.
void InGamePanel_cl::OnWorldDeinitialized()
{
    StopCinemaTalks();
    if (auto* maze = Find<MazeEnterUI_cl>(); maze && maze->IsOpen())
        maze->SetOpenUI(false);
    if (auto* raid = Find<CasualRaidEnterUI_cl>(); raid && raid->IsOpen())
        raid->SetOpenUI(false);
    if (auto* result = Find<MazeResultDialog_cl>()) result->DeleteResult();
    if (auto* tutorial = Find<TutorialDialog_cl>())
    {
        InGameNotices::DeleteTutorialNotics(*this);
        tutorial->HideTutorialSmallPopup();
        tutorial->HideControlTutorial();
    }
    if (QuillmarshDialogBase_cl* map = DialogOfType(WorldMapDialog_cl::kDialogType); map && map->IsOpen())
        map->DialogToggle(nullptr);
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->RemoveCurrentMessageBox();
    if (QuillmarshUIBase_cl* timer = GetHudWidget(kCasualRaidTimerWidget)) timer->SetVisible(false);
    if (auto* gauge = Find<WarlordDCGauge>()) gauge->Show(false);
    DeleteUnityPointNotics();
    if (!m_uiMode || OpenDialogWithFlags(DIALOGFLAG_HOLD_CURSOR)) return;
    m_uiMode = false;
    CloseCursorDialogs();
    SetCameraMouseLook(1);
    UIManager::GetInstance().ShowMouseCursor(false);
}
