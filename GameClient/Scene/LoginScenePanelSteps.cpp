// The login scene's step machine: which out-game panel is current, the scene-change effect around a switch,
// the intro movies before the first panel and the test-client step.
#include "GameClient/Scene/LoginScene.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/OutGame/CharacterCreatePanel_cl.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "GameClient/UI/OutGame/ServerSelectPanel_cl.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <iterator>

namespace
{
constexpr const char* kFirstLogo = "\\Movie\\Logo2.avi";
constexpr const char* kSecondLogo = "\\Movie\\Logo3.avi";
constexpr const char* kLoginBackground = "\\Movie\\Login.avi";
constexpr const char* kCreatePanel = CharacterCreatePanel_cl::kClassName;
// An all-zero rectangle is the whole screen for the video system.
constexpr OS::Rect kWholeScreen{0, 0, 0, 0};

// One row for each panel step, giving its log name and the panel that ShiftPanel brings up.
struct StepRow
{
    const char* name;
    const char* panel; // made current by the shift; null for none
};

// The step number is the index into this table, so the rows must keep the order of the VPanelStep_
// values. A row put in the middle without its enum value would shift each later step to a wrong
// name and panel.
constexpr StepRow kSteps[] = {
    {"VPanelStep_None", nullptr},
    {"VPanelStep_Intro", nullptr},
    {"VPanelStep_TestClient", nullptr},
    {"VPanelStep_Login", LoginPanel_cl::kClassName},
    {"VPanelStep_ServerSelect", ServerSelectPanel_cl::kClassName},
    {"VPanelStep_CharacterSelect", CharacterSelectPanel_cl::kClassName},
    {"VPanelStep_ClassSelect", kCreatePanel},
    {"VPanelStep_ClassConfirm", kCreatePanel},
    {"VPanelStep_Custormizing", CharacterCustormizingPanel_cl::kClassName},
    {"VPanelStep_End", nullptr},
};

// Ten rows make 0 to 9 valid; -1 and 10 give null, which callers must check.
const StepRow* FindStep(int32_t step)
{
    return step >= 0 && step < static_cast<int32_t>(std::size(kSteps)) ? &kSteps[step] : nullptr;
}

// Every step a log line names reads as a step, also one outside the machine.
const char* StepNameForLog(int32_t step)
{
    const char* name = LoginScene::GetPanelStepName(step);
    return name ? name : "VPanelStep_Unknown";
}

// The login panel is in use unless a platform sign-in (a launcher code or the storefront) signs the player in.
bool UsesLoginPanel()
{
    // Both conditions must hold: an auth code alone, or a sign-in mode other than 0 alone, is
    // enough to bypass the panel.
    const CGeneral* general = CGeneral::GetInstance();
    return general->GetAuthCode().empty() && general->GetSignInMode() == 0;
}

// The class selection panel shows the class list (0) or the chosen class (1) while it is enabled.
void SetCreatePanelSceneType(int32_t sceneType)
{
    CharacterCreatePanel_cl* panel = FindPanel<CharacterCreatePanel_cl>();
    if (panel && panel->GetEnable()) panel->SetSceneType(sceneType);
}
} // namespace

const char* LoginScene::GetPanelStepName(int32_t step)
{
    const StepRow* row = FindStep(step);
    return row ? row->name : nullptr;
}

// Keeps the step just left beside the new one. StartPlatformSignIn and ShiftPanel decide by this
// pair, so the step should change only through here.
void LoginScene::_SetCurrentPanelStep(int32_t step)
{
    m_previousStep = m_currentStep;
    m_currentStep = step;
    CDebugLog::GetInstance()->ShowLog(0, "_SetCurrentPanelStep : Before (%s), Current (%s)",
                                      StepNameForLog(m_previousStep), StepNameForLog(m_currentStep));
}

// Only records the request; ProcessPanelStep carries it out on a later call. A second request
// before that replaces the first, so the last one wins.
void LoginScene::SetLoginPanel(int32_t step, bool withEffect)
{
    // Compares with the step already reached, not with one still waiting.
    if (step == m_currentStep) return;
    ClearSceneFlag(kFlagPanelShifted);
    CDebugLog::GetInstance()->ShowLog(0, "SetLoginPanel (%s), Enable ShiftEffect(%s)", StepNameForLog(step),
                                      withEffect ? "TRUE" : "FALSE");
    m_requestedStep = step;
    if (withEffect)
    {
        // A request still waiting has dealt with its start effect already, so a second one does
        // not start it again. This is why kFlagStepRequested is set only at the end.
        if (!HasSceneFlag(kFlagStepRequested)) UIManager::GetInstance().StartSceneChangeEffect();
        ClearSceneFlag(kFlagNoEffect);
    }
    else
    {
        SetSceneFlag(kFlagNoEffect);
        CDebugLog::GetInstance()->ShowLog(0, "SceneChange StartEffect : Complete");
    }
    SetSceneFlag(kFlagStepRequested);
}

// Advances a panel change as far as it can go and returns true only when it starts the intro or
// the end effect. Without effects and with no preview to wait for, one call switches the step,
// shifts the panel and sets kFlagEndEffect; the next call finishes and clears the flags.
bool LoginScene::ProcessPanelStep()
{
    if (GetSceneFlags() == 0) return false;
    // The transition moves the phase on to the first logo, so this branch runs once until
    // VPanelStep_None sets the phase back.
    if (m_introPhase == kIntroStart)
    {
        OnTransitionPanelStep(VPanelStep_Intro);
        return true;
    }
    // Requests wait here until HandOverFromIntro has ended the intro.
    if (!m_introDone) return false;
    UIManager& ui = UIManager::GetInstance();
    if (HasSceneFlag(kFlagStepRequested) && (ui.IsSceneChangeStartFinished() || HasSceneFlag(kFlagNoEffect)))
    {
        // Cleared before the transition, so the same request is not carried out twice.
        ClearSceneFlag(kFlagStepRequested);
        CDebugLog::GetInstance()->ShowLog(0, "SceneChange StartEffect : Complete");
        OnTransitionPanelStep(m_requestedStep);
    }
    QuillmarshPanelBase_cl* current = GetCurrentPanel();
    // Tested before kFlagEndEffect is set further down, so the finish comes on a later call at the
    // earliest. Without a current panel the change stays unfinished.
    if (HasSceneFlag(kFlagEndEffect) && (ui.IsSceneChangeEndFinished() || HasSceneFlag(kFlagNoEffect)) && current)
    {
        current->OnSceneChangeEnd();
        m_requestedStep = VPanelStep_None;
        // With no flags left, the next calls return at the first check until something new is
        // requested.
        SetSceneFlags(0);
        CDebugLog::GetInstance()->ShowLog(0, "SceneChange EndEffect : Complete");
        return false;
    }
    if (HasSceneFlag(kFlagShiftPending)) ShiftPanel();
    if (!HasSceneFlag(kFlagPanelShifted) || HasSceneFlag(kFlagEndEffect)) return false;
    // Fetched again because ShiftPanel may just have replaced the panel.
    current = GetCurrentPanel();
    // A panel showing a character holds the end effect back until its preview has counted enough
    // frames; the check repeats on each call.
    if (current && current->IsShowingCharacter() && current->GetPreviewFrameCount() < kPreviewFramesBeforeEndEffect)
        return false;
    if (!HasSceneFlag(kFlagNoEffect)) ui.EndSceneChangeEffect();
    SetSceneFlag(kFlagEndEffect);
    return true;
}

// Does the work belonging to a step: video, music, sign-in and intro phase. The panel itself
// follows in ShiftPanel, through kFlagShiftPending.
void LoginScene::OnTransitionPanelStep(int32_t step)
{
    // Comes first because the sign-in and the intro phase below read the current and previous
    // step.
    _SetCurrentPanelStep(step);
    SetSceneFlag(kFlagShiftPending);
    switch (step)
    {
    case VPanelStep_None:
        m_introPhase = kIntroStart;
        CDebugLog::GetInstance()->ShowLog(0, "OnTransitionPanelStep : VPanelStep_None");
        break;
    case VPanelStep_Intro:
        RemoveCurrentVideo();
        PlayMovie(kFirstLogo, false, true);
        m_introPhase = kIntroFirstLogo;
        break;
    case VPanelStep_TestClient:
        TestLoadScene();
        m_introPhase = kIntroNone;
        break;
    case VPanelStep_Login:
    case VPanelStep_ServerSelect:
        StartPlatformSignIn();
        RemoveCurrentVideo();
        // Loops behind the panels, unlike the logos, which play once in front.
        PlayMovie(kLoginBackground, true, false);
        m_introPhase = m_currentStep == VPanelStep_Login ? kIntroBehindLogin : kIntroBehindServerList;
        CDebugLog::GetInstance()->ShowLog(0, "OnTransitionPanelStep : VPanelStep_Login, VPanelStep_ServerSelect");
        break;
    case VPanelStep_CharacterSelect:
        RemoveCurrentVideo();
        m_introPhase = kIntroNone;
        CDebugLog::GetInstance()->ShowLog(0, "OnTransitionPanelStep : VPanelStep_CharacterSelect");
        break;
    case VPanelStep_ClassSelect:
        m_introPhase = kIntroNone;
        SetCreatePanelSceneType(0);
        CDebugLog::GetInstance()->ShowLog(0, "OnTransitionPanelStep : VPanelStep_ClassSelect");
        break;
    case VPanelStep_ClassConfirm:
        // The intro phase is left alone here, since ShiftPanel still checks it for
        // kIntroClassVideo.
        SetCreatePanelSceneType(1);
        CDebugLog::GetInstance()->ShowLog(0, "OnTransitionPanelStep : VPanelStep_ClassConfirm");
        break;
    case VPanelStep_Custormizing:
        m_introPhase = kIntroNone;
        break;
    default:
        break;
    }
    // Relies on the step order: None, Intro and TestClient come before Login and get no lobby
    // music.
    if (step >= VPanelStep_Login) PlayLobbyMusic();
}

void LoginScene::StartPlatformSignIn()
{
    // Going back from character selection to the server list does not start the sign-in again.
    if (m_currentStep == VPanelStep_ServerSelect && m_previousStep == VPanelStep_CharacterSelect) return;
    if (!UsesLoginPanel()) CXQAuthManager::GetInstance().OnLoginStep();
}

void LoginScene::PlayLobbyMusic()
{
    const tb_district* district = GameTableManager::GetInstance()->GetDistrict(kLobbyDistrict);
    if (!district) return;
    const std::string name = WideToStdString(district->musicName.c_str());
    // Moving between lobby steps reaches this each time; the remembered name keeps the same track
    // from starting over.
    if (name == m_lobbyMusic) return;
    m_lobbyMusic = name;
    GameSoundSystem::GetInstance().ChangeBGM(name.c_str(), GameSoundSystem::kCategoryVolume, name.c_str(),
                                             GameSoundSystem::kBGMCreationFlag);
}

void LoginScene::ShiftPanel()
{
    const StepRow* row = FindStep(m_currentStep);
    const char* panel = row ? row->panel : nullptr;
    // The class panel serves both class steps: moving between them keeps it current.
    if (m_currentStep == VPanelStep_ClassSelect && m_previousStep == VPanelStep_ClassConfirm) panel = nullptr;
    // From ClassSelect to ClassConfirm the panel stays as it is. Coming from another step, it is
    // made current unless the class video phase is on.
    if (m_currentStep == VPanelStep_ClassConfirm &&
        (m_previousStep == VPanelStep_ClassSelect || m_introPhase == kIntroClassVideo))
        panel = nullptr;
    if (panel) SetCurrentPanelByName(panel);
    // Set even when no panel changes, because ProcessPanelStep waits for it before the end effect.
    SetSceneFlag(kFlagPanelShifted);
    ClearSceneFlag(kFlagShiftPending);
    CDebugLog::GetInstance()->ShowLog(0, "Shift the current panel (%s)",
                                      row && row->panel ? row->panel : "VPanelStep_None");
}

// A missing input map counts as nothing pressed.
bool LoginScene::IntroSkipPressed() const
{
    const VInputMap* map = GetInputMap();
    return map && (map->GetTrigger(kTriggerSkip) != 0.0f || map->GetTrigger(kTriggerClick) != 0.0f);
}

void LoginScene::UpdateIntro(float dt)
{
    switch (m_introPhase)
    {
    case kIntroNone:
        // Cheap to repeat: RemoveCurrentVideo returns at once when no serial is held.
        RemoveCurrentVideo();
        return;
    case kIntroFirstLogo:
    case kIntroSecondLogo:
    {
        // A logo that could not be opened leaves no video to finish: the intro then goes on at a skip key.
        const bool finished = GameVideoSystem::GetInstance().IsVideoEnded(m_videoSerial);
        // Either a skip or the video's end moves on: first logo to second, second logo to the
        // hand-over.
        if (!IntroSkipPressed() && !finished) return;
        if (m_introPhase == kIntroFirstLogo)
        {
            PlayMovie(kSecondLogo, false, true);
            m_introPhase = kIntroSecondLogo;
        }
        else
            HandOverFromIntro();
        return;
    }
    default:
        VGamePlugInSceneManager::GetInstance().Tick(dt, hkvVec3());
        return;
    }
}

void LoginScene::HandOverFromIntro()
{
    // ProcessPanelStep ignores the request made below until this is set.
    m_introDone = true;
    const CGeneral* general = CGeneral::GetInstance();
    int32_t next = UsesLoginPanel() ? VPanelStep_Login : VPanelStep_ServerSelect;
    // The test client setting overrides either sign-in choice.
    if (general->m_iTestClient != 0) next = VPanelStep_TestClient;
    SetLoginPanel(next, false);
}

// Holds at most one video, known by its serial; 0 means none. A failed open leaves 0, and the
// caller still sets its phase.
void LoginScene::PlayMovie(const char* file, bool loop, bool inFront)
{
    RemoveCurrentVideo();
    GameVideo* video = GameVideoSystem::GetInstance().CreateScreenVideo(file, kWholeScreen, loop);
    if (!video)
    {
        m_videoSerial = 0;
        CDebugLog::GetInstance()->ShowLog(0, "LoginScene::PlayMovie>> No video(%s)", file);
        return;
    }
    // The flag is passed inverted: a logo in front gives false, the login background true.
    video->SetDrawOrder(!inFront);
    m_videoSerial = video->GetSerial();
}

void LoginScene::RemoveCurrentVideo()
{
    if (m_videoSerial == 0) return;
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
    // Looks the video up by serial instead of keeping a pointer to an object the video system
    // manages.
    videos.RemoveVideo(videos.FindVideoBySerial(m_videoSerial));
    m_videoSerial = 0;
}

void LoginScene::ClearCharacterSelect()
{
    if (CharacterSelectPanel_cl* select = FindPanel<CharacterSelectPanel_cl>()) select->ClearCharacterInfos();
}

