/*
 * Stores handlers in one list per function name, with at most one entry per movie path in each
 * list. Insert refuses a second entry for the same name and movie, and the erasing methods match
 * on the owner, so one object cannot remove another's binding. Both also keep the map free of
 * empty lists.
 */
#include "GameClient/UI/Framework/UiListenerRegistry.h"

#include <algorithm>

#include "Platform/OS/PathResolve.h"

bool IsSameMoviePath(std::string_view a, std::string_view b)
{
    // "UI\Main.swf" and "ui/main.swf" count as the same movie.
    return OS::EqualsIgnoreCase(OS::ToNativeSeparators(a), OS::ToNativeSeparators(b));
}

bool UiListenerRegistry::Insert(std::string name, Entry entry)
{
    // Creates the list for a new name; the check below cannot refuse its first entry, so no empty
    // list is left behind.
    std::vector<Entry>& entries = m_entries[std::move(name)];
    const bool taken = std::any_of(entries.begin(), entries.end(), [&](const Entry& held)
                                   { return IsSameMoviePath(held.moviePath, entry.moviePath); });
    if (taken) return false;
    entries.push_back(std::move(entry));
    return true;
}

bool UiListenerRegistry::Erase(std::string_view name, const void* owner, std::string_view moviePath)
{
    const auto it = m_entries.find(std::string(name));
    if (it == m_entries.end()) return false;
    std::vector<Entry>& entries = it->second;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& held)
                                    { return held.owner == owner && IsSameMoviePath(held.moviePath, moviePath); });
    if (found == entries.end()) return false;
    entries.erase(found);
    // Comes last because it also destroys the list that entries refers to.
    if (entries.empty()) m_entries.erase(it);
    return true;
}

size_t UiListenerRegistry::EraseOwner(const void* owner)
{
    size_t erased = 0;
    for (auto it = m_entries.begin(); it != m_entries.end();)
    {
        erased += std::erase_if(it->second, [owner](const Entry& held) { return held.owner == owner; });
        // Erasing from the map returns the next position, so the loop header does not advance the
        // iterator.
        it = it->second.empty() ? m_entries.erase(it) : std::next(it);
    }
    return erased;
}

const UiListenerRegistry::Entry* UiListenerRegistry::Find(std::string_view name, std::string_view moviePath) const
{
    const auto it = m_entries.find(std::string(name));
    if (it == m_entries.end()) return nullptr;
    const auto found = std::find_if(it->second.begin(), it->second.end(),
                                    [&](const Entry& held) { return IsSameMoviePath(held.moviePath, moviePath); });
    // Points into the stored list, so a later insert or erase under this name can invalidate it.
    return found == it->second.end() ? nullptr : &*found;
}

const UiListenerRegistry::Entry* UiListenerRegistry::Find(std::string_view name) const
{
    const auto it = m_entries.find(std::string(name));
    // The front is the oldest entry still held, since Insert appends at the end.
    return it == m_entries.end() || it->second.empty() ? nullptr : &it->second.front();
}

size_t UiListenerRegistry::GetCount() const
{
    size_t count = 0;
    for (const auto& [name, entries] : m_entries)
        count += entries.size();
    return count;
}
