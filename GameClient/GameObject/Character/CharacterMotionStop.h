#pragma once
// What the server's last motion stop of a character left it: the animation set named and the time the motion is
// held (seconds; a negative time is a fall, -2 leaves the character down). A whole-body skill the character starts
// ends the hold; one laid over the legs keeps it. The character owns one; the play scene's stop messages fill it.
#include <cstdint>

class CharacterMotionStop
{
public:
    // A stop that names its animation set; a stop of a group of movers gives the hold time only.
    void Stop(uint8_t animSet, float holdTime);
    void SetHoldTime(float holdTime) { m_holdTime = holdTime; }
    void EndHold() { m_holdTime = 0.0f; }

    uint8_t GetAnimSet() const { return m_animSet; }
    float GetHoldTime() const { return m_holdTime; }

private:
    uint8_t m_animSet = 0;
    float m_holdTime = 0.0f;
};
