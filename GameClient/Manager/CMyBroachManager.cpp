#include "GameClient/Manager/CMyBroachManager.h"

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"

#include <algorithm>

namespace
{
constexpr uint16_t kBroachGemMark = 6;
constexpr int32_t kFirstBroachSetPart = 27000;
constexpr int32_t kLastBroachSetPart = 29999;
// A set's buff of this kind (its fourth column) gives stats.
constexpr uint8_t kStatBuffKind = 1;
constexpr int32_t kLastSummedStatKind = 254;

void AddSummed(std::map<int32_t, float>& sums, int32_t kind, int32_t value)
{
    if (kind >= 1 && kind <= kLastSummedStatKind) sums[kind] += static_cast<float>(value);
}

// The stat pairs of the set the position's three brooches form; nothing when they form none.
void AddSetBuffStats(const STBroochInfo& info, int32_t positionOffset, std::map<int32_t, float>& sums)
{
    BroachRecord record;
    std::copy(info.broochIds.begin(), info.broochIds.end(), record.gemItemIds.begin());
    const int32_t code = CMyBroachManager::GetBroachOption(record, positionOffset);
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const Tb_Broach_Set* set = code != 0 ? tables.Find<Tb_Broach_Set>(static_cast<uint16_t>(code)) : nullptr;
    const tb_Buff* buff = set ? tables.FindBuff(set->buffId) : nullptr;
    if (!buff || buff->displayKind != kStatBuffKind) return;
    AddSummed(sums, buff->statKind1, buff->statValue1);
    AddSummed(sums, buff->statKind2, buff->statValue2);
    AddSummed(sums, buff->statKind3, buff->statValue3);
}
} // namespace

BroachRecord BroachRecord::Of(const STBroochInfo& brooch)
{
    BroachRecord record;
    for (size_t i = 0; i < record.gemItemIds.size(); ++i)
        record.gemItemIds[i] = brooch.broochIds[i] > 0 ? brooch.broochIds[i] : 0;
    return record;
}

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

std::optional<BroachRecord> CMyBroachManager::GetBroachRecord(int64_t serverId) const
{
    const STBroochInfo* info = GetBroachInfo(serverId);
    return info ? std::optional<BroachRecord>(BroachRecord::Of(*info)) : std::nullopt;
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

bool CMyBroachManager::ComputeBroachStats(int64_t serverId, std::map<int32_t, float>& sums,
                                           std::map<int32_t, std::vector<float>>& lists) const
{
    sums.clear();
    lists.clear();
    const STBroochInfo* info = GetBroachInfo(serverId);
    if (!info) return false;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (size_t slot = 0; slot < info->broochIds.size(); ++slot)
    {
        if (const tb_Item* brooch = tables.GetItem(static_cast<uint32_t>(info->broochIds[slot])))
            for (size_t i = 0; i < brooch->optionKinds.size(); ++i)
            {
                if (brooch->optionFlags[i] == 0)
                    AddSummed(sums, brooch->optionKinds[i], brooch->optionValues[i]);
                else
                    lists[brooch->optionKinds[i]].push_back(static_cast<float>(brooch->optionValues[i]));
            }
        // A position's set counts even where its first socket is empty.
        if (slot % BroachRecord::kSocketsPerPosition == 0)
            AddSetBuffStats(*info, static_cast<int32_t>(slot), sums);
    }
    return true;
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
