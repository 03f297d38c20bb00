#pragma once
// The sound plug-in's global manager. Audio output is an effect; the stand-in keeps the master volume, the
// listener object that callers set and read back, the country value, the projects' event catalogues, the
// collection of sound events with their clock, and the music system.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodSoundObject.h"

class VisObject3D_cl;
class VFmodMusicSystem;

class VFmodManager : public IVisCallbackHandler_cl
{
public:
    static VFmodManager& GlobalManager();
    VFmodManager();
    ~VFmodManager() override;

    void SetVolumeAll(float volume) { m_volumeAll = volume; }
    float GetVolumeAll() const { return m_volumeAll; }

    // The object 3-D sound is heard from; none (null) means the engine's main camera. Not owned: whoever
    // owns the object sets none before the object goes.
    void SetListenerObject(VisObject3D_cl* listener) { m_listener = listener; }
    VisObject3D_cl* GetListenerObject() const { return m_listener; }

    // The value every event's "Country" parameter takes.
    void SetCountryValue(float value) { m_country = value; }
    float GetCountryValue() const { return m_country; }

    // A project's catalogue: the events it holds, by their path ("Folder/Event"). A project that was never
    // given a catalogue holds every event, without category or length; one that was holds only its events.
    void AddProjectEvent(const std::string& project, const std::string& eventPath, VFmodEventDescription description);
    void ClearCatalogues();

    // A new, not yet started event of the project, held in the collection; null for an empty name or an event
    // the project does not hold. Its event name is the path's leaf. Events that have ended leave the collection
    // when the next one is made.
    VFmodEvent* CreateEvent(std::string_view project, std::string_view eventPath, uint32_t flags = 0);
    int32_t GetCreateAttempts() const { return m_createAttempts; }
    // The first event of the collection with that object key; null for an empty key.
    VFmodEvent* FindEventByKey(std::string_view key) const;
    const std::vector<VSmartPtr<VFmodEvent>>& GetEvents() const { return m_events; }
    // Removes one event from the collection (the caller's reference keeps it alive).
    void RemoveEvent(VFmodEvent& event);
    // Stops every event of the collection with that event path or name.
    void StopEvent(std::string_view eventPath);
    void RemoveAllEvents();

    // A new, not yet playing instance of a sound file the data directories hold, kept in the list of sound
    // instances; null for an empty name or a file found nowhere. Stopped instances leave the list when the next
    // one is made.
    VFmodSoundObject* CreateSoundInstance(std::string_view file, int32_t usage, int32_t flags, int32_t priority);
    const std::vector<VSmartPtr<VFmodSoundObject>>& GetSoundInstances() const { return m_sounds; }
    void RemoveAllSoundInstances() { m_sounds.clear(); }

    // The plug-in's clock: events run on by `ms`, and ended ones tell the event callbacks.
    void Advance(uint32_t ms);
    // The memory the event system uses now and at most, in bytes.
    int64_t GetCurrentMemory() const;
    int64_t GetMaxMemory() const { return 64ll * 1024 * 1024; }

    VFmodMusicSystem* GetMusicSystem() const { return m_musicSystem.get(); }

    // What the event callbacks tell: which event, and what befell it.
    // 3: another event took its voice (stolen); 4: it finished or was stopped; 9: it started.
    static constexpr int32_t kCallbackStopped = 3;
    static constexpr int32_t kCallbackSoundEnded = 4;
    static constexpr int32_t kCallbackStarted = 9;
    class EventCallbackData : public IVisCallbackDataObject_cl
    {
    public:
        EventCallbackData(VisCallback_cl* sender, VFmodEvent* event, int32_t kind)
            : IVisCallbackDataObject_cl(sender), m_pEvent(event), m_iKind(kind)
        {
        }
        VFmodEvent* m_pEvent;
        int32_t m_iKind;
    };
    // What the sound-object callbacks tell: which plain sound, and what befell it (0: it let go of the object it
    // followed).
    static constexpr int32_t kSoundCallbackDetach = 0;
    class SoundCallbackData : public IVisCallbackDataObject_cl
    {
    public:
        SoundCallbackData(VisCallback_cl* sender, VFmodSoundObject* sound, int32_t kind)
            : IVisCallbackDataObject_cl(sender), m_pSound(sound), m_iKind(kind)
        {
        }
        VFmodSoundObject* m_pSound;
        int32_t m_iKind;
    };
    // An event came to its end by itself: it stops, and the event callbacks hear of it (kind 4).
    void FinishEvent(VFmodEvent& event);
    // Another event took the event's voice: it stops, and the event callbacks hear of it (kind 3).
    void StealEvent(VFmodEvent& event);
    void RaiseEventCallback(VFmodEvent& event, int32_t kind);

    // The plug-in's own callback lists.
    VisCallback_cl OnEventCallback;
    VisCallback_cl OnAfterInitializeFmod;
    VisCallback_cl OnBeforeInitializeFmod;
    VisCallback_cl OnBeforeDeinitializeFmod;
    VisCallback_cl OnSoundCallback;

    // The engine's frame moves the clock on.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    struct Catalogue
    {
        std::map<std::string, VFmodEventDescription, std::less<>> events;
    };
    const VFmodEventDescription* FindDescription(std::string_view project, std::string_view path,
                                                 VFmodEventDescription& open) const;

    std::map<std::string, Catalogue, std::less<>> m_catalogues;
    std::vector<VSmartPtr<VFmodEvent>> m_events;
    std::vector<VSmartPtr<VFmodSoundObject>> m_sounds;
    std::unique_ptr<VFmodMusicSystem> m_musicSystem;
    float m_volumeAll = 1.0f;
    float m_country = 0.0f;
    VisObject3D_cl* m_listener = nullptr;
    int32_t m_createAttempts = 0;
};

// The text of an FMOD result: "No errors." for 0, the stand-in's own line for the results it gives, a general
// line for the rest of 1 to 95 and "Unknown error." outside them.
const char* FmodResultText(int32_t result);
// The result of a parameter or event that is not there.
constexpr int32_t kFmodErrEventNotFound = 74;
