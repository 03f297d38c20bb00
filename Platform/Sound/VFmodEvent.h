#pragma once
// One sound event of the plug-in's event system. Audio output is an effect; the stand-in keeps what the
// program reads back: the project and event name, the object key the program gives it, its volume and whether
// it plays. An event plays from Start until it is stopped.
#include <cstdint>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class VFmodEvent : public VRefCounter
{
public:
    VFmodEvent(std::string project, std::string eventName)
        : m_project(std::move(project)), m_eventName(std::move(eventName))
    {
    }

    const std::string& GetProject() const { return m_project; }
    const std::string& GetEventName() const { return m_eventName; }
    void SetObjectKey(std::string key) { m_key = std::move(key); }
    const std::string& GetObjectKey() const { return m_key; }
    void SetVolume(float volume) { m_volume = volume; }
    float GetVolume() const { return m_volume; }

    // Where a 3-D event sounds, and the value of its numbered parameter (a material event's armour).
    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvVec3& GetPosition() const { return m_position; }
    void SetParameterValue(int32_t value) { m_parameter = value; }
    int32_t GetParameterValue() const { return m_parameter; }

    void Start() { m_playing = true; }
    // Stops at once.
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }

private:
    std::string m_project;
    std::string m_eventName;
    std::string m_key;
    float m_volume = 1.0f;
    bool m_playing = false;
    hkvVec3 m_position;
    int32_t m_parameter = -1;
};
