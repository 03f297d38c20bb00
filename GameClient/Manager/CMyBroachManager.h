#pragma once
// The brooches of the player's items by item server id (fifteen brooch item ids in five groups of three), the
// set code of a group, the brooch options and set effects summed by stat kind, and which buffs are brooch-set
// buffs.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <optional>
#include <vector>

#include "GameClient/GameObject/Player/IItemBroochOptions.h"
#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Network/Records/ItemRecords.h"

struct STCharInfo;

class CMyBroachManager : public IItemBroochOptions
{
public:
    static constexpr int32_t kGroups = 5;
    static constexpr int32_t kSlotsPerGroup = 3;

    static CMyBroachManager& GetInstance();

    void Reset();
    // Forgets every item's brooches.
    void ClearAll();
    // Keeps a copy under the record's item server id, replacing the one kept; null keeps nothing.
    void SetBroachInfo(const STBroochInfo* record);
    // Null when the item has no brooch record kept.
    const STBroochInfo* GetBroachInfo(int64_t serverId) const;
    // The item's brooches in the form the tooltip reads; nothing when the item has no record kept.
    std::optional<BroachRecord> GetBroachRecord(int64_t serverId) const;
    // Forgets the item's brooches.
    void RemoveBroachInfo(int64_t serverId);
    // The set code of the item's group at the start slot, 0 when the item has no record.
    int32_t GetBroachOption(int64_t serverId, int32_t startSlot) const;
    // The set code of a group (start slot 0, 3, 6, 9 or 12, group 1 to 5): set number x 10000 + group x 1000
    // + the three brooches' grade digits, when all three are brooches of one set; else 0. Taken as 16 bits it
    // names the set's row.
    static int32_t GetBroachSetCode(std::span<const int32_t, 15> broochIds, int32_t startSlot);
    // The same set code read from a brooch record (another character's item).
    static int32_t ComputeBroachSetId(const BroachRecord& record, int32_t startSlot);
    // Clears both maps and fills them from the item's brooches and its groups' set effects; false when the
    // item has no record.
    bool ComputeBroachStats(int64_t serverId, StatSums& sums, StatLists& lists) const override;
    // A buff of 27000 to 29999 that some brooch set names as its effect.
    static bool IsBroachSetBuff(int32_t buffId);
    // The first buff of the character's list with a positive id that is a brooch-set buff and shows its
    // effect; 0 when there is none.
    static int32_t FindActiveBroachSetBuff(const STCharInfo& character);

private:
    std::map<int64_t, STBroochInfo> m_items;
};
