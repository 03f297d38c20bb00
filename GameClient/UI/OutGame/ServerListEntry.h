#pragma once
// One game server of the server list, as the server-list reply gives it.
#include <cstdint>
#include <string>

struct STServerInfo;

struct ServerListEntry
{
    uint16_t serverNumber = 0;
    uint16_t port = 0;
    std::string name;    // code-page text, at most 20 bytes
    std::string address; // at most 512 bytes
    int32_t state = 0;   // 0 closed, 1 to 4 the load
    int32_t value = 0;
    uint8_t flag = 0;

    static ServerListEntry From(const STServerInfo& server);
};
