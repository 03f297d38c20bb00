/*
 * Lays out the item messages as plain value structs, where each QM_RECORD line lists the fields in
 * the order they have in the message. STItemInfo, STItemSlotRef and ItemSlotPos are building
 * blocks that larger records nest or hold in lists, so a change to one of them moves the bytes of
 * each record around it. The integer type given to Rec::List is that of the entry count and caps
 * the list: 127 for int8_t, 32767 for int16_t. Fields start at 0 unless a record needs another
 * empty state, as items, sockets and brooches do. QM_ITEM_RECORDS hands the types to
 * ItemRecords.cpp.
 */
#pragma once
// The item record and what travels around it: positions, inventory lists, moves, drops, sockets, brooches,
// the item services, the NPC and personal shops, the league inventory move, maze rewards and the player market.
#include "GameClient/Network/Records/CommonRecords.h"

// Items and sockets hold five of these in a fixed array, so the block takes 5 * (2 + 4) = 30 bytes
// of field data however many options are in use.
struct STItemOption
{
    int16_t kind = 0;
    int32_t value = 0;
    QM_RECORD(STItemOption, r.kind, r.value);
};

// The client's copy of one item (the item record). Fresh (and reset) records name no item: ids all ones, the
// brooch sockets fifteen '0' digits (no socket).
struct STItemInfo
{
    // The default digit string below must have exactly this many characters. STBroochInfo and
    // STBroochActiveInfo write the 15 out themselves, so a new count has to be made in all three
    // places.
    static constexpr size_t kBroochSocketCount = 15;

    // There are two empty forms: a fresh or cleared record has -1 here, one from Zeroed() has 0. A
    // test for "no item" must allow for the form its record can have. Zeroed() sets the ids by
    // designated initializers, which need this struct to stay an aggregate (no constructor) and
    // the names to keep their declared order.
    int32_t itemId = -1;
    int64_t serverId = -1;
    // Signed 16 bits, so a stack holds at most 32767. Some records carry item counts as int32_t;
    // storing 40000 from one of them here would give 40000 - 65536 = -25536.
    int16_t count = 0;
    uint8_t sealed = 0;
    std::array<STItemOption, 5> options{};
    uint8_t upgradeLevel = 0;
    uint8_t durability = 0;
    uint8_t openSockets = 0;
    int64_t expireTime = 0;
    uint8_t upgradeCount = 0;
    uint8_t upgradeCountMax = 0;
    uint8_t condition = 0;
    int32_t exp = 0;
    // Fifteen '0' characters, neither zero bytes nor an empty string. Zeroed() has to name this
    // field because an initializer that left it out would keep these digits. The same holds for a
    // new field with a default other than zero.
    std::string broochSockets = "000000000000000";
    uint8_t restoreCount = 0;
    uint8_t unsealCount = 0;
    uint8_t unsealState = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t titleValueId = 0;
    // Apart from the digit text the fields add up to 78 bytes, 30 of them options. The sum counts
    // the fields alone: the struct in memory is larger because of padding and the string object,
    // so it can't be copied to or from a message as raw bytes.
    QM_RECORD(STItemInfo, r.itemId, r.serverId, r.count, r.sealed, r.options, r.upgradeLevel, r.durability,
              r.openSockets, r.expireTime, r.upgradeCount, r.upgradeCountMax, r.condition, r.exp,
              Rec::DigitText<kBroochSocketCount>(r.broochSockets), r.restoreCount, r.unsealCount, r.unsealState,
              r.attack, r.defence, r.titleValueId);

    // Back to the state of a fresh record.
    void Clear() { *this = STItemInfo{}; }
    // Every field zero, the brooch sockets empty: an empty attachment of a mail.
    static STItemInfo Zeroed() { return {.itemId = 0, .serverId = 0, .broochSockets = {}}; }
};

// A place together with the item expected there. The kind comes first, while STItemStackPos starts
// with the item id; both add up to 7 bytes, so taking one for the other keeps the length right and
// garbles the values.
struct ItemSlotPos
{
    uint8_t containerKind = 0;
    int32_t itemId = 0;
    int16_t slot = 0;
    QM_RECORD(ItemSlotPos, r.containerKind, r.itemId, r.slot);
};

// Names a place only, without an item id, so it means whatever the slot holds when the message is
// handled. A default one is kind 0, slot 0, which can't be told from a real reference to that
// place.
struct STItemSlotRef
{
    uint8_t containerKind = 0;
    int16_t slot = 0;
    QM_RECORD(STItemSlotRef, r.containerKind, r.slot);
};

struct STItemSlotRefList
{
    // The count is a signed byte, so at most 127 places fit in one message.
    std::vector<STItemSlotRef> refs;
    QM_RECORD(STItemSlotRefList, Rec::List<int8_t>(r.refs));
};

// Pairs an item with its place, since STItemInfo itself doesn't know which container or slot it
// lies in.
struct STItemSlotItemInfo
{
    uint8_t containerKind = 0;
    int16_t slot = 0;
    STItemInfo item;
    QM_RECORD(STItemSlotItemInfo, r.containerKind, r.slot, r.item);
};

struct STItemListInfo
{
    std::vector<STItemSlotItemInfo> items;
    // Follows the list, so its offset depends on the number of items; it can be read only after
    // the whole list has been.
    uint8_t listTail = 0;
    QM_RECORD(STItemListInfo, Rec::List<int32_t>(r.items), r.listTail);
};

struct STContainerKindList
{
    std::vector<uint8_t> kinds;
    QM_RECORD(STContainerKindList, Rec::List<int8_t>(r.kinds));
};

// The total comes before openExtra here and after it in STItemAddSlotInfo. Both records add up to
// 1 + 2 + 1 = 4 bytes, so a mix-up shows only as wrong values: the two are not interchangeable.
struct STOpenSlotEntry
{
    uint8_t containerKind = 0;
    int16_t slotTotal = 0;
    uint8_t openExtra = 0;
    QM_RECORD(STOpenSlotEntry, r.containerKind, r.slotTotal, r.openExtra);
};

struct STOpenSlotInfo
{
    std::vector<STOpenSlotEntry> entries;
    QM_RECORD(STOpenSlotInfo, Rec::List<int8_t>(r.entries));
};

// The rows one container kind gained, and the new size of its slot array.
struct STItemAddSlotInfo
{
    uint8_t containerKind = 0;
    uint8_t openExtra = 0;
    // The full size after the change, not the number of rows gained. A slot array should be set to
    // it rather than grown by it, which also makes a repeated message harmless to the size.
    int16_t slotTotal = 0;
    QM_RECORD(STItemAddSlotInfo, r.containerKind, r.openExtra, r.slotTotal);
};

// Both ends carry an item id beside the place, 2 * 7 = 14 bytes in all.
struct STItemMoveInfo
{
    ItemSlotPos source;
    ItemSlotPos destination;
    QM_RECORD(STItemMoveInfo, r.source, r.destination);
};

// One step of a move result. It starts with the same two positions as STItemMoveInfo and adds two
// flag bytes, so 16 bytes an entry.
struct STItemMoveEntry
{
    ItemSlotPos source;
    ItemSlotPos destination;
    uint8_t moveFlagA = 0;
    uint8_t moveFlagB = 0;
    QM_RECORD(STItemMoveEntry, r.source, r.destination, r.moveFlagA, r.moveFlagB);
};

struct STItemMoveResultInfo
{
    // One answer can hold several steps, up to 127, so a handler has to walk the list and not just
    // take the first entry.
    std::vector<STItemMoveEntry> moves;
    QM_RECORD(STItemMoveResultInfo, Rec::List<int8_t>(r.moves));
};

// The source is given with its item id but the destination as a bare kind and slot, so the
// destination can't be passed around as an ItemSlotPos without adding an id.
struct STItemDivideInfo
{
    ItemSlotPos source;
    uint8_t destinationKind = 0;
    int16_t destinationSlot = 0;
    int16_t count = 0;
    QM_RECORD(STItemDivideInfo, r.source, r.destinationKind, r.destinationSlot, r.count);
};

// Has the same field sequence as STItemDivideResult, which names the parts more clearly: the count
// belongs to the source and the item record to the destination. A change to one layout has to be
// made in the other as well.
struct STItemDivideResultInfo
{
    int32_t itemId = 0;
    uint8_t sourceKind = 0;
    int16_t sourceSlot = 0;
    int16_t count = 0;
    uint8_t destinationKind = 0;
    int16_t destinationSlot = 0;
    STItemInfo item;
    QM_RECORD(STItemDivideResultInfo, r.itemId, r.sourceKind, r.sourceSlot, r.count, r.destinationKind,
              r.destinationSlot, r.item);
};

struct STItemCombineInfo
{
    ItemSlotPos source;
    ItemSlotPos destination;
    // A part of the stack can be named here; being int16_t, it has the same range as
    // STItemInfo::count.
    int16_t count = 0;
    QM_RECORD(STItemCombineInfo, r.source, r.destination, r.count);
};

// Written flat, but in the same field order as STItemCombineResult: the first three fields match
// its source position, groupFlag its middle byte, and the second three its target position. Keep
// both layouts in step.
struct STItemCombineResultInfo
{
    int32_t itemId = 0;
    uint8_t containerKind = 0;
    int16_t slot = 0;
    STItemInfo item;
    uint8_t groupFlag = 0;
    int32_t itemId2 = 0;
    uint8_t containerKind2 = 0;
    int16_t slot2 = 0;
    STItemInfo item2;
    uint8_t resultFlagA = 0;
    uint8_t resultFlagB = 0;
    QM_RECORD(STItemCombineResultInfo, r.itemId, r.containerKind, r.slot, r.item, r.groupFlag, r.itemId2,
              r.containerKind2, r.slot2, r.item2, r.resultFlagA, r.resultFlagB);
};

// Gives the item's server id beside its slot, so the two can be checked against each other if the
// slot has changed hands since the message was made.
struct STItemUseInfo
{
    uint8_t containerKind = 0;
    int16_t slot = 0;
    int64_t serverId = 0;
    uint8_t useFlag = 0;
    QM_RECORD(STItemUseInfo, r.containerKind, r.slot, r.serverId, r.useFlag);
};

// The amount is paired with a direction byte, so which way the money goes is told by that byte
// rather than by the sign.
struct STMoneyMoveInfo
{
    uint8_t direction = 0;
    int64_t amount = 0;
    QM_RECORD(STMoneyMoveInfo, r.direction, r.amount);
};

struct STMoneyInfo
{
    // 64 bits, because money can pass the int32_t limit of 2147483647; a copy into a narrower
    // field would cut it.
    int64_t amount = 0;
    QM_RECORD(STMoneyInfo, r.amount);
};

struct STRewardItemInfo
{
    int32_t itemId = 0;
    // 16 bits here against 32 in STDropInfo, so reward and drop counts can't share a variable of
    // the smaller type without losing large values.
    int16_t itemCount = 0;
    QM_RECORD(STRewardItemInfo, r.itemId, r.itemCount);
};

struct STRewardItemList
{
    std::vector<STRewardItemInfo> rewards;
    QM_RECORD(STRewardItemList, Rec::List<int8_t>(r.rewards));
};

// One item on the ground with its position as three floats. The serial is the key that the pick-up
// request and its reply use to name this drop, since several drops may have the same item id.
struct STDropInfo
{
    std::array<float, 3> position{};
    int32_t itemId = 0;
    int32_t itemCount = 0;
    int32_t dropValue = 0;
    int64_t dropSerial = 0;
    QM_RECORD(STDropInfo, r.position, r.itemId, r.itemCount, r.dropValue, r.dropSerial);
};

struct STDropListInfo
{
    int32_t sourceId = 0;
    uint8_t bossDrop = 0;
    std::vector<STDropInfo> drops;
    // The jackpot fields come after the list and are present even when it is empty, so they must
    // be read whatever the count was.
    int32_t jackpotItemId = 0;
    uint8_t jackpotValue = 0;
    QM_RECORD(STDropListInfo, r.sourceId, r.bossDrop, Rec::List<int8_t>(r.drops), r.jackpotItemId, r.jackpotValue);
};

struct STDropPickUpRequest
{
    // Travels with the serial in the request only; the reply, STDropPickUpInfo, names the drop by
    // its serial and leaves the picker out.
    int32_t pickerId = 0;
    int64_t dropSerial = 0;
    QM_RECORD(STDropPickUpRequest, r.pickerId, r.dropSerial);
};

// The pick-up reply: the drop and the server's result (0 granted, otherwise the refusal's code).
struct STDropPickUpInfo
{
    int64_t dropSerial = 0;
    uint32_t result = 0;
    QM_RECORD(STDropPickUpInfo, r.dropSerial, r.result);
};

struct STDropDeleteInfo
{
    // A single id and no drop serial, so this record alone doesn't tell one drop of an owner from
    // another.
    uint32_t ownerId = 0;
    QM_RECORD(STDropDeleteInfo, r.ownerId);
};

// Quick slots. The list as the character enters: a leading value, the four items, the five cards.
struct STQuickSlotLoadInfo
{
    // Sits before the slots in this record only. STQuickSlotItemInfo and STQuickSlotCardInfo start
    // directly with their values, so the load record of 4 + 16 + 20 = 40 bytes is not just those
    // two joined.
    int32_t leading = 0;
    std::array<int32_t, 4> itemSlots{};
    std::array<int32_t, 5> cardSlots{};
    QM_RECORD(STQuickSlotLoadInfo, r.leading, r.itemSlots, r.cardSlots);
};

struct STQuickSlotItemInfo
{
    // All four values are sent together, so changing one slot means filling in the other three as
    // well; one left out goes as 0.
    std::array<int32_t, 4> values{};
    QM_RECORD(STQuickSlotItemInfo, r.values);
};

struct STQuickSlotCardInfo
{
    std::array<int32_t, 5> cardSlots{};
    QM_RECORD(STQuickSlotCardInfo, r.cardSlots);
};

// One socket of an item; a list entry names no item and no socket until it is read.
struct STSocketInfo
{
    // Links the socket to its item by server id, not by item id or slot, so it still fits after
    // the item moves. An item with several sockets has one record for each, told apart by
    // socketSlot.
    int64_t itemServerId = -1;
    int32_t socketId = -1;
    uint8_t socketSlot = 0;
    std::array<STItemOption, 5> options{};
    QM_RECORD(STSocketInfo, r.itemServerId, r.socketId, r.socketSlot, r.options);
};

struct STSocketList
{
    std::vector<STSocketInfo> sockets;
    QM_RECORD(STSocketList, Rec::List<int8_t>(r.sockets));
};

// The brooches of one item: five sets of three brooch item ids; -1 everywhere until read.
struct STBroochInfo
{
    int64_t itemServerId = -1;
    // The fifteen values are written out because {-1} would set only the first and leave the other
    // fourteen at 0. Their number must follow the size of the array for the same reason.
    std::array<int32_t, 15> broochIds = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QM_RECORD(STBroochInfo, r.itemServerId, r.broochIds);
};

struct STBroochList
{
    std::vector<STBroochInfo> brooches;
    QM_RECORD(STBroochList, Rec::List<int8_t>(r.brooches));
};

// Item service requests.
// The NPC, whether a shield guards the upgrade, the shield's place (zero without one) and the item's place.
struct STItemUpgradeRequest
{
    // The layout has a fixed length of 4 + 1 + 3 + 3 = 11 bytes, since the shield's place is sent
    // even when there is none. Only useShield tells an absent shield from one that lies in kind 0,
    // slot 0.
    uint32_t npcId = 0;
    uint8_t useShield = 0;
    STItemSlotRef shield;
    STItemSlotRef target;
    QM_RECORD(STItemUpgradeRequest, r.npcId, r.useShield, r.shield, r.target);
};

// Extends a plain place by an index, so one request can give each piece a position of its own on
// the target.
struct STSocketEquipEntry
{
    uint8_t containerKind = 0;
    int16_t slot = 0;
    uint8_t index = 0;
    QM_RECORD(STSocketEquipEntry, r.containerKind, r.slot, r.index);
};

struct STSocketEquipRequest
{
    // The single item that all the entries apply to; it stands before the list and is not counted
    // in it.
    STItemSlotRef target;
    std::vector<STSocketEquipEntry> entries;
    QM_RECORD(STSocketEquipRequest, r.target, Rec::List<int8_t>(r.entries));
};

struct STSocketDetachRequest
{
    STItemSlotRef target;
    // Detaching names the socket by its index alone, so only one can be taken out with each
    // request.
    uint8_t index = 0;
    QM_RECORD(STSocketDetachRequest, r.target, r.index);
};

// The first 4 + 3 + 2 = 9 bytes have the same layout as STSocketExtractRequest, which adds one
// flag byte at the end. The three bytes are kept as an array, so they have no alignment and no
// order between them but their index.
struct STSocketUpgradeRequest
{
    int32_t value = 0;
    std::array<uint8_t, 3> bytes{};
    int16_t slot = 0;
    QM_RECORD(STSocketUpgradeRequest, r.value, r.bytes, r.slot);
};

struct STSocketExtractRequest
{
    int32_t value = 0;
    std::array<uint8_t, 3> bytes{};
    int16_t slot = 0;
    uint8_t flag = 0;
    QM_RECORD(STSocketExtractRequest, r.value, r.bytes, r.slot, r.flag);
};

// Two places of the same type stand next to each other, first the item and then the brooch.
// Swapping them compiles without a warning and asks for the reverse.
struct STBroochEquipRequest
{
    STItemSlotRef target;
    STItemSlotRef brooch;
    uint8_t index = 0;
    QM_RECORD(STBroochEquipRequest, r.target, r.brooch, r.index);
};

// Has the item's place in front, then bytes, slot and value; STSocketUpgradeRequest has the value
// first. Fill these by name and not by position.
struct STBroochRemoveRequest
{
    STItemSlotRef target;
    std::array<uint8_t, 3> bytes{};
    int16_t slot = 0;
    int32_t value = 0;
    QM_RECORD(STBroochRemoveRequest, r.target, r.bytes, r.slot, r.value);
};

struct STItemRenovateRequest
{
    STItemSlotRef target;
    // Six values are sent however many are in use, which makes the request 3 + 24 = 27 bytes long.
    // Those not set stay 0.
    std::array<int32_t, 6> values{};
    QM_RECORD(STItemRenovateRequest, r.target, r.values);
};

// Both the item and its material are given as places without an id, so the request is right only
// as long as neither slot changes before it is handled.
struct STItemRefineRequest
{
    int32_t value = 0;
    STItemSlotRef target;
    STItemSlotRef material;
    QM_RECORD(STItemRefineRequest, r.value, r.target, r.material);
};

struct STShopBuyRequest
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    int16_t count = 0;
    uint8_t flag = 0;
    QM_RECORD(STShopBuyRequest, r.valueA, r.valueB, r.count, r.flag);
};

// Sells by place, up to 127 slots in one request. Selling more needs several requests, and places
// gathered beforehand are good only while the slots stay as they were.
struct STShopSellRequest
{
    int32_t valueA = 0;
    uint8_t flag = 0;
    std::vector<STItemSlotRef> items;
    QM_RECORD(STShopSellRequest, r.valueA, r.flag, Rec::List<int8_t>(r.items));
};

struct STRepurchaseRequest
{
    int32_t valueA = 0;
    // Carries the whole item record rather than a place: a sold item no longer has a slot to point
    // at.
    STItemInfo item;
    QM_RECORD(STRepurchaseRequest, r.valueA, r.item);
};

// The price stands outside the item record, so copying only the item drops it. It is 64 bits wide,
// like the other money amounts.
struct STPricedItemInfo
{
    STItemInfo item;
    int64_t price = 0;
    QM_RECORD(STPricedItemInfo, r.item, r.price);
};

// At most 127 offered items: the count is a signed byte.
struct STPrivateShopStartRequest
{
    std::vector<STPricedItemInfo> items;
    QM_RECORD(STPrivateShopStartRequest, Rec::List<int8_t>(r.items));
};

// Item service replies.
struct STItemSocketActiveInfo
{
    // The reply brings the complete item after the change together with its place, so the client
    // can replace its copy instead of working out what changed.
    uint8_t containerKind = 0;
    int16_t slot = 0;
    STItemInfo item;
    uint8_t result = 0;
    QM_RECORD(STItemSocketActiveInfo, r.containerKind, r.slot, r.item, r.result);
};

// Names the socket by the item's server id and an index, so its handler has to find the item first
// and then the socket within it.
struct STSocketUpgradeInfo
{
    int64_t itemServerId = 0;
    uint8_t index = 0;
    int32_t value = 0;
    QM_RECORD(STSocketUpgradeInfo, r.itemServerId, r.index, r.value);
};

struct STSocketExtractEntry
{
    int32_t value = 0;
    int16_t shortValue = 0;
    uint8_t byteValue = 0;
    QM_RECORD(STSocketExtractEntry, r.value, r.shortValue, r.byteValue);
};

// A fixed five entries of 4 + 2 + 1 = 7 bytes, 35 in all, followed by one more value and short and
// a last value. Entries not in use are still there, so a reader can't take the number of results
// from the length.
struct STSocketExtractInfo
{
    std::array<STSocketExtractEntry, 5> entries{};
    int32_t value = 0;
    int16_t shortValue = 0;
    int32_t value2 = 0;
    QM_RECORD(STSocketExtractInfo, r.entries, r.value, r.shortValue, r.value2);
};

struct STBroochActiveInfo
{
    int64_t itemServerId = 0;
    // Starts empty and not as fifteen '0' digits, and uses Rec::Text where STItemInfo uses
    // Rec::DigitText. Before a reply has been read it is therefore shorter than the string it
    // stands in for; index it only after checking its size.
    std::string broochSockets;
    QM_RECORD(STBroochActiveInfo, r.itemServerId, Rec::Text<15>(r.broochSockets));
};

// Only the durability travels, 9 bytes an item, so the rest of the client's copy must be kept as
// it is.
struct STItemEnduranceEntry
{
    int64_t serverId = 0;
    uint8_t durability = 0;
    QM_RECORD(STItemEnduranceEntry, r.serverId, r.durability);
};

struct STItemEnduranceInfo
{
    std::vector<STItemEnduranceEntry> items;
    QM_RECORD(STItemEnduranceInfo, Rec::List<int8_t>(r.items));
};

struct STItemReduceInfo
{
    uint8_t reason = 0;
    uint8_t containerKind = 0;
    int16_t slot = 0;
    // 32 bits wide, although a stack's own count has 16. Do the subtraction in int32_t before
    // storing the outcome: 500 less 40000 is -39500, which an int16_t can't hold.
    int32_t count = 0;
    QM_RECORD(STItemReduceInfo, r.reason, r.containerKind, r.slot, r.count);
};

// Gives an item's place and count by its serial, without the item record. Whoever applies the list
// has to look the records up in what it holds already, before the old slots are overwritten.
struct STItemLineUpEntry
{
    uint8_t invenType = 0;
    int16_t slotPos = 0;
    int64_t itemSerial = 0;
    int16_t count = 0;
    QM_RECORD(STItemLineUpEntry, r.invenType, r.slotPos, r.itemSerial, r.count);
};

// The count of this list is unsigned: up to 65535 entries.
struct STItemLineUpInfo
{
    // With 1 + 2 + 8 + 2 = 13 bytes an entry, the count type would allow 65535 * 13 = 851955 bytes
    // of entries. Read the count as unsigned: as int16_t, 40000 would turn into -25536.
    std::vector<STItemLineUpEntry> entries;
    QM_RECORD(STItemLineUpInfo, Rec::List<uint16_t>(r.entries));
};

// What using an item gave: the goods, up to two titles, one reward of the second kind and the reward items.
struct STItemUseResultInfo
{
    // The fixed amounts are always sent, with 0 for a kind that was not given, and only the items
    // are a list. Gold is 32 bits here while money totals are 64, so widen it before adding.
    int32_t itemId = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t bp = 0;
    int32_t ether = 0;
    int32_t firstTitleId = 0;
    int32_t secondTitleId = 0;
    int32_t otherRewardId = 0;
    std::vector<STRewardItemInfo> rewards;
    QM_RECORD(STItemUseResultInfo, r.itemId, r.exp, r.gold, r.bp, r.ether, r.firstTitleId, r.secondTitleId,
              r.otherRewardId, Rec::List<int8_t>(r.rewards));
};

// A mover used the item of a slot.
struct STItemUseBroadcastInfo
{
    int32_t moverId = 0;
    int32_t itemId = 0;
    int16_t slot = 0;
    QM_RECORD(STItemUseBroadcastInfo, r.moverId, r.itemId, r.slot);
};

// A player's four stored appearance values (hair style, hair colour, eyes, skin; 0 is the player's own).
struct STAppearanceEquipInfo
{
    int32_t playerId = 0;
    // Fixed order: hair style at 0, hair colour at 1, eyes at 2, skin at 3. All four travel
    // together, so a 0 is an answer of its own and not a sign that the value was left out.
    std::array<int16_t, 4> values{};
    QM_RECORD(STAppearanceEquipInfo, r.playerId, r.values);
};

// The server id comes last, after the value and the flag; in STItemEnduranceEntry it comes first.
// Entries of the two lists can't be read with each other's layout.
struct STItemSerialValueEntry
{
    int32_t value = 0;
    uint8_t flag = 0;
    int64_t serverId = 0;
    QM_RECORD(STItemSerialValueEntry, r.value, r.flag, r.serverId);
};

struct STItemSerialValueInfo
{
    std::vector<STItemSerialValueEntry> entries;
    QM_RECORD(STItemSerialValueInfo, Rec::List<int8_t>(r.entries));
};

// Used as the entry of STItemAppearanceInfo. The int16_t value matches the width of the stored
// values in STAppearanceEquipInfo.
struct STItemSerialShortInfo
{
    int16_t value = 0;
    int64_t serverId = 0;
    QM_RECORD(STItemSerialShortInfo, r.value, r.serverId);
};

struct STItemAppearanceInfo
{
    std::vector<STItemSerialShortInfo> entries;
    QM_RECORD(STItemAppearanceInfo, Rec::List<int8_t>(r.entries));
};

// What one dismantled item gave: two items with their counts.
struct STDisassembleEntry
{
    // Both ids come first and then both counts, not id and count in pairs. The counts also differ
    // in width, 2 bytes for the first and 4 for the second, so the order here must not be tidied
    // up.
    int32_t firstItemId = 0;
    int32_t secondItemId = 0;
    int16_t firstCount = 0;
    int32_t secondCount = 0;
    QM_RECORD(STDisassembleEntry, r.firstItemId, r.secondItemId, r.firstCount, r.secondCount);
};

struct STDisassembleResultInfo
{
    // One entry for each dismantled item. The same item id may turn up in several entries, so
    // totals have to be summed over the list.
    std::vector<STDisassembleEntry> entries;
    QM_RECORD(STDisassembleResultInfo, Rec::List<int32_t>(r.entries));
};

struct STIntPairListInfo
{
    std::vector<STTwoIntInfo> pairs;
    QM_RECORD(STIntPairListInfo, Rec::List<int32_t>(r.pairs));
};

// The values are bare numbers whose meaning depends on the message that carries them; the record
// itself can't tell two uses apart.
struct STIntListInfo
{
    std::vector<int32_t> values;
    QM_RECORD(STIntListInfo, Rec::List<int32_t>(r.values));
};

// How many of a cash product the character bought.
struct STCashBuyCountEntry
{
    int32_t productId = 0;
    // A running count of purchases, not what is left, so a remaining allowance has to be worked
    // out by subtracting it from the limit.
    int32_t boughtCount = 0;
    uint8_t flag = 0;
    QM_RECORD(STCashBuyCountEntry, r.productId, r.boughtCount, r.flag);
};

struct STCashBuyCountInfo
{
    std::vector<STCashBuyCountEntry> entries;
    QM_RECORD(STCashBuyCountInfo, Rec::List<int32_t>(r.entries));
};

struct STShopUrlInfo
{
    // The width 1023 belongs to the layout, as do those of the other text fields: changing it
    // moves the value that follows.
    std::string url;
    int32_t value = 0;
    QM_RECORD(STShopUrlInfo, Rec::Text<1023>(r.url), r.value);
};

// Three lists in a row, each with a count of its own. Sockets and brooches belong to an item by
// its server id and not by their index: an item with two sockets has two entries in the second
// list, so the lists needn't be equally long.
struct STRepurchaseListInfo
{
    std::vector<STItemInfo> items;
    std::vector<STSocketInfo> sockets;
    std::vector<STBroochInfo> brooches;
    QM_RECORD(STRepurchaseListInfo, Rec::List<int8_t>(r.items), Rec::List<int8_t>(r.sockets),
              Rec::List<int8_t>(r.brooches));
};

struct STPrivateShopSelectInfo
{
    // The same list layout as in STPrivateShopStartRequest, here for a shop that is being looked
    // at.
    std::vector<STPricedItemInfo> items;
    QM_RECORD(STPrivateShopSelectInfo, Rec::List<int8_t>(r.items));
};

// Shorts and ints are mixed: the fields add up to 20 bytes, while the struct takes 24 in memory
// where an int32_t is aligned to 4. The field list, not the struct's size, gives the length.
struct STInfiniteTowerRewardInfo
{
    int32_t value1 = 0;
    int16_t short1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int16_t short2 = 0;
    int32_t value4 = 0;
    QM_RECORD(STInfiniteTowerRewardInfo, r.value1, r.short1, r.value2, r.value3, r.short2, r.value4);
};

struct STCashSetInfo
{
    uint8_t setIndex = 0;
    std::u16string setName;
    // Twenty goods are always sent, 80 bytes a set, so a set with fewer has unused places that a
    // reader must skip.
    std::array<int32_t, 20> goods{};
    QM_RECORD(STCashSetInfo, r.setIndex, Rec::WText<11>(r.setName), r.goods);
};

struct STCashSetList
{
    std::vector<STCashSetInfo> sets;
    QM_RECORD(STCashSetList, Rec::List<int8_t>(r.sets));
};

// The values, the kinds and slots of both sides, and the two serials add up to 39 bytes. Source
// and destination fields have the same types and stand side by side, which makes a swap easy to
// miss.
struct STLeagueInventoryMoveInfo
{
    std::array<int32_t, 2> values{};
    int32_t moveValueA = 0;
    int32_t moveValueB = 0;
    uint8_t srcType = 0;
    uint8_t desType = 0;
    int16_t srcSlot = 0;
    int16_t destSlot = 0;
    std::array<int64_t, 2> serials{};
    uint8_t flag = 0;
    QM_RECORD(STLeagueInventoryMoveInfo, r.values, r.moveValueA, r.moveValueB, r.srcType, r.desType, r.srcSlot,
              r.destSlot, r.serials, r.flag);
};

// Differs from STIntShortPair only in the order of its two fields. Both are 6 bytes, and
// STMazeRewardInfo uses both, so choosing the wrong one keeps the length but mixes up the values.
struct STShortIntPair
{
    int16_t shortValue = 0;
    int32_t value = 0;
    QM_RECORD(STShortIntPair, r.shortValue, r.value);
};

struct STIntShortPair
{
    int32_t value = 0;
    int16_t shortValue = 0;
    QM_RECORD(STIntShortPair, r.value, r.shortValue);
};

struct STMazeRewardInfo
{
    uint8_t resultKind = 0;
    std::array<int32_t, 2> values{};
    // The unsigned 16 bits reach 65535 seconds, which is 18 hours, 12 minutes and 15 seconds. As a
    // signed value, times from 32768 on would turn negative.
    uint16_t clearTime = 0; // seconds: a duration, never below 0
    std::array<int32_t, 9> rewardValues{};
    // Three short-first pairs take 18 bytes here, while the nine bonus entries below are int-first
    // and take 54. Both arrays have a fixed length, so a place without a reward is still sent.
    std::array<STShortIntPair, 3> rewardItems{};
    int16_t rewardShort = 0;
    uint8_t rewardFlag = 0;
    std::array<STIntShortPair, 9> bonusEntries{};
    QM_RECORD(STMazeRewardInfo, r.resultKind, r.values, r.clearTime, r.rewardValues, r.rewardItems, r.rewardShort,
              r.rewardFlag, r.bonusEntries);
};

struct STMazeMemberRewardEntry
{
    uint8_t memberFlagA = 0;
    uint8_t memberFlagB = 0;
    int32_t value = 0;
    // Members are named by text and not by an id. The name lies between the two values, so its
    // width of 21 decides where value2 is found.
    std::u16string memberName;
    int32_t value2 = 0;
    QM_RECORD(STMazeMemberRewardEntry, r.memberFlagA, r.memberFlagB, r.value, Rec::WText<21>(r.memberName),
              r.value2);
};

struct STMazeMemberRewardInfo
{
    std::vector<STMazeMemberRewardEntry> members;
    QM_RECORD(STMazeMemberRewardInfo, Rec::List<int8_t>(r.members));
};

// Player market.
struct STExchangeItemInfo
{
    // Identifies the market entry, not the item; the item has its own item id and server id in the
    // record below.
    int32_t entryId = 0;
    int64_t unitPrice = 0;
    int64_t endTime = 0;
    uint8_t flag = 0;
    STItemInfo item;
    // An entry may have any number of sockets up to 127 but holds exactly one brooch record. An
    // item without brooches still has that record, so its presence says nothing.
    std::vector<STSocketInfo> sockets;
    STBroochInfo brooch;
    QM_RECORD(STExchangeItemInfo, r.entryId, r.unitPrice, r.endTime, r.flag, r.item, Rec::List<int8_t>(r.sockets),
              r.brooch);
};

// Not an extension of STExchangeItemInfo: the unit price comes after both times, the flag and a
// short, where the other record has it right behind the entry id. The two can't share one reading
// path.
struct STExchangeMyItemInfo
{
    int32_t entryId = 0;
    int64_t firstTime = 0;
    int64_t secondTime = 0;
    uint8_t flag = 0;
    int16_t value = 0;
    int64_t unitPrice = 0;
    STItemInfo item;
    std::vector<STSocketInfo> sockets;
    STBroochInfo brooch;
    QM_RECORD(STExchangeMyItemInfo, r.entryId, r.firstTime, r.secondTime, r.flag, r.value, r.unitPrice, r.item,
              Rec::List<int8_t>(r.sockets), r.brooch);
};

// The search filters start as "first page, everything": 1, 0, then -1 but 55 for the seventh.
struct STExchangeSearchInfo
{
    // All nine defaults are spelled out, since entries left off the end would become 0 and not -1.
    // With the index counted from 0, the 55 is filters[6]. A search that sets only a few filters
    // relies on the others keeping these values, so start from a fresh record and don't clear it
    // to zero.
    std::array<int32_t, 9> filters = {1, 0, -1, -1, -1, -1, 55, -1, -1};
    int64_t value64 = -1;
    int32_t value = -1;
    QM_RECORD(STExchangeSearchInfo, r.filters, r.value64, r.value);
};

struct STExchangeSearchResult
{
    // The items hold just this one page; the two numbers in front say where it stands in the whole
    // result.
    int32_t currentPage = 0;
    int32_t pageCount = 0;
    std::vector<STExchangeItemInfo> items;
    QM_RECORD(STExchangeSearchResult, r.currentPage, r.pageCount, Rec::List<int16_t>(r.items));
};

// Field data of 4 + 2 + 8 + 8 = 22 bytes. The two 64-bit values have no names of their own to tell
// them apart, so their order is all that separates them.
struct STExchangePriceInfo
{
    int32_t value = 0;
    int16_t shortValue = 0;
    int64_t value64A = 0;
    int64_t value64B = 0;
    QM_RECORD(STExchangePriceInfo, r.value, r.shortValue, r.value64A, r.value64B);
};

struct STExchangePriceHistory
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::vector<STExchangePriceInfo> prices;
    QM_RECORD(STExchangePriceHistory, r.valueA, r.valueB, Rec::List<int16_t>(r.prices));
};

struct STExchangeInterestList
{
    int32_t value = 0;
    // An empty list is a valid state and differs from a record not yet read in nothing but the
    // value before it.
    std::vector<int32_t> interestIds;
    QM_RECORD(STExchangeInterestList, r.value, Rec::List<int16_t>(r.interestIds));
};

struct STExchangeInterestItemInfo
{
    std::array<int32_t, 3> values{};
    uint8_t flag = 0;
    QM_RECORD(STExchangeInterestItemInfo, r.values, r.flag);
};

// Mixes widths from one to eight bytes, 4 + 2 + 1 + 2 + 8 + 3 = 20 in all. Set the fields by name;
// the neighbouring numbers convert into each other silently.
struct STExchangeSellInfo
{
    int32_t value = 0;
    int16_t shortA = 0;
    uint8_t byteA = 0;
    int16_t shortB = 0;
    int64_t price = 0;
    std::array<uint8_t, 3> bytes{};
    QM_RECORD(STExchangeSellInfo, r.value, r.shortA, r.byteA, r.shortB, r.price, r.bytes);
};

struct STExchangeRecallRequest
{
    // The registration is 64 bits wide and comes back unchanged in type in STExchangeRecallInfo,
    // so a reply can be matched to its request by it.
    int64_t registration = 0;
    QM_RECORD(STExchangeRecallRequest, r.registration);
};

struct STExchangeRecallInfo
{
    int32_t value = 0;
    int64_t registration = 0;
    QM_RECORD(STExchangeRecallInfo, r.value, r.registration);
};

struct STExchangeMyList
{
    std::vector<STExchangeMyItemInfo> items;
    // Can be read only after the list, whose entries differ in length because each one has its own
    // number of sockets.
    uint8_t tail = 0;
    QM_RECORD(STExchangeMyList, Rec::List<int16_t>(r.items), r.tail);
};

// The character's cash balance.
struct STCashInfo
{
    // Unsigned, so subtract a price only after checking that the balance covers it: 100 - 150 in
    // uint32_t gives 4294967246, not -50.
    uint32_t cash = 0;
    QM_RECORD(STCashInfo, r.cash);
};

// New brooch records, and the item (by its server id, when above 0) whose first record they replace.
struct STBroochUpdateInfo
{
    // A nested STBroochList and not a list of its own, so the limit of 127 records holds here too.
    // The server id comes after it and is read last.
    STBroochList list;
    int64_t serverId = 0;
    QM_RECORD(STBroochUpdateInfo, r.list, r.serverId);
};

// A wallet amount the server sets anew: the bank money, the ether, the shop currency.
struct STWalletAmountInfo
{
    // A new total and not a difference: assign it, don't add it. The record doesn't say which
    // wallet it is for, so the message that carries it has to decide.
    int64_t amount = 0;
    QM_RECORD(STWalletAmountInfo, r.amount);
};

// The money's new total, the part of the gain that is a bonus, and whether the player is told.
struct STMoneyUpdateInfo
{
    // To show the gain, subtract the old total before storing this one. Going from 5000 to 5200
    // with a bonus of 50 means a gain of 200, of which 50 are bonus; adding the bonus on top would
    // count it twice.
    int64_t money = 0;
    int32_t bonus = 0;
    uint8_t show = 0;
    QM_RECORD(STMoneyUpdateInfo, r.money, r.bonus, r.show);
};

// The soul points' new total, who they came from or went to, and how they changed (1 gained, 2 from, 3 to).
struct STSoulPointInfo
{
    int32_t leading = 0;
    int64_t soulPoint = 0;
    // Sent for each kind, also for a plain gain that has no other side, so check the kind before
    // showing the name.
    std::u16string otherName;
    uint8_t kind = 0;
    QM_RECORD(STSoulPointInfo, r.leading, r.soulPoint, Rec::WText<21>(r.otherName), r.kind);
};

// The usable-slot mask of the equipment.
struct STEquipLimitInfo
{
    // Unsigned, so the top bit is an ordinary flag and a shift to the right brings in zeros rather
    // than copies of a sign bit.
    uint32_t mask = 0;
    QM_RECORD(STEquipLimitInfo, r.mask);
};

// The answer to a maze reward-box purchase: 1 shows the reward.
struct STMazeRewardItemResult
{
    uint8_t result = 0;
    uint8_t trailing = 0;
    QM_RECORD(STMazeRewardItemResult, r.result, r.trailing);
};

// A newly obtained appearance and when it runs out (server time in seconds).
struct STAppearanceAddInfo
{
    uint16_t appearanceId = 0;
    // An absolute point in time and not a duration, so the time left is this value minus the
    // server's time; the local clock may give another answer.
    int64_t expiry = 0;
    QM_RECORD(STAppearanceAddInfo, r.appearanceId, r.expiry);
};

// A player made an item or a record card.
struct STCraftMadeInfo
{
    // Unsigned here and in STItemUpgradeResult but int32_t in STAppearanceEquipInfo. Comparing the
    // two kinds converts the signed one, so -1 would equal 4294967295.
    uint32_t playerId = 0;
    int32_t itemId = 0;
    QM_RECORD(STCraftMadeInfo, r.playerId, r.itemId);
};

// A player's upgrade: 1 success, 2 fail, 3 destroyed, 4 protected fail; the item after it.
struct STItemUpgradeResult
{
    uint32_t playerId = 0;
    // Must be looked at before the item: success is 1 and not 0, so testing it as a truth value
    // would take a fail (2) or a destroyed item (3) for a success.
    uint8_t result = 0;
    STItemInfo item;
    QM_RECORD(STItemUpgradeResult, r.playerId, r.result, r.item);
};

struct STAkashicDisassembleResult
{
    // Stands in front of the other two fields, while STHelperOrderInfo has its result last; there
    // is no common place for a result in these records.
    uint8_t result = 0;
    int32_t leading = 0;
    int32_t cardIndex = 0;
    QM_RECORD(STAkashicDisassembleResult, r.result, r.leading, r.cardIndex);
};

struct STAkashicComposeResult
{
    // The same size as a wallet amount but an item's id, so it is a key to look up and never
    // something to add.
    int64_t serverId = 0;
    int32_t cardValue = 0;
    QM_RECORD(STAkashicComposeResult, r.serverId, r.cardValue);
};

// An item operation's answer about one item: the restore's result, the unseal's new seal value.
struct STItemServerIdResult
{
    int64_t serverId = 0;
    // One layout for two answers, so the same number means different things: after a restore it is
    // a result, after an unseal the item's new state. The handler must know which operation it
    // belongs to.
    uint8_t value = 0;
    QM_RECORD(STItemServerIdResult, r.serverId, r.value);
};

struct STItemRefineResult
{
    uint8_t result = 0;
    int16_t value = 0;
    // Sent whatever the result byte says, so check that byte before taking this record as the
    // item's new state.
    STItemInfo item;
    QM_RECORD(STItemRefineResult, r.result, r.value, r.item);
};

struct STItemEvolutionResult
{
    // Four bytes here against one in STItemRefineResult, so the two answers can't be read by the
    // same code although both start with a result.
    int32_t result = 0;
    int64_t serverId = 0;
    QM_RECORD(STItemEvolutionResult, r.result, r.serverId);
};

// A stack position as the combine answer writes it: item, container kind, slot.
struct STItemStackPos
{
    // Comes before the kind, the reverse of ItemSlotPos. Convert by copying the three fields by
    // name.
    int32_t itemId = 0;
    uint8_t containerKind = 0;
    int16_t slot = 0;
    QM_RECORD(STItemStackPos, r.itemId, r.containerKind, r.slot);
};

// Two stacks of one item merged: each side's record carries its new count (0: the source is used up).
struct STItemCombineResult
{
    // Each side is a position followed by its item record, with one byte between the sides.
    // Combining 30 of one item into a stack of 50 leaves sourceItem.count at 0 and
    // targetItem.count at 80; both are final counts to be stored as they are.
    STItemStackPos source;
    STItemInfo sourceItem;
    uint8_t middle = 0;
    STItemStackPos target;
    STItemInfo targetItem;
    uint8_t tailA = 0;
    uint8_t tailB = 0;
    QM_RECORD(STItemCombineResult, r.source, r.sourceItem, r.middle, r.target, r.targetItem, r.tailA, r.tailB);
};

// Part of a stack split off: the count left in the source, and the target's record.
struct STItemDivideResult
{
    int32_t itemId = 0;
    uint8_t sourceKind = 0;
    int16_t sourceSlot = 0;
    // What remains, not what was taken. Splitting 20 off a stack of 50 gives 30 here and 20 in
    // targetItem.count, so the source is set to this value and nothing is subtracted again. The
    // source has no item record in the answer, so its other fields stay as the client has them.
    int16_t sourceCount = 0;
    uint8_t targetKind = 0;
    int16_t targetSlot = 0;
    STItemInfo targetItem;
    QM_RECORD(STItemDivideResult, r.itemId, r.sourceKind, r.sourceSlot, r.sourceCount, r.targetKind, r.targetSlot,
              r.targetItem);
};

// Takes the macro to apply as its argument. A record that is declared above but not named here
// gets no instantiation from ItemRecords.cpp, so add new types to both. The lines must stay joined
// by backslashes, and a comment between them would break or swallow the rest.
#define QM_ITEM_RECORDS(X)                                                                                      \
    X(STItemOption)                                                                                             \
    X(STItemInfo)                                                                                               \
    X(ItemSlotPos)                                                                                              \
    X(STItemSlotRef)                                                                                            \
    X(STItemSlotRefList)                                                                                        \
    X(STItemSlotItemInfo)                                                                                       \
    X(STItemListInfo)                                                                                           \
    X(STContainerKindList)                                                                                      \
    X(STOpenSlotEntry)                                                                                          \
    X(STOpenSlotInfo)                                                                                           \
    X(STItemAddSlotInfo)                                                                                        \
    X(STItemMoveInfo)                                                                                           \
    X(STItemMoveEntry)                                                                                          \
    X(STItemMoveResultInfo)                                                                                     \
    X(STItemDivideInfo)                                                                                         \
    X(STItemDivideResultInfo)                                                                                   \
    X(STItemCombineInfo)                                                                                        \
    X(STItemCombineResultInfo)                                                                                  \
    X(STItemUseInfo)                                                                                            \
    X(STMoneyMoveInfo)                                                                                          \
    X(STMoneyInfo)                                                                                              \
    X(STRewardItemInfo)                                                                                         \
    X(STRewardItemList)                                                                                         \
    X(STDropInfo)                                                                                               \
    X(STDropListInfo)                                                                                           \
    X(STDropPickUpRequest)                                                                                      \
    X(STDropPickUpInfo)                                                                                         \
    X(STDropDeleteInfo)                                                                                         \
    X(STQuickSlotLoadInfo)                                                                                      \
    X(STQuickSlotItemInfo)                                                                                      \
    X(STQuickSlotCardInfo)                                                                                      \
    X(STSocketInfo)                                                                                             \
    X(STSocketList)                                                                                             \
    X(STBroochInfo)                                                                                             \
    X(STBroochList)                                                                                             \
    X(STItemUpgradeRequest)                                                                                     \
    X(STSocketEquipEntry)                                                                                       \
    X(STSocketEquipRequest)                                                                                     \
    X(STSocketDetachRequest)                                                                                    \
    X(STSocketUpgradeRequest)                                                                                   \
    X(STSocketExtractRequest)                                                                                   \
    X(STBroochEquipRequest)                                                                                     \
    X(STBroochRemoveRequest)                                                                                    \
    X(STItemRenovateRequest)                                                                                    \
    X(STItemRefineRequest)                                                                                      \
    X(STShopBuyRequest)                                                                                         \
    X(STShopSellRequest)                                                                                        \
    X(STRepurchaseRequest)                                                                                      \
    X(STPricedItemInfo)                                                                                         \
    X(STPrivateShopStartRequest)                                                                                \
    X(STItemSocketActiveInfo)                                                                                   \
    X(STSocketUpgradeInfo)                                                                                      \
    X(STSocketExtractEntry)                                                                                     \
    X(STSocketExtractInfo)                                                                                      \
    X(STBroochActiveInfo)                                                                                       \
    X(STItemEnduranceEntry)                                                                                     \
    X(STItemEnduranceInfo)                                                                                      \
    X(STItemReduceInfo)                                                                                         \
    X(STItemLineUpEntry)                                                                                        \
    X(STItemLineUpInfo)                                                                                         \
    X(STItemUseResultInfo)                                                                                      \
    X(STItemUseBroadcastInfo)                                                                                   \
    X(STAppearanceEquipInfo)                                                                                    \
    X(STItemSerialValueEntry)                                                                                   \
    X(STItemSerialValueInfo)                                                                                    \
    X(STItemSerialShortInfo)                                                                                    \
    X(STItemAppearanceInfo)                                                                                     \
    X(STDisassembleEntry)                                                                                       \
    X(STDisassembleResultInfo)                                                                                  \
    X(STIntPairListInfo)                                                                                        \
    X(STIntListInfo)                                                                                            \
    X(STCashBuyCountEntry)                                                                                      \
    X(STCashBuyCountInfo)                                                                                       \
    X(STShopUrlInfo)                                                                                            \
    X(STRepurchaseListInfo)                                                                                     \
    X(STPrivateShopSelectInfo)                                                                                  \
    X(STInfiniteTowerRewardInfo)                                                                                \
    X(STCashSetInfo)                                                                                            \
    X(STCashSetList)                                                                                            \
    X(STLeagueInventoryMoveInfo)                                                                                \
    X(STShortIntPair)                                                                                           \
    X(STIntShortPair)                                                                                           \
    X(STMazeRewardInfo)                                                                                         \
    X(STMazeMemberRewardEntry)                                                                                  \
    X(STMazeMemberRewardInfo)                                                                                   \
    X(STExchangeItemInfo)                                                                                       \
    X(STExchangeMyItemInfo)                                                                                     \
    X(STExchangeSearchInfo)                                                                                     \
    X(STExchangeSearchResult)                                                                                   \
    X(STExchangePriceInfo)                                                                                      \
    X(STExchangePriceHistory)                                                                                   \
    X(STExchangeInterestList)                                                                                   \
    X(STExchangeInterestItemInfo)                                                                               \
    X(STExchangeSellInfo)                                                                                       \
    X(STExchangeRecallRequest)                                                                                  \
    X(STExchangeRecallInfo)                                                                                     \
    X(STExchangeMyList)                                                                                         \
    X(STCashInfo)                                                                                               \
    X(STBroochUpdateInfo)                                                                                       \
    X(STWalletAmountInfo)                                                                                       \
    X(STMoneyUpdateInfo)                                                                                        \
    X(STSoulPointInfo)                                                                                          \
    X(STEquipLimitInfo)                                                                                         \
    X(STMazeRewardItemResult)                                                                                   \
    X(STAppearanceAddInfo)                                                                                      \
    X(STCraftMadeInfo)                                                                                          \
    X(STItemUpgradeResult)                                                                                      \
    X(STAkashicDisassembleResult)                                                                               \
    X(STAkashicComposeResult)                                                                                   \
    X(STItemServerIdResult)                                                                                     \
    X(STItemRefineResult)                                                                                       \
    X(STItemEvolutionResult)                                                                                    \
    X(STItemStackPos)                                                                                           \
    X(STItemCombineResult)                                                                                      \
    X(STItemDivideResult)
