/*
 * Connects the upgrade window's movie to its state: callbacks arrive through kCallbacks, handlers
 * check their arguments and either change state or hand over to the click, send and refresh
 * methods, and InvokeRoot carries results back to the movie. m_tab picks the branch taken by
 * drops, resets, closing and the gamepad layout. A placed item is held twice, as the copy drawn in
 * m_target and as the slot, kind and server id that lead back to the inventory. Open and tab
 * switches run ResetTab before the layout, and Close gives back the lock, tooltip, slot mode, NPC
 * mark and NPC ids.
 */
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <initializer_list>

namespace
{
using UpgradeRow = MovieCallback<UpgradeDialog_cl>;
constexpr const char* kPadPanel = "Upgrade";
constexpr int32_t kPadTargets = 2;
constexpr int32_t kPadButtons = 3;
constexpr int32_t kDoingSoundKind = 4;

// One gamepad rectangle in the movie's coordinates, with the group it is registered under. The
// group must be kPadTargets or kPadButtons, because SetGamePadLayout removes just these two before
// it adds new ones.
struct PadRect
{
    int32_t group;
    float x, y, width, height;
};
constexpr PadRect kUpgradePad[] = {{kPadTargets, 1098, 486, 50, 50}, {kPadButtons, 1148, 723, 21, 21}};
constexpr PadRect kTradeButtonsPad[] = {
    {kPadButtons, 1223, 649, 18, 18}, {kPadButtons, 1242, 649, 18, 18}, {kPadButtons, 1261, 649, 58, 18}};
constexpr PadRect kEvolutionPad[] = {{kPadTargets, 948, 442, 50, 50}, {kPadTargets, 1246, 442, 50, 50}};
// The trade list has no fixed table since its length varies: row i starts at y = 319 + 57 * i, so
// row 2 is at 433.
constexpr float kTradeRowX = 750, kTradeRowY = 319, kTradeRowStep = 57, kTradeRowWidth = 204;

// Adds to what is registered and removes nothing, so the caller clears the groups first.
void AddPadRects(VScaleformGamePadManager& pad, std::initializer_list<PadRect> rects)
{
    for (const PadRect& rect : rects)
        pad.AddButtonGroup(kPadPanel, rect.group, 0, rect.x, rect.y, rect.width, rect.height);
}

// The order of the ids is the order of the texts in the argument list, so inserting or swapping an
// id shifts which text each later position receives.
VScaleformValueArg TextArgs(std::initializer_list<uint16_t> ids)
{
    std::vector<VScaleformValue> values;
    for (const uint16_t id : ids)
        values.emplace_back(GetUIString(id));
    return VScaleformValueArg(std::move(values));
}

void PlayDialogSound(const char* name, int32_t kind)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(name, kind);
}
} // namespace

// Each row ties a name called by the movie to its handler. The rows take any number of arguments,
// so a handler that reads Arg(n) has to test m_iArgCount itself. The four onOut names share one
// handler, as hiding the tooltip doesn't depend on what was left.
const MovieCallbackRows<UpgradeDialog_cl> UpgradeDialog_cl::kCallbacks = {
    {"onChangeUpgradeTab", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnChangeUpgradeTab},
    {"onClickTradeEvent", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnClickTradeEvent},
    {"onOverSelectedMaterial", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOverSelectedMaterial},
    {"onOutSelectedMaterial", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOutTooltip},
    {"onClickUpgradeEvent", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnClickUpgradeEvent},
    {"onClickUpgradePossible", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnClickUpgradePossible},
    {"onOverUpgradeMaterial", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOverUpgradeMaterial},
    {"onOutUpgradeMaterial", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOutTooltip},
    {"onClickUpgradeList", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnClickUpgradeList},
    {"onOverUpgradeList", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOverUpgradeList},
    {"onOutUpgradeList", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOutTooltip},
    {"onOverEvolutionItem", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOverEvolutionItem},
    {"onOutEvolutionItem", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnOutTooltip},
    {"onClickEvolutionEvent", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnClickEvolutionEvent},
    {"onPlaySoundUpgradeDoing", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnPlaySoundUpgradeDoing},
    {"onPlaySoundEvolutionDoing", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnPlaySoundEvolutionDoing},
    {"EndUpgradeEffect", UpgradeRow::kAnyArgs, &UpgradeDialog_cl::OnEndUpgradeEffect},
};

void UpgradeDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    // -1 marks "no target" in the slot, kind and server id. FindTargetInInventory and
    // ReleaseTargetMark test the server id for it before they search.
    m_targetSlot = -1;
    m_targetKind = -1;
    m_targetServerId = -1;
    m_selectedTradeRow = -1;
    m_useShield = false;
    m_npcTableId = 0;
    m_materials.fill(0);
    m_tab = kUpgradeTab;
}

void UpgradeDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // The base class sees every registered name, but the tooltip and texts are set up just once
    // the root clip itself is reported, since SetStaticTexts invokes methods on that root.
    if (!name || GetRootClipName() != name) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetStaticTexts();
}

void UpgradeDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", TextArgs({62, 951, 952, 981}));
    InvokeRoot("SetUpgradeText", TextArgs({18190, 953, 966, 997, 962, 412, 982, 999, 18191}));
    InvokeRoot("SetSoulStonTradeText", TextArgs({983, 984, 378, 973, 985, 986, 975, 987, 988, 968}));
    InvokeRoot("SetEvolutionText", TextArgs({989, 990, 991}));
}

void UpgradeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The inventory is opened alongside, as items are dropped from it. Toggle is reached only
    // while it is closed, because toggling an open inventory would shut it.
    if (panel && inventory && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    // A null argument or an object that isn't an NPC makes the cast null, and the NPC ids stay as
    // they were: 0 after a Close.
    if (CNpc* npc = dynamic_cast<CNpc*>(arg))
    {
        npc->SetServiceType(kDialogType);
        if (npc->GetID() != m_npcObjectId)
        {
            m_npcObjectId = npc->GetID();
            // An NPC without a table row gets id 0, which NpcRow turns into null.
            m_npcTableId = npc->GetNpcRow() ? npc->GetNpcRow()->id : 0;
        }
    }
    // m_tab survives Close, so the window comes back on the tab it was closed on, with that tab
    // reset.
    ResetTab(m_tab);
    SetGamePadLayout();
}

void UpgradeDialog_cl::Close()
{
    UIObjectOf::Close();
    // Closed during the effect: its end never sends, and the lock is given back here.
    SetEffectRunning(false);
    m_hovering = false;
    CloseToolTip();
    ResetTab(m_tab);
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Must follow ResetTab, which sets the inventory's refresh flag to false; in the other order
    // the true set here would be lost. The trade tab uses slot mode 0 already and needs no
    // restoring.
    if ((m_tab == kUpgradeTab || m_tab == kEvolutionTab) && inventory)
    {
        if (panel) panel->SetSlotMode(0);
        inventory->SetRefreshFlag(true);
    }
    // The NPC is looked up by m_npcObjectId, so its mark has to be cleared before the ids below
    // are set to 0.
    if (CNpc* npc = FindNpc(); npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
    m_npcObjectId = 0;
    m_npcTableId = 0;
}

// On the trade tab the drop is reported as handled although nothing is placed.
bool UpgradeDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    if (m_tab == kUpgradeTab) return SetUpgradeTarget(sourceSlot);
    if (m_tab == kEvolutionTab) return SetEvolutionTarget(sourceSlot);
    return true;
}

void UpgradeDialog_cl::SelectTab(int32_t tab) const
{
    if (tab != m_tab) InvokeRoot("SetChangeTab", VScaleformValueArg{VScaleformValue(tab)});
}

// Clears one tab and gives the panel the slot mode that belongs to it: 1 for upgrade, 0 for trade,
// 2 for evolution. An unknown tab is logged and leaves panel and inventory untouched.
void UpgradeDialog_cl::ResetTab(int32_t tab)
{
    int32_t slotMode = 0;
    switch (tab)
    {
    case kUpgradeTab:
        ResetUpgradeTab();
        slotMode = 1;
        break;
    case kTradeTab:
        ResetTradeTab();
        break;
    case kEvolutionTab:
        ResetEvolutionTab();
        slotMode = 2;
        break;
    default:
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::ResetTab: no tab %d", tab);
        return;
    }
    InGamePanel_cl* panel = GetInGamePanel();
    // The slot mode belongs to the whole panel, so it is set only while this dialog is open.
    if (IsOpen() && panel) panel->SetSlotMode(slotMode);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
}

void UpgradeDialog_cl::OnChangeUpgradeTab(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const int32_t tab = call.Arg(0).GetInt();
    // The number comes from the movie, so it is checked before it can become m_tab: 0 to 2 pass,
    // while -1 or 3 is logged and dropped.
    if (tab < kUpgradeTab || tab > kEvolutionTab)
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::OnChangeUpgradeTab: no tab %d", tab);
        return;
    }
    SwitchTab(tab);
}

void UpgradeDialog_cl::ChangeMode(int32_t tab)
{
    if (tab == m_tab) return;
    // SelectTab has to run first. It compares against m_tab, and once SwitchTab has changed m_tab
    // the two would be equal and the movie would never be told.
    SelectTab(tab);
    SwitchTab(tab);
}

void UpgradeDialog_cl::SwitchTab(int32_t tab)
{
    // The old tab is reset before the new one so that the new slot mode is the one that stays:
    // going from tab 0 to tab 2 in an open dialog sets mode 1, then 2. The gamepad layout reads
    // m_tab and therefore comes after the assignment.
    ResetTab(m_tab);
    ResetTab(tab);
    m_tab = tab;
    if (IsOpen()) SetGamePadLayout();
}

// The movie's slot places address the target (0 upgrade, 1 evolution) and the evolution preview (2).
void UpgradeDialog_cl::PlaceTarget(VUserInterfaceItem& slot, int32_t uiIndex)
{
    m_target.CopyFrom(slot);
    m_target.Init(kDialogType, uiIndex, 0, slot.GetItem(), VUserInterfaceItem::kNoContainer, true);
    m_target.UpdateSlotInfo(true, 0);
    // Finds the previous item through m_targetServerId, so it must run before the id is
    // overwritten. It must also precede SetInUseMark(1): when the same item is placed again, its
    // mark is removed and then set, not left cleared.
    ReleaseTargetMark();
    m_targetSlot = slot.GetContainerSlot();
    m_targetKind = slot.GetContainerKind();
    m_targetServerId = slot.GetItem().serverId;
    slot.SetInUseMark(1);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
}

VUserInterfaceItem* UpgradeDialog_cl::FindTargetInInventory()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory || m_targetServerId == -1) return nullptr;
    VUserInterfaceItem* slot = inventory->GetSlot(m_targetKind, m_targetSlot);
    // Comparing the server id, not just testing for a filled slot, catches another item having
    // taken the remembered place; the search by id then follows.
    if (slot && !slot->IsEmpty() && slot->GetItem().serverId == m_targetServerId) return slot;
    slot = inventory->FindByServerId(m_targetServerId);
    if (!slot) return nullptr;
    m_targetSlot = slot->GetContainerSlot();
    m_targetKind = slot->GetContainerKind();
    return slot;
}

// Searches by server id because the item may have left its remembered slot. The remembered target
// itself isn't cleared, so that is up to the caller.
void UpgradeDialog_cl::ReleaseTargetMark() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* previous = inventory && m_targetServerId != -1 ? inventory->FindByServerId(m_targetServerId)
                                                                       : nullptr;
    if (!previous) return;
    previous->SetInUseMark(0);
    inventory->SetRefreshFlag(false);
}

void UpgradeDialog_cl::ClearSlot(VUserInterfaceItem& slot) const
{
    slot.MarkEmpty();
    slot.UpdateSlotInfo(false, 0);
}

// Hovering is refused while an icon is being dragged, and also when there is no panel to ask.
bool UpgradeDialog_cl::IsHoverRefused() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return !panel || panel->Icons().IsDraggingIcon(false);
}

// Id 0 stands for an empty material place. That, an id without a table row and a refused hover all
// return before the tooltip already on screen is closed.
void UpgradeDialog_cl::ShowMaterialTooltip(uint32_t itemId)
{
    const tb_Item* row = itemId ? GameTableManager::GetInstance()->GetItem(itemId) : nullptr;
    if (!row || IsHoverRefused()) return;
    m_hovering = true;
    CloseToolTip();
    OpenToolTip(*row, nullptr, nullptr, nullptr, nullptr, 0);
}

bool UpgradeDialog_cl::ShowSlotToolTip(int32_t slotIndex)
{
    if (IsHoverRefused() || m_target.IsEmpty()) return false;
    m_hovering = true;
    CloseToolTip();
    // Index 2 shows the evolution preview, or the target as long as the preview is empty; other
    // indexes show the target.
    const VUserInterfaceItem shown = slotIndex == 2 && !m_preview.IsEmpty() ? m_preview : m_target;
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(shown, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

bool UpgradeDialog_cl::HideSlotToolTip(int32_t)
{
    m_hovering = false;
    CloseToolTip();
    return true;
}

void UpgradeDialog_cl::OnOutTooltip(const VOnExternalInterfaceCall&)
{
    HideSlotToolTip(-1);
}

void UpgradeDialog_cl::OnOverSelectedMaterial(const VOnExternalInterfaceCall& call)
{
    // Here the movie passes the item id itself, unlike OnOverUpgradeMaterial, which gets a place
    // to look up in m_materials.
    if (call.m_iArgCount >= 1) ShowMaterialTooltip(static_cast<uint32_t>(call.Arg(0).GetInt()));
}

void UpgradeDialog_cl::OnOverUpgradeMaterial(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const int32_t place = call.Arg(0).GetInt();
    // Guards the array access below: places 0 to 4 are valid, and the negative test has to come
    // before the cast to size_t, which would turn -1 into a huge index.
    if (place < 0 || place >= static_cast<int32_t>(kMaterialPlaces))
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::OnOverUpgradeMaterial: no place %d", place);
        return;
    }
    ShowMaterialTooltip(m_materials[static_cast<size_t>(place)]);
}

void UpgradeDialog_cl::OnClickUpgradeEvent(const VOnExternalInterfaceCall&)
{
    ClickUpgrade();
}

void UpgradeDialog_cl::OnClickUpgradePossible(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    // Exactly 1 switches the shield on, and any other number switches it off. The movie is then
    // told the stored state, so its display follows m_useShield.
    m_useShield = call.Arg(0).GetInt() == 1;
    PlayDialogSound("Item_Shield", m_useShield ? 2 : 3);
    InvokeRoot("SetDefenseMovie", VScaleformValueArg{VScaleformValue(m_useShield)});
}

void UpgradeDialog_cl::OnClickUpgradeList(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    m_selectedTradeRow = call.Arg(0).GetInt();
    RefreshTradeSelection();
}

void UpgradeDialog_cl::OnOverUpgradeList(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    // A row id that yields no trade row shows nothing.
    if (const tb_Reinforce_Exchange* row = ListedTradeRow(call.Arg(0).GetInt())) ShowMaterialTooltip(row->GetItemId());
}

void UpgradeDialog_cl::OnClickTradeEvent(const VOnExternalInterfaceCall& call)
{
    // The first argument is the count and the second the list index; with fewer than two the click
    // is ignored.
    if (call.m_iArgCount >= 2) ClickTrade(call.Arg(0).GetInt(), call.Arg(1).GetInt());
}

void UpgradeDialog_cl::OnClickEvolutionEvent(const VOnExternalInterfaceCall&)
{
    ClickEvolution();
}

void UpgradeDialog_cl::OnPlaySoundUpgradeDoing(const VOnExternalInterfaceCall&)
{
    PlayDialogSound("Upgrade_Doing", kDoingSoundKind);
}

void UpgradeDialog_cl::OnPlaySoundEvolutionDoing(const VOnExternalInterfaceCall&)
{
    PlayDialogSound("Evolution_Doing", kDoingSoundKind);
}

void UpgradeDialog_cl::OnEndUpgradeEffect(const VOnExternalInterfaceCall&)
{
    SendUpgrade();
}

// Registers the rectangles of the current tab. It goes on only while GetUseGamePad() returns 0 and
// the panel is in UI mode; otherwise the groups registered earlier stay as they are.
void UpgradeDialog_cl::SetGamePadLayout() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (COptionManager::GetInstance().GetUseGamePad() != 0 || !panel || !panel->IsUIMode()) return;
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // Both groups are removed whatever the tab. The evolution tab adds no kPadButtons, so coming
    // from the upgrade tab its button at 1148, 723 would otherwise stay registered.
    pad.RemoveButtonGroup(kPadPanel, kPadTargets);
    pad.RemoveButtonGroup(kPadPanel, kPadButtons);
    switch (m_tab)
    {
    case kUpgradeTab:
        AddPadRects(pad, {kUpgradePad[0], kUpgradePad[1]});
        break;
    case kTradeTab:
        // One target per entry of m_tradeRows. The height equals the step, so neighbouring rows
        // touch without a gap: 319 to 376, then 376 to 433.
        for (size_t i = 0; i < m_tradeRows.size(); ++i)
            pad.AddButtonGroup(kPadPanel, kPadTargets, 0, kTradeRowX, kTradeRowY + kTradeRowStep * static_cast<float>(i),
                               kTradeRowWidth, kTradeRowStep);
        AddPadRects(pad, {kTradeButtonsPad[0], kTradeButtonsPad[1], kTradeButtonsPad[2]});
        break;
    default:
        AddPadRects(pad, {kEvolutionPad[0], kEvolutionPad[1]});
        break;
    }
}

// Null when no NPC row is known, so callers have to check the result.
const tb_NPC* UpgradeDialog_cl::NpcRow() const
{
    return m_npcTableId ? GameTableManager::GetInstance()->FindNpc(m_npcTableId) : nullptr;
}

// Resolves the object id anew on each call, so no NPC pointer is held between calls. Null without
// an object manager or once Close has set the id to 0.
CNpc* UpgradeDialog_cl::FindNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && m_npcObjectId ? objects->GetNpc(m_npcObjectId) : nullptr;
}

