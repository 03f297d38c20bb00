/*
 * Acts out loadable libraries from scripts filed under their absolute path. Load hands out an
 * object only for an installed path; calls on that object look the script up anew, record
 * themselves in the call log if the entry exists, and answer as the script says. One shared
 * registry holds the scripts, the set of live library objects and the texts handed out by
 * CallTextEntry, which stay there until FreeData or a reset.
 */
#include "Platform/Storefront/PublisherLibrary.h"

#include "Platform/Storefront/StorefrontCalls.h"
#include "Platform/Storefront/Testing.h"

#include <map>
#include <mutex>
#include <set>

namespace Storefront
{
namespace
{
struct Libraries
{
    std::map<std::string, Testing::PublisherLibraryScript, std::less<>> installed;
    std::set<const PublisherLibrary*> loaded;
    // Texts handed out and not yet given back, each owned here until FreeData.
    std::map<const char*, std::unique_ptr<std::string>> outstanding;
};

Libraries& GetLibraries()
{
    // Never destroyed, so a library object that goes during process exit can still take itself off
    // the loaded set.
    static Libraries& libraries = *new Libraries;
    return libraries;
}

const Testing::PublisherLibraryScript* FindScript(const std::string& path)
{
    const auto found = GetLibraries().installed.find(path);
    return found == GetLibraries().installed.end() ? nullptr : &found->second;
}
} // namespace

std::unique_ptr<PublisherLibrary> PublisherLibrary::Load(std::string_view absolutePath)
{
    if (absolutePath.empty() || absolutePath.front() != '/') return nullptr;
    std::string path(absolutePath);
    if (!FindScript(path)) return nullptr;
    Detail::RecordCall("load " + path);
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<PublisherLibrary> library(new PublisherLibrary(std::move(path)));
    GetLibraries().loaded.insert(library.get());
    return library;
}

PublisherLibrary::~PublisherLibrary()
{
    Detail::RecordCall("unload " + m_path);
    GetLibraries().loaded.erase(this);
}

bool PublisherLibrary::HasEntry(std::string_view name) const
{
    // Looked up on each call, so after a reset a library that is still loaded reports no entries.
    const Testing::PublisherLibraryScript* script = FindScript(m_path);
    if (!script) return false;
    if (name == "TrackGameLaunch") return script->trackGameLaunch;
    if (name == "io_FreeData") return script->freeData;
    return script->textEntries.find(std::string(name)) != script->textEntries.end();
}

PublisherLibrary::CallResult PublisherLibrary::TrackGameLaunch(uint64_t userId)
{
    if (!HasEntry("TrackGameLaunch")) return CallResult::NoEntry;
    Detail::RecordCall("TrackGameLaunch " + std::to_string(userId));
    return FindScript(m_path)->trackGameLaunchFaults ? CallResult::Faulted : CallResult::Returned;
}

PublisherLibrary::CallResult PublisherLibrary::CallTextEntry(std::string_view name, int32_t& status, const char*& text)
{
    if (!HasEntry(name) || name == "TrackGameLaunch" || name == "io_FreeData") return CallResult::NoEntry;
    Detail::RecordCall(std::string(name));
    // HasEntry has just found both the script and the name, so neither the pointer nor at() can
    // fail here.
    const Testing::TextEntryScript& entry = FindScript(m_path)->textEntries.at(std::string(name));
    // On a fault, status and text keep the caller's values; a non-zero status likewise leaves text
    // untouched.
    if (entry.faults) return CallResult::Faulted;
    status = entry.status;
    if (entry.status == 0)
    {
        // The string object stays put on the heap and only its owner moves into the map, so the
        // pointer from c_str() remains valid, even for a short text stored inside the object
        // itself.
        auto owned = std::make_unique<std::string>(entry.text);
        text = owned->c_str();
        GetLibraries().outstanding.emplace(text, std::move(owned));
    }
    return CallResult::Returned;
}

PublisherLibrary::CallResult PublisherLibrary::FreeData(const char*& text)
{
    if (!HasEntry("io_FreeData")) return CallResult::NoEntry;
    Detail::RecordCall("io_FreeData");
    // Found by address, not by content; a pointer that is not outstanding removes nothing.
    GetLibraries().outstanding.erase(text);
    text = nullptr;
    return CallResult::Returned;
}

namespace Detail
{
void ResetPublisherLibraries()
{
    Libraries& libraries = GetLibraries();
    // `loaded` is left alone: its objects belong to callers and remove themselves when destroyed.
    libraries.installed.clear();
    libraries.outstanding.clear();
}
} // namespace Detail

namespace Testing
{
void InstallPublisherLibrary(const std::string& absolutePath, const PublisherLibraryScript& script)
{
    GetLibraries().installed[absolutePath] = script;
}

int32_t OutstandingPublisherTexts()
{
    return static_cast<int32_t>(GetLibraries().outstanding.size());
}

int32_t LoadedPublisherLibraries()
{
    return static_cast<int32_t>(GetLibraries().loaded.size());
}
} // namespace Testing
} // namespace Storefront
