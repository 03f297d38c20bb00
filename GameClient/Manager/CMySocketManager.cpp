/*
 * Files each socket record first by item, then hands it to that item's slot map.
 */
#include "GameClient/Manager/CMySocketManager.h"

namespace
{
// Both 32-bit halves all ones: the record names no item.
constexpr int64_t kNoItem = -1;
} // namespace

void CMySocketManager::SetSocketInfo(const STSocketInfo* record)
{
    if (!record || record->itemServerId == kNoItem) return;
    // Indexing creates the item's map on its first record, which is why the -1 id must be turned
    // away before this.
    m_items[record->itemServerId].Set(*record);
}

const CMySocketManager::SocketSlotMap* CMySocketManager::GetItemSockets(int64_t serverId) const
{
    const auto found = m_items.find(serverId);
    return found == m_items.end() ? nullptr : &found->second;
}

void CMySocketManager::RemoveItemSockets(int64_t serverId)
{
    m_items.erase(serverId);
}

void CMySocketManager::ClearAll()
{
    m_items.clear();
}
