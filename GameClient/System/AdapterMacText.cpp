#include "GameClient/System/AdapterMacText.h"

#include "Platform/OS/NetworkAdapters.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <vector>

bool GetAdapterMacText(std::string_view ipv4Address, std::string& macText)
{
    macText.clear();
    std::vector<OS::NetworkAdapter> adapters;
    if (!OS::GetNetworkAdapters(adapters) || adapters.empty()) return false;
    const auto carrier =
        std::find_if(adapters.begin(), adapters.end(),
                     [&](const OS::NetworkAdapter& adapter)
                     { return !adapter.ipv4Addresses.empty() && adapter.ipv4Addresses.front() == ipv4Address; });
    const auto& mac = (carrier != adapters.end() ? *carrier : adapters.front()).hardwareAddress;
    macText = OS::Format("%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return true;
}
