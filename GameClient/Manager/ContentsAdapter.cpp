/*
 * Decides whether a pickup of a drop may be asked for, and sends the request. RequestPickup tests
 * the drop, gives the help pop-ups, sends and then locks the drop so that it is not asked for
 * twice. PickupDropById starts from an id text instead and hands the drop to the player's pickup
 * action. A refusal by the wallet or the inventory sends nothing and leaves the drop unlocked.
 */
#include "GameClient/Manager/ContentsAdapter.h"

#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Manager/IContentsUiHost.h"
#include "GameClient/Table/Records/ItemRecords.h"

#include <optional>

namespace
{
constexpr uint32_t kNoRoomTestItem = 800009998;
constexpr uint8_t kNoRoomTestFlag = 0x10;
constexpr uint16_t kMoneyCapText = 52056;
constexpr uint16_t kNoRoomText = 52029;
constexpr int32_t kSoulPointAlarm = 10;
constexpr int32_t kSoulPointPopup = 201;
constexpr int32_t kEtherPopup = 200;
constexpr int32_t kNoRoomPopup = 307;
constexpr int32_t kItemPopup = 203;

// The inventory tab of a classification's column 11; none for the tabs without a room test.
std::optional<int32_t> InventoryTabOf(uint8_t inventoryKind)
{
    switch (inventoryKind)
    {
    case 0: return 2;
    case 2: return 4;
    case 13: return 13;
    default: return std::nullopt;
    }
}

// Without a classification row the answer is no, so InventoryTakes may read the row once this has
// said yes.
bool TakesRoomTest(const CDropObject& drop)
{
    const tb_Item_Classify* classify = drop.GetClassifyRow();
    const uint32_t id = drop.GetID();
    return classify && id != CDropObject::kGoldId && id != CDropObject::kSoulVapourId &&
           id != CDropObject::kEtherId && id != kNoRoomTestItem && (classify->flags & kNoRoomTestFlag) == 0;
}

// False when the wallet or the inventory refuses the drop; the refusal is said in the chat.
bool InventoryTakes(IContentsUiHost& host, const CDropObject& drop)
{
    if (!host.HasInventory()) return true;
    if (drop.GetID() == CDropObject::kGoldId &&
        DropObjectHandler::ReachesCap(host.GetHeldAmount(CDropObject::kGoldId).value_or(0), drop.m_count))
    {
        ContentsSnapshot::GetInstance().GetDropObjectHandler().WarnThrottled(host, kMoneyCapText);
        return false;
    }
    // Gold under the cap leaves here, as do the other drops without a room test, so the item
    // pop-up is not shown for them.
    if (!TakesRoomTest(drop)) return true;
    // A kind without a tab, such as 1, skips the room question and passes.
    if (const std::optional<int32_t> tab = InventoryTabOf(drop.GetClassifyRow()->inventoryKind);
        tab && !host.HasRoom(*tab, static_cast<int32_t>(drop.GetID()), drop.m_count))
    {
        host.PostSystemLine(kNoRoomText);
        host.ShowHelpPopupOnce(kNoRoomPopup);
        return false;
    }
    host.ShowHelpPopupOnce(kItemPopup);
    return true;
}
} // namespace

bool ContentsAdapter::RequestPickup(CDropObject& drop, float now)
{
    if (drop.GetObjectFlags() & CDropObject::kFlagPickupRequested) return false;
    if (IsLocalSimulation())
    {
        drop.LockPickupRequest();
        ContentsSnapshot::GetInstance().ShowPickupPop(drop.m_serial);
        return true;
    }
    IContentsUiHost* host = ContentsSnapshot::GetInstance().GetUiHost();
    if (host && drop.GetID() == CDropObject::kSoulVapourId)
    {
        host->CompleteHelpAlarm(kSoulPointAlarm);
        host->ShowHelpPopupOnce(kSoulPointPopup);
    }
    else if (host && drop.GetID() == CDropObject::kEtherId)
        host->ShowHelpPopupOnce(kEtherPopup);
    // Without a host neither the wallet nor the room is tested, and the request is sent all the
    // same.
    if (host && !InventoryTakes(*host, drop)) return false;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_DROP_PICK_UP(static_cast<int32_t>(drop.m_uSourceKey),
                                                                        static_cast<int64_t>(drop.m_serial));
    // Locked only once the request is out; if done before the tests, a refused drop could not be
    // asked for again.
    drop.LockPickupRequest();
    ContentsSnapshot::GetInstance().GetDropObjectHandler().SetSendLockEnd(now + kSendLock);
    return true;
}

// The listed drops are searched first, then the one under the plate. True means the player's
// action was started, not that the drop was picked up. Ids are compared as decimal text, so "007"
// does not find serial 7.
bool ContentsAdapter::PickupDropById(const std::string& idText)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (!player || idText.empty()) return false;
    const DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
    for (size_t i = 0; i < drops.GetDropCount(); ++i)
    {
        CDropObject* drop = drops.GetDropAt(i);
        if (!drop || std::to_string(static_cast<int64_t>(drop->m_serial)) != idText) continue;
        player->ActionPickup(drop);
        return true;
    }
    CDropObject* underPlate = drops.GetPlateDrop();
    if (!underPlate || std::to_string(drops.GetPlateDropId()) != idText) return false;
    player->ActionPickup(underPlate);
    return true;
}
