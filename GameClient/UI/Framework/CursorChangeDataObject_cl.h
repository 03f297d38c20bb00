#pragma once
#include <cstdint>

#include "GameClient/UI/Framework/VOnUserInterfaceCallback.h"

// The mouse cursor changed to `m_iCursorType` (-1: back to the cursor before).
class CursorChangeDataObject_cl : public VOnUserInterfaceCallback
{
public:
    CursorChangeDataObject_cl(VisCallback_cl* sender, int32_t cursorType)
        : VOnUserInterfaceCallback(sender, nullptr), m_iCursorType(cursorType)
    {
    }

    int32_t m_iCursorType;
};
