/*
 * Turns game events into background music changes. The callbacks and OnBattleHit mostly store
 * state, and Update, run with the frame time, counts the boss timer down, lets the battle
 * intensities decay and sends the result to the sound system. m_bossTimer carries three meanings:
 * above zero it is counting, at zero nothing is pending, and at -1 the tune is held back until a
 * cut-scene ends. RegisterCallbacks has to run before any event arrives.
 */
#include "GameClient/System/CircumstancesHandler.h"

#include <algorithm>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/GameDirector.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameCallbacks.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/VSectorEventDataObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventObject.h"

namespace
{
// The local player's status flag that binds it (the battle music fades faster).
constexpr uint32_t kStatusBound = 2;
constexpr int32_t kCutsceneStarted = 0;
constexpr int32_t kCutsceneEnded = 1;
constexpr uint8_t kCutsceneReportStart = 1;
constexpr uint8_t kCutsceneReportEnd = 0;
// The sector number is the last two digits of its event object's id.
constexpr int32_t kSectorModulo = 100;

void Trace(const char* format, auto... values)
{
    CDebugLog::GetInstance()->ShowLog(2, format, values...);
}
} // namespace

CircumstancesHandler::~CircumstancesHandler()
{
    // The callbacks hold this object's address, so it must leave them before it is destroyed.
    DeregisterCallbacks();
}

void CircumstancesHandler::RegisterCallbacks()
{
    GameWorldManager::OnSafeAreaInOut += this;
    GameCallbacks::OnSectorEvent += this;
    CutSceneEventCallback += this;
    m_registered = true;
}

void CircumstancesHandler::DeregisterCallbacks()
{
    // Lets an explicit deregistration be followed by the destructor's without removing the handler
    // twice.
    if (!m_registered) return;
    GameWorldManager::OnSafeAreaInOut -= this;
    GameCallbacks::OnSectorEvent -= this;
    CutSceneEventCallback -= this;
    m_registered = false;
}

void CircumstancesHandler::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    // The sender's address tells which data class arrived; each cast relies on that callback
    // sending its own class.
    if (data->m_pSender == &GameWorldManager::OnSafeAreaInOut)
        OnSafeArea(static_cast<const VSafeAreaInOutDataObject_cl*>(data)->m_entered);
    else if (data->m_pSender == &CutSceneEventCallback)
        OnCutsceneEvent(static_cast<const VCutsceneEventDataObject_cl*>(data)->m_iState);
    else if (data->m_pSender == &GameCallbacks::OnSectorEvent)
        OnSectorEvent(*static_cast<const VSectorEventDataObject_cl*>(data));
}

void CircumstancesHandler::OnSafeArea(int32_t entered)
{
    m_inSafeArea = entered;
    // Entering changes only the flag; the fall towards 0 is left to DecayBattle.
    if (entered != 0) return;
    bool raised = false;
    // On leaving, each intensity is lifted to at least 3: 1.2 becomes 3, while 4.5 stays. The
    // parameter is sent only when something was lifted.
    for (float* intensity : {&m_playerBattle, &m_monsterBattle})
        if (*intensity < kOutsideIntensity)
        {
            *intensity = kOutsideIntensity;
            raised = true;
        }
    if (raised) GameSoundSystem::GetInstance().SetMusicParameter(kMusicParameter, kOutsideIntensity);
}

void CircumstancesHandler::OnCutsceneEvent(int32_t state)
{
    CutSceneManager_cl* cuts = g_Process.cutSceneManager.get();
    // Read before the branches below change the timer, so the closing trace still appears after
    // ChangeBossBGM has set it to 0.
    const bool bossWaits = m_hasBossBGM != 0 && m_bossTimer != 0.0f;
    if (state == kCutsceneStarted)
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_UPDATE_CUTSCENE(
            kCutsceneReportStart, cuts ? cuts->GetGroupName().c_str() : "");
        if (g_Process.director) g_Process.director->ClearSteps();
        // Update counts only positive values, so -1 stops the countdown until the end event
        // arrives.
        if (bossWaits) m_bossTimer = -1.0f;
    }
    else if (state == kCutsceneEnded)
    {
        const std::string finished = cuts ? cuts->TakeStartedGroupName() : std::string();
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_UPDATE_CUTSCENE(kCutsceneReportEnd, finished.c_str());
        // The tune starts at once when the cut-scene ends, even if part of the delay was still
        // left.
        if (bossWaits) ChangeBossBGM();
    }
    if (bossWaits) Trace("BGM::Cutscene Event>> %d / %.2f", state, m_bossTimer);
}

void CircumstancesHandler::OnSectorEvent(const VSectorEventDataObject_cl& data)
{
    const VEventObject* sector = data.m_pEventObject;
    const int32_t id = sector ? sector->GetID() : 0;
    Trace("BGM::Sector Info>>>> %x(%d)", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(sector)), id);
    // A sector with id 1207 sets parameter 7; an event without a sector object has id 0 and sets
    // 0.
    if (data.m_iStatus == VSectorEventDataObject_cl::kEntered)
        GameSoundSystem::GetInstance().SetBGMSectorParameter(id % kSectorModulo);
    if (data.m_byFlag != 0)
    {
        // Entering again before the tune plays starts the full delay anew.
        if (data.m_iStatus == VSectorEventDataObject_cl::kEntered && m_bossBGMActive == 0) m_bossTimer = kBossDelay;
        if (data.m_iStatus == VSectorEventDataObject_cl::kCleared)
        {
            RestoreMazeBGM();
            // Also cancels a countdown whose tune has not begun, a case in which RestoreMazeBGM
            // returns without doing anything.
            m_bossTimer = 0.0f;
        }
    }
    Trace("BGM::Sector Event>> ID:%d / Status:%d / %.2f", id, data.m_iStatus, m_bossTimer);
}

void CircumstancesHandler::OnBattleHit(const CMover*, int32_t kind)
{
    // Judged by the situation last stored, normally that of the latest Update, not by the flags at
    // the moment of the hit.
    if (m_situation == kSituationBound || m_situation == kSituationSafeArea) return;
    if (kind == kBattlePlayers)
        m_playerBattle = kFullIntensity;
    else if (kind == kBattleMonsters)
        m_monsterBattle = kFullIntensity;
}

float CircumstancesHandler::GetBattleIntensity(int32_t kind) const
{
    if (kind == kBattlePlayers) return m_playerBattle;
    return kind == kBattleMonsters ? m_monsterBattle : 0.0f;
}

void CircumstancesHandler::SetBossBGMInfo(const std::string& areaBGM, const std::string& bossBGM)
{
    m_areaBGM = areaBGM;
    m_bossBGM = bossBGM;
    // A name of one character or none counts as no boss tune; ChangeBossBGM applies the same
    // limit.
    m_hasBossBGM = bossBGM.size() > 1 ? 1 : 0;
    m_bossBGMActive = 0;
    Trace("BGM::SetBossBGMInfo>> (%s/%s) : %d", m_areaBGM.c_str(), m_bossBGM.c_str(), m_hasBossBGM);
}

void CircumstancesHandler::OnBossEnter()
{
    if (m_musicCueMode != 0 || m_bossBGMActive != 0) return;
    m_bossTimer = kBossDelay;
    Trace("BGM::OnBossEnter>>");
}

void CircumstancesHandler::ChangeBossBGM()
{
    // The timer is left alone here. When Update makes the call it is already zero or below, so the
    // attempt is not repeated each frame.
    if (m_bossBGM.size() <= 1) return;
    GameSoundSystem::GetInstance().ChangeBGM(m_bossBGM.c_str(), GameSoundSystem::kCategoryVolume, m_bossBGM.c_str(),
                                             GameSoundSystem::kBGMCreationFlag);
    m_bossBGMActive = 1;
    m_bossTimer = 0.0f;
    Trace("BGM::ChangeBossBGM>> %s", m_bossBGM.c_str());
}

void CircumstancesHandler::RestoreMazeBGM()
{
    if (m_bossBGMActive == 0) return;
    GameSoundSystem::GetInstance().ChangeBGM(m_areaBGM.c_str(), GameSoundSystem::kCategoryVolume, m_areaBGM.c_str(),
                                             GameSoundSystem::kBGMCreationFlag);
    m_bossBGMActive = 0;
    Trace("BGM::RestoreMazeBGM>> %s", m_areaBGM.c_str());
}

void CircumstancesHandler::Update(float dt)
{
    if (m_bossTimer > 0.0f)
    {
        // With frames of 0.016 s the delay of 3 s runs out in the 188th frame.
        m_bossTimer -= dt;
        if (m_bossTimer <= 0.0f)
        {
            const CutSceneManager_cl* cuts = g_Process.cutSceneManager.get();
            if (cuts && cuts->IsPlay())
                m_bossTimer = -1.0f;
            else
                ChangeBossBGM();
        }
    }
    // The boss timer above runs in every mode; the battle part needs mode 1 exactly.
    if (m_musicCueMode != 1) return;
    const float oldPlayers = m_playerBattle;
    const float oldMonsters = m_monsterBattle;
    UpdateSituation();
    DecayBattle(dt);
    // Nothing is sent while both intensities rest at their floor.
    if (m_playerBattle == oldPlayers && m_monsterBattle == oldMonsters) return;
    // Chooses the single value to send. Players above 3 go before monsters, so players at 3.5 and
    // monsters at 5 send 3.5. With neither above 3, a change in the players' value decides,
    // otherwise the monsters' value is sent.
    float value = m_monsterBattle;
    // A fresh hit has already decayed by now, so the old value is tested to send the full 6 once.
    // With dt 0.02 a hit falls to 5.994 but sends 6, and the next frame sends 5.988. The exact
    // comparison works because OnBattleHit stores the constant itself.
    if (oldPlayers == kFullIntensity || oldMonsters == kFullIntensity)
        value = kFullIntensity;
    else if (m_playerBattle > kOutsideIntensity)
        value = m_playerBattle;
    else if (m_monsterBattle > kOutsideIntensity)
        value = m_monsterBattle;
    else if (m_playerBattle != oldPlayers)
        value = m_playerBattle;
    GameSoundSystem::GetInstance().SetMusicParameter(kMusicParameter, value);
}

void CircumstancesHandler::UpdateSituation()
{
    if (!LocalPlayerView::Exists()) return;
    const bool inside = m_inSafeArea != 0;
    // Being bound outranks the safe area; once it ends, the stored safe-area flag picks the next
    // situation.
    if (LocalPlayerView::HasStatus(kStatusBound))
        m_situation = kSituationBound;
    else if (m_situation == kSituationBound)
        m_situation = inside ? kSituationSafeArea : kSituationNormal;
    else if (inside && m_situation != kSituationSafeArea)
        m_situation = kSituationSafeArea;
    else if (!inside && m_situation == kSituationSafeArea)
        m_situation = kSituationNormal;
}

void CircumstancesHandler::DecayBattle(float dt)
{
    m_playerBattle = std::min(m_playerBattle, kFullIntensity);
    m_monsterBattle = std::min(m_monsterBattle, kFullIntensity);
    // After a reset both stay at 0, even outside, where the floor below would otherwise lift them
    // to 3.
    if (m_playerBattle <= 0.0f && m_monsterBattle <= 0.0f) return;
    // Loss per second: in normal play a hit takes 10 s to fall from 6 to 3.
    float rate = 0.3f;
    if (m_situation == kSituationBound || m_situation == kSituationSafeArea)
    {
        // Bound or resting, anything above 3 is cut to 3 at once. In a safe area the rest is gone
        // after 5 s at 0.6, or after 3 s at 1.0 when bound.
        m_playerBattle = std::min(m_playerBattle, kOutsideIntensity);
        m_monsterBattle = std::min(m_monsterBattle, kOutsideIntensity);
        rate = m_situation == kSituationBound ? 1.0f : 0.6f;
    }
    // The floor follows the safe-area flag, not the situation, so a bound player outside stays at
    // 3.
    const float floor = m_inSafeArea != 0 ? 0.0f : kOutsideIntensity;
    for (float* intensity : {&m_playerBattle, &m_monsterBattle})
        *intensity = std::max(*intensity - rate * dt, floor);
}
