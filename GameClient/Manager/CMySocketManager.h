#pragma once
// The sockets of the player's items.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Network/Records/ItemRecords.h"

class CMySocketManager
{
public:
    static constexpr size_t kSocketsPerItem = 4;
    // The sockets of one item by socket index; an entry names the gem set in it and the gem's rolled options.
    struct SocketSlotMap
    {
        std::array<std::optional<STSocketInfo>, kSocketsPerItem> sockets;
        // Null for an index outside 0..3 or an unfilled socket.
        const STSocketInfo* Get(size_t index) const;
    };

    virtual ~CMySocketManager() = default;

    static CMySocketManager& GetInstance();

    // Keeps one socket of an item under the item's server id and the socket's index; false (with a log line)
    // for an index outside 0..3.
    bool SetItemSocket(const STSocketInfo& socket);
    // Null when the item has no socket kept.
    const SocketSlotMap* GetItemSockets(int64_t serverId) const;
    // The same sockets in the form the tooltip reads; null when the item has no socket kept.
    const ItemSocketMap* GetItemSocketMap(int64_t serverId) const;

    void ClearAll();
    void Release();

private:
    std::map<int64_t, SocketSlotMap> m_items;
    std::map<int64_t, ItemSocketMap> m_socketMaps;
};
