#include "Platform/UIRuntime/VScaleformValueArg.h"

bool VScaleformValueArg::Set(uint32_t index, const VScaleformValue& value)
{
    if (index >= m_values.size()) return false;
    m_values[index] = value;
    return true;
}
