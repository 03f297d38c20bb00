/*
 * Runs a movie dialog in which an inventory item is dropped on a target slot and its random
 * options are changed for a material. The drop finds the item's change row, which together with
 * the pin count sets the cost. The button leads through a confirm popup to an effect in the movie,
 * and the request goes out when the movie reports the effect's end. The reply or a refusal drops
 * the item again to rebuild the view. The effect flag refuses drops until then, while the process
 * lock ends once the request is sent. A rank tab shares the slot.
 */
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <vector>

namespace
{
using OptionRow = MovieCallback<RandomOptionChangeDlg_cl>;
// Shown for an option entry whose kind is 0, that is, an empty one.
constexpr uint16_t kEmptyOptionText = 18198;
constexpr uint16_t kOptionConfirmPopup = 18197;
// Option entries carried by a request, one value each after the NPC id.
constexpr int32_t kOptionEntries = 5;
// Option kinds from here on have a text with a place for the value instead of a value appended to
// the name.
constexpr int32_t kNumberedOptions = 1000;
constexpr uint8_t kPercentValue = 1;

// Container kinds that DropItem refuses as a source.
bool IsEquipmentKind(int32_t containerKind)
{
    return containerKind == 0 || containerKind == 1;
}

// One option line: "name +n%" for a percent option, "name +n" otherwise, no "+" below 0; from 1000 the name's
// "{0}" takes the value.
std::u16string OptionLine(const STItemOption& option)
{
    const tb_Option_String* info = ItemOptionText::FindOptionString(option.kind);
    const tb_UI_String* name = info ? GameTableManager::GetInstance()->FindUIString(info->textId) : nullptr;
    if (!name) return {};
    const std::u16string text(name->text);
    if (option.kind >= kNumberedOptions) return FormatText(std::u16string_view(text), {DecimalText(option.value)});
    const bool percent = info->f5_6[0] == kPercentValue;
    // A negative number brings its own minus sign, so only values from 0 up need the plus: 5 gives
    // "name +5", 0 gives "name +0" and -3 gives "name -3".
    const char16_t* format = option.value >= 0 ? (percent ? u"%s +%d%%" : u"%s +%d") : (percent ? u"%s %d%%" : u"%s %d");
    char16_t buffer[512];
    WideFormat512(buffer, format, text.c_str(), option.value);
    return buffer;
}
} // namespace

// Ties the names the movie calls to their handlers. The rows set no argument count, so handlers
// such as OnChangeOptionPinNum test m_iArgCount before they read an argument.
const MovieCallbackRows<RandomOptionChangeDlg_cl> RandomOptionChangeDlg_cl::kCallbacks = {
    {"onClickItemOptionChangeBtn", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::OnClickItemOptionChangeBtn},
    {"onOverMaterial", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::OnOverMaterial},
    {"onOutMaterial", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::OnOutMaterial},
    {"onChangeOptionPinNum", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::OnChangeOptionPinNum},
    {"EndItemOptionChangeEffect", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::EndItemOptionChangeEffect},
    {"EndItemRankChangeEffect", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::EndItemRankChangeEffect},
    {"onChangeItemConvertTab", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::OnChangeItemConvertTab},
    {"onClickItemRankChangeBtn", OptionRow::kAnyArgs, &RandomOptionChangeDlg_cl::OnClickItemRankChangeBtn},
};

// Prepares the dialog for a visit: one-time setup, the inventory beside it, the NPC, then the tab
// state. The button starts disabled and is enabled by UpdateOptionMaterial once an item is placed
// and its material suffices.
void RandomOptionChangeDlg_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    // The tooltip link and the fixed texts are set on the first opening only; the flag marks them
    // as done.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
        SetFirstTexts();
    }
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Toggle would close an inventory that is already open, hence the test.
    if (panel && inventory && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    // The cast gives null for a missing argument or an object that is no NPC, and m_npcObjectId
    // then keeps its value.
    if (CNpc* npc = dynamic_cast<CNpc*>(arg))
    {
        m_npcObjectId = npc->GetID();
        npc->SetServiceType(kDialogType);
    }
    m_pinCount = 0;
    m_effectRunning = false;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_change_tab* tabs[] = {tables.FindChangeTab(1), tables.FindChangeTab(2), tables.FindChangeTab(3)};
    // The movie gets the tab order only when all three rows exist.
    if (tabs[0] && tabs[1] && tabs[2])
        InvokeRoot("SetTabIndex", VScaleformValueArg{VScaleformValue(int32_t{tabs[0]->TabIndex()}),
                                                     VScaleformValue(int32_t{tabs[1]->TabIndex()}),
                                                     VScaleformValue(int32_t{tabs[2]->TabIndex()})});
    // The slot mode follows the first tab row; without that row the option mode is used.
    if (panel) panel->SetSlotMode(tabs[0] && tabs[0]->TabIndex() == kRankTab ? kRankSlotMode : kOptionSlotMode);
    if (inventory) inventory->SetRefreshFlag(false);
    InvokeRoot("SetEnableItemOptionChangeBtn", VScaleformValueArg{VScaleformValue(false)});
    SetItemRankChangeMaterialInfo();
}

// An argument whose row or text is missing stays unset.
void RandomOptionChangeDlg_cl::SetFirstTexts() const
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Arguments 0 to 2 are dialog texts, 3 and 4 the labels of tabs 1 and 2, and 5 a further text.
    // Setting by index keeps the others in place when one is missing.
    VScaleformValueArg texts(6);
    const uint16_t uiTexts[] = {18194, 18195, 18196};
    for (uint32_t i = 0; i < 3; ++i)
        if (const tb_UI_String* row = tables.FindUIString(uiTexts[i])) texts.Set(i, VScaleformValue(std::u16string(row->text)));
    for (uint32_t tab = 1; tab <= 2; ++tab)
    {
        const tb_change_tab* row = tables.FindChangeTab(static_cast<uint16_t>(tab));
        const tb_Shop_String* label = row ? tables.GetShopString(row->shopStringId) : nullptr;
        if (label) texts.Set(2 + tab, VScaleformValue(std::u16string(label->text)));
    }
    if (const tb_UI_String* row = tables.FindUIString(18214)) texts.Set(5, VScaleformValue(std::u16string(row->text)));
    InvokeRoot("SetText", texts);
}

void RandomOptionChangeDlg_cl::OnChangeItemConvertTab(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    // Any value other than kOptionTab selects the rank tab.
    m_tab = call.Arg(0).GetInt() == kOptionTab ? kOptionTab : kRankTab;
    InGamePanel_cl* panel = GetInGamePanel();
    // A drag begun under the old tab is ended before the slot mode changes.
    if (panel && panel->Icons().IsDraggingIcon(false)) panel->Icons().SetClearIcon(false);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (panel) panel->SetSlotMode(m_tab == kOptionTab ? kOptionSlotMode : kRankSlotMode);
    inventory->SetRefreshFlag(false);
    // The placed item was looked up for the old tab, so it does not carry over to the new one.
    ReleaseTarget();
}

// The material and change ids go together with the target; when Release reports false they are
// left as they were.
void RandomOptionChangeDlg_cl::ReleaseTarget()
{
    if (!m_target.Release()) return;
    m_materialItemId = 0;
    m_randomChangeId = 0;
}

// Entry point for a drop by the player and for the drops the result handlers repeat. It refuses
// while an effect runs, so those handlers must clear m_effectRunning first.
bool RandomOptionChangeDlg_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    if (m_effectRunning || !FindDialog<InventoryDialog_cl>() || !sourceSlot) return false;
    if (IsEquipmentKind(sourceSlot->GetContainerKind()) || !sourceSlot->GetItemRow() || !sourceSlot->GetScriptRow())
        return false;
    // The old target goes before the new item is judged, so an item the tab then refuses leaves
    // the slot empty.
    if (!m_target.IsEmpty())
    {
        InvokeRoot("ClearItemOption");
        m_target.Release();
    }
    return m_tab == kOptionTab ? DropOnOptionTab(*sourceSlot) : DropOnRankTab(*sourceSlot);
}

// Follows the item's random option row to its change row, which holds the material, the costs and
// the pin limit. An item without either row is refused before the slot is touched. DropItem has
// already checked that the source has an item row.
bool RandomOptionChangeDlg_cl::DropOnOptionTab(VUserInterfaceItem& source)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Random_Option* option = tables.FindRandomOption(source.GetItemRow()->randomOptionId);
    const tb_Random_Change* change = option ? tables.FindRandomChange(option->RandomChangeId()) : nullptr;
    if (!change) return false;
    // Placing comes first because TargetName and SetItemOption read the slot.
    m_target.Place(source, kDialogType, 0);
    m_randomChangeId = change->id;
    // An id of 0 stands for no material: UpdateOptionMaterial then returns early and a click on
    // the button does nothing.
    m_materialItemId = tables.GetItem(change->MaterialItemId()) ? change->MaterialItemId() : 0;
    InvokeRoot("SetItemInfo", VScaleformValueArg{VScaleformValue(TargetName()), VScaleformValue(int32_t{change->MaxPins()})});
    m_pinCount = 0;
    UpdateOptionMaterial(0);
    SetItemOption();
    return true;
}

// The upgrade goes behind the name and the title before it: name "Sword", upgrade 7 and title
// "Fine" give "Fine Sword +7". An upgrade of 0 or an empty title adds nothing.
std::u16string RandomOptionChangeDlg_cl::TargetName() const
{
    const VUserInterfaceItem& slot = m_target.Slot();
    std::u16string name = slot.GetScriptRow() ? std::u16string(slot.GetScriptRow()->itemName) : std::u16string();
    if (slot.GetItem().upgradeLevel != 0) name += u" +" + DecimalText(slot.GetItem().upgradeLevel);
    const std::u16string title = GetTitleValueText(slot.GetItem().titleValueId);
    return title.empty() ? name : title + u" " + name;
}

const tb_Random_Change* RandomOptionChangeDlg_cl::RandomChangeRow() const
{
    return m_randomChangeId ? GameTableManager::GetInstance()->FindRandomChange(m_randomChangeId) : nullptr;
}

void RandomOptionChangeDlg_cl::OnChangeOptionPinNum(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const int32_t pins = call.Arg(0).GetInt();
    // The count is checked before it is stored because it later picks the entry in NeededCount. A
    // count outside 0 to kMaxPins is logged and the previous one stays.
    if (pins < 0 || pins > kMaxPins)
    {
        CDebugLog::GetInstance()->ShowLog(1, "RandomOptionChangeDlg_cl::OnChangeOptionPinNum: %d pins", pins);
        return;
    }
    m_pinCount = pins;
    UpdateOptionMaterial(pins);
}

void RandomOptionChangeDlg_cl::UpdateOptionMaterial(int32_t pins)
{
    const tb_Random_Change* change = RandomChangeRow();
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* material = m_materialItemId ? tables.GetItem(m_materialItemId) : nullptr;
    if (!change || !material || pins < 0 || pins > kMaxPins) return;
    const tb_item_script* script = tables.Find<tb_item_script>(material->Item_Script_ID);
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!script || GetMovieValue(kRootClip).IsUndefined() || !inventory) return;
    const int32_t count = inventory->GetItemCount(static_cast<int32_t>(m_materialItemId));
    // The cost depends on the number of pinned options, so each change of pins comes through here
    // again.
    const int32_t needed = change->NeededCount(static_cast<size_t>(pins));
    InvokeRoot("SetMaterial", VScaleformValueArg{VScaleformValue(EnhanceTexts::IconPath(script)),
                                                 VScaleformValue(GetSlotMaskIconPath(material->grade)),
                                                 VScaleformValue(std::u16string(script->itemName)), VScaleformValue(count),
                                                 VScaleformValue(needed), VScaleformValue(m_materialItemId)});
    // Owning exactly the needed amount is enough: 4 of 4 enables the button, 3 of 4 disables it.
    InvokeRoot("SetEnableItemOptionChangeBtn", VScaleformValueArg{VScaleformValue(count >= needed)});
    // The movie shows the pins still free: with a limit of 3 and 1 in use it gets 2.
    InvokeRoot("SetPinNum", VScaleformValueArg{VScaleformValue(change->MaxPins() - pins)});
}

void RandomOptionChangeDlg_cl::SetItemOption() const
{
    if (m_target.IsEmpty() || !GetInGamePanel() || !GetInGamePanel()->GetMovieInstance()) return;
    std::vector<VScaleformValue> texts;
    std::vector<VScaleformValue> set;
    // Empty options keep their place in both arrays, so an entry's index in the movie matches the
    // option's index on the item.
    for (const STItemOption& option : m_target.Slot().GetItem().options)
    {
        texts.emplace_back(option.kind == 0 ? GetUIString(kEmptyOptionText) : OptionLine(option));
        set.emplace_back(option.kind != 0);
    }
    VScaleformMovieInstance* movie = GetInGamePanel()->GetMovieInstance();
    VScaleformValue textArray;
    VScaleformValue setArray;
    if (!movie->CreateArray(textArray) || !movie->CreateArray(setArray)) return;
    for (uint32_t i = 0; i < texts.size(); ++i)
    {
        textArray.SetElement(i, texts[i]);
        setArray.SetElement(i, set[i]);
    }
    InvokeRoot("SetItemOption", VScaleformValueArg{textArray, setArray});
}

void RandomOptionChangeDlg_cl::OnClickItemOptionChangeBtn(const VOnExternalInterfaceCall&)
{
    const tb_Random_Change* change = RandomChangeRow();
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!change || !m_materialItemId || m_target.IsEmpty() || !inventory || !box) return;
    // The material is counted again because the inventory can have changed since the button was
    // enabled.
    if (inventory->GetItemCount(static_cast<int32_t>(m_materialItemId)) <
        change->NeededCount(static_cast<size_t>(m_pinCount)))
        return;
    const std::u16string name = TargetName();
    // The callback captures no pointer and looks the dialog up when the popup is answered, so an
    // answer after the dialog is gone has no effect.
    box->OpenPopup(kOptionConfirmPopup, kOptionConfirmPopup,
                   [](int32_t button)
                   {
                       if (RandomOptionChangeDlg_cl* dialog = FindDialog<RandomOptionChangeDlg_cl>())
                           dialog->ConfirmOptionChange(button);
                       return true;
                   },
                   name.c_str());
}

void RandomOptionChangeDlg_cl::ConfirmOptionChange(int32_t button)
{
    // Button 0 is the consent. The target is tested again since it can have been released while
    // the popup was open.
    if (button != 0 || m_target.IsEmpty()) return;
    InvokeRoot("StartItemOptionChangeEffect");
    HoldProcessLock(true);
    m_effectRunning = true;
}

// Sends the request once the movie's effect has ended. The arguments are one flag per option
// entry, true for a pinned one.
void RandomOptionChangeDlg_cl::EndItemOptionChangeEffect(const VOnExternalInterfaceCall& call)
{
    // The request needs the item's present inventory cell, so the item is looked up there instead
    // of relying on the copy in the slot.
    const VUserInterfaceItem* held = m_target.FindInInventory();
    if (m_target.IsEmpty() || !m_npcObjectId || !held)
    {
        // Nothing goes out: the lock and the effect end here instead of at a reply.
        HoldProcessLock(false);
        m_effectRunning = false;
        return;
    }
    STItemRenovateRequest request;
    request.target = held->GetSlotRef();
    request.values[0] = static_cast<int32_t>(m_npcObjectId);
    for (int32_t i = 0; i < kOptionEntries; ++i)
    {
        const bool pinned = static_cast<uint32_t>(i) < call.m_iArgCount && call.Arg(static_cast<uint32_t>(i)).GetBool();
        // Entry i goes to values[i + 1], since values[0] holds the NPC id. Pins on entries 0 and 2
        // put those options' kinds in values[1] and values[3] and leave 0 in the others; a missing
        // argument counts as not pinned.
        request.values[static_cast<size_t>(i) + 1] = pinned ? held->GetItem().options[static_cast<size_t>(i)].kind : 0;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_RENOVATE(request);
    // Only the lock ends here. m_effectRunning stays set until the reply, so no other item can be
    // dropped in between.
    HoldProcessLock(false);
}

void RandomOptionChangeDlg_cl::ResultItemOptionChange(const STItemInfo& item)
{
    // Must be cleared before the DropItem below, which would otherwise refuse.
    m_effectRunning = false;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (VUserInterfaceItem* cell = inventory->FindByServerId(item.serverId))
    {
        cell->SetOptions(item.options);
        cell->UpdateSlotInfo(true, 0);
        // The cell already has its new options, so dropping it again shows them and, on the option
        // tab, resets the pins and recounts the material.
        DropItem(cell, -1);
    }
    InvokeRoot("ResultItemOptionChange");
}

// Ends the effect without new options and drops the same item again, so the view returns to the
// item's present state.
void RandomOptionChangeDlg_cl::OnOptionChangeRefused()
{
    HoldProcessLock(false);
    m_effectRunning = false;
    InvokeRoot("ResultItemOptionChange");
    Redrop(m_target.Slot().GetItem().serverId);
}

// Does for the rank tab what OnOptionChangeRefused does for the options, and also renews the rank
// material display.
void RandomOptionChangeDlg_cl::SetErrorPacket()
{
    HoldProcessLock(false);
    m_effectRunning = false;
    InvokeRoot("ResultItemRankChange");
    SetItemRankChangeMaterialInfo();
    if (!FindDialog<InventoryDialog_cl>()) return;
    Redrop(m_target.Slot().GetItem().serverId);
    CDebugLog::GetInstance()->ShowLog(2, "RandomOptionChangeDlg::SetErrorPacket Finished");
}

// The id is taken by value because DropItem releases the target it was read from. Nothing happens
// when the target is empty or the item has left the inventory.
void RandomOptionChangeDlg_cl::Redrop(int64_t serverId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (VUserInterfaceItem* cell = inventory && !m_target.IsEmpty() ? inventory->FindByServerId(serverId) : nullptr)
        DropItem(cell, -1);
}

void RandomOptionChangeDlg_cl::HoldProcessLock(bool held)
{
    // Only a change of state reaches the panel, so the end of the effect, a refusal and Close can
    // each release the lock without knowing whether it is still held.
    if (held == m_lockHeld) return;
    m_lockHeld = held;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(held);
}

void RandomOptionChangeDlg_cl::OnOverMaterial(const VOnExternalInterfaceCall& call)
{
    // On the rank tab the movie names the material under the pointer; otherwise the material of
    // the placed item is used.
    const uint32_t itemId = m_tab == kRankTab && call.m_iArgCount >= 1 ? static_cast<uint32_t>(call.Arg(0).GetInt())
                                                                       : m_materialItemId;
    const tb_Item* row = itemId ? GameTableManager::GetInstance()->GetItem(itemId) : nullptr;
    if (!row) return;
    m_pointerOver = true;
    CloseToolTip();
    OpenToolTip(*row, nullptr, nullptr, nullptr, nullptr, 0);
}

void RandomOptionChangeDlg_cl::OnOutMaterial(const VOnExternalInterfaceCall&)
{
    HideSlotToolTip(-1);
}

bool RandomOptionChangeDlg_cl::ShowSlotToolTip(int32_t)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || panel->Icons().IsDraggingIcon(false) || m_target.IsEmpty()) return false;
    m_pointerOver = true;
    CloseToolTip();
    // The tooltip is given a copy of the slot's item.
    const VUserInterfaceItem shown = m_target.Slot();
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(shown, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

// The slot number is ignored, so OnOutMaterial uses this for the material tooltip too.
bool RandomOptionChangeDlg_cl::HideSlotToolTip(int32_t)
{
    m_pointerOver = false;
    CloseToolTip();
    return true;
}

void RandomOptionChangeDlg_cl::Close()
{
    UIObjectOf::Close();
    // Closing in the middle of an effect must not leave the panel locked, so lock and flag are
    // cleared before the early return below.
    HoldProcessLock(false);
    m_effectRunning = false;
    if (!FindDialog<InventoryDialog_cl>()) return;
    ReleaseTarget();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0);
    RefreshItemWindows();
    // FindNpc works from m_npcObjectId, so the mark has to be cleared before the id is reset.
    if (CNpc* npc = FindNpc(); npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
    m_npcObjectId = 0;
}

// The NPC is kept as an id and looked up at each use, so no pointer to a removed object is held.
// An id of 0 gives null.
CNpc* RandomOptionChangeDlg_cl::FindNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && m_npcObjectId ? objects->GetNpc(m_npcObjectId) : nullptr;
}
