/*
 * Holds the league inventory's cells and draws them one page at a time. Cells are indexed by
 * absolute slot, while the movie's indexes count within the current page and are converted with
 * m_currentPage. SetSlotCount sizes the cells, AddItem and ClearSlot change single ones and redraw
 * them only on the current page, and RefreshPage redraws that page whole. The contents count as
 * loaded between MarkLoaded and the next ClearAllSlots or RequestReload, and OpenFromNpc opens the
 * window only in that state, otherwise asking for them. TakeOutItem and PutInItem are the two
 * halves of a move, joined by the caller's scratch item.
 */
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueServiceNpc.h"
#include "GameClient/UI/League/LeagueWindowSound.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kStoreTitleText = 28187;
constexpr uint16_t kStoreTabText = 100;
constexpr uint16_t kStorePageClosedPopup = 21053;
// Indexed by the page counted from 0, while the clip names count from 1: m_currentPage 0 is
// "page1".
constexpr const char* kStorePageButtons[LeagueInventoryDialog_cl::kMaxPages] = {"page1", "page2", "page3"};
} // namespace

// The page the movie reports counts from 1, which OnChangePage turns into the index kept in
// m_currentPage.
const MovieCallbackRows<LeagueInventoryDialog_cl> LeagueInventoryDialog_cl::kCallbacks = {
    {"onChangeLeagueInvenPage", 1, &LeagueInventoryDialog_cl::_OnChangePage},
    {"onRefreshLeagueInven", 0, &LeagueInventoryDialog_cl::_OnClickRefresh},
};

void LeagueInventoryDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    InGamePanel_cl* panel = GetInGamePanel();
    // The texts, the tooltip link and the page buttons are set once, on the first opening.
    // m_openedOnce has to be set before the RefreshPage call further down, which does nothing
    // without it.
    if (!m_openedOnce)
    {
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
        SetStaticTexts();
        RefreshPageButtons();
        m_openedOnce = true;
    }
    if (m_currentPage >= 0 && m_currentPage < kMaxPages)
        GetMovieValue(kRootClip).SetMember(std::string(kStorePageButtons[m_currentPage]) + ".selected", VScaleformValue(true));
    RefreshPage();
    if (panel)
    {
        // Close sets the slot mode back to 0, so the two calls belong together.
        panel->SetSlotMode(kItemContextMode);
        if (InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>())
        {
            // Toggle would close an inventory window that is already open, hence the test.
            if (!inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
            inventory->SetRefreshFlag(false);
        }
    }
    PlaceBesideInventory();
    if (CNpc* npc = FindLeagueServiceNpc(m_npcId)) npc->SetServiceType(kDialogType);
    PlayLeagueWindowSound(true);
}

// The contents stay for the next opening.
void LeagueInventoryDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0);
    // The NPC is looked up by its id again rather than kept as a pointer, so one that is no longer
    // found is simply skipped.
    CNpc* npc = FindLeagueServiceNpc(m_npcId);
    if (npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
    PlayLeagueWindowSound(false);
}

void LeagueInventoryDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_slots.clear();
}

void LeagueInventoryDialog_cl::ClearAll()
{
    // The cells are hidden while they still exist, since HideSlot works through the cell itself.
    for (VUserInterfaceItem& cell : m_slots)
        HideSlot(cell);
    m_slots.clear();
    m_currentPage = 0;
    // Whole pages of no slots: none selectable until the next league information sizes the window.
    m_pageCount = 0;
    InvokeRoot("SetSelectedPage", VScaleformValueArg{0});
}

void LeagueInventoryDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", VScaleformValueArg{GetUIString(kStoreTitleText)});
    GetMovieValue(kRootClip).SetMember("tab1.label", VScaleformValue(GetUIString(kStoreTabText)));
}

void LeagueInventoryDialog_cl::RefreshPageButtons() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    // The first page is always enabled, even with no slots. With m_pageCount 2, "page1" and
    // "page2" are enabled and "page3" is not.
    for (int32_t page = 0; page < kMaxPages; ++page)
        root.SetMember(std::string(kStorePageButtons[page]) + ".enabled", VScaleformValue(page == 0 || m_pageCount > page));
}

// Beside the inventory window on the side with room for the whole window, else on the side with more room, kept
// on the stage.
void LeagueInventoryDialog_cl::PlaceBesideInventory()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    if (!inventory) return;
    const VScaleformValue root = panel->GetMovieValue(panel->GetRootClipName());
    if (!root.IsDisplayObject()) return;
    VScaleformValue stageWidth;
    VScaleformValue stageHeight;
    if (!root.GetMember("stage.stageWidth", stageWidth) || !root.GetMember("stage.stageHeight", stageHeight) ||
        !stageWidth.IsNumber())
        return;
    VScaleformValue margin;
    // CurPosX serves as a margin kept free on both sides of the stage, and counts as 0 when the
    // movie has no such number.
    const int32_t left = root.GetMember("CurPosX", margin) && margin.IsNumber() ? margin.GetInt() : 0;
    const int32_t stage = stageWidth.GetInt();
    int32_t width = 0;
    int32_t height = 0;
    int32_t inventoryWidth = 0;
    int32_t inventoryX = 0;
    int32_t inventoryY = 0;
    GetSize(width, height);
    // Only the widths matter from here on; height is overwritten and not read. The window takes
    // its vertical position from the inventory.
    inventory->GetSize(inventoryWidth, height);
    inventory->GetPosition(inventoryX, inventoryY);
    const int32_t roomLeft = inventoryX - left;
    const int32_t roomRight = stage - inventoryX - inventoryWidth - left;
    int32_t x = 0;
    // With a margin of 10, a stage of 1000, an inventory 250 wide and this window 300 wide: an
    // inventory at x 700 has 690 free on its left, so the window goes to 400. At x 100 there are
    // 90 on the left and 640 on the right, so it goes to 350. The max and min keep it on the stage
    // when neither side has full room.
    if (roomLeft >= width || roomLeft > roomRight)
        x = std::max(inventoryX - width, left);
    else
        x = std::min(inventoryX + inventoryWidth, stage - width);
    SetPosition(x, inventoryY);
}

// ---- pages ----

void LeagueInventoryDialog_cl::SetSlotCount(int32_t count)
{
    // A negative count is taken as 0. The division drops a partial page, so two and a half pages
    // of slots give m_pageCount 2. Cells below the new count keep their items, but a pointer from
    // GetItem or GetSlot must not be held across this call.
    const int32_t slots = std::max(count, 0);
    m_pageCount = slots / kSlotsPerPage;
    m_slots.resize(static_cast<size_t>(slots));
    RefreshPageButtons();
}

void LeagueInventoryDialog_cl::OnChangePage(int32_t page)
{
    // The page counts from 1 here. With m_pageCount 2, page 3 gets the popup and page 2 is kept as
    // index 1; 0 or a negative page falls back to the first.
    if (page > m_pageCount)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kStorePageClosedPopup, kStorePageClosedPopup, nullptr);
        return;
    }
    m_currentPage = std::max(page - 1, 0);
    RefreshPage();
}

void LeagueInventoryDialog_cl::_OnChangePage(const VOnExternalInterfaceCall& call)
{
    OnChangePage(call.Arg(0).GetInt());
}

bool LeagueInventoryDialog_cl::IsOnCurrentPage(int32_t slot) const
{
    return slot >= m_currentPage * kSlotsPerPage && slot < (m_currentPage + 1) * kSlotsPerPage;
}

void LeagueInventoryDialog_cl::RefreshPage()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!m_openedOnce || !objects || !objects->GetMyPlayer()) return;
    // All pages are searched for shown cells, because m_currentPage has already moved on when a
    // page change calls this and the page drawn before is not remembered.
    for (VUserInterfaceItem& cell : m_slots)
        if (!cell.IsEmpty() && (cell.GetItemFlags() & VUserInterfaceItem::kItemShown) != 0) HideSlot(cell);
    // The end is cut to the slot count, since the last page may be only partly filled with slots.
    const int32_t end = std::min(GetSlotCount(), (m_currentPage + 1) * kSlotsPerPage);
    for (int32_t slot = m_currentPage * kSlotsPerPage; slot < end; ++slot)
    {
        VUserInterfaceItem& cell = m_slots[static_cast<size_t>(slot)];
        if (cell.IsEmpty()) continue;
        cell.UpdateSlotInfo(true, 0);
        const float remaining = cell.GetRemainingCoolTime();
        const tb_Item* row = cell.GetItemRow();
        if (remaining <= 0.0f || !row) continue;
        // The total of the item's cooldown group comes first, and the item row's own time stands
        // in when that is 0. SlotCoolStart takes the time already passed: a total of 10000 with
        // 4000 remaining gives 6000.
        float total = CMySkillList::GetInstance().GetItemCoolTimeTotal(row->coolTimeGroup);
        if (total == 0.0f) total = static_cast<float>(row->coolTimeMs);
        cell.SlotCoolStart(total, total - remaining, false);
    }
}

void LeagueInventoryDialog_cl::ShowSlot(VUserInterfaceItem& cell) const
{
    // A closed window draws nothing; a cell filled meanwhile is drawn by the RefreshPage of the
    // next opening.
    if (!IsOpen() || cell.IsEmpty()) return;
    cell.UpdateSlotInfo(true, 0);
    const InGamePanel_cl* panel = GetInGamePanel();
    cell.BuildSlotData(panel ? panel->GetSlotMode() : 0, panel ? static_cast<uint32_t>(panel->GetSlotModeArgument()) : 0u);
}

void LeagueInventoryDialog_cl::HideSlot(VUserInterfaceItem& cell)
{
    cell.UpdateSlotInfo(false, 0);
}

// ---- contents ----

VUserInterfaceItem* LeagueInventoryDialog_cl::Cell(int32_t slot)
{
    return slot >= 0 && slot < GetSlotCount() ? &m_slots[static_cast<size_t>(slot)] : nullptr;
}

// Null means either a slot out of range, which is logged, or an empty one, which is not.
// SearchItem and GetSlot give the same answer without the log.
VUserInterfaceItem* LeagueInventoryDialog_cl::GetItem(int32_t slot)
{
    VUserInterfaceItem* cell = Cell(slot);
    if (!cell)
    {
        CDebugLog::GetInstance()->ShowLog(1, "LeagueInventoryDialog_cl GetItem - Invalid Slot Pos %d / %d", slot,
                                          GetSlotCount());
        return nullptr;
    }
    return cell->IsEmpty() ? nullptr : cell;
}

const VUserInterfaceItem* LeagueInventoryDialog_cl::GetSlot(int32_t slot) const
{
    if (slot < 0 || slot >= GetSlotCount()) return nullptr;
    const VUserInterfaceItem& cell = m_slots[static_cast<size_t>(slot)];
    return cell.IsEmpty() ? nullptr : &cell;
}

VUserInterfaceItem* LeagueInventoryDialog_cl::SearchItem(int32_t, int32_t slot)
{
    VUserInterfaceItem* cell = Cell(slot);
    return cell && !cell->IsEmpty() ? cell : nullptr;
}

VUserInterfaceItem* LeagueInventoryDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    return GetItem(m_currentPage * kSlotsPerPage + index);
}

VUserInterfaceItem* LeagueInventoryDialog_cl::FindSlotByServerId(int64_t serverId)
{
    // Empty cells are passed over, so the id left in a cell without an item can never match.
    for (VUserInterfaceItem& cell : m_slots)
        if (!cell.IsEmpty() && cell.GetItem().serverId == serverId) return &cell;
    return nullptr;
}

bool LeagueInventoryDialog_cl::HasEmptySlot() const
{
    return FindEmptySlot() >= 0;
}

// Searches from slot 0 through all pages, so the place found may lie on a page that is not shown.
// Gives -1 when every slot is taken or there are none.
int32_t LeagueInventoryDialog_cl::FindEmptySlot() const
{
    for (int32_t slot = 0; slot < GetSlotCount(); ++slot)
        if (!GetSlot(slot)) return slot;
    return -1;
}

// The slots stay and only their items go, unlike ClearAll, which drops the cells themselves. With
// m_loaded at 0, the next OpenFromNpc asks for the contents again.
void LeagueInventoryDialog_cl::ClearAllSlots()
{
    for (int32_t slot = 0; slot < GetSlotCount(); ++slot)
        ClearSlot(slot);
    m_loaded = 0;
}

// Sends no request in spite of its name: it empties the cells, marks them as not loaded and
// redraws an open window.
void LeagueInventoryDialog_cl::ReloadItems()
{
    ClearAllSlots();
    if (IsOpen()) RefreshPage();
}

// Returns false only for a slot out of range. The old item is overwritten without being hidden, so
// a caller replacing a drawn item clears the slot first, as PutInItem does.
bool LeagueInventoryDialog_cl::AddItem(int32_t kind, int32_t slot, const STItemInfo& item)
{
    VUserInterfaceItem* cell = Cell(slot);
    if (!cell)
    {
        CDebugLog::GetInstance()->ShowLog(1, "LeagueInventoryDialog_cl AddItem - Invalid Slot Pos %d / %d", slot,
                                          GetSlotCount());
        return false;
    }
    *cell = VUserInterfaceItem();
    // An item id of -1 stands for an empty place, and the cell has just been reset to that.
    if (item.itemId == -1) return true;
    // Both branches give kContainerKind, so the cell belongs to this container whatever kind the
    // caller names. Init receives the index within the page as well as the absolute slot.
    if (!cell->Init(kDialogType, slot % kSlotsPerPage, slot, item, kind == kContainerKind ? kind : kContainerKind, false) ||
        cell->IsEmpty())
    {
        *cell = VUserInterfaceItem();
        // An item that cannot be built leaves its cell empty, and the whole contents are asked for
        // again. The result is still true, as the slot itself was valid.
        RequestReload();
        return true;
    }
    if (IsOnCurrentPage(slot)) ShowSlot(*cell);
    return true;
}

void LeagueInventoryDialog_cl::ClearSlot(int32_t slot)
{
    VUserInterfaceItem* cell = Cell(slot);
    if (!cell || cell->IsEmpty()) return;
    // The cell has to be hidden before it is reset, because the reset also loses the flag that
    // says it is shown.
    if (IsOnCurrentPage(slot) && (cell->GetItemFlags() & VUserInterfaceItem::kItemShown) != 0) HideSlot(*cell);
    *cell = VUserInterfaceItem();
}

void LeagueInventoryDialog_cl::RemoveItemAndTooltip(int32_t slot)
{
    const VUserInterfaceItem* cell = GetSlot(slot);
    const ToolTip_cl* tooltip = GetToolTip();
    // Comparing server ids leaves another item's tooltip open. This has to come before ClearSlot,
    // which empties the cell that the pointer refers to.
    if (cell && tooltip && (GetRuntimeFlags() & kRuntimeTooltipOpen) != 0 &&
        tooltip->GetShownServerId() == cell->GetItem().serverId)
        CloseToolTip();
    ClearSlot(slot);
}

void LeagueInventoryDialog_cl::TakeOutItem(int32_t, int32_t sourceSlot, int32_t, int32_t destinationKind,
                                           int32_t destinationSlot, STItemInfo& scratch)
{
    // First half of a move. With item A in slot 3 and B in slot 8 of this container, scratch
    // receives A and slot 3 receives B; PutInItem with slot 8 and scratch then completes the
    // exchange. When the source is missing, scratch stays untouched and the contents are asked for
    // again.
    const VUserInterfaceItem* source = GetSlot(sourceSlot);
    if (!source)
    {
        RequestReload();
        return;
    }
    scratch = source->GetItem();
    const VUserInterfaceItem* destination = FindItemAt(destinationKind, destinationSlot);
    // The destination's item is copied before any cell changes, so the exchange does not depend on
    // the cells afterwards.
    const STItemInfo swapped = destination ? destination->GetItem() : STItemInfo();
    ClearSlot(sourceSlot);
    if (destination) AddItem(kContainerKind, sourceSlot, swapped);
}

const VUserInterfaceItem* LeagueInventoryDialog_cl::FindItemAt(int32_t kind, int32_t slot) const
{
    if (kind == kContainerKind) return GetSlot(slot);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A kind that belongs to no tab of the player's inventory gives null, which TakeOutItem treats
    // as an empty destination.
    return inventory && InventoryDialog_cl::TabOfKind(kind) >= 0 ? inventory->GetSlot(kind, slot) : nullptr;
}

void LeagueInventoryDialog_cl::PutInItem(int32_t kind, int32_t slot, const STItemInfo& scratch)
{
    // AddItem resets a cell without hiding it, so the item shown there is taken off the page
    // first.
    ClearSlot(slot);
    AddItem(kind, slot, scratch);
}

void LeagueInventoryDialog_cl::MarkLoaded()
{
    m_loaded = 1;
    // OnClickRefresh measures its waiting time from this tick, that is, from the last completed
    // load and not from the last click.
    m_loadedTick = OS::GetTickCount();
    CDebugLog::GetInstance()->ShowLog(2, "LeagueInventoryDialog_cl::MarkLoaded");
}

// ---- requests ----

void LeagueInventoryDialog_cl::OpenFromNpc(CNpc* npc)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const uint32_t me = objects ? objects->GetMyPlayerID() : 0;
    // Opening needs both authorities, although each gesture later tests just the one it uses.
    // Without an object manager the id is 0.
    if (!leagues.HasAuthority(me, kDepositAuthority) || !leagues.HasAuthority(me, kWithdrawAuthority))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kNoAuthorityPopup, kNoAuthorityPopup, nullptr);
        return;
    }
    m_npcId = npc ? npc->GetID() : 0;
    InGamePanel_cl* panel = GetInGamePanel();
    // While the contents are not loaded, this only asks for them and does not open the window. The
    // IsOpen test keeps Toggle from closing a window that is already open.
    if (!IsLoaded())
        RequestInventoryInfo();
    else if (panel && !IsOpen())
        panel->Toggle(kDialogType, nullptr);
}

void LeagueInventoryDialog_cl::RequestInventoryInfo() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVENTORY_INFO(leagues.GetMyLeague().leagueId,
                                                                     static_cast<int32_t>(m_npcId), 0, GetSlotCount());
}

void LeagueInventoryDialog_cl::RequestReload()
{
    // The mark is dropped even when the request is not sent, as outside a league, so a later
    // OpenFromNpc asks again.
    m_loaded = 0;
    RequestInventoryInfo();
}

// The tick count wraps after 49.7 days: the time since the last contents is taken as an unsigned difference.
void LeagueInventoryDialog_cl::OnClickRefresh()
{
    const uint32_t elapsed = OS::TicksElapsed(m_loadedTick, OS::GetTickCount());
    if (elapsed >= kRefreshIntervalMs)
    {
        RequestInventoryInfo();
        return;
    }
    constexpr uint16_t kTooEarlyText = 28248;
    // The remaining time is cut to whole seconds but shown as at least 1: 2500 ms left reads 2,
    // and 400 ms reads 1.
    const std::u16string seconds = DecimalText(std::max<uint32_t>((kRefreshIntervalMs - elapsed) / 1000, 1));
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageFormat(kTooEarlyText, &seconds);
}
