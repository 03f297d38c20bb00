#include "GameClient/Manager/CMyBroachManager.h"

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"

namespace
{
constexpr uint16_t kBroachGemMark = 6;
constexpr int32_t kFirstBroachSetPart = 27000;
constexpr int32_t kLastBroachSetPart = 29999;
} // namespace

CMyBroachManager& CMyBroachManager::GetInstance()
{
    static CMyBroachManager instance;
    return instance;
}

void CMyBroachManager::ClearAll()
{
    m_items.clear();
}

void CMyBroachManager::SetBroachInfo(const STBroochInfo* record)
{
    if (record) m_items[record->itemServerId] = *record;
}

const STBroochInfo* CMyBroachManager::GetBroachInfo(int64_t serverId) const
{
    const auto found = m_items.find(serverId);
    return found == m_items.end() ? nullptr : &found->second;
}

void CMyBroachManager::RemoveBroachInfo(int64_t serverId)
{
    m_items.erase(serverId);
}

void CMyBroachManager::Release() {}

int32_t CMyBroachManager::GetBroachOption(const BroachRecord& record, int32_t positionOffset)
{
    const int32_t position = positionOffset / BroachRecord::kSocketsPerPosition;
    if (positionOffset < 0 || positionOffset % BroachRecord::kSocketsPerPosition != 0 ||
        position >= BroachRecord::kPositions)
        return 0;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    int32_t grades = 0;
    uint32_t kind = 0;
    for (int32_t socket = 0; socket < BroachRecord::kSocketsPerPosition; ++socket)
    {
        const tb_Item* gem = tables.GetItem(static_cast<uint32_t>(record.GemAt(position, socket)));
        if (!gem || gem->linkedKind != kBroachGemMark) return 0;
        if (socket > 0 && gem->linkedValue != kind) return 0;
        kind = gem->linkedValue;
        grades = grades * 10 + gem->grade;
    }
    return static_cast<int32_t>(kind) * 10000 + (position + 1) * 1000 + grades;
}

bool CMyBroachManager::IsBroachSetPart(int32_t itemId)
{
    return itemId >= kFirstBroachSetPart && itemId <= kLastBroachSetPart;
}

int32_t CMyBroachManager::FindBroachSetPart(const STCharInfo& character)
{
    for (const STCharBuffInfo& entry : character.buffs)
        if (entry.buffId > 0 && IsBroachSetPart(entry.buffId) && entry.flag != 0) return entry.buffId;
    return 0;
}
