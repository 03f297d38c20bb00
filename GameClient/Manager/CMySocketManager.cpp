#include "GameClient/Manager/CMySocketManager.h"

namespace
{
// Both 32-bit halves all ones: the record names no item.
constexpr int64_t kNoItem = -1;
} // namespace

void CMySocketManager::SocketSlotMap::Set(const STSocketInfo& record)
{
    STSocketInfo& entry = entries[record.socketSlot];
    entry.socketId = record.socketId;
    entry.socketSlot = record.socketSlot;
    entry.options = record.options;
    entry.itemServerId = record.itemServerId;
}

const STSocketInfo* CMySocketManager::SocketSlotMap::Get(int32_t slot) const
{
    const auto found = entries.find(slot);
    return found == entries.end() ? nullptr : &found->second;
}

void CMySocketManager::SetSocketInfo(const STSocketInfo* record)
{
    if (!record || record->itemServerId == kNoItem) return;
    m_items[record->itemServerId].Set(*record);
    m_socketMaps[record->itemServerId].Set(*record);
}

const CMySocketManager::SocketSlotMap* CMySocketManager::GetItemSockets(int64_t serverId) const
{
    const auto found = m_items.find(serverId);
    return found == m_items.end() ? nullptr : &found->second;
}

void CMySocketManager::RemoveItemSockets(int64_t serverId)
{
    m_items.erase(serverId);
    m_socketMaps.erase(serverId);
}

const ItemSocketMap* CMySocketManager::GetItemSocketMap(int64_t serverId) const
{
    const auto found = m_socketMaps.find(serverId);
    return found == m_socketMaps.end() ? nullptr : &found->second;
}

void CMySocketManager::ClearAll()
{
    m_items.clear();
    m_socketMaps.clear();
}
