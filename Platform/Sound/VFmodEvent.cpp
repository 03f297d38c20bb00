/*
 * Runs an event through its playing, fading and ended states. Start sets it playing, Stop ends it
 * or begins a fade, and Advance counts the fade or the length down; End is the exit they share.
 * Start and End change the state before raising the callback, so a handler that asks the event
 * sees the new state.
 */
#include "Platform/Sound/VFmodEvent.h"

#include <algorithm>

#include "Platform/Sound/VFmodManager.h"

VFmodEvent::VFmodEvent(VFmodManager& manager, std::string project, std::string eventName, uint32_t flags,
                       VFmodEventDescription description)
    : m_manager(manager), m_project(std::move(project)), m_eventName(std::move(eventName)), m_flags(flags),
      m_description(std::move(description))
{
}

bool VFmodEvent::GetCategory(std::string& name) const
{
    // Counted even when there is no category, in which case the name is left as it came.
    ++m_categoryQuestions;
    if (m_description.category.empty()) return false;
    name = m_description.category;
    return true;
}

bool VFmodEvent::HasParameter(std::string_view name) const
{
    return m_description.anyParameter ||
           std::find(m_description.parameters.begin(), m_description.parameters.end(), name) !=
               m_description.parameters.end();
}

int32_t VFmodEvent::SetParameter(std::string_view name, float value)
{
    // A refused name is not stored, so WasParameterSet stays false for it.
    if (!HasParameter(name)) return kFmodErrEventNotFound;
    m_parameters[std::string(name)] = value;
    return 0;
}

float VFmodEvent::GetParameter(std::string_view name) const
{
    const auto found = m_parameters.find(std::string(name));
    return found == m_parameters.end() ? 0.0f : found->second;
}

void VFmodEvent::Start()
{
    m_playing = true;
    // Stays set after the event ends, so IsReady is false from the first start on.
    m_started = true;
    m_fadingOut = false;
    m_positionMs = 0;
    m_manager.RaiseEventCallback(*this, VFmodManager::kCallbackStarted);
}

void VFmodEvent::Stop(bool immediate)
{
    // An event that is not playing raises no second end callback.
    if (!m_playing) return;
    if (!immediate && m_description.fadeOutMs > 0)
    {
        m_fadingOut = true;
        m_fadeLeftMs = m_description.fadeOutMs;
        return;
    }
    End(VFmodManager::kCallbackSoundEnded);
}

bool VFmodEvent::GetInfo(VFmodEventInfo& info) const
{
    info.positionMs = static_cast<int32_t>(m_positionMs);
    info.lengthMs = static_cast<int32_t>(m_description.lengthMs);
    return true;
}

void VFmodEvent::Advance(uint32_t ms)
{
    if (!m_playing) return;
    m_positionMs += ms;
    if (m_fadingOut)
    {
        // With 100 ms left, a step of 60 leaves 40 and a further step of 40 ends the event. The
        // length is not tested during a fade.
        if (ms < m_fadeLeftMs)
        {
            m_fadeLeftMs -= ms;
            return;
        }
        End(VFmodManager::kCallbackSoundEnded);
        return;
    }
    if (m_description.lengthMs > 0 && m_positionMs >= m_description.lengthMs) End(VFmodManager::kCallbackSoundEnded);
}

void VFmodEvent::End(int32_t kind)
{
    m_playing = false;
    m_fadingOut = false;
    m_manager.RaiseEventCallback(*this, kind);
}
