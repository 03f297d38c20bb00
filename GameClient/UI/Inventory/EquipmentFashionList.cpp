// The equipment window's fashion tab beside its preview: the list of looks by group, what is chosen for the
// previewed class, the choices the movie makes and the server's appearance answers. The window keeps a catalogue
// of its own for it (the owned appearances and a selection per class), apart from the cash shop's.
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include <charconv>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kFashionFirstGroupText = 24546;
// The movie's kind numbers fall into two ranges: 0 to 3 are looks and 11 to 23 are items.
// OnFashionItemSelect ignores a kind in neither, such as 7.
constexpr int32_t kFashionLastLookKind = 3;
constexpr int32_t kFashionFirstItemKind = 11;
constexpr int32_t kFashionLastItemKind = 23;
constexpr uint8_t kFashionWeaponSlot = 0;
constexpr uint8_t kFashionBattleSlot = 14;
// Compared with a classification's itemType, not with a model slot or a movie kind, although 22
// also lies within the item kinds 11 to 23.
constexpr uint8_t kFashionCostumePieceType = 22;
constexpr int32_t kFashionUpperBasePart = 3;
constexpr int32_t kFashionUpperBaseSlot = 8;
constexpr int32_t kFashionLowerBasePart = 6;
constexpr int32_t kFashionLowerBaseSlot = 15;

// Ids go to the movie as decimal text, so a 64-bit server id arrives whole; FashionReadDecimal
// turns the same form back into a number.
std::u16string FashionDecimal(int64_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// An id without a table row gives an empty text, so its category is still added, with a blank
// name.
std::u16string FashionText(uint16_t id)
{
    return GameTableManager::GetInstance()->FindUIString(id) ? GetUIString(id) : std::u16string();
}

// A decimal text of the movie; false for one that is not a whole number of 64 bits.
bool FashionReadDecimal(const std::string& text, int64_t& value)
{
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "12a". A leading minus is accepted; a leading space or plus sign is not, and a number beyond
    // 64 bits sets the error.
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    return !text.empty() && error == std::errc() && stop == end;
}

// useKind holds a character code, so the comparison is with the digits '5' and '6', not with the
// numbers 5 and 6.
bool FashionIsPackage(uint8_t useKind)
{
    return useKind == '5' || useKind == '6';
}
} // namespace

void EquipmentDialog_cl::OnAppearanceLoad(const STItemAppearanceInfo& list)
{
    // The list is kept before the catalogue check, so GetFashionSlots answers with the latest
    // entries even while the window has no catalogue. A load replaces the earlier entries;
    // OnCashItemsBought adds to them.
    m_fashionSlots = list.entries;
    if (!m_fashionCatalogue) return;
    m_fashionCatalogue->LoadOwnedAppearances(list.entries);
    BuildFashionList();
    ShowFashionSelection();
}

void EquipmentDialog_cl::OnCashItemsBought(const STItemAppearanceInfo& list)
{
    m_fashionSlots.insert(m_fashionSlots.end(), list.entries.begin(), list.entries.end());
    if (!m_fashionCatalogue || list.entries.empty()) return;
    m_fashionCatalogue->AddOwnedAppearances(list.entries);
    BuildFashionList();
    ShowFashionSelection();
}

void EquipmentDialog_cl::OnAppearanceUpdate(const STItemSerialShortInfo& record)
{
    if (!m_fashionCatalogue) return;
    m_fashionCatalogue->AddOwnedAppearance(record);
    BuildFashionList();
    ShowFashionSelection();
}

void EquipmentDialog_cl::OnAppearanceEquip(const std::array<int16_t, 4>& changes)
{
    // Kept even when the window is closed; the rest needs an open window, the player and the
    // catalogue.
    m_selectedFashion = changes;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!IsOpen() || !me || !m_fashionCatalogue) return;
    const int32_t classId = me->GetClassId();
    // A 0 means that the kind stayed as it was, so it must not overwrite the choice: {0, 12, 0, 0}
    // tries on only look 12 of kind 1.
    for (int32_t kind = 0; kind < PlayerCustomize::kKinds; ++kind)
        if (changes[static_cast<size_t>(kind)] != 0)
            m_fashionCatalogue->TryOnAppearance(classId, kind, changes[static_cast<size_t>(kind)]);
    m_fashionCatalogue->InitSelection(classId);
    // Looked up only after the choices and InitSelection, so the movie is told the state they
    // leave behind.
    const FittingState* state = m_fashionCatalogue->FindFitting(classId);
    if (HasFlashRoot() && state)
        for (const auto& [kind, value] : state->mapChosenLook)
            InvokeRoot("SetSelectFashionItem", VScaleformValueArg{VScaleformValue(kind), VScaleformValue(FashionDecimal(value))});
    // The choices above are stored under the player's class, while this dresses the model for
    // m_previewClass; they show on the model only when the two are the same.
    ApplyFashionToPreview();
}

void EquipmentDialog_cl::BuildFashionList()
{
    const CPlayer* model = PreviewCharacter();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a preview model the movie keeps the list it has, because this return comes before
    // the clearing.
    if (!model || !me || !m_fashionCatalogue) return;
    const FittingState* state = m_fashionCatalogue->FindFitting(m_previewClass);
    InvokeRoot("ClearFashionList");
    for (int32_t kind = 0; kind < PlayerCustomize::kKinds; ++kind)
    {
        InvokeRoot("AddFashionCategory",
                   VScaleformValueArg{VScaleformValue(kind), VScaleformValue(FashionText(static_cast<uint16_t>(kFashionFirstGroupText + kind)))});
        // The look passed to FashionRows as the one shown: the character's actual appearance on
        // the player's own class, the catalogue's choice on another class, and 0 when that class
        // has no fitting or no choice of this kind.
        int32_t shown = 0;
        if (m_previewClass == me->GetClassId())
            shown = me->Customize().GetAppearance()[static_cast<size_t>(kind)];
        else if (state && state->mapChosenLook.contains(kind))
            shown = state->mapChosenLook.at(kind);
        for (const tb_Appearance* row : m_fashionCatalogue->FashionRows(kind, shown, model->GetClassId()))
            InvokeRoot("AddFashionItem", VScaleformValueArg{VScaleformValue(kind), VScaleformValue(FashionDecimal(row->id)),
                                                            VScaleformValue(CashItemCatalogue::FashionIcon(*row))});
    }
}

void EquipmentDialog_cl::ShowFashionSelection()
{
    if (!HasFlashRoot() || !m_fashionCatalogue) return;
    // Reset before the fitting is looked up, so a class without one ends with nothing selected
    // instead of keeping the marks of the class shown before.
    InvokeRoot("ResetItemSelected");
    const FittingState* state = m_fashionCatalogue->FindFitting(m_previewClass);
    if (!state) return;
    const auto select = [this](int32_t id) { InvokeRoot("SetItemSelected", VScaleformValueArg{VScaleformValue(id), VScaleformValue(true)}); };
    for (const int32_t productId : state->aWornProducts)
        select(productId);
    if (state->nFurnitureProduct != 0) select(state->nFurnitureProduct);
    // The fitting holds pointers to item slots, and a slot may be empty by now, so each is checked
    // first. The classification row is needed too, as it supplies the slot type the movie selects
    // by.
    for (const VUserInterfaceItem* slot : state->aWornSlots)
        if (slot && !slot->IsEmpty() && slot->GetClassifyRow())
            InvokeRoot("SetSelectCostumeItem",
                       VScaleformValueArg{VScaleformValue(static_cast<int32_t>(slot->GetClassifyRow()->SlotType)),
                                          VScaleformValue(FashionDecimal(slot->GetItem().serverId))});
    for (const auto& [kind, value] : state->mapChosenLook)
        InvokeRoot("SetSelectFashionItem", VScaleformValueArg{VScaleformValue(kind), VScaleformValue(FashionDecimal(value))});
}

// The tooltip code is shared with the cash shop but reads this window's own catalogue; without one
// nothing is shown.
void EquipmentDialog_cl::OnFashionIconMouseOver(const VOnExternalInterfaceCall& call)
{
    if (m_fashionCatalogue) CashShopUI_cl::ShowFashionIconTooltip(*m_fashionCatalogue, call.Arg(0).GetInt(), call.Arg(1).GetString());
}

void EquipmentDialog_cl::OnFashionItemSelect(const VOnExternalInterfaceCall& call)
{
    // SelectFashionLook and SelectFashionItem use the player and the catalogue without checking
    // them again, so a new caller has to make the same checks first.
    if (!m_Preview.HasScene() || !PreviewCharacter() || !CObjectMng::FindMyPlayer() || !m_fashionCatalogue) return;
    const int32_t kind = call.Arg(0).GetInt();
    int64_t id = 0;
    if (!FashionReadDecimal(call.Arg(1).GetString(), id))
    {
        CDebugLog::GetInstance()->ShowLog(0, "EquipmentDialog_cl::OnFashionItemSelect bad id(%d)", kind);
        return;
    }
    // Looks are stored as 16-bit numbers, so an id outside that range is dropped here instead of
    // being cut short later: 40000 for kind 1 does nothing. Item ids are server ids and keep all
    // 64 bits.
    if (kind >= 0 && kind <= kFashionLastLookKind && id >= INT16_MIN && id <= INT16_MAX)
        SelectFashionLook(kind, static_cast<int32_t>(id));
    else if (kind >= kFashionFirstItemKind && kind <= kFashionLastItemKind)
        SelectFashionItem(id);
}

// On the player's own class the character itself changes, so the server is asked; another class's choice stays
// in the catalogue.
void EquipmentDialog_cl::SelectFashionLook(int32_t kind, int32_t value)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (m_previewClass != me->GetClassId())
    {
        m_fashionCatalogue->TryOnAppearance(m_previewClass, kind, value);
        return;
    }
    // The request starts from the character's appearance override, not from the appearance
    // BuildFashionList reads. Nothing is stored here; the change reaches the catalogue and the
    // preview through OnAppearanceEquip.
    const std::array<int16_t, 4> looks =
        m_fashionCatalogue->AppearanceRequest(me->Customize().GetAppearanceOverride(), kind, value);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_APPEARANCE_EQUIP(CashShopUI_cl::AppearanceEquipValue(looks));
}

void EquipmentDialog_cl::SelectFashionItem(int64_t serverId)
{
    // The inventory is searched first, then the worn slots of this window. An id found in neither,
    // for instance of an item that has since gone, changes nothing.
    const VUserInterfaceItem* slot = nullptr;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) slot = inventory->FindByServerId(serverId);
    if (!slot) slot = FindItemSlotBySerial(serverId);
    if (slot) m_fashionCatalogue->ToggleOwnedItem(m_previewClass, slot);
}

// The model slot comes from the item's classification; a null item or one without a classification
// row leaves the model as it is. With skipBattleSlot a part for slot 14 is left out.
void EquipmentDialog_cl::WearFashionPart(CPlayer& model, const tb_Item* item, bool skipBattleSlot) const
{
    const tb_Item_Classify* classify = item ? GameTableManager::GetInstance()->FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify) return;
    const uint8_t type = VGamePlugInSceneManager::GenerateCItemType(classify->SlotType);
    if (skipBattleSlot && type == kFashionBattleSlot) return;
    FittingPreview::DressPart(model, item, type);
}

void EquipmentDialog_cl::ApplyFashionToPreview()
{
    CPlayer* model = PreviewCharacter();
    if (!model || !m_Preview.HasScene() || !m_fashionCatalogue) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Paired with ReattachRenderEffects after the last part is dressed. A return added between the
    // two would leave the model without its effects.
    model->DetachRenderEffects();
    const tb_Character_Info* row = model->GetCharacterInfo();
    if (row)
    {
        if (const uint32_t upper = row->BasePartId(kFashionUpperBasePart))
            model->ChangePartsBaseEquip(static_cast<int32_t>(upper), kFashionUpperBasePart, kFashionUpperBaseSlot);
        if (const uint32_t lower = row->BasePartId(kFashionLowerBasePart))
            model->ChangePartsBaseEquip(static_cast<int32_t>(lower), kFashionLowerBasePart, kFashionLowerBaseSlot);
    }
    // Every slot is dressed with no item before the selection goes on, so no part of an earlier
    // selection stays. The order from here matters: weapon, then worn items, then products, so a
    // product is dressed last where two share a slot.
    for (uint8_t slot = 0; slot < FittingPreview::kEquipSlots; ++slot)
        FittingPreview::DressPart(*model, nullptr, slot);
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CItem* weapon = me && m_previewClass == me->GetClassId() ? FittingPreview::WornItem(*me, kFashionWeaponSlot) : nullptr;
    // The player's own weapon counts only when the preview shows the player's class. Otherwise, or
    // with no weapon worn, the class's default weapon is taken; without a character row the id is
    // 0 and no weapon is put on.
    const uint32_t weaponId = weapon ? weapon->GetID() : row ? row->DefaultWeaponItemId() : 0;
    if (const tb_Item* weaponRow = weaponId != 0 ? tables.GetItem(weaponId) : nullptr)
        FittingPreview::DressPart(*model, weaponRow, kFashionWeaponSlot);
    const FittingState& state = m_fashionCatalogue->Fitting(m_previewClass);
    for (const VUserInterfaceItem* slot : state.aWornSlots)
        if (slot && !slot->IsEmpty()) WearFashionPart(*model, slot->GetItemRow(), true);
    for (const int32_t productId : state.aWornProducts)
    {
        const CashItemInfo* product = m_fashionCatalogue->GetCashItem(productId);
        if (!product || !product->pItem || !product->pItemClassify) continue;
        if (!FashionIsPackage(product->pItemClassify->useKind))
        {
            WearFashionPart(*model, product->pItem, false);
            continue;
        }
        // A package is not worn itself: its contents are looked up by the product's item id, and
        // only those whose classification has item type 22 go on.
        const tb_Item_Package* package = tables.GetItemPackage(product->pItem->id);
        if (!package) continue;
        for (const int32_t id : package->itemIds)
        {
            // The sign is checked before the cast, since an entry of -1 would otherwise become
            // item id 4294967295.
            const tb_Item* inner = id > 0 ? tables.GetItem(static_cast<uint32_t>(id)) : nullptr;
            const tb_Item_Classify* classify = inner ? tables.FindItemClassify(inner->Item_Classify) : nullptr;
            if (classify && classify->itemType == kFashionCostumePieceType) WearFashionPart(*model, inner, false);
        }
    }
    model->ReattachRenderEffects();
    // Starts from the model's present looks, so a kind without a choice keeps its value. The range
    // check guards the index into the four entries.
    std::array<int16_t, 4> looks = model->Customize().GetAppearance();
    for (const auto& [kind, value] : state.mapChosenLook)
        if (kind >= 0 && kind < PlayerCustomize::kKinds) looks[static_cast<size_t>(kind)] = static_cast<int16_t>(value);
    model->Customize().SetAppearance(looks, model->Customize().GetAppearanceOverride());
    // A second pass once the whole set is stored. With the choices 1 to 205 and 2 to 0, both
    // values enter the set, but only look 205 of kind 1 is applied by ChangeCustomize.
    for (const auto& [kind, value] : state.mapChosenLook)
        if (kind >= 0 && kind < PlayerCustomize::kKinds && value != 0) model->ChangeCustomize(value, kind);
    // Read after all dressing is done. Worn items skipped slot 14 above, so within this method
    // only a product can fill it and bring the first argument to 1.
    model->ChangeBattlePose(FittingPreview::WornItem(*model, kFashionBattleSlot) ? 1 : 0, 1);
    model->Summons().DestroySummons();
}
