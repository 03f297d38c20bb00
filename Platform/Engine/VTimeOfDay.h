#pragma once
// The renderer's time-of-day object: the time as a fraction of the day (0 midnight, 0.5 noon) and the length
// of a day, which the renderer's sky and lighting follow. Scenes that have one set its time every frame.
#include "Platform/Engine/VRefCounter.h"

class VTimeOfDay : public VRefCounter
{
public:
    void SetTime(float fractionOfDay) { m_time = fractionOfDay; }
    float GetTime() const { return m_time; }
    void SetDayLength(float seconds) { m_dayLength = seconds; }
    float GetDayLength() const { return m_dayLength; }

private:
    float m_time = 0.0f;
    float m_dayLength = 0.0f;
};
