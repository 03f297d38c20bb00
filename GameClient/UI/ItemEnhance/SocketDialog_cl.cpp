/*
 * Shows a target item with its sockets and lets the player activate a socket, equip a waiting
 * stone or detach an equipped one. The lasting state is the target's server id and one waiting
 * stone id per socket; SetTargetItem redraws the window from these and the socket manager, so a
 * change edits the ids and calls RefreshTargetItem. Index 0 of the slot arrays is the target and
 * the sockets start at 1, while the socket map and the requests count from 0. Requests leave from
 * the buttons of confirmation boxes, and sending one changes nothing here.
 */
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"

#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using SocketRow = MovieCallback<SocketDialog_cl>;
constexpr uint16_t kSocketTitleText = 811;
constexpr uint16_t kSocketWeaponInfoText = 812;
constexpr uint16_t kSocketRestrictedInfoText = 48018;
constexpr uint16_t kSocketHelpText = 48001;
constexpr uint16_t kSocketActivateMaterialText = 823;
constexpr uint16_t kSocketDetachMaterialText = 48015;
constexpr uint16_t kSocketDetachButtonText = 48002;
constexpr uint16_t kSocketLockedSocketText = 48003;
constexpr uint16_t kSocketActivateButtonText = 48004;
constexpr uint16_t kSocketEquipButtonText = 48005;
constexpr uint16_t kSocketEmptySocketText = 48006;
constexpr uint16_t kSocketFullSocketsText = 48007;
// First of a run of consecutive texts: GetEmptySocketText adds the type entry, 0 to 5, so the
// names take 48008 to 48013 and must stay in the order of the entries.
constexpr uint16_t kSocketFirstTypeNameText = 48008;
constexpr uint16_t kSocketRestrictionTailText = 48014;
constexpr uint16_t kSocketNotOpenText = 817;
constexpr uint16_t kSocketEquipPopup = 818;
constexpr uint16_t kSocketActivatePopup = 827;
constexpr uint16_t kSocketDetachPopup = 17003;
constexpr uint16_t kSocketNotFromInventoryPopup = 18079;
constexpr uint16_t kSocketLevelTooHighPopup = 18032;
constexpr uint16_t kSocketTooManyRestrictedPopup = 17000;
constexpr uint16_t kSocketTooManyOfTypePopup = 17001;
constexpr uint16_t kSocketPartnerTypePopup = 17002;
constexpr uint8_t kSocketSoulStoneCategory = 51;
constexpr uint8_t kSocketSoulStoneKind = 16;
constexpr uint8_t kSocketStoneClass = 3;
constexpr uint8_t kSocketWeaponKey = 1;
// An option of a stone's table row with this flag is left out of the stat text.
constexpr uint8_t kSocketStatTypeNotShown = 2;
// The two ranges include both ends. FormatStoneStats picks one of them by the target's stat, so a
// stone's table options of the other range are not listed.
constexpr int32_t kSocketWeaponStatsFirst = 80;
constexpr int32_t kSocketWeaponStatsLast = 85;
constexpr int32_t kSocketArmourStatsFirst = 86;
constexpr int32_t kSocketArmourStatsLast = 91;
// Limits per target item, counted over equipped and waiting stones together: the fourth restricted
// stone is refused, and so is the third of one type.
constexpr int32_t kSocketRestrictedLimit = 3;
constexpr int32_t kSocketPerTypeLimit = 2;
constexpr size_t kSocketStatLineLength = 1023;

const tb_Item_Classify* SocketClassifyOf(const tb_Item* row)
{
    return row ? GameTableManager::GetInstance()->FindItemClassify(row->Item_Classify) : nullptr;
}

// A soul stone of the socket class: the only stones a target other than a weapon takes, and the ones the
// limits count.
bool SocketIsRestrictedStone(const tb_Item_Classify* classify)
{
    // A null classify row yields false, so an item without one is neither counted nor limited.
    return classify && classify->useKind == kSocketSoulStoneCategory && classify->itemType == kSocketSoulStoneKind &&
           classify->kind == kSocketStoneClass;
}

// The entry of a restricted stone's type (2 to 7 → 0 to 5); -1 for another stone or type.
int32_t SocketTypeEntryOf(int32_t itemId)
{
    const tb_Item_Classify* classify = SocketClassifyOf(EnhanceItems::ItemRow(itemId));
    if (!SocketIsRestrictedStone(classify)) return -1;
    const int32_t entry = classify->f8 - SocketDialog_cl::kFirstStoneType;
    return entry >= 0 && entry < SocketDialog_cl::kStoneTypes ? entry : -1;
}

// A copy of an item as the window shows it: only the item id and the five options of a reset record.
STItemInfo SocketStoneRecord(int32_t itemId, const std::array<STItemOption, 5>& options)
{
    STItemInfo record;
    record.Clear();
    record.itemId = itemId;
    record.options = options;
    return record;
}

std::u16string SocketBracketed(const std::u16string& name)
{
    return u"[" + name + u"]";
}

// A plain notice: the empty callback means that its button does nothing here. Without a message
// box the call is silent.
void ShowSocketPopup(uint16_t popup)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popup, popup, {});
}

// The box callbacks fetch the dialog through this instead of capturing it, since the window may
// have been closed while the box was waiting; a closed window gives null and nothing is sent.
SocketDialog_cl* OpenSocketDialog()
{
    SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>();
    return IsOpenDialog(dialog) ? dialog : nullptr;
}
} // namespace

// The first row asks for exactly one argument, so OnClickSocketEvent reads it without a check; the
// second accepts any number and OnClickSocketBtn tests the count itself.
const MovieCallbackRows<SocketDialog_cl> SocketDialog_cl::kCallbacks = {
    {"onClickSocketEvent", 1, &SocketDialog_cl::OnClickSocketEvent},
    {"onClickSocketBtn", SocketRow::kAnyArgs, &SocketDialog_cl::OnClickSocketBtn},
};

// The panel finds objects by class name and returns a base type, so the cast yields null when the
// object under that name is not an equipment window.
EquipmentDialog_cl* FindEquipmentDialog(const char* className)
{
    const QuillmarshPanelBase_cl* panel = FindPanel("InGamePanel_cl");
    return panel ? dynamic_cast<EquipmentDialog_cl*>(panel->FindUIObject(className)) : nullptr;
}

// Puts the per-socket state back to its start values but leaves m_targetId and m_weaponTarget
// alone; Close is what zeroes the target id.
void SocketDialog_cl::ResetFields()
{
    for (HeldItemSlot& source : m_sources)
        source.Forget();
    m_buttonStates.fill(kNoButton);
    // A waiting stone is kept by its server id, and -1 stands for none; the comparisons in this
    // code rely on that value.
    m_pendingStones.fill(-1);
    m_typeCounts.fill(0);
    m_typeAllowed.fill(true);
    m_restrictedCount = 0;
}

void SocketDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    ResetFields();
}

void SocketDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    ResetFields();
}

// A number that IsSocketNumber refuses reads as no button, so a caller need not check the range
// first.
int32_t SocketDialog_cl::GetButtonState(int32_t socketNumber) const
{
    return IsSocketNumber(socketNumber) ? m_buttonStates[static_cast<size_t>(socketNumber)] : kNoButton;
}

int64_t SocketDialog_cl::GetPendingStone(int32_t socketNumber) const
{
    return IsSocketNumber(socketNumber) ? m_pendingStones[static_cast<size_t>(socketNumber)] : -1;
}

// A target id set before opening is drawn here. RefreshTargetItem has to run before the texts and
// the slot mode, because SetTargetItem is what settles m_weaponTarget, on which both depend.
void SocketDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    // The tooltip is looked up once; the runtime flag keeps later openings from doing it again.
    // Without a panel the flag stays clear and the next opening tries again.
    if (!(GetRuntimeFlags() & kRuntimeSetUp) && panel)
    {
        SetToolTip(panel->Find<ToolTip_cl>());
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        // Toggle would close an inventory that is already open, hence the test.
        if (!inventory->IsOpen() && panel) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
        inventory->SelectTab(0);
    }
    m_pendingStones.fill(-1);
    RefreshTargetItem();
    SetText(GetUIString(kSocketTitleText), GetUIString(m_weaponTarget ? kSocketWeaponInfoText : kSocketRestrictedInfoText),
            GetUIString(kSocketHelpText));
    if (m_targetId != 0) SetSlotEffect(0, 0);
    if (panel) panel->SetSlotMode(m_weaponTarget ? kWeaponSlotMode : kRestrictedSlotMode);
}

// Order matters: the header is blanked while m_sources[0] still tells whether a target was shown,
// since ClearAllSlots releases it. The waiting stones are let go while their ids are still known,
// and the base closes last, after the calls into the movie.
void SocketDialog_cl::Close()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0);
    if (m_sources[0].IsSet()) SetUpText(false, u"", 0, 0);
    ClearMaterialBox();
    SetSocketType(0, 0);
    ClearAllSlots();
    ReleasePendingStones();
    m_targetId = 0;
    UIObjectOf::Close();
}

// Takes the in-use mark off each waiting stone still in the inventory and forgets the ids. A stone
// that is no longer found is just forgotten.
void SocketDialog_cl::ReleasePendingStones()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    bool changed = false;
    for (int64_t& pending : m_pendingStones)
    {
        if (pending == -1) continue;
        if (VUserInterfaceItem* stone = inventory ? inventory->FindByServerId(pending) : nullptr)
        {
            stone->SetInUseMark(0);
            changed = true;
        }
        pending = -1;
    }
    // The flag is set only after a stone was found through the inventory, so the pointer cannot be
    // null here.
    if (changed) inventory->SetRefreshFlag(false);
}

// The target may lie in the bag or be worn, so both windows are refreshed.
void SocketDialog_cl::RefreshItemWindows() const
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->RefreshSlotStates();
}

// Clears the target's slot and the sockets but keeps m_pendingStones on purpose: SetTargetItem
// calls this in the middle of a redraw and then draws the waiting stones again from those ids.
void SocketDialog_cl::ClearAllSlots()
{
    for (size_t i = 0; i < m_slots.size(); ++i)
    {
        m_sources[i].Release();
        m_slots[i].MarkEmpty();
        m_slots[i].UpdateSlotInfo(false, 0);
        m_buttonStates[i] = kNoButton;
    }
    RefreshItemWindows();
}

// The way to redraw after a change to the waiting stones. An id of 0 means that no target is
// chosen, and nothing happens.
void SocketDialog_cl::RefreshTargetItem()
{
    if (m_targetId == 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "SocketDialog_cl::RefreshTargetItem(%lld)", static_cast<long long>(m_targetId));
    SetTargetItem(m_targetId);
}

// Null when no target is shown, when it has no item row or when its socketId is 0. ShowSocket
// draws a null row as a blank socket, and the activate and detach confirmations stop on it.
const tb_Socket* SocketDialog_cl::TargetSocketRow() const
{
    const tb_Item* row = m_slots[0].IsEmpty() ? nullptr : m_slots[0].GetItemRow();
    return row && row->socketId != 0 ? GameTableManager::GetInstance()->FindSocket(row->socketId) : nullptr;
}

// The redraw: everything shown comes again from the target's slot, the socket manager and the waiting stones.
void SocketDialog_cl::SetTargetItem(int64_t serverId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindEquipmentDialog(EquipmentDialog_cl::kClassName);
    if (!inventory || !equipment) return;
    // The id is stored before the item is looked up and before the movie is tested, so a call made
    // while the clip is not loaded still leaves the target for a later redraw.
    m_targetId = serverId;
    // The inventory is searched first and the worn items second, so a target may be enhanced while
    // it is equipped.
    VUserInterfaceItem* target = inventory->FindByServerId(serverId);
    if (!target) target = equipment->FindItemSlotBySerial(serverId);
    if (!target) return;
    const tb_Item_Classify* classify = target->GetClassifyRow();
    m_weaponTarget = classify && classify->SlotType == kSocketWeaponKey;
    // Leaves before ClearAllSlots, so without a loaded clip the slots and the held sources keep
    // their state.
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    ClearAllSlots();
    // The window draws its own copy, set up under this dialog's type at index 0, while
    // m_sources[0] holds on to the real slot, whose position the requests need.
    m_slots[0].CopyFrom(*target);
    m_slots[0].Init(kDialogType, 0, 0, target->GetItem(), VUserInterfaceItem::kNoContainer, true);
    m_slots[0].UpdateSlotInfo(true, 0);
    m_sources[0].Hold(*target);
    m_targetId = target->GetItem().serverId;
    RefreshItemWindows();

    const std::u16string itemName = target->GetScriptRow() ? std::u16string(target->GetScriptRow()->itemName) : u"";
    const std::u16string title = GetTitleValueText(target->GetItem().titleValueId);
    SetUpText(true, title.empty() ? itemName : title + u" " + itemName, target->GetItem().upgradeLevel,
              target->GetItemRow() ? target->GetItemRow()->grade : 0);
    const tb_Socket* socketRow = TargetSocketRow();
    const int32_t socketCount = socketRow ? socketRow->slotCount : 0;
    SetSocketType(target->GetItem().openSockets, socketCount);
    ClearMaterialBox();
    // Must come before the sockets are drawn: the text of an empty socket lists the types that
    // this count rules out.
    CountRestrictedStones();
    // The stat range follows the item's own attack value, not m_weaponTarget, which comes from the
    // classify row.
    const bool weaponStats = target->GetItem().attack > 0;
    const ItemSocketMap* sockets = CMySocketManager::GetInstance().GetItemSockets(m_targetId);
    bool marked = false;
    // Sockets beyond the row's count get a null row and are blanked: with a count of 2, sockets 1
    // and 2 get the row and the later ones do not. The waiting stones only raise the marked flag,
    // so the inventory is refreshed once after the loop.
    for (int32_t socket = 1; socket <= kSocketCount; ++socket)
        ShowSocket(socket, socketCount >= socket ? socketRow : nullptr, weaponStats, sockets, marked);
    if (marked) inventory->SetRefreshFlag(false);
}

// One socket: beyond the row's count blank; an equipped stone with its detach button; a locked socket with its
// activate button; an empty open one with the restriction line; a waiting stone with its equip button.
void SocketDialog_cl::ShowSocket(int32_t socket, const tb_Socket* row, bool weaponStats, const ItemSocketMap* sockets,
                                 bool& marked)
{
    const auto i = static_cast<size_t>(socket);
    std::u16string name;
    std::u16string stats;
    std::u16string button;
    int32_t grade = 0;
    bool shown = false;
    if (!row)
    {
        SetSocketInfo(socket, u"", 0, u"");
        SetSocketBtnState(socket, false, u"");
        return;
    }
    // The socket manager counts from 0, so socket 1 is entry 0.
    const ItemSocketEntry* entry = sockets ? sockets->Get(socket - 1) : nullptr;
    const int32_t openSockets = m_slots[0].GetItem().openSockets;
    // Fills the texts and the drawn slot for an equipped or a waiting stone alike. It does not
    // touch m_sources; only the waiting branch holds a source, and that is how the click handlers
    // tell the two apart.
    const auto showStone = [&](const STItemInfo& record, uint16_t buttonText)
    {
        const tb_Item* stoneRow = EnhanceItems::ItemRow(record.itemId);
        name = EnhanceItems::ItemName(record.itemId);
        grade = stoneRow ? stoneRow->grade : 0;
        stats = FormatStoneStats(&record, stoneRow, weaponStats);
        button = GetUIString(buttonText);
        shown = true;
        m_slots[i].Init(kDialogType, socket, socket, record, VUserInterfaceItem::kNoContainer, true);
        m_slots[i].UpdateSlotInfo(true, 0);
    };
    // An equipped stone is tested first and wins over a waiting one. Once the manager reports the
    // stone in its socket, the redraw drops the waiting id here.
    if (entry && entry->gemItemId != 0)
    {
        showStone(SocketStoneRecord(entry->gemItemId, entry->options), kSocketDetachButtonText);
        m_buttonStates[i] = kDetachButton;
        m_pendingStones[i] = -1;
    }
    else if (socket > openSockets)
    {
        stats = GetUIString(kSocketLockedSocketText);
        button = GetUIString(kSocketActivateButtonText);
        shown = true;
        m_buttonStates[i] = kActivateButton;
    }
    else if (m_pendingStones[i] == -1)
        stats = GetEmptySocketText();
    else
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        VUserInterfaceItem* stone = inventory ? inventory->FindByServerId(m_pendingStones[i]) : nullptr;
        if (stone)
        {
            // Holding the source links the socket to the stone in the inventory; ConfirmEquipStone
            // later takes the name and position from it.
            m_sources[i].Hold(*stone);
            marked = true;
            showStone(SocketStoneRecord(stone->GetItem().itemId, stone->GetItem().options), kSocketEquipButtonText);
            m_buttonStates[i] = kEquipButton;
        }
    }
    SetSocketInfo(socket, name, grade, stats);
    SetSocketBtnState(socket, shown, button);
}

// Joins the stone's fixed options from the table and the rolled ones from the record. The fixed
// ones are filtered by range: for a target with attack, kind 82 is listed and kind 88 is not. The
// record's options are listed whatever their range, as long as the kind is not 0. Without a
// tooltip the text stays empty.
std::u16string SocketDialog_cl::FormatStoneStats(const STItemInfo* record, const tb_Item* row, bool weaponStats) const
{
    std::u16string out;
    if (!GetToolTip()) return out;
    const auto add = [&out](int32_t kind, int32_t value)
    {
        const std::u16string line =
            BoundedText(ItemOptionText::FormatStoneStatLine(kind, value), kSocketStatLineLength);
        // An empty line is dropped before the separator is added, so an option without text leaves
        // no blank row.
        if (line.empty()) return;
        if (!out.empty()) out += u"\n";
        out += line;
    };
    const int32_t first = weaponStats ? kSocketWeaponStatsFirst : kSocketArmourStatsFirst;
    const int32_t last = weaponStats ? kSocketWeaponStatsLast : kSocketArmourStatsLast;
    if (row)
        for (size_t n = 0; n < row->optionKinds.size(); ++n)
        {
            const int32_t kind = row->optionKinds[n];
            if (kind != 0 && row->optionFlags[n] != kSocketStatTypeNotShown && kind >= first && kind <= last)
                add(kind, row->optionValues[n]);
        }
    if (record)
        for (const STItemOption& option : record->options)
            if (option.kind != 0) add(option.kind, option.value);
    return out;
}

// Names in red the types that the stones already present rule out. With one stone of entry 0 only
// entry 1 is listed; with two of them both entries are, parted by a slash. At the limit of
// restricted stones a single full notice replaces the list. The angle brackets are escaped because
// the text is markup.
std::u16string SocketDialog_cl::GetEmptySocketText() const
{
    std::u16string out = GetUIString(kSocketEmptySocketText);
    const std::u16string tail = GetUIString(kSocketRestrictionTailText);
    if (m_restrictedCount < kSocketRestrictedLimit)
    {
        std::u16string list;
        for (int32_t entry = 0; entry < kStoneTypes; ++entry)
        {
            if (m_typeAllowed[static_cast<size_t>(entry)]) continue;
            // The first ruled-out type opens the font tag and later ones add a slash; the tag is
            // closed below only if the list is not empty, so the markup stays balanced.
            list += list.empty() ? u"<font color='#FF0000'>&lt;" : u"/";
            list += GetUIString(static_cast<uint16_t>(kSocketFirstTypeNameText + entry));
        }
        if (!list.empty()) out += u"\n" + list + u" " + tail + u"&gt;</font>";
    }
    else
        out += u"\n<font color='#FF0000'>&lt;" + GetUIString(kSocketFullSocketsText) + tail + u"&gt;</font>";
    return out;
}

// Counts from nothing on every redraw, with waiting stones included, so the limits already hold
// while the player is still choosing and not just after a stone is equipped.
void SocketDialog_cl::CountRestrictedStones()
{
    m_typeCounts.fill(0);
    m_typeAllowed.fill(true);
    m_restrictedCount = 0;
    if (m_targetId == 0) return;
    const ItemSocketMap* sockets = CMySocketManager::GetInstance().GetItemSockets(m_targetId);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (int32_t socket = 1; socket <= kSocketCount; ++socket)
    {
        const ItemSocketEntry* entry = sockets ? sockets->Get(socket - 1) : nullptr;
        int32_t stone = entry ? entry->gemItemId : 0;
        const int64_t pending = m_pendingStones[static_cast<size_t>(socket)];
        // The waiting stone is considered only if the socket has no equipped one, so a socket adds
        // at most one stone to the counts.
        if (stone <= 0 && pending != -1)
            if (const VUserInterfaceItem* waiting = inventory ? inventory->FindByServerId(pending) : nullptr)
                stone = waiting->GetItem().itemId;
        const int32_t entryOfType = SocketTypeEntryOf(stone);
        // Other stones and restricted ones of an unknown type enter neither the type counts nor
        // the total.
        if (entryOfType < 0) continue;
        ++m_typeCounts[static_cast<size_t>(entryOfType)];
        ++m_restrictedCount;
    }
    for (int32_t entry = 0; entry < kStoneTypes; ++entry)
    {
        if (m_typeCounts[static_cast<size_t>(entry)] < 1) continue;
        if (m_typeCounts[static_cast<size_t>(entry)] >= kSocketPerTypeLimit) m_typeAllowed[static_cast<size_t>(entry)] = false;
        // Types exclude each other in pairs of entries: 0 with 1, 2 with 3, 4 with 5. One stone of
        // type 5 is entry 3 and rules out entry 2, which is type 4; a second one rules out entry 3
        // as well.
        m_typeAllowed[static_cast<size_t>(entry % 2 == 1 ? entry - 1 : entry + 1)] = false;
    }
}

// A restricted stone of a type outside 2 to 7 fits: the limits know only those six types.
bool SocketDialog_cl::CheckStoneFits(int32_t itemId) const
{
    if (!SocketIsRestrictedStone(SocketClassifyOf(EnhanceItems::ItemRow(itemId)))) return true;
    const int32_t entry = SocketTypeEntryOf(itemId);
    uint16_t refusal = 0;
    // The order picks the message. A type is also disallowed when it has reached its own limit, so
    // that case is tested before the partner; a disallowed type that gets past it is there because
    // of its partner.
    if (m_restrictedCount >= kSocketRestrictedLimit)
        refusal = kSocketTooManyRestrictedPopup;
    else if (entry >= 0 && m_typeCounts[static_cast<size_t>(entry)] >= kSocketPerTypeLimit)
        refusal = kSocketTooManyOfTypePopup;
    else if (entry >= 0 && !m_typeAllowed[static_cast<size_t>(entry)])
        refusal = kSocketPartnerTypePopup;
    if (refusal == 0) return true;
    ShowSocketPopup(refusal);
    return false;
}

// A waiting stone fills its drawn slot, so its socket is passed over. Locked sockets are drawn
// empty too, which is why the open count is tested as well.
int32_t SocketDialog_cl::FindFirstEmptySocket() const
{
    const VUserInterfaceItem* target = TargetSource();
    if (!target) return -1;
    for (int32_t socket = 1; socket <= kSocketCount; ++socket)
        if (m_slots[static_cast<size_t>(socket)].IsEmpty() && socket <= target->GetItem().openSockets) return socket;
    return -1;
}

// Puts a stone in waiting; nothing is sent until the equip button is confirmed. A socket number
// below 1 means the first free open socket. Every refusal comes before the waiting ids are
// changed, and true is returned only once the stone is stored and the window redrawn.
bool SocketDialog_cl::PlaceStone(VUserInterfaceItem* sourceSlot, int32_t socketNumber)
{
    if (!sourceSlot) return false;
    const int32_t socket = socketNumber >= 1 ? socketNumber : FindFirstEmptySocket();
    if (socket < 1) return false;
    if (socket > kSocketCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "SocketDialog_cl::PlaceStone>> no socket(%d)", socket);
        return false;
    }
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_Item* row = sourceSlot->GetItemRow();
    const tb_Item_Classify* classify = sourceSlot->GetClassifyRow();
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!inventory || !row || !classify || !chat) return false;
    if (!IsInventoryTabKind(sourceSlot->GetContainerKind()))
    {
        ShowSocketPopup(kSocketNotFromInventoryPopup);
        return false;
    }
    if (classify->useKind != kSocketSoulStoneCategory) return false;
    if (!m_weaponTarget && (classify->itemType != kSocketSoulStoneKind || classify->kind != kSocketStoneClass)) return false;
    const tb_Item* targetRow = m_slots[0].IsEmpty() ? nullptr : m_slots[0].GetItemRow();
    if (!targetRow) return false;
    // A stone of the target's own level still fits: level 50 goes into a level 50 item, level 51
    // does not.
    if (row->ItemLevel() > targetRow->ItemLevel())
    {
        ShowSocketPopup(kSocketLevelTooHighPopup);
        return false;
    }
    // FindFirstEmptySocket returns open sockets only, so this catches a stone dropped directly on
    // a locked one.
    if (socket > m_slots[0].GetItem().openSockets)
    {
        chat->AddSystemMessage(kSocketNotOpenText);
        return false;
    }
    const int64_t serverId = sourceSlot->GetItem().serverId;
    // One stone cannot wait in two sockets; the server id tells it apart from others of the same
    // item id.
    for (int32_t other = 1; other <= kSocketCount; ++other)
        if (m_pendingStones[static_cast<size_t>(other)] == serverId) return false;
    if (!CheckStoneFits(sourceSlot->GetItem().itemId)) return false;
    int64_t& pending = m_pendingStones[static_cast<size_t>(socket)];
    if (pending != -1)
    {
        // The replaced stone goes back to the player's use, so its mark is taken off before its id
        // is lost.
        if (VUserInterfaceItem* replaced = inventory->FindByServerId(pending)) replaced->SetInUseMark(0);
        inventory->SetRefreshFlag(false);
        pending = -1;
    }
    pending = serverId;
    // The redraw finds the stone by the id just stored, holds it, shows the equip button and
    // counts the stones again for the next check.
    RefreshTargetItem();
    return true;
}

bool SocketDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t slotIndex)
{
    if (IsSocketNumber(slotIndex))
    {
        const auto i = static_cast<size_t>(slotIndex);
        // A waiting stone in the socket is removed and the stones are counted again before the new
        // one is tested. Otherwise a swap would be measured against the stone it replaces: with
        // three restricted stones, one of them waiting here, the count drops to 2 and another can
        // take its place.
        if (!m_slots[i].IsEmpty() && m_sources[i].IsSet() && m_pendingStones[i] != -1)
        {
            m_pendingStones[i] = -1;
            RefreshTargetItem();
        }
    }
    return PlaceStone(sourceSlot, slotIndex);
}

void SocketDialog_cl::OnClickSocketEvent(const VOnExternalInterfaceCall& call)
{
    const uint32_t socket = call.Arg(0).GetUInt();
    if (socket == 0) return;
    // The number comes from the movie and is used as an array index below, so it is bounded while
    // still unsigned.
    if (socket > static_cast<uint32_t>(kSocketCount))
    {
        CDebugLog::GetInstance()->ShowLog(1, "SocketDialog_cl::OnClickSocketEvent>> no socket(%u)", socket);
        return;
    }
    const auto n = static_cast<int32_t>(socket);
    // With one open socket, a click on socket 2 asks to activate it; nothing can be equipped there
    // yet.
    if (n > m_slots[0].GetItem().openSockets)
    {
        ConfirmActivateSocket(TargetSocketRow(), n);
        return;
    }
    const auto i = static_cast<size_t>(n);
    if (m_slots[i].IsEmpty()) return;
    // A held source means that the stone is only waiting, so the click takes it back without a
    // request. Without one the stone is equipped, and removing it has to be confirmed and costs
    // material.
    if (m_sources[i].IsSet())
    {
        if (m_pendingStones[i] == -1) return;
        m_pendingStones[i] = -1;
        RefreshTargetItem();
    }
    else
        ConfirmDetachStone(TargetSocketRow(), n);
}

void SocketDialog_cl::OnClickSocketBtn(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 1) return;
    const int32_t n = call.Arg(0).GetInt();
    if (!IsSocketNumber(n)) return;
    const auto i = static_cast<size_t>(n);
    // The button does what it showed at the last redraw, when ShowSocket set its state. The detach
    // and activate cases check the slot or the open count again before a box opens.
    switch (m_buttonStates[i])
    {
    case kEquipButton:
        ConfirmEquipStone(n);
        break;
    case kDetachButton:
        if (!m_slots[i].IsEmpty() && !m_sources[i].IsSet()) ConfirmDetachStone(TargetSocketRow(), n);
        break;
    case kActivateButton:
        if (n > m_slots[0].GetItem().openSockets) ConfirmActivateSocket(TargetSocketRow(), n);
        break;
    default:
        break;
    }
}

// The box waits for the player: its button looks the target and the stone up again and sends only while both
// are still the items it named.
void SocketDialog_cl::ConfirmEquipStone(int32_t socket)
{
    const VUserInterfaceItem* stone = m_sources[static_cast<size_t>(socket)].Find();
    const std::u16string name = stone && stone->GetScriptRow() ? std::u16string(stone->GetScriptRow()->itemName) : u"";
    MessageBoxDialog_cl* box = GetMessageBox();
    // Without a name the box could not say which stone is meant, so a missing stone or script row
    // ends the attempt here.
    if (name.empty() || !box) return;
    // The callback captures the socket number alone and no pointer to the dialog or to a slot, as
    // those may be gone when the button is pressed.
    box->OpenPopup(kSocketEquipPopup, kSocketEquipPopup,
                   [socket](int32_t button)
                   {
                       SocketDialog_cl* dialog = OpenSocketDialog();
                       // Button 0 is the confirmation; with another button the stone simply stays
                       // waiting.
                       if (button != 0 || !dialog) return true;
                       const auto i = static_cast<size_t>(socket);
                       const VUserInterfaceItem* target = dialog->m_sources[0].Find();
                       const VUserInterfaceItem* waiting = dialog->m_sources[i].Find();
                       if (!target || !waiting || dialog->m_slots[i].IsEmpty())
                       {
                           CDebugLog::GetInstance()->ShowLog(1, "SocketDialog_cl::ConfirmEquipStone>> socket(%d) "
                                                                "target or stone gone, nothing sent", socket);
                           return true;
                       }
                       const STItemSlotRef stonePlace = dialog->m_sources[i].Position();
                       // The request carries the target's position, the stone's position and the
                       // socket counted from 0, so socket 3 goes out as 2.
                       CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_SOCKET_EQUIP(
                           {dialog->m_sources[0].Position(),
                            {{stonePlace.containerKind, stonePlace.slot, static_cast<uint8_t>(socket - 1)}}});
                       return true;
                   },
                   SocketBracketed(name).c_str());
}

// The socket row names the material and its amount. The material text is shown before the tests,
// so the player sees a shortage even though no box follows: needing 5 and having 3 marks the text
// as short and stops, while having exactly 5 goes on.
void SocketDialog_cl::ConfirmActivateSocket(const tb_Socket* row, int32_t socket)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!row || !inventory) return;
    const auto materialId = static_cast<int32_t>(row->activateMaterialId);
    const int32_t have = inventory->GetItemCount(materialId);
    const int32_t need = row->activateMaterialCount;
    const std::u16string material = EnhanceItems::ItemRow(materialId) ? EnhanceItems::ItemName(materialId) : u"";
    SetMaterialBoxText(GetUIString(kSocketActivateMaterialText), need > have);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (need > have || material.empty() || !box) return;
    box->OpenPopup(kSocketActivatePopup, kSocketActivatePopup,
                   [socket](int32_t button)
                   {
                       SocketDialog_cl* dialog = OpenSocketDialog();
                       if (!dialog) return true;
                       // Declining removes the material text. After a confirmation it stays until
                       // the next redraw clears it.
                       if (button != 0)
                           dialog->ClearMaterialBox();
                       else if (dialog->m_sources[0].Find())
                           CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_SOCKET_ACTIVE(
                               dialog->m_sources[0].Position(), static_cast<uint8_t>(socket - 1));
                       return true;
                   },
                   material.c_str(), DecimalText(need).c_str());
}

// Follows the same steps as the activation with the row's detach material, but needs a stone drawn
// in the socket, whose name goes into the box.
void SocketDialog_cl::ConfirmDetachStone(const tb_Socket* row, int32_t socket)
{
    const auto i = static_cast<size_t>(socket);
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!row || m_slots[i].IsEmpty() || !inventory) return;
    const auto materialId = static_cast<int32_t>(row->detachMaterialId);
    const int32_t have = inventory->GetItemCount(materialId);
    const int32_t need = row->detachMaterialCount;
    const std::u16string materialName = EnhanceItems::ItemRow(materialId) ? EnhanceItems::ItemName(materialId) : u"";
    // An empty name stays empty instead of becoming a pair of brackets, so that the test below
    // still catches a missing material.
    const std::u16string material = materialName.empty() ? u"" : SocketBracketed(materialName);
    SetMaterialBoxText(GetUIString(kSocketDetachMaterialText), need > have);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (need > have || material.empty() || !box) return;
    const std::u16string stone = SocketBracketed(m_slots[i].GetScriptRow() ? std::u16string(m_slots[i].GetScriptRow()->itemName)
                                                                     : u"");
    box->OpenPopup(kSocketDetachPopup, kSocketDetachPopup,
                   [socket](int32_t button)
                   {
                       SocketDialog_cl* dialog = OpenSocketDialog();
                       if (!dialog) return true;
                       if (button != 0)
                           dialog->ClearMaterialBox();
                       else if (dialog->m_sources[0].Find())
                           CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_SOCKET_DETACH(
                               {dialog->m_sources[0].Position(), static_cast<uint8_t>(socket - 1)});
                       return true;
                   },
                   stone.c_str(), material.c_str(), DecimalText(need).c_str());
}

bool SocketDialog_cl::ItemMouseOver(int32_t slotIndex)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // The range is tested before the slot is read, so an index from outside cannot reach the
    // array. While an icon is being dragged no tooltip opens over it.
    if ((panel && panel->Icons().IsDraggingIcon(false)) || slotIndex < 0 || slotIndex >= kSlotCount ||
        m_slots[static_cast<size_t>(slotIndex)].IsEmpty())
        return false;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    // An earlier tooltip is closed first, and the new one is built from a copy of the slot, not
    // from the slot that a redraw clears.
    CloseToolTip();
    const VUserInterfaceItem copy = m_slots[static_cast<size_t>(slotIndex)];
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

// The index is not needed, since the window has one tooltip and leaving a slot closes it.
bool SocketDialog_cl::ItemMouseOut(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}

void SocketDialog_cl::SetSlotEffect(int32_t slotNumber, int32_t value)
{
    InvokeRoot("SetSlotEffect", VScaleformValueArg{VScaleformValue(slotNumber), VScaleformValue(value)});
}

void SocketDialog_cl::SetText(const std::u16string& a, const std::u16string& b, const std::u16string& c) const
{
    InvokeRoot("SetText", VScaleformValueArg{a, b, c});
}

void SocketDialog_cl::SetMaterialBoxText(const std::u16string& text, bool short_) const
{
    // The flag tells the movie that the material carried does not cover the cost.
    InvokeRoot("SetMaterialBoxText", VScaleformValueArg{text, VScaleformValue(short_)});
}

void SocketDialog_cl::SetSocketInfo(int32_t socket, const std::u16string& name, int32_t grade,
                                    const std::u16string& stats) const
{
    InvokeRoot("SetSocketInfo", VScaleformValueArg{VScaleformValue(socket), name, VScaleformValue(grade), stats});
}

void SocketDialog_cl::SetSocketBtnState(int32_t socket, bool shown, const std::u16string& text) const
{
    // The movie function takes two flags, and both get the same value here, so a hidden button
    // passes false twice.
    InvokeRoot("SetSocketBtnState",
               VScaleformValueArg{VScaleformValue(socket), VScaleformValue(shown), VScaleformValue(shown), text});
}

void SocketDialog_cl::SetUpText(bool shown, const std::u16string& name, int32_t level, int32_t grade) const
{
    // Close passes false with an empty name and zeros to blank the header; SetTargetItem passes
    // the titled name, upgrade level and grade.
    InvokeRoot("SetUpText",
               VScaleformValueArg{VScaleformValue(shown), name, VScaleformValue(level), VScaleformValue(grade)});
}

void SocketDialog_cl::SetSocketType(int32_t openSockets, int32_t socketCount) const
{
    // The open count comes from the item and the total from its socket row. Close passes 0 for
    // both, and a target without a socket row gets a total of 0.
    InvokeRoot("SetSocketType", VScaleformValueArg{VScaleformValue(openSockets), VScaleformValue(socketCount)});
}
