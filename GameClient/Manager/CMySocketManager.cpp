#include "GameClient/Manager/CMySocketManager.h"

#include "GameClient/System/BoundedIndex.h"

const STSocketInfo* CMySocketManager::SocketSlotMap::Get(size_t index) const
{
    return index < sockets.size() && sockets[index] ? &*sockets[index] : nullptr;
}

CMySocketManager& CMySocketManager::GetInstance()
{
    static CMySocketManager instance;
    return instance;
}

bool CMySocketManager::SetItemSocket(const STSocketInfo& socket)
{
    if (!IsIndexInRange("CMySocketManager::SetItemSocket", socket.socketSlot, kSocketsPerItem)) return false;
    m_items[socket.itemServerId].sockets[socket.socketSlot] = socket;
    m_socketMaps[socket.itemServerId].Set(socket);
    return true;
}

const CMySocketManager::SocketSlotMap* CMySocketManager::GetItemSockets(int64_t serverId) const
{
    const auto found = m_items.find(serverId);
    return found == m_items.end() ? nullptr : &found->second;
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

void CMySocketManager::Release()
{
    ClearAll();
}
