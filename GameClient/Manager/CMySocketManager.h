#pragma once
// The sockets of the player's items by item server id: per item, the gem in each socket slot with its five
// options, as the socket records of the item messages give them.
#include <cstddef>
#include <cstdint>
#include <map>

#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Network/Records/ItemRecords.h"

class CMySocketManager
{
public:
    // The sockets an item shows.
    static constexpr size_t kSocketsPerItem = 4;
    // The sockets of one item by socket slot; an entry names the gem set in it (0: an empty socket) and the
    // gem's rolled options. A record sets its slot's entry, making it when missing.
    using SocketSlotMap = ItemSocketMap;

    virtual ~CMySocketManager() = default;

    static CMySocketManager& GetInstance();

    // Keeps the record under its item and slot; null and a record of server id -1 are not kept.
    void SetSocketInfo(const STSocketInfo* record);
    // Null when the item has no socket kept.
    const SocketSlotMap* GetItemSockets(int64_t serverId) const;
    // Forgets the item's sockets.
    void RemoveItemSockets(int64_t serverId);

    void ClearAll();

private:
    std::map<int64_t, SocketSlotMap> m_items;
};
