#include "Platform/OS/NetworkAdapters.h"

#include "Platform/OS/Testing.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <mutex>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>

namespace OS
{
namespace
{
std::mutex g_adaptersLock;
bool g_scripted = false;
std::optional<std::vector<NetworkAdapter>> g_script;

NetworkAdapter& Named(std::vector<NetworkAdapter>& list, const char* name)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const NetworkAdapter& adapter) { return adapter.name == name; });
    if (found != list.end()) return *found;
    list.push_back({});
    list.back().name = name;
    return list.back();
}

void AddEntry(std::vector<NetworkAdapter>& list, const ifaddrs& entry)
{
    NetworkAdapter& adapter = Named(list, entry.ifa_name);
    adapter.loopback = (entry.ifa_flags & IFF_LOOPBACK) != 0;
    adapter.up = (entry.ifa_flags & IFF_UP) != 0;
    if (entry.ifa_addr->sa_family == AF_PACKET)
    {
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        if (link->sll_halen == adapter.hardwareAddress.size())
            std::memcpy(adapter.hardwareAddress.data(), link->sll_addr, adapter.hardwareAddress.size());
    }
    else if (entry.ifa_addr->sa_family == AF_INET)
    {
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry.ifa_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text))) adapter.ipv4Addresses.emplace_back(text);
    }
}

// Every interface, loopback included.
std::optional<std::vector<NetworkAdapter>> ReadInterfaces()
{
    {
        std::lock_guard lock(g_adaptersLock);
        if (g_scripted) return g_script;
    }
    ifaddrs* entries = nullptr;
    if (::getifaddrs(&entries) != 0) return std::nullopt;
    std::vector<NetworkAdapter> list;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next)
        if (entry->ifa_addr) AddEntry(list, *entry);
    ::freeifaddrs(entries);
    return list;
}

bool HasHardwareAddress(const NetworkAdapter& adapter)
{
    return std::any_of(adapter.hardwareAddress.begin(), adapter.hardwareAddress.end(), [](uint8_t b) { return b; });
}
} // namespace

bool GetNetworkAdapters(std::vector<NetworkAdapter>& adapters)
{
    adapters.clear();
    const auto interfaces = ReadInterfaces();
    if (!interfaces) return false;
    for (const NetworkAdapter& adapter : *interfaces)
        if (!adapter.loopback && HasHardwareAddress(adapter)) adapters.push_back(adapter);
    return true;
}

std::string GetLocalIpv4Address()
{
    const auto interfaces = ReadInterfaces();
    if (!interfaces) return {};
    std::string loopback;
    for (const NetworkAdapter& adapter : *interfaces)
    {
        if (!adapter.up || adapter.ipv4Addresses.empty()) continue;
        if (!adapter.loopback) return adapter.ipv4Addresses.front();
        if (loopback.empty()) loopback = adapter.ipv4Addresses.front();
    }
    return loopback;
}

namespace Testing
{
void SetNetworkAdapters(std::optional<std::vector<NetworkAdapter>> adapters)
{
    std::lock_guard lock(g_adaptersLock);
    g_scripted = true;
    g_script = std::move(adapters);
}

void UseSystemNetworkAdapters()
{
    std::lock_guard lock(g_adaptersLock);
    g_scripted = false;
    g_script.reset();
}
} // namespace Testing
} // namespace OS
