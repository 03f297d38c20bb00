/*
 * Sets up and tears down what a world scene needs while it is active, runs its frame, and darkens
 * and clears the screen around a warp. A fade has two halves that must agree: the camera's fade
 * modifier draws it, while m_fadeTimer decides when it ends. A request sets up the modifier, arms
 * the timer and stores an action; UpdateScreenFadeInOut advances the timer and runs the action
 * once, half way or at the end. A zone delay keeps the screen covered until
 * DoZoneLoadingScreenDelayFinish finds the target zone loaded.
 */
#include "GameClient/Scene/GameCommonScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/Manager/PreviewObjectHolder.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Scene/GamePlugInListenerHost.h"
#include "GameClient/Scene/ScenePickingHost.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/DeveloperHotkeyHandler.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWindow.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"

#include <memory>

uint8_t GameCommonScene::s_byGamePadConnected = 0;

GameCommonScene::GameCommonScene(const char* name, int32_t key) : AbstractScene(name, key)
{
    m_pickingListener.SetEnabled(false);
    m_pickingListener.SetHost(&ScenePickingHost::GetInstance());
    m_gamePlugInListener.SetHost(&GamePlugInListenerHost::GetInstance());
}

GameCommonScene::~GameCommonScene() = default;

// The order matters: the base class goes first, the main script runs before its handler is
// switched on, and the input map is set before the hot key handler that is built over it.
int32_t GameCommonScene::ActivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "GameCommon Scene ActivateScene >> begin");
    AbstractScene::ActivateScene();
    log->ShowLog(0, "GameCommon Scene ActivateScene >> AbstractScene::ActivateScene");
    GameScriptManager::GetInstance().RunMainScript();
    log->ShowLog(0, "GameCommon Scene ActivateScene >> RunGameScript");
    m_scriptHandler.SetActive(true);
    VDamageVisualizer::GetInstance().Init();
    GameSoundSystem::GetInstance().SetListenerToPlayer();
    m_pickingListener.SetEnabled(true);
    m_gamePlugInListener.RegisterCallbacks();
    SetInputMap(std::make_unique<VInputMap>(kInputTriggerCount, kInputAlternativeCount));
    log->ShowLog(0, "GameCommon Scene ActivateScene >> new VInputMap");
    m_hotkeyHandler = std::make_unique<DeveloperHotkeyHandler>(GetInputMap());
    m_previewHolder = std::make_unique<PreviewObjectHolder>();
    if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kGamePadFeatureSwitch))
    {
        SetUpGamePad();
        log->ShowLog(0, "GameCommon Scene ActivateScene >> GamePadSetup");
    }
    // An id of -1 means no object, so a hover or press from an earlier activation does not carry
    // over.
    m_hoveredId = -1;
    m_hoveredKind = 0;
    m_pressedObjectId = -1;
    StopCameraAnimations();
    // Ends a zone delay begun before this activation if its zone is loaded by now; without such a
    // delay the call returns at once.
    DoZoneLoadingScreenDelayFinish();
    log->ShowLog(0, "GameCommon Scene ActivateScene >> End");
    return 0;
}

int32_t GameCommonScene::DeactivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "GameCommon Scene DeactivateScene >> begin");
    AbstractScene::DeactivateScene();
    log->ShowLog(0, "GameCommon Scene DeactivateScene >> AbstractScene::DeactivateScene");
    m_pickingListener.SetEnabled(false);
    m_gamePlugInListener.UnregisterCallbacks();
    GameSoundSystem::GetInstance().ClearListener();
    VDamageVisualizer::GetInstance().DeInit();
    m_scriptHandler.SetActive(false);
    if (m_hotkeyHandler) m_hotkeyHandler->ForgetInputMap();
    m_hotkeyHandler.reset();
    m_previewHolder.reset();
    log->ShowLog(0, "GameCommon Scene DeactivateScene >> end");
    return 0;
}

void GameCommonScene::DoUpdateScene(float dt)
{
    AbstractScene::DoUpdateScene(dt);
    // The option value 0 means that the game pad is the chosen input; SetUpGamePad writes 1 to
    // turn it off.
    if (COptionManager::GetInstance().GetUseGamePad() == 0)
    {
        const InGamePanel_cl* panel = GetInGamePanel();
        if (panel && panel->IsUIMode())
            ProcessGamePadCursor();
        else
            ProcessGamePadInput();
    }
    UpdateObjectPicking();
    UpdateScreenFadeInOut(dt);
    m_scriptHandler.Update(dt);
    EventDirectionManager::GetInstance().Update();
    if (m_hotkeyHandler) m_hotkeyHandler->Update(dt);
    if (!IsMouseInWindow())
    {
        if (CKeyboardBuffer* keys = CKeyboardBuffer::Get()) keys->ClearKeyHistory();
    }
}

// Without a connected pad the pad cannot stay the chosen input.
void GameCommonScene::SetUpGamePad()
{
    const bool connected = VInputManagerPC::GetPad(0).IsActive();
    COptionManager& options = COptionManager::GetInstance();
    if (!connected && options.GetUseGamePad() == 0) options.SetUseGamePad(1);
    ConfigureGamePad();
    s_byGamePadConnected = connected ? 1 : 0;
}

void GameCommonScene::StopCameraAnimations()
{
    MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera();
    if (animation && animation->IsPlaying()) animation->Stop();
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ClearCameraAnimationCache();
}

ScreenFadeInOut* GameCommonScene::FindScreenFade()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE) : nullptr;
}

// The clear values run from 1, the plain view, to 0, the covered screen. A half fade starts as a
// fade out over half its time, so a time of 2.0 gives a step of 1.0; its kind stays kHalfFade,
// which is how UpdateScreenFadeInOut knows to turn it back.
std::optional<GameCommonScene::FadeStep> GameCommonScene::FadeStepFor(const ScreenFadeRequest& request)
{
    switch (request.kind)
    {
    case ScreenFadeRequest::kHalfFade:
        return FadeStep{1.0f, 0.0f, request.time / 2.0f, ScreenFadeRequest::kHalfFade, kFadeOutTimerId};
    case ScreenFadeRequest::kFadeOut:
        return FadeStep{1.0f, 0.0f, request.time, ScreenFadeRequest::kFadeOut, kFadeOutTimerId};
    case ScreenFadeRequest::kFadeIn:
        return FadeStep{0.0f, 1.0f, request.time, ScreenFadeRequest::kFadeIn, kFadeInTimerId};
    default:
        return std::nullopt;
    }
}

// Changes the modifier and the timer's id but leaves the timer's run as it is; the half-way turn
// relies on this.
void GameCommonScene::SetUpFade(ScreenFadeInOut& fade, const FadeStep& step)
{
    fade.Setup(step.fromClear, step.toClear, step.duration, step.kind);
    m_fadeTimer.SetID(step.timerId);
}

// Starts the timer afresh. A null color keeps the color of the fade before it, and keep decides
// whether the modifier stays active once the time is up.
void GameCommonScene::ArmFade(ScreenFadeInOut& fade, const VColorRef* color, bool keep, float time)
{
    if (color) fade.m_Color = *color;
    fade.m_bKeepAfterFade = keep;
    fade.SetActive(true);
    m_fadeTimer.SetTimer(time, true);
    m_fadeTime = time;
}

void GameCommonScene::StartFade(ScreenFadeInOut& fade, const FadeStep& step, const VColorRef* color, bool keep)
{
    SetUpFade(fade, step);
    ArmFade(fade, color, keep, step.duration);
}

// A request replaces the stored action, but an action still stored from an earlier request runs first, so
// no request loses its action.
void GameCommonScene::StoreWarpFunction(std::function<void()> action)
{
    if (m_warpFunction)
    {
        std::function<void()> earlier = std::move(m_warpFunction);
        // A moved-from std::function is left in an unspecified state, so it is emptied by hand
        // before the earlier action runs.
        m_warpFunction = nullptr;
        earlier();
    }
    m_warpFunction = std::move(action);
    // A request without an action leaves this false, and the fade then ends with nothing to run.
    m_warpPending = static_cast<bool>(m_warpFunction);
}

// The action is taken out before it runs, so that it is emptied once it has run while a fade that the action
// itself starts keeps its own action.
void GameCommonScene::RunWarpFunction(const char* ranLine, const char* missingLine)
{
    // Cleared before the action runs: a fade that the action starts sets the flag again for its
    // own action, and clearing it afterwards would lose that one.
    m_warpPending = false;
    CDebugLog* log = CDebugLog::GetInstance();
    if (!m_warpFunction)
    {
        log->ShowLog(1, missingLine);
        return;
    }
    std::function<void()> action = std::move(m_warpFunction);
    m_warpFunction = nullptr;
    log->ShowLog(1, ranLine);
    action();
}

void GameCommonScene::DoScreenFadeInOut(const ScreenFadeRequest& request)
{
    ScreenFadeInOut* fade = FindScreenFade();
    if (!fade) return;
    // A half fade's timer runs its whole time: the fade turns back to clear half way (UpdateScreenFadeInOut).
    if (const std::optional<FadeStep> step = FadeStepFor(request)) SetUpFade(*fade, *step);
    // For a kind that names no fade the modifier keeps its last set-up, yet the timer still runs
    // for the requested time.
    ArmFade(*fade, request.color, request.keep, request.time);
    StoreWarpFunction(request.onDone);
    CDebugLog::GetInstance()->ShowLog(1, "DoScreenFadeInOut %d", static_cast<int32_t>(m_warpPending));
}

// Covers the screen within half a second and keeps it covered while the target zone streams in.
// The stored action runs when the fade out ends or when the zone is found loaded, whichever comes
// first.
void GameCommonScene::DoZoneLoadingScreenDelay(const ZoneLoadingDelayRequest& request)
{
    ScreenFadeInOut* fade = FindScreenFade();
    if (!fade) return;
    StartFade(*fade, {1.0f, 0.0f, kZoneDelayFadeTime, ScreenFadeRequest::kFadeOut, kFadeOutTimerId}, request.color,
              true);
    StoreWarpFunction(request.onDone);
    m_zoneLoadingDelay = true;
    if (request.target) m_warpTarget = *request.target;
    CDebugLog::GetInstance()->ShowLog(1, "DoZoneLoadingScreenDelay %d", static_cast<int32_t>(m_warpPending));
    LocalPlayerView::SetInputEnabled(false);
    WorldResourceHandler::GetInstance().StreamZoneAt(m_warpTarget);
}

// Makes one check per call: a loaded zone ends the delay, a zone still loading is left alone, and
// one that is neither is streamed again. In the last two cases the delay stays on, so the call has
// to be repeated.
void GameCommonScene::DoZoneLoadingScreenDelayFinish()
{
    if (!m_zoneLoadingDelay || !FindScreenFade()) return;
    WorldResourceHandler& resources = WorldResourceHandler::GetInstance();
    if (const WorldResourceHandler::Zone* zone = resources.FindLoadedZoneAt(m_warpTarget))
    {
        EndZoneLoadingDelay(zone->fileName.c_str());
        return;
    }
    if (!resources.IsZoneLoadingAt(m_warpTarget)) resources.StreamZoneAt(m_warpTarget);
}

// Drops the action without running it. With the timer off UpdateScreenFadeInOut returns early, so
// the fade modifier stays in whatever state it had.
void GameCommonScene::CancelPendingWarp()
{
    m_warpFunction = nullptr;
    m_warpPending = false;
    m_zoneLoadingDelay = false;
    m_fadeTimer.SetEnable(false);
}

// (No player stays behind yet: the flag that would keep one in place is set nowhere.)
void GameCommonScene::GatherOtherPlayersAtLocalPlayer()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (!me) return;
    for (const auto& [id, other] : objects->GetPlayers())
    {
        if (!other || other.GetPtr() == me) continue;
        other->SetPosition(me->GetPosition());
        other->SetYaw(me->GetYaw());
        other->MoveingValueClear();
        other->SetLocationPos(me->GetPosition());
        other->CheckZoneLoaded();
    }
}

void GameCommonScene::EndZoneLoadingDelay(const char* zoneFile)
{
    CDebugLog* log = CDebugLog::GetInstance();
    const std::string name = OS::FileNameWithoutExtension(zoneFile);
    log->ShowLog(0, "[%s] This zone has already been loaded .", name.c_str());
    GatherOtherPlayersAtLocalPlayer();
    // If the fade out has already ended, UpdateScreenFadeInOut has run the action and cleared the
    // flag; this covers a zone that is ready sooner.
    if (m_warpPending)
        RunWarpFunction("DoZoneLoadingScreenDelayFinish - WarpFunction",
                        "DoZoneLoadingScreenDelayFinish - WarpFunction missing");
    // Replaces the kept fade by one that is not kept, in the same color, so the modifier is
    // switched off when this fade's time is up.
    if (ScreenFadeInOut* fade = FindScreenFade())
        StartFade(*fade, {0.0f, 1.0f, kZoneDelayFadeTime, ScreenFadeRequest::kFadeIn, kFadeInTimerId}, nullptr,
                  false);
    m_zoneLoadingDelay = false;
    log->ShowLog(1, "DoZoneLoadingScreenDelayFinish");
    LocalPlayerView::SetInputEnabled(true);
}

void GameCommonScene::UpdateScreenFadeInOut(float dt)
{
    ScreenFadeInOut* fade = FindScreenFade();
    // Without a main camera the timer stands still, so a stored action waits too.
    if (!fade || !m_fadeTimer.IsEnabled()) return;
    if (m_fadeTimer.Update(dt) == 1)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpdateScreenFadeInOut Complete (%d / %d)",
                                          static_cast<int32_t>(GetScreenFadeState()),
                                          static_cast<int32_t>(fade->m_bKeepAfterFade));
        m_fadeTime = 0.0f;
        if (!fade->m_bKeepAfterFade) fade->SetActive(false);
        // Switched off before the action runs, because the action may start a fade of its own and
        // that fade's timer must stay on.
        m_fadeTimer.SetEnable(false);
        if (m_warpPending) RunWarpFunction("WarpFunction", "WarpFunction missing");
        return;
    }
    // Turns a half fade round once. With a time of 2.0 the screen is covered at 1.0, and the first
    // frame past that sets up the way back over another 1.0. The new kind and timer id make this
    // test fail from then on. A long frame that reaches the end at once takes the branch above
    // instead, and the action runs there.
    const bool halfWay = fade->m_iFadeKind == ScreenFadeRequest::kHalfFade && m_fadeTimer.GetID() == kFadeOutTimerId &&
                         m_fadeTimer.GetTimer() > m_fadeTimer.GetMaxTimer() / 2.0f;
    if (!halfWay) return;
    // The timer is not armed again: it goes on to the full time of the request.
    SetUpFade(*fade, {0.0f, 1.0f, m_fadeTimer.GetMaxTimer() / 2.0f, ScreenFadeRequest::kFadeIn, kFadeInTimerId});
    fade->SetActive(true);
    if (m_warpPending) RunWarpFunction("WarpFunction - SCREENFADEOUT", "WarpFunction missing - SCREENFADEOUT");
}

// Both clear values are 0, so the screen is covered from the first moment of the fade to the last.
// The user lock taken here is given back by HideBlackScreen, not by the timer's end.
void GameCommonScene::ShowBlackScreen(float time, const VColorRef& color)
{
    ScreenFadeInOut* fade = FindScreenFade();
    if (!fade) return;
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->SetUserLock(true);
    m_blackScreenShown = true;
    StartFade(*fade, {0.0f, 0.0f, time, ScreenFadeRequest::kFadeIn, kFadeInTimerId}, &color, false);
}

// The timer is set to run out rather than stopped, so the next frame ends the fade and clears the screen.
void GameCommonScene::HideBlackScreen()
{
    // Without this test a call with no black screen shown would cut short some other fade by
    // ending its timer.
    if (!m_blackScreenShown) return;
    m_blackScreenShown = false;
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->SetUserLock(false);
    m_fadeTimer.SetTimer(0.0f, true);
}

// Stops the modifier alone; the scene's timer and a stored action are left as they are.
void GameCommonScene::StopScreenFade()
{
    if (ScreenFadeInOut* fade = FindScreenFade()) fade->Stop();
}

// Gives -1 when there is no fade modifier. A half fade reads as kFadeIn after its half-way turn.
int32_t GameCommonScene::GetScreenFadeMode() const
{
    const ScreenFadeInOut* fade = FindScreenFade();
    return fade ? fade->m_iFadeKind : -1;
}

bool GameCommonScene::IsScreenFadeKept() const
{
    const ScreenFadeInOut* fade = FindScreenFade();
    return fade && fade->m_bKeepAfterFade;
}

uint8_t GameCommonScene::GetScreenFadeState() const
{
    const ScreenFadeInOut* fade = FindScreenFade();
    return fade && fade->IsActive() ? 1 : 0;
}

void GameCommonScene::SetScreenFadeMask(const VColorRef& color)
{
    if (ScreenFadeInOut* fade = FindScreenFade()) fade->ShowColor(color);
}
