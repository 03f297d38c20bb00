#pragma once
// The client's single entry point to sound: background music, 2D events that follow the listener, 3D events at
// world positions, material sounds, voices, sound files and the cues of the music system. It finds events
// across the sound projects with a fixed fallback order, sorts each event into a volume category, takes the
// volumes from the sound options, ducks the other sounds while a cinematic or a cinematic talk plays and keeps
// the list of the events that play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Character/IMoverSoundPlayer.h"
#include "GameClient/UI/Framework/ISoundVolumeControl.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Sound/VFmodEvent.h"

class VFmodEvent;
class VFmodMusicPrompt;
class VFmodMusicSystem;
class VisObject3D_cl;
class VFmodSoundObject;
class hkvVec3;

class GameSoundSystem : public IVisCallbackHandler_cl, public IMoverSoundPlayer, public ISoundVolumeControl
{
public:
    GameSoundSystem();
    ~GameSoundSystem() override;

    static GameSoundSystem& GetInstance();

    // The sound project of every game sound event, and the fallback projects of the look-up.
    static constexpr const char* kProject = "Sounds/QM_Project";
    static constexpr const char* kMobProject = "Sounds/QM_Project_Mob";
    static constexpr const char* kDialogProject = "Sounds/QM_Project_Dialog";
    static constexpr const char* kDialogRFProject = "Sounds/QM_Project_Dialog_RF";

    // Volume categories, from the event's FMOD category name.
    enum eVolumeCategory : int32_t
    {
        kCategoryOther = 0,
        kCategoryCinematic = 1,
        kCategoryCinemaTalk = 2,
        kCategoryNPCTalk = 3,
        kCategorySFX = 4,
        kCategoryHit = 5,
        kCategoryENV = 6,
        kCategoryCountry = 7,
        kCategoryMusic = 8,
    };
    // Volume groups of the options: effect, voice, background music, environment.
    static constexpr int32_t kGroupEffect = 0;
    static constexpr int32_t kGroupVoice = 1;
    static constexpr int32_t kGroupBGM = 2;
    static constexpr int32_t kGroupEnvironment = 3;
    // Cinematic modes: normal, a Cinematic event plays, a CinemaTalk event plays.
    static constexpr int32_t kModeNormal = 0;
    static constexpr int32_t kModeCinematic = 1;
    static constexpr int32_t kModeCinemaTalk = 2;
    // While a cinematic talk plays, no more than this many events play.
    static constexpr size_t kCinemaTalkEventLimit = 30;

    // Start-up: the engine's scene callbacks and the plug-in's five callbacks; the country value 1.
    void RegisterCallbacks();
    // Shutdown: the music stops, every event is released and the callbacks go.
    void Release();

    // The sound plug-in hears from the local player's listener object; nothing without a local player.
    void SetListenerToPlayer();
    // Back to hearing from the main camera.
    void ClearListener();

    // ---- background music and music cues ----
    // What the music callers pass: the option volume, and the flag that goes with the name repeated.
    static constexpr float kCategoryVolume = -1.0f;
    static constexpr int32_t kBGMCreationFlag = 1;
    // The BGM event of the plug-in's collection (key "BGM"); null for none.
    VFmodEvent* GetBGMEvent() const;
    // The music becomes the event of "Sounds/QM_Project": the BGM before it stops and goes, the music cue ends.
    bool ChangeBGM(const char* eventName, float volume, const char* sameEvent, int32_t);
    bool PlayBGM(const char* eventName, float volume, uint8_t creationFlag);
    // Starts the BGM again when it stopped; makes the last one again when it is gone.
    void ResumeBGM();
    // The BGM stops and goes when its event has that name; null: whatever it is.
    void StopBGM(const char* eventName);
    const std::string& GetBGMName() const { return m_bgmName; }
    void SetMuteBGM(bool mute) override;
    // Whether the BGM event is muted; false without one.
    bool IsBGMMuted() const;
    void SetBGMSectorParameter(int32_t sector);
    // A cue of the music system in place of the BGM; null stops the music.
    void PlayMusicCue(const char* cueName);
    void SetMusicParameter(const char* parameter, float value);
    void StopMusic();

    // ---- playing ----
    // A 3D event at a world position; a negative volume is the effect option volume. Null while new sounds are
    // muted, while a cinematic talk plays with 30 or more events, for a volume of 0 and when no project holds it.
    VFmodEvent* PlayEventAt(const char* project, const char* eventName, const hkvVec3& position,
                            const char* parameter = nullptr, float parameterValue = 0.0f, float volume = -1.0f,
                            int32_t = 0, bool extraFlag = false);
    // A plain sound file, played from the start with 3D fading from 50 to 1000; a negative volume is the effect
    // option volume. Null for a volume of 0 and for a file the data directories do not hold. The middle
    // argument is not used.
    VFmodSoundObject* PlayWave(const char* fileName, int32_t, float volume = -1.0f);
    // What the characters' sound handlers play: PlayEventAt with no parameter and the option volume.
    VFmodEvent* PlayMoverSound(const char* project, const char* eventName, const hkvVec3& position) override;
    // A 3D voice line, looked up in the dialog projects; never refused; a negative volume is the voice volume.
    VFmodEvent* PlayVoiceEventAt(const char* project, const char* eventName, const hkvVec3& position,
                                 float volume = -1.0f);
    // A 2D event that follows the local player, or the listener, or the main camera; the refusals of PlayEventAt.
    VFmodEvent* PlayEvent2D(const char* project, const char* eventName, const char* parameter = nullptr,
                            float parameterValue = 0.0f, float volume = -1.0f, bool plainFlags = false);
    // A footstep or hit with its "Mat_Floor" or "Mat_Armor" parameter; the refusals of PlayEventAt.
    VFmodEvent* PlayMaterialSound(const char* project, const char* eventName, int32_t material, float volume,
                                  const hkvVec3& position, float);
    // An event made with flags 4 and nothing set or started.
    VFmodEvent* CreateEvent(const char* project, const char* eventName);
    // The project's event, else the fallback projects' (the dialog projects for `dialog`); null with a warning.
    VFmodEvent* CreateEventWithFallback(const char* project, const char* eventName, uint32_t flags, bool dialog);
    // The low-health loop: on plays it once, off stops it.
    void SetExhaustionSound(bool on);
    VFmodEvent* FindPlayingEventByHandle(int32_t handle) const;
    void StopEventByHandle(int32_t handle);
    // The first event of the plug-in's collection whose key is the name; null for a null or empty name.
    VFmodEvent* FindEventByKey(const char* name) const;

    // ---- options ----
    void SetMuteEffects(bool mute) override;
    void SetEffectVolume(float volume) override;
    void SetMuteVoices(bool mute) override;
    void SetVoiceVolume(float volume) override;
    void SetMuteEnvironment(bool mute) override;
    void SetEnvironmentVolume(float volume) override;
    void SetBGMVolume(float volume) override;
    void PlayWorldBGM() override;

    // ---- categories and volumes ----
    int32_t GetVolumeCategory(VFmodEvent& event) const;
    float GetCategoryVolume(int32_t category, float volume) const;
    static float GetOptionVolume(int32_t group);
    static int32_t GroupOfCategory(int32_t category);
    void UpdateCinematicMode();
    bool SetCinematicMode(int32_t mode);
    int32_t GetCinematicMode() const { return m_cinematicMode; }
    float GetDuckingFade() const { return m_duckingFade; }
    const std::vector<VSmartPtr<VFmodEvent>>& GetActiveEvents() const { return m_activeEvents; }
    void RefreshActiveEvents();

    // Once a frame (login scene, world manager): the debug list, the voice check, the ducking fade and the
    // BGM override.
    void Update(float dt);
    void ToggleDebugList() { m_debugList = !m_debugList; }
    bool IsDebugListOn() const { return m_debugList; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // While non-zero, 2D, 3D and material events play nothing; the login scene writes it.
    int32_t m_newSoundMute = 0;
    // The volume the in-world video displays want for the music, and until when (engine time).
    float m_bgmOverrideVolume = 0.0f;
    float m_bgmOverrideStamp = 0.0f;

private:
    // A voice line the system keeps; its event plays until it ends.
    struct VoiceEntry
    {
        VSmartPtr<VFmodEvent> event;
    };

    bool IsPlayRefused() const;
    void ApplyCategoryVolumes();
    void SetParameterWarned(VFmodEvent& event, const char* name, float value) const;
    void SetDistanceParameter(VFmodEvent& event, const hkvVec3& position) const;
    void SetCountryParameter(VFmodEvent& event) const;
    void StopAndReleaseBGM();
    VFmodEvent* CreateBGMEvent(const char* eventName, float volume);
    void AddProfilingElements();
    void DrawDebugList() const;
    void CheckVoices();
    void OnEventCallback(VFmodEvent* event, int32_t kind);
    void ForgetSceneSounds();

    bool m_debugList = false;
    std::vector<VoiceEntry> m_voices;
    bool m_voicePlaying = false;
    VSmartPtr<VFmodEvent> m_exhaustion;
    VFmodMusicSystem* m_musicSystem = nullptr;
    VFmodMusicPrompt* m_musicPrompt = nullptr;
    std::string m_bgmName;
    uint8_t m_bgmCreationFlag = 1;
    float m_duckingFade = 0.0f;
    int32_t m_previousMode = kModeNormal;
    int32_t m_cinematicMode = kModeNormal;
    std::vector<VSmartPtr<VFmodEvent>> m_activeEvents;
    bool m_registered = false;
    // The profiling elements of BGM, sound file, 2D and 3D play; 0 until FMOD is initialised.
    int32_t m_profilingIds[4] = {};
};
