/*
 * Hands receivers the new mode as a plain integer, beside the sender and panel that its base class
 * takes.
 */
#pragma once
#include <cstdint>

#include "GameClient/UI/Framework/VOnUserInterfaceCallback.h"

// The in-game UI (cursor) mode changed.
class UIModeChangeDataObject_cl : public VOnUserInterfaceCallback
{
public:
    UIModeChangeDataObject_cl(VisCallback_cl* sender, QuillmarshUIBase_cl* panel, int32_t mode)
        : VOnUserInterfaceCallback(sender, panel), m_iMode(mode)
    {
    }

    int32_t m_iMode;
};
