/*
 * Keeps brooch records in m_items, a map keyed by item server id, and works out from them what the
 * brooches give. SetBroachInfo fills the map and the lookups read it, so an item has no set code
 * or stats until its record has been stored. The set code joins both halves: GetBroachSetCode
 * builds it from three item rows, and AddSetEffect uses it to find the set's row and then its
 * buff. ComputeBroachStats adds up the single brooch options and these set buffs. The buff checks
 * at the end need the tables but no stored record.
 */
#include "GameClient/Manager/CMyBroachManager.h"

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"

namespace
{
constexpr uint16_t kBroochSubKind = 6;
constexpr int32_t kFirstSetBuff = 27000;
constexpr int32_t kLastSetBuff = 29999;
// The buff table's fourth column: 1 marks a buff of stat values.
constexpr uint8_t kStatBuff = 1;
constexpr int32_t kFirstStatKind = 1;
constexpr int32_t kLastStatKind = 254;

bool IsSummedKind(int32_t kind)
{
    // Both ends count, so of the byte-sized kinds of a buff just 0 and 255 are dropped. A buff
    // column left at kind 0 therefore adds nothing.
    return kind >= kFirstStatKind && kind <= kLastStatKind;
}

void AddTo(CMyBroachManager::StatSums& sums, int32_t kind, float value)
{
    // A kind met for the first time starts from 0, so brooch options and set effects can be added
    // in any order.
    sums[kind] += value;
}

// The set effect of the group starting at the slot, when its set's buff gives stats.
void AddSetEffect(std::span<const int32_t, 15> ids, int32_t startSlot, CMyBroachManager::StatSums& sums)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t code = CMyBroachManager::GetBroachSetCode(ids, startSlot);
    // The row id is the low 16 bits of the code. Set 7, group 2, grades 3, 4, 5 give 72345, which
    // is looked up as 72345 - 65536 = 6809.
    const Tb_Broach_Set* set = tables->FindBroachSet(static_cast<uint16_t>(code));
    const tb_Buff* buff = set ? tables->FindBuff(set->buffId) : nullptr;
    if (!buff || buff->displayKind != kStatBuff) return;
    const std::pair<uint8_t, int32_t> pairs[] = {
        {buff->statKind1, buff->statValue1}, {buff->statKind2, buff->statValue2}, {buff->statKind3, buff->statValue3}};
    for (const auto& [kind, value] : pairs)
        if (IsSummedKind(kind)) AddTo(sums, kind, static_cast<float>(value));
}
} // namespace

BroachRecord BroachRecord::Of(const STBroochInfo& brooch)
{
    BroachRecord record;
    // Empty slots may hold 0 or a negative id; both become 0 here, so readers of the record have
    // one empty value to test.
    for (size_t i = 0; i < record.gemItemIds.size(); ++i)
        record.gemItemIds[i] = brooch.broochIds[i] > 0 ? brooch.broochIds[i] : 0;
    return record;
}

void CMyBroachManager::Reset()
{
    m_items.clear();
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
    // The pointer leads into the map. It survives changes to other items, but not the removal of
    // this one or a clear, and a new record for the same item overwrites what it points to.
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

int32_t CMyBroachManager::GetBroachOption(int64_t serverId, int32_t startSlot) const
{
    const STBroochInfo* record = GetBroachInfo(serverId);
    return record ? GetBroachSetCode(record->broochIds, startSlot) : 0;
}

int32_t CMyBroachManager::GetBroachSetCode(std::span<const int32_t, 15> broochIds, int32_t startSlot)
{
    // Start slot 3 is group 2, while 4 is inside a group and 15 would be group 6, so both give 0.
    // This also keeps the index below within the fifteen ids.
    if (startSlot < 0 || startSlot % kSlotsPerGroup != 0 || startSlot / kSlotsPerGroup >= kGroups) return 0;
    GameTableManager* tables = GameTableManager::GetInstance();
    int32_t grades = 0;
    uint32_t set = 0;
    for (int32_t k = 0; k < kSlotsPerGroup; ++k)
    {
        const int32_t id = broochIds[static_cast<size_t>(startSlot + k)];
        const tb_Item* brooch = id > 0 ? tables->GetItem(static_cast<uint32_t>(id)) : nullptr;
        // The first brooch decides the set and the other two must match it. One empty slot,
        // unknown item or foreign brooch voids the whole group.
        if (!brooch || brooch->linkedKind != kBroochSubKind || (k > 0 && brooch->linkedValue != set)) return 0;
        set = brooch->linkedValue;
        // Grades become decimal digits in slot order, so 3, 4, 5 make 345 and 5, 4, 3 make 543.
        // The layout relies on one-digit grades.
        grades = grades * 10 + brooch->grade;
    }
    return static_cast<int32_t>(set) * 10000 + (startSlot / kSlotsPerGroup + 1) * 1000 + grades;
}

int32_t CMyBroachManager::ComputeBroachSetId(const BroachRecord& record, int32_t startSlot)
{
    return GetBroachSetCode(record.gemItemIds, startSlot);
}

bool CMyBroachManager::ComputeBroachStats(int64_t serverId, StatSums& sums, StatLists& lists) const
{
    // Cleared before the lookup, so a false return leaves the caller with empty results and not
    // those of an earlier item.
    sums.clear();
    lists.clear();
    const STBroochInfo* record = GetBroachInfo(serverId);
    if (!record) return false;
    GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t slot = 0; slot < kGroups * kSlotsPerGroup; ++slot)
    {
        const int32_t id = record->broochIds[static_cast<size_t>(slot)];
        if (const tb_Item* brooch = id > 0 ? tables->GetItem(static_cast<uint32_t>(id)) : nullptr)
            for (size_t option = 0; option < brooch->optionFlags.size(); ++option)
            {
                const int32_t kind = brooch->optionKinds[option];
                const auto value = static_cast<float>(brooch->optionValues[option]);
                // A flagged option keeps each value apart in its kind's list, whatever the kind;
                // an unflagged one is added to the kind's sum if that kind is summed.
                if (brooch->optionFlags[option] != 0)
                    lists[kind].push_back(value);
                else if (IsSummedKind(kind))
                    AddTo(sums, kind, value);
            }
        // Runs once per group, at slots 0, 3, 6, 9 and 12. It reads all three ids itself, so it
        // need not wait for the group's other slots.
        if (slot % kSlotsPerGroup == 0) AddSetEffect(record->broochIds, slot, sums);
    }
    return true;
}

bool CMyBroachManager::IsBroachSetBuff(int32_t buffId)
{
    // The range test comes first to spare most buffs the walk through the set table.
    if (buffId < kFirstSetBuff || buffId > kLastSetBuff) return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return false;
    for (const Tb_Broach_Set& set : tables->GetTable<Tb_Broach_Set>())
        if (set.buffId == buffId) return true;
    return false;
}

int32_t CMyBroachManager::FindActiveBroachSetBuff(const STCharInfo& character)
{
    // List order decides when several set buffs are present; an entry whose flag is 0 is passed
    // over and the search goes on.
    for (const STCharBuffInfo& entry : character.buffs)
        if (entry.buffId > 0 && IsBroachSetBuff(entry.buffId) && entry.flag != 0) return entry.buffId;
    return 0;
}
