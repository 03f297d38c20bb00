#pragma once
// The idle fidget of a standing character: the engine time of its last idle check (a sequence start and a hit set
// it too, so that the fidget waits a whole interval after them), the seconds between two rolls and the chance in
// percent of each roll. A monster's AI script gives it its interval and chance. The character owns one; it rolls
// and plays the idle motion.
#include <cstdint>

class CharacterIdle
{
public:
    // The count towards the next roll starts again at the engine time.
    void Restart(float now) { m_checkTime = now; }
    // True once more than the interval has passed since the last check; the count then starts again at now.
    bool TakeCheck(float now);
    // Whether a roll of 0 to 99 falls below the chance.
    bool IsChosen(int32_t roll) const { return roll < m_percent; }
    // The chance in percent and the seconds between two rolls.
    void SetMotionInfo(int32_t percent, float interval);

    float GetCheckTime() const { return m_checkTime; }
    float GetInterval() const { return m_interval; }
    int32_t GetPercent() const { return m_percent; }

private:
    float m_checkTime = 0.0f;
    float m_interval = 5.0f;
    int32_t m_percent = 20;
};
