// The equipment window's costume view: what the character model shows of the two worn groups. A costume hides
// the shape part under it and every shape part its item script covers; a shape part that covers a place a
// costume takes is not put on at all.
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"

namespace
{
// These are model slots, compared with what CostumeViewModelSlot returns and passed to WornItem.
// The linked mark slots below are window positions instead, so the 11 there is counted in another
// numbering.
constexpr uint8_t kCostumeViewWeaponSlot = 0;
constexpr uint8_t kCostumeViewLinkOwnerSlot = 11;
constexpr uint8_t kCostumeViewUpperSlot = 8;
constexpr uint8_t kCostumeViewLowerSlot = 15;
// The shape and costume slots whose view mark a worn linked item also earns.
constexpr int32_t kCostumeViewLinkedMarkSlots[] = {6, 11};

// An id of zero or less stops before the table lookup, where the unsigned cast would turn -1 into
// a huge id. Null means either no item row or no script row: CostumeCoverTable then takes just the
// costume's own place, while DressWornGroup leaves the shape part off.
const tb_item_script* CostumeViewScriptOf(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    return row ? tables->FindItemScript(row->Item_Script_ID) : nullptr;
}

// The gear selector is used for both groups, so a shape part and a costume at the same window
// position get the same model slot.
uint8_t CostumeViewModelSlot(int32_t position)
{
    return CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorGear, static_cast<uint8_t>(position));
}
} // namespace

// Each entry is the id of the costume that takes that window position, or 0 when the place is
// free. A costume in slot 1 whose script names key 13 fills entries 1 and 2, since key 13 maps to
// 13 - 11 = 2.
std::array<int32_t, EquipmentDialog_cl::kVisiblePositions> EquipmentDialog_cl::CostumeCoverTable()
{
    std::array<int32_t, kVisiblePositions> covers{};
    const Container* costumes = ContainerOfKind(kCostumeContainer);
    if (!costumes) return covers;
    for (int32_t slot = 0; slot < kVisiblePositions; ++slot)
    {
        const VUserInterfaceItem& cell = (*costumes)[static_cast<size_t>(slot)];
        // Cover copies fail HoldsItem, so their places are filled through the script of the
        // costume that owns them.
        if (!HoldsItem(cell)) continue;
        const int32_t itemId = cell.GetItem().itemId;
        covers[static_cast<size_t>(slot)] = itemId;
        if (const tb_item_script* script = CostumeViewScriptOf(itemId))
            for (const uint8_t key : script->f8_12)
            {
                // Key 0 is an unused place in the script, and a key outside 11 to 23 also gives
                // -1. The range test guards the array index. If two costumes claim one place the
                // later id stays, which does no harm because DressWornGroup just tests for
                // non-zero.
                const int32_t covered = key == 0 ? -1 : GetEquipSlotIndexByTab(key, true);
                if (covered >= 0 && covered < kVisiblePositions) covers[static_cast<size_t>(covered)] = itemId;
            }
    }
    return covers;
}

// A shape part shows unless a costume takes its place, it has no item script to tell what it covers, or a place
// it covers holds a costume.
void EquipmentDialog_cl::DressWornGroup(CMyPlayer& player, int32_t containerKind,
                                        const std::array<int32_t, kVisiblePositions>& covers)
{
    const Container* cells = ContainerOfKind(containerKind);
    if (!cells) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t slot = 0; slot < kVisiblePositions; ++slot)
    {
        const VUserInterfaceItem& cell = (*cells)[static_cast<size_t>(slot)];
        if (!HoldsItem(cell)) continue;
        const STItemInfo& record = cell.GetItem();
        // Costumes skip this test. Their own ids stand in covers, so each costume would otherwise
        // hide itself.
        if (containerKind == kGearContainer)
        {
            const tb_item_script* script = CostumeViewScriptOf(record.itemId);
            // The loop ends at the first covered place that holds a costume, and does not start
            // when the part is already hidden or has no script.
            bool hidden = covers[static_cast<size_t>(slot)] != 0 || !script;
            for (size_t part = 0; script && !hidden && part < script->f8_12.size(); ++part)
            {
                // If a shape part's script names key 16, that is slot 5. A costume id in covers[5]
                // then keeps the whole part off the model, even when the part's own place is free.
                const int32_t covered = script->f8_12[part] == 0 ? -1 : GetEquipSlotIndexByTab(script->f8_12[part], false);
                hidden = covered >= 0 && covered < kVisiblePositions && covers[static_cast<size_t>(covered)] != 0;
            }
            if (hidden) continue;
        }
        const uint8_t type = CostumeViewModelSlot(slot);
        uint32_t itemId = static_cast<uint32_t>(record.itemId);
        // This serves the case where the item in model slot 11 is already on: the upper or lower
        // part goes on under its linked id, if there is one. The opposite order is handled by the
        // next branch.
        if (type == kCostumeViewUpperSlot || type == kCostumeViewLowerSlot)
            if (const CItem* owner = FittingPreview::WornItem(player, kCostumeViewLinkOwnerSlot))
                if (const uint32_t linked = FittingPreview::LinkedItemId(itemId, owner->GetID()); linked != 0) itemId = linked;
        // The item for slot 11 goes on after its partners here, so a partner already on the model
        // has to be exchanged for its linked form. The upper slot is tried first and the loop ends
        // at the first link found, so one partner at most is changed.
        if (type == kCostumeViewLinkOwnerSlot)
            for (const uint8_t partner : {kCostumeViewUpperSlot, kCostumeViewLowerSlot})
            {
                const CItem* worn = FittingPreview::WornItem(player, partner);
                const uint32_t linked = worn ? FittingPreview::LinkedItemId(worn->GetID(), itemId) : 0;
                if (linked == 0) continue;
                // The linked form keeps the upgrade level and server id of the worn part. It is
                // built before EquipChange, so worn is not read once the slot has been changed.
                const CItem relinked(partner, linked, worn->GetUpgrade(), worn->GetServerID());
                player.EquipChange(&relinked, 0, partner);
                break;
            }
        const CItem item(type, itemId, record.upgradeLevel, static_cast<uint64_t>(record.serverId));
        player.EquipChange(&item, 0, type);
        // The row is looked up by the id in the cell, not by the linked id, so the sub models
        // follow the item the player has equipped.
        if (const tb_Item* row = tables.GetItem(static_cast<uint32_t>(record.itemId)); row && row->subModelId != 0)
            player.EquipSubModels(row->subModelId, row->id);
    }
}

// Rebuilds the look of the model from the cells: strip, dress the shape parts, dress the costumes,
// then bring pose, effects, set info and marks up to date. Cell changes must be finished before
// the call.
void EquipmentDialog_cl::DressWornParts()
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    player->GetSetItemEffectList();
    player->DetachRenderEffects();
    // DressWornGroup merely skips hidden parts and empty cells, so a part left on from before
    // would stay visible without this stripping.
    for (int32_t position = 0; position < kVisiblePositions; ++position)
        if (const uint8_t type = CostumeViewModelSlot(position); FittingPreview::WornItem(*player, type))
            player->EquipChange(nullptr, 0, type);
    const std::array<int32_t, kVisiblePositions> covers = CostumeCoverTable();
    DressWornGroup(*player, kGearContainer, covers);
    DressWornGroup(*player, kCostumeContainer, covers);
    // The pose changes just inside a maze: without a weapon the character drops the battle pose
    // and stands, with one it takes the pose. Outside a maze neither branch runs.
    const bool inMaze = CPacketParser::GetInstance().IsInMaze();
    if (!FittingPreview::WornItem(*player, kCostumeViewWeaponSlot) && inMaze)
    {
        player->ChangeBattlePose(0, 0);
        player->ChangeMotion(eMotion_Stand, 0, 1);
    }
    else if (FittingPreview::WornItem(*player, kCostumeViewWeaponSlot) && inMaze)
        player->ChangeBattlePose(1, 1);
    // The effects detached before stripping return once the model is dressed. The marks come last
    // because they compare the cells with what the model now wears.
    player->ReattachRenderEffects();
    RefreshSetInfo();
    ShowCostumeViewMarks();
}

void EquipmentDialog_cl::RefreshSetInfo()
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    // The list is copied by value, so the comparison below still has the old effects after the
    // refresh.
    const std::vector<uint32_t> effectsBefore = player->GetSetItemEffectList();
    std::vector<uint32_t> effectsAfter;
    player->RefreshSetItemEffects(effectsAfter);
    // The set skills are replaced only when the lists differ. The comparison heeds order, so {3,
    // 5} against {5, 3} counts as a change.
    if ((!effectsBefore.empty() || !effectsAfter.empty()) && effectsBefore != effectsAfter)
        player->SetItemSkills().Set(std::move(effectsAfter));
    ShowGestureIcons();
}

// Only what the character actually shows is marked: a worn part whose item is on the model (a linked item counting
// for slots 6 and 11), with the slots its item script covers.
void EquipmentDialog_cl::ShowCostumeViewMarks()
{
    // The movie's marks are cleared before the player is looked up, so old marks go even when
    // there is no character to compare with.
    if (HasFlashRoot()) InvokeRoot("ClearCostumeViewMark");
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t slot = 0; slot < kVisiblePositions; ++slot)
        for (const int32_t group : {kGearGroup, kCostumeGroup})
        {
            const int32_t kind = KindOfGroup(group);
            VUserInterfaceItem* cell = FindSlot(kind, slot);
            if (!cell || !HoldsItem(*cell)) continue;
            // Shape part and costume of one position are both compared with the same worn model
            // item, and the id decides which of them is marked.
            const CItem* worn = FittingPreview::WornItem(*player, CostumeViewModelSlot(slot));
            if (!worn) continue;
            const tb_Item* row = cell->GetItemRow();
            const bool linkedSlot = slot == kCostumeViewLinkedMarkSlots[0] || slot == kCostumeViewLinkedMarkSlots[1];
            const auto wornId = static_cast<int32_t>(worn->GetID());
            // If the item in slot 6 has id 500 and Alter 720, a worn 500 or 720 earns the mark. In
            // slot 3 a worn 720 would not.
            if (wornId != cell->GetItem().itemId && !(linkedSlot && row && row->Alter != 0 && wornId == static_cast<int32_t>(row->Alter)))
                continue;
            MarkCostumeView(group, slot);
            if (const tb_item_script* script = tables.FindItemScript(row->Item_Script_ID))
                for (const uint8_t key : script->f8_12)
                {
                    // The owner's group picks the key table, so the covered slots are marked in
                    // the same group as the owner.
                    const int32_t covered = key == 0 ? -1 : GetEquipSlotIndexByTab(key, group == kCostumeGroup);
                    if (covered >= 0 && covered < kVisiblePositions) MarkCostumeView(group, covered);
                }
        }
}

// Sets the mark twice: in the movie, where shape slot 4 is index 24, and on the cell, where
// IsItemEquipped reads it for wantMark.
void EquipmentDialog_cl::MarkCostumeView(int32_t group, int32_t slot)
{
    int32_t movieIndex = 0;
    if (!SlotToScaleformIndex(group, slot, movieIndex)) return;
    InvokeRoot("SetCostumeViewMark", VScaleformValueArg{VScaleformValue(movieIndex), VScaleformValue(true)});
    if (VUserInterfaceItem* cell = FindSlot(KindOfGroup(group), slot)) cell->SetDialogMark(1);
}

// The gestures the worn sets unlock, two places at most.
void EquipmentDialog_cl::ShowGestureIcons()
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    std::array<std::u16string, 2> icons;
    std::array<std::u16string, 2> names;
    // Counts gestures found, not effects read, so effects without a gesture leave no gap between
    // the two places.
    size_t filled = 0;
    for (const uint32_t effect : player->GetSetItemEffectList())
    {
        if (filled == icons.size()) break;
        const tb_Gesture* gesture = tables.FindGesture(static_cast<uint16_t>(effect));
        if (!gesture) continue;
        icons[filled] = std::u16string(gesture->iconName);
        // A name id missing from the string table leaves the name empty, but the icon is still
        // shown.
        names[filled] = tables.FindUIString(gesture->nameTextId) ? GetUIString(gesture->nameTextId) : std::u16string();
        ++filled;
    }
    InvokeRoot("SetCostumeGestureIcon", VScaleformValueArg{VScaleformValue(icons[0]), VScaleformValue(icons[1]),
                                                           VScaleformValue(names[0]), VScaleformValue(names[1])});
}
