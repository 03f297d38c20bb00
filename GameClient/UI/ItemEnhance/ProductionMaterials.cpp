// The production dialog's material panel: the chosen recipe's product, default material, further materials, fate
// and gold costs, the production button's state and the tooltips of the list, the materials and the product.
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// These two choose which of the NPC's discounts CCustomerGradeMgr applies. The material one serves
// both RequiredCount and the rate sent to the movie, so the two must keep using the same value.
constexpr int32_t kGoldDiscount = 2;
constexpr int32_t kMaterialDiscount = 3;
constexpr uint16_t kFateLabelText = 443;
constexpr uint16_t kGoldLabelText = 444;
constexpr size_t kMaterialNameLength = 80;
constexpr int32_t kProductionOwner = ProductionDialog_cl::kDialogType;

// A script is looked up only through a found item, so a set script means the item is set too.
// Callers test the script alone and then read both.
struct MaterialRows
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
};

MaterialRows MaterialRowsOf(uint32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    MaterialRows rows;
    rows.item = itemId ? tables->GetItem(itemId) : nullptr;
    rows.script = rows.item ? tables->FindItemScript(rows.item->Item_Script_ID) : nullptr;
    return rows;
}

std::u16string MaterialName(const tb_item_script& script)
{
    return BoundedText(std::u16string(script.itemName), kMaterialNameLength);
}

std::string MaterialIconFile(const tb_item_script& script)
{
    return OS::Utf16ToUtf8(std::u16string(script.iconName)) + ".png";
}

// The inventory dialog is the source of the count. Without it the player counts as owning nothing,
// so any material with a required count above 0 falls short.
int32_t OwnedMaterialCount(uint32_t itemId)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory ? inventory->GetItemCount(static_cast<int32_t>(itemId)) : 0;
}

// A text of "Gold" would become "Gold :". A missing text gives an empty label, which the cost
// methods take as a sign not to draw the line.
std::u16string ProductionCostLabel(uint16_t textId)
{
    const tb_UI_String* text = GameTableManager::GetInstance()->FindUIString(textId);
    if (!text) return {};
    char16_t label[64];
    WideFormat64(label, u"%s :", std::u16string(text->text).c_str());
    return label;
}

// The panel's slot shows the item under this dialog's type and without a container. Its real place
// in the bag is kept apart, in m_defaultSlotNumber and m_defaultKind.
void BindToInventoryItem(VUserInterfaceItem& slot, const VUserInterfaceItem& inventorySlot)
{
    slot.Init(kProductionOwner, 0, 0, inventorySlot.GetItem(), VUserInterfaceItem::kNoContainer, true);
    slot.UpdateSlotInfo(true, 0);
}
} // namespace

// Having a credit entry for the NPC's key is enough here; how large the discount is gets decided
// where it is applied.
bool ProductionDialog_cl::HasCreditDiscount() const
{
    const tb_NPC* npc = NpcRow();
    return npc && CCustomerGradeMgr::GetInstance().GetNpcCredit(npc->creditKey) != nullptr;
}

// The default material is not discounted. With counts of 1 for material 0 and 10 for material 1,
// the first stays 1 and only the 10 goes through ApplyDiscount.
int32_t ProductionDialog_cl::RequiredCount(const tb_Make& recipe, size_t material) const
{
    const int32_t count = recipe.materialCounts[material];
    if (material == 0 || !HasCreditDiscount()) return count;
    return CCustomerGradeMgr::GetInstance().ApplyDiscount(kMaterialDiscount, count);
}

// An unused place in the recipe, id 0, or an id without an item row counts as fulfilled, so
// recipes with fewer than four materials pass. If a count of 10 is reduced to 9, owning 9 is
// enough.
bool ProductionDialog_cl::HasMaterial(const tb_Make& recipe, size_t material) const
{
    const uint32_t itemId = recipe.materialItemIds[material];
    if (itemId == 0 || !GameTableManager::GetInstance()->GetItem(itemId)) return true;
    return OwnedMaterialCount(itemId) >= RequiredCount(recipe, material);
}

// The row counts within the list as it is shown now, so after a rebuild the same number can mean
// another recipe. With five rows, 0 to 4 give a recipe, while -1 and 5 give null.
const tb_Make* ProductionDialog_cl::GetSelectedProduction() const
{
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int32_t>(m_shownList.size())) return nullptr;
    return m_shownList[static_cast<size_t>(m_selectedRow)];
}

int32_t ProductionDialog_cl::GetRecipeMaterialId() const
{
    const tb_Make* recipe = GetSelectedProduction();
    return recipe ? static_cast<int32_t>(recipe->materialItemIds[0]) : 0;
}

// This draws the given row but does not store it. The placing and the button check called from
// here read m_selectedRow, so callers must set that to the same row first.
void ProductionDialog_cl::SelectProduction(int32_t row)
{
    if (!HasMovieValue(kRootClip)) return;
    // The old lines go before the row is checked, so calling with -1 simply empties the list.
    InvokeRoot("SetMaterialListClear");
    if (row < 0 || row >= static_cast<int32_t>(m_shownList.size())) return;
    // Both costs are hidden before the product is looked up; otherwise a product without a script
    // would leave the previous recipe's costs on screen.
    InvokeRoot("SetMaterialFateVisible", VScaleformValueArg{VScaleformValue(false)});
    InvokeRoot("SetMaterialGoldVisible", VScaleformValueArg{VScaleformValue(false)});
    const tb_Make& recipe = *m_shownList[static_cast<size_t>(row)];
    const MaterialRows product = MaterialRowsOf(recipe.productItemId);
    if (!product.script) return;
    const std::u16string icon = std::u16string(product.script->iconName) + u".png";
    const std::u16string frame = GetSlotMaskIconPath(product.item->grade);
    SetMaterialOutputSlot(&icon, &frame);
    InvokeRoot("SetVisibleNumBox", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(product.item->maxStack))});
    // The costs must come before the materials: they set m_fateSufficient and m_goldSufficient,
    // which the button check inside ShowDefaultMaterial already reads.
    SetMaterialFate(recipe.fateCost);
    SetMaterialGold(recipe.goldCost);
    ShowDefaultMaterial(recipe);
    // Starts at 1 because material 0 has its own slot and was handled just above.
    for (size_t material = 1; material < kMaterialCount; ++material)
        ShowMaterialLine(recipe, material);
    // ShowDefaultMaterial can return without touching the button when the material has no script,
    // so the state is settled once more here.
    UpdateProductionState(false);
}

// The default material's line, its slot again from the remembered server id, and the item placed by itself when
// the player holds enough of it.
void ProductionDialog_cl::ShowDefaultMaterial(const tb_Make& recipe)
{
    const MaterialRows rows = MaterialRowsOf(recipe.materialItemIds[0]);
    if (!rows.script) return;
    const int32_t owned = OwnedMaterialCount(recipe.materialItemIds[0]);
    const int32_t required = recipe.materialCounts[0];
    InvokeRoot("SetDefaultMaterial",
               VScaleformValueArg{VScaleformValue(MaterialName(*rows.script)), VScaleformValue(MaterialIconFile(*rows.script)),
                                  VScaleformValue(GetSlotMaskIconPath(rows.item->grade)), VScaleformValue(owned),
                                  VScaleformValue(required), VScaleformValue(owned >= required ? 1 : 0),
                                  VScaleformValue(static_cast<int32_t>(rows.item->grade))});
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A slot filled earlier is bound again to the item with the remembered server id, which finds
    // it even if it moved in the bag. If the item is gone, for example used up by the last
    // production, the slot is emptied.
    if (!m_defaultMaterial.IsEmpty())
    {
        if (const VUserInterfaceItem* held = inventory ? inventory->FindByServerId(m_defaultServerId) : nullptr)
            BindToInventoryItem(m_defaultMaterial, *held);
        else
        {
            m_defaultMaterial.MarkEmpty();
            m_defaultMaterial.UpdateSlotInfo(false, 0);
        }
    }
    // A required count of 0 also gets here, since owning 0 is enough. FindSlotByItemId may then
    // find no item, which is harmless because PlaceDefaultMaterial does not look at the slot for
    // such a recipe.
    if (owned >= required && inventory)
    {
        PlaceDefaultMaterial(inventory->FindSlotByItemId(static_cast<int32_t>(recipe.materialItemIds[0])));
        return;
    }
    // Too few are held, so the slot shows only the material's icon as a hint of what belongs
    // there.
    UpdateProductionState(false);
    InvokeRoot("SetDefaultMaterialIcon", VScaleformValueArg{VScaleformValue(MaterialIconFile(*rows.script))});
}

// The list shows the recipe's own count with its enough flag; the button follows the reduced count.
void ProductionDialog_cl::ShowMaterialLine(const tb_Make& recipe, size_t material) const
{
    const MaterialRows rows = MaterialRowsOf(recipe.materialItemIds[material]);
    if (!rows.script) return;
    const int32_t owned = OwnedMaterialCount(recipe.materialItemIds[material]);
    const int32_t count = recipe.materialCounts[material];
    // The movie receives the full count and the rate separately. With a count of 10, 9 owned and a
    // discount down to 9, the line's enough flag is 0 while HasMaterial accepts the material.
    const double rate = HasCreditDiscount() ? CCustomerGradeMgr::GetInstance().GetDiscountRate(kMaterialDiscount) : 0.0;
    InvokeRoot("SetMaterialList",
               VScaleformValueArg{VScaleformValue(MaterialName(*rows.script)), VScaleformValue(MaterialIconFile(*rows.script)),
                                  VScaleformValue(GetSlotMaskIconPath(rows.item->grade)), VScaleformValue(owned),
                                  VScaleformValue(count), VScaleformValue(owned >= count ? 1 : 0),
                                  VScaleformValue(static_cast<int32_t>(rows.item->grade)), VScaleformValue(rate)});
}

// This also drops the selected recipe, so a caller that wants a new one must set the row
// afterwards. Without the movie nothing changes, the selection included.
void ProductionDialog_cl::ClearDefaultMaterial()
{
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetDefaultMaterialIcon");
    InvokeRoot("SetDefaultMaterial");
    m_selectedRow = -1;
    m_defaultMaterial.MarkEmpty();
    m_defaultMaterial.UpdateSlotInfo(false, 0);
}

// Reached both from a drop by the player and from ShowDefaultMaterial, so both follow the same
// rules. A false result leaves the slot and the remembered place as they were.
bool ProductionDialog_cl::PlaceDefaultMaterial(VUserInterfaceItem* slot)
{
    const tb_Make* recipe = GetSelectedProduction();
    if (!recipe || !HasMovieValue(kRootClip)) return false;
    // Storing 0 instead of -1 marks the place as settled, which lets OnProductionMotionEnd go on
    // for a recipe that needs no default material.
    if (recipe->materialCounts[0] == 0)
    {
        m_defaultSlotNumber = 0;
        m_defaultKind = 0;
        m_defaultServerId = 0;
        UpdateProductionState(false);
        return true;
    }
    // Only the recipe's own material 0 is accepted; any other item, an empty slot or null is
    // turned down before anything is changed.
    if (!slot || slot->IsEmpty() || static_cast<uint32_t>(slot->GetItem().itemId) != recipe->materialItemIds[0])
        return false;
    InvokeRoot("SetDefaultMaterialIcon", VScaleformValueArg{VScaleformValue("")});
    m_defaultMaterial.CopyFrom(*slot);
    BindToInventoryItem(m_defaultMaterial, *slot);
    // The place is read from the inventory's slot, not from the dialog's copy, which was just
    // bound without a container.
    m_defaultSlotNumber = slot->GetContainerSlot();
    m_defaultKind = slot->GetContainerKind();
    // The server id is what later finds this item again, both to refresh the slot and to release
    // its mark on closing.
    m_defaultServerId = slot->GetItem().serverId;
    UpdateProductionState(false);
    return true;
}

// The gold and fate flags are those left by the last SetMaterialGold and SetMaterialFate, not
// compared again here. Money gained while the dialog is open counts only after the recipe is drawn
// again.
bool ProductionDialog_cl::IsProductionPossible() const
{
    const tb_Make* recipe = GetSelectedProduction();
    if (!recipe || !FindDialog<InventoryDialog_cl>()) return false;
    for (size_t material = 0; material < kMaterialCount; ++material)
        if (!HasMaterial(*recipe, material)) return false;
    // Owning enough of the default material is not sufficient: it must also lie in the slot,
    // unless the recipe asks for 0 of it.
    if (recipe->materialCounts[0] != 0 && m_defaultMaterial.IsEmpty()) return false;
    return m_goldSufficient && m_fateSufficient;
}

// Button and slot animation always follow the same answer. Only the call after a finished
// production passes true for hideCosts; the others leave the costs visible so the player sees what
// is short.
void ProductionDialog_cl::UpdateProductionState(bool hideCosts)
{
    const bool possible = IsProductionPossible();
    SetMaterialEnabled(possible);
    SetProductionSlotAni(possible);
    if (possible || !hideCosts) return;
    // With the flags down the button stays off until SelectProduction works out the costs again.
    m_fateSufficient = false;
    InvokeRoot("SetMaterialFateVisible", VScaleformValueArg{VScaleformValue(false)});
    m_goldSufficient = false;
    InvokeRoot("SetMaterialGoldVisible", VScaleformValueArg{VScaleformValue(false)});
}

// A null pointer is passed on as a null value, so the movie still gets two arguments in the same
// order.
void ProductionDialog_cl::SetMaterialOutputSlot(const std::u16string* icon, const std::u16string* gradeFrame) const
{
    const auto text = [](const std::u16string* value) { return value ? VScaleformValue(*value) : VScaleformValue(nullptr); };
    InvokeRoot("SetMaterialOutputSlot", VScaleformValueArg{text(icon), text(gradeFrame)});
}

void ProductionDialog_cl::SetMaterialEnabled(bool enabled) const
{
    InvokeRoot("SetMaterialEnabled", VScaleformValueArg{VScaleformValue(enabled)});
}

void ProductionDialog_cl::SetProductionSlotAni(bool on) const
{
    InvokeRoot("SetProductionSlotAni", VScaleformValueArg{VScaleformValue(on)});
}

// The player's fate points are compared in full: a count beyond 32 bits is not read as a small or negative one.
void ProductionDialog_cl::SetMaterialFate(uint16_t cost)
{
    // Set before the early return, so a recipe that costs no fate does not block the button.
    m_fateSufficient = true;
    if (cost == 0)
    {
        InvokeRoot("SetMaterialFateVisible", VScaleformValueArg{VScaleformValue(false)});
        return;
    }
    const std::u16string label = ProductionCostLabel(kFateLabelText);
    if (label.empty()) return;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a local player the cost counts as unpaid. With a cost of 50, 50 points are enough
    // and 49 are not.
    m_fateSufficient = me && me->Status().Wallet().GetFatePoint() >= cost;
    InvokeRoot("SetMaterialFate", VScaleformValueArg{VScaleformValue(label), VScaleformValue(static_cast<int32_t>(cost)),
                                                     VScaleformValue(m_fateSufficient)});
    InvokeRoot("SetMaterialFateVisible", VScaleformValueArg{VScaleformValue(true)});
}

// The gold is compared in full: 2^32 + 5 is enough for a cost of 100.
void ProductionDialog_cl::SetMaterialGold(uint32_t cost)
{
    m_goldSufficient = true;
    if (cost == 0)
    {
        InvokeRoot("SetMaterialGoldVisible", VScaleformValueArg{VScaleformValue(false)});
        return;
    }
    const int64_t reduced = HasCreditDiscount()
                                ? CCustomerGradeMgr::GetInstance().ApplyDiscount(kGoldDiscount, static_cast<int32_t>(cost))
                                : static_cast<int64_t>(cost);
    const std::u16string label = ProductionCostLabel(kGoldLabelText);
    if (label.empty()) return;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int64_t owned = inventory ? inventory->GetMoney() : 0;
    // The reduced price decides: if 1000 becomes 900, a player with 950 can pay. The movie gets
    // that same reduced price as text, next to the money owned.
    m_goldSufficient = owned >= reduced;
    InvokeRoot("SetMaterialGold", VScaleformValueArg{VScaleformValue(label), VScaleformValue(DecimalText(reduced)),
                                                     VScaleformValue(owned)});
    InvokeRoot("SetMaterialGoldVisible", VScaleformValueArg{VScaleformValue(true)});
}

// While an icon is being dragged over the dialog, tooltips would get in its way; without a panel
// there is nothing to ask, so the hover is refused as well.
bool ProductionDialog_cl::IsHoverRefused() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return !panel || panel->Icons().IsDraggingIcon(false);
}

// The previous tooltip is closed before the new one opens. The pointer flag raised here is lowered
// by OnOutToolTipCall when the pointer leaves.
void ProductionDialog_cl::ShowProductTooltip(const tb_Make& recipe)
{
    const tb_Item* product = GameTableManager::GetInstance()->GetItem(recipe.productItemId);
    if (!product) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    OpenToolTip(*product, nullptr, nullptr, nullptr, nullptr, 0);
}

// An id of 0 or one without an item row returns before the close, so a tooltip already showing is
// left alone.
void ProductionDialog_cl::ShowItemTooltip(uint32_t itemId)
{
    const tb_Item* row = itemId ? GameTableManager::GetInstance()->GetItem(itemId) : nullptr;
    if (!row) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemRecordTooltip(*row, nullptr, nullptr, nullptr, nullptr, 0, false);
        // The open flag is raised only after a tooltip was really shown, and after CloseToolTip
        // has dealt with the previous one.
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
}

void ProductionDialog_cl::OnOverProductionList(const VOnExternalInterfaceCall& call)
{
    const int32_t row = call.Arg(0).GetInt();
    // Any shown row can be hovered, not just the selected one; the row is checked against the list
    // because it comes from the movie.
    if (IsHoverRefused() || row < 0 || row >= static_cast<int32_t>(m_shownList.size())) return;
    ShowProductTooltip(*m_shownList[static_cast<size_t>(row)]);
}

void ProductionDialog_cl::OnOverMaterialList(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    const tb_Make* recipe = GetSelectedProduction();
    // The movie counts the further materials from 0, while the recipe keeps the default material
    // at 0, hence the shift by one. Index 0 shows material 1 and index 2 shows material 3; index 3
    // would be 4 and is refused.
    if (IsHoverRefused() || !recipe || index < 0 || index + 1 >= static_cast<int32_t>(kMaterialCount)) return;
    ShowItemTooltip(recipe->materialItemIds[static_cast<size_t>(index) + 1]);
}

void ProductionDialog_cl::OnOverDefaultMaterialSlot(const VOnExternalInterfaceCall&)
{
    if (IsHoverRefused()) return;
    // A filled slot shows the tooltip of the very item placed in it. An empty one falls back to
    // the table row of the material the recipe asks for.
    if (!m_defaultMaterial.IsEmpty())
    {
        CloseToolTip();
        if (ToolTip_cl* tooltip = GetToolTip())
        {
            tooltip->ShowItemIdTooltip(m_defaultMaterial.GetItem(), nullptr, nullptr, nullptr, nullptr, 0);
            SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
        }
        return;
    }
    if (const tb_Make* recipe = GetSelectedProduction()) ShowItemTooltip(recipe->materialItemIds[0]);
}

void ProductionDialog_cl::OnOverMaterialOutputSlot(const VOnExternalInterfaceCall&)
{
    if (IsHoverRefused()) return;
    // Closing comes before the recipe is looked up, so with no recipe selected an old tooltip
    // still disappears.
    CloseToolTip();
    if (const tb_Make* recipe = GetSelectedProduction()) ShowProductTooltip(*recipe);
}
