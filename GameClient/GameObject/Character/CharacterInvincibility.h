#pragma once
// A timed invincibility that a server message starts: on for its time, then off again. The character owns one and
// keeps the plug-in character's invincibility in step with it.
#include <cstdint>

class CMoverEx;

class CharacterInvincibility
{
public:
    explicit CharacterInvincibility(CMoverEx& owner) : m_owner(owner) {}

    // On for the time.
    void Start(float time);
    // Counts a running time down by dt; true when it has now run out (the invincibility is then off, its time 0).
    bool RunDown(float dt);

    bool IsOn() const { return m_on != 0; }
    float GetTime() const { return m_time; }

    // ---- on the character ----
    // On for five seconds, with the plug-in character's invincibility, and any super-armour break ends.
    void StartTimedInvincibility();

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_on = 0;
    float m_time = 0.0f;
};
