#pragma once
// The game plug-in's group talk: one scripted conversation file whose talks play over the game. The stand-in
// keeps what the program asks of it (the file it loaded, class, episode, volume, whether it runs) and records
// each talk it is asked to play. The talk file's format and timing are the plug-in's, so the stand-in runs no
// talk by itself: whoever drives it (a test, the console) speaks a talk's lines and ends it, and the stand-in
// tells the program through the plug-in's callbacks as the plug-in would.
#include <cstdint>
#include <string>
#include <vector>

class VTypedObject;

class VGroupTalkObject
{
public:
    struct PlayRequest
    {
        VTypedObject* player = nullptr;
        int32_t talkId = 0;
        int32_t classId = 0;
        bool inMaze = false;
        bool random = false;
    };

    // The two hooks are the plug-in's own; null makes it reach the program through its callbacks.
    VGroupTalkObject(void* talkHook, void* endHook);

    // True when the file is found in the engine's data directories.
    bool Load(const std::string& fileName);
    void Start() { m_started = true; }
    void Stop() { m_started = false; }
    void SetClass(int32_t classId) { m_classId = classId; }
    void SetEpisode(int32_t episode) { m_episode = episode; }
    void SetVolume(float volume) { m_volume = volume; }
    void Play(VTypedObject* player, int32_t talkId, int32_t classId, bool inMaze, bool random);
    // The operation id of the talk now playing; -1 when none plays.
    int32_t GetPlayingOperationId() const { return m_playingOperationId; }
    void SetPlayingOperationId(int32_t operationId) { m_playingOperationId = operationId; }

    // A line of the talk now playing is spoken (the plug-in's talk-line callback).
    void SpeakLine(uint16_t stringId, int32_t speakerKind, int32_t speakerId, bool subtitle, float seconds) const;
    // The talk now playing ends (the plug-in's talk-end callback); the last talk of its group says so.
    void EndTalk(int32_t groupId, bool groupEnd);

    const std::string& GetLoadedFile() const { return m_loadedFile; }
    bool IsStarted() const { return m_started; }
    int32_t GetClass() const { return m_classId; }
    int32_t GetEpisode() const { return m_episode; }
    float GetVolume() const { return m_volume; }
    const std::vector<PlayRequest>& GetPlayRequests() const { return m_plays; }

private:
    std::string m_loadedFile;
    bool m_started = false;
    int32_t m_classId = 0;
    int32_t m_episode = 0;
    float m_volume = 1.0f;
    int32_t m_playingOperationId = -1;
    std::vector<PlayRequest> m_plays;
};
