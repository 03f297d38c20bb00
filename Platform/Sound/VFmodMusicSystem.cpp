/*
 * Holds cues, prompts and music parameters for callers that look names up by a part of them. A
 * caller finds a cue, prepares a prompt from it, begins and ends that prompt itself and hands it
 * back through Release.
 */
#include "Platform/Sound/VFmodMusicSystem.h"

#include <algorithm>

bool VFmodMusicSystem::FindCue(std::string_view filter, std::string& cue) const
{
    const auto found = std::find_if(m_cues.begin(), m_cues.end(),
                                    [filter](const std::string& name) { return name.find(filter) != std::string::npos; });
    if (found == m_cues.end()) return false;
    cue = *found;
    return true;
}

VFmodMusicPrompt* VFmodMusicSystem::PrepareCue(const std::string& cue)
{
    // Each prompt sits in its own heap block, so the returned pointer survives growth of the
    // vector and is good until Release.
    return m_prompts.emplace_back(std::make_unique<VFmodMusicPrompt>(cue)).get();
}

void VFmodMusicSystem::Release(VFmodMusicPrompt* prompt)
{
    std::erase_if(m_prompts, [prompt](const std::unique_ptr<VFmodMusicPrompt>& held) { return held.get() == prompt; });
}

const VFmodMusicPrompt* VFmodMusicSystem::GetPlayingPrompt() const
{
    const auto found = std::find_if(m_prompts.begin(), m_prompts.end(),
                                    [](const std::unique_ptr<VFmodMusicPrompt>& held) { return held->IsActive(); });
    return found == m_prompts.end() ? nullptr : found->get();
}

bool VFmodMusicSystem::FindParameter(std::string_view filter, std::string& parameter) const
{
    // The map is sorted, so the first match is the first by name, whereas FindCue goes by the
    // order in which cues were added.
    for (const auto& [name, value] : m_parameters)
        if (name.find(filter) != std::string::npos)
        {
            parameter = name;
            return true;
        }
    return false;
}

void VFmodMusicSystem::SetParameterValue(const std::string& parameter, float value)
{
    const auto found = m_parameters.find(parameter);
    // Unknown names are neither added nor logged.
    if (found == m_parameters.end()) return;
    found->second = value;
    m_parameterLog.emplace_back(parameter, value);
}

float VFmodMusicSystem::GetParameterValue(const std::string& parameter) const
{
    const auto found = m_parameters.find(parameter);
    return found == m_parameters.end() ? 0.0f : found->second;
}

void VFmodMusicSystem::Reset()
{
    // Prompts are ended but not released, so callers' pointers stay valid; the zeroing bypasses
    // SetParameterValue and leaves no log entry.
    for (const auto& prompt : m_prompts) prompt->End();
    for (auto& [name, value] : m_parameters) value = 0.0f;
    ++m_resets;
}
