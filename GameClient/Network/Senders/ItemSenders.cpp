// Items: loading, moving, combining, dividing, destroying and using them, money, extra slots, sorting, quick
// slots, appearance and renaming; picking up drops; crafting and enhancement (making, upgrading, exchanging,
// dismantling, sockets, repairs, evolution, record cards, brooches, restoring, unsealing, renovation, refining).
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"

namespace
{
using Request::kLogsFirst;

constexpr RequestRow kItemMove = QM_REQUEST(8, 2, ITEM_MOVE, "eSUB_CMD_ITEM_MOVE");
constexpr RequestRow kItemCombine = QM_REQUEST(8, 3, ITEM_COMBINE, "eSUB_CMD_ITEM_COMBINE");

constexpr RequestRow kItemUseEffect = QM_REQUEST(
    24, 38, ITEM_USE_EFFECT, "send_eSUB_CMD_ITEM_USE_EFFECT UseItem(%d,%d), selectItem(%d,%d)", 2, kLogsFirst);

// A move or combine onto the very slot it starts from is no move at all.
bool IsSameSlot(const ItemSlotPos& source, const ItemSlotPos& destination)
{
    return source.containerKind == destination.containerKind && source.slot == destination.slot;
}
} // namespace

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

bool CQMSocket::send_eSUB_CMD_ITEM_USE_EFFECT(const STItemSlotRef& used, const STItemSlotRef& selected)
{
    return SendLogged(kItemUseEffect,
                      LogArgs<int32_t, int32_t, int32_t, int32_t>(used.containerKind, used.slot, selected.containerKind,
                                                                  selected.slot),
                      used, selected);
}

#include "GameClient/Network/Senders/ItemSenders.inc"
