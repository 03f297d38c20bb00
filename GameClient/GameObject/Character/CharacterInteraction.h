#pragma once
// A character's part in the interactions with world objects: the kind the interaction manager files the
// character's class under while it is in the game, and the timed interaction under way, with the id of its world
// event object and the seconds left. The character owns one; it tells the manager and plays the motions.
#include "GameClient/GameObject/Character/CharacterRunningParts.h"

#include <cstdint>

class CharacterInteraction
{
public:
    // The character's marks of its parts with work running, which a start sets.
    explicit CharacterInteraction(CharacterRunningParts& running) : m_running(running) {}

    // The kind of a class the manager does not file.
    static constexpr int32_t kNoManagerKind = -1;

    // The interaction manager's kind of the mover's class; -1 (the default) keeps it out of the manager.
    int32_t GetManagerKind() const { return m_managerKind; }
    void SetManagerKind(int32_t kind) { m_managerKind = kind; }
    bool IsFiledWithManager() const { return m_managerKind >= 0; }

    // The interaction with the object of the id begins and lasts the time.
    void Start(float time, uint32_t objectId);
    // No interaction: no object and no time left.
    void Clear();
    // The world event object's id; 0 while none is interacted with.
    uint32_t GetInteractionObjectID() const { return m_objectId; }
    bool HasObject() const { return m_objectId != 0; }
    float GetTime() const { return m_time; }
    bool IsRunning() const { return m_time > 0.0f; }
    // Counts the time down by dt; true when it was running and has now run out (it is then 0).
    bool RunDown(float dt);

private:
    CharacterRunningParts& m_running;
    int32_t m_managerKind = kNoManagerKind;
    float m_time = 0.0f;
    uint32_t m_objectId = 0;
};
