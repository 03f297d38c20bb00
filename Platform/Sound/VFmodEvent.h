#pragma once
// One sound event of the plug-in's event system. Audio output is an effect; the stand-in keeps what the
// program reads back: the project and event name, the creation flags, the object key the program gives it, its
// volume, mute, named parameters, handle, volume category, the object it is attached to and whether it plays.
// An event plays from Start until it is stopped or, when its description gives it a length, until the plug-in's
// clock has run past that length.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class VisObject3D_cl;
class VisContextCamera_cl;
class IVObjectComponent;
class VFmodManager;

// What a project says of one of its events: its FMOD category (empty for none), the names of its parameters,
// its length in milliseconds (0: it loops until stopped) and the milliseconds a fading stop takes.
struct VFmodEventDescription
{
    std::string category;
    std::vector<std::string> parameters;
    uint32_t lengthMs = 0;
    uint32_t fadeOutMs = 0;
    // An event of a project without a catalogue answers every parameter.
    bool anyParameter = false;
};

// What the event reads back of its FMOD information.
struct VFmodEventInfo
{
    int32_t positionMs = 0;
    int32_t lengthMs = 0;
};

class VFmodEvent : public VRefCounter
{
public:
    VFmodEvent(VFmodManager& manager, std::string project, std::string eventName, uint32_t flags,
               VFmodEventDescription description);

    const std::string& GetProject() const { return m_project; }
    const std::string& GetEventName() const { return m_eventName; }
    uint32_t GetCreationFlags() const { return m_flags; }
    void SetObjectKey(std::string key) { m_key = std::move(key); }
    const std::string& GetObjectKey() const { return m_key; }

    // The program volume, 0 to 1, and the designer's volume of the event (always full here).
    void SetVolume(float volume) { m_volume = volume; }
    float GetVolume() const { return m_volume; }
    float GetOriginalVolume() const { return 1.0f; }
    void SetMuted(bool muted) { m_muted = muted; }
    bool IsMuted() const { return m_muted; }

    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvVec3& GetPosition() const { return m_position; }
    // The object the event follows (not owned; null for none), or the render camera it follows in its place
    // (the engine's main camera is no scene object here). Attaching to one lets go of the other.
    void AttachToParent(VisObject3D_cl* parent)
    {
        m_parent = parent;
        m_parentCamera = nullptr;
    }
    void AttachToCamera(VisContextCamera_cl* camera)
    {
        m_parent = nullptr;
        m_parentCamera = camera;
    }
    void DetachFromParent()
    {
        m_parent = nullptr;
        m_parentCamera = nullptr;
    }
    VisObject3D_cl* GetParent() const { return m_parent; }
    VisContextCamera_cl* GetParentCamera() const { return m_parentCamera; }

    // The FMOD category of the description; false when the event has none. Each call is one question to FMOD.
    bool GetCategory(std::string& name) const;
    int32_t GetCategoryQuestions() const { return m_categoryQuestions; }
    // The program's volume category of the event; -1 until the program has sorted it.
    void SetVolumeCatecory(int32_t category) { m_volumeCategory = category; }
    int32_t GetVolumeCategory() const { return m_volumeCategory; }

    // Named parameters: whether the event has one, setting it (0 on success, else an FMOD result) and its value
    // (0 when never set).
    bool HasParameter(std::string_view name) const;
    int32_t SetParameter(std::string_view name, float value);
    float GetParameter(std::string_view name) const;
    bool WasParameterSet(std::string_view name) const { return m_parameters.find(std::string(name)) != m_parameters.end(); }

    // A tag the program puts on an event to find it again.
    void SetHandle(int32_t handle) { m_handle = handle; }
    int32_t GetHandle() const { return m_handle; }
    // The component that made the event play (not owned; null for none).
    void SetOwnerLink(IVObjectComponent* owner) { m_owner = owner; }
    IVObjectComponent* GetOwnerLink() const { return m_owner; }

    // Starting raises the plug-in's event callback with kind 9.
    void Start();
    // At once (kind 4 is raised), or fading over the description's fade-out time.
    void Stop(bool immediate = true);
    bool IsPlaying() const { return m_playing; }
    bool IsReady() const { return !m_playing && !m_started; }
    bool IsFadingOut() const { return m_fadingOut; }
    bool GetInfo(VFmodEventInfo& info) const;

    // The plug-in's clock has moved on by `ms`: a fading stop or a length that has run out ends the event.
    void Advance(uint32_t ms);
    // The plug-in ends the event without raising anything (its event system is going away).
    void EndSilently() { m_playing = false, m_fadingOut = false; }

private:
    void End(int32_t kind);

    VFmodManager& m_manager;
    std::string m_project;
    std::string m_eventName;
    uint32_t m_flags = 0;
    VFmodEventDescription m_description;
    std::string m_key;
    float m_volume = 1.0f;
    bool m_muted = false;
    bool m_playing = false;
    bool m_started = false;
    bool m_fadingOut = false;
    uint32_t m_positionMs = 0;
    uint32_t m_fadeLeftMs = 0;
    hkvVec3 m_position;
    VisObject3D_cl* m_parent = nullptr;
    VisContextCamera_cl* m_parentCamera = nullptr;
    IVObjectComponent* m_owner = nullptr;
    int32_t m_handle = 0;
    int32_t m_volumeCategory = -1;
    mutable int32_t m_categoryQuestions = 0;
    std::map<std::string, float> m_parameters;
};
