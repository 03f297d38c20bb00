#pragma once
// The game plug-in's cut-scene: a scripted clip read from a cut-scene file, advanced by the program every
// frame while it plays. The stand-in's file is a text of ours (see Platform/README.md): a duration, whether it
// may be skipped, the camera, the clip kinds it holds and timed events that raise the plug-in's callbacks
// (screen fades, script functions, music mute, the player's double, preload, videos). Play events: 1 prepare,
// 2 ready (reported by the next update after a prepare), 3 play, 4 pause, 7 stop.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/hkvVec3.h"

class VisBaseEntity_cl;

class CutScene
{
public:
    enum CutScenePlayerEvent : int32_t
    {
        kPrepare = 1,
        kReady = 2,
        kPlay = 3,
        kPause = 4,
        kStop = 7
    };

    CutScene() = default;
    virtual ~CutScene() = default;

    // Both read the file through the engine's file system; false (the cut-scene stays empty, 0 s long) when it
    // is found nowhere or a line cannot be read. The file name is kept either way.
    bool Load(const char* fileName);
    bool XMLFileLoad(const char* fileName);
    const char* GetCutSceneFileName() const { return m_fileName.c_str(); }
    void PreLoad(const char* unused);
    bool IsPreloaded() const { return m_preloaded; }

    // Plays on while the time is below the duration; false once it has run out or was stopped.
    bool OnUpdate(float dt);
    void OnEvent(int32_t event, void* unused);
    int32_t GetCurrentPlayEvent() const { return m_event; }
    void SetCurrentPlayEvent(int32_t event) { m_event = event; }
    bool IsExistenceClipType(int32_t type) const;
    bool GetSkip() const { return m_skip; }
    void SetPlayer(VisBaseEntity_cl* player) { m_player = player; }
    VisBaseEntity_cl* GetPlayer() const { return m_player; }
    int32_t GetCameraType() const { return m_cameraType; }
    const char* GetCameraPath() const { return m_cameraPath.c_str(); }
    const char* GetCameraTargetObjectKey() const { return m_cameraTarget.c_str(); }
    void StopSound() { ++m_soundStops; }
    int32_t GetSoundStopCount() const { return m_soundStops; }
    float GetTime() const { return m_time; }
    float GetDuration() const { return m_duration; }

    struct Event
    {
        float time = 0.0f;
        std::string kind;
        std::vector<std::string> words;
    };

private:
    bool Parse(const std::string& text);
    void RaiseDueEvents();
    static void Raise(const Event& event);

    std::string m_fileName;
    float m_duration = 0.0f;
    float m_time = 0.0f;
    bool m_skip = false;
    bool m_preloaded = false;
    int32_t m_event = 0;
    int32_t m_cameraType = 0;
    std::string m_cameraPath;
    std::string m_cameraTarget;
    std::vector<int32_t> m_clipTypes;
    std::vector<Event> m_events;
    size_t m_nextEvent = 0;
    VisBaseEntity_cl* m_player = nullptr;
    int32_t m_soundStops = 0;
};
