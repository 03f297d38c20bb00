// Items: loading, moving, combining, dividing, destroying and using them, money, extra slots, sorting, quick
// slots, appearance and renaming; picking up drops; crafting and enhancement (making, upgrading, exchanging,
// dismantling, sockets, repairs, evolution, record cards, brooches, restoring, unsealing, renovation, refining).
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"

namespace
{
using Request::kLogsFirst;

constexpr RequestRow kItemInvenInfo = QM_REQUEST(8, 1, ITEM_INVEN_INFO);
constexpr RequestRow kItemMove = QM_REQUEST(8, 2, ITEM_MOVE, "eSUB_CMD_ITEM_MOVE");
constexpr RequestRow kItemCombine = QM_REQUEST(8, 3, ITEM_COMBINE, "eSUB_CMD_ITEM_COMBINE");
constexpr RequestRow kItemDivide = QM_REQUEST(8, 4, ITEM_DIVIDE, "eSUB_CMD_ITEM_DIVIDE");
constexpr RequestRow kItemBreak = QM_REQUEST(8, 5, ITEM_BREAK, "eSUB_CMD_ITEM_BREAK");
constexpr RequestRow kItemAddSlot = QM_REQUEST(8, 15, ITEM_ADD_SLOT, "eSUB_CMD_ITEM_ADD_SLOT");
constexpr RequestRow kItemBankInfo = QM_REQUEST(8, 16, ITEM_BANK_INFO, "eSUB_CMD_ITEM_BANK_INFO");
constexpr RequestRow kItemUse = QM_REQUEST(8, 17, ITEM_USE, "eSUB_CMD_ITEM_USE");
constexpr RequestRow kItemMoveMoney = QM_REQUEST(8, 36, ITEM_MOVE_MONEY);
constexpr RequestRow kItemLineUp = QM_REQUEST(8, 37, ITEM_LINE_UP, "eSUB_CMD_ITEM_LINE_UP");
constexpr RequestRow kItemQuickSlotCard =
    QM_REQUEST(8, 39, ITEM_UPDATE_QUICKSLOT_CARD, "eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD");
constexpr RequestRow kItemQuickSlotItem = QM_REQUEST(8, 40, ITEM_UPDATE_QUICKSLOT_ITEM);
constexpr RequestRow kItemUpdateCash = QM_REQUEST(8, 51, ITEM_UPDATE_CASH, nullptr, 2, kLogsFirst);
constexpr RequestRow kItemMazeRewardItem = QM_REQUEST(8, 71, ITEM_MAZE_REWARD_ITEM);
constexpr RequestRow kItemAppearanceEquip = QM_REQUEST(8, 82, ITEM_APPEARANCE_EQUIP, nullptr, 2, kLogsFirst);
constexpr RequestRow kItemNameChange = QM_REQUEST(8, 83, ITEM_NAME_CHANGE, nullptr, 2, kLogsFirst);
constexpr RequestRow kDropPickUp = QM_REQUEST(20, 2, DROP_PICK_UP, "send_eSUB_CMD_DROP_PICK_UP : ITEM");

constexpr RequestRow kItemMake = QM_REQUEST(24, 1, ITEM_MAKE);
constexpr RequestRow kItemUpgrade = QM_REQUEST(24, 2, ITEM_UPGRADE);
constexpr RequestRow kItemExchange = QM_REQUEST(24, 3, ITEM_EXCHANGE);
constexpr RequestRow kItemDisassemble = QM_REQUEST(24, 4, ITEM_DISASSEMBLE);
constexpr RequestRow kItemSocketEquip = QM_REQUEST(24, 5, ITEM_SOCKET_EQUIP);
constexpr RequestRow kItemSocketActive = QM_REQUEST(24, 6, ITEM_SOCKET_ACTIVE);
constexpr RequestRow kItemSocketDetach = QM_REQUEST(24, 7, ITEM_SOCKET_DETACH);
constexpr RequestRow kItemRepair = QM_REQUEST(24, 8, ITEM_REPAIR, "eSUB_CMD_ITEM_REPAIR");
constexpr RequestRow kItemRepairNpc = QM_REQUEST(24, 9, ITEM_REPAIR_NPC, "eSUB_CMD_ITEM_REPAIR_NPC");
constexpr RequestRow kItemRepairEquip = QM_REQUEST(24, 16, ITEM_REPAIR_EQUIP, "eSUB_CMD_ITEM_REPAIR_EQUIP");
constexpr RequestRow kItemRepairAll = QM_REQUEST(24, 17, ITEM_REPAIR_ALL, "eSUB_CMD_ITEM_REPAIR_ALL");
constexpr RequestRow kItemEvolution = QM_REQUEST(24, 19, ITEM_EVOLUTION);
constexpr RequestRow kItemAkashicMake = QM_REQUEST(24, 20, ITEM_AKASHIC_MAKE, "eSUB_CMD_ITEM_AKASHIC_MAKE");
constexpr RequestRow kItemAkashicDisassemble =
    QM_REQUEST(24, 21, ITEM_AKASHIC_DISASSEMBLE, "eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE");
constexpr RequestRow kItemAkashicCompose = QM_REQUEST(24, 23, ITEM_AKASHIC_COMPOSE, "eSUB_CMD_ITEM_AKASHIC_COMPOSE");
constexpr RequestRow kItemDisassembleEx = QM_REQUEST(24, 24, ITEM_DISASSEMBLE_EX, "eSUB_CMD_ITEM_DISASSEMBLE_EX");
constexpr RequestRow kItemBroachEquip = QM_REQUEST(24, 32, ITEM_BROACH_EQUIP);
constexpr RequestRow kItemBroachActive = QM_REQUEST(24, 33, ITEM_BROACH_ACTIVE);
constexpr RequestRow kItemRestore = QM_REQUEST(24, 34, ITEM_RESTORE, nullptr, 2, kLogsFirst);
constexpr RequestRow kItemBroachCompose = QM_REQUEST(24, 35, ITEM_BROACH_COMPOSE);
constexpr RequestRow kItemUnseal = QM_REQUEST(24, 36, ITEM_UNSEAL, nullptr, 2, kLogsFirst);
constexpr RequestRow kItemAkashicMakeEx = QM_REQUEST(24, 37, ITEM_AKASHIC_MAKE_EX, "eSUB_CMD_ITEM_AKASHIC_MAKE_EX");
constexpr RequestRow kItemUseEffect = QM_REQUEST(
    24, 38, ITEM_USE_EFFECT, "send_eSUB_CMD_ITEM_USE_EFFECT UseItem(%d,%d), selectItem(%d,%d)", 2, kLogsFirst);
constexpr RequestRow kItemRenovate = QM_REQUEST(24, 39, ITEM_RENOVATE, "eSUB_CMD_ITEM_RENOVATE");
constexpr RequestRow kItemBroachRemove = QM_REQUEST(24, 40, ITEM_BROACH_REMOVE);
constexpr RequestRow kItemRefine = QM_REQUEST(24, 41, ITEM_REFINE, "eSUB_CMD_ITEM_REFINE");
constexpr RequestRow kItemSocketExchange = QM_REQUEST(24, 48, ITEM_SOCKET_EXCHANGE);
constexpr RequestRow kItemSocketUpgrade = QM_REQUEST(24, 49, ITEM_SOCKET_UPGRADE);
constexpr RequestRow kItemSocketExtract = QM_REQUEST(24, 50, ITEM_SOCKET_EXTRACT);

// A move or combine onto the very slot it starts from is no move at all.
bool IsSameSlot(const ItemSlotPos& source, const ItemSlotPos& destination)
{
    return source.containerKind == destination.containerKind && source.slot == destination.slot;
}
} // namespace

bool CQMSocket::send_eSUB_CMD_ITEM_INVEN_INFO(const STContainerKindList& kinds)
{
    return Send(kItemInvenInfo, kinds);
}

bool CQMSocket::send_eSUB_CMD_ITEM_MOVE(const STItemMoveInfo& move)
{
    if (IsSameSlot(move.source, move.destination)) return false;
    return Send(kItemMove, move);
}

bool CQMSocket::send_eSUB_CMD_ITEM_COMBINE(const STItemCombineInfo& combine)
{
    if (IsSameSlot(combine.source, combine.destination)) return false;
    return Send(kItemCombine, combine);
}

bool CQMSocket::send_eSUB_CMD_ITEM_DIVIDE(const STItemDivideInfo& divide)
{
    return Send(kItemDivide, divide);
}

bool CQMSocket::send_eSUB_CMD_ITEM_BREAK(uint8_t containerKind, int16_t slot, int64_t serverId, int32_t value)
{
    return Send(kItemBreak, containerKind, slot, serverId, value);
}

bool CQMSocket::send_eSUB_CMD_ITEM_ADD_SLOT(uint8_t containerKind)
{
    return Send(kItemAddSlot, containerKind);
}

bool CQMSocket::send_eSUB_CMD_ITEM_BANK_INFO(const STContainerKindList& kinds)
{
    return Send(kItemBankInfo, kinds);
}

bool CQMSocket::send_eSUB_CMD_ITEM_USE(const STItemUseInfo& use)
{
    return Send(kItemUse, use);
}

bool CQMSocket::send_eSUB_CMD_ITEM_MOVE_MONEY(uint8_t direction, int64_t amount)
{
    return Send(kItemMoveMoney, STMoneyMoveInfo{direction, amount});
}

bool CQMSocket::send_eSUB_CMD_ITEM_LINE_UP(uint8_t containerKind)
{
    return Send(kItemLineUp, containerKind);
}

bool CQMSocket::send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD(const STQuickSlotCardInfo& slots)
{
    return Send(kItemQuickSlotCard, slots);
}

bool CQMSocket::send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM(const STQuickSlotItemInfo& slots)
{
    return Send(kItemQuickSlotItem, slots);
}

bool CQMSocket::send_eSUB_CMD_ITEM_UPDATE_CASH()
{
    return Send(kItemUpdateCash);
}

bool CQMSocket::send_eSUB_CMD_ITEM_MAZE_REWARD_ITEM(uint8_t value)
{
    return Send(kItemMazeRewardItem, value);
}

bool CQMSocket::send_eSUB_CMD_ITEM_APPEARANCE_EQUIP(int64_t value)
{
    return Send(kItemAppearanceEquip, value);
}

bool CQMSocket::send_eSUB_CMD_ITEM_NAME_CHANGE(const std::u16string& name, const STItemSlotRef& item)
{
    return Send(kItemNameChange, Rec::WText<kCharacterNameChars>(name), item);
}

bool CQMSocket::send_eSUB_CMD_DROP_PICK_UP(int32_t pickerId, int64_t dropSerial)
{
    return Send(kDropPickUp, STDropPickUpRequest{pickerId, dropSerial});
}

bool CQMSocket::send_eSUB_CMD_ITEM_MAKE(int32_t npcId, int32_t recipeId, uint8_t count)
{
    return Send(kItemMake, STIntPairFlagInfo{npcId, recipeId, count});
}

bool CQMSocket::send_eSUB_CMD_ITEM_UPGRADE(const STItemUpgradeRequest& upgrade)
{
    return Send(kItemUpgrade, upgrade);
}

bool CQMSocket::send_eSUB_CMD_ITEM_EXCHANGE(int32_t npcId, int32_t entryId, int32_t count)
{
    return Send(kItemExchange, npcId, entryId, count);
}

bool CQMSocket::send_eSUB_CMD_ITEM_DISASSEMBLE(const STItemSlotRef& item, const STItemSlotRef& material)
{
    return Send(kItemDisassemble, item, material);
}

bool CQMSocket::send_eSUB_CMD_ITEM_SOCKET_EQUIP(const STSocketEquipRequest& equip)
{
    return Send(kItemSocketEquip, equip);
}

bool CQMSocket::send_eSUB_CMD_ITEM_SOCKET_ACTIVE(const STItemSlotRef& item, uint8_t socket)
{
    return Send(kItemSocketActive, item, socket);
}

bool CQMSocket::send_eSUB_CMD_ITEM_SOCKET_DETACH(const STSocketDetachRequest& detach)
{
    return Send(kItemSocketDetach, detach);
}

bool CQMSocket::send_eSUB_CMD_ITEM_REPAIR(const STItemSlotRef& item, const STItemSlotRef& material)
{
    return Send(kItemRepair, item, material);
}

bool CQMSocket::send_eSUB_CMD_ITEM_REPAIR_NPC(int32_t npcId, const STItemSlotRef& item)
{
    return Send(kItemRepairNpc, npcId, item);
}

bool CQMSocket::send_eSUB_CMD_ITEM_REPAIR_EQUIP(int32_t npcId)
{
    return Send(kItemRepairEquip, npcId);
}

bool CQMSocket::send_eSUB_CMD_ITEM_REPAIR_ALL(int32_t npcId)
{
    return Send(kItemRepairAll, npcId);
}

bool CQMSocket::send_eSUB_CMD_ITEM_EVOLUTION(int32_t value, const STItemSlotItemInfo& item)
{
    return Send(kItemEvolution, value, item);
}

bool CQMSocket::send_eSUB_CMD_ITEM_AKASHIC_MAKE(int32_t first, int32_t second, const STItemSlotRef& base)
{
    return Send(kItemAkashicMake, first, second, base);
}

bool CQMSocket::send_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE(int32_t first, int32_t second)
{
    return Send(kItemAkashicDisassemble, first, second);
}

bool CQMSocket::send_eSUB_CMD_ITEM_AKASHIC_COMPOSE(int32_t value, const STItemSlotRef& base,
                                                   const STItemSlotRefList& materials)
{
    return Send(kItemAkashicCompose, value, base, materials);
}

bool CQMSocket::send_eSUB_CMD_ITEM_DISASSEMBLE_EX(int32_t value, const STItemSlotRefList& items)
{
    return Send(kItemDisassembleEx, value, items);
}

bool CQMSocket::send_eSUB_CMD_ITEM_BROACH_EQUIP(const STBroochEquipRequest& equip)
{
    return Send(kItemBroachEquip, equip);
}

bool CQMSocket::send_eSUB_CMD_ITEM_BROACH_ACTIVE(const STItemSlotRef& item, uint8_t value)
{
    return Send(kItemBroachActive, item, value);
}

bool CQMSocket::send_eSUB_CMD_ITEM_RESTORE(const STItemSlotRef& item, const STItemSlotRef& material)
{
    return Send(kItemRestore, item, material);
}

bool CQMSocket::send_eSUB_CMD_ITEM_BROACH_COMPOSE(const STItemSlotRef& tool, const STItemSlotRefList& brooches)
{
    return Send(kItemBroachCompose, tool, brooches);
}

bool CQMSocket::send_eSUB_CMD_ITEM_UNSEAL(const STItemSlotRef& item, const STItemSlotRef& material)
{
    return Send(kItemUnseal, item, material);
}

bool CQMSocket::send_eSUB_CMD_ITEM_AKASHIC_MAKE_EX(int32_t first, int32_t second, const STItemSlotRef& base,
                                                   const STItemSlotRefList& materials)
{
    return Send(kItemAkashicMakeEx, first, second, base, materials);
}

bool CQMSocket::send_eSUB_CMD_ITEM_USE_EFFECT(const STItemSlotRef& used, const STItemSlotRef& selected)
{
    return SendLogged(kItemUseEffect,
                      LogArgs<int32_t, int32_t, int32_t, int32_t>(used.containerKind, used.slot, selected.containerKind,
                                                                  selected.slot),
                      used, selected);
}

bool CQMSocket::send_eSUB_CMD_ITEM_RENOVATE(const STItemRenovateRequest& renovate)
{
    return Send(kItemRenovate, renovate);
}

bool CQMSocket::send_eSUB_CMD_ITEM_BROACH_REMOVE(const STBroochRemoveRequest& remove)
{
    return Send(kItemBroachRemove, remove);
}

bool CQMSocket::send_eSUB_CMD_ITEM_REFINE(const STItemRefineRequest& refine)
{
    return Send(kItemRefine, refine);
}

bool CQMSocket::send_eSUB_CMD_ITEM_SOCKET_EXCHANGE(const STIntIntByteByte& exchange)
{
    return Send(kItemSocketExchange, exchange);
}

bool CQMSocket::send_eSUB_CMD_ITEM_SOCKET_UPGRADE(const STSocketUpgradeRequest& upgrade)
{
    return Send(kItemSocketUpgrade, upgrade);
}

bool CQMSocket::send_eSUB_CMD_ITEM_SOCKET_EXTRACT(const STSocketExtractRequest& extract)
{
    return Send(kItemSocketExtract, extract);
}
