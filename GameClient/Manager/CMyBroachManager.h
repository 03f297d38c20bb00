#pragma once
// The brooches of the player's items and their set bonuses.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Network/Records/ItemRecords.h"

struct STCharInfo;

class CMyBroachManager
{
public:
    virtual ~CMyBroachManager() = default;

    static CMyBroachManager& GetInstance();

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
    // The brooch set of one position (position offset 0, 3, 6, 9 or 12): kind x 10000 + position number (1 to 5)
    // x 1000 + the three gems' grades as three digits, when all three sockets hold brooch gems of one kind;
    // else 0.
    static int32_t GetBroachOption(const BroachRecord& record, int32_t positionOffset);
    // What the item's brooches give, by stat kind: each brooch's options (flag 0 and kinds 1 to 254 summed, any
    // other flag listed) and, for each position whose three brooches form a set, the stat pairs of the set's
    // stat buff (summed). Both maps are emptied first; false when the item has no brooch record.
    bool ComputeBroachStats(int64_t serverId, std::map<int32_t, float>& sums,
                            std::map<int32_t, std::vector<float>>& lists) const;
    void Release();

    // The items 27000 to 29999 are parts of brooch sets.
    static bool IsBroachSetPart(int32_t itemId);
    // The first entry of the character's item list with a positive id that is a brooch-set part and whose flag
    // is set; 0 when there is none.
    static int32_t FindBroachSetPart(const STCharInfo& character);

private:
    std::map<int64_t, STBroochInfo> m_items;
};
