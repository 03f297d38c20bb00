/*
 * Runs the window in which a stone, lying in the inventory or set in a worn item, is upgraded,
 * broken down or exchanged. Slots are addressed by key: 1 to 5 for the worn items, item * 10 + n
 * for the stones listed under them, and a separate value for an inventory stone. DropItem copies
 * the chosen stone into m_stoneSlot, remembers its key in m_selectedKey and fills the panel of the
 * current tab. A click starts an effect in the movie and sets m_busy; the request goes out when
 * the movie reports that the effect has ended. Server replies come in through ShowUpgradeResult
 * and SetExtractionResultShown.
 */
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using StoneRow = MovieCallback<SoulStoneManagementDialog_cl>;
// The order of the ids in each table is the order of the arguments its movie function receives, so
// inserting or moving one shifts every text after it.
constexpr uint16_t kStoneWindowTexts[] = {723, 48420, 48421, 48422, 48423};
constexpr uint16_t kStoneUpgradeTexts[] = {48440, 48441, 48442};
constexpr uint16_t kStoneExtractionTexts[] = {48446, 48447, 48448, 48449, 48450};
constexpr uint16_t kStoneExchangeTexts[] = {48424, 48425, 48426, 48428, 48429, 48430, 48431, 48432};
constexpr uint16_t kStoneMaterialShortText = 48443;
constexpr uint16_t kStoneMoneyShortText = 48444;
constexpr uint16_t kStoneLastLevelText = 48445;
constexpr uint16_t kStoneExtractWithOptionPopup = 831;
constexpr uint16_t kStoneExtractPopup = 832;
constexpr uint16_t kStoneResultPopup = 833;
// Stones whose classify row has this f8 are left out of the list. RefreshItemList and
// SocketIndexOfSelection must skip by the same test, or a key would lead to the wrong socket.
constexpr uint8_t kStoneTypeNotListed = 1;
// Step between promotion levels in the picture number that RefreshMyCharacter sends.
constexpr int32_t kStoneClassPicturesPerGrade = 6;
// Serves both as the kind asked of the equipment window and as the container byte in requests for
// a socketed stone.
constexpr int32_t kStoneWornKind = 1;
// Bonus type given to the last row of an extraction result, the one taken from the reply's own
// fields rather than from its entries.
constexpr int32_t kStoneResultBonusLast = 4;
constexpr uint8_t kStoneUpgradedResult = 4;
// The worn slots of kind 1 of the five main items, for the item keys 1 to 5.
constexpr int32_t kStoneMainSlots[SoulStoneManagementDialog_cl::kMainItems] = {0, 6, 7, 8, 9};

// Gives null both for an unknown item and for an item without a classify row; callers treat the
// two alike.
const tb_Item_Classify* StoneClassifyOf(int32_t itemId)
{
    const tb_Item* row = EnhanceItems::ItemRow(itemId);
    return row ? GameTableManager::GetInstance()->FindItemClassify(row->Item_Classify) : nullptr;
}

const tb_item_script* StoneScriptOf(uint32_t itemId)
{
    // Materials and results name a script row of their own item id.
    return GameTableManager::GetInstance()->FindItemScript(itemId);
}

// The script row is passed on unchecked, so callers make sure StoneScriptOf finds one before they
// ask for a path.
std::u16string StoneIconPath(uint32_t itemId)
{
    return EnhanceTexts::IconPath(StoneScriptOf(itemId));
}

EquipmentDialog_cl* StoneEquipment()
{
    return FindDialog<EquipmentDialog_cl>();
}

// Takes an index from 0, one less than the item key: key 2 is index 1, which is worn slot 6. An
// index out of range or a missing equipment window gives null.
VUserInterfaceItem* MainItem(int32_t index)
{
    EquipmentDialog_cl* equipment = StoneEquipment();
    return equipment && index >= 0 && index < SoulStoneManagementDialog_cl::kMainItems
               ? equipment->GetItemSlot(kStoneWornKind, kStoneMainSlots[index])
               : nullptr;
}

// Used by the popup callback, which may run after the window has closed; a closed window gives
// null here and the answer is dropped.
SoulStoneManagementDialog_cl* OpenSoulStoneDialog()
{
    SoulStoneManagementDialog_cl* dialog = FindDialog<SoulStoneManagementDialog_cl>();
    return IsOpenDialog(dialog) ? dialog : nullptr;
}
} // namespace

// Binds the names the movie calls to their handlers, so the strings must match the movie exactly.
// The rows accept any number of arguments, which is why handlers that read one check m_iArgCount
// themselves.
const MovieCallbackRows<SoulStoneManagementDialog_cl> SoulStoneManagementDialog_cl::kCallbacks = {
    {"onChangeSoulStoneTab", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnChangeSoulStoneTab},
    {"onOverItem", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnOverItem},
    {"onOutItem", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnOutItem},
    {"onClickSoulStoneUpgrade", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnClickSoulStoneUpgrade},
    {"EndSoulStoneUpgradeEffect", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::EndSoulStoneUpgradeEffect},
    {"onClickSoulStoneExtraction", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnClickSoulStoneExtraction},
    {"EndSoulStoneExtractionEffect", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::EndSoulStoneExtractionEffect},
    {"onClickSoulStoneExchangeList", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnClickSoulStoneExchangeList},
    {"onClickSoulStoneExchange", StoneRow::kAnyArgs, &SoulStoneManagementDialog_cl::OnClickSoulStoneExchange},
};

void SoulStoneManagementDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    // -1 means that no tab has been shown yet. Open turns it into the upgrade tab once; later
    // openings come back to the tab last used.
    m_currentTab = -1;
    m_selectedExchange = 0;
    m_resultShown = false;
}

void SoulStoneManagementDialog_cl::SetItemProcessLock(bool locked) const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(locked);
}

// Without a player the amount is 0, so any positive cost counts as too much.
int64_t SoulStoneManagementDialog_cl::LocalPlayerMoney() const
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? static_cast<int64_t>(me->ScriptValues().GetGold()) : 0;
}

// Expects the NPC as the argument. Any other object, or null, leaves m_npcId at 0: the window
// still opens, but the end of an effect then sends no request.
void SoulStoneManagementDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // Tooltip and texts are set up on the first opening only; the runtime flag remembers that this
    // was done.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetAllTexts();
    }
    RefreshMyCharacter();
    if (m_currentTab == -1) m_currentTab = kUpgradeTab;
    m_resultShown = false;
    m_busy = false;
    CNpc* npc = dynamic_cast<CNpc*>(arg);
    m_npcId = npc ? static_cast<int32_t>(npc->GetID()) : 0;
    if (npc) npc->SetServiceType(kDialogType);
    InitTab();
    // The keys are created once and stay for the life of the dialog, and closing only marks their
    // slots empty. Finding a key therefore says nothing about a stone being there; test IsEmpty
    // for that.
    if (m_itemSlots.empty())
        for (int32_t item = 1; item <= kMainItems; ++item)
        {
            m_itemSlots[item];
            for (int32_t stone = 0; stone < kStonesPerItem; ++stone)
                m_itemSlots[item * 10 + stone];
        }
    RefreshItemList();
    // With no reselection this leaves the stone slot empty, so an opened window starts without a
    // chosen stone.
    RefreshTab(false, 0);
}

void SoulStoneManagementDialog_cl::Close()
{
    UIObjectOf::Close();
    // The NPC has to be looked up before m_npcId is reset below. Its mark is cleared only while
    // its dialog flag is still set, and an NPC that is no longer around is skipped.
    if (CNpc* npc = dynamic_cast<CNpc*>(CObjectMng::FindMover(static_cast<uint32_t>(m_npcId)));
        npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened))
        npc->ClearServiceMark();
    m_npcId = 0;
    // With the stone slot emptied and m_npcId at 0, an end-of-effect call that arrives late finds
    // nothing to send.
    ClearStoneSlot();
    for (auto& [key, slot] : m_itemSlots)
    {
        slot.MarkEmpty();
        slot.UpdateSlotInfo(false, 0);
    }
    // An effect that ran as the window closed ends here: nothing is sent for it any more.
    m_busy = false;
    SetItemProcessLock(false);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    MarkEquippedItems(false);
}

// Each send passes the fixed texts first and the tail after them. The extraction call thus has
// seven arguments: five from its table, then the title and button of popup 831.
void SoulStoneManagementDialog_cl::SetAllTexts() const
{
    const auto send = [this](const char* function, const uint16_t* ids, size_t count,
                             std::initializer_list<std::u16string> tail)
    {
        VScaleformValueArg args(static_cast<uint32_t>(count + tail.size()));
        uint32_t n = 0;
        for (size_t i = 0; i < count; ++i)
            args.Set(n++, VScaleformValue(GetUIString(ids[i])));
        for (const std::u16string& text : tail)
            args.Set(n++, VScaleformValue(text));
        InvokeRoot(function, args);
    };
    send("SetText", kStoneWindowTexts, std::size(kStoneWindowTexts), {});
    send("SetSoulStoneUpgradeText", kStoneUpgradeTexts, std::size(kStoneUpgradeTexts), {});
    std::u16string title;
    std::u16string text;
    std::u16string button;
    std::u16string unused2;
    std::u16string unused3;
    // Without a message box the title and button stay empty but are still sent, so the argument
    // count does not change.
    if (const MessageBoxDialog_cl* box = GetMessageBox())
        box->GetPopupTexts(kStoneExtractWithOptionPopup, title, text, button, unused2, unused3);
    send("SetSoulStoneExtractionText", kStoneExtractionTexts, std::size(kStoneExtractionTexts), {title, button});
    send("SetSoulStoneExchangeText", kStoneExchangeTexts, std::size(kStoneExchangeTexts), {});
}

// The picture number is class id + 6 * promotion level: class 2 at promotion level 1 gives 2 + 6 *
// 1 = 8.
void SoulStoneManagementDialog_cl::RefreshMyCharacter()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    InvokeRoot("SetMyCharacter", VScaleformValueArg{VScaleformValue(
                                     me->GetClassId() + kStoneClassPicturesPerGrade * me->GetPromotionLevel())});
}

void SoulStoneManagementDialog_cl::InitTab() const
{
    InvokeRoot("InitTab", VScaleformValueArg{VScaleformValue(0), VScaleformValue(1), VScaleformValue(2)});
}

// Rebuilds the worn items and the stones listed under them from the equipment window and the
// socket manager. Listed stones are numbered without gaps, so the number in a key is not the
// socket index. If sockets 0, 1 and 2 of item 2 are filled and the stone in socket 0 is of the
// unlisted type, sockets 1 and 2 become keys 20 and 21.
void SoulStoneManagementDialog_cl::RefreshItemList()
{
    // Without the equipment window the previous list is left as it was instead of being emptied.
    if (!StoneEquipment()) return;
    for (auto& [key, slot] : m_itemSlots)
    {
        slot.MarkEmpty();
        slot.UpdateSlotInfo(false, 0);
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t item = 1; item <= kMainItems; ++item)
    {
        // Zero the socket display first, because an item that is not worn leaves the loop just
        // below and would otherwise keep the numbers of the one worn before.
        InvokeRoot("SetSlotState", VScaleformValueArg{VScaleformValue(item), VScaleformValue(0), VScaleformValue(0)});
        const VUserInterfaceItem* worn = MainItem(item - 1);
        if (!worn) continue;
        VUserInterfaceItem& itemSlot = m_itemSlots[item];
        itemSlot.CopyFrom(*worn);
        itemSlot.Init(kDialogType, item, worn->GetContainerSlot(), worn->GetItem(), worn->GetContainerKind(), true);
        itemSlot.UpdateSlotInfo(true, 0);
        const tb_Item* row = worn->GetItemRow();
        // A socketId of 0 means the item has no socket row; its slot count is then sent as 0.
        const tb_Socket* sockets = row && row->socketId != 0 ? tables->FindSocket(row->socketId) : nullptr;
        InvokeRoot("SetSlotState", VScaleformValueArg{VScaleformValue(item),
                                                      VScaleformValue(static_cast<int32_t>(worn->GetItem().openSockets)),
                                                      VScaleformValue(sockets ? sockets->slotCount : 0)});
        const ItemSocketMap* entries = CMySocketManager::GetInstance().GetItemSockets(worn->GetItem().serverId);
        if (!entries) continue;
        int32_t listed = 0;
        // Two limits hold: the sockets an item can have, and the stones the window has room for.
        // Empty and unlisted sockets use up the first but not the second.
        for (int32_t index = 0; index < static_cast<int32_t>(CMySocketManager::kSocketsPerItem) && listed < kStonesPerItem; ++index)
        {
            const ItemSocketEntry* entry = entries->Get(index);
            const tb_Item_Classify* classify = entry ? StoneClassifyOf(entry->gemItemId) : nullptr;
            if (!classify || classify->f8 == kStoneTypeNotListed) continue;
            // The record starts from the item id alone, so the options kept in the socket entry
            // have to be added by hand.
            STItemInfo stone = EnhanceItems::IdOnlyRecord(entry->gemItemId);
            stone.options = entry->options;
            const int32_t key = item * 10 + listed;
            // The stone takes the container slot and kind of the item it sits in. StonePlace later
            // reads that slot back to tell the server which worn item is meant.
            m_itemSlots[key].Init(kDialogType, key, worn->GetContainerSlot(), stone, worn->GetContainerKind(), true);
            m_itemSlots[key].UpdateSlotInfo(true, 0);
            ++listed;
        }
    }
}

// Brings the current tab back to its resting state, dropping the lock and the busy mark. With
// reselect set, the item list is rebuilt and the stone chosen before is put back, so its figures
// are worked out afresh; serverId is used only if that stone lies in the inventory.
void SoulStoneManagementDialog_cl::RefreshTab(bool reselect, int64_t serverId)
{
    SetItemProcessLock(false);
    // Must come before Reselect, since DropItem refuses everything while m_busy is set.
    m_busy = false;
    SetKeyInUse(m_selectedKey, false);
    if (m_currentTab == kUpgradeTab || m_currentTab == kExtractionTab)
    {
        // This empties the slot but leaves m_selectedKey alone, and that key is what Reselect
        // needs a few lines on.
        ClearStoneSlot();
        InvokeRoot(m_currentTab == kUpgradeTab ? "ClearSoulStoneUpgradeInfo" : "ClearSoulStoneExtraction");
        if (reselect)
        {
            RefreshItemList();
            Reselect(m_selectedKey, serverId);
        }
    }
    else if (m_currentTab == kExchangeTab)
    {
        SetSoulStoneExchangeList();
        // 0 stands for no exchange chosen.
        if (m_selectedExchange != 0) SetSoulStoneExchangeItemInfo(m_selectedExchange);
    }
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggle is reached only while the inventory is closed, so an inventory that is already open
    // is left alone.
    if (!inventory->IsOpen() && panel) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    if (panel) panel->SetSlotMode(m_currentTab == kExchangeTab ? kExchangeSlotMode : kStoneSlotMode);
    inventory->SetRefreshFlag(false);
}

// An inventory stone is found again by server id, a socketed one by its key. If the inventory
// stone is no longer there, the stone slot simply stays empty.
void SoulStoneManagementDialog_cl::Reselect(int32_t key, int64_t serverId)
{
    if (key == kInventoryStone)
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        if (VUserInterfaceItem* stone = inventory ? inventory->FindByServerId(serverId) : nullptr)
            DropItem(stone, kInventoryStone);
        return;
    }
    if (const auto found = m_itemSlots.find(key); found != m_itemSlots.end()) DropItem(&found->second, key);
}

// Takes the in-use mark off the inventory item before the slot is emptied, because the server id
// needed to find that item is read from the slot. m_selectedKey is not touched, so code acting on
// the selection tests the slot as well as the key.
void SoulStoneManagementDialog_cl::ClearStoneSlot()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    inventory->SetRefreshFlag(false);
    if (m_stoneSlot.IsEmpty()) return;
    if (VUserInterfaceItem* held = inventory->FindByServerId(m_stoneSlot.GetItem().serverId)) held->SetInUseMark(0);
    m_stoneSlot.MarkEmpty();
    m_stoneSlot.UpdateSlotInfo(false, 0);
}

// Unknown keys, the one for an inventory stone among them unless it is in the map, are ignored, so
// callers may pass m_selectedKey without checking what it holds.
void SoulStoneManagementDialog_cl::SetKeyInUse(int32_t key, bool mark)
{
    const auto found = m_itemSlots.find(key);
    if (found == m_itemSlots.end()) return;
    found->second.SetInUseMark(mark ? 1 : 0);
    found->second.BuildSlotData(0, 0);
}

// Tens give the item and units the listed stone: 32 is stone 2 of item 3. Keys 1 to 5 are the worn
// items themselves and are refused. A true result says the key exists, not that a stone is in it.
bool SoulStoneManagementDialog_cl::IsStoneKey(int32_t key) const
{
    return key >= 10 && key % 10 < kStonesPerItem && key / 10 <= kMainItems && m_itemSlots.count(key) != 0;
}

// Puts a stone into the main slot of the upgrade or extraction tab and fills in that tab. The
// index is the inventory value, the main slot of the current tab, or the key of a listed stone.
// False is returned on every path, so the result does not tell whether the stone was taken.
bool SoulStoneManagementDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t index)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (m_busy || !inventory || !sourceSlot) return false;
    // The old stone goes before the tab and index are checked, so a drop refused by those checks
    // still leaves the slot empty.
    ClearStoneSlot();
    if (m_currentTab != kUpgradeTab && m_currentTab != kExtractionTab) return false;
    const int32_t main = m_currentTab == kUpgradeTab ? kUpgradeIndex : kExtractionIndex;
    if (index != kInventoryStone && index != main && !IsStoneKey(index)) return false;
    // Unmark the previous selection while m_selectedKey still names it; the next line overwrites
    // the key.
    SetKeyInUse(m_selectedKey, false);
    // A drop straight onto the main slot counts as a stone from the inventory.
    m_selectedKey = index == main ? kInventoryStone : index;
    // The source may be one of the window's own listed slots: copy it before anything else is drawn.
    const VUserInterfaceItem source = *sourceSlot;
    m_stoneSlot.CopyFrom(source);
    // The slot is given no container of its own. Where the stone really lies is worked out from
    // m_selectedKey by StonePlace when a request is built.
    m_stoneSlot.Init(kDialogType, main, main, source.GetItem(), VUserInterfaceItem::kNoContainer, true);
    if (m_selectedKey == kInventoryStone)
    {
        // The mark goes on the real inventory item, found by server id, and not on the copy held
        // in this window.
        if (VUserInterfaceItem* held = inventory->FindByServerId(source.GetItem().serverId)) held->SetInUseMark(1);
        inventory->SetRefreshFlag(false);
    }
    else
        SetKeyInUse(m_selectedKey, true);
    m_stoneSlot.UpdateSlotInfo(true, 0);
    if (m_currentTab == kUpgradeTab)
        ShowUpgradeInfo();
    else
        ShowExtractionInfo();
    return false;
}

// Returns true whether or not there was a stone to choose; an empty or unknown key changes
// nothing.
bool SoulStoneManagementDialog_cl::DoubleClickItem(int32_t key)
{
    if (const auto found = m_itemSlots.find(key); found != m_itemSlots.end() && !found->second.IsEmpty())
        DropItem(&found->second, key);
    return true;
}

// Fills the upgrade tab from the level-up row of the stone in the slot. A stone without such a row
// stays in the slot, but no figures are sent for it.
void SoulStoneManagementDialog_cl::ShowUpgradeInfo()
{
    const tb_Item* stone = m_stoneSlot.GetItemRow();
    const tb_SoulStone_LevelUp* row =
        stone ? GameTableManager::GetInstance()->FindSoulStoneLevelUp(stone->id) : nullptr;
    if (!row) return;
    const std::u16string name = EnhanceItems::ItemName(static_cast<int32_t>(stone->id));
    const auto nextId = static_cast<int32_t>(row->NextStoneId());
    const tb_Item* next = EnhanceItems::ItemRow(nextId);
    // A next stone without an item row is shown with grade 1.
    const int32_t nextGrade = next ? next->grade : 1;
    const bool moneyEnough = LocalPlayerMoney() > static_cast<int64_t>(row->Cost());
    // One string carries two things: empty means the upgrade may go ahead, anything else is the
    // reason shown to the player. Both the flag and the text are sent below.
    const std::u16string lack = CheckUpgradeMaterials(row);
    SetSoulStoneUpgradeMaterialInfo(row);
    InvokeRoot("SetSoulStoneUpgradeInfo",
               VScaleformValueArg{VScaleformValue(static_cast<int32_t>(row->FirstDisplay())),
                                  VScaleformValue(static_cast<int32_t>(row->SecondDisplay())), name,
                                  EnhanceItems::ItemName(nextId), VScaleformValue(static_cast<int64_t>(row->Cost())),
                                  VScaleformValue(lack.empty()), lack, VScaleformValue(moneyEnough),
                                  VScaleformValue(static_cast<int32_t>(stone->grade)), VScaleformValue(nextGrade)});
}

// The first lack names itself: a short material before short money before a stone that goes no further.
std::u16string SoulStoneManagementDialog_cl::CheckUpgradeMaterials(const tb_SoulStone_LevelUp* row) const
{
    // Without a row or an inventory nothing can be checked, and the empty text returned is the
    // same as for a stone that lacks nothing.
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!row || !inventory) return {};
    for (size_t i = 0; i < tb_SoulStone_LevelUp::kMaterials; ++i)
    {
        const uint32_t material = row->MaterialId(i);
        // Material places with id 0 or without a script row are passed over, so they cannot hold
        // up an upgrade.
        if (material != 0 && StoneScriptOf(material) &&
            inventory->GetItemCount(static_cast<int32_t>(material)) < row->MaterialCount(i))
            return GetUIString(kStoneMaterialShortText);
    }
    // Money equal to the cost is enough here: 500 held against a cost of 500 passes, 499 does not.
    if (static_cast<int64_t>(row->Cost()) > inventory->GetMoney()) return GetUIString(kStoneMoneyShortText);
    // Equal display values, such as 10 and 10, mean there is no further level to show.
    if (row->FirstDisplay() == row->SecondDisplay()) return GetUIString(kStoneLastLevelText);
    return {};
}

// Sends one object per usable material, with the owned and needed counts side by side. A null row
// clears the upgrade panel instead.
void SoulStoneManagementDialog_cl::SetSoulStoneUpgradeMaterialInfo(const tb_SoulStone_LevelUp* row) const
{
    if (!row)
    {
        InvokeRoot("ClearSoulStoneUpgradeInfo");
        return;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue list;
    if (!inventory || !movie || !movie->CreateArray(list)) return;
    for (size_t i = 0; i < tb_SoulStone_LevelUp::kMaterials; ++i)
    {
        const uint32_t material = row->MaterialId(i);
        const tb_Item* item = EnhanceItems::ItemRow(static_cast<int32_t>(material));
        VScaleformValue entry;
        // Creating the movie object is the last test, so none is made for a material that gets
        // skipped. Skipped places leave no gap in the list.
        if (material == 0 || !StoneScriptOf(material) || !item || !movie->CreateObject(entry)) continue;
        entry.SetMember("sIconPath", VScaleformValue(StoneIconPath(material)));
        entry.SetMember("sGradePath", VScaleformValue(GetSlotMaskIconPath(item->grade)));
        entry.SetMember("nOwnNum", VScaleformValue(inventory->GetItemCount(static_cast<int32_t>(material))));
        entry.SetMember("nNeedNum", VScaleformValue(row->MaterialCount(i)));
        entry.SetMember("id", VScaleformValue(material));
        list.PushBack(entry);
    }
    InvokeRoot("SetSoulStoneUpgradeMaterialInfo", VScaleformValueArg{list});
}

// Shows what the stone breaks down into and what that costs. Nothing is sent unless the stone has
// an extraction row and the fragment that row names is a known item.
void SoulStoneManagementDialog_cl::ShowExtractionInfo()
{
    const tb_Item* stone = m_stoneSlot.GetItemRow();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Fragment_Extraction* row = stone ? tables->FindFragmentExtraction(stone->id) : nullptr;
    const tb_Item* fragment = row ? EnhanceItems::ItemRow(static_cast<int32_t>(row->FragmentId())) : nullptr;
    if (!fragment) return;
    // The result list goes out before the inventory and script checks below, so it can appear
    // without the fragment and cost figures.
    SetSoulStoneExtractionListInfo(row);
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory || !StoneScriptOf(stone->id) || !StoneScriptOf(row->FragmentId())) return;
    const int64_t cost = row->Cost();
    const std::u16string lack = cost > inventory->GetMoney() ? GetUIString(kStoneMoneyShortText) : u"";
    InvokeRoot("SetSoulStoneExtractionInfo",
               VScaleformValueArg{EnhanceItems::ItemName(static_cast<int32_t>(stone->id)),
                                  StoneIconPath(row->FragmentId()), GetSlotMaskIconPath(fragment->grade),
                                  VScaleformValue(inventory->GetItemCount(static_cast<int32_t>(row->FragmentId()))),
                                  VScaleformValue(static_cast<int32_t>(row->Display())),
                                  VScaleformValue(row->FragmentId()), VScaleformValue(cost),
                                  VScaleformValue(lack.empty()), lack, VScaleformValue(LocalPlayerMoney() > cost)});
}

// Works like the upgrade material list, but with the quantity the row gives for each result. A
// null row clears the extraction panel.
void SoulStoneManagementDialog_cl::SetSoulStoneExtractionListInfo(const tb_Fragment_Extraction* row) const
{
    if (!row)
    {
        InvokeRoot("ClearSoulStoneExtraction");
        return;
    }
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue list;
    if (!movie || !movie->CreateArray(list)) return;
    for (size_t i = 0; i < tb_Fragment_Extraction::kResults; ++i)
    {
        const uint32_t result = row->ResultId(i);
        const tb_Item* item = EnhanceItems::ItemRow(static_cast<int32_t>(result));
        VScaleformValue entry;
        if (result == 0 || !StoneScriptOf(result) || !item || !movie->CreateObject(entry)) continue;
        entry.SetMember("sIconPath", VScaleformValue(StoneIconPath(result)));
        entry.SetMember("sGradePath", VScaleformValue(GetSlotMaskIconPath(item->grade)));
        entry.SetMember("nQuantity", VScaleformValue(row->ResultQuantity(i)));
        entry.SetMember("id", VScaleformValue(result));
        list.PushBack(entry);
    }
    InvokeRoot("SetSoulStoneExtractionListInfo", VScaleformValueArg{list});
}

// Only starts the effect; the request is sent by EndSoulStoneUpgradeEffect when the movie calls
// back. In between, m_busy keeps DropItem from swapping the stone.
void SoulStoneManagementDialog_cl::OnClickSoulStoneUpgrade(const VOnExternalInterfaceCall&)
{
    if (m_stoneSlot.IsEmpty() || m_selectedKey == 0) return;
    SetItemProcessLock(true);
    InvokeRoot("StartSoulStoneUpgradeEffect");
    m_busy = true;
}

// Turns a key into an index from 0 and clamps it to the worn items: 23 gives 23 / 10 - 1 = 1, 0
// gives -1 and becomes 0, 70 gives 6 and becomes 4.
int32_t SoulStoneManagementDialog_cl::ItemIndexOfKey(int32_t key)
{
    const int32_t index = key / 10 - 1;
    return index < 0 ? 0 : index > kMainItems - 1 ? kMainItems - 1 : index;
}

// Finds the real socket behind a listed stone by repeating the numbering of RefreshItemList. Take
// key 21 when socket 0 holds an unlisted stone: socket 0 is skipped, socket 1 counts as key 20,
// socket 2 matches 21, and 2 is returned. -1 means there is no worn item, no socket data or no
// match.
int32_t SoulStoneManagementDialog_cl::SocketIndexOfSelection() const
{
    const int32_t item = ItemIndexOfKey(m_selectedKey);
    const VUserInterfaceItem* worn = MainItem(item);
    const ItemSocketMap* entries = worn ? CMySocketManager::GetInstance().GetItemSockets(worn->GetItem().serverId)
                                        : nullptr;
    if (!entries) return -1;
    int32_t listed = 0;
    for (int32_t index = 0; index < static_cast<int32_t>(CMySocketManager::kSocketsPerItem); ++index)
    {
        const ItemSocketEntry* entry = entries->Get(index);
        const tb_Item_Classify* classify = entry ? StoneClassifyOf(entry->gemItemId) : nullptr;
        if (!classify || classify->f8 == kStoneTypeNotListed) continue;
        const int32_t key = (item + 1) * 10 + listed;
        if (key == m_selectedKey) return index;
        // Counting stops at the last key the window has, which is the same cap on listed stones
        // that RefreshItemList applies.
        if (m_itemSlots.count(key) != 0) ++listed;
    }
    return -1;
}

// Describes where the chosen stone lies, in the form both requests use: whether it is in the
// inventory (1) or a socket (0), the socket index, the container kind, and the container slot. On
// false the outputs must not be used.
bool SoulStoneManagementDialog_cl::StonePlace(uint8_t (&bytes)[3], int16_t& slot) const
{
    if (m_selectedKey == kInventoryStone)
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // The stone is looked up again by server id, because it may have moved or gone while the
        // effect was playing.
        const VUserInterfaceItem* stone = inventory ? inventory->FindByServerId(m_stoneSlot.GetItem().serverId) : nullptr;
        if (!stone) return false;
        bytes[0] = 1;
        bytes[1] = 0;
        bytes[2] = static_cast<uint8_t>(stone->GetContainerKind());
        slot = static_cast<int16_t>(stone->GetContainerSlot());
        return true;
    }
    const auto found = m_itemSlots.find(m_selectedKey);
    const int32_t socketIndex = SocketIndexOfSelection();
    // A key that exists is not enough: without a matching socket the place is unknown and the
    // caller sends nothing.
    if (found == m_itemSlots.end() || socketIndex < 0) return false;
    bytes[0] = 0;
    bytes[1] = static_cast<uint8_t>(socketIndex);
    bytes[2] = kStoneWornKind;
    // This is the slot of the worn item, stored in the stone's slot when the list was built; the
    // socket index above picks the stone within that item.
    slot = static_cast<int16_t>(found->second.GetContainerSlot());
    return true;
}

// The effect ended: the request leaves now, for the stone as it lies now; a stone gone, or no NPC to name, sends
// nothing and gives the lock back.
void SoulStoneManagementDialog_cl::EndSoulStoneUpgradeEffect(const VOnExternalInterfaceCall&)
{
    if (m_stoneSlot.IsEmpty() || m_selectedKey == 0) return;
    m_busy = false;
    STSocketUpgradeRequest request;
    uint8_t bytes[3] = {};
    // StonePlace comes last in the test and writes straight into the request's slot, so that field
    // is ready once the test has passed.
    if (!FindDialog<InventoryDialog_cl>() || m_npcId == 0 || !StonePlace(bytes, request.slot))
    {
        CDebugLog::GetInstance()->ShowLog(1, "SoulStoneManagementDialog_cl::EndSoulStoneUpgradeEffect>> npc(%d) key(%d)"
                                             " nothing sent", m_npcId, m_selectedKey);
        SetItemProcessLock(false);
        return;
    }
    request.value = m_npcId;
    request.bytes = {bytes[0], bytes[1], bytes[2]};
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_SOCKET_UPGRADE(request);
    // The lock ends with the sending and does not wait for the server's answer.
    SetItemProcessLock(false);
}

// Asks for confirmation first; neither lock nor busy mark is set until the player agrees.
void SoulStoneManagementDialog_cl::OnClickSoulStoneExtraction(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 1) return;
    // Kept in a member because it is needed twice: here to choose the popup, and again when the
    // effect ends and the request is filled.
    m_extractOption = call.Arg(0).GetBool();
    MessageBoxDialog_cl* box = GetMessageBox();
    if (m_stoneSlot.IsEmpty() || m_selectedKey == 0 || !box) return;
    const std::u16string name = EnhanceItems::ItemName(m_stoneSlot.GetItem().itemId);
    const uint16_t popup = m_extractOption ? kStoneExtractWithOptionPopup : kStoneExtractPopup;
    // The callback captures nothing and finds the dialog again when a button is pressed, so it
    // does not depend on this window still being open.
    box->OpenPopup(popup, popup,
                   [](int32_t button)
                   {
                       if (SoulStoneManagementDialog_cl* dialog = OpenSoulStoneDialog()) dialog->ConfirmExtraction(button);
                       return true;
                   },
                   name.c_str());
}

// Button 0 is the agreement. Any other button leaves the chosen stone in place, with nothing to
// undo.
void SoulStoneManagementDialog_cl::ConfirmExtraction(int32_t button)
{
    if (button != 0) return;
    m_busy = true;
    SetItemProcessLock(true);
    InvokeRoot("StartSoulStoneExtractionEffect");
}

// Sends the extraction request once the movie has finished its effect. Lock and busy mark are
// released first, so every way out below leaves the window usable.
void SoulStoneManagementDialog_cl::EndSoulStoneExtractionEffect(const VOnExternalInterfaceCall&)
{
    if (m_stoneSlot.IsEmpty() || m_selectedKey == 0) return;
    m_busy = false;
    SetItemProcessLock(false);
    STSocketExtractRequest request;
    uint8_t bytes[3] = {};
    if (!FindDialog<InventoryDialog_cl>() || m_npcId == 0 || !StonePlace(bytes, request.slot))
    {
        CDebugLog::GetInstance()->ShowLog(1, "SoulStoneManagementDialog_cl::EndSoulStoneExtractionEffect>> npc(%d) "
                                             "key(%d) nothing sent", m_npcId, m_selectedKey);
        return;
    }
    // For a socketed stone the socket window is told which worn item is affected before the
    // request leaves. If that item is no longer worn, the request is not sent.
    if (m_selectedKey != kInventoryStone)
        if (SocketDialog_cl* sockets = FindDialog<SocketDialog_cl>())
        {
            const VUserInterfaceItem* worn = MainItem(ItemIndexOfKey(m_selectedKey));
            if (!worn) return;
            sockets->SetTargetItemId(worn->GetItem().serverId);
        }
    request.value = m_npcId;
    request.bytes = {bytes[0], bytes[1], bytes[2]};
    request.flag = m_extractOption ? 1 : 0;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_SOCKET_EXTRACT(request);
}

// Hands the stone, as it stands after the reply, to the result display. An unsuccessful reply, or
// a stone, row or display that cannot be found, shows nothing.
void SoulStoneManagementDialog_cl::ShowUpgradeResult(bool successReply, uint8_t result, int64_t serverId)
{
    if (!successReply) return;
    CDebugLog::GetInstance()->ShowLog(2, "SoulStoneManagementDialog_cl::ShowUpgradeResult(%u, %lld)", result,
                                      static_cast<long long>(serverId));
    const VUserInterfaceItem* stone = nullptr;
    if (m_selectedKey == kInventoryStone)
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        stone = inventory ? inventory->FindByServerId(serverId) : nullptr;
    }
    else
    {
        // The list still holds the stone from before the upgrade, so it is rebuilt first; the same
        // key then leads to the present one.
        RefreshItemList();
        const auto found = m_itemSlots.find(m_selectedKey);
        stone = found != m_itemSlots.end() && !found->second.IsEmpty() ? &found->second : nullptr;
    }
    const tb_Item* row = stone ? stone->GetItemRow() : nullptr;
    UpgradeResultUI_cl* widget = FindDialog<UpgradeResultUI_cl>();
    // A row exists only when a stone was found, so testing the row first also protects the use of
    // stone after it.
    if (!row || !stone->GetScriptRow() || !widget) return;
    // Any result other than 0 is passed on as 4, and 0 stays 0.
    widget->ShowUpgradeResult(result != 0 ? kStoneUpgradedResult : 0, stone->GetScriptRow(), serverId,
                              stone->GetItem().upgradeLevel, row->grade, stone->GetItem().titleValueId);
}

// Shows the items gained by an extraction, or with shown false just forgets that a result is up;
// the movie gets no call in that case.
void SoulStoneManagementDialog_cl::SetExtractionResultShown(bool shown, const STSocketExtractInfo* result)
{
    // Set before the checks below, so Escape answers for the result even when no list could be
    // built.
    m_resultShown = shown;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue list;
    if (!shown || !result || !movie || !movie->CreateArray(list)) return;
    const auto add = [&](int32_t itemId, int32_t quantity, int32_t bonus)
    {
        const tb_Item* item = EnhanceItems::ItemRow(itemId);
        VScaleformValue entry;
        // An item without an item or script row is left out, and the remaining rows close up.
        if (!item || !StoneScriptOf(static_cast<uint32_t>(itemId)) || !movie->CreateObject(entry)) return;
        entry.SetMember("sIconPath", VScaleformValue(StoneIconPath(static_cast<uint32_t>(itemId))));
        entry.SetMember("sGradePath", VScaleformValue(GetSlotMaskIconPath(item->grade)));
        entry.SetMember("nQuantity", VScaleformValue(quantity));
        entry.SetMember("nBonusType", VScaleformValue(bonus));
        entry.SetMember("id", VScaleformValue(itemId));
        list.PushBack(entry);
    };
    for (const STSocketExtractEntry& entry : result->entries)
        add(entry.value, entry.shortValue, entry.byteValue);
    // The reply's own item comes after its entries, which makes it the last row of the list, with
    // bonus type 4.
    add(result->value, result->shortValue, kStoneResultBonusLast);
    std::u16string title;
    std::u16string text;
    std::u16string label1;
    std::u16string label2;
    std::u16string label3;
    if (const MessageBoxDialog_cl* box = GetMessageBox())
        box->GetPopupTexts(kStoneResultPopup, title, text, label1, label2, label3);
    InvokeRoot("SetSoulStoneExtractionResult", VScaleformValueArg{text, list});
}

// While a result is up, Escape is used to dismiss it and true is returned. With none up, false is
// returned and nothing changes.
bool SoulStoneManagementDialog_cl::OnEscapeEvent()
{
    if (!m_resultShown) return false;
    SetExtractionResultShown(false, nullptr);
    return true;
}

// Takes the tab number from the movie and refuses numbers outside the range from the upgrade tab
// to the exchange tab. Choosing the tab already shown still empties the stone slot but does not
// rebuild the tab.
void SoulStoneManagementDialog_cl::OnChangeSoulStoneTab(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 1) return;
    const int32_t tab = call.Arg(0).GetInt();
    if (tab < kUpgradeTab || tab > kExchangeTab)
    {
        CDebugLog::GetInstance()->ShowLog(1, "SoulStoneManagementDialog_cl::OnChangeSoulStoneTab>> no tab(%d)", tab);
        return;
    }
    ClearStoneSlot();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(kStoneSlotMode);
    if (tab == m_currentTab) return;
    m_currentTab = tab;
    RefreshTab(false, 0);
}

// What the number means depends on the tab. On upgrade and extraction it is an item id, the one
// sent as "id" with each list entry. On exchange it is first tried as an exchange row, whose
// result item is shown, and otherwise as a material place of the chosen exchange.
void SoulStoneManagementDialog_cl::OnOverItem(const VOnExternalInterfaceCall& call)
{
    ToolTip_cl* tooltip = GetToolTip();
    if (call.m_iArgCount != 1 || !tooltip) return;
    tooltip->RemoveTooltip(false);
    const int64_t n = call.Arg(0).GetInt64();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = nullptr;
    if (m_currentTab == kExchangeTab)
    {
        // The row id wins over the material place: 2 shows the result of exchange row 2 if there
        // is one, and only otherwise material 2 of the chosen exchange. 0 can only be a material
        // place.
        if (const tb_Fragment_Exchange* exchange = n > 0 ? tables->FindFragmentExchange(static_cast<uint32_t>(n)) : nullptr)
            row = EnhanceItems::ItemRow(static_cast<int32_t>(exchange->ResultItemId()));
        else if (const tb_Fragment_Exchange* chosen = tables->FindFragmentExchange(static_cast<uint32_t>(m_selectedExchange));
                 chosen && n >= 0 && n < static_cast<int64_t>(tb_Fragment_Exchange::kMaterials))
            row = EnhanceItems::ItemRow(static_cast<int32_t>(chosen->MaterialId(static_cast<size_t>(n))));
    }
    else
        row = n > 0 && n <= INT32_MAX ? EnhanceItems::ItemRow(static_cast<int32_t>(n)) : nullptr;
    if (!row) return;
    CloseToolTip();
    OpenToolTip(*row, nullptr, nullptr, nullptr, nullptr, 0);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

void SoulStoneManagementDialog_cl::OnOutItem(const VOnExternalInterfaceCall&)
{
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->RemoveTooltip(false);
}

// A key outside the map is taken to be the main stone slot. The return value tells whether the key
// was one of the listed ones, even if its slot is empty and no tooltip appears.
bool SoulStoneManagementDialog_cl::ItemMouseOver(int32_t key)
{
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    const auto found = m_itemSlots.find(key);
    const VUserInterfaceItem* shown = found != m_itemSlots.end() ? &found->second : &m_stoneSlot;
    ToolTip_cl* tooltip = GetToolTip();
    if (tooltip && !shown->IsEmpty())
    {
        // The tooltip is given a copy, so it does not work on a slot that a refresh of the list
        // may empty.
        const VUserInterfaceItem copy = *shown;
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return found != m_itemSlots.end();
}

bool SoulStoneManagementDialog_cl::ItemMouseOut(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return false;
}

// Only keys of listed stones lead to a slot; the worn items and the main slot give null. The slot
// returned may be empty.
VUserInterfaceItem* SoulStoneManagementDialog_cl::SearchItemFromScaleformIndex(int32_t key)
{
    if (!IsStoneKey(key)) return nullptr;
    // IsStoneKey has already found the key in the map, so the index operator cannot add a new
    // entry here.
    return &m_itemSlots[key];
}

void SoulStoneManagementDialog_cl::MarkEquippedItems(bool mark)
{
    for (int32_t index = 0; index < kMainItems; ++index)
        if (VUserInterfaceItem* worn = MainItem(index)) worn->SetInUseMark(mark ? 1 : 0);
    // Refreshed once, after all the marks are set, so the equipment window takes them up together.
    if (EquipmentDialog_cl* equipment = StoneEquipment()) equipment->RefreshSlotStates();
}
