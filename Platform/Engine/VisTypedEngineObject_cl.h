#pragma once
// The engine's typed object: reference counted, carrying components, and receiving engine messages
// (`VisGame_cl::SendMsg` calls MessageFunction).
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTypedObject.h"

#include <cstdint>
#include <vector>

class IVObjectComponent;

class VisTypedEngineObject_cl : public VTypedObject, public VRefCounter
{
    V_DECLARE_DYNAMIC(VisTypedEngineObject_cl)

public:
    VisTypedEngineObject_cl();
    ~VisTypedEngineObject_cl() override;
    VisTypedEngineObject_cl(const VisTypedEngineObject_cl&) = delete;
    VisTypedEngineObject_cl& operator=(const VisTypedEngineObject_cl&) = delete;

    // Takes a reference and sets the component's owner. False for null, for a component that already has an
    // owner, and for one that refuses this object.
    bool AddComponent(IVObjectComponent* component);
    // Clears the owner and drops the reference (which may delete the component). False when not attached here.
    bool RemoveComponent(IVObjectComponent* component);
    void RemoveAllComponents();
    int GetComponentCount() const { return static_cast<int>(m_components.size()); }
    IVObjectComponent* GetComponent(int index) const;
    // The first attached component of the type or a type derived from it, or null.
    IVObjectComponent* GetComponentOfType(const VType* type) const;
    template <class T> T* GetComponentOfType() const
    {
        return static_cast<T*>(GetComponentOfType(T::GetClassTypeId()));
    }

    // An engine message; the base ignores it.
    virtual void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB);

    // Every object has a unique id, never reused in the process. While the engine's unique-id map is switched
    // on, the objects made from then on are filed there until they are destroyed, and FindByUniqueID finds them.
    uint64_t GetUniqueID() const { return m_uniqueId; }
    static void SetUseUniqueIDMap(bool use);
    static bool IsUsingUniqueIDMap();
    // The filed object of the id; null when none is filed under it (or the map is off).
    static VisTypedEngineObject_cl* FindByUniqueID(uint64_t id);

private:
    std::vector<IVObjectComponent*> m_components;
    uint64_t m_uniqueId = 0;
};
