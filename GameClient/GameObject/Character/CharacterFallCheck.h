#pragma once
// The watch for a character that falls through the world: once a second it compares the height with the last
// check's, and a drop of more than 100 units, more than 20 checks in a row, ending below 0 is a fall to report
// (once in the character's life). The character owns one and makes the report.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CharacterFallCheck
{
public:
    static constexpr float kStep = 100.0f;
    static constexpr int32_t kCountLimit = 20;
    static constexpr float kInterval = 1.0f;

    // One frame at the position: the first takes the position, a check each interval counts the drop; true when
    // the fall is to be reported now.
    bool Step(const hkvVec3& position, float dt);
    bool IsReported() const { return m_reported != 0; }
    void MarkReported() { m_reported = 1; }

    // The position of the last check (zero before the first), the drops in a row and the time since the check.
    const hkvVec3& GetCheckPosition() const { return m_position; }
    int32_t GetCount() const { return m_count; }
    float GetTime() const { return m_time; }

private:
    hkvVec3 m_position;
    int32_t m_count = 0;
    uint8_t m_reported = 0;
    float m_time = 0.0f;
};
