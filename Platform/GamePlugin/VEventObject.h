#pragma once
// The game plug-in's base of the objects it places with a scene batch (event boxes and the boxes derived from
// them): an object type, an id unique in the scene, and the event state bits the game sets and tests.
#include <cstdint>

#include "Platform/Engine/VTypedObject.h"

class VEventObject : public VTypedObject
{
    V_DECLARE_DYNAMIC(VEventObject)

public:
    enum ObjectType : int32_t
    {
        kObjectEventBox = 1
    };

    int32_t GetObjectType() const { return m_objectType; }
    int32_t GetID() const { return m_id; }
    // The batch layers the object belongs to (bit 0 the base layer), and the id its batch generated it under.
    bool IsLayerBitmask(uint32_t bits) const { return (m_layerBitmask & bits) != 0; }
    int32_t GetGenerateID() const { return m_generateId; }

    void SetState(uint32_t bits) { m_eventState |= bits; }
    void ClearState(uint32_t bits) { m_eventState &= ~bits; }
    // True when any of `bits` is set.
    bool CheckState(uint32_t bits) const { return (m_eventState & bits) != 0; }

    int32_t m_objectType = kObjectEventBox;
    int32_t m_id = 0;
    uint32_t m_eventState = 0;
    uint32_t m_layerBitmask = 1;
    int32_t m_generateId = 0;
};
