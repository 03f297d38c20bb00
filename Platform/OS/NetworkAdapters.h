#pragma once
// The machine's network interfaces, as the client read its adapter list: the hardware address and the IPv4
// addresses of each. Read from the system's interface list; tests install their own list
// (Platform/OS/Testing.h), including one that cannot be read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace OS
{
struct NetworkAdapter
{
    std::string name;
    std::array<uint8_t, 6> hardwareAddress{};
    std::vector<std::string> ipv4Addresses; // dotted texts, in the system's order
    bool loopback = false;
    bool up = true;
    bool operator==(const NetworkAdapter&) const = default;
};

// The adapters with a hardware address, loopback left out, in the system's order. False when the list
// cannot be read.
bool GetNetworkAdapters(std::vector<NetworkAdapter>& adapters);
// The first IPv4 address of an interface that is up, preferring any other to loopback; empty when none.
std::string GetLocalIpv4Address();
} // namespace OS
