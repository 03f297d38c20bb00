// The play scene's handlers of item use (main 8): how often the player used each kind of limited-use item
// today, all of them as the character enters and single kinds as they change; what using an item gave; a mover
// using an item (its effect, and the local player's cool-down); and the appearance a player wears.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <array>

namespace
{
// Item use kinds with their own answer: 81 says the use is done, 85 ('U') names the maze the item opens.
constexpr uint8_t kUseKindNotice = 81;
constexpr uint8_t kUseKindMazeKey = 85;
constexpr uint16_t kItemUsedPopup = 52046;
constexpr uint16_t kMazeKeyPopup = 18068;
// The number of customisation kinds, and the bound of the loops that index the four-element arrays
// below. Raising it without widening those arrays would index past their end.
constexpr int32_t kCustomizeKinds = 4;

// Opens an item-use pop-up with popupId in both id places and no answer handler, so closing it
// triggers nothing further here. The two texts are optional, and without a message box the call
// does nothing.
void OpenItemUsePopup(uint16_t popupId, const char16_t* first = nullptr, const char16_t* second = nullptr)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr, first, second);
}

// The item's linkedValue, taken as a 16-bit id, selects the maze row that supplies both texts. An
// item whose value matches no row opens no pop-up.
void ShowMazeKeyPopup(const tb_Item& item)
{
    const tb_Maze_Info* maze = GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(item.linkedValue));
    if (!maze) return;
    // Both strings are named locals because only their c_str() pointers are handed on, and those
    // must stay valid throughout the call.
    const std::u16string name = GetUIString(maze->nameTextId);
    const std::u16string text = GetUIString(maze->textId28);
    OpenItemUsePopup(kMazeKeyPopup, name.c_str(), text.c_str());
}

// Fills the reward window from the use result and shows it only once everything is added. The
// title comes from the item's script row, so without that row or the window nothing is shown at
// all.
void ShowUseRewards(const tb_Item& item, const STItemUseResultInfo& result)
{
    RewardPopupDialog_cl* window = FindDialog<RewardPopupDialog_cl>();
    const tb_item_script* script = GameTableManager::GetInstance()->FindItemScript(item.Item_Script_ID);
    if (!window || !script) return;
    window->SetRewardTitle(script->itemName.c_str(), 0);
    window->AddGoods(result.exp, result.gold, result.bp, result.ether, result.firstTitleId, result.secondTitleId);
    for (const STRewardItemInfo& reward : result.rewards)
        window->AddItem(reward.itemId, reward.itemCount);
    // An id of 0 means the result carries no such reward.
    if (result.otherRewardId != 0) window->AddHelper(result.otherRewardId);
    window->ShowReward(RewardPopupDialog_cl::kItemUseReward);
}

// The value a player shows for a customisation kind: its stored appearance, or its own when none is stored.
int16_t EffectiveAppearance(const CPlayer& player, int32_t kind)
{
    return player.Customize().GetAppearanceInForce(kind);
}

// Stores all four values in one step, passing the player's current GetAppearance() back unchanged,
// and then applies them kind by kind. ChangeCustomize takes the value first and the kind second;
// both are integers, so swapping them would still compile.
void WearAppearance(CPlayer& player, const std::array<int16_t, 4>& values)
{
    player.Customize().SetAppearance(player.Customize().GetAppearance(), values);
    for (int32_t kind = 0; kind < kCustomizeKinds; ++kind)
        player.ChangeCustomize(values[static_cast<size_t>(kind)], kind);
}
// Sets one record per entry and clears nothing itself, which lets the full load and the single
// updates share it.
void StoreUseCounts(const STItemSerialValueInfo& list)
{
    CGameItemUseInfoManager& uses = CGameItemUseInfoManager::GetInstance();
    for (const STItemSerialValueEntry& entry : list.entries)
    {
        // The wire entry's field names do not match their use here: value is the kind, flag the
        // count and serverId the value. An entry with value 7, flag 2 and serverId 900 becomes
        // useKind 7, useCount 2, value 900.
        const ItemUseInfo record{.useKind = entry.value, .useCount = entry.flag, .value = entry.serverId};
        uses.SetUseInfo(&record);
    }
}
} // namespace

// Every use count as the character enters: the ones kept before are forgotten.
void PlayScene::receive_eSUB_CMD_ITEM_USE_INFO_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_USE_INFO_LOAD");
    // The load message has eight bytes before its list. They are not used, but must be read for
    // the list to start at the right place; the update message has no such prefix.
    int64_t unused = 0;
    STItemSerialValueInfo list;
    if (!packet.Read(unused) || !ReadRecord(packet, list)) return;
    // Clearing waits until the whole message has been read, so one that fails to read leaves the
    // earlier counts in place.
    CGameItemUseInfoManager::GetInstance().Clear();
    StoreUseCounts(list);
}

void PlayScene::receive_eSUB_CMD_ITEM_USE_INFO_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_USE_INFO_UPDATE");
    STItemSerialValueInfo list;
    if (!ReadRecord(packet, list)) return;
    // No Clear() here: the message names only some kinds, and the counts of the others must
    // remain.
    StoreUseCounts(list);
}

void PlayScene::receive_eSUB_CMD_ITEM_USE(XPacket& packet)
{
    STItemUseResultInfo result;
    if (!ReadRecord(packet, result)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_USE");
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(static_cast<uint32_t>(result.itemId));
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    // classify is also null when the item row was not found, so this one check covers both lookups
    // and item can be dereferenced below.
    if (!classify) return;
    if (classify->useKind == kUseKindNotice)
        OpenItemUsePopup(kItemUsedPopup);
    else if (classify->useKind == kUseKindMazeKey)
        ShowMazeKeyPopup(*item);
    else
        ShowUseRewards(*item, result);
}

// The effect is attached to whichever mover used the item, while the cool-down starts only when
// that mover is the local player.
void PlayScene::receive_eSUB_CMD_ITEM_USE_BT(XPacket& packet)
{
    STItemUseBroadcastInfo use;
    if (!ReadRecord(packet, use)) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The cast also gives null for an object that is not a CMoverEx, so such an id ends the
    // handler just as an unknown one does.
    auto* mover =
        objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(static_cast<uint32_t>(use.moverId))) : nullptr;
    if (!mover) return;
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(use.itemId));
    if (item && item->useEffectId != 0) mover->AttachResVFX(item->useEffectId);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (mover != objects->GetMyPlayer() || !inventory) return;
    // The message gives only the slot; the inventory tab is derived from the item id.
    inventory->StartItemCoolTime(InventoryDialog_cl::GetTabKindForItem(use.itemId), use.slot);
}

// Another player only changes its look; for the local player the fashion views also mark the kinds that changed.
void PlayScene::receive_eSUB_CMD_ITEM_APPEARANCE_EQUIP(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_ITEM_APPEARANCE_EQUIP");
    STAppearanceEquipInfo look;
    if (!ReadRecord(packet, look)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    // Without a local player the message is dropped, even when it concerns someone else.
    if (!me) return;
    if (me->GetObjectId() != look.playerId)
    {
        if (CPlayer* other = objects->GetPlayer(static_cast<uint32_t>(look.playerId)))
            WearAppearance(*other, look.values);
        return;
    }
    // The values in force must be taken before WearAppearance overwrites them, or no change could
    // be found afterwards.
    std::array<int16_t, 4> before{};
    for (int32_t kind = 0; kind < kCustomizeKinds; ++kind)
        before[static_cast<size_t>(kind)] = EffectiveAppearance(*me, kind);
    WearAppearance(*me, look.values);
    std::array<int16_t, 4> changes{};
    for (int32_t kind = 0; kind < kCustomizeKinds; ++kind)
    {
        // Read back from the player rather than from look.values, since a kind with no stored
        // appearance shows the player's own value.
        const int16_t now = EffectiveAppearance(*me, kind);
        // A changed kind carries its new value and an unchanged one 0: from 3, 5, 6, 2 to 3, 8, 6,
        // 1 the array is 0, 8, 0, 1.
        changes[static_cast<size_t>(kind)] = now != before[static_cast<size_t>(kind)] ? now : int16_t{0};
    }
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->SetSelectFashionItem(changes);
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->OnAppearanceEquip(changes);
}
