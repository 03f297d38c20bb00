#pragma once
// The sound plug-in's global manager. Audio output is an effect; the stand-in keeps the master volume, the
// listener object that callers set and read back, and the collection of sound events.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"

class VisObject3D_cl;
class VFmodEvent;

class VFmodManager
{
public:
    static VFmodManager& GlobalManager();
    ~VFmodManager();

    void SetVolumeAll(float volume) { m_volumeAll = volume; }
    float GetVolumeAll() const { return m_volumeAll; }

    // The object 3-D sound is heard from; none (null) means the engine's main camera. Not owned: whoever
    // owns the object sets none before the object goes.
    void SetListenerObject(VisObject3D_cl* listener) { m_listener = listener; }
    VisObject3D_cl* GetListenerObject() const { return m_listener; }

    // A new, not yet started event of the project, held in the collection; null for an empty name. Events that
    // have stopped leave the collection when the next one is made.
    VFmodEvent* CreateEvent(std::string_view project, std::string_view eventName);
    // The first event of the collection with that object key; null for an empty key.
    VFmodEvent* FindEventByKey(std::string_view key) const;
    const std::vector<VSmartPtr<VFmodEvent>>& GetEvents() const { return m_events; }
    // Stops every event of the collection with that event name.
    void StopEvent(std::string_view eventName);
    void RemoveAllEvents();

    // What the event callbacks tell: which event, and what befell it.
    static constexpr int32_t kCallbackStopped = 3;
    static constexpr int32_t kCallbackSoundEnded = 4;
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
    // An event came to its end by itself: it stops, and the event callbacks hear of it (kind 4).
    void FinishEvent(VFmodEvent& event);
    VisCallback_cl OnEventCallback;

private:
    std::vector<VSmartPtr<VFmodEvent>> m_events;
    float m_volumeAll = 1.0f;
    VisObject3D_cl* m_listener = nullptr;
};
