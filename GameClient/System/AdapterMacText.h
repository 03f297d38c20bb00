#pragma once
// The hardware address of the network adapter that carries an IPv4 address, as "%02X-%02X-%02X-%02X-%02X-%02X".
#include <string>
#include <string_view>

// The adapter whose first IPv4 address is the given one, else the first adapter. False, with the text left
// empty, when the adapter list cannot be read or lists no adapter.
bool GetAdapterMacText(std::string_view ipv4Address, std::string& macText);
