/*
 * Runs the window that turns five materials and a tool into one result. PutMaterial fills a
 * display slot and holds the inventory slot it came from at the same index of m_sources, and
 * EmptyMaterial undoes both, so the two arrays must change together. The series fixed by the first
 * material is kept in the panel's slot mode argument, not in the dialog. Sending the composition
 * clears m_active, which stops further materials until Open sets it again. The outcome comes back
 * through SetComposeResult or OnComposeRefused.
 */
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using ComposeRow = MovieCallback<BroachComposeDialog_cl>;
constexpr uint16_t kComposeTitleText = 18012;
constexpr uint16_t kComposeHelpText = 18013;
constexpr uint16_t kComposeResultTitleText = 18014;
constexpr uint16_t kComposeReadyText = 18016;
constexpr uint16_t kComposeNotReadyText = 18017;
constexpr uint16_t kComposeFullText = 18018;
constexpr uint16_t kComposeCommonToolText = 18056;
constexpr uint16_t kComposeCashToolText = 18057;
constexpr uint16_t kComposeBoxTitleText = 49600;
constexpr uint8_t kComposeCashTool = 1;
constexpr const char* kLoopSound = "Broach_Window_Loop";
constexpr const char* kComposedSound = "Broach_Composite";
constexpr int32_t kComposedSoundVariant = 0;
// The loop starts again when it already plays.
constexpr int32_t kComposeRestartVariant = 5;
} // namespace

const MovieCallbackRows<BroachComposeDialog_cl> BroachComposeDialog_cl::kCallbacks = {
    {"OnClickBroochCompose", ComposeRow::kAnyArgs, &BroachComposeDialog_cl::OnClickBroochCompose},
    {"OnClickResetBroochCompose", ComposeRow::kAnyArgs, &BroachComposeDialog_cl::OnClickResetBroochCompose},
    {"CloseBroochCompose", ComposeRow::kAnyArgs, &BroachComposeDialog_cl::OnCloseBroochCompose},
};

void BroachComposeDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    for (HeldItemSlot& source : m_sources)
        source.Forget();
}

void BroachComposeDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    for (HeldItemSlot& source : m_sources)
        source.Forget();
}

// Counts filled slots wherever they lie: materials at 0 and 3 give 2, so the count is not the
// index of the next free slot.
int32_t BroachComposeDialog_cl::GetMaterialCount() const
{
    int32_t count = 0;
    for (const VUserInterfaceItem& material : m_materials)
        if (!material.IsEmpty()) ++count;
    return count;
}

// An answer of 0 means that no series is fixed yet, which is also what a missing panel gives.
int32_t BroachComposeDialog_cl::GetModeArgument() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->GetSlotModeArgument() : 0;
}

// The current slot mode is passed back unchanged, so the series alone changes. The method can be
// const because the value lives in the panel.
void BroachComposeDialog_cl::SetModeArgument(int32_t series) const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(panel->GetSlotMode(), series);
}

// SetToolSlot has to come first: the mode, the info text and the mark in the inventory all follow
// from the tool found here. Without a tool the window opens in the common mode with tool id 0.
void BroachComposeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    // The bit set at the end of this block keeps later openings from sending the fixed texts
    // again.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
        InvokeRoot("SetText", VScaleformValueArg{GetUIString(kComposeTitleText), GetUIString(kComposeHelpText)});
        InvokeRoot("SetInfoText", VScaleformValueArg{std::u16string()});
        // Refresh sends the background state only when it changes, so the movie needs this start
        // value to agree with m_bgEnabled, which begins as false.
        InvokeRoot("SetEnableBG", VScaleformValueArg{VScaleformValue(false)});
        InvokeRoot("SetEnableBroochComposeBtn", VScaleformValueArg{VScaleformValue(false)});
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    m_active = true;
    Refresh();
    InvokeRoot("SetEnableResetBtn", VScaleformValueArg{VScaleformValue(true)});
    const VUserInterfaceItem* tool = m_toolSlot.Find();
    const bool cashTool = tool && tool->GetItemRow() && tool->GetItemRow()->CashFlag() == kComposeCashTool;
    if (panel) panel->SetSlotMode(cashTool ? kCashToolSlotMode : kCommonToolSlotMode, panel->GetSlotModeArgument());
    InvokeRoot("SetComposeInfoString", VScaleformValueArg{GetUIString(cashTool ? kComposeCashToolText : kComposeCommonToolText)});
    // The id is kept apart from the slot so that Close can take the mark off even when the tool is
    // no longer found in its place.
    m_toolItemId = tool ? tool->GetItem().itemId : 0;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (m_toolItemId > 0 && inventory) inventory->MarkItemInUse(m_toolItemId, true);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(kLoopSound, kComposeRestartVariant);
}

void BroachComposeDialog_cl::Close()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The mark has to go before m_toolItemId is set to 0 below, as the id is the way to find it
    // again.
    if (inventory && m_toolItemId != 0) inventory->MarkItemInUse(m_toolItemId, false);
    m_active = false;
    m_toolSlot.Forget();
    m_toolItemId = 0;
    InvokeRoot("SetEnableResetBtn", VScaleformValueArg{VScaleformValue(true)});
    ClearMaterials();
    // SetComposeResult fills the result slot only while it is empty, so emptying it here makes
    // room for the next opening's result.
    m_result.MarkEmpty();
    m_result.UpdateSlotInfo(false, 0);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0, 0);
    // Comes after ClearMaterials, so that it counts 0 materials and turns the background and the
    // compose button off.
    Refresh();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->StopActSound(kLoopSound);
    UIObjectOf::Close();
}

// Brings the movie in line with the number of materials. From 0 to 1 the background is switched
// on, from 1 to 2 it is not sent again. With 4 materials the button is off and the text says not
// ready; the fifth changes both.
void BroachComposeDialog_cl::Refresh()
{
    const int32_t count = GetMaterialCount();
    if (m_bgEnabled != (count > 0))
    {
        m_bgEnabled = count > 0;
        InvokeRoot("SetEnableBG", VScaleformValueArg{VScaleformValue(m_bgEnabled)});
    }
    InvokeRoot("SetEnableBroochComposeBtn", VScaleformValueArg{VScaleformValue(count >= kMaterialCount)});
    InvokeRoot("SetInfoText", VScaleformValueArg{GetUIString(count < kMaterialCount ? kComposeNotReadyText : kComposeReadyText)});
}

bool BroachComposeDialog_cl::FitsSeries(int32_t itemId) const
{
    const int32_t series = GetModeArgument();
    // Before the first material any item passes here; once a series is fixed, an item without a
    // table row fails.
    if (series == 0) return true;
    const tb_Item* row = EnhanceItems::ItemRow(itemId);
    return row && row->BroochSeries() == series;
}

// Looks the item up in the inventory by its server id, so an item that the inventory does not hold
// is not placed. The index must already lie within 0 to 4, as it is used unchecked.
void BroachComposeDialog_cl::PutMaterial(int32_t index, int64_t serverId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* source = inventory ? inventory->FindByServerId(serverId) : nullptr;
    const tb_Item* row = source ? source->GetItemRow() : nullptr;
    if (!row) return;
    const int32_t series = GetModeArgument();
    // With series 3 fixed, a brooch of series 4 ends here and the slot stays empty.
    if (series != 0 && series != row->BroochSeries()) return;
    if (series == 0) SetModeArgument(row->BroochSeries());
    VUserInterfaceItem& material = m_materials[static_cast<size_t>(index)];
    if (GetMovieValue(kRootClip).IsUndefined() || !material.IsEmpty()) return;
    // The shown slot gets a record made from the item id alone; the way back to the real item is
    // the held source at the same index.
    material.Init(kDialogType, index, index, EnhanceItems::IdOnlyRecord(source->GetItem().itemId), VUserInterfaceItem::kNoContainer,
                  true);
    material.UpdateSlotInfo(true, 0);
    // OnClickBroochCompose reads the item's place from this holder when it sends.
    m_sources[static_cast<size_t>(index)].Hold(*source);
    inventory->SetRefreshFlag(false);
    Refresh();
}

// Neither the series nor the buttons are touched here. The caller sets the series and calls
// Refresh afterwards, so that ClearMaterials can empty five slots with one refresh.
void BroachComposeDialog_cl::EmptyMaterial(int32_t index)
{
    m_sources[static_cast<size_t>(index)].Release();
    m_materials[static_cast<size_t>(index)].MarkEmpty();
    m_materials[static_cast<size_t>(index)].UpdateSlotInfo(false, 0);
}

void BroachComposeDialog_cl::ClearMaterials()
{
    for (int32_t index = 0; index < kMaterialCount; ++index)
        EmptyMaterial(index);
}

// Takes the first gap rather than the end: with slots 0 and 2 filled, the next material goes to 1.
// While the window is not active, an item that would find a gap is ignored without a message.
void BroachComposeDialog_cl::AddMaterial(int64_t serverId)
{
    for (int32_t index = 0; index < kMaterialCount; ++index)
        if (m_materials[static_cast<size_t>(index)].IsEmpty())
        {
            if (m_active) PutMaterial(index, serverId);
            return;
        }
    MessageBoxRequest full;
    full.title = GetUIString(kComposeBoxTitleText);
    full.text = GetUIString(kComposeFullText);
    full.boxId = -1;
    full.button1 = GetUIString(kOkUIText);
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenMessageBox(std::move(full));
}

bool BroachComposeDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t index)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // All tests come before the old material is taken out, so a refused drop leaves the slot as it
    // was.
    if (!sourceSlot || GetMovieValue(kRootClip).IsUndefined() || !inventory || !m_active || index < 0 ||
        index >= kMaterialCount || !FitsSeries(sourceSlot->GetItem().itemId))
        return false;
    // PutMaterial accepts an empty slot only, so a filled one is emptied first. The series stays
    // fixed during the exchange, even when this was the only material.
    if (!m_materials[static_cast<size_t>(index)].IsEmpty())
    {
        EmptyMaterial(index);
        inventory->SetRefreshFlag(false);
    }
    PutMaterial(index, sourceSlot->GetItem().serverId);
    return true;
}

bool BroachComposeDialog_cl::DoubleClickItem(int32_t index)
{
    const int32_t count = GetMaterialCount();
    if (count == 0 || index < 0 || index >= kMaterialCount) return false;
    EmptyMaterial(index);
    // The count dates from before the removal, so taking out the last material, a count of 1,
    // frees the series for the next brooch.
    if (count <= 1) SetModeArgument(0);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    Refresh();
    // The item under the pointer is gone, so its tooltip must not stay open.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}

void BroachComposeDialog_cl::OnClickResetBroochCompose(const VOnExternalInterfaceCall&)
{
    if (GetMaterialCount() == 0) return;
    ClearMaterials();
    // With the series back at 0 the next brooch may be of any series.
    SetModeArgument(0);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    Refresh();
}

// The places are those the materials hold now: a material that left its slot since leaves the list short, and a
// short list is not sent.
void BroachComposeDialog_cl::OnClickBroochCompose(const VOnExternalInterfaceCall&)
{
    // The waiting flag keeps a second click from sending the same materials twice while the reply
    // is still out.
    if (m_waitingReply || GetMaterialCount() < kMaterialCount || !m_toolSlot.Find()) return;
    STItemSlotRefList materials;
    for (const HeldItemSlot& source : m_sources)
        if (source.Find()) materials.refs.push_back(source.Position());
    if (materials.refs.size() < static_cast<size_t>(kMaterialCount))
    {
        CDebugLog::GetInstance()->ShowLog(1, "BroachComposeDialog_cl::OnClickBroochCompose>> %d of %d materials left",
                                          static_cast<int32_t>(materials.refs.size()), kMaterialCount);
        return;
    }
    // The state changes only after the list has proved complete, so a short list leaves the window
    // as it was. From here on no material comes in and the reset button is off, which keeps the
    // materials in place while the server works.
    m_waitingReply = true;
    m_active = false;
    InvokeRoot("SetEnableResetBtn", VScaleformValueArg{VScaleformValue(false)});
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BROACH_COMPOSE(m_toolSlot.Position(), materials);
}

void BroachComposeDialog_cl::OnCloseBroochCompose(const VOnExternalInterfaceCall&)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}

// Kinds and values belong together by index. Kind 0 is an unused entry, and a line that formats to
// nothing is left out, so kinds 5, 0 and 7 give at most two lines, with a line break between them
// and none at the end.
std::u16string BroachComposeDialog_cl::OptionsText(const tb_Item& row) const
{
    std::u16string text;
    for (size_t n = 0; n < row.optionKinds.size(); ++n)
    {
        if (row.optionKinds[n] == 0) continue;
        const std::u16string line = ItemOptionText::FormatKeyedOptionLine(row.optionKinds[n], row.optionValues[n]);
        if (line.empty()) continue;
        if (!text.empty()) text += u"\n";
        text += line;
    }
    return text;
}

// The inventory must already hold the new item when this is called, because its name, level and
// options are read from there. The materials and the series are cleared first, whether or not the
// item is found.
void BroachComposeDialog_cl::SetComposeResult(int64_t serverId)
{
    if (serverId <= 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "BroachComposeDialog_cl::SetComposeResult(%lld)", static_cast<long long>(serverId));
    InvokeRoot("SetEnableResetBtn", VScaleformValueArg{VScaleformValue(true)});
    ClearMaterials();
    SetModeArgument(0);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (inventory) inventory->SetRefreshFlag(false);
    Refresh();
    const VUserInterfaceItem* composed = inventory ? inventory->FindByServerId(serverId) : nullptr;
    const tb_Item* row = composed ? composed->GetItemRow() : nullptr;
    // A result that is still shown is not replaced; Close empties the slot.
    if (!row || !m_result.IsEmpty()) return;
    // Unlike the materials, the result takes the whole record of the item, so the slot's tooltip
    // is built from the item's own data.
    m_result.Init(kDialogType, kResultIndex, kResultIndex, composed->GetItem(), VUserInterfaceItem::kNoContainer, true);
    m_result.UpdateSlotInfo(true, 0);
    const std::u16string name = composed->GetScriptRow() ? std::u16string(composed->GetScriptRow()->itemName) : u"";
    InvokeRoot("SetResultBroochCompose",
               VScaleformValueArg{GetUIString(kComposeResultTitleText), name,
                                  VScaleformValue(static_cast<int32_t>(composed->GetItem().upgradeLevel)),
                                  OptionsText(*row)});
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(kComposedSound, kComposedSoundVariant);
}

void BroachComposeDialog_cl::OnComposeRefused()
{
    m_waitingReply = false;
    InvokeRoot("SetEnableResetBtn", VScaleformValueArg{VScaleformValue(true)});
}

// The pointer leads into m_materials, to the display copy and not to the inventory's slot. The
// result slot, index 5, is out of range here and gives null.
VUserInterfaceItem* BroachComposeDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    if (GetMaterialCount() == 0 || index < 0 || index >= kMaterialCount || !m_sources[static_cast<size_t>(index)].IsSet())
        return nullptr;
    return &m_materials[static_cast<size_t>(index)];
}

bool BroachComposeDialog_cl::ItemMouseOver(int32_t index)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if ((panel && panel->Icons().IsDraggingIcon(false)) || index < 0) return false;
    // Indexes 0 to 4 are the materials, and a higher one means the result slot.
    const VUserInterfaceItem& slot = index < kMaterialCount ? m_materials[static_cast<size_t>(index)] : m_result;
    if (slot.IsEmpty()) return false;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    const VUserInterfaceItem copy = slot;
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

// The window has one tooltip, so it does not matter which slot the pointer left.
bool BroachComposeDialog_cl::ItemMouseOut(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}
