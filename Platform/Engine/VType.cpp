/*
 * Keeps one list of type records in the order they were built: a constructor appends its own
 * address, the destructor removes it, and look-up by name scans from the front.
 */
#include "Platform/Engine/VType.h"

#include <algorithm>

namespace
{
// Built on first use, so that records of any translation unit can register during static initialisation.
std::vector<const VType*>& Registry()
{
    static std::vector<const VType*> registry;
    return registry;
}
} // namespace

VType::VType(const char* className, const VType* baseClass, CreateFunction create, uint32_t objectSize, VModule* module)
    : m_className(className ? className : ""), m_baseClass(baseClass), m_create(create), m_objectSize(objectSize),
      m_module(module)
{
    // This call completes the list before the constructor ends, so static records are destroyed
    // before the list that their destructors use.
    Registry().push_back(this);
}

VType::~VType()
{
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

bool VType::IsDerivedFrom(const VType* base) const
{
    if (!base) return false;
    // Compares record addresses, not names, up to the root's null base.
    for (const VType* type = this; type; type = type->m_baseClass)
        if (type == base) return true;
    return false;
}

VTypedObject* VType::CreateInstance() const
{
    return m_create ? m_create() : nullptr;
}

const VType* VType::FindType(std::string_view className)
{
    for (const VType* type : Registry())
        if (className == type->m_className) return type;
    return nullptr;
}

std::vector<const VType*> VType::GetRegisteredTypes()
{
    return Registry();
}
