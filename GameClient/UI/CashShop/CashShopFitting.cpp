// What the fitting model can wear of the player's own possessions (the owned looks, the owned costume items), the
// gestures it can play, the marks of what it wears, and the small preview and banner setters.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <set>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// Fills the movie's lists for the fitting model: the looks and costume items the player owns, the
// gestures the model can play and the marks on what it wears. MakeFashionList sends the clearing
// call and MakeCostumeList the completing one; between them each entry is a call of its own, while
// the gestures go out in a single call. Gestures and marks are drawn from the FittingState of
// m_iPreviewClass. MakeGestureBtnList also keeps its result in m_aGestureList, in the order sent.
// The setters at the end only pass values on to the movie.
constexpr int32_t kFittingGroups = 4;
constexpr uint16_t kFittingFirstGroupText = 24546;
constexpr uint8_t kFittingWearUse = 1;
constexpr int32_t kFittingClassGestureStep = 1000;
constexpr int32_t kFittingBaseGestures[] = {0, 1, 101, 102};
constexpr uint8_t kFittingStanceNormalOnly = 1;
constexpr uint8_t kFittingStanceBattleOnly = 2;
constexpr uint8_t kFittingPackageItems = 15;

std::u16string FittingText(uint16_t id)
{
    // An id without a row in the UI string table gives an empty text.
    return GameTableManager::GetInstance()->FindUIString(id) ? GetUIString(id) : std::u16string();
}

std::u16string FittingDecimal(int64_t value)
{
    // Ids go to the movie as text because a movie number is a double, exact only up to 2^53, while
    // a server id has 64 bits. ShowFashionIconTooltip parses the same decimal form back.
    return OS::Utf8ToUtf16(std::to_string(value));
}

// An icon name with ".png", empty when the name is shorter than two characters.
bool FittingIsPackage(uint8_t useKind)
{
    // Both kinds are packages; MakeGestureBtnList counts the contents of such a product and not
    // the product's own item.
    return useKind == 53 || useKind == 54;
}

// A slot whose item is there and shows (its hidden mark clear).
bool FittingShownSlot(const VUserInterfaceItem* slot)
{
    return slot && !slot->IsEmpty() && slot->GetItemRow() && (slot->GetItemFlags() & VUserInterfaceItem::kItemDimmed) == 0;
}
} // namespace

void CashShopUI_cl::MakeFashionList() const
{
    const CPlayer* model = PreviewPlayer();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Nothing has been cleared yet, so without a model or a player the movie's list stays as it
    // was.
    if (!model || !me) return;
    const FittingState* state = m_Catalogue.FindFitting(m_iPreviewClass);
    InvokeRoot("ClearFashionList");
    for (int32_t group = 0; group < kFittingGroups; ++group)
    {
        // The group names are consecutive text ids, from 24546 for group 0 to 24549 for group 3.
        InvokeRoot("AddFashionCategory",
                   VScaleformValueArg{VScaleformValue(group),
                                      VScaleformValue(FittingText(static_cast<uint16_t>(kFittingFirstGroupText + group)))});
        int32_t shown = 0;
        // A model of the player's own class takes the look from the character itself. For another
        // class it is the look chosen in that class's fitting state, or 0 when there is no state
        // or no choice for the group.
        if (model->GetClassId() == me->GetClassId())
            shown = me->Customize().GetAppearance()[static_cast<size_t>(group)];
        else if (state && state->mapChosenLook.contains(group))
            shown = state->mapChosenLook.at(group);
        for (const tb_Appearance* row : m_Catalogue.FashionRows(group, shown, model->GetClassId()))
            InvokeRoot("AddFashionItem", VScaleformValueArg{VScaleformValue(group), VScaleformValue(FittingDecimal(row->id)),
                                                            VScaleformValue(CashItemCatalogue::FashionIcon(*row))});
    }
}

void CashShopUI_cl::MakeCostumeList() const
{
    const CPlayer* model = PreviewPlayer();
    if (!model || !CObjectMng::FindMyPlayer()) return;
    // Keyed by server id, so an item met twice is listed once and the list runs in ascending id,
    // not in slot order. The map holds the item records themselves, so the sending loop does not
    // go back to the slots.
    std::map<int64_t, STItemInfo> owned;
    const auto take = [&owned, model](const VUserInterfaceItem* slot)
    {
        if (!slot || slot->IsEmpty() || !slot->GetItemRow() || !slot->GetClassifyRow()) return;
        // The item is compared with the model's class, not the player's: a preview of another
        // class lists what the player holds for that class.
        if (slot->GetClassifyRow()->useKind != kFittingWearUse || slot->GetItemRow()->classId != model->GetClassId()) return;
        owned.emplace(slot->GetItem().serverId, slot->GetItem());
    };
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>())
        for (const int32_t kind : {EquipmentDialog_cl::kGearContainer, EquipmentDialog_cl::kCostumeContainer})
            for (int32_t slot = 0; slot < EquipmentDialog_cl::kVisiblePositions; ++slot)
                take(equipment->FindSlot(kind, slot));
    if (const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
        for (const int32_t kind : {InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer,
                                   InventoryDialog_cl::kCashContainer})
            if (const ItemSlotArray* slots = inventory->GetSlotArray(kind))
                for (int32_t slot = 0; slot < slots->GetSize(); ++slot)
                    take(slots->Cell(slot));
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (const auto& [serverId, item] : owned)
    {
        const tb_Item* row = item.itemId > 0 ? tables.GetItem(static_cast<uint32_t>(item.itemId)) : nullptr;
        const tb_Item_Classify* classify = row ? tables.FindItemClassify(row->Item_Classify) : nullptr;
        // A classification that has gone cuts the list short, the completion call with it.
        if (!classify) return;
        const tb_item_script* script = tables.FindItemScript(row->Item_Script_ID);
        // The category goes out before its item each time, so two items with the same SlotType
        // send it twice.
        InvokeRoot("AddCostumeCategory", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(classify->SlotType)),
                                                            VScaleformValue(FittingText(classify->kindNameTextId))});
        InvokeRoot("AddCostumeItem",
                   VScaleformValueArg{VScaleformValue(static_cast<int32_t>(classify->SlotType)),
                                      VScaleformValue(FittingDecimal(serverId)),
                                      VScaleformValue((script ? std::u16string(script->iconName) : std::u16string()) + u".png")});
    }
    // Sent also when the player owns nothing that fits, as the loop then simply does not run.
    InvokeRoot("CompleteAddCustomizeItem");
}

// Rule 1 shuts out stance 1 and rule 2 shuts out stance 0; other rules and other stance values
// pass. A null gesture is refused, which lets callers dereference it once this has returned true.
bool CashShopUI_cl::AcceptsGesture(const tb_Gesture* gesture, int32_t stance) const
{
    const CPlayer* model = PreviewPlayer();
    if (!gesture || !model) return false;
    if (gesture->poseRule == kFittingStanceNormalOnly && stance == 1) return false;
    if (gesture->poseRule == kFittingStanceBattleOnly && stance == 0) return false;
    return true;
}

void CashShopUI_cl::AddGesture(const tb_Gesture& gesture, bool fromSet)
{
    GestureEntry entry;
    entry.kind = static_cast<int32_t>(gesture.playMode);
    // The count comes from entry.texts, so animationNames must hold at least as many names.
    for (size_t i = 0; i < entry.texts.size(); ++i)
        entry.texts[i] = std::u16string(gesture.animationNames[i]);
    entry.fromSet = fromSet;
    entry.nameTextId = gesture.nameTextId;
    m_aGestureList.push_back(std::move(entry));
}

// Builds the list in two steps, first the base gestures of the class, then those earned by worn
// costume sets, and sends it whole. classId picks the base gestures only; the worn things come
// from m_iPreviewClass, so callers should keep the two in step.
void CashShopUI_cl::MakeGestureBtnList(int32_t classId)
{
    if (!HasFlashRoot()) return;
    // Cleared before the model is looked for, so that no gestures of an earlier model remain when
    // there is none. The movie is not called in that case.
    m_aGestureList.clear();
    CPlayer* model = PreviewPlayer();
    if (!model) return;
    FittingPreview::ResetModelMotion(*model);
    const int32_t stance = model->ClassStance().GetStanceValue();
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Class 3 looks up gestures 3000, 3001, 3101 and 3102. The largest id possible, 6102, fits the
    // uint16_t cast; a class outside 1 to 6 gets no base gestures.
    if (classId >= 1 && classId <= 6)
        for (const int32_t offset : kFittingBaseGestures)
        {
            const tb_Gesture* gesture = tables.FindGesture(static_cast<uint16_t>(classId * kFittingClassGestureStep + offset));
            if (AcceptsGesture(gesture, stance)) AddGesture(*gesture, false);
        }
    // Items of costume sets the model wears, each item row counted once per set.
    std::map<uint32_t, std::set<uint32_t>> setItems;
    // The inner set holds item ids, so the same item worn from a slot and as a shop product counts
    // once. An item whose costumeSetId is 0 belongs to no set.
    const auto count = [&setItems](const tb_Item* item)
    {
        if (item && item->costumeSetId != 0) setItems[item->costumeSetId].insert(item->id);
    };
    const FittingState& state = m_Catalogue.Fitting(m_iPreviewClass);
    for (const VUserInterfaceItem* slot : state.aWornSlots)
        if (slot) count(slot->GetItemRow());
    for (const int32_t productId : state.aWornProducts)
    {
        const CashItemInfo* product = m_Catalogue.GetCashItem(productId);
        if (!product || !product->pItem) continue;
        // A product without a classification is counted as a single item, like any product that is
        // not a package.
        if (!product->pItemClassify || !FittingIsPackage(product->pItemClassify->useKind))
        {
            count(product->pItem);
            continue;
        }
        // The walk ends at 15 ids or at the end of the row, whichever comes first. Ids of zero or
        // less are passed over, and count ignores the null of an id without an item.
        if (const tb_Item_Package* package = tables.GetItemPackage(product->pItem->id))
            for (size_t i = 0; i < kFittingPackageItems && i < package->itemIds.size(); ++i)
                if (package->itemIds[i] > 0) count(tables.GetItem(static_cast<uint32_t>(package->itemIds[i])));
    }
    // The map is ordered, so set gestures follow ascending set id whatever the order in which
    // things were put on.
    for (const auto& [setId, items] : setItems)
    {
        const tb_Item_CostumeSet* set = tables.FindItemCostumeSet(setId);
        if (!set) continue;
        const std::pair<uint8_t, uint32_t> steps[] = {
            {set->step1Count, set->step1EffectId}, {set->step2Count, set->step2EffectId}, {set->step3Count, set->step3EffectId}};
        // Steps add up instead of replacing each other: with required counts 2, 3 and 5 and three
        // different items worn, the first two gestures are added and the third is not. An effect
        // id of 0 adds nothing.
        for (const auto& [required, gestureId] : steps)
        {
            if (gestureId == 0 || required > items.size()) continue;
            const tb_Gesture* gesture = tables.FindGesture(static_cast<uint16_t>(gestureId));
            if (AcceptsGesture(gesture, stance)) AddGesture(*gesture, true);
        }
    }
    // One flat argument list with two values per gesture, its name and then whether a set gave it,
    // so three gestures make six values. An empty list is sent as well, as a call without values.
    std::vector<VScaleformValue> values;
    for (const GestureEntry& entry : m_aGestureList)
    {
        values.emplace_back(ShopUIText(entry.nameTextId));
        values.emplace_back(entry.fromSet);
    }
    InvokeRoot("MakeGestureBtnList", VScaleformValueArg(std::move(values)));
    if (!m_aGestureList.empty()) model->ChangeMotion(eMotion_Stand, 1, 1);
}

void CashShopUI_cl::SetItemSelected() const
{
    // The reset goes out before the state is looked for, so a class without a fitting state gets
    // the reset and no marks after it.
    InvokeRoot("ResetItemSelected");
    const FittingState* state = m_Catalogue.FindFitting(m_iPreviewClass);
    if (!state) return;
    for (const int32_t productId : state->aWornProducts)
        InvokeRoot("SetItemSelected", VScaleformValueArg{VScaleformValue(productId), VScaleformValue(true)});
    // Furniture is kept apart from the worn products, and 0 means that none is chosen.
    if (state->nFurnitureProduct != 0)
        InvokeRoot("SetItemSelected", VScaleformValueArg{VScaleformValue(state->nFurnitureProduct), VScaleformValue(true)});
    // Emptied or hidden slots get no mark. The mark names the item by the same SlotType and
    // decimal server id that MakeCostumeList sent, which is how the two calls refer to one entry.
    for (const VUserInterfaceItem* slot : state->aWornSlots)
        if (FittingShownSlot(slot) && slot->GetClassifyRow())
            InvokeRoot("SetSelectCostumeItem",
                       VScaleformValueArg{VScaleformValue(static_cast<int32_t>(slot->GetClassifyRow()->SlotType)),
                                          VScaleformValue(FittingDecimal(slot->GetItem().serverId))});
    // Group and decimal look id repeat what AddFashionItem was given in MakeFashionList, so both
    // must keep the same form.
    for (const auto& [group, look] : state->mapChosenLook)
        InvokeRoot("SetSelectFashionItem", VScaleformValueArg{VScaleformValue(group), VScaleformValue(FittingDecimal(look))});
}

void CashShopUI_cl::SetPreviewBtnEnable(bool first, bool second, bool third, bool fourth) const
{
    InvokeRoot("SetPreviewBtnEnable", VScaleformValueArg{VScaleformValue(first), VScaleformValue(second),
                                                         VScaleformValue(third), VScaleformValue(fourth)});
}

void CashShopUI_cl::SetMouseControl(bool on) const
{
    InvokeRoot("SetMouseControl", VScaleformValueArg{VScaleformValue(on)});
}

// ShowFirstBanner passes true from two banners on, since a single one leaves nothing to turn to.
void CashShopUI_cl::SetBannerChangeBtnVisible(bool visible) const
{
    InvokeRoot("SetBannerChangeBtnVisible", VScaleformValueArg{VScaleformValue(visible)});
}

// Called by ShowFirstBanner when the server's banner list is empty; it shows a picture by path and
// needs no web page.
void CashShopUI_cl::LoadLocalBanner() const
{
    InvokeRoot("LoadLocalBanner", VScaleformValueArg{VScaleformValue("LocalizeImage/Cashshop/localBanner.png")});
}
