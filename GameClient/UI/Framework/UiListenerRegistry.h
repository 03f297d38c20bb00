#pragma once
// The process-wide map from a movie's external-interface function name to the handler bound to it. Each entry
// remembers the object that registered it and the movie whose calls it accepts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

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

    // A name that is registered already keeps its first handler; false then.
    bool Insert(std::string name, Entry entry);
    // Erases the name when `owner` registered it; another object's entry of the same name stays.
    bool Erase(std::string_view name, const void* owner);
    const Entry* Find(std::string_view name) const;
    size_t GetCount() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }

private:
    std::unordered_map<std::string, Entry> m_entries;
};
