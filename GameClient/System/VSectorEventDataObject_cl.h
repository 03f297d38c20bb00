#pragma once
// The data of the sector-event callback: the sector's event object, what happened (1 the player entered the
// sector, 2 left it, 3 the sector was cleared) and the sector's flag byte (set for a boss sector).
#include <cstdint>

#include "Platform/Engine/VisCallback.h"

class VEventObject;

class VSectorEventDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    static constexpr int32_t kEntered = 1;
    static constexpr int32_t kLeft = 2;
    static constexpr int32_t kCleared = 3;

    VSectorEventDataObject_cl(VisCallback_cl* sender, VEventObject* eventObject, int32_t status, uint8_t flag)
        : IVisCallbackDataObject_cl(sender), m_pEventObject(eventObject), m_iStatus(status), m_byFlag(flag)
    {
    }
    VEventObject* m_pEventObject;
    int32_t m_iStatus;
    uint8_t m_byFlag;
};
