/*
 * Keeps the sound events and sound instances, checks new events against the projects' catalogues
 * and drives the events by the engine's frame. The manager subscribes itself to the scene update;
 * each such callback turns the frame time into milliseconds for Advance, which passes it to the
 * events held. Ended events stay in the collection until CreateEvent next sweeps it. News of an
 * event reaches listeners through RaiseEventCallback, and code that may run listeners holds its
 * own reference or works on a copy of the collection, since a listener can change it.
 */
#include "Platform/Sound/VFmodManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Sound/VFmodMusicSystem.h"

namespace
{
// What one event keeps of the event system's memory, for the debug list.
constexpr int64_t kBytesPerEvent = 64 * 1024;

// The event name is the leaf of its path.
std::string_view LeafOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
} // namespace

VFmodManager& VFmodManager::GlobalManager()
{
    // Built on the first call and destroyed at process exit, when the destructor still needs
    // Vision::Callbacks to be there.
    static VFmodManager manager;
    return manager;
}

VFmodManager::VFmodManager() : m_musicSystem(std::make_unique<VFmodMusicSystem>())
{
    Vision::Callbacks.OnUpdateSceneFinished += this;
}

VFmodManager::~VFmodManager()
{
    Vision::Callbacks.OnUpdateSceneFinished -= this;
}

void VFmodManager::AddProjectEvent(const std::string& project, const std::string& eventPath,
                                   VFmodEventDescription description)
{
    // The first event added creates the catalogue and so closes the project to unlisted paths;
    // adding the same path again replaces its description.
    m_catalogues[project].events[eventPath] = std::move(description);
}

void VFmodManager::ClearCatalogues()
{
    m_catalogues.clear();
}

const VFmodEventDescription* VFmodManager::FindDescription(std::string_view project, std::string_view path,
                                                           VFmodEventDescription& open) const
{
    const auto catalogue = m_catalogues.find(project);
    if (catalogue == m_catalogues.end())
    {
        // The result points into the caller's `open`, so it is good only as long as that variable
        // lives.
        open.anyParameter = true;
        return &open;
    }
    const auto found = catalogue->second.events.find(path);
    return found == catalogue->second.events.end() ? nullptr : &found->second;
}

VFmodEvent* VFmodManager::CreateEvent(std::string_view project, std::string_view eventPath, uint32_t flags)
{
    ++m_createAttempts;
    if (eventPath.empty()) return nullptr;
    VFmodEventDescription open;
    const VFmodEventDescription* description = FindDescription(project, eventPath, open);
    if (!description) return nullptr;
    // Sweeping before the append spares the new event; events that do not play but still report
    // ready are kept too.
    std::erase_if(m_events, [](const VSmartPtr<VFmodEvent>& event) { return !event->IsPlaying() && !event->IsReady(); });
    return m_events
        .emplace_back(new VFmodEvent(*this, std::string(project), std::string(LeafOf(eventPath)), flags, *description))
        .GetPtr();
}

VFmodSoundObject* VFmodManager::CreateSoundInstance(std::string_view file, int32_t usage, int32_t flags,
                                                    int32_t priority)
{
    if (file.empty() || !Vision::File.Exists(file)) return nullptr;
    // A new instance does not play yet, so the next call drops it from the list unless Play came
    // first; a caller that keeps it longer needs its own reference.
    std::erase_if(m_sounds, [](const VSmartPtr<VFmodSoundObject>& sound) { return !sound->IsPlaying(); });
    return m_sounds.emplace_back(new VFmodSoundObject(std::string(file), usage, flags, priority)).GetPtr();
}

VFmodEvent* VFmodManager::FindEventByKey(std::string_view key) const
{
    if (key.empty()) return nullptr;
    const auto found = std::find_if(m_events.begin(), m_events.end(),
                                    [key](const VSmartPtr<VFmodEvent>& event) { return event->GetObjectKey() == key; });
    return found == m_events.end() ? nullptr : found->GetPtr();
}

void VFmodManager::RemoveEvent(VFmodEvent& event)
{
    std::erase_if(m_events, [&event](const VSmartPtr<VFmodEvent>& held) { return held.GetPtr() == &event; });
}

void VFmodManager::StopEvent(std::string_view eventPath)
{
    // Only leaves are compared: "Guns/Shot" stops the held events named "Shot", whatever their
    // folder or project.
    const std::string_view name = LeafOf(eventPath);
    const std::vector<VSmartPtr<VFmodEvent>> events = m_events;
    for (const VSmartPtr<VFmodEvent>& event : events)
        if (event->GetEventName() == name) event->Stop();
}

void VFmodManager::RemoveAllEvents()
{
    // Walks the live vector rather than a copy, so EndSilently must leave m_events alone.
    for (const VSmartPtr<VFmodEvent>& event : m_events) event->EndSilently();
    m_events.clear();
}

void VFmodManager::Advance(uint32_t ms)
{
    const std::vector<VSmartPtr<VFmodEvent>> events = m_events;
    for (const VSmartPtr<VFmodEvent>& event : events) event->Advance(ms);
}

int64_t VFmodManager::GetCurrentMemory() const
{
    return static_cast<int64_t>(m_events.size()) * kBytesPerEvent;
}

void VFmodManager::FinishEvent(VFmodEvent& event)
{
    // Stopping may lead to the collection's reference being dropped; this one keeps the event
    // alive until the call returns.
    VSmartPtr<VFmodEvent> hold = &event;
    event.Stop();
}

void VFmodManager::StealEvent(VFmodEvent& event)
{
    VSmartPtr<VFmodEvent> hold = &event;
    if (!event.IsPlaying()) return;
    event.EndSilently();
    RaiseEventCallback(event, kCallbackStopped);
}

void VFmodManager::RaiseEventCallback(VFmodEvent& event, int32_t kind)
{
    VSmartPtr<VFmodEvent> hold = &event;
    // The data lives on the stack, so a listener must not keep the pointer past its call.
    EventCallbackData data(&OnEventCallback, &event, kind);
    OnEventCallback.TriggerCallbacks(&data);
}

void VFmodManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || data->m_pSender != &Vision::Callbacks.OnUpdateSceneFinished) return;
    const IVTimer* timer = Vision::GetTimer();
    const float seconds = timer ? timer->GetTimeDifference() : 0.0f;
    // A frame of 0.0166 s gives 16.6, rounded to 17 ms; without a timer the time is 0 and the
    // clock stands still.
    if (seconds > 0.0f) Advance(static_cast<uint32_t>(std::lround(seconds * 1000.0f)));
}

namespace
{
struct ResultText
{
    int32_t result;
    const char* text;
};
// The results the stand-in gives, in its own words.
constexpr ResultText kResultTexts[] = {
    {0, "No errors."},
    {36, "A parameter was out of range."},
    {74, "The event, event group, event category or event property was not found."},
};
constexpr int32_t kLastResult = 95;
} // namespace

const char* FmodResultText(int32_t result)
{
    // The table goes first because 0 lies outside the range tested below: 36 finds its own row, 50
    // gets the general line, 96 and -1 the unknown one.
    for (const ResultText& row : kResultTexts)
        if (row.result == result) return row.text;
    return result > 0 && result <= kLastResult ? "The sound system reported an error." : "Unknown error.";
}
