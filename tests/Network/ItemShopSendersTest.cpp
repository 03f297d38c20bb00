/*
 * Checks that the item, crafting, shop, trade, exchange, room and companion senders of the client
 * socket put the right command, field bytes and log line out. Each family function returns rows
 * that pair a sender call with its command numbers, its hand-written bytes and its log text;
 * ItemAndShopSenderCases joins the rows and the table test runs them against a test peer. The
 * later tests cover what a plain row can't show: refused input, length limits, replies still
 * awaited and minimum times between requests. They share the fixture's socket, peer and log, and
 * the room manager singleton, which is reset around each test. Tests that change other global
 * state, such as the engine timer or the current world, put it back themselves.
 */
#include "tests/Network/SenderCases.h"
#include "tests/Support/InGameUI.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/Engine/VisTimer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Testing::PeerFields;
using Testing::SenderCase;
using Bytes = std::vector<uint8_t>;

namespace
{
// A position is a container kind followed by a slot. The three differ in slot, and the last also
// in container, so bytes written in the wrong order or taken from the wrong position don't match.
constexpr STItemSlotRef kBag5{1, 5};
constexpr STItemSlotRef kBag9{1, 9};
constexpr STItemSlotRef kBank2{3, 2};

// The fields so far, followed by the positions' bytes.
PeerFields Slots(PeerFields fields, std::initializer_list<STItemSlotRef> slots)
{
    // Each position takes three bytes: one for the container and two for the slot. The cast lets a
    // negative slot through as its two's complement, so {3, -1} is expected as 3 and then 0xFFFF.
    for (const STItemSlotRef& slot : slots)
        fields.U8(slot.containerKind).U16(static_cast<uint16_t>(slot.slot));
    // The fields come in by value and go out again, so calls can be nested and the innermost
    // writes first. Slots(Slots({kBag5}).U8(2), {kBag9, kBank2}) gives the first position, the
    // count 2, then the two listed positions.
    return fields;
}

// For messages that begin with a position and have no fields before it.
PeerFields Slots(std::initializer_list<STItemSlotRef> slots)
{
    return Slots(PeerFields(), slots);
}

// Builds the sender's argument, not the expected bytes. Where the wire carries a count before the
// list, the row has to write that count itself, because Slots adds none.
STItemSlotRefList SlotList(std::initializer_list<STItemSlotRef> slots)
{
    return STItemSlotRefList{std::vector<STItemSlotRef>(slots)};
}

// An item with a value in every kind of field.
STItemInfo SampleItem()
{
    // Fields that are not set below keep the record's defaults, and ItemBytes expects those as
    // zeros. A new field, or a changed default, has to be followed there too.
    STItemInfo item;
    item.itemId = 7001;
    // Every byte of this number is different, so a write that is cut to 32 bits or has its bytes
    // in another order is noticed.
    item.serverId = 0x0102030405060708;
    item.count = 3;
    // Fills the first option only; ItemBytes expects the other four as empty pairs.
    item.options[0] = {2, 40};
    item.upgradeLevel = 4;
    item.broochSockets = "ABC";
    item.attack = 1;
    item.defence = 2;
    item.titleValueId = 3;
    return item;
}

// SampleItem's wire bytes, written field by field as the server reads them.
PeerFields ItemBytes(PeerFields fields)
{
    // The values are repeated here by hand and not read from SampleItem, so that a mistake in the
    // sender's writing can't show up on both sides and cancel out. Change the two functions
    // together.
    fields.U32(7001).U64(0x0102030405060708).U16(3).U8(0);
    // Five options are expected whether filled or not: the pair {2, 40}, then four zero pairs. At
    // six bytes each, the options take 30 bytes.
    fields.U16(2).U32(40);
    for (int i = 0; i < 4; ++i)
        fields.U16(0).U32(0);
    // Starts with the upgrade level 4. The socket string stands in the middle of the zero fields,
    // so a field missing on either side of it shifts what follows and the comparison fails.
    fields.U8(4).U8(0).U8(0).U64(0).U8(0).U8(0).U8(0).U32(0).Str("ABC").U8(0).U8(0).U8(0);
    fields.U32(1).U32(2).U32(3);
    return fields;
}

// A row holds a name, the call, the main and sub command, the expected fields and the expected log
// line. Some senders log their name with the send_ prefix and some without it, so the text has to
// be taken from the sender and can't be derived from the row's name. ITEM_APPEARANCE_EQUIP passes
// -2 to pin that a negative number goes out as its 64-bit two's complement.
std::vector<SenderCase> ItemCases()
{
    return {
        {"ITEM_INVEN_INFO",
         [](CQMSocket& s) {
             // The list is preceded by its length in one byte, so three kinds give 3, 1, 2, 13.
             return s.send_eSUB_CMD_ITEM_INVEN_INFO(STContainerKindList{{1, 2, 13}});
         },
         8, 1, PeerFields().U8(3).U8(1).U8(2).U8(13), "send_eSUB_CMD_ITEM_INVEN_INFO"},
        {"ITEM_MOVE",
         [](CQMSocket& s) {
             // Both ends name slot 5, but in containers 1 and 2. With the same container too, the
             // sender would refuse the move and the row would fail.
             return s.send_eSUB_CMD_ITEM_MOVE(STItemMoveInfo{{1, 70, 5}, {2, 0, 5}});
         },
         8, 2, PeerFields().U8(1).U32(70).U16(5).U8(2).U32(0).U16(5), "eSUB_CMD_ITEM_MOVE"},
        {"ITEM_COMBINE",
         [](CQMSocket& s) {
             // Here the containers are equal and the slots differ, 5 and 6, which is enough for
             // the two ends to count as different. The amount 4 follows as 16 bits.
             return s.send_eSUB_CMD_ITEM_COMBINE(STItemCombineInfo{{1, 70, 5}, {1, 70, 6}, 4});
         },
         8, 3, PeerFields().U8(1).U32(70).U16(5).U8(1).U32(70).U16(6).U16(4), "eSUB_CMD_ITEM_COMBINE"},
        {"ITEM_DIVIDE",
         [](CQMSocket& s) {
             // Unlike a move, the target carries no 32-bit number: it is only the container and
             // slot 8, followed by the amount 2.
             return s.send_eSUB_CMD_ITEM_DIVIDE(STItemDivideInfo{{1, 70, 5}, 1, 8, 2});
         },
         8, 4, PeerFields().U8(1).U32(70).U16(5).U8(1).U16(8).U16(2), "eSUB_CMD_ITEM_DIVIDE"},
        {"ITEM_BREAK", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_BREAK(1, 5, 0x0A0B0C0D0E, 2); }, 8, 5,
         PeerFields().U8(1).U16(5).U64(0x0A0B0C0D0E).U32(2), "eSUB_CMD_ITEM_BREAK"},
        {"ITEM_ADD_SLOT", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_ADD_SLOT(2); }, 8, 15, PeerFields().U8(2),
         "eSUB_CMD_ITEM_ADD_SLOT"},
        {"ITEM_BANK_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_BANK_INFO(STContainerKindList{{3}}); }, 8, 16,
         PeerFields().U8(1).U8(3), "eSUB_CMD_ITEM_BANK_INFO"},
        {"ITEM_USE",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_USE(STItemUseInfo{1, 5, 0x99, 1});
         },
         8, 17, PeerFields().U8(1).U16(5).U64(0x99).U8(1), "eSUB_CMD_ITEM_USE"},
        {"ITEM_MOVE_MONEY", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_MOVE_MONEY(1, 0x1'0000'0002); }, 8, 36,
         PeerFields().U8(1).U64(0x1'0000'0002), "send_eSUB_CMD_ITEM_MOVE_MONEY"},
        {"ITEM_LINE_UP", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_LINE_UP(2); }, 8, 37, PeerFields().U8(2),
         "eSUB_CMD_ITEM_LINE_UP"},
        {"ITEM_UPDATE_QUICKSLOT_CARD",
         [](CQMSocket& s) {
             // The five numbers go out with no count before them, since their number is fixed. The
             // item quick slots below do the same with four.
             return s.send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD(STQuickSlotCardInfo{{1, 2, 3, 4, 5}});
         },
         8, 39, PeerFields().U32(1).U32(2).U32(3).U32(4).U32(5), "eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD"},
        {"ITEM_UPDATE_QUICKSLOT_ITEM",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM(STQuickSlotItemInfo{{6, 7, 8, 9}});
         },
         8, 40, PeerFields().U32(6).U32(7).U32(8).U32(9), "send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM"},
        {"ITEM_UPDATE_CASH", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_UPDATE_CASH(); }, 8, 51, PeerFields(),
         "send_eSUB_CMD_ITEM_UPDATE_CASH"},
        {"ITEM_MAZE_REWARD_ITEM", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_MAZE_REWARD_ITEM(2); }, 8, 71,
         PeerFields().U8(2), "send_eSUB_CMD_ITEM_MAZE_REWARD_ITEM"},
        {"ITEM_APPEARANCE_EQUIP", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_APPEARANCE_EQUIP(-2); }, 8, 82,
         PeerFields().U64(static_cast<uint64_t>(-2)), "send_eSUB_CMD_ITEM_APPEARANCE_EQUIP"},
        {"ITEM_NAME_CHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_NAME_CHANGE(u"Noa", kBag5); }, 8, 83,
         Slots(PeerFields().WStr(u"Noa"), {kBag5}), "send_eSUB_CMD_ITEM_NAME_CHANGE"},
        {"DROP_PICK_UP", [](CQMSocket& s) { return s.send_eSUB_CMD_DROP_PICK_UP(0x55, 0x1234); }, 20, 2,
         PeerFields().U32(0x55).U64(0x1234), "send_eSUB_CMD_DROP_PICK_UP : ITEM"},
    };
}

// All of these use main command 24. Several senders take the same two positions, so what tells
// their rows apart is the sub command and the log line.
std::vector<SenderCase> CraftingCases()
{
    return {
        {"ITEM_MAKE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_MAKE(11, 12, 3); }, 24, 1,
         PeerFields().U32(11).U32(12).U8(3), "send_eSUB_CMD_ITEM_MAKE"},
        {"ITEM_UPGRADE",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_UPGRADE(STItemUpgradeRequest{9, 1, kBag5, kBag9});
         },
         24, 2, Slots(PeerFields().U32(9).U8(1), {kBag5, kBag9}), "send_eSUB_CMD_ITEM_UPGRADE"},
        {"ITEM_EXCHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_EXCHANGE(11, 40, 2); }, 24, 3,
         PeerFields().U32(11).U32(40).U32(2), "send_eSUB_CMD_ITEM_EXCHANGE"},
        {"ITEM_DISASSEMBLE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_DISASSEMBLE(kBag5, kBag9); }, 24, 4,
         Slots({kBag5, kBag9}), "send_eSUB_CMD_ITEM_DISASSEMBLE"},
        {"ITEM_SOCKET_EQUIP",
         [](CQMSocket& s) {
             // After the item's position comes a count byte, here 2, and then each entry as
             // container, 16-bit slot and one more byte: 1, 9, 0 and 3, 2, 1.
             return s.send_eSUB_CMD_ITEM_SOCKET_EQUIP(STSocketEquipRequest{kBag5, {{1, 9, 0}, {3, 2, 1}}});
         },
         24, 5, Slots({kBag5}).U8(2).U8(1).U16(9).U8(0).U8(3).U16(2).U8(1), "send_eSUB_CMD_ITEM_SOCKET_EQUIP"},
        {"ITEM_SOCKET_ACTIVE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_SOCKET_ACTIVE(kBag5, 2); }, 24, 6,
         Slots({kBag5}).U8(2), "send_eSUB_CMD_ITEM_SOCKET_ACTIVE"},
        {"ITEM_SOCKET_DETACH",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_SOCKET_DETACH(STSocketDetachRequest{kBag5, 1});
         },
         24, 7, Slots({kBag5}).U8(1), "send_eSUB_CMD_ITEM_SOCKET_DETACH"},
        {"ITEM_REPAIR", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_REPAIR(kBag5, kBag9); }, 24, 8,
         Slots({kBag5, kBag9}), "eSUB_CMD_ITEM_REPAIR"},
        {"ITEM_REPAIR_NPC", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_REPAIR_NPC(11, kBag5); }, 24, 9,
         Slots(PeerFields().U32(11), {kBag5}), "eSUB_CMD_ITEM_REPAIR_NPC"},
        {"ITEM_REPAIR_EQUIP", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_REPAIR_EQUIP(11); }, 24, 16,
         PeerFields().U32(11), "eSUB_CMD_ITEM_REPAIR_EQUIP"},
        {"ITEM_REPAIR_ALL", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_REPAIR_ALL(11); }, 24, 17,
         PeerFields().U32(11), "eSUB_CMD_ITEM_REPAIR_ALL"},
        {"ITEM_EVOLUTION",
         [](CQMSocket& s) {
             // The container and slot of the argument go out as an ordinary position, between the
             // number 6 and the whole item. The nested calls build the bytes in that order.
             return s.send_eSUB_CMD_ITEM_EVOLUTION(6, STItemSlotItemInfo{1, 5, SampleItem()});
         },
         24, 19, ItemBytes(Slots(PeerFields().U32(6), {kBag5})), "send_eSUB_CMD_ITEM_EVOLUTION"},
        {"ITEM_AKASHIC_MAKE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_AKASHIC_MAKE(11, 30, kBag5); }, 24, 20,
         Slots(PeerFields().U32(11).U32(30), {kBag5}), "eSUB_CMD_ITEM_AKASHIC_MAKE"},
        {"ITEM_AKASHIC_DISASSEMBLE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE(11, 77); }, 24,
         21, PeerFields().U32(11).U32(77), "eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE"},
        {"ITEM_AKASHIC_COMPOSE",
         [](CQMSocket& s) {
             // The single position is not part of the list: it precedes the count byte, which is 2
             // for the two positions after it.
             return s.send_eSUB_CMD_ITEM_AKASHIC_COMPOSE(11, kBag5, SlotList({kBag9, kBank2}));
         },
         24, 23, Slots(Slots(PeerFields().U32(11), {kBag5}).U8(2), {kBag9, kBank2}), "eSUB_CMD_ITEM_AKASHIC_COMPOSE"},
        {"ITEM_DISASSEMBLE_EX", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_DISASSEMBLE_EX(11, SlotList({kBag9})); },
         24, 24, Slots(PeerFields().U32(11).U8(1), {kBag9}), "eSUB_CMD_ITEM_DISASSEMBLE_EX"},
        {"ITEM_BROACH_EQUIP",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_BROACH_EQUIP(STBroochEquipRequest{kBag5, kBag9, 2});
         },
         24, 32, Slots({kBag5, kBag9}).U8(2), "send_eSUB_CMD_ITEM_BROACH_EQUIP"},
        {"ITEM_BROACH_ACTIVE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_BROACH_ACTIVE(kBag5, 1); }, 24, 33,
         Slots({kBag5}).U8(1), "send_eSUB_CMD_ITEM_BROACH_ACTIVE"},
        {"ITEM_RESTORE", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_RESTORE(kBag5, kBag9); }, 24, 34,
         Slots({kBag5, kBag9}), "send_eSUB_CMD_ITEM_RESTORE"},
        {"ITEM_BROACH_COMPOSE",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_BROACH_COMPOSE(kBag5, SlotList({kBag9, kBank2}));
         },
         24, 35, Slots(Slots({kBag5}).U8(2), {kBag9, kBank2}), "send_eSUB_CMD_ITEM_BROACH_COMPOSE"},
        // The unseal takes the item, then the material, and writes the material first.
        {"ITEM_UNSEAL", [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_UNSEAL(kBag5, kBag9); }, 24, 36,
         Slots({kBag9, kBag5}), "send_eSUB_CMD_ITEM_UNSEAL"},
        {"ITEM_AKASHIC_MAKE_EX",
         [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_AKASHIC_MAKE_EX(30, 11, kBag5, SlotList({kBag9})); }, 24, 37,
         Slots(Slots(PeerFields().U32(30).U32(11), {kBag5}).U8(1), {kBag9}), "eSUB_CMD_ITEM_AKASHIC_MAKE_EX"},
        {"ITEM_USE_EFFECT",
         [](CQMSocket& s) {
             // Slot -1 is sent as 0xFFFF, while the log line shows it signed, as selectItem(3,-1).
             return s.send_eSUB_CMD_ITEM_USE_EFFECT(kBag5, {3, -1});
         },
         24, 38, Slots({kBag5, {3, -1}}), "send_eSUB_CMD_ITEM_USE_EFFECT UseItem(1,5), selectItem(3,-1)"},
        {"ITEM_RENOVATE",
         [](CQMSocket& s) {
             // Six numbers follow the position without a count, so the receiver has to know how
             // many there are.
             return s.send_eSUB_CMD_ITEM_RENOVATE(STItemRenovateRequest{kBag5, {1, 2, 3, 4, 5, 6}});
         },
         24, 39, Slots({kBag5}).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6), "eSUB_CMD_ITEM_RENOVATE"},
        {"ITEM_BROACH_REMOVE",
         [](CQMSocket& s) {
             // The widths differ inside this request: three single bytes, then 4 as 16 bits and 5
             // as 32 bits. The values all differ, so two swapped fields would be caught.
             return s.send_eSUB_CMD_ITEM_BROACH_REMOVE(STBroochRemoveRequest{kBag5, {1, 2, 3}, 4, 5});
         },
         24, 40, Slots({kBag5}).U8(1).U8(2).U8(3).U16(4).U32(5), "send_eSUB_CMD_ITEM_BROACH_REMOVE"},
        {"ITEM_REFINE",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_REFINE(STItemRefineRequest{8, kBag5, kBag9});
         },
         24, 41, Slots(PeerFields().U32(8), {kBag5, kBag9}), "eSUB_CMD_ITEM_REFINE"},
        {"ITEM_SOCKET_EXCHANGE",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_SOCKET_EXCHANGE(STIntIntByteByte{1, 2, 3, 4});
         },
         24, 48, PeerFields().U32(1).U32(2).U8(3).U8(4), "send_eSUB_CMD_ITEM_SOCKET_EXCHANGE"},
        {"ITEM_SOCKET_UPGRADE",
         [](CQMSocket& s) {
             // The three bytes in braces go out without a count, followed by the 16-bit number.
             // The extract request below has the same layout with one byte added at its end.
             return s.send_eSUB_CMD_ITEM_SOCKET_UPGRADE(STSocketUpgradeRequest{9, {1, 2, 3}, 4});
         },
         24, 49, PeerFields().U32(9).U8(1).U8(2).U8(3).U16(4), "send_eSUB_CMD_ITEM_SOCKET_UPGRADE"},
        {"ITEM_SOCKET_EXTRACT",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_ITEM_SOCKET_EXTRACT(STSocketExtractRequest{9, {1, 2, 3}, 4, 1});
         },
         24, 50, PeerFields().U32(9).U8(1).U8(2).U8(3).U16(4).U8(1), "send_eSUB_CMD_ITEM_SOCKET_EXTRACT"},
    };
}

// Makes a purchase with as many products as asked for, including more than the sender will carry.
STCashBuyList Products(int32_t count)
{
    STCashBuyList purchase;
    // Product i has number 100 + i and a byte that alternates between 0 and 1, so Products(2)
    // holds {100, 0} and {101, 1}. Neighbours always differ, which makes a skipped, repeated or
    // reordered product visible.
    for (int32_t i = 0; i < count; ++i)
        purchase.products.push_back({100 + i, static_cast<uint8_t>(i % 2)});
    purchase.flag = 1;
    return purchase;
}

// The purchase list's bytes for its first n products.
PeerFields ProductBytes(PeerFields fields, int32_t n)
{
    // The count takes 32 bits here, not the single byte used for position lists. It is the number
    // of products written, so for a shortened purchase n is smaller than the list that was passed
    // in.
    fields.U32(static_cast<uint32_t>(n));
    for (int32_t i = 0; i < n; ++i)
        fields.U32(static_cast<uint32_t>(100 + i)).U8(static_cast<uint8_t>(i % 2));
    // The purchase's flag comes after the last product. It is expected even when products were cut
    // off the end of the list.
    fields.U8(1);
    return fields;
}

STCashSetInfo SampleSet()
{
    STCashSetInfo set;
    set.setIndex = 2;
    set.setName = u"Blue";
    // Each entry holds its own index, 0 to 19, so the expected bytes also fix the order of the
    // entries.
    for (int32_t i = 0; i < 20; ++i)
        set.goods[i] = i;
    return set;
}

PeerFields SetBytes()
{
    PeerFields fields = PeerFields().U8(2).WStr(u"Blue");
    // Always twenty numbers with no count in front; the only length in this message is the one of
    // the set's name.
    for (uint32_t i = 0; i < 20; ++i)
        fields.U32(i);
    return fields;
}

// These use main command 9. In SHOP_CASH_GIFT the receiver's name and the purchase list are
// separated by a 16-bit zero that no argument supplies, and SHOP_CASH_CLOSE passes -4 to pin that
// a negative number is sent as 32-bit two's complement.
std::vector<SenderCase> ShopCases()
{
    return {
        {"SHOP_BUY",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_SHOP_BUY(STShopBuyRequest{11, 7001, 3, 1});
         },
         9, 1, PeerFields().U32(11).U32(7001).U16(3).U8(1), "eSUB_CMD_SHOP_BUY"},
        {"SHOP_SELL",
         [](CQMSocket& s) {
             // The count byte comes after both leading fields, directly before the positions: 11,
             // then 1, then 2 for the two positions.
             return s.send_eSUB_CMD_SHOP_SELL(11, 1, SlotList({kBag5, kBag9}));
         },
         9, 2, Slots(PeerFields().U32(11).U8(1).U8(2), {kBag5, kBag9}), "eSUB_CMD_SHOP_SELL"},
        {"SHOP_REPURCHASER_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_REPURCHASER_LIST(11); }, 9, 3,
         PeerFields().U32(11), "eSUB_CMD_SHOP_REPURCHASER_LIST"},
        {"SHOP_REPURCHASER", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_REPURCHASER(11, SampleItem()); }, 9, 4,
         ItemBytes(PeerFields().U32(11)), "eSUB_CMD_SHOP_REPURCHASER"},
        {"SHOP_CASH_LOAD", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_LOAD(); }, 9, 32, PeerFields(),
         "send_eSUB_CMD_SHOP_CASH_LOAD"},
        {"SHOP_CASH_BUY", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_BUY(Products(2)); }, 9, 33,
         ProductBytes(PeerFields(), 2), "send_eSUB_CMD_SHOP_CASH_BUY"},
        {"SHOP_CASH_SET", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_SET(SampleSet()); }, 9, 35, SetBytes(),
         "send_eSUB_CMD_SHOP_CASH_SET"},
        {"SHOP_CASH_SET_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_SET_DEL(3); }, 9, 36,
         PeerFields().U8(3), "send_eSUB_CMD_SHOP_CASH_SET_DEL index : 3"},
        {"SHOP_CASH_GIFT", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_GIFT(u"Ria", Products(1)); }, 9, 37,
         ProductBytes(PeerFields().WStr(u"Ria").U16(0), 1), "send_eSUB_CMD_SHOP_CASH_GIFT"},
        {"SHOP_GACHA", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_GACHA(5, 1); }, 9, 38, PeerFields().U32(5).U8(1),
         "send_eSUB_CMD_SHOP_GACHA"},
        {"SHOP_GET_URL", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_GET_URL(); }, 9, 50, PeerFields(),
         "send_eSUB_CMD_SHOP_GET_URL"},
        {"SHOP_CASH_CLOSE", [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_CLOSE(-4); }, 9, 51,
         PeerFields().U32(static_cast<uint32_t>(-4)), "send_eSUB_CMD_SHOP_CASH_CLOSE"},
    };
}

// These use main command 10. The money row uses 0x2'0000'0001 because it doesn't fit in 32 bits:
// cut to 32 bits it would arrive as 1.
std::vector<SenderCase> TradeCases()
{
    return {
        {"TRADE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_REQ(u"Ria"); }, 10, 1, PeerFields().WStr(u"Ria"),
         "eSUB_CMD_TRADE_REQ"},
        {"TRADE_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_ACCEPT(0x66, 1); }, 10, 2,
         PeerFields().U32(0x66).U8(1), "eSUB_CMD_TRADE_ACCEPT"},
        {"TRADE_UPDATE_ITEM", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_UPDATE_ITEM(2, kBag9); }, 10, 3,
         Slots(PeerFields().U8(2), {kBag9}), "eSUB_CMD_TRADE_UPDATE_ITEM"},
        {"TRADE_UPDATE_MONEY", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_UPDATE_MONEY(0x2'0000'0001); }, 10, 4,
         PeerFields().U64(0x2'0000'0001), "eSUB_CMD_TRADE_UPDATE_MONEY"},
        {"TRADE_CHECK", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_CHECK(1); }, 10, 5, PeerFields().U8(1),
         "eSUB_CMD_TRADE_CHECK"},
        {"TRADE_CONFIRM", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_CONFIRM(); }, 10, 6, PeerFields(),
         "eSUB_CMD_TRADE_CONFIRM"},
        {"TRADE_CANCEL", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_CANCEL(52402); }, 10, 8,
         PeerFields().U32(52402), "eSUB_CMD_TRADE_CANCEL"},
        {"PRIVATE_SHOP_START",
         [](CQMSocket& s) {
             // The order is shop position, title, a one-byte count of goods and then, for each of
             // them, the whole item followed by its 64-bit price. Here that is one item at 500.
             return s.send_eSUB_CMD_PRIVATE_SHOP_START(kBag5, u"Deals",
                                                       STPrivateShopStartRequest{{{SampleItem(), 500}}});
         },
         10, 9, ItemBytes(Slots({kBag5}).WStr(u"Deals").U8(1)).U64(500), "eSUB_CMD_PRIVATE_SHOP_START"},
        {"PRIVATE_SHOP_ITEM", [](CQMSocket& s) { return s.send_eSUB_CMD_PRIVATE_SHOP_ITEM(kBag9, 750); }, 10, 10,
         Slots({kBag9}).U64(750), "eSUB_CMD_PRIVATE_SHOP_ITEM"},
        {"PRIVATE_SHOP_STATE", [](CQMSocket& s) { return s.send_eSUB_CMD_PRIVATE_SHOP_STATE(2); }, 10, 11,
         PeerFields().U8(2), "eSUB_CMD_PRIVATE_SHOP_STATE"},
        {"PRIVATE_SHOP_SELECT", [](CQMSocket& s) { return s.send_eSUB_CMD_PRIVATE_SHOP_SELECT(0x77); }, 10, 14,
         PeerFields().U32(0x77), "eSUB_CMD_PRIVATE_SHOP_SELECT"},
    };
}

// These use main command 43. The search row sends a record nobody has filled in, so it pins the
// record's defaults as well as the order of its fields: most are expected as all ones, the others
// as 1, 0 and 55. Changing a default breaks this row even if the sender is untouched.
std::vector<SenderCase> ExchangeCases()
{
    return {
        {"EXCHANGE_SEARCH", [](CQMSocket& s) { return s.send_eSUB_CMD_EXCHANGE_SEARCH(STExchangeSearchInfo{}); }, 43, 1,
         PeerFields()
             .U32(1)
             .U32(0)
             .U32(0xFFFFFFFF)
             .U32(0xFFFFFFFF)
             .U32(0xFFFFFFFF)
             .U32(0xFFFFFFFF)
             .U32(55)
             .U32(0xFFFFFFFF)
             .U32(0xFFFFFFFF)
             .U64(~0ull)
             .U32(0xFFFFFFFF),
         "send_eSUB_CMD_EXCHANGE_SEARCH"},
        {"EXCHANGE_PRICE_HISTORY", [](CQMSocket& s) { return s.send_eSUB_CMD_EXCHANGE_PRICE_HISTORY(0x55, 7001); }, 43,
         2, PeerFields().U32(0x55).U32(7001), "send_eSUB_CMD_EXCHANGE_PRICE_HISTORY"},
        {"EXCHANGE_INTEREST_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_EXCHANGE_INTEREST_LIST(0x55); }, 43, 3,
         PeerFields().U32(0x55), "send_eSUB_CMD_EXCHANGE_INTEREST_LIST"},
        {"EXCHANGE_INTEREST_ITEM", [](CQMSocket& s) { return s.send_eSUB_CMD_EXCHANGE_INTEREST_ITEM(0x55, 7001, 1); },
         43, 4, PeerFields().U32(0x55).U32(7001).U8(1), "send_eSUB_CMD_EXCHANGE_INTEREST_ITEM"},
        {"EXCHANGE_SELL_REGISTER",
         [](CQMSocket& s) {
             // The values rise from field to field while the widths change: 32, 16, 8 and 16 bits,
             // then a 64-bit number too large for 32 bits, then the three bytes in braces with no
             // count.
             return s.send_eSUB_CMD_EXCHANGE_SELL_REGISTER(STExchangeSellInfo{1, 2, 3, 4, 0x5'0000'0006, {7, 8, 9}});
         },
         43, 5, PeerFields().U32(1).U16(2).U8(3).U16(4).U64(0x5'0000'0006).U8(7).U8(8).U8(9),
         "send_eSUB_CMD_EXCHANGE_SELL_REGISTER"},
        {"EXCHANGE_ITEM_BUY",
         [](CQMSocket& s) {
             // Takes the same request type as SHOP_BUY and is written in the same widths; only the
             // command numbers and the log line differ.
             return s.send_eSUB_CMD_EXCHANGE_ITEM_BUY(STShopBuyRequest{9, 8, 7, 1});
         },
         43, 6, PeerFields().U32(9).U32(8).U16(7).U8(1), "send_eSUB_CMD_EXCHANGE_ITEM_BUY"},
        {"EXCHANGE_ITEM_RECALL", [](CQMSocket& s) { return s.send_eSUB_CMD_EXCHANGE_ITEM_RECALL(0x1234'5678'9A); }, 43,
         7, PeerFields().U64(0x1234'5678'9A), "send_eSUB_CMD_EXCHANGE_ITEM_RECALL"},
        {"EXCHANGE_MY_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_EXCHANGE_MY_LIST(0x55); }, 43, 8,
         PeerFields().U32(0x55), "send_eSUB_CMD_EXCHANGE_MY_LIST"},
    };
}

STMyRoomBoardWriteRequest SamplePost()
{
    STMyRoomBoardWriteRequest post;
    post.authorId = 0x55;
    post.text = u"Nice room";
    // Only the first number and the sixth entry are filled. Everything between them is expected as
    // zeros, so a wrong array length moves the filled entry and is noticed.
    post.postData[0] = 3;
    post.postEntries[5] = {4, 0x7'0000'0008};
    return post;
}

PeerFields PostBytes()
{
    PeerFields fields = PeerFields().U32(0x55).WStr(u"Nice room").U32(3);
    // Starts at 1 because the first of the twelve numbers, the 3, was written on the line above.
    for (int i = 1; i < 12; ++i)
        fields.U32(0);
    // The five empty entries before the filled one, at twelve bytes each. Empty entries are sent
    // as well, and no count is sent for them.
    for (int i = 0; i < 5; ++i)
        fields.U32(0).U64(0);
    fields.U32(4).U64(0x7'0000'0008);
    return fields;
}

// Room requests use main command 38, companion requests 39. Some senders don't write their
// arguments in order: MYROOM_ENTER_REQ takes (0x66, 7) and writes 7 first, and HELPER_SUMMON
// writes its flag before the number. HELPER_CHANGE_ORDER surrounds its two arguments with zeros
// that the caller doesn't pass.
std::vector<SenderCase> RoomCases()
{
    return {
        {"MYROOM_EDIT_END",
         [](CQMSocket& s) {
             // The count takes two bytes here. Each room item after it takes 17 bytes: a 64-bit
             // number, a 32-bit number, one byte and another 32-bit number.
             return s.send_eSUB_CMD_MYROOM_EDIT_END(STMyRoomItemList{{{0x10, 1, 1, 2}, {0x20, 3, 0, 4}}});
         },
         38, 6, PeerFields().U16(2).U64(0x10).U32(1).U8(1).U32(2).U64(0x20).U32(3).U8(0).U32(4),
         "send_eSUB_CMD_MYROOM_EDIT_END"},
        {"MYROOM_ENTER_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7); }, 38, 17,
         PeerFields().U32(7).U32(0x66), "send_eSUB_CMD_MYROOM_ENTER_REQ"},
        {"MYROOM_SETUP", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_SETUP(2, u"Garden"); }, 38, 20,
         PeerFields().U8(2).WStr(u"Garden"), "send_eSUB_CMD_MYROOM_SETUP"},
        {"MYROOM_ITEM_ADD",
         [](CQMSocket& s) {
             // One item in the same layout as an entry of MYROOM_EDIT_END, but without a count.
             return s.send_eSUB_CMD_MYROOM_ITEM_ADD(STMyRoomItemInfo{0x1'0000'0002, 5, 1, 6});
         },
         38, 32, PeerFields().U64(0x1'0000'0002).U32(5).U8(1).U32(6), "eSUB_CMD_MYROOM_ITEM_ADD"},
        {"MYROOM_ITEM_USE",
         [](CQMSocket& s)
         {
             // Each vector is followed by its own single float, so the wire holds 1, 2, 3, 90 and
             // then 4, 5, 6, 180. All eight values differ, which would reveal the two floats being
             // swapped or grouped together.
             return s.send_eSUB_CMD_MYROOM_ITEM_USE(0x55, 0x1'0000'0002, hkvVec3(1.0f, 2.0f, 3.0f), 90.0f,
                                                    hkvVec3(4.0f, 5.0f, 6.0f), 180.0f, 2);
         },
         38, 34,
         PeerFields()
             .U32(0x55)
             .U64(0x1'0000'0002)
             .F32(1.0f)
             .F32(2.0f)
             .F32(3.0f)
             .F32(90.0f)
             .F32(4.0f)
             .F32(5.0f)
             .F32(6.0f)
             .F32(180.0f)
             .U8(2),
         "eSUB_CMD_MYROOM_ITEM_USE"},
        {"MYROOM_POLLEN_ADD", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_POLLEN_ADD(2, kBag5); }, 38, 49,
         Slots(PeerFields().U32(2), {kBag5}), "send_eSUB_CMD_MYROOM_POLLEN_ADD"},
        {"MYROOM_POLLEN_CULTIVATION", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_POLLEN_CULTIVATION(2, kBag9); },
         38, 50, Slots(PeerFields().U32(2), {kBag9}), "send_eSUB_CMD_MYROOM_POLLEN_CULTIVATION"},
        {"MYROOM_POLLEN_ITEM_USE", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_POLLEN_ITEM_USE(1, kBank2); }, 38,
         53, Slots(PeerFields().U32(1), {kBank2}), "send_eSUB_CMD_MYROOM_POLLEN_ITEM_USE"},
        {"MYROOM_WRITE_BOARD", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_WRITE_BOARD(SamplePost()); }, 38, 66,
         PostBytes(), "send_eSUB_CMD_MYROOM_WRITE_BOARD"},
        {"HELPER_SUMMON", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_SUMMON(31, true); }, 39, 2,
         PeerFields().U8(1).U32(31), "send_eSUB_CMD_HELPER_SUMMON id:31, bSummon:true"},
        {"HELPER_SUPPORT_EQUIP", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_SUPPORT_EQUIP(0x55, 2, 9); }, 39, 9,
         PeerFields().U32(0x55).U32(2).U32(9), "send_eSUB_CMD_HELPER_SUPPORT_EQUIP"},
        {"HELPER_EQUIP",
         [](CQMSocket& s) {
             // Two fields are given values above 32 bits, so the row fails if either of them is
             // narrowed.
             return s.send_eSUB_CMD_HELPER_EQUIP(STHelperEquipRequest{1, 2, 3, 0x4'0000'0005, 6, 7, 8, 0x9'0000'000A});
         },
         39, 16, PeerFields().U8(1).U32(2).U16(3).U64(0x4'0000'0005).U32(6).U32(7).U16(8).U64(0x9'0000'000A),
         "send_eSUB_CMD_HELPER_EQUIP"},
        {"HELPER_CHANGE_ORDER", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_CHANGE_ORDER(11, 12); }, 39, 18,
         PeerFields().U32(0).U32(11).U8(0).U32(12).U8(0).U32(0), "send_eSUB_CMD_HELPER_CHANGE_ORDER"},
        {"HELPER_AUTO_SUMMON", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_AUTO_SUMMON(0x55, true); }, 39, 21,
         PeerFields().U32(0x55).U8(1), "send_eSUB_CMD_HELPER_AUTO_SUMMON"},
    };
}
} // namespace

// Unlike the family functions, this one is visible outside the file, so other tests can run the
// same rows.
std::vector<SenderCase> Testing::ItemAndShopSenderCases()
{
    std::vector<SenderCase> cases;
    // The braces work because all the families have the same signature. A new family has to be
    // added here, or its rows are never run.
    for (auto family : {ItemCases, CraftingCases, ShopCases, TradeCases, ExchangeCases, RoomCases})
    {
        // The rows are kept in a variable because both iterators passed to insert must come from
        // the same vector; calling family() once for each would give iterators into two different
        // ones.
        auto rows = family();
        cases.insert(cases.end(), rows.begin(), rows.end());
    }
    return cases;
}

// The room manager outlives a single test, and a room enter request leaves it blocking further
// ones. Without the reset before and after each test, the result of a room request would depend on
// which test ran earlier.
class ItemShopSendersTest : public Testing::SenderTableTest
{
protected:
    void SetUp() override
    {
        SenderTableTest::SetUp();
        CMyRoomMgr::GetInstance().Reset();
    }
    void TearDown() override
    {
        // Done before the base class takes its own setup down, the reverse of the order in SetUp.
        CMyRoomMgr::GetInstance().Reset();
        SenderTableTest::TearDown();
    }
};

TEST_F(ItemShopSendersTest, EachSenderSendsItsCommandAndFieldsAndLogsItsLine)
{
    ExpectEachSends(Testing::ItemAndShopSenderCases());
}

TEST_F(ItemShopSendersTest, AMoveOrCombineOntoItsOwnSlotLeavesNoTrace)
{
    log.Clear();
    // The middle numbers differ, 70 and 71, and the move is still refused: container and slot
    // alone decide whether the two ends are the same.
    EXPECT_FALSE(socket->send_eSUB_CMD_ITEM_MOVE(STItemMoveInfo{{1, 70, 5}, {1, 71, 5}}));
    EXPECT_FALSE(socket->send_eSUB_CMD_ITEM_COMBINE(STItemCombineInfo{{2, 70, 4}, {2, 70, 4}, 1}));
    // The check comes before the log line, so a refused call can't be told from one that was never
    // made, except by its result.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(socket->send_eSUB_CMD_ITEM_MOVE(STItemMoveInfo{{1, 70, 5}, {1, 70, 6}})) << "another slot";
    EXPECT_TRUE(socket->send_eSUB_CMD_ITEM_COMBINE(STItemCombineInfo{{1, 70, 5}, {2, 70, 5}, 1}))
        << "another container";
    // Waits for the two messages that must come, then goes on for another 20 ms so that a message
    // that should not have been sent has time to arrive before the counts are taken.
    ASSERT_TRUE(peer.WaitForMessages(2));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.ReceivedOf(8, 2).size(), 1u);
    EXPECT_EQ(peer.ReceivedOf(8, 3).size(), 1u);
}

TEST_F(ItemShopSendersTest, APositionListCarriesUpTo127PositionsAndALongerOneIsRefused)
{
    STItemSlotRefList list;
    // Slots 0 to 126, which makes exactly 127 positions, the longest list that is accepted.
    for (int16_t slot = 0; slot < 127; ++slot)
        list.refs.push_back({1, slot});
    EXPECT_TRUE(socket->send_eSUB_CMD_ITEM_DISASSEMBLE_EX(11, list));
    const auto received = peer.WaitFor(24, 24);
    ASSERT_TRUE(received);
    Testing::PeerReader reader = received->Reader();
    EXPECT_EQ(reader.U32(), 11u);
    EXPECT_EQ(reader.U8(), 127);
    // At three bytes a position, 381 bytes must be left after the number and the count, so the
    // list was neither shortened nor padded.
    EXPECT_EQ(reader.Remaining(), 127u * 3);

    // The 128th position takes the list one over the limit. It must then be refused as a whole,
    // not cut the way a cash purchase is.
    list.refs.push_back({1, 127});
    log.Clear();
    EXPECT_FALSE(socket->send_eSUB_CMD_ITEM_DISASSEMBLE_EX(11, list));
    EXPECT_THAT(log.Lines(), ::testing::ElementsAre(::testing::StartsWith("send_eSUB_CMD_ITEM_DISASSEMBLE_EX>> ")));
    // Sent only as a marker: once it has arrived, a list sent before it would have arrived too, so
    // the count below can be trusted without a further wait.
    socket->send_eSUB_CMD_ITEM_REPAIR_ALL(1);
    ASSERT_TRUE(peer.WaitFor(24, 17));
    EXPECT_EQ(peer.ReceivedOf(24, 24).size(), 1u);
}

TEST_F(ItemShopSendersTest, TheUseEffectLineGoesOutBeforeThePacketIsBuilt)
{
    // With the lock on, building the packet fails with a log line of its own, and the place of
    // that line shows which step came first.
    socket->SetPacketLock(1);
    log.Clear();
    socket->send_eSUB_CMD_ITEM_USE_EFFECT(kBag5, kBag9);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "send_eSUB_CMD_ITEM_USE_EFFECT UseItem(1,5), selectItem(1,9)");
    // The command numbers are logged in hexadecimal: 18 / 26 is main command 24 and sub command
    // 38.
    EXPECT_THAT(lines[1], ::testing::StartsWith("Packet Locked>> 18 / 26"));
    socket->SetPacketLock(0);
}

TEST_F(ItemShopSendersTest, ACashPurchaseCarriesItsFirstTenProductsAndIsMarkedPending)
{
    // Two products more than are carried. The purchase is not refused, and the caller gets no sign
    // in the result that it was shortened.
    EXPECT_TRUE(socket->send_eSUB_CMD_SHOP_CASH_BUY(Products(12)));
    const auto received = peer.WaitFor(9, 33);
    ASSERT_TRUE(received);
    // The count on the wire must say 10 as well, and the flag must follow the tenth product
    // directly; a count of 12 would make the receiver read past the products.
    EXPECT_EQ(received->Fields(), ProductBytes(PeerFields(), 10).Data());
    EXPECT_TRUE(socket->IsReplyPending(9, 33));
}

TEST_F(ItemShopSendersTest, AGiftWithoutProductsLeavesItsLineAndSendsNothing)
{
    log.Clear();
    // The log line is written before the empty list is noticed, in contrast to the senders that
    // refuse without a trace.
    EXPECT_FALSE(socket->send_eSUB_CMD_SHOP_CASH_GIFT(u"Ria", STCashBuyList{}));
    EXPECT_THAT(log.Lines(), ::testing::ElementsAre("send_eSUB_CMD_SHOP_CASH_GIFT"));
    // A refused gift must not be marked as awaiting a reply, since no answer would ever come for
    // it. The valid gift that follows goes out at once.
    EXPECT_FALSE(socket->IsReplyPending(9, 37));
    EXPECT_TRUE(socket->send_eSUB_CMD_SHOP_CASH_GIFT(u"Ria", Products(1)));
    ASSERT_TRUE(peer.WaitFor(9, 37));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.Received().size(), 1u);
    EXPECT_TRUE(socket->IsReplyPending(9, 37));
}

TEST_F(ItemShopSendersTest, APersonalShopWithoutATitleLeavesNoTrace)
{
    log.Clear();
    // The empty title is refused before anything is logged, whatever the list of goods holds.
    EXPECT_FALSE(socket->send_eSUB_CMD_PRIVATE_SHOP_START(kBag5, u"", STPrivateShopStartRequest{}));
    EXPECT_TRUE(log.Lines().empty());
    // A marker again: after its arrival, a shop start sent earlier would already be among the
    // received messages.
    socket->send_eSUB_CMD_PRIVATE_SHOP_STATE(0);
    ASSERT_TRUE(peer.WaitFor(10, 11));
    EXPECT_TRUE(peer.ReceivedOf(10, 9).empty());
}

TEST_F(ItemShopSendersTest, ATextOverItsFieldIsRefusedWithALogLineAndNothingIsSent)
{
    struct Case
    {
        // Also becomes part of the expected log line, so it must be the sender's name without
        // send_eSUB_CMD_.
        const char* name;
        std::function<bool(CQMSocket&)> send;
        uint8_t main, sub;
    };
    // Every text here is too long for its field, and the fields have different limits: 12
    // characters are too many for a set name, while a trade name may have 21.
    const Case kCases[] = {
        {"ITEM_NAME_CHANGE",
         [](CQMSocket& s) { return s.send_eSUB_CMD_ITEM_NAME_CHANGE(std::u16string(22, u'n'), kBag5); }, 8, 83},
        {"SHOP_CASH_GIFT",
         [](CQMSocket& s) { return s.send_eSUB_CMD_SHOP_CASH_GIFT(std::u16string(21, u'g'), Products(1)); }, 9, 37},
        {"SHOP_CASH_SET",
         [](CQMSocket& s)
         {
             STCashSetInfo set = SampleSet();
             // Only the name is replaced in an otherwise valid set, so the refusal can have no
             // other cause. The board post below is made in the same way.
             set.setName = std::u16string(12, u's');
             return s.send_eSUB_CMD_SHOP_CASH_SET(set);
         },
         9, 35},
        {"TRADE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_TRADE_REQ(std::u16string(22, u't')); }, 10, 1},
        {"PRIVATE_SHOP_START",
         [](CQMSocket& s)
         { return s.send_eSUB_CMD_PRIVATE_SHOP_START(kBag5, std::u16string(22, u'p'), STPrivateShopStartRequest{}); },
         10, 9},
        {"MYROOM_SETUP", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_SETUP(1, std::u16string(20, u'r')); }, 38,
         20},
        {"MYROOM_WRITE_BOARD",
         [](CQMSocket& s)
         {
             STMyRoomBoardWriteRequest post = SamplePost();
             post.text = std::u16string(32, u'b');
             return s.send_eSUB_CMD_MYROOM_WRITE_BOARD(post);
         },
         38, 66},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_FALSE(c.send(*socket));
        // Exactly one line may appear, for example one starting with "send_eSUB_CMD_TRADE_REQ>>
        // Text too long". The sender's usual line must be absent, because nothing was sent.
        EXPECT_THAT(log.Lines(), ::testing::ElementsAre(::testing::StartsWith(std::string("send_eSUB_CMD_") + c.name +
                                                                              ">> Text too long")));
    }
    EXPECT_FALSE(socket->IsReplyPending(9, 37)) << "a refused gift is not waited for";
    // One character fewer than the refused trade name, which fixes the limit from both sides.
    EXPECT_TRUE(socket->send_eSUB_CMD_TRADE_REQ(std::u16string(21, u't'))) << "21 characters fit";
    ASSERT_TRUE(peer.WaitFor(10, 1));
    PumpFor(std::chrono::milliseconds(20));
    // Counts the messages of the whole test, so the one accepted trade request also proves that
    // none of the refused texts went out.
    EXPECT_EQ(peer.Received().size(), 1u);
}

TEST_F(ItemShopSendersTest, ARoomEnterRequestWaitsAMinuteForItsAnswer)
{
    IVTimer* timer = Vision::GetTimer();
    // The engine's timer is shared with other tests, so its time is kept here and put back at the
    // end.
    const float engineTime = timer->GetTime();
    timer->SetTime(100.0f);
    // The lock holds the request back, yet the sender reports success and the wait begins at 100.
    socket->SetPacketLock(1);
    EXPECT_TRUE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7));
    EXPECT_TRUE(CMyRoomMgr::GetInstance().IsEnterRequestBlocked()) << "set even while the request is held";
    socket->SetPacketLock(0);
    log.Clear();
    // 59 seconds after the first request, still inside the minute. The refusal leaves no log line.
    timer->SetTime(159.0f);
    EXPECT_FALSE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7));
    EXPECT_TRUE(log.Lines().empty());
    // 60.5 seconds after the first request the wait is over. This request starts a new one,
    // counted from 160.5.
    timer->SetTime(160.5f);
    EXPECT_TRUE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7));

    // Once a room was entered, the next request may follow three seconds later.
    CMyRoomMgr::GetInstance().SetEnterRequestDelay(false);
    // 2.5 seconds after the last request, so still too early; the 163.6 below is 3.1 seconds after
    // it and passes.
    timer->SetTime(163.0f);
    EXPECT_FALSE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7));
    timer->SetTime(163.6f);
    EXPECT_TRUE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7));
    // Put back before the first ASSERT, because a failed ASSERT leaves the test at once and would
    // keep the changed time for the tests that follow.
    timer->SetTime(engineTime);
    // The three are the request held at 100, which goes out once the lock is lifted, and those at
    // 160.5 and 163.6. The two refused ones add nothing.
    ASSERT_TRUE(peer.WaitForMessages(3));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.Received().size(), 3u);
}

// Force play applies in district 1, whose row allows forces, while the in-game panel is up.
TEST_F(ItemShopSendersTest, ARoomEnterRequestBlockedByForcePlayLeavesNoTraceAndNoWait)
{
    Testing::TempDir root;
    // Every table has to exist before LoadAll; the district table is then written again with its
    // single row.
    Testing::WriteEmptyTables(root);
    std::vector<tb_district> districts(1);
    districts[0].id = 1;
    Testing::WriteTable(root, "tb_district", districts);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    // The current world is static state, so both values are saved here and restored at the end of
    // the test.
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    const int32_t worldId = GameWorldManager::s_currentWorldId;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    GameWorldManager::s_currentWorldId = 1;
    Testing::InGameUI ui;
    // The notice is looked up by its number, so its row must be in place before the texts are
    // loaded for the message box to show 60292.
    ui.uiText.popups[60292] = Testing::PopUpRow(60292);
    ui.uiText.Load();
    CForceMgr& force = CForceMgr::GetInstance();
    force.SetForce(3, {0x55, 9});

    log.Clear();
    EXPECT_FALSE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7)) << "in a force";
    // Showing the notice may write lines of its own, so the log needn't be empty; it must only
    // have no line about the room request.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("MYROOM_ENTER"), std::string::npos) << "the request leaves no trace: " << line;
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 60292) << "the notice says force play blocks it";
    // Had the refused call started the minute's wait, the request after leaving the force would be
    // refused too.
    EXPECT_FALSE(CMyRoomMgr::GetInstance().IsEnterRequestBlocked());
    force.Clear();
    EXPECT_TRUE(socket->send_eSUB_CMD_MYROOM_ENTER_REQ(0x66, 7)) << "out of the force";
    ASSERT_TRUE(peer.WaitFor(38, 17));

    GameWorldManager::s_currentWorldKind = worldKind;
    GameWorldManager::s_currentWorldId = worldId;
    // Loads empty tables again so that the district row doesn't stay behind in the table manager
    // for later tests.
    Testing::WriteEmptyTables(root);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
}

TEST_F(ItemShopSendersTest, ACompanionEquipWaitingForItsReplyIsNotSentAgain)
{
    // The tick count is set by hand, so the wait for a reply can't run out because the test itself
    // is slow.
    OS::Testing::SetTickCount(100000);
    const STHelperEquipRequest equip{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(socket->send_eSUB_CMD_HELPER_EQUIP(equip));
    log.Clear();
    // Four seconds later the first equip is still waiting, so an identical one is refused without
    // a log line.
    OS::Testing::AdvanceTickCount(4000);
    EXPECT_FALSE(socket->send_eSUB_CMD_HELPER_EQUIP(equip));
    // The support equip is a command of its own: the waiting equip doesn't hold it back, and after
    // being sent once it blocks only its own repeat.
    EXPECT_TRUE(socket->send_eSUB_CMD_HELPER_SUPPORT_EQUIP(1, 2, 3));
    EXPECT_FALSE(socket->send_eSUB_CMD_HELPER_SUPPORT_EQUIP(1, 2, 3));
    EXPECT_EQ(log.Lines().size(), 1u) << "only the first support equip is logged";
    // Each command must have arrived once; the extra 20 ms give a wrongly repeated one the time to
    // show up.
    ASSERT_TRUE(peer.WaitForMessages(2));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.ReceivedOf(39, 16).size(), 1u);
    EXPECT_EQ(peer.ReceivedOf(39, 9).size(), 1u);
}

TEST_F(ItemShopSendersTest, ASummonIsRefusedWhileThePlayerMayNotCallCompanionsOrAnEarlierOneWaits)
{
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7);
    CMyPlayer& player = *objects.GetMyPlayer();
    // In status 2 the sender refuses before it logs or marks a reply as awaited, so nothing has to
    // be undone when the status changes.
    player.SetStatus(2);
    log.Clear();
    EXPECT_FALSE(socket->send_eSUB_CMD_HELPER_SUMMON(31, false));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(socket->IsReplyPending(39, 2));

    // Clears status 2 first, so that the accepted summon is tested with status 1 alone.
    player.ResetStatus();
    player.SetStatus(1);
    EXPECT_TRUE(socket->send_eSUB_CMD_HELPER_SUMMON(31, false));
    EXPECT_THAT(log.Lines(), ::testing::ElementsAre("send_eSUB_CMD_HELPER_SUMMON id:31, bSummon:false"));
    EXPECT_TRUE(socket->IsReplyPending(39, 2));
    // Number and flag both differ from the first call, and it is still refused: the wait belongs
    // to the command, not to its arguments.
    EXPECT_FALSE(socket->send_eSUB_CMD_HELPER_SUMMON(32, true)) << "the first still waits for its reply";
    const auto received = peer.WaitFor(39, 2);
    ASSERT_TRUE(received);
    // The flag comes first, 0 for false, then 31 as four bytes with the lowest first. The contents
    // also show that the message that arrived is the first summon and not the refused one.
    EXPECT_EQ(received->Fields(), (Bytes{0, 31, 0, 0, 0}));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.Received().size(), 1u);
}
