#pragma once
#include <cstdint>

#include "GameClient/UI/Framework/VOnUserInterfaceCallback.h"

// A worn slot of the equipment window changed: its container kind and slot number.
class WeaponChangeDataObject_cl : public VOnUserInterfaceCallback
{
public:
    WeaponChangeDataObject_cl(VisCallback_cl* sender, QuillmarshUIBase_cl* source, int32_t containerKind, int32_t slot)
        : VOnUserInterfaceCallback(sender, source), m_iContainerKind(containerKind), m_iSlot(slot)
    {
    }

    int32_t m_iContainerKind;
    int32_t m_iSlot;
};
