/*
 * Fills the window for a readable item and remembers that item by its server id, with 0 for none.
 * SetItem stores the id and passes the texts to the Scaleform movie; when the movie's root clip is
 * not there yet, the id waits until ProcessToggleReservation has ShowStoredItem rebuild the texts
 * from the inventory slot. Close and a change of item go through ReleaseItem, which takes the
 * in-use mark off the slot.
 */
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

bool ItemInfoDialog_cl::BuildTexts(const VUserInterfaceItem& slot, std::u16string& name, std::u16string& picturePath,
                                   std::u16string& text)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_item_information* row =
        tables ? tables->GetItemInformation(static_cast<uint32_t>(slot.GetItem().itemId)) : nullptr;
    // On false the three output strings keep what they held before.
    if (!row) return false;
    const tb_item_script* script = slot.GetScriptRow();
    name = script ? std::u16string(script->itemName) : std::u16string();
    picturePath = std::u16string(row->pictureName) + u".png";
    text = GetUIString(row->textId);
    return true;
}

void ItemInfoDialog_cl::SetItem(int64_t serverId, const std::u16string* name, const std::u16string* picturePath,
                                const std::u16string* text)
{
    if (!name || !picturePath || !text) return;
    // Must run before the new id is stored, because it finds the old slot through m_shownItem. The
    // new item gets no mark here.
    ReleaseItem();
    m_shownItem = serverId;
    VScaleformValue root = GetMovieValue(GetRootClipName());
    if (root.IsDisplayObject()) InvokeRoot("SetInformationItem", VScaleformValueArg{*name, *picturePath, *text});
}

void ItemInfoDialog_cl::ReleaseItem()
{
    if (m_shownItem == 0) return;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        // The item may have left the inventory by now; the id is cleared all the same.
        if (VUserInterfaceItem* slot = inventory->FindByServerId(m_shownItem)) slot->SetInUseMark(0);
        inventory->SetRefreshFlag(false);
    }
    m_shownItem = 0;
}

void ItemInfoDialog_cl::ShowStoredItem()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const VUserInterfaceItem* slot = inventory && m_shownItem != 0 ? inventory->FindByServerId(m_shownItem) : nullptr;
    std::u16string name, picturePath, text;
    if (!slot || !BuildTexts(*slot, name, picturePath, text)) return;
    // The slot keeps its mark: the window shows the same item again.
    const int64_t serverId = m_shownItem;
    // With 0 here, ReleaseItem inside SetItem returns at once; otherwise it would take off a mark
    // that nothing here sets again.
    m_shownItem = 0;
    SetItem(serverId, &name, &picturePath, &text);
}

void ItemInfoDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    ShowStoredItem();
}

void ItemInfoDialog_cl::Open(VTypedObject* data)
{
    UIObjectOf::Open(data);
    const UIEnvironment& screen = GetUIEnvironment();
    // A 2880 x 1800 screen gives 650, 100. The place is worked out on each opening, the tooltip
    // only on the first.
    SetPosition(kBaseX * (screen.screenWidth / kBaseWidth), kBaseY * (screen.screenHeight / kBaseHeight));
    if (m_initialised) return;
    m_initialised = true;
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
}

void ItemInfoDialog_cl::Close()
{
    UIObjectOf::Close();
    ReleaseItem();
}
