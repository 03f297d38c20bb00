/*
 * Describes the companion messages as plain structs, each with a QM_RECORD line that names its
 * fields in message order. STHelperInfo is the shared core: the list, summon and equip replies
 * embed it whole, so a change to its fields alters their layouts too. The lists use an int16_t
 * entry count, which leaves room for 32767 entries. QM_HELPER_RECORDS names the types once more so
 * that HelperRecords.cpp can apply one macro to them; a new record needs both its struct and its
 * line there.
 */
#pragma once
// Support companions: the helpers with their equipment and stats, the support market, summoning, equipping and
// ordering.
#include "GameClient/Network/Records/ItemRecords.h"

// The items are a fixed array, so an empty equipment slot still takes the room of a whole
// STItemInfo. The two stat lists have a count each and may differ in length.
struct STHelperInfo
{
    int32_t helperId = 0;
    std::array<STItemInfo, 3> items{}; // each in the "no item" state until read
    int32_t value1 = 0;
    uint8_t value2 = 0;
    float value3 = 0;
    int64_t value4 = 0;
    uint8_t value5 = 0;
    std::vector<STHelperStatInfo> stats;
    std::vector<STHelperStatInfo> bonusStats;
    uint8_t value6 = 0;
    // A field added or moved here shifts what follows it in each message that embeds a helper, so
    // client and server must change together.
    QM_RECORD(STHelperInfo, r.helperId, r.items, r.value1, r.value2, r.value3, r.value4, r.value5,
              Rec::List<int16_t>(r.stats), Rec::List<int16_t>(r.bonusStats), r.value6);

    // Assigns a fresh record: both stat lists become empty and the three items go back to id -1,
    // not 0. Zeroing the fields by hand would lose that "no item" state. References to old stats
    // are invalid afterwards.
    void Reset() { *this = STHelperInfo{}; }
};

struct STHelperListInfo
{
    int32_t value = 0;
    std::vector<STHelperInfo> helpers;
    uint8_t tail = 0;
    QM_RECORD(STHelperListInfo, r.value, Rec::List<int16_t>(r.helpers), r.tail);
};

struct STHelperSummonRequest
{
    uint8_t summon = 0; // 1 summon, 0 dismiss
    int32_t helperId = 0;
    QM_RECORD(STHelperSummonRequest, r.summon, r.helperId);
};

struct STHelperSummonInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    uint8_t summon = 0;
    STHelperInfo helper;
    QM_RECORD(STHelperSummonInfo, r.value1, r.value2, r.summon, r.helper);
};

struct STHelperStatList
{
    std::vector<STHelperStatInfo> stats;
    QM_RECORD(STHelperStatList, Rec::List<int16_t>(r.stats));
};

// Stats by helper id; an id that arrives again replaces its stats.
struct STHelperStatUpdate
{
    // The map keeps its ids in ascending order, so the order of arrival is lost: ids 9, 2, 5 are
    // walked as 2, 5, 9.
    std::map<int32_t, STHelperStatList> helpers;
    QM_RECORD(STHelperStatUpdate, Rec::KeyedList<int16_t>(r.helpers));
};

struct STHelperSupportInfo
{
    int32_t helperId = 0;
    uint8_t value1 = 0;
    float value2 = 0; // the registered orb's value
    int64_t value3 = 0;
    uint8_t value4 = 0;
    uint8_t value5 = 0;
    QM_RECORD(STHelperSupportInfo, r.helperId, r.value1, r.value2, r.value3, r.value4, r.value5);
};

struct STHelperSupportRegisterInfo
{
    int32_t value = 0;
    STHelperSupportInfo support;
    QM_RECORD(STHelperSupportRegisterInfo, r.value, r.support);
};

struct STHelperSupportEntry
{
    int32_t charId = 0; // the friend who offers the orb
    uint8_t kind = 0;   // 0 an attack orb, 1 a defence orb
    // The secondary value comes before the primary one, with an int64_t between them; both are
    // floats, so swapping them would go unnoticed by the compiler.
    float secondaryValue = 0;
    int64_t value3 = 0;
    float primaryValue = 0;
    std::u16string name;
    uint8_t level = 0;
    uint8_t slot = 0;
    uint8_t group = 0;
    QM_RECORD(STHelperSupportEntry, r.charId, r.kind, r.secondaryValue, r.value3, r.primaryValue,
              Rec::WText<21>(r.name), r.level, r.slot, r.group);
};

struct STHelperSupportList
{
    std::vector<STHelperSupportEntry> entries;
    QM_RECORD(STHelperSupportList, Rec::List<int16_t>(r.entries));
};

struct STHelperSupportEquipInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    STHelperInfo helper;
    QM_RECORD(STHelperSupportEquipInfo, r.value1, r.value2, r.helper);
};

// Names both sides of the exchange, the item to put in and the one now in the slot, each by item
// id and server id. These ids start at 0, while a fresh STItemInfo has -1, so the two empty forms
// differ.
struct STHelperEquipRequest
{
    uint8_t sourceKind = 0; // the container kind of the item's classify row
    int32_t sourceItemId = 0;
    int16_t sourceSlot = 0;
    int64_t sourceServerId = 0;
    int32_t helperId = 0;
    int32_t slotItemId = 0; // what the companion's orb slot holds now
    int16_t helperSlot = 0;
    int64_t slotServerId = 0;
    QM_RECORD(STHelperEquipRequest, r.sourceKind, r.sourceItemId, r.sourceSlot, r.sourceServerId, r.helperId,
              r.slotItemId, r.helperSlot, r.slotServerId);
};

struct STHelperEquipInfo
{
    int32_t value = 0;
    STHelperInfo helper;
    QM_RECORD(STHelperEquipInfo, r.value, r.helper);
};

// The reorder reply: a helper id, the two helpers with their new places, and the result (0: done) last.
struct STHelperOrderInfo
{
    int32_t helperId = 0;
    // Ids and places alternate: 7, 0, 9, 1 in these four fields puts helper 7 at place 0 and
    // helper 9 at place 1.
    int32_t value1 = 0;
    uint8_t order1 = 0;
    int32_t value2 = 0;
    uint8_t order2 = 0;
    int32_t result = 0;
    QM_RECORD(STHelperOrderInfo, r.helperId, r.value1, r.order1, r.value2, r.order2, r.result);
};

// Takes the macro to apply as its argument X, so one list can serve several uses. Each line but
// the last needs its closing backslash, or the list ends early.
#define QM_HELPER_RECORDS(X)                                                                                    \
    X(STHelperInfo)                                                                                             \
    X(STHelperListInfo)                                                                                         \
    X(STHelperSummonRequest)                                                                                    \
    X(STHelperSummonInfo)                                                                                       \
    X(STHelperStatList)                                                                                         \
    X(STHelperStatUpdate)                                                                                       \
    X(STHelperSupportInfo)                                                                                      \
    X(STHelperSupportRegisterInfo)                                                                              \
    X(STHelperSupportEntry)                                                                                     \
    X(STHelperSupportList)                                                                                      \
    X(STHelperSupportEquipInfo)                                                                                 \
    X(STHelperEquipRequest)                                                                                     \
    X(STHelperEquipInfo)                                                                                        \
    X(STHelperOrderInfo)
