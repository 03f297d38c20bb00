#include "Platform/Sound/VFmodManager.h"

#include <algorithm>
#include <string>

#include "Platform/Sound/VFmodEvent.h"

VFmodManager& VFmodManager::GlobalManager()
{
    static VFmodManager manager;
    return manager;
}

VFmodManager::~VFmodManager() = default;

VFmodEvent* VFmodManager::CreateEvent(std::string_view project, std::string_view eventName)
{
    if (eventName.empty()) return nullptr;
    std::erase_if(m_events, [](const VSmartPtr<VFmodEvent>& event) { return !event->IsPlaying(); });
    return m_events.emplace_back(new VFmodEvent(std::string(project), std::string(eventName))).GetPtr();
}

VFmodEvent* VFmodManager::FindEventByKey(std::string_view key) const
{
    if (key.empty()) return nullptr;
    const auto found = std::find_if(m_events.begin(), m_events.end(),
                                    [key](const VSmartPtr<VFmodEvent>& event) { return event->GetObjectKey() == key; });
    return found == m_events.end() ? nullptr : found->GetPtr();
}

void VFmodManager::StopEvent(std::string_view eventName)
{
    for (const VSmartPtr<VFmodEvent>& event : m_events)
        if (event->GetEventName() == eventName) event->Stop();
}

void VFmodManager::RemoveAllEvents()
{
    m_events.clear();
}

void VFmodManager::FinishEvent(VFmodEvent& event)
{
    VSmartPtr<VFmodEvent> hold = &event;
    event.Stop();
    EventCallbackData data(&OnEventCallback, &event, kCallbackSoundEnded);
    OnEventCallback.TriggerCallbacks(&data);
}
