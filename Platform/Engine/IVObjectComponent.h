#pragma once
// A component that an engine object carries: the object holds one reference to it and tells it when it is
// attached (owner set) and detached (owner null).
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTypedObject.h"

#include <cstdint>

class VisTypedEngineObject_cl;

class IVObjectComponent : public VTypedObject, public VRefCounter
{
    V_DECLARE_DYNAMIC(IVObjectComponent)

public:
    explicit IVObjectComponent(int32_t componentId = 0, int32_t componentFlags = 0)
        : m_componentId(componentId), m_componentFlags(componentFlags)
    {
    }

    int32_t GetComponentID() const { return m_componentId; }
    int32_t GetComponentFlags() const { return m_componentFlags; }
    VisTypedEngineObject_cl* GetOwner() const { return m_owner; }

    // Whether the component may go onto `object`; a component refusing leaves the object unchanged.
    virtual bool CanAttachToObject(VisTypedEngineObject_cl* object) const { return object != nullptr; }
    // Called with the new owner when attached and with null when detached.
    virtual void SetOwner(VisTypedEngineObject_cl* owner) { m_owner = owner; }

private:
    int32_t m_componentId;
    int32_t m_componentFlags;
    VisTypedEngineObject_cl* m_owner = nullptr;
};
