#include "GameClient/System/GameSoundSystem.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"

namespace
{
// What a negative volume asks for: the category's own volume, which is full.
constexpr float kFullCategoryVolume = 1.0f;
} // namespace

GameSoundSystem& GameSoundSystem::GetInstance()
{
    static GameSoundSystem instance;
    return instance;
}

void GameSoundSystem::RegisterCallbacks()
{
}

void GameSoundSystem::Release()
{
    VFmodManager::GlobalManager().RemoveAllEvents();
}

// The local player makes its listener object with itself, so the player always designates one.
void GameSoundSystem::SetListenerToPlayer()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    VFmodManager::GlobalManager().SetListenerObject(player->GetListenerObject());
}

void GameSoundSystem::ClearListener()
{
    VFmodManager::GlobalManager().SetListenerObject(nullptr);
}

VFmodEvent* GameSoundSystem::PlayEvent2D(const char* project, const char* eventName, float volume)
{
    if (!eventName || !*eventName || volume == 0.0f) return nullptr;
    VFmodEvent* event = VFmodManager::GlobalManager().CreateEvent(project ? project : "", eventName);
    if (!event) return nullptr;
    event->SetObjectKey(eventName);
    event->SetVolume(volume < 0.0f ? kFullCategoryVolume : volume);
    event->Start();
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayEvent2D>> %s", eventName);
    return event;
}

VFmodEvent* GameSoundSystem::PlayEventAt(const char* project, const char* eventName, const hkvVec3& position)
{
    if (!eventName || !*eventName) return nullptr;
    VFmodEvent* event = VFmodManager::GlobalManager().CreateEvent(project ? project : "", eventName);
    if (!event) return nullptr;
    event->SetObjectKey(eventName);
    event->SetPosition(position);
    event->Start();
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayEventAt>> %s at (%.1f, %.1f, %.1f)", eventName,
                                      position.x, position.y, position.z);
    return event;
}

VFmodEvent* GameSoundSystem::PlayMaterialSound(const char* project, const char* eventName, int32_t armour, float volume,
                                               const hkvVec3& position, float)
{
    VFmodEvent* event = PlayEventAt(project, eventName, position);
    if (!event) return nullptr;
    event->SetParameterValue(armour);
    event->SetVolume(volume < 0.0f ? kFullCategoryVolume : volume);
    return event;
}

VFmodEvent* GameSoundSystem::FindEventByKey(const char* name) const
{
    return name ? VFmodManager::GlobalManager().FindEventByKey(name) : nullptr;
}

void GameSoundSystem::ChangeBGM(const char* eventName, float volume, const char*, int32_t)
{
    if (!eventName) return;
    StopPlayingBGM();
    m_bgmName = eventName;
    m_bgmVolume = volume;
    if (m_bgmMuted) return;
    if (PlayEvent2D(kProject, eventName, volume))
        CDebugLog::GetInstance()->ShowLog(1, "FMOD BGM : %s Sound Event is Playing.", eventName);
    else
        CDebugLog::GetInstance()->ShowLog(1, "FMOD Warning : %s Sound Event is not Group.", eventName);
}

void GameSoundSystem::StopBGM(const char* eventName)
{
    if (!eventName || m_bgmName == eventName) StopPlayingBGM();
}

void GameSoundSystem::StopPlayingBGM()
{
    VFmodEvent* playing = m_bgmName.empty() ? nullptr : FindEventByKey(m_bgmName.c_str());
    if (!playing || !playing->IsPlaying()) return;
    CDebugLog::GetInstance()->ShowLog(1, "FMOD BGM : %s Sound Event is stop.", m_bgmName.c_str());
    playing->Stop();
}

void GameSoundSystem::SetExhaustionSound(bool on)
{
    if (on && !m_exhaustionEvent)
        m_exhaustionEvent = PlayEvent2D(kProject, "Common/PC_HP_Exhaustion", kCategoryVolume);
    else if (!on && m_exhaustionEvent)
    {
        m_exhaustionEvent->Stop();
        m_exhaustionEvent = nullptr;
    }
}
