#pragma once
// The sound system over sound events: projects, music and volumes.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Sound/VFmodEvent.h"

class VFmodEvent;
class hkvVec3;

class GameSoundSystem
{
public:
    virtual ~GameSoundSystem() = default;

    static GameSoundSystem& GetInstance();

    // The sound project of every game sound event.
    static constexpr const char* kProject = "Sounds/QM_Project";

    void RegisterCallbacks();
    void Release();

    // The sound plug-in hears from the local player's listener object; nothing without a local player.
    void SetListenerToPlayer();
    // Back to hearing from the main camera.
    void ClearListener();

    // The background music stays silent while muted (the cut-scenes mute it around their own sound).
    void SetMuteBGM(bool mute) { m_bgmMuted = mute; }
    bool IsBGMMuted() const { return m_bgmMuted; }
    // What the music callers pass: the category's own volume, and the flag that goes with the name repeated.
    static constexpr float kCategoryVolume = -1.0f;
    static constexpr int32_t kBGMCreationFlag = 1;
    // The background music becomes the event of the project "Sounds/QM_Project" at the volume (0 to 1), the one
    // before it stopped; while muted it is only remembered. Callers pass the event name again and the flag.
    void ChangeBGM(const char* eventName, float volume, const char* sameEvent, int32_t);
    // The background music stops when its event has that name; null: whatever it is.
    void StopBGM(const char* eventName);
    const std::string& GetBGMName() const { return m_bgmName; }

    // A 2D event of the project, heard where the listener is, started at once; its object key is the event name.
    // A negative volume is the category's own; null for an empty name or a volume of 0.
    VFmodEvent* PlayEvent2D(const char* project, const char* eventName, float volume);
    // A positioned event of the project, started at once; its object key is the event name. Null for an empty name.
    VFmodEvent* PlayEventAt(const char* project, const char* eventName, const hkvVec3& position);
    // The same with the armour parameter of a material sound; a negative volume is the category's own, a
    // negative distance the event's own.
    VFmodEvent* PlayMaterialSound(const char* project, const char* eventName, int32_t armour, float volume,
                                  const hkvVec3& position, float distance);
    // The first event of the plug-in's collection whose key is the name; null for a null or empty name.
    VFmodEvent* FindEventByKey(const char* name) const;
    // The low-HP loop: on starts "Common/PC_HP_Exhaustion" once and keeps it; off stops and forgets it.
    void SetExhaustionSound(bool on);

private:
    void StopPlayingBGM();

    bool m_bgmMuted = false;
    std::string m_bgmName;
    float m_bgmVolume = 1.0f;
    VSmartPtr<VFmodEvent> m_exhaustionEvent;
};
