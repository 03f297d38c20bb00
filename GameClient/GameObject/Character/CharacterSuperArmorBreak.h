#pragma once
// A super armour that breaks: the defence stays off for the break's time; a break with a loop phase plays its start
// motion, loops for the loop time and ends with its end motion, and while it starts or loops the character is
// neither pushed nor turned by its AI. The object manager sets the times when it creates a monster; the character
// owns one and plays the motions.
#include "GameClient/GameObject/Character/CharacterRunningParts.h"

#include <cstdint>

class CharacterSuperArmorBreak
{
public:
    // The character's marks of its parts with work running, which the loop's start sets.
    explicit CharacterSuperArmorBreak(CharacterRunningParts& running) : m_running(running) {}

    // Whether a break has a loop phase (1 has), the loop time, and the time the defence stays off after a break
    // (5 s until the creation sets them).
    void Configure(uint8_t loop, float loopTime, float breakTime);
    float GetLoopTime() const { return m_loopTime; }
    float GetBreakTime() const { return m_breakTime; }
    uint8_t GetLoop() const { return m_loop; }

    // A break of a super armour with a loop phase is marked: the loop's whole time is ahead. False (nothing
    // marked) for a break without a loop phase.
    bool Mark();
    // The break's start motion plays.
    void Start() { m_started = 1; }
    // The start motion has played out and the loop motion follows.
    void BeginLoop();
    // Counts the running loop down by dt; true when it has now run out (the break is over and its end motion
    // is due).
    bool RunDown(float dt);
    // Forgets the break and whether it loops (the times stay).
    void Clear();

    bool IsStarted() const { return m_started != 0; }
    bool IsLooping() const { return m_looping != 0; }
    // The break starts or loops.
    bool IsRunning() const { return IsStarted() || IsLooping(); }
    // The loop time left of a marked break.
    float GetLoopRemain() const { return m_loopRemain; }

private:
    CharacterRunningParts& m_running;
    uint8_t m_loop = 0;
    float m_breakTime = 5.0f;
    float m_loopTime = 0.0f;
    uint8_t m_looping = 0;
    uint8_t m_started = 0;
    float m_loopRemain = 0.0f;
};
