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
    // gem's rolled options.
    struct SocketSlotMap
    {
        std::map<int32_t, STSocketInfo> entries;
        // Finds the record's slot, making it when missing, and copies the gem, the slot and the options.
        void Set(const STSocketInfo& record);
        // Null for a slot without an entry.
        const STSocketInfo* Get(int32_t slot) const;
        void Clear() { entries.clear(); }
    };

    virtual ~CMySocketManager() = default;

    static CMySocketManager& GetInstance();

    // Keeps the record under its item and slot; null and a record of server id -1 are not kept.
    void SetSocketInfo(const STSocketInfo* record);
    // Null when the item has no socket kept.
    const SocketSlotMap* GetItemSockets(int64_t serverId) const;
    // Forgets the item's sockets.
    void RemoveItemSockets(int64_t serverId);
    // The same sockets in the form the tooltip reads; null when the item has no socket kept.
    const ItemSocketMap* GetItemSocketMap(int64_t serverId) const;

    void ClearAll();

private:
    std::map<int64_t, SocketSlotMap> m_items;
    std::map<int64_t, ItemSocketMap> m_socketMaps;
};
