#pragma once
// One comparison of an AI variable with its thresholds. A condition of a random kind keeps the two bounds its
// script gave and draws the threshold it compares with between them each time its state is entered, so that
// repeated entries never move the bounds.
#include <cstdint>

class CAiCondition
{
public:
    int32_t m_iVariable = 0;
    int32_t m_iDataType = 0;
    int32_t m_iOperator = 0;
    int32_t m_iValue1 = 0;
    int32_t m_iValue2 = 0;
    float m_fValue1 = 0.0f;
    float m_fValue2 = 0.0f;
    // Set on the conditions of the action-after-skill lists.
    int32_t m_iSkillGroup = -1;
    int32_t m_iSkillIndex = -1;

    // Both values of each kind; the threshold starts at the first value.
    void SetValues(int32_t int1, int32_t int2, float float1, float float2);
    bool TestInt(int32_t x) const;
    bool TestFloat(float x) const;
    // A random kind draws its threshold from [value 1, value 2); the other kinds keep theirs.
    void DrawThreshold();
    int32_t GetIntThreshold() const { return m_iThreshold; }
    float GetFloatThreshold() const { return m_fThreshold; }

private:
    int32_t m_iThreshold = 0;
    float m_fThreshold = 0.0f;
};
