#pragma once
// One instance of a plain sound file of the sound plug-in. Audio output is an effect; the stand-in keeps what the
// program reads back: the file, the creation values, the place, the 3-D fade distances, the cone angles, the
// volume, mute, the plug-in setting the program gave, whether it plays and the object it follows.
#include <cstdint>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class VisObject3D_cl;

class VFmodSoundObject : public VRefCounter
{
public:
    VFmodSoundObject(std::string file, int32_t usage, int32_t flags, int32_t priority)
        : m_file(std::move(file)), m_usage(usage), m_flags(flags), m_priority(priority)
    {
    }

    const std::string& GetFileName() const { return m_file; }
    int32_t GetUsage() const { return m_usage; }
    int32_t GetCreationFlags() const { return m_flags; }
    int32_t GetPriority() const { return m_priority; }

    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvVec3& GetPosition() const { return m_position; }
    void Set3DFadeDistance(float nearest, float farthest)
    {
        m_fadeNear = nearest;
        m_fadeFar = farthest;
    }
    float GetFadeNear() const { return m_fadeNear; }
    float GetFadeFar() const { return m_fadeFar; }
    void SetConeAngles(float inside, float outside)
    {
        m_coneInside = inside;
        m_coneOutside = outside;
    }
    float GetConeInside() const { return m_coneInside; }
    float GetConeOutside() const { return m_coneOutside; }
    void SetVolume(float volume) { m_volume = volume; }
    float GetVolume() const { return m_volume; }
    void SetMuted(bool muted) { m_muted = muted; }
    bool IsMuted() const { return m_muted; }
    // The one further plug-in setting the program makes on a new instance.
    void SetPluginSetting(int32_t value) { m_pluginSetting = value; }
    int32_t GetPluginSetting() const { return m_pluginSetting; }

    // Plays from the start (at the position in milliseconds given).
    void Play(uint32_t fromMs = 0)
    {
        m_playing = true;
        m_startMs = fromMs;
    }
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    uint32_t GetStartMs() const { return m_startMs; }

    // The object the sound follows (not owned; null for none).
    void AttachToParent(VisObject3D_cl* parent) { m_parent = parent; }
    void DetachFromParent() { m_parent = nullptr; }
    VisObject3D_cl* GetParent() const { return m_parent; }

private:
    std::string m_file;
    int32_t m_usage = 0;
    int32_t m_flags = 0;
    int32_t m_priority = 0;
    hkvVec3 m_position;
    float m_fadeNear = 0.0f;
    float m_fadeFar = 0.0f;
    float m_coneInside = 0.0f;
    float m_coneOutside = 0.0f;
    float m_volume = 1.0f;
    bool m_muted = false;
    int32_t m_pluginSetting = 0;
    bool m_playing = false;
    uint32_t m_startMs = 0;
    VisObject3D_cl* m_parent = nullptr;
};
