#pragma once
// The publisher's launch-tracking and launcher control libraries, which the client loads at run time. Only
// libraries named by an absolute path are loaded: a bare name would be looked up along a search path that
// another program can plant a library on. The stand-in's libraries are scripted by path
// (Platform/Storefront/Testing.h); every call goes to the storefront call log.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Storefront
{
class PublisherLibrary
{
public:
    enum class CallResult
    {
        NoEntry, // the library does not export the entry
        Faulted, // the entry raised instead of returning
        Returned,
    };

    // Null for a relative path or a library that is not there.
    static std::unique_ptr<PublisherLibrary> Load(std::string_view absolutePath);
    ~PublisherLibrary();
    PublisherLibrary(const PublisherLibrary&) = delete;
    PublisherLibrary& operator=(const PublisherLibrary&) = delete;

    const std::string& GetPath() const { return m_path; }
    bool HasEntry(std::string_view name) const;

    // "TrackGameLaunch" (64-bit user id).
    CallResult TrackGameLaunch(uint64_t userId);
    // An entry that takes the address of a text pointer and returns a status (0 = success, the pointer then
    // names a text that the library owns until it is handed back to FreeData).
    CallResult CallTextEntry(std::string_view name, int32_t& status, const char*& text);
    // "io_FreeData" (the address of the text pointer).
    CallResult FreeData(const char*& text);

private:
    explicit PublisherLibrary(std::string path) : m_path(std::move(path)) {}
    std::string m_path;
};
} // namespace Storefront
