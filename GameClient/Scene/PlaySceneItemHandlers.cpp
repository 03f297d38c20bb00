// The play scene's handlers of the item moves (main 8): the server's answer to a move between slots and
// containers, with the model changes of what the player puts on or takes off, the cool-downs that follow the
// items, and the sound of the move; and the worn items another player changed.
#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Inventory/TabPageChoice.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr int32_t kEquipAbilityTab = 1;
constexpr int32_t kEquipVisibleGearTab = 3;

// The sound of a batch of moves: putting on wins over taking off, taking off over putting into a bag.
enum class MoveSound : int32_t
{
    None = 0,
    IntoBag = 1,
    TakenOff = 2,
    PutOn = 3
};

// The containers of one move answer, each of which the play scene found for it.
struct MoveDialogs
{
    EquipmentDialog_cl& equipment;
    InventoryDialog_cl& inventory;
    BankDialog_cl& bank;
    CubeInventoryDialog_cl* cube = nullptr;
    InGamePanel_cl* panel = nullptr;

    // The record the slot at (kind, slot) holds now; none for an empty slot or a kind without its dialog.
    std::optional<STItemInfo> RecordAt(int32_t kind, int32_t slot) const
    {
        const VUserInterfaceItem* cell = nullptr;
        if (EquipmentDialog_cl::IsEquipmentKind(kind))
            cell = equipment.FindSlot(kind, slot);
        else if (InventoryDialog_cl::TabOfKind(kind) >= 0)
            cell = inventory.GetSlot(kind, slot);
        else if (BankDialog_cl::TabOfKind(kind) >= 0)
            cell = bank.GetSlot(kind, slot);
        else if (kind == CubeInventoryDialog_cl::kCubeContainer && cube)
            cell = cube->GetSlots().Filled(slot);
        if (!cell || cell->IsEmpty()) return std::nullopt;
        return cell->GetItem();
    }
};

struct MovedCoolDown
{
    float total = 0.0f;
    float remaining = 0.0f;
};

MovedCoolDown MovedCoolDownAt(const InventoryDialog_cl& inventory, int32_t kind, int32_t slot)
{
    const ItemSlotArray* slots = inventory.GetSlotArray(kind);
    const VUserInterfaceItem* cell = slots ? slots->Cell(slot) : nullptr;
    return cell ? MovedCoolDown{cell->GetCoolLength(), cell->GetRemainingCoolTime()} : MovedCoolDown{};
}

// Worn items change the character's values: an open status window shows them anew.
void RefreshOpenStatusWindow()
{
    if (StatusDialog_cl* status = FindDialog<StatusDialog_cl>(); IsOpenDialog(status)) status->SetSubStatus();
}

void RestartMovedCoolDown(InventoryDialog_cl& inventory, int32_t kind, int32_t slot, const MovedCoolDown& cool)
{
    ItemSlotArray* slots = inventory.GetSlotArray(kind);
    if (VUserInterfaceItem* cell = slots ? slots->Cell(slot) : nullptr)
        cell->SlotCoolStart(cool.total, cool.total - cool.remaining, false);
}

class ItemMoveBatch
{
public:
    explicit ItemMoveBatch(MoveDialogs dialogs) : m_dialogs(dialogs) {}

    void Apply(const STItemMoveEntry& move)
    {
        const ItemSlotPos& source = move.source;
        const ItemSlotPos& destination = move.destination;
        const MovedCoolDown sourceCool = MovedCoolDownAt(m_dialogs.inventory, source.containerKind, source.slot);
        const MovedCoolDown destinationCool =
            MovedCoolDownAt(m_dialogs.inventory, destination.containerKind, destination.slot);
        // A swap leaves the destination's present item in the source slot.
        const std::optional<STItemInfo> swapped =
            source.itemId == -1 ? std::nullopt : m_dialogs.RecordAt(destination.containerKind, destination.slot);
        std::optional<STItemInfo> moved = TakeOut(source, swapped ? &*swapped : nullptr, destination.itemId);
        // Nothing came out of the source: the destination keeps what it holds rather than an empty record.
        if (moved) PutIn(destination, *moved);
        RestartMovedCoolDown(m_dialogs.inventory, source.containerKind, source.slot, destinationCool);
        RestartMovedCoolDown(m_dialogs.inventory, destination.containerKind, destination.slot, sourceCool);
        m_dialogs.inventory.SetNewIcons(destination.containerKind, destination.slot);
        m_dialogs.inventory.SetNewIcons(source.containerKind, source.slot);
        if (ToolTip_cl* tooltip = m_dialogs.panel ? m_dialogs.panel->Find<ToolTip_cl>() : nullptr)
            tooltip->RefreshHoveredSlots(source.containerKind, destination.containerKind);
    }

    void Finish()
    {
        if (m_touchedEquipment) m_dialogs.equipment.ApplyPendingCoverChanges();
        m_inventoryChoice.ShowOn(m_dialogs.inventory, &InventoryDialog_cl::ShowTabOfSlot);
        m_bankChoice.ShowOn(m_dialogs.bank, &BankDialog_cl::SelectTabForItem);
        if (QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>()) quickSlots->RefreshItemSlots();
        PlaySound();
        // A set being put on in the open cash shop counts the moves of its worn items.
        if (CashShopUI_cl* cashShop = FindDialog<CashShopUI_cl>(); m_changedEquipment && cashShop && cashShop->GetVisible())
            cashShop->OnItemMoved();
        if (m_putOn && m_equipmentTab != 0 && !m_dialogs.equipment.GetVisible())
        {
            if (m_dialogs.panel) m_dialogs.panel->Toggle(EquipmentDialog_cl::kDialogType, nullptr);
            m_dialogs.equipment.SetEquipSelectTab(m_equipmentTab);
        }
    }

private:
    void Raise(MoveSound sound, int32_t itemId)
    {
        if (static_cast<int32_t>(sound) <= static_cast<int32_t>(m_sound)) return;
        m_sound = sound;
        m_soundItem = itemId;
    }

    std::optional<STItemInfo> TakeOut(const ItemSlotPos& source, const STItemInfo* swapped, int32_t movedItemId)
    {
        STItemInfo out;
        out.itemId = -1;
        const int32_t kind = source.containerKind;
        if (EquipmentDialog_cl::IsEquipmentKind(kind))
        {
            m_dialogs.equipment.TakeMovedItem(kind, source.slot, swapped, out);
            m_touchedEquipment = true;
            m_changedEquipment = true;
            Raise(MoveSound::TakenOff, movedItemId);
            RefreshOpenStatusWindow();
            m_dialogs.inventory.SetRefreshFlag(true);
        }
        else if (InventoryDialog_cl::TabOfKind(kind) >= 0)
            m_dialogs.inventory.TakeOutItem(kind, source.slot, swapped, out);
        else if (BankDialog_cl::TabOfKind(kind) >= 0)
            m_dialogs.bank.TakeOutItem(kind, source.slot, swapped, out);
        else if (kind == CubeInventoryDialog_cl::kCubeContainer && m_dialogs.cube)
            m_dialogs.cube->TakeOutItem(source.slot, swapped, out);
        if (out.itemId == -1) return std::nullopt;
        return out;
    }

    void PutIn(const ItemSlotPos& destination, const STItemInfo& moved)
    {
        const int32_t kind = destination.containerKind;
        if (EquipmentDialog_cl::IsEquipmentKind(kind))
        {
            m_dialogs.equipment.PutMovedItem(kind, destination.slot, moved);
            m_touchedEquipment = true;
            m_changedEquipment = true;
            m_putOn = true;
            m_equipmentTab = kind == EquipmentDialog_cl::kAbilityContainer ? kEquipAbilityTab : kEquipVisibleGearTab;
            Raise(MoveSound::PutOn, destination.itemId);
            RefreshOpenStatusWindow();
            m_dialogs.inventory.SetRefreshFlag(true);
        }
        else if (InventoryDialog_cl::TabOfKind(kind) >= 0)
        {
            m_dialogs.inventory.PutInItem(kind, destination.slot, moved);
            Raise(MoveSound::IntoBag, destination.itemId);
            m_inventoryChoice.Offer(kind, destination.slot);
        }
        else if (BankDialog_cl::TabOfKind(kind) >= 0)
        {
            m_dialogs.bank.PutInItem(kind, destination.slot, moved);
            Raise(MoveSound::IntoBag, destination.itemId);
            m_bankChoice.Offer(kind, destination.slot);
        }
        else if (kind == CubeInventoryDialog_cl::kCubeContainer && m_dialogs.cube)
        {
            m_dialogs.cube->PutInItem(destination.slot, moved);
            Raise(MoveSound::IntoBag, destination.itemId);
        }
    }

    // Into a bag the classification's first sound, put on its second, taken off its third.
    void PlaySound() const
    {
        if (m_sound == MoveSound::None) return;
        const GameTableManager* tables = GameTableManager::GetInstance();
        const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(m_soundItem)) : nullptr;
        const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
        if (!classify) return;
        const size_t index = m_sound == MoveSound::IntoBag ? 0 : m_sound == MoveSound::PutOn ? 1 : 2;
        CUISoundManager::GetInstance().PlayItemSound(OS::Utf16ToUtf8(classify->soundNames[index]), 0);
    }

    MoveDialogs m_dialogs;
    MoveSound m_sound = MoveSound::None;
    int32_t m_soundItem = 0;
    bool m_touchedEquipment = false;
    bool m_changedEquipment = false;
    bool m_putOn = false;
    int32_t m_equipmentTab = 0;
    TabPageChoice m_inventoryChoice;
    TabPageChoice m_bankChoice;
};
// The worn positions of the gear and costume lists: an index from the wire outside them is refused.
bool IsWornPosition(int32_t slot)
{
    return IsIndexInRange("receive_eSUB_CMD_ITEM_MOVE_BT", slot, STCharInfo::kEquipSlots);
}

uint8_t SelectorOfKind(int32_t kind)
{
    if (kind == EquipmentDialog_cl::kAbilityContainer) return CEquipItem::kSelectorWeapons;
    return kind == EquipmentDialog_cl::kCostumeContainer ? CEquipItem::kSelectorCostume : CEquipItem::kSelectorGear;
}

// One element of another player's equipment change; true when the visible gear or costumes changed.
bool ApplyOtherPlayersElement(CPlayer& player, PlayerDynamicLoadingSet& loading, const STItemSlotItemInfo& element)
{
    const int32_t kind = element.containerKind;
    if (!EquipmentDialog_cl::IsEquipmentKind(kind) || !IsWornPosition(element.slot)) return false;
    const bool costume = kind == EquipmentDialog_cl::kCostumeContainer;
    const bool ability = kind == EquipmentDialog_cl::kAbilityContainer;
    const STItemInfo& item = element.item;
    if (item.itemId == -1)
    {
        const uint8_t type = CEquipItem::ItemSlotToEquipSlot(SelectorOfKind(kind), static_cast<uint8_t>(element.slot));
        if (type == CEquipItem::kNone) return false;
        if (ability)
        {
            loading.RemoveEquip(type);
            return false;
        }
        return player.SetCharInfoWornItem(costume, element.slot, -1);
    }
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(item.itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    const uint8_t type = classify ? VGamePlugInSceneManager::GenerateCItemType(classify->SlotType) : CEquipItem::kNone;
    if (type == CEquipItem::kNone) return false;
    if (ability)
    {
        loading.LoadEquip(type, static_cast<uint32_t>(item.itemId), static_cast<uint64_t>(item.serverId),
                          item.upgradeLevel);
        return false;
    }
    return player.SetCharInfoWornItem(costume, element.slot, item.itemId);
}

// Another player's worn items: removals first, then the new pieces, and the whole gear and costume set reloaded
// once when any of them changed.
void ApplyOtherPlayersEquipment(CPlayer& player, std::vector<STItemSlotItemInfo> elements)
{
    PlayerDynamicLoadingSet& loading = player.GetDynamicLoadingSet();
    std::stable_sort(elements.begin(), elements.end(),
                     [](const STItemSlotItemInfo& a, const STItemSlotItemInfo& b)
                     { return a.item.itemId < b.item.itemId; });
    bool changed = false;
    if (FindDialog<EquipmentDialog_cl>())
        for (const STItemSlotItemInfo& element : elements)
            changed |= ApplyOtherPlayersElement(player, loading, element);
    if (changed && player.GetCharInfo())
    {
        for (uint8_t position = 0; position < STCharInfo::kEquipSlots; ++position)
            if (const uint8_t type = CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorGear, position);
                type != CEquipItem::kNone)
                loading.RemoveEquip(type);
        const STCharInfoEx record = *player.GetCharInfo();
        player.ApplyCharInfoEquipment(record, false);
        player.ApplyCharInfoEquipment(record, true);
    }
    if (player.IsStatus(OBJ_STATUS_INVISIBLE)) player.SetVisiblePlayer(0);
}
} // namespace

// The answer to a move: each element takes an item out of its source slot (refilling it on a swap) and puts it
// into its destination; worn items change the model once, at the end of the batch.
void PlayScene::receive_eSUB_CMD_ITEM_MOVE(XPacket& packet)
{
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!equipment || !inventory || !bank) return;
    STItemMoveResultInfo list;
    if (!ReadRecord(packet, list)) return;
    equipment->ClearPendingCoverChanges();
    ItemMoveBatch batch({*equipment, *inventory, *bank, FindDialog<CubeInventoryDialog_cl>(), m_inGamePanel});
    for (const STItemMoveEntry& move : list.moves)
        batch.Apply(move);
    batch.Finish();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_MOVE");
}

// A player's worn items changed: for the local player only the limit dates are kept; another player's model follows.
void PlayScene::receive_eSUB_CMD_ITEM_MOVE_BT(XPacket& packet)
{
    uint32_t playerId = 0;
    STItemListInfo list;
    const bool read = packet.Read(playerId) && ReadRecord(packet, list);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_MOVE_BT");
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = read && objects ? objects->GetPlayer(playerId) : nullptr;
    if (!player) return;
    if (player == objects->GetMyPlayer())
    {
        if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>())
            for (const STItemSlotItemInfo& element : list.items)
                equipment->SetSlotLimitDate(element.containerKind, element.slot, element.item.expireTime);
        return;
    }
    ApplyOtherPlayersEquipment(*player, std::move(list.items));
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_MOVE_BT");
}
