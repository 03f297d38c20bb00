#include "GameClient/UI/Framework/UiListenerRegistry.h"

bool UiListenerRegistry::Insert(std::string name, Entry entry)
{
    return m_entries.emplace(std::move(name), std::move(entry)).second;
}

bool UiListenerRegistry::Erase(std::string_view name, const void* owner)
{
    const auto it = m_entries.find(std::string(name));
    if (it == m_entries.end() || it->second.owner != owner) return false;
    m_entries.erase(it);
    return true;
}

const UiListenerRegistry::Entry* UiListenerRegistry::Find(std::string_view name) const
{
    const auto it = m_entries.find(std::string(name));
    return it == m_entries.end() ? nullptr : &it->second;
}
