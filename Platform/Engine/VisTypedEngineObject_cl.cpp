/*
 * Gives each engine object an id and manages the components attached to it. One process-wide
 * record holds the id counter and the optional map from id to object; constructors file objects
 * there and destructors take them out. A component is held by one reference and points back to its
 * owner, and the attach and remove functions change both together.
 */
#include "Platform/Engine/VisTypedEngineObject_cl.h"

#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/VActionManager.h"

#include <algorithm>
#include <unordered_map>

V_IMPLEMENT_DYNAMIC(VisTypedEngineObject_cl, VTypedObject, &Vision::GetEngineModule())
V_IMPLEMENT_DYNAMIC(IVObjectComponent, VTypedObject, &Vision::GetEngineModule())

namespace
{
struct UniqueIdMap
{
    bool use = false;
    uint64_t lastId = 0;
    std::unordered_map<uint64_t, VisTypedEngineObject_cl*> objects;
};
// Never destroyed, so that objects that outlive the statics still leave the map safely.
UniqueIdMap& TheUniqueIdMap()
{
    static UniqueIdMap* map = new UniqueIdMap;
    return *map;
}
} // namespace

// The id is drawn whether or not the map is in use, so ids stay unique when the map is switched on
// later. The first object gets 1.
VisTypedEngineObject_cl::VisTypedEngineObject_cl() : m_uniqueId(++TheUniqueIdMap().lastId)
{
    if (TheUniqueIdMap().use) TheUniqueIdMap().objects.emplace(m_uniqueId, this);
}

VisTypedEngineObject_cl::~VisTypedEngineObject_cl()
{
    // Erasing an id that was not filed does nothing, so objects made while the map was off need no
    // check.
    TheUniqueIdMap().objects.erase(m_uniqueId);
    RemoveAllComponents();
}

void VisTypedEngineObject_cl::SetUseUniqueIDMap(bool use)
{
    TheUniqueIdMap().use = use;
    // Switching off forgets the filed objects for good: switching on again files only objects
    // constructed afterwards.
    if (!use) TheUniqueIdMap().objects.clear();
}

bool VisTypedEngineObject_cl::IsUsingUniqueIDMap()
{
    return TheUniqueIdMap().use;
}

VisTypedEngineObject_cl* VisTypedEngineObject_cl::FindByUniqueID(uint64_t id)
{
    const auto& objects = TheUniqueIdMap().objects;
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

bool VisTypedEngineObject_cl::AddComponent(IVObjectComponent* component)
{
    // Refusing a component that has an owner also keeps it from being listed twice here.
    if (!component || component->GetOwner() || !component->CanAttachToObject(this)) return false;
    component->AddRef();
    m_components.push_back(component);
    component->SetOwner(this);
    return true;
}

bool VisTypedEngineObject_cl::RemoveComponent(IVObjectComponent* component)
{
    const auto found = std::find(m_components.begin(), m_components.end(), component);
    if (found == m_components.end()) return false;
    m_components.erase(found);
    // The owner is cleared before Release, because Release may delete the component and it must
    // not be touched after that.
    component->SetOwner(nullptr);
    component->Release();
    return true;
}

void VisTypedEngineObject_cl::RemoveAllComponents()
{
    // Takes the last component first, so they leave in the reverse order of attaching; the list is
    // read afresh on each pass because RemoveComponent shrinks it.
    while (!m_components.empty())
        RemoveComponent(m_components.back());
}

IVObjectComponent* VisTypedEngineObject_cl::GetComponent(int index) const
{
    if (index < 0 || index >= GetComponentCount()) return nullptr;
    return m_components[static_cast<size_t>(index)];
}

IVObjectComponent* VisTypedEngineObject_cl::GetComponentOfType(const VType* type) const
{
    for (IVObjectComponent* component : m_components)
    {
        if (component->IsOfType(type)) return component;
    }
    return nullptr;
}

void VisTypedEngineObject_cl::MessageFunction(int32_t, intptr_t, intptr_t) {}
