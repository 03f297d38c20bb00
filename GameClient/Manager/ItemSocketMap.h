#pragma once
// The sockets of one item: by socket index, the gem set into it and the five options rolled with it. The
// socket manager keeps one map per item of the player's; dialogs receive maps with items that are not the
// player's (another character's equipment, mail, trade).
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"

struct ItemSocketEntry
{
    int32_t gemItemId = 0; // 0: nothing set
    std::array<STItemOption, 5> options{};
    bool operator==(const ItemSocketEntry&) const = default;
};

struct ItemSocketMap
{
    std::map<int32_t, ItemSocketEntry> entries;

    // The socket a wire record describes, under its slot.
    void Set(const STSocketInfo& socket) { entries[socket.socketSlot] = ItemSocketEntry{socket.socketId, socket.options}; }
    // The entry of a socket index, or null.
    const ItemSocketEntry* Get(int32_t socketIndex) const
    {
        const auto found = entries.find(socketIndex);
        return found == entries.end() ? nullptr : &found->second;
    }
    void Clear() { entries.clear(); }
    // The map of a list of wire records (a chat link's sockets).
    static ItemSocketMap Of(const std::vector<STSocketInfo>& sockets)
    {
        ItemSocketMap map;
        for (const STSocketInfo& socket : sockets)
            map.Set(socket);
        return map;
    }
};
