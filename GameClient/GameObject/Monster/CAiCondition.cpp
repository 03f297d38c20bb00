/*
 * Compares one value, int or float, with a condition's stored operands under its operator.
 * SetValues loads the operands, DrawThreshold may replace the single-value threshold with a random
 * one, and the const tests then read that threshold without drawing again.
 */
#include "GameClient/GameObject/Monster/CAiCondition.h"

#include "GameClient/GameObject/Monster/AiConstants.h"
#include "GameClient/GameObject/RandomRange.h"

void CAiCondition::SetValues(int32_t int1, int32_t int2, float float1, float float2)
{
    m_iValue1 = int1;
    m_iValue2 = int2;
    m_fValue1 = float1;
    m_fValue2 = float2;
    // Until a draw happens, the threshold is the first value, so fixed data types work without
    // DrawThreshold.
    m_iThreshold = int1;
    m_fThreshold = float1;
}

void CAiCondition::DrawThreshold()
{
    if (m_iDataType == FSMDTYPE_RANDOMINT)
        m_iThreshold = RandomIntRange(m_iValue1, m_iValue2);
    else if (m_iDataType == FSMDTYPE_RANDOMFLOAT)
        m_fThreshold = RandomFloatRange(m_fValue1, m_fValue2);
}

bool CAiCondition::TestInt(int32_t x) const
{
    switch (m_iOperator)
    {
    case CONDITION_EQUAL:
    case CONDITION_BIT_ASSIGN_EQUAL:
        return x == m_iThreshold;
    case CONDITION_NOT_EQUAL:
        return x != m_iThreshold;
    case CONDITION_GREATER_THAN:
        return x > m_iThreshold;
    case CONDITION_LESS_THAN:
        return x < m_iThreshold;
    case CONDITION_BIT_EQUAL:
        return (x & m_iThreshold) != 0;
    // Ranges read both stored values and ignore the threshold, drawn or not. They are half-open:
    // with 10 and 20, 10 and 19 are inside, 20 is outside.
    case CONDITION_RANGE_TRUE:
        return m_iValue1 <= x && x < m_iValue2;
    case CONDITION_RANGE_FALSE:
        return x < m_iValue1 || x >= m_iValue2;
    default:
        return false;
    }
}

bool CAiCondition::TestFloat(float x) const
{
    switch (m_iOperator)
    {
    case CONDITION_EQUAL:
    case CONDITION_BIT_ASSIGN_EQUAL:
        return x == m_fThreshold;
    case CONDITION_NOT_EQUAL:
        return x != m_fThreshold;
    case CONDITION_GREATER_THAN:
        return x > m_fThreshold;
    case CONDITION_LESS_THAN:
        return x < m_fThreshold;
    case CONDITION_RANGE_TRUE:
        return m_fValue1 <= x && x < m_fValue2;
    case CONDITION_RANGE_FALSE:
        return x < m_fValue1 || x >= m_fValue2;
    // The bit-mask operator has no float form and ends here, so it never holds.
    default:
        return false;
    }
}
