#include "GameClient/Camera/CutSceneManager_cl.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneGroup_cl.h"
#include "GameClient/GameObject/ActionFreeze.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CutScene.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "Platform/Sound/VFmodManager.h"

VisCallback_cl CutSceneEventCallback;

namespace
{
constexpr const char* kCloseHook = "OnCinematicMovieClose";
// The key of "system menu and close", which skips in a maze.
constexpr int32_t kCancelKeyAction = 56;
constexpr int32_t kKeyEventPressed = 1;
// The cut-scene fade kinds beyond the three fades.
constexpr int32_t kFadeRecovery = 3;
constexpr int32_t kFadeMask = 4;
constexpr uint16_t kSkipTitleText = 49600;
constexpr uint16_t kSkipMessageText = 49601;
constexpr int32_t kCameraAtPlayer = 1;
constexpr int32_t kCameraAtEntity = 2;
// The directing that plays a cut-scene's camera: a plain play, the camera file placed at the origin.
constexpr int32_t kCameraDirectionValue = 2;
constexpr int32_t kVideoDirection = 3;
constexpr int32_t kVideoFullScreen = 2;
// Characters with this status (invisible) keep their overhead plate hidden.
constexpr uint32_t kStatusInvisible = 0x2000;
constexpr int32_t kPlateList = 0;
constexpr float kNavMeshProbe = 200.0f;

// The plug-in's requests the manager answers while the play scene is active.
constexpr int32_t kPlugInCallbacks[] = {GamePlugInCallback::kScreenFade, GamePlugInCallback::kScriptFunction,
                                        GamePlugInCallback::kMuteBgm,    GamePlugInCallback::kPlayerDouble,
                                        GamePlugInCallback::kPreloadCut, GamePlugInCallback::kVideoPlay,
                                        GamePlugInCallback::kVideoEnd};

VisCallback_cl& PlugIn(int32_t index)
{
    return VGamePlugInCallbackManager::GetInstance().GetCallback(index);
}

// The local player's character in the world, which stands and turns for it.
CPlayer* MyPlayerWorldCharacter()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    CObjectMng* objects = CObjectMng::GetInstance();
    return player && objects ? objects->GetPlayer(static_cast<uint32_t>(player->GetObjectId())) : nullptr;
}
} // namespace

CutSceneManager_cl::CutSceneManager_cl() = default;

CutSceneManager_cl::~CutSceneManager_cl()
{
    UnregisterCallbacks();
}

CutSceneGroup_cl* CutSceneManager_cl::FindGroup(const std::string& name) const
{
    for (const auto& group : m_vecGroups)
        if (group->GetName() == name) return group.get();
    return nullptr;
}

void CutSceneManager_cl::Start(const char* fileName)
{
    VCinemaTalkStop_cl stop(&PlugIn(GamePlugInCallback::kCinemaTalkStop));
    stop.m_pSender->TriggerCallbacks(&stop);
    ControlCut(kStartCut, fileName);
}

void CutSceneManager_cl::Clear()
{
    if (m_bPlaying && m_pCurrentCut) ControlCut(kCutSkipped);
    m_vecGroups.clear();
    ReleaseCurrentCut();
}

void CutSceneManager_cl::AddGroup(const char* groupName, const char* fileName)
{
    if (!groupName || !fileName) return;
    CutSceneGroup_cl* group = FindGroup(groupName);
    if (!group)
    {
        m_vecGroups.push_back(std::make_unique<CutSceneGroup_cl>(groupName));
        group = m_vecGroups.back().get();
    }
    group->AddCut(fileName);
}

void CutSceneManager_cl::StartGroup(const char* groupName)
{
    if (!groupName) return;
    m_bNextCutPending = false;
    m_bPrepareFirst = std::string(groupName) == kPreparedGroup;
    m_iReadyFrames = 0;
    m_sGroupName = groupName;
    m_sStartedGroupName = groupName;
    CutSceneGroup_cl* group = FindGroup(m_sGroupName);
    if (!group) return;
    group->PreLoadAll();
    if (CutScene* first = group->NextCut()) Start(first->GetCutSceneFileName());
}

void CutSceneManager_cl::Skip()
{
    if (!m_bPlaying || !m_pCurrentCut) return;
    m_pCurrentCut->OnEvent(CutScene::kStop, nullptr);
    ControlCut(kCutSkipped);
}

void CutSceneManager_cl::Pause()
{
    if (!m_bPlaying || !m_pCurrentCut) return;
    m_pCurrentCut->OnEvent(CutScene::kPause, nullptr);
    Vision::GetTimer()->SetFrozen(true);
    Vision::GetUITimer()->SetFrozen(true);
}

void CutSceneManager_cl::Resume()
{
    if (!IsPause()) return;
    m_pCurrentCut->OnEvent(CutScene::kPlay, nullptr);
    Vision::GetTimer()->SetFrozen(false);
    Vision::GetUITimer()->SetFrozen(false);
}

bool CutSceneManager_cl::IsGroupPlay(const char* groupName) const
{
    if (!groupName || !m_pCurrentCut || m_pCurrentCut->GetCurrentPlayEvent() != CutScene::kPlay) return false;
    const CutSceneGroup_cl* group = FindGroup(groupName);
    return group && group->Contains(m_pCurrentCut);
}

bool CutSceneManager_cl::IsCutPlay(const char* fileName) const
{
    return fileName && m_pCurrentCut && std::string(m_pCurrentCut->GetCutSceneFileName()) == fileName;
}

bool CutSceneManager_cl::IsPause() const
{
    return m_pCurrentCut && m_pCurrentCut->GetCurrentPlayEvent() == CutScene::kPause;
}

bool CutSceneManager_cl::GetSkip() const
{
    return m_pCurrentCut && m_pCurrentCut->GetSkip();
}

std::string CutSceneManager_cl::TakeStartedGroupName()
{
    return std::exchange(m_sStartedGroupName, std::string());
}

void CutSceneManager_cl::SkipMessageBox(int32_t boxId)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    request.title = GetUIString(kSkipTitleText);
    request.text = GetUIString(kSkipMessageText);
    request.boxId = boxId;
    request.button1 = u"OK";
    request.button2 = u"CANCEL";
    request.callback = [this](int32_t button)
    {
        if (button != 0 || !m_pCurrentCut) return true;
        for (const auto& group : m_vecGroups)
            group->StopSounds();
        m_pCurrentCut->OnEvent(CutScene::kStop, nullptr);
        // The hook reports the group's last cut, as though the whole group had been watched.
        if (const CutSceneGroup_cl* group = FindGroup(m_sGroupName)) m_sCutName = group->GetLastCutFileName();
        ControlCut(kCutSkipped);
        return true;
    };
    box->OpenMessageBox(std::move(request));
}

bool CutSceneManager_cl::OnKeyEvent(int32_t keyCode, int32_t keyState)
{
    if (keyState != kKeyEventPressed || !m_bPlaying || !GetSkip()) return false;
    if (COptionManager::GetInstance().GetKeyOption().GetKeyCode(kCancelKeyAction) != keyCode) return false;
    SkipMessageBox(kSkipBoxId);
    return true;
}

void CutSceneManager_cl::ControlCut(int32_t action, const char* fileName)
{
    switch (action)
    {
    case kStartCut:
        StartCut(fileName);
        break;
    case kCutRanOut:
        EndRanOutCut();
        break;
    case kCutSkipped:
        EndSkippedCut();
        break;
    default:
        break;
    }
}

void CutSceneManager_cl::StartCut(const char* fileName)
{
    if (!fileName || m_bPlaying) return;
    CutSceneGroup_cl* group = FindGroup(m_sGroupName);
    m_pCurrentCut = group ? group->FindCut(fileName) : nullptr;
    if (!m_pCurrentCut)
    {
        m_pOwnCut = std::make_unique<CutScene>();
        m_pOwnCut->Load(fileName);
        m_pCurrentCut = m_pOwnCut.get();
    }
    m_bPlaying = true;
    m_pCurrentCut->SetPlayer(MyPlayerWorldCharacter());
    m_pCurrentCut->OnEvent(m_bPrepareFirst ? CutScene::kPrepare : CutScene::kPlay, nullptr);
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->ClearActionModes();
    m_bDoubleShown = false;
    if (!m_bNextCutPending) EnterCinematicState();
    if (!m_bPrepareFirst) StartCameraDirection();
    CDebugLog::GetInstance()->ShowLog(1, "cutscene start %s", fileName);
    m_sCutName = fileName;
    if (const CPlayer* character = MyPlayerWorldCharacter())
    {
        m_vSavedPlayerPos = character->GetPosition();
        m_fSavedPlayerYaw = character->GetOrientationYaw();
    }
    if (!m_bNextCutPending)
    {
        VFmodManager& sound = VFmodManager::GlobalManager();
        m_spSavedListener = sound.GetListenerObject();
        sound.SetListenerObject(nullptr);
        VGamePlugInSceneManager::GetInstance().BeginCinematic();
        VCutsceneEventDataObject_cl started(&CutSceneEventCallback, 0);
        CutSceneEventCallback.TriggerCallbacks(&started);
    }
}

void CutSceneManager_cl::EnterCinematicState()
{
    SetUserLock(true);
    vHavokAiModule::GetInstance().SetSimulationPaused(true);
    SetOverheadDisplaysVisible(false);
    if (!m_bFrameRegistered) Vision::Callbacks.OnUpdateSceneBegin += this;
    m_bFrameRegistered = true;
}

void CutSceneManager_cl::StartCameraDirection()
{
    if (!m_pCurrentCut) return;
    const std::string path = m_pCurrentCut->GetCameraPath();
    if (path.empty()) return;
    hkvVec3 origin;
    if (m_pCurrentCut->GetCameraType() == kCameraAtPlayer)
    {
        if (const CPlayer* character = MyPlayerWorldCharacter()) origin = character->GetPosition();
    }
    else if (m_pCurrentCut->GetCameraType() == kCameraAtEntity)
    {
        if (VisBaseEntity_cl* target = Vision::Game.SearchEntity(m_pCurrentCut->GetCameraTargetObjectKey()))
            origin = target->GetPosition();
    }
    EventDirectionManager::GetInstance().PlayCameraDirection(path.c_str(), origin, 0.0f, 1.0f, kCameraDirectionValue,
                                                             0);
}

void CutSceneManager_cl::UpdateFrame()
{
    if (!m_bPlaying || !m_pCurrentCut) return;
    float dt = Vision::GetTimer()->GetTimeDifference();
    // One long frame (a loading hitch) must not jump a cut-scene that holds a clip of kind 20.
    constexpr int32_t kHitchSensitiveClip = 20;
    if (dt >= 1.0f && m_pCurrentCut->IsExistenceClipType(kHitchSensitiveClip)) dt = 0.01f;
    if (m_pCurrentCut->GetCurrentPlayEvent() == CutScene::kReady && ++m_iReadyFrames > 2)
    {
        m_iReadyFrames = 0;
        m_bPrepareFirst = false;
        m_pCurrentCut->SetCurrentPlayEvent(CutScene::kPlay);
        StartCameraDirection();
    }
    if (!m_pCurrentCut->OnUpdate(dt)) ControlCut(kCutRanOut);
}

void CutSceneManager_cl::LeaveCinematicState()
{
    if (m_bFrameRegistered) Vision::Callbacks.OnUpdateSceneBegin -= this;
    m_bFrameRegistered = false;
    vHavokAiModule::GetInstance().SetSimulationPaused(false);
    if (m_pCurrentCut)
    {
        CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
        if (*m_pCurrentCut->GetCameraPath() != '\0' && camera) camera->SetInputCameraEnabled(true);
        m_pCurrentCut->OnEvent(CutScene::kStop, nullptr);
    }
    SetUserLock(false);
    EventDirectionManager::GetInstance().StopDirection(kVideoDirection);
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    if (contents.IsPortalDirecting()) contents.EndPortalDirecting();
}

void CutSceneManager_cl::RestorePlayer(bool skipped)
{
    RemoveDouble();
    CPlayer* character = MyPlayerWorldCharacter();
    if (character)
    {
        character->SetPosition(m_vSavedPlayerPos);
        character->SetOrientationYaw(m_fSavedPlayerYaw);
        character->SetVisiblePlayer(true);
    }
    if (CObjectMng::FindMyPlayer())
    {
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetModifiers(true);
        if (!skipped) CDebugLog::GetInstance()->ShowLog(1, "my player visible true");
        if (skipped && character) character->FadeOutSummons(true);
    }
    m_bDoubleShown = false;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->HideMyPlayerSummons();
    SetOverheadDisplaysVisible(true);
    VisObject3D_cl* listener = m_spSavedListener.GetPtr();
    const auto* entity = dynamic_cast<const VisBaseEntity_cl*>(listener);
    VFmodManager::GlobalManager().SetListenerObject(entity && entity->IsRemoved() ? nullptr : listener);
    m_spSavedListener = nullptr;
}

void CutSceneManager_cl::SetOverheadDisplaysVisible(bool visible)
{
    InGamePanel_cl* panel = GetInGamePanel();
    HeadUpDisplay_cl* hud = panel ? panel->Find<HeadUpDisplay_cl>() : nullptr;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!hud || !objects) return;
    const CPlayer* me = MyPlayerWorldCharacter();
    auto showPlate = [hud, visible](const CMoverEx& character)
    { hud->SetHeadUpDisplayVisible(character.GetID(), kPlateList, visible && !character.IsStatus(kStatusInvisible)); };
    for (const auto& [id, player] : objects->GetPlayers())
        if (player && player.GetPtr() != me) showPlate(*player);
    if (me) showPlate(*me);
    for (const auto& [id, monster] : objects->GetMonsters())
        if (monster && !monster->IsBossMonster()) hud->SetHeadUpDisplayVisible(id, kPlateList, visible);
    for (const auto& [id, npc] : objects->GetNpcs())
        if (npc) hud->SetHeadUpDisplayVisible(id, kPlateList, visible);
    hud->SetMonsterTargetsVisible(visible);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    if (!visible)
    {
        m_bBlurWasOn = scene.GetCriticalShotedBlurType() == 0;
        if (m_bBlurWasOn) scene.ShowCriticalShotedBlur(false, 0);
    }
    else
    {
        scene.ShowCriticalShotedBlur(m_bBlurWasOn, 0);
    }
}

void CutSceneManager_cl::RemoveDouble()
{
    CPlayer* character = MyPlayerWorldCharacter();
    if (character && m_bDoubleShown) character->CutsceneDouble().RemoveCutsceneDouble();
    m_bDoubleShown = false;
}

void CutSceneManager_cl::EndRanOutCut()
{
    m_bPlaying = false;
    RemoveDouble();
    const CutSceneGroup_cl* group = FindGroup(m_sGroupName);
    m_bNextCutPending = group && group->PeekNextCut();
    if (!m_bNextCutPending)
    {
        LeaveCinematicState();
        RestorePlayer(false);
    }
    CDebugLog::GetInstance()->ShowLog(1, "cutscene end %s", m_sCutName.c_str());
    const std::string cutName = m_sCutName;
    const std::string groupName = m_sGroupName;
    const bool sequenceEnds = !m_bNextCutPending;
    PlayNextCut();
    CallCloseHook(groupName, cutName);
    if (sequenceEnds) EndCinematicNotice();
}

void CutSceneManager_cl::EndSkippedCut()
{
    m_bPlaying = false;
    m_bNextCutPending = false;
    LeaveCinematicState();
    RestorePlayer(true);
    CallCloseHook(m_sGroupName, m_sCutName);
    if (CutSceneGroup_cl* group = FindGroup(m_sGroupName)) group->ClearCuts();
    // The cut-scene may have been its group's: the group is gone with it.
    m_pCurrentCut = nullptr;
    FinishGroup(true);
    EndCinematicNotice();
}

void CutSceneManager_cl::EndCinematicNotice()
{
    VGamePlugInSceneManager::GetInstance().EndCinematic();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->DeleteSubtitle();
}

void CutSceneManager_cl::PlayNextCut()
{
    CutSceneGroup_cl* group = FindGroup(m_sGroupName);
    CutScene* next = group ? group->NextCut() : nullptr;
    if (next)
        ControlCut(kStartCut, next->GetCutSceneFileName());
    else
        FinishGroup(false);
}

void CutSceneManager_cl::CallCloseHook(const std::string& groupName, const std::string& cutName)
{
    IVScriptManager* host = Vision::GetScriptManager();
    VScriptInstance* scene = host ? host->GetSceneScript() : nullptr;
    if (!scene || !scene->HasFunction(kCloseHook)) return;
    scene->ExecuteFunctionArg(kCloseHook, "ss", {groupName.c_str(), cutName.c_str()});
}

void CutSceneManager_cl::FinishGroup(bool skipped)
{
    CDebugLog::GetInstance()->ShowLog(1, skipped ? "cutscene skip final" : "cutscene final");
    RemoveGroup(m_sGroupName);
    m_sGroupName.clear();
    RestoreWorldActionMode();
    ReleaseCurrentCut();
    VCutsceneEventDataObject_cl ended(&CutSceneEventCallback, 1);
    CutSceneEventCallback.TriggerCallbacks(&ended);
    VGameHelper::Instance().DoScreenFadeRecovery();
}

void CutSceneManager_cl::RestoreWorldActionMode()
{
    CPlayer* character = MyPlayerWorldCharacter();
    if (!character) return;
    const int32_t mode = GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze ? kMazeActionDataSet
                                                                                          : kDistrictActionDataSet;
    character->ChangeActionMode(mode, false);
    g_nActionDataSet = mode;
}

void CutSceneManager_cl::RemoveGroup(const std::string& name)
{
    const auto it = std::find_if(m_vecGroups.begin(), m_vecGroups.end(),
                                 [&name](const auto& group) { return group->GetName() == name; });
    if (it == m_vecGroups.end()) return;
    if ((*it)->Contains(m_pCurrentCut)) m_pCurrentCut = nullptr;
    m_vecGroups.erase(it);
}

void CutSceneManager_cl::ReleaseCurrentCut()
{
    m_pCurrentCut = nullptr;
    m_pOwnCut.reset();
}

void CutSceneManager_cl::SetUserLock(bool lock)
{
    // A scene's own fade that ends while a cut-scene plays does not give the player back its input: the
    // cut-scene's end does.
    if (!lock && m_bPlaying) return;
    m_bUserLock = lock;
    if (!CObjectMng::GetInstance()) return;
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        panel->HideInGameUIForCutScene(lock);
        if (HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>()) hud->SetCrossHairVisible(!lock);
    }
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) LockPlayerInput(*player, lock);
    g_bActionFreeze = lock;
    // The world's effects and drops would show through the cut-scene's own pictures.
    CObjectMng* objects = CObjectMng::GetInstance();
    objects->SetMyPlayerParticlesVisible(!lock);
    objects->SetOthersParticlesVisible(!lock);
    ContentsSnapshot::GetInstance().GetDropObjectHandler().SetDropObjectsVisible(!lock);
}

void CutSceneManager_cl::LockPlayerInput(CMyPlayer& player, bool lock)
{
    // The player comes back standing on the navigation mesh.
    if (!lock) vHavokAiModule::GetInstance().GetHeight(m_vSavedPlayerPos, kNavMeshProbe);
    if (lock) player.StopMoving();
    CDebugLog::GetInstance()->ShowLog(
        0, lock ? "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'CutSceneManager_cl::SetUserLock( "
                  "bool bEnable )' bEnable == true "
                : "GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'CutSceneManager_cl::SetUserLock( "
                  "bool bEnable )' bEnable == false");
    if (lock)
        player.AddInputLock(LocalPlayerInputLock::kInputLockCutScene);
    else
        player.RemoveInputLock(LocalPlayerInputLock::kInputLockCutScene);
}

void CutSceneManager_cl::RegisterCallbacks()
{
    Vision::Callbacks.OnWorldDeInit += this;
    for (int32_t index : kPlugInCallbacks)
        PlugIn(index) += this;
}

void CutSceneManager_cl::UnregisterCallbacks()
{
    Vision::Callbacks.OnWorldDeInit -= this;
    Vision::Callbacks.OnUpdateSceneBegin -= this;
    m_bFrameRegistered = false;
    for (int32_t index : kPlugInCallbacks)
        PlugIn(index) -= this;
    Clear();
}

// The cut-scene's fades are the script helper's: the same screen, the same log lines and the same hooks.
void CutSceneManager_cl::OnScreenFade(IVisCallbackDataObject_cl* data)
{
    const auto* fade = static_cast<VScreenFadeSeqObject_cl*>(data);
    VGameHelper& helper = VGameHelper::Instance();
    switch (fade->m_iKind)
    {
    case ScreenFadeRequest::kFadeIn:
        helper.DoScreenFadeIn(fade->m_fDuration, fade->m_Color, fade->m_bFlag != 0);
        break;
    case ScreenFadeRequest::kFadeOut:
        helper.DoScreenFadeOut(fade->m_fDuration, fade->m_Color, fade->m_bFlag != 0);
        break;
    case ScreenFadeRequest::kHalfFade:
        helper.DoScreenFadeInOut(fade->m_fDuration, fade->m_Color, false);
        break;
    case kFadeRecovery:
        helper.DoScreenFadeRecovery();
        break;
    case kFadeMask:
        helper.DoScreenMask(fade->m_Color);
        break;
    default:
        break;
    }
}

void CutSceneManager_cl::OnPlayerDouble(IVisCallbackDataObject_cl* data)
{
    const auto* request = static_cast<VPlayerDoubleDataObject_cl*>(data);
    CPlayer* character = MyPlayerWorldCharacter();
    if (!CObjectMng::FindMyPlayer() || !character) return;
    if (request->m_bShow != 1)
    {
        character->CutsceneDouble().HideCutsceneDouble();
        return;
    }
    character->CutsceneDouble().ShowCutsceneDouble(character->GetClassId());
    hkvVec3 position = request->m_vOffset;
    // Without an anchor key the offset is a world position.
    const VisBaseEntity_cl* anchor =
        request->m_sAnchorKey.empty() ? nullptr : Vision::Game.SearchEntity(request->m_sAnchorKey.c_str());
    if (anchor) position += anchor->GetPosition();
    character->CutsceneDouble().SetCutsceneDoublePosition(position);
    character->CutsceneDouble().SetCutsceneDoubleYaw(request->m_fYaw);
    character->CutsceneDouble().PlayCutsceneDoubleAnimation(request->m_sAnimation.c_str(), false);
    m_bDoubleShown = true;
}

void CutSceneManager_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    VisCallback_cl* sender = data->m_pSender;
    if (sender == &Vision::Callbacks.OnUpdateSceneBegin)
        UpdateFrame();
    else if (sender == &Vision::Callbacks.OnWorldDeInit)
        Clear();
    else if (sender == &PlugIn(GamePlugInCallback::kScreenFade))
        OnScreenFade(data);
    else if (sender == &PlugIn(GamePlugInCallback::kScriptFunction))
    {
        const auto* call = static_cast<VScriptFunctionDataObject_cl*>(data);
        const auto text = [](const char* value) { return value ? value : ""; };
        if (!m_Receiver.Execute(text(call->m_szFunction), text(call->m_szArgs[0]), text(call->m_szArgs[1]),
                                text(call->m_szArgs[2]), text(call->m_szArgs[3])))
            CDebugLog::GetInstance()->ShowLog(1, "Could not execute function: %s", text(call->m_szFunction));
    }
    else if (sender == &PlugIn(GamePlugInCallback::kPlayerDouble))
        OnPlayerDouble(data);
    else if (sender == &PlugIn(GamePlugInCallback::kPreloadCut))
    {
        const CutSceneGroup_cl* group = FindGroup(m_sGroupName);
        if (CutScene* next = group ? group->PeekNextCut() : nullptr) next->PreLoad(nullptr);
    }
    else if (sender == &PlugIn(GamePlugInCallback::kVideoPlay))
    {
        const auto* video = static_cast<VGamePlugInNameDataObject*>(data);
        EventDirectionManager& direction = EventDirectionManager::GetInstance();
        if (direction.PlayVideo(video->m_szName ? video->m_szName : "", kVideoFullScreen, OS::Rect{}, true) == 1)
            direction.SetVideoFlag(true);
    }
    else if (sender == &PlugIn(GamePlugInCallback::kVideoEnd))
        EventDirectionManager::GetInstance().SetVideoFlag(false);
    else if (sender == &PlugIn(GamePlugInCallback::kMuteBgm))
        GameSoundSystem::GetInstance().SetMuteBGM(static_cast<VMuteBgmDataObject_cl*>(data)->m_bMute != 0);
}
