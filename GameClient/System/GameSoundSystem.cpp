/*
 * Drives the game's FMOD playback: it finds events in the sound projects, starts them with volume
 * and parameters, keeps one background track and lowers other sounds while cinematic or talk
 * events play. The play methods create and start an event; the plug-in's event callback then
 * rebuilds the list of playing events, derives the mode from it and sets volumes through
 * GetCategoryVolume. Update carries the fade between modes and has to run each frame.
 * RegisterCallbacks must come first, since without the callbacks neither list nor mode follows the
 * events; Release undoes it.
 */
#include "GameClient/System/GameSoundSystem.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <strings.h>

#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisProfiling.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/Sound/VFmodSoundObject.h"
#include "Platform/Sound/VFmodMusicSystem.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The object key that marks the background track. GetBGMEvent finds the track by this key alone,
// so no other event may carry it.
constexpr const char* kBGMKey = "BGM";
constexpr const char* kLoadingSceneMusic = "BGM/BGM_Loading/Loading";
constexpr const char* kExhaustionSound = "Common/PC_HP_Exhaustion";

// Creation flags of the events (the plug-in's bits).
constexpr uint32_t kFlagsBGM = 0x74;
// The same bits as kFlagsBGM plus the lowest one (0x74 | 1 = 0x75); CreateBGMEvent takes it when
// m_bgmCreationFlag is not 0.
constexpr uint32_t kFlagsBGMCreation = 0x75;
constexpr uint32_t kFlags3D = 4;
// kFlags3D with one more bit (4 | 0x40 = 0x44), chosen by the extraFlag argument of PlayEventAt.
constexpr uint32_t kFlags3DExtra = 0x44;
constexpr uint32_t kFlagsVoice = 4;
constexpr uint32_t kFlags2DPlain = 4;
constexpr uint32_t kFlags2D = 0x14;
constexpr uint32_t kFlagsMaterial = 0x504;
// A plain sound file's instance: its usage, flags and priority, the one further setting and its 3D fading.
constexpr int32_t kWaveUsage = 1024;
constexpr int32_t kWaveFlags = 4;
constexpr int32_t kWavePriority = 128;
constexpr int32_t kWavePluginSetting = 3;
constexpr float kWaveFadeNear = 50.0f;
constexpr float kWaveFadeFar = 1000.0f;

// The profiling elements, in the order they are added under "Fmod".
enum ProfilingSlot
{
    kProfileBGM,
    kProfileWave,
    kProfile2D,
    kProfile3D
};
// Indexed by ProfilingSlot, so a new name must go in at the same place as its enumerator.
constexpr const char* kProfilingNames[] = {"  Play BGM", "  Play Wave", "  Play 2D", "  Play 3D"};
constexpr int32_t kFirstFreeProfilingId = 5000;

// FMOD category names and the volume categories they sort into; the first match wins.
struct CategoryRow
{
    const char* name;
    int32_t category;
};
// Names are compared without regard to case, so "sfx" finds the "SFX" row. A name that is not
// listed becomes kCategoryOther, which GroupOfCategory counts as an effect unless it has a case
// there.
constexpr CategoryRow kCategoryRows[] = {
    {"Cinematic", GameSoundSystem::kCategoryCinematic}, {"CinemaTalk", GameSoundSystem::kCategoryCinemaTalk},
    {"NPCTalk", GameSoundSystem::kCategoryNPCTalk},     {"SFX", GameSoundSystem::kCategorySFX},
    {"Hit", GameSoundSystem::kCategoryHit},             {"ENV", GameSoundSystem::kCategoryENV},
    {"Country", GameSoundSystem::kCategoryCountry},     {"music", GameSoundSystem::kCategoryMusic},
};

// The sound options' volume of each group: the group's own percentage times the master percentage, 0 when
// either is switched off.
struct GroupVolumeRow
{
    int32_t group;
    float (COptionManager::*volume)() const;
};
// The effect row has to stay first: SoundOptionVolume falls back on the first row for a group it
// does not find.
constexpr GroupVolumeRow kGroupVolumeRows[] = {
    {GameSoundSystem::kGroupEffect, &COptionManager::GetEffectSoundVolume},
    {GameSoundSystem::kGroupVoice, &COptionManager::GetVoiceSoundVolume},
    {GameSoundSystem::kGroupBGM, &COptionManager::GetBGSoundVolume},
    {GameSoundSystem::kGroupEnvironment, &COptionManager::GetEnvSoundVolume},
};

// The volume of a group of the rows; any other group is an effect.
float SoundOptionVolume(int32_t group)
{
    const GroupVolumeRow* row = std::find_if(std::begin(kGroupVolumeRows), std::end(kGroupVolumeRows),
                                             [group](const GroupVolumeRow& candidate) { return candidate.group == group; });
    if (row == std::end(kGroupVolumeRows)) row = std::begin(kGroupVolumeRows);
    return (COptionManager::GetInstance().*(row->volume))();
}

VFmodManager& Plugin()
{
    return VFmodManager::GlobalManager();
}

// A project name needs at least two characters; null, "" and "A" all count as not given, and the
// look-up then goes straight to the fallback projects.
bool IsProjectGiven(const char* project)
{
    return project && std::strlen(project) >= 2;
}

const CMyPlayer* LocalPlayer()
{
    return CObjectMng::FindMyPlayer();
}

VisContextCamera_cl* MainCamera()
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    return context ? context->GetCamera() : nullptr;
}

hkvVec3 ListeningCameraPosition()
{
    const VisContextCamera_cl* camera = MainCamera();
    return camera ? camera->GetPosition() : hkvVec3();
}

// A profiling element measured for the scope; no element before FMOD is initialised.
class OptionalProfilingScope
{
public:
    explicit OptionalProfilingScope(int32_t id)
    {
        // Id 0 stands for an element that was not added, so the scope stays empty and nothing is
        // measured.
        if (id != 0) m_scope.emplace(id);
    }

private:
    std::optional<ProfilingScope> m_scope;
};
} // namespace

GameSoundSystem::GameSoundSystem() = default;
GameSoundSystem::~GameSoundSystem() = default;

GameSoundSystem& GameSoundSystem::GetInstance()
{
    return KeptInstance<GameSoundSystem>::Get();
}

void GameSoundSystem::RegisterCallbacks()
{
    // A second call would connect this handler to the callbacks again; Release clears the flag, so
    // registering anew afterwards works.
    if (m_registered) return;
    Vision::Callbacks.OnBeforeSceneLoaded += this;
    Vision::Callbacks.OnAfterSceneLoaded += this;
    VFmodManager& plugin = Plugin();
    plugin.OnAfterInitializeFmod += this;
    plugin.OnBeforeInitializeFmod += this;
    plugin.OnBeforeDeinitializeFmod += this;
    plugin.OnSoundCallback += this;
    plugin.OnEventCallback += this;
    // The value that SetCountryParameter later hands to each event that has a "Country" parameter.
    plugin.SetCountryValue(1.0f);
    IMoverSoundPlayer::Install(this);
    IUISoundPlayer::Install(&CUISoundManager::GetInstance());
    ISoundVolumeControl::Install(this);
    m_registered = true;
    // The stand-in's event system is up from the start, so the elements are added at once.
    AddProfilingElements();
}

void GameSoundSystem::Release()
{
    VFmodManager& plugin = Plugin();
    // A copy of the list, which also holds a reference to each event: stopping one can raise
    // callbacks and change the plug-in's own list during the loop.
    const std::vector<VSmartPtr<VFmodEvent>> events = plugin.GetEvents();
    for (const VSmartPtr<VFmodEvent>& event : events)
        if (event->GetObjectKey() == kBGMKey) event->Stop();
    // Comes after the stop, because a stop callback refills m_activeEvents. Dropping our
    // references before RemoveAllEvents means this class keeps no removed event alive.
    m_voices.clear();
    m_exhaustion = nullptr;
    m_activeEvents.clear();
    plugin.RemoveAllEvents();
    plugin.RemoveAllSoundInstances();
    Vision::Callbacks.OnBeforeSceneLoaded -= this;
    Vision::Callbacks.OnAfterSceneLoaded -= this;
    plugin.OnAfterInitializeFmod -= this;
    plugin.OnBeforeInitializeFmod -= this;
    plugin.OnBeforeDeinitializeFmod -= this;
    plugin.OnSoundCallback -= this;
    plugin.OnEventCallback -= this;
    // Another player may have been installed since, and only our own registration is taken back.
    if (IMoverSoundPlayer::Get() == this) IMoverSoundPlayer::Install(nullptr);
    IUISoundPlayer::Install(nullptr);
    ISoundVolumeControl::Install(nullptr);
    m_registered = false;
    // Back to the undimmed state, so that a later RegisterCallbacks does not begin in the middle
    // of a fade.
    m_cinematicMode = m_previousMode = kModeNormal;
    m_duckingFade = 0.0f;
}

// The local player makes its listener object with itself, so the player always designates one.
void GameSoundSystem::SetListenerToPlayer()
{
    const CMyPlayer* player = LocalPlayer();
    // Without a local player the listener set before stays in place; ClearListener is the way to
    // remove it.
    if (!player) return;
    Plugin().SetListenerObject(player->GetListenerObject());
}

void GameSoundSystem::ClearListener()
{
    Plugin().SetListenerObject(nullptr);
}

// ---- look-up ----

VFmodEvent* GameSoundSystem::CreateEventWithFallback(const char* project, const char* eventName, uint32_t flags,
                                                     bool dialog)
{
    if (!eventName) return nullptr;
    VFmodManager& plugin = Plugin();
    // The caller's project is tried first. For a plain sound the order is project, kProject,
    // kMobProject; for dialog it is project, kDialogProject, kDialogRFProject. The first project
    // that yields an event wins, and the warning comes only when none does.
    if (IsProjectGiven(project))
        if (VFmodEvent* event = plugin.CreateEvent(project, eventName, flags)) return event;
    const char* fallbacks[2] = {dialog ? kDialogProject : kProject, dialog ? kDialogRFProject : kMobProject};
    for (const char* fallback : fallbacks)
        if (VFmodEvent* event = plugin.CreateEvent(fallback, eventName, flags)) return event;
    Vision::Error.Warning("Fmod Error (%s/%s) Event: The requested event, event group, event category or event "
                          "property could not be found.",
                          project ? project : "", eventName);
    return nullptr;
}

VFmodEvent* GameSoundSystem::CreateEvent(const char* project, const char* eventName)
{
    return CreateEventWithFallback(project, eventName, kFlags3D, false);
}

VFmodEvent* GameSoundSystem::FindEventByKey(const char* name) const
{
    return name && *name ? Plugin().FindEventByKey(name) : nullptr;
}

VFmodEvent* GameSoundSystem::GetBGMEvent() const
{
    return Plugin().FindEventByKey(kBGMKey);
}

// ---- playing ----

bool GameSoundSystem::IsPlayRefused() const
{
    // Two reasons to refuse: the mute counter or flag for new sounds is set, or a talk is running
    // and the list of playing events has reached kCinemaTalkEventLimit. Callers get null and must
    // accept it.
    return m_newSoundMute != 0 || (m_cinematicMode == kModeCinemaTalk && m_activeEvents.size() >= kCinemaTalkEventLimit);
}

void GameSoundSystem::SetParameterWarned(VFmodEvent& event, const char* name, float value) const
{
    // Many events lack a given parameter, and that is no error: they are skipped silently. A
    // warning is left for a parameter that exists but cannot be set, shown by a result other than
    // 0.
    if (!name || !event.HasParameter(name)) return;
    const int32_t result = event.SetParameter(name, value);
    if (result != 0) Vision::Error.Warning("pEventObj->GetParameter(Arg0:%s / Arg1:%f) = %d", name, value, result);
}

void GameSoundSystem::SetCountryParameter(VFmodEvent& event) const
{
    SetParameterWarned(event, "Country", Plugin().GetCountryValue());
}

void GameSoundSystem::SetDistanceParameter(VFmodEvent& event, const hkvVec3& position) const
{
    const CMyPlayer* player = LocalPlayer();
    if (!player || !event.HasParameter("(distance)")) return;
    // Measured once, when the sound is set up: an event 300 units away along x and 400 along y
    // gets 500. A later move of the player does not change the value through this method.
    const float distance = (position - player->GetPosition()).getLength();
    const int32_t result = event.SetParameter("(distance)", distance);
    if (result != 0) Vision::Error.Warning("pEventObj->GetParameter(Distance:%.2f) = %d", distance, result);
}

// Plays a placed effect. A negative volume asks for the effect option's volume, while 0, whether
// passed in or from the option, creates nothing and returns null. The two unnamed or extra
// arguments aside, all settings are made before Start so that the first audible moment already has
// them.
VFmodEvent* GameSoundSystem::PlayEventAt(const char* project, const char* eventName, const hkvVec3& position,
                                         const char* parameter, float parameterValue, float volume, int32_t,
                                         bool extraFlag)
{
    if (IsPlayRefused() || !eventName || !*eventName) return nullptr;
    OptionalProfilingScope profile(m_profilingIds[kProfile3D]);
    if (volume < 0.0f) volume = GetOptionVolume(kGroupEffect);
    if (volume == 0.0f) return nullptr;
    VFmodEvent* event = CreateEventWithFallback(project, eventName, extraFlag ? kFlags3DExtra : kFlags3D, false);
    if (!event) return nullptr;
    // Called for its side effect: the category is stored on the event, and later volume changes
    // read it there instead of looking the name up again.
    GetVolumeCategory(*event);
    SetCountryParameter(*event);
    SetDistanceParameter(*event, position);
    SetParameterWarned(*event, parameter, parameterValue);
    // The key by which FindEventByKey can find the event again; several events of one name share
    // it.
    event->SetObjectKey(eventName);
    event->SetVolume(volume);
    event->SetMuted(false);
    event->SetPosition(position);
    event->Start();
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayEventAt>> %s at (%.1f, %.1f, %.1f)", eventName,
                                      position.x, position.y, position.z);
    return event;
}

// Plays a plain sound file instead of a project event. The result is a sound object, so it is not
// part of m_activeEvents and is not touched by ducking or by the effect, voice and environment
// setters.
VFmodSoundObject* GameSoundSystem::PlayWave(const char* fileName, int32_t, float volume)
{
    OptionalProfilingScope profile(m_profilingIds[kProfileWave]);
    if (volume < 0.0f) volume = GetOptionVolume(kGroupEffect);
    if (volume == 0.0f || !fileName) return nullptr;
    VFmodSoundObject* sound = Plugin().CreateSoundInstance(fileName, kWaveUsage, kWaveFlags, kWavePriority);
    if (!sound) return nullptr;
    sound->SetPluginSetting(kWavePluginSetting);
    sound->Set3DFadeDistance(kWaveFadeNear, kWaveFadeFar);
    sound->SetConeAngles(-1.0f, -1.0f);
    sound->SetVolume(volume);
    sound->SetMuted(false);
    sound->Play(0);
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayWave>> %s", fileName);
    return sound;
}

// Passes no parameter, so only the country and distance values are set on the event.
VFmodEvent* GameSoundSystem::PlayMoverSound(const char* project, const char* eventName, const hkvVec3& position)
{
    return PlayEventAt(project, eventName, position, nullptr, 0.0f, kCategoryVolume, 0, false);
}

VFmodEvent* GameSoundSystem::PlayVoiceEventAt(const char* project, const char* eventName, const hkvVec3& position,
                                              float volume)
{
    // IsPlayRefused is not asked here, so a voice line starts even when a talk has filled the
    // event list or new sounds are muted. Its volume comes from the voice option, and its name is
    // searched in the dialog projects.
    OptionalProfilingScope profile(m_profilingIds[kProfile3D]);
    if (volume < 0.0f) volume = GetOptionVolume(kGroupVoice);
    if (volume == 0.0f) return nullptr;
    VFmodEvent* event = CreateEventWithFallback(project, eventName, kFlagsVoice, true);
    if (!event) return nullptr;
    GetVolumeCategory(*event);
    SetCountryParameter(*event);
    SetDistanceParameter(*event, position);
    event->SetObjectKey(eventName);
    event->SetVolume(volume);
    event->SetMuted(false);
    event->SetPosition(position);
    event->Start();
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayVoiceEventAt>> %s", eventName);
    return event;
}

VFmodEvent* GameSoundSystem::PlayEvent2D(const char* project, const char* eventName, const char* parameter,
                                         float parameterValue, float volume, bool plainFlags)
{
    if (IsPlayRefused()) return nullptr;
    OptionalProfilingScope profile(m_profilingIds[kProfile2D]);
    if (volume < 0.0f) volume = GetOptionVolume(kGroupEffect);
    if (volume == 0.0f || !eventName || !*eventName) return nullptr;
    const uint32_t flags = plainFlags ? kFlags2DPlain : kFlags2D;
    VFmodEvent* event = CreateEventWithFallback(project, eventName, flags, false);
    // The second pass looks in the dialog projects. It asks the given project again before them,
    // so a name in neither the main nor the mob project can still be found as speech.
    if (!event) event = CreateEventWithFallback(project, eventName, flags, true);
    if (!event) return nullptr;
    GetVolumeCategory(*event);
    event->SetObjectKey(eventName);
    event->SetVolume(volume);
    event->SetMuted(false);
    SetCountryParameter(*event);
    if (parameter && event->HasParameter(parameter))
    {
        const int32_t result = event->SetParameter(parameter, parameterValue);
        if (result != 0) Vision::Error.Warning("pEventObj->GetParameter(Arg1:%f) = %d", parameterValue, result);
    }
    // The event follows whoever hears: the local player, else the listener object, else the main camera.
    const CMyPlayer* player = LocalPlayer();
    VisObject3D_cl* listener = Plugin().GetListenerObject();
    if (player)
    {
        // The look-up hands out a const player, while attaching needs a parent that can be
        // changed. Attaching lets the sound travel with the player instead of staying where it
        // began.
        event->AttachToParent(const_cast<CMyPlayer*>(player));
        event->SetPosition(player->GetPosition());
    }
    else if (listener)
    {
        event->AttachToParent(listener);
        event->SetPosition(listener->GetPosition());
    }
    else if (VisContextCamera_cl* camera = MainCamera())
    {
        event->AttachToCamera(camera);
        event->SetPosition(camera->GetPosition());
    }
    event->Start();
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayEvent2D>> %s", eventName);
    return event;
}

VFmodEvent* GameSoundSystem::PlayMaterialSound(const char* project, const char* eventName, int32_t material,
                                               float volume, const hkvVec3& position, float)
{
    if (IsPlayRefused()) return nullptr;
    OptionalProfilingScope profile(m_profilingIds[kProfile3D]);
    if (volume < 0.0f) volume = GetOptionVolume(kGroupEffect);
    if (volume == 0.0f) return nullptr;
    VFmodEvent* event = CreateEventWithFallback(project, eventName, kFlagsMaterial, false);
    if (!event) return nullptr;
    GetVolumeCategory(*event);
    event->SetObjectKey(eventName);
    event->SetVolume(volume);
    event->SetMuted(false);
    event->SetPosition(position);
    SetDistanceParameter(*event, position);
    // A negative material means none is known and leaves the event's own default. Otherwise the
    // number goes to "Mat_Floor", or to "Mat_Armor" when the event has no floor parameter, and
    // never to both.
    if (material >= 0)
    {
        const float value = static_cast<float>(material);
        if (event->HasParameter("Mat_Floor"))
        {
            const int32_t result = event->SetParameter("Mat_Floor", value);
            if (result != 0) Vision::Error.Warning("pEventObj->GetParameter(Material:%d) = %d", material, result);
        }
        else if (event->HasParameter("Mat_Armor"))
        {
            const int32_t result = event->SetParameter("Mat_Armor", value);
            if (result != 0) Vision::Error.Warning("pEventObj->GetParameter(Armor:%d) = %d", material, result);
        }
    }
    event->Start();
    CDebugLog::GetInstance()->ShowLog(1, "GameSoundSystem::PlayMaterialSound>> %s(%d) at (%.1f, %.1f, %.1f)", eventName,
                                      material, position.x, position.y, position.z);
    return event;
}

void GameSoundSystem::SetExhaustionSound(bool on)
{
    // Switching on while the event is held does nothing, so repeated calls do not stack sounds. If
    // playing was refused the member stays null, and the next call tries again.
    if (on && !m_exhaustion)
        m_exhaustion = PlayEvent2D(kProject, kExhaustionSound, nullptr, 0.0f, kCategoryVolume, true);
    else if (!on && m_exhaustion)
    {
        // The member is emptied before the stop, so code reached from the stop callback sees no
        // exhaustion sound; the local reference keeps the event alive until Stop returns.
        const VSmartPtr<VFmodEvent> exhaustion = std::exchange(m_exhaustion, nullptr);
        exhaustion->Stop();
    }
}

VFmodEvent* GameSoundSystem::FindPlayingEventByHandle(int32_t handle) const
{
    // Only playing events match, so the handle of a sound that has ended finds nothing.
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
        if (event->IsPlaying() && event->GetHandle() == handle) return event.GetPtr();
    return nullptr;
}

void GameSoundSystem::StopEventByHandle(int32_t handle)
{
    if (VFmodEvent* event = FindPlayingEventByHandle(handle))
    {
        // A stop callback rebuilds m_activeEvents and may drop its reference, so this one keeps
        // the event valid throughout the call.
        const VSmartPtr<VFmodEvent> hold = event;
        hold->Stop();
    }
}

// ---- background music ----

bool GameSoundSystem::ChangeBGM(const char* eventName, float volume, const char*, int32_t)
{
    // The old track must go before the new one starts, as both carry the same key and a later
    // look-up could return either. A null or unknown name therefore leaves no music and answers
    // false.
    StopAndReleaseBGM();
    StopMusic();
    return PlayBGM(eventName, volume, kBGMCreationFlag);
}

void GameSoundSystem::StopAndReleaseBGM()
{
    // A reference of our own, because RemoveEvent takes the event out of the plug-in's list while
    // it is still needed for the comparison below.
    VSmartPtr<VFmodEvent> bgm = GetBGMEvent();
    if (!bgm) return;
    CDebugLog::GetInstance()->ShowLog(1, "FMOD BGM : %s Sound Event is stop.", bgm->GetEventName().c_str());
    bgm->Stop(false);
    Plugin().RemoveEvent(*bgm);
    // Removed by hand, so the released track is not left in the list until the next event
    // callback.
    std::erase_if(m_activeEvents, [&bgm](const VSmartPtr<VFmodEvent>& event) { return event == bgm; });
}

VFmodEvent* GameSoundSystem::CreateBGMEvent(const char* eventName, float volume)
{
    // The event is made as a stream of the main project alone, with no fallback.
    VFmodEvent* event = Plugin().CreateEvent(kProject, eventName, m_bgmCreationFlag ? kFlagsBGMCreation : kFlagsBGM);
    if (!event) return nullptr;
    // Set directly, so GetVolumeCategory does not look at the FMOD category name and the track
    // follows the music option whatever its project says.
    event->SetVolumeCatecory(kCategoryMusic);
    event->SetObjectKey(kBGMKey);
    event->SetVolume(volume);
    // Unlike an effect, a track with volume 0 is still created and started, but muted.
    // SetBGMVolume and SetMuteBGM(false) can then make it audible without a restart.
    event->SetMuted(!(volume > 0.0f));
    event->Start();
    return event;
}

bool GameSoundSystem::PlayBGM(const char* eventName, float volume, uint8_t creationFlag)
{
    OptionalProfilingScope profile(m_profilingIds[kProfileBGM]);
    if (!eventName) return false;
    // Stored before the event is made, since CreateBGMEvent picks its flags by it, and kept so
    // that ResumeBGM uses the same flags.
    m_bgmCreationFlag = creationFlag;
    if (volume < 0.0f) volume = GetOptionVolume(kGroupBGM);
    if (!CreateBGMEvent(eventName, volume))
    {
        CDebugLog::GetInstance()->ShowLog(1, "FMOD Warning : %s Sound Event is not Group.", eventName);
        return false;
    }
    // Remembered only after a successful start. Stopping the track does not clear it, which lets
    // ResumeBGM make the event again by name.
    m_bgmName = eventName;
    CDebugLog::GetInstance()->ShowLog(1, "FMOD BGM : %s Sound Event is Playing.", eventName);
    return true;
}

void GameSoundSystem::ResumeBGM()
{
    OptionalProfilingScope profile(m_profilingIds[kProfileBGM]);
    // Two ways back: a track that still exists, for example after PlayMusicCue stopped it, is
    // simply started again; one that was released is created anew from m_bgmName.
    if (VFmodEvent* bgm = GetBGMEvent())
    {
        if (!bgm->IsPlaying()) bgm->Start();
        return;
    }
    if (m_bgmName.empty()) return;
    float volume = COptionManager::GetInstance().GetBGSoundVolume();
    if (volume < 0.0f) volume = GetOptionVolume(kGroupBGM);
    if (CreateBGMEvent(m_bgmName.c_str(), volume))
        CDebugLog::GetInstance()->ShowLog(1, "FMOD BGM : %s Sound Event is Playing.", m_bgmName.c_str());
}

void GameSoundSystem::StopBGM(const char* eventName)
{
    const VFmodEvent* bgm = GetBGMEvent();
    // A null name stops whatever track is on; otherwise only the track of exactly that name, so a
    // late request for an old one does not cut off its successor.
    if (bgm && (!eventName || bgm->GetEventName() == eventName)) StopAndReleaseBGM();
}

void GameSoundSystem::SetMuteBGM(bool mute)
{
    if (VFmodEvent* bgm = GetBGMEvent()) bgm->SetMuted(mute);
    // The music system is touched only while a cue is held; PlayMusicCue sets its mute afresh from
    // the option.
    if (m_musicPrompt && m_musicSystem) m_musicSystem->SetMute(mute);
}

void GameSoundSystem::SetBGMVolume(float volume)
{
    if (VFmodEvent* bgm = GetBGMEvent()) bgm->SetVolume(volume);
}

void GameSoundSystem::PlayWorldBGM()
{
    const char16_t* music = GameWorldManager::GetInstance().GetWorldBGMName();
    // A world without a music name keeps the current track; nothing is stopped.
    if (!music) return;
    const std::string name = OS::Utf16ToUtf8(music);
    ChangeBGM(name.c_str(), kCategoryVolume, name.c_str(), kBGMCreationFlag);
}

bool GameSoundSystem::IsBGMMuted() const
{
    const VFmodEvent* bgm = GetBGMEvent();
    return bgm && bgm->IsMuted();
}

void GameSoundSystem::SetBGMSectorParameter(int32_t sector)
{
    VFmodEvent* bgm = GetBGMEvent();
    // Tracks without a "sector" parameter are left alone, so this can be called for each sector
    // change whatever is playing.
    if (!bgm || !bgm->HasParameter("sector")) return;
    const float value = static_cast<float>(sector);
    const int32_t result = bgm->SetParameter("sector", value);
    if (result != 0) Vision::Error.Warning("pEventObj->GetParameter(Arg0:%s / Arg1:%f) = %d", "sector", value, result);
}

void GameSoundSystem::PlayMusicCue(const char* cueName)
{
    if (!cueName)
    {
        StopMusic();
        return;
    }
    if (!m_musicSystem) m_musicSystem = Plugin().GetMusicSystem();
    if (!m_musicSystem) return;
    // Stopped but not released, so the event keeps its key and ResumeBGM can start it again after
    // the cue.
    if (VFmodEvent* bgm = GetBGMEvent()) bgm->Stop();
    std::string cue;
    const bool found = m_musicSystem->FindCue(cueName, cue);
    const float volume = GetOptionVolume(kGroupBGM);
    // Volume and mute are set before Begin, so the cue does not sound at an earlier level. An
    // option volume of 0 mutes the system.
    m_musicSystem->SetVolume(volume);
    m_musicSystem->SetMute(!(volume > 0.0f));
    if (!found) return;
    m_musicPrompt = m_musicSystem->PrepareCue(cue);
    if (m_musicPrompt) m_musicPrompt->Begin();
    CDebugLog::GetInstance()->ShowLog(1, "FMOD Music : %s Cue is Playing.", cue.c_str());
}

void GameSoundSystem::SetMusicParameter(const char* parameter, float value)
{
    if (!m_musicSystem || !parameter) return;
    std::string found;
    if (!m_musicSystem->FindParameter(parameter, found)) return;
    m_musicSystem->SetParameterValue(found, value);
    CDebugLog::GetInstance()->ShowLog(2, "FMOD Music : %s = %.2f", found.c_str(), value);
}

void GameSoundSystem::StopMusic()
{
    if (m_musicPrompt)
    {
        // The cue is ended, then handed back to the music system, and the pointer is cleared so
        // that a second call does not release it twice.
        m_musicPrompt->End();
        if (m_musicSystem) m_musicSystem->Release(m_musicPrompt);
        m_musicPrompt = nullptr;
    }
    if (m_musicSystem) m_musicSystem->Reset();
}

// ---- options ----

void GameSoundSystem::SetMuteEffects(bool mute)
{
    const VFmodEvent* bgm = GetBGMEvent();
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
    {
        const int32_t group = GroupOfCategory(GetVolumeCategory(*event));
        // The background track is told apart by its pointer, voices and environment by their
        // group. All other playing events are reached, including one of the music category that is
        // not the track itself.
        if (event->IsPlaying() && event.GetPtr() != bgm && group != kGroupVoice && group != kGroupEnvironment)
            event->SetMuted(mute);
    }
}

void GameSoundSystem::SetEffectVolume(float volume)
{
    const VFmodEvent* bgm = GetBGMEvent();
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
    {
        const int32_t group = GroupOfCategory(GetVolumeCategory(*event));
        if (event->IsPlaying() && event.GetPtr() != bgm && group != kGroupVoice && group != kGroupEnvironment)
            event->SetVolume(volume);
    }
}

void GameSoundSystem::SetMuteVoices(bool mute)
{
    for (const VoiceEntry& voice : m_voices) voice.event->SetMuted(mute);
}

void GameSoundSystem::SetVoiceVolume(float volume)
{
    for (const VoiceEntry& voice : m_voices) voice.event->SetVolume(volume);
    // The talk dialog is told separately, as it sets the volume of its own speech and need not be
    // among m_voices.
    if (CinemaTalkDialog_cl* talk = FindDialog<CinemaTalkDialog_cl>()) talk->SetTalkVolume(volume);
}

void GameSoundSystem::SetMuteEnvironment(bool mute)
{
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
        if (event->IsPlaying() && GetVolumeCategory(*event) == kCategoryENV) event->SetMuted(mute);
}

void GameSoundSystem::SetEnvironmentVolume(float volume)
{
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
        if (event->IsPlaying() && GetVolumeCategory(*event) == kCategoryENV) event->SetVolume(volume);
}

// ---- categories and volumes ----

int32_t GameSoundSystem::GetVolumeCategory(VFmodEvent& event) const
{
    // -1 marks an event not yet sorted. The FMOD name is looked up once and the result stored on
    // the event, so calling this for each event in a loop stays cheap.
    if (event.GetVolumeCategory() != -1) return event.GetVolumeCategory();
    int32_t category = kCategoryOther;
    std::string name;
    if (event.GetCategory(name))
    {
        for (const CategoryRow& row : kCategoryRows)
            if (strcasecmp(row.name, name.c_str()) == 0)
            {
                category = row.category;
                break;
            }
    }
    event.SetVolumeCatecory(category);
    return category;
}

// Sorts a category under the sound option that rules it. Whatever has no case, such as hits and
// the country category, follows the effect volume.
int32_t GameSoundSystem::GroupOfCategory(int32_t category)
{
    switch (category)
    {
    case kCategoryCinematic:
    case kCategoryCinemaTalk:
    case kCategoryNPCTalk: return kGroupVoice;
    case kCategoryENV: return kGroupEnvironment;
    case kCategoryMusic: return kGroupBGM;
    default: return kGroupEffect;
    }
}

float GameSoundSystem::GetOptionVolume(int32_t group)
{
    // Keeps the option's value within 0 to 1, so 1.3 becomes 1.
    return std::clamp(SoundOptionVolume(group), 0.0f, 1.0f);
}

// Works out what an event of the category should sound like in the current mode. A volume of 0 or
// more replaces the options, a negative one asks for them; the mode's factor is applied on top in
// both cases.
float GameSoundSystem::GetCategoryVolume(int32_t category, float volume) const
{
    const float base = volume >= 0.0f ? volume : GetOptionVolume(GroupOfCategory(category));
    const float voice = volume >= 0.0f ? volume : GetOptionVolume(kGroupVoice);
    // m_duckingFade runs from 1 down to 0, so this runs from 0 up to 1 as the fade advances.
    const float risen = 1.0f - m_duckingFade;
    if (m_cinematicMode == kModeCinematic || m_previousMode == kModeCinematic)
    {
        if (category == kCategoryCinematic) return voice;
        // After a cinematic the other sounds come back from silence: with 0.25 of the fade left,
        // risen is 0.75 and a base of 0.8 gives 0.6.
        if (m_previousMode == kModeCinematic) return base * risen;
        // While a cinematic plays, talk is held at three quarters of the voice volume and
        // everything else is silent, at once and without a fade.
        return category == kCategoryCinemaTalk ? voice * 0.75f : 0.0f;
    }
    if (m_cinematicMode == kModeCinemaTalk || m_previousMode == kModeCinemaTalk)
    {
        if (category == kCategoryCinemaTalk) return voice;
        // Talk lowers the rest to a quarter rather than to silence. Going in, k falls from 1 to
        // 0.25; coming out, it climbs back. With 0.4 of the fade left, risen is 0.6, so k is 1 -
        // 0.45 = 0.55 going in and 0.25 + 0.45 = 0.7 coming out.
        const float k = m_previousMode == kModeCinemaTalk ? 0.25f + 0.75f * risen : 1.0f - 0.75f * risen;
        return base * k;
    }
    return base;
}

void GameSoundSystem::ApplyCategoryVolumes()
{
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
        if (event->IsPlaying()) event->SetVolume(GetCategoryVolume(GetVolumeCategory(*event), -1.0f));
}

void GameSoundSystem::UpdateCinematicMode()
{
    int32_t mode = kModeNormal;
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
    {
        if (!event->IsPlaying()) continue;
        const int32_t category = GetVolumeCategory(*event);
        if (category == kCategoryCinematic)
        {
            // A cinematic outranks talk, so the search can end here; a talk event only sets the
            // mode for now, because a cinematic may still follow in the list.
            mode = kModeCinematic;
            break;
        }
        if (category == kCategoryCinemaTalk) mode = kModeCinemaTalk;
    }
    SetCinematicMode(mode);
}

bool GameSoundSystem::SetCinematicMode(int32_t mode)
{
    // Without a change the fade must not restart, as this is reached at each start and end of an
    // event.
    if (mode == m_cinematicMode) return false;
    if (mode != kModeNormal)
    {
        // m_previousMode is set to something other than normal only while returning to normal,
        // which is how GetCategoryVolume tells fading out from fading in. Entering talk starts a
        // fade; entering a cinematic takes effect at once.
        m_previousMode = kModeNormal;
        m_duckingFade = mode == kModeCinemaTalk ? 1.0f : 0.0f;
    }
    else
    {
        m_previousMode = m_cinematicMode;
        m_duckingFade = 1.0f;
    }
    m_cinematicMode = mode;
    // Needed here because entering a cinematic leaves the fade at 0, and Update would then not
    // apply the new volumes.
    ApplyCategoryVolumes();
    return true;
}

void GameSoundSystem::RefreshActiveEvents()
{
    // Rebuilt from the plug-in's list rather than patched, so it holds playing events, each once.
    // Clearing drops references, so a caller that still needs an event must hold it itself, and
    // none may call this while looping over the list.
    m_activeEvents.clear();
    for (const VSmartPtr<VFmodEvent>& event : Plugin().GetEvents())
        if (event->IsPlaying() &&
            std::find(m_activeEvents.begin(), m_activeEvents.end(), event) == m_activeEvents.end())
            m_activeEvents.push_back(event);
}

// ---- frame ----

void GameSoundSystem::Update(float dt)
{
    if (m_debugList) DrawDebugList();
    CheckVoices();
    if (m_duckingFade > 0.0f)
    {
        // The fade lasts until the frame times add up to 1. Its last step clears m_previousMode
        // before the volumes are applied, so they land exactly on the values of the current mode.
        m_duckingFade -= dt;
        if (m_duckingFade <= 0.0f)
        {
            m_duckingFade = 0.0f;
            m_previousMode = kModeNormal;
        }
        ApplyCategoryVolumes();
    }
    // Comes after the fade on purpose: ApplyCategoryVolumes also sets the background track, and
    // the override has to win in the same frame.
    if (m_bgmOverrideStamp > 0.0f)
        if (VFmodEvent* bgm = GetBGMEvent()) bgm->SetVolume(m_bgmOverrideVolume);
}

void GameSoundSystem::CheckVoices()
{
    m_voicePlaying = false;
    for (const VoiceEntry& voice : m_voices)
    {
        if (!voice.event->IsPlaying()) continue;
        VFmodEventInfo info;
        // Stops a voice that has reached its end but still reports playing. The length must be
        // above 0, since an unknown length of 0 at position 0 would otherwise pass as finished and
        // cut the voice off at once.
        if (voice.event->GetInfo(info) && info.lengthMs > 0 && info.positionMs >= info.lengthMs)
        {
            voice.event->Stop();
            continue;
        }
        m_voicePlaying = true;
        // One playing voice is enough for the answer; finished voices behind it are dealt with in
        // a later frame.
        break;
    }
}

void GameSoundSystem::DrawDebugList() const
{
    const VFmodManager& plugin = Plugin();
    constexpr int32_t kX = 10;
    constexpr int32_t kLineHeight = 20;
    int32_t y = 200;
    VisProfiling_cl::SetTextColor(0, 255, 0, 255);
    // Counted from the plug-in's list and printed next to the size of m_activeEvents; a lasting
    // difference shows that the callbacks and the list are out of step.
    const auto playing = std::count_if(plugin.GetEvents().begin(), plugin.GetEvents().end(),
                                       [](const VSmartPtr<VFmodEvent>& event) { return event->IsPlaying(); });
    const IVTimer* timer = Vision::GetTimer();
    Vision::Message.Print(kX, y, "Sound Play List: ActiveCount(%d/%d) ExistingCount(%d) Memory(%dM/%dM) (%.3f)",
                          static_cast<int32_t>(playing), static_cast<int32_t>(m_activeEvents.size()),
                          static_cast<int32_t>(plugin.GetEvents().size()),
                          static_cast<int32_t>(plugin.GetCurrentMemory() / 1048576),
                          static_cast<int32_t>(plugin.GetMaxMemory() / 1048576), timer ? timer->GetTime() : 0.0f);
    const VFmodEvent* bgm = GetBGMEvent();
    VFmodEventInfo info;
    if (bgm && bgm->GetInfo(info))
        Vision::Message.Print(kX, y += kLineHeight, "BGM(%s) DesignerVolume(%3.0f/ %3.0f) Pos(%d/%d) Mute: %d Playing: %d",
                              bgm->GetEventName().c_str(), bgm->GetOriginalVolume() * 100.0f, bgm->GetVolume() * 100.0f,
                              info.positionMs, info.lengthMs, bgm->IsMuted() ? 1 : 0, bgm->IsPlaying() ? 1 : 0);
    const VisObject3D_cl* listener = plugin.GetListenerObject();
    const hkvVec3 at = listener ? listener->GetPosition() : ListeningCameraPosition();
    Vision::Message.Print(kX, y += kLineHeight, "ListenerPos(%f %f %f)", at.x, at.y, at.z);
    Vision::Message.Print(kX, y += kLineHeight, "StartEventList--------------------------------");
    for (const VSmartPtr<VFmodEvent>& event : m_activeEvents)
    {
        if (!event->IsPlaying() || event.GetPtr() == bgm || !event->GetInfo(info)) continue;
        const hkvVec3& position = event->GetPosition();
        Vision::Message.Print(kX, y += kLineHeight, "EventPlay(%s) DesignerVolume(%3.0f/%3.0f) Pos(%d/%d) (%.2f,%.2f,%.2f)",
                              event->GetEventName().c_str(), event->GetOriginalVolume() * 100.0f,
                              event->GetVolume() * 100.0f, info.positionMs, info.lengthMs, position.x, position.y,
                              position.z);
    }
    Vision::Message.Print(kX, y += kLineHeight, "EndEventList--------------------------------");
    // The text colour is shared by all printed profiling text, so it is set back to white.
    VisProfiling_cl::SetTextColor(255, 255, 255, 255);
}

// ---- callbacks ----

void GameSoundSystem::ForgetSceneSounds()
{
    // Drops the references only; nothing is stopped here. Whatever still plays is picked up again
    // by the next RefreshActiveEvents, except for the voice list and the exhaustion sound.
    m_voices.clear();
    m_exhaustion = nullptr;
    m_activeEvents.clear();
}

void GameSoundSystem::AddProfilingElements()
{
    // Both RegisterCallbacks and the plug-in's initialisation callback come here, and the elements
    // must be added only once.
    if (m_profilingIds[0] != 0) return;
    VisProfiling_cl::AddGroup("Fmod");
    // Searches upwards for unused ids: if 5000 and 5001 are taken, the first slot gets 5002 and
    // the second tries from 5003. A slot whose element could not be added keeps its id as it was.
    int32_t id = kFirstFreeProfilingId;
    for (size_t slot = 0; slot < std::size(kProfilingNames); ++slot)
    {
        while (VisProfiling_cl::GetElement(id)) ++id;
        if (VisProfiling_cl::AddElement(id, kProfilingNames[slot], 0, nullptr))
            m_profilingIds[slot] = id;
        ++id;
    }
}

void GameSoundSystem::OnEventCallback(VFmodEvent* event, int32_t kind)
{
    if (kind == VFmodManager::kCallbackStarted)
    {
        if (!event) return;
        // The refresh below clears the list, so the event is held here until its volume is set.
        const VSmartPtr<VFmodEvent> hold = event;
        RefreshActiveEvents();
        const int32_t before = m_cinematicMode;
        UpdateCinematicMode();
        // A mode change has already set the volumes of all playing events. Without one, the new
        // event alone still needs its share of the current ducking, for example a quarter of its
        // volume during a talk.
        if (m_cinematicMode == before) event->SetVolume(GetCategoryVolume(GetVolumeCategory(*event), -1.0f));
        return;
    }
    if (kind != VFmodManager::kCallbackStopped && kind != VFmodManager::kCallbackSoundEnded) return;
    if (event)
    {
        RefreshActiveEvents();
        // The link between the event and its directing component runs both ways, and both ends are
        // cleared so that neither keeps pointing at a sound that is over.
        if (auto* directing = dynamic_cast<VDirectingOfEntityComponent*>(event->GetOwnerLink()))
        {
            directing->SetSoundEvent(nullptr);
            event->SetOwnerLink(nullptr);
        }
        event->DetachFromParent();
    }
    // Runs even without an event: the mode is judged by which listed events still play, so the end
    // of the last talk or cinematic starts the return to normal.
    UpdateCinematicMode();
}

void GameSoundSystem::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    VFmodManager& plugin = Plugin();
    const VisCallback_cl* sender = data->m_pSender;
    // The sender's address tells which callback fired, and with it the real type of the data; the
    // casts further down rely on that check.
    if (sender == &Vision::Callbacks.OnBeforeSceneLoaded)
    {
        // Must precede the loading music, whose start callback fills m_activeEvents again;
        // clearing afterwards would lose the new track from the list.
        ForgetSceneSounds();
        StopMusic();
        m_bgmOverrideVolume = 0.0f;
        m_bgmOverrideStamp = 0.0f;
        if (SceneManager::GetInstance().IsCurrentScene("LoadingScene")) ChangeBGM(kLoadingSceneMusic, kCategoryVolume, kLoadingSceneMusic, kBGMCreationFlag);
    }
    else if (sender == &Vision::Callbacks.OnAfterSceneLoaded)
        RefreshActiveEvents();
    else if (sender == &plugin.OnAfterInitializeFmod)
        AddProfilingElements();
    else if (sender == &plugin.OnBeforeDeinitializeFmod)
        ForgetSceneSounds();
    else if (sender == &plugin.OnEventCallback)
    {
        const auto* event = static_cast<const VFmodManager::EventCallbackData*>(data);
        OnEventCallback(event->m_pEvent, event->m_iKind);
    }
    else if (sender == &plugin.OnSoundCallback)
    {
        const auto* sound = static_cast<const VFmodManager::SoundCallbackData*>(data);
        // A sound object is taken off its parent only on the detach notice and only if it still
        // has one; other sound callbacks are ignored.
        if (sound->m_pSound && sound->m_iKind == VFmodManager::kSoundCallbackDetach && sound->m_pSound->GetParent())
            sound->m_pSound->DetachFromParent();
    }
}
