#pragma once
// The process-wide map from a movie's external-interface function name to the handler bound to it. Each entry
// remembers the object that registered it and the movie whose calls it accepts. One name can be bound once per
// movie: the message box, for one, lives inside every panel movie and binds its names in each of them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GameClient/UI/Framework/ScaleformListenerResult.h"
#include "Platform/UIRuntime/Fwd.h"

class UiListenerRegistry
{
public:
    static constexpr int32_t kAnyArgumentCount = -1;
    using Handler = std::function<ScaleformListenerResult_t(const VOnExternalInterfaceCall&)>;

    struct Entry
    {
        Handler handler;
        const void* owner = nullptr;
        std::string moviePath; // calls from other movies are refused
        int32_t argumentCount = kAnyArgumentCount;
    };

    // A name that is registered already for the same movie keeps its first handler; false then.
    bool Insert(std::string name, Entry entry);
    // Erases the name of that movie when `owner` registered it; other entries of the same name stay.
    bool Erase(std::string_view name, const void* owner, std::string_view moviePath);
    // Erases every entry `owner` registered, for an object that is going away; the count erased.
    size_t EraseOwner(const void* owner);
    // The entry of the name that accepts calls from the movie; null when there is none.
    const Entry* Find(std::string_view name, std::string_view moviePath) const;
    // The first entry of the name, whatever its movie.
    const Entry* Find(std::string_view name) const;
    size_t GetCount() const;
    void Clear() { m_entries.clear(); }

private:
    std::unordered_map<std::string, std::vector<Entry>> m_entries;
};

// Movie paths compare the Windows way: either slash, any case.
bool IsSameMoviePath(std::string_view a, std::string_view b);
