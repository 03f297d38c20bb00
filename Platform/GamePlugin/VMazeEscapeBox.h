#pragma once
// The game plug-in's maze escape box: the event box (type 10) where a maze lets its players out. Its field is
// the district the way out leads to.
#include <cstdint>

#include "Platform/GamePlugin/VEventBox.h"

class VMazeEscapeBox : public VEventBox
{
    V_DECLARE_DYNAMIC(VMazeEscapeBox)

public:
    VMazeEscapeBox() { m_type = kMazeEscape; }

    int32_t GetField() const { return m_field; }

    int32_t m_field = 0;
};
