#pragma once
// The music system of the plug-in's event system: cues that a prompt plays, the music parameters, the music
// volume and mute. Audio output is an effect; the stand-in keeps the cues and parameters it was given, the
// prompt that plays, the volume, the mute and the parameter values.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VFmodMusicSystem;

// One prepared cue; it plays from Begin until End. The music system owns it until it is released.
class VFmodMusicPrompt
{
public:
    explicit VFmodMusicPrompt(std::string cue) : m_cue(std::move(cue)) {}
    const std::string& GetCue() const { return m_cue; }
    void Begin() { m_playing = true; }
    void End() { m_playing = false; }
    bool IsActive() const { return m_playing; }

private:
    std::string m_cue;
    bool m_playing = false;
};

class VFmodMusicSystem
{
public:
    void AddCue(std::string name) { m_cues.push_back(std::move(name)); }
    void AddParameter(std::string name) { m_parameters.emplace(std::move(name), 0.0f); }

    // The first cue whose name contains the filter; false when none does.
    bool FindCue(std::string_view filter, std::string& cue) const;
    // A prompt of the cue, owned here until Release.
    VFmodMusicPrompt* PrepareCue(const std::string& cue);
    void Release(VFmodMusicPrompt* prompt);
    // The prompt that plays now; null for none.
    const VFmodMusicPrompt* GetPlayingPrompt() const;

    // The first parameter whose name contains the filter; false when none does.
    bool FindParameter(std::string_view filter, std::string& parameter) const;
    void SetParameterValue(const std::string& parameter, float value);
    // The values set so far, in the order they were set.
    const std::vector<std::pair<std::string, float>>& GetParameterLog() const { return m_parameterLog; }
    float GetParameterValue(const std::string& parameter) const;

    void SetVolume(float volume) { m_volume = volume; }
    float GetVolume() const { return m_volume; }
    void SetMute(bool mute) { m_mute = mute; }
    bool GetMute() const { return m_mute; }
    // Every prompt ends and the parameters return to 0.
    void Reset();
    int32_t GetResetCount() const { return m_resets; }

private:
    std::vector<std::string> m_cues;
    std::map<std::string, float, std::less<>> m_parameters;
    std::vector<std::pair<std::string, float>> m_parameterLog;
    std::vector<std::unique_ptr<VFmodMusicPrompt>> m_prompts;
    float m_volume = 1.0f;
    bool m_mute = false;
    int32_t m_resets = 0;
};
