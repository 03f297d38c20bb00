/*
 * Turns engine and revive/death callbacks into a queue of timed steps, each with a start, an
 * update and an end callable. A death event queues steps through AddStep, and every scene update
 * then works on the front step alone, so later steps wait until it has ended. The callables share
 * m_iState, which tells the event handlers which sequence is running, and they also change the
 * engine timer, the screen blur and the in-game UI. Each end callable undoes what its sequence
 * changed, so a step has to leave the queue through its end.
 */
#include "GameClient/Camera/GameDirector.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimation.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int32_t kBlurIn = 1;
constexpr int32_t kBlurOut = 2;
constexpr float kBlurSeconds = 1.0f;
constexpr int32_t kDeathGroupTalk = 10000;
using Step = GameDirector::StatusOfDirect_t;

void SetInGameUIVisible(bool visible)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetVisible(visible);
}

// The factor goes back to 1 as well, because the next boss hold switches slow motion on before its
// flight sets a factor; a leftover 0.3 would already apply during that hold.
void EndSlowMotion()
{
    IVTimer* timer = Vision::GetTimer();
    timer->SetSlowMotion(false);
    timer->SetSlowMotionFactor(1.0f);
}

// The local player's character, which stands for the local player in the callbacks.
bool IsLocalPlayer(const VTypedObject* object)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return LocalPlayerView::Exists() && objects && object == objects->GetPlayer(LocalPlayerView::ObjectId());
}

// Serves as the update of steps that have no condition of their own: they run until their timer
// expires or something else sets the flag.
bool ReturnFinished(Step& step)
{
    return step.m_bFinished;
}
} // namespace

GameDirector::StatusOfDirect_t::StatusOfDirect_t(int32_t order, float duration, Callable start, Callable end,
                                                 Callable update)
    : m_iOrder(order), m_fnStart(std::move(start)), m_fnEnd(std::move(end)), m_fnUpdate(std::move(update))
{
    // UpdateSteps enables the timer when the step first runs and advances only the front step's
    // timer, so time spent waiting in the queue does not count against the duration.
    m_Timer.SetTimer(duration, false);
}

GameDirector::~GameDirector()
{
    // Keeps the callback lists and s_listening from pointing at a destroyed director.
    DeregisterCallbacks();
}

void GameDirector::RegisterCallbacks()
{
    Vision::Callbacks.OnUpdateSceneBegin += this;
    Vision::Callbacks.OnWorldDeInit += this;
    ReviveDeathCallback += this;
    s_listening = this;
}

void GameDirector::DeregisterCallbacks()
{
    Vision::Callbacks.OnUpdateSceneBegin -= this;
    Vision::Callbacks.OnWorldDeInit -= this;
    ReviveDeathCallback -= this;
    // Another director may have registered in the meantime; its entry must survive this call.
    if (s_listening == this) s_listening = nullptr;
}

void GameDirector::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin)
    {
        if (!m_vecSteps.empty()) UpdateSteps();
    }
    else if (data->m_pSender == &ReviveDeathCallback)
        OnReviveOrDeath(data);
    else if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
    {
        if (m_iState != DIRECTING_NONE)
        {
            // Running the ends restores blur, UI and slow motion even when the world goes away in
            // mid-sequence. The flight's end merely requests the end of the camera animation, so
            // one that still plays is stopped outright below.
            ClearSteps();
            if (MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera();
                animation && animation->IsPlaying())
                animation->Stop();
        }
        m_iState = DIRECTING_NONE;
    }
}

void GameDirector::OnReviveOrDeath(IVisCallbackDataObject_cl* data)
{
    const auto* event = dynamic_cast<VReviveDeathDataObject_cl*>(data);
    if (!event || !event->m_pObject) return;
    VTypedObject* object = event->m_pObject;
    if (event->m_iKind == VReviveDeathDataObject_cl::kRevive)
    {
        if (IsLocalPlayer(object)) OnPCRevive();
        return;
    }
    if (event->m_iKind != VReviveDeathDataObject_cl::kDeath) return;
    if (IsLocalPlayer(object))
    {
        StartPCDeathDirecting();
        return;
    }
    // The type check has to come before the static_cast, since the event can carry any kind of
    // object.
    if (!object->IsOfType(CMonster::GetClassTypeId())) return;
    const auto* monster = static_cast<const CMonster*>(object);
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (!monster->IsBossMonster()) return;
    // A boss that dies while the local player lies dead gets no sequence: its drops appear at once.
    if (m_iState == DIRECTING_PC_DEATH)
        environment.spawnQueuedBossDrops();
    else
        StartBossDeathDirecting(monster->GetID(), monster->GetPosition(), monster->GetDestYaw());
}

void GameDirector::AddStep(float duration, Step::Callable start, Step::Callable end, Step::Callable update)
{
    // Numbers rise with every call, so they record the queueing order. Adding can relocate the
    // vector's elements: start and update callables hold a reference into it and must not queue
    // steps, while an end runs on a step already moved out and may.
    m_vecSteps.emplace_back(++m_iStepCounter, duration, std::move(start), std::move(end), std::move(update));
}

void GameDirector::StartPCDeathDirecting()
{
    auto start = [this](Step& step)
    {
        // The state changes when the step first runs, not when it is queued; OnPCRevive and the
        // boss branch of OnReviveOrDeath see the death sequence only from then on.
        m_iState = DIRECTING_PC_DEATH;
        CDebugLog::GetInstance()->ShowLog(1, "GameDirecting : PC 사망 연출 시작");
        VGamePlugInSceneManager::GetInstance().ShowScreenBlur(kBlurIn, kBlurSeconds);
        if (auto* talk = FindDialog<CinemaTalkDialog_cl>())
        {
            step.m_iParam = kDeathGroupTalk;
            talk->NotifyGroupTalk(step.m_iParam);
        }
        return false;
    };
    auto end = [this](Step&)
    {
        m_iState = DIRECTING_NONE;
        VGamePlugInSceneManager::GetInstance().ShowScreenBlur(kBlurOut, kBlurSeconds);
        return true;
    };
    AddStep(kNoTimeLimit, start, end, &ReturnFinished);
}

void GameDirector::OnPCRevive()
{
    // While the state is DIRECTING_PC_DEATH, the front step is the death step, as its own start
    // and end set and clear that state. The flag only marks it; the blur fades out when the next
    // UpdateSteps runs the end.
    if (m_iState != DIRECTING_PC_DEATH || m_vecSteps.empty()) return;
    CDebugLog::GetInstance()->ShowLog(1, "GameDirecting : PC 부활 연출 시작");
    m_vecSteps.front().m_bFinished = true;
}

// Queues two steps: a short hold that hides the UI and releases the drops, then the flight, which
// also serves bosses without a camera as a plain timed wait.
void GameDirector::StartBossDeathDirecting(uint32_t bossId, const hkvVec3& position, float yaw)
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    const std::u16string cameraName = environment.bossCameraName(bossId);
    const bool hasCamera = cameraName.size() >= 2;
    // This is the duration of the flight step, not of the hold, which uses kBossHoldTime. Without
    // a camera a directing time of 3000 gives 3 seconds; with one, the animation decides when to
    // end.
    const float holdTime =
        hasCamera ? kNoTimeLimit : static_cast<float>(environment.bossDirectingTime(bossId)) * 0.001f;

    auto holdStart = [this](Step&)
    {
        m_iState = DIRECTING_BOSS_DEATH;
        CDebugLog::GetInstance()->ShowLog(1, "GameDirecting : Boss 사망 연출 시작");
        SetInGameUIVisible(false);
        if (!g_Process.IsCutScenePlaying()) Vision::GetTimer()->SetSlowMotion(true);
        return false;
    };
    auto holdEnd = [hasCamera](Step&)
    {
        // Clears away an animation that is still playing before the flight starts its own on the
        // next update.
        if (hasCamera && IsCameraAnimationPlaying()) MaxCameraAnimationModifier::OfMainCamera()->Stop();
        GetSceneEnvironment().spawnQueuedBossDrops();
        return true;
    };
    AddStep(kBossHoldTime, holdStart, holdEnd, &ReturnFinished);

    // Name, position and yaw are captured by value because this runs frames later, when the boss
    // and the locals of this function may be gone.
    auto flightStart = [hasCamera, cameraName, position, yaw](Step& step)
    {
        if (hasCamera)
        {
            step.m_sCameraFile = OS::Utf16ToUtf8(cameraName) + ".CAM";
            constexpr size_t kPathRoom = 259;
            if (step.m_sCameraFile.size() > kPathRoom) step.m_sCameraFile.resize(kPathRoom);
            if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
                camera->PlayCameraAnimation(step.m_sCameraFile.c_str(), position, yaw, 1.0f, 0.0f, nullptr,
                                            CAMANIM_BLEND_OUT);
        }
        if (!g_Process.IsCutScenePlaying()) Vision::GetTimer()->SetSlowMotionFactor(kBossSlowMotion);
        return false;
    };
    auto flightUpdate = [hasCamera](Step& step)
    {
        const MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera();
        // Checks the modifier and its current animation for null, so the path comparison below may
        // use both once this is false.
        const bool stopped = !animation || !animation->IsPlaying() || !animation->GetCurrent();
        IVTimer* timer = Vision::GetTimer();
        // Slow motion may end here while the flight goes on; flightEnd switches it off if the step
        // finishes earlier.
        if (timer->GetSlowMotion() && step.m_Timer.GetTimer() > 1.0f) EndSlowMotion();
        // A playing file whose path is the camera file itself, as a word, also ends the flight; under the camera
        // folder the name stands further in, so the flight normally runs until the animation stops.
        const bool pathIsTheFile =
            !stopped &&
            VString(animation->GetCurrent()->m_sFilePath.c_str()).FindWholeWord(step.m_sCameraFile.c_str()) == 0;
        // With a camera the animation alone decides; without one the flag does, or the timer in
        // UpdateSteps.
        return hasCamera ? stopped || pathIsTheFile : step.m_bFinished;
    };
    auto flightEnd = [this, hasCamera](Step&)
    {
        if (hasCamera)
        {
            if (MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera())
                animation->RequestEnd();
        }
        if (Vision::GetTimer()->GetSlowMotion()) EndSlowMotion();
        SetInGameUIVisible(true);
        // The hold leaves the state at DIRECTING_BOSS_DEATH, so it covers both steps and the
        // update between them.
        m_iState = DIRECTING_NONE;
        return true;
    };
    AddStep(holdTime, flightStart, flightEnd, flightUpdate);
}

void GameDirector::UpdateSteps()
{
    if (m_vecSteps.empty()) return;
    const float dt = Vision::GetTimer()->GetTimeDifference();
    Step& step = m_vecSteps.front();
    bool ended = false;
    // The first update runs only the start; timer and update callable begin with the next one. A
    // start that returns true ends its step at once.
    if (step.m_bFirstRun)
    {
        step.m_bFirstRun = false;
        step.m_Timer.SetEnable(true);
        ended = step.m_fnStart(step);
    }
    else
    {
        const int32_t result = step.m_Timer.Update(dt);
        if (result == 0)
            ended = step.m_fnUpdate(step);
        else if (result == 1)
            ended = true;
    }
    if (ended) EndFrontStep();
}

// The step leaves the list before its end runs, so an end that queues or clears steps finds a sound list.
void GameDirector::EndFrontStep()
{
    Step step = std::move(m_vecSteps.front());
    m_vecSteps.erase(m_vecSteps.begin());
    step.m_bFinished = true;
    step.m_fnEnd(step);
    // Restores queueing order by step number, whatever the end callable did to the list.
    std::stable_sort(m_vecSteps.begin(), m_vecSteps.end(),
                     [](const Step& a, const Step& b) { return a.m_iOrder < b.m_iOrder; });
}

void GameDirector::ClearSteps()
{
    // Looping until the list is empty also drains steps that an end queues. Ends run even for
    // steps that never started: clearing during the hold still runs the flight's end, which brings
    // the UI back.
    while (!m_vecSteps.empty())
    {
        Step step = std::move(m_vecSteps.front());
        m_vecSteps.erase(m_vecSteps.begin());
        step.m_bFinished = true;
        step.m_fnEnd(step);
    }
}

void GameDirector::StopAllDirecting()
{
    // Only sets flags; the ends run later, from UpdateSteps, unlike in ClearSteps.
    for (Step& step : m_vecSteps)
        step.m_bFinished = true;
}
