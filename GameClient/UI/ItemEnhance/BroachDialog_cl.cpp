/*
 * Shows the brooch sockets of one item and sends the requests to equip, unlock and extract.
 * m_shownSerial names the item, and SetBroochItem rebuilds the whole display from the item's
 * socket text and the brooch manager's record. Sockets are numbered in the movie's row order and
 * in the server's order, with ToServerSlot leading from the first to the second. A drop or an
 * unlock click opens a box whose answer returns to ConfirmEquip or ConfirmUnlock, which find the
 * item again before they send. Extraction prepares m_removeRequest in OpenExtractionPopup, and the
 * two payment buttons complete and send it.
 */
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using BroochRow = MovieCallback<BroachDialog_cl>;
// Open passes these to the movie in this order and takes the number of arguments from the array,
// so the order is part of the movie call.
constexpr uint16_t kBroochWindowTexts[] = {63, 18202, 18209, 18210, 2, 53208};
constexpr uint16_t kBroochSummaryText = 18211;
constexpr uint16_t kBroochPriceText = 18203;
constexpr uint16_t kBroochNotABroochPopup = 60003;
constexpr uint16_t kBroochNotFromInventoryPopup = 18079;
constexpr uint16_t kBroochWrongPositionPopup = 60004;
constexpr uint16_t kBroochNoPredecessorPopup = 60005;
constexpr uint16_t kBroochEquipPopup = 60001;
constexpr uint16_t kBroochReplacePopup = 60007;
constexpr uint16_t kBroochUnlockPopup = 60009;
constexpr uint16_t kBroochUnlockShortPopup = 60010;
constexpr uint16_t kBroochNoCommonRoomPopup = 18207;
constexpr uint16_t kBroochNoCashRoomPopup = 18206;
constexpr uint8_t kBroochUseKind = 52;
constexpr uint8_t kBroochCashBrooch = 1;
// The letter 'a'. The three positions of a row expect 97, 98 and 99 in the brooch's classify row.
constexpr int32_t kBroochFirstPositionLetter = 97;
constexpr int32_t kBroochClassPicturesPerGrade = 6;
constexpr int32_t kBroochCommonKind = 2;
constexpr int32_t kBroochCashKind = 13;
constexpr int32_t kBroochCashTabIndex = 2;
// Per row type 1 to 5: its movie row and the slot of the part that carries it (the shape and costume groups).
constexpr int32_t kBroochRowOfType[] = {-1, 1, 3, 0, 2, 4};
// Types start at 1, so index 0 is a filler in this table and in the one above.
constexpr int32_t kBroochPartSlotOfType[] = {-1, 6, 11, 1, 4, 9};
// The inverse of kBroochRowOfType: type 2 lies in row 3, and row 3 gives type 2. A change to one
// table needs the same change in the other.
constexpr int32_t kBroochTypeOfRow[] = {3, 1, 4, 2, 5};

// The brooch a record holds at a server socket; 0 for none.
int32_t BroochAt(const STBroochInfo* record, int32_t serverSlot)
{
    if (!record || serverSlot < 0 || serverSlot >= BroachDialog_cl::kSocketCount) return 0;
    const int32_t id = record->broochIds[static_cast<size_t>(serverSlot)];
    // A negative id reads as no brooch too, so callers need to compare with 0 only.
    return id > 0 ? id : 0;
}

// A pop-up without arguments whose buttons only close it.
void ShowBroochPopup(uint16_t popup)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popup, popup, [](int32_t) { return true; });
}

// For answers of a box: the player may have closed the window while the box was up, and then null
// makes the callback do nothing.
BroachDialog_cl* OpenBroochDialog()
{
    BroachDialog_cl* dialog = FindDialog<BroachDialog_cl>();
    return IsOpenDialog(dialog) ? dialog : nullptr;
}
} // namespace

const MovieCallbackRows<BroachDialog_cl> BroachDialog_cl::kCallbacks = {
    {"onClickLockBroochSlot", BroochRow::kAnyArgs, &BroachDialog_cl::OnClickLockBroochSlot},
    {"onClickBroochExtraction", BroochRow::kAnyArgs, &BroachDialog_cl::OnClickBroochExtraction},
    {"onClickPartExtraction", BroochRow::kAnyArgs, &BroachDialog_cl::OnClickPartExtraction},
    {"onOverExtractionItem", BroochRow::kAnyArgs, &BroachDialog_cl::OnOverExtractionItem},
    {"onOutExtractionItem", BroochRow::kAnyArgs, &BroachDialog_cl::OnOutExtractionItem},
    {"onClickExtractionCash", BroochRow::kAnyArgs, &BroachDialog_cl::OnClickExtractionCash},
    {"onClickExtractionZeny", BroochRow::kAnyArgs, &BroachDialog_cl::OnClickExtractionZeny},
};

// First socket of a type in the record's socket text and in the server's numbering: type 2 owns 6
// to 8, type 4 owns 9 to 11. An unknown type gives -1, which callers must test before they use it
// as an index.
int32_t BroachDialog_cl::GetBroochTypeOffset(int32_t type)
{
    switch (type)
    {
    case 1: return 3;
    case 2: return 6;
    case 3: return 0;
    case 4: return 9;
    case 5: return 12;
    default: return -1;
    }
}

// The movie shows the third and fourth row in the opposite order to the server, so the two groups
// trade places: 7 becomes 10 and 10 becomes 7, while 0 to 5 and the last row stay. The exchange is
// its own inverse. An index out of range gives -1, which BroochAt reads as no brooch.
int32_t BroachDialog_cl::ToServerSlot(int32_t uiSlot)
{
    if (uiSlot < 0 || uiSlot >= kSocketCount) return -1;
    if (uiSlot >= 6 && uiSlot <= 8) return uiSlot + 3;
    if (uiSlot >= 9 && uiSlot <= 11) return uiSlot - 3;
    return uiSlot;
}

// No type has the number 0, so it can stand for a row out of range.
int32_t BroachDialog_cl::TypeOfRow(int32_t row)
{
    return row >= 0 && row < kRows ? kBroochTypeOfRow[row] : 0;
}

// Counts open and locked sockets alike, as each character other than '0' counts: '0', '1', '2' at
// the type's three places give 2. Places beyond the end of a short text count as no socket.
int32_t BroachDialog_cl::GetBroochSlotCount(int32_t type, const STItemInfo* record)
{
    const int32_t offset = GetBroochTypeOffset(type);
    if (!record || offset < 0) return 0;
    int32_t count = 0;
    for (int32_t p = 0; p < kRowSockets; ++p)
        if (static_cast<size_t>(offset + p) < record->broochSockets.size() &&
            record->broochSockets[static_cast<size_t>(offset + p)] != '0')
            ++count;
    return count;
}

bool BroachDialog_cl::HasBroochSockets(const STItemInfo& record)
{
    for (int32_t type = 1; type <= kRows; ++type)
        if (GetBroochSlotCount(type, &record) >= 1) return true;
    return false;
}

// A character that is no digit counts as no socket.
int32_t BroachDialog_cl::GetBroochSlotState(int32_t type, int32_t position, const STItemInfo* record)
{
    const int32_t offset = GetBroochTypeOffset(type);
    if (!record || offset < 0 || position < 0 || position >= kRowSockets) return 0;
    const auto index = static_cast<size_t>(offset + position);
    if (index >= record->broochSockets.size()) return 0;
    const char digit = record->broochSockets[index];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

int32_t BroachDialog_cl::GetBroochSetId(int32_t type, int32_t id0, int32_t id1, int32_t id2)
{
    const int32_t offset = GetBroochTypeOffset(type);
    if (offset < 0) return 0;
    // The set code is asked for over an array of all sockets, so the three ids go to their type's
    // places and the others stay 0. For type 4 they land at 9, 10 and 11.
    std::array<int32_t, kSocketCount> ids{};
    ids[static_cast<size_t>(offset)] = id0;
    ids[static_cast<size_t>(offset + 1)] = id1;
    ids[static_cast<size_t>(offset + 2)] = id2;
    return CMyBroachManager::GetBroachSetCode(ids, offset);
}

void BroachDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_removeRequest = {};
}

void BroachDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_shownSlot.Forget();
    for (HeldItemSlot& source : m_socketSources)
        source.Forget();
}

void BroachDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    // SetBroochItem keeps the serial even when it returns early because the root clip is
    // undefined, so the display can be completed here.
    if (m_shownSerial != 0) SetBroochItem(m_shownSerial);
}

void BroachDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    // The texts are sent once; the bit set at the end of the block makes later openings pass it
    // by.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
        VScaleformValueArg texts(static_cast<uint32_t>(std::size(kBroochWindowTexts)));
        for (uint32_t n = 0; n < std::size(kBroochWindowTexts); ++n)
            texts.Set(n, VScaleformValue(GetUIString(kBroochWindowTexts[n])));
        InvokeRoot("SetText", texts);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    RefreshCharacterShadowType();
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        // Brooches are dragged in from the inventory, so it is opened alongside. An inventory that
        // is already open must not be toggled, as that would close it.
        if (!inventory->IsOpen() && panel) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
        inventory->SelectTab(kBroochCashTabIndex);
    }
}

void BroachDialog_cl::Close()
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    SetExtractionPopupVisible(false);
    ClearDisplay();
    // With the serial at 0, RefreshBroochItem and ProcessToggleReservation have nothing to rebuild
    // while the window is closed.
    m_shownSerial = 0;
    UIObjectOf::Close();
}

void BroachDialog_cl::RefreshCharacterShadowType()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    // Each promotion level moves the picture on by six: class id 2 at level 1 gives 2 + 6 * 1 = 8.
    InvokeRoot("SetCharacterShadowType",
               VScaleformValueArg{VScaleformValue(me->GetClassId() + kBroochClassPicturesPerGrade * me->GetPromotionLevel())});
}

void BroachDialog_cl::SetExtractionPopupVisible(bool visible)
{
    InvokeRoot("SetExtractionPopupVisible", VScaleformValueArg{VScaleformValue(visible)});
}

// Searches by serial at each call, the inventory first and then the worn equipment, so the item is
// still found after it was put on or moved. Both dialogs must exist, otherwise the answer is null.
VUserInterfaceItem* BroachDialog_cl::FindShownItem() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    if (!inventory || !equipment || m_shownSerial == 0) return nullptr;
    VUserInterfaceItem* slot = inventory->FindByServerId(m_shownSerial);
    return slot ? slot : equipment->FindItemSlotBySerial(m_shownSerial);
}

// Lets go of the held slots and sets all socket states to 0, so that drops and unlock clicks are
// refused until SetBroochItem fills the states again. The serial stays, which lets the same item
// be shown again.
void BroachDialog_cl::ClearDisplay()
{
    m_shownSlot.Release();
    for (size_t u = 0; u < m_sockets.size(); ++u)
    {
        m_socketSources[u].Release();
        m_sockets[u].MarkEmpty();
        m_sockets[u].UpdateSlotInfo(false, 0);
        m_socketStates[u] = 0;
    }
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->RefreshSlotStates();
}

void BroachDialog_cl::RefreshBroochItem()
{
    if (m_shownSerial != 0) SetBroochItem(m_shownSerial);
}

// The serial is stored before the tests, so an item that cannot be shown yet is remembered for a
// later refresh. In that case the early return leaves the old display standing.
void BroachDialog_cl::SetBroochItem(int64_t serverId)
{
    m_shownSerial = serverId;
    VUserInterfaceItem* slot = FindShownItem();
    if (!slot || GetMovieValue(kRootClip).IsUndefined() || !slot->GetItemRow()) return;
    // ShowRow fills the sockets that hold a brooch and does not empty the others, so the previous
    // item's brooches have to go first.
    ClearDisplay();
    // Null when the manager has no record for the item; BroochAt then answers 0 for each socket.
    const STBroochInfo* brooches = CMyBroachManager::GetInstance().GetBroachInfo(serverId);
    const STItemInfo record = slot->GetItem();
    bool anyBrooch = false;
    bool anySet = false;
    std::array<bool, kRows> rowBrooch{};
    for (int32_t type = 1; type <= kRows; ++type)
    {
        bool holds = false;
        ShowRow(type, record, brooches, anyBrooch, holds, anySet);
        // The loop runs by type but the movie counts by row, so the flag of type 3 goes to place 0
        // and that of type 1 to place 1.
        rowBrooch[static_cast<size_t>(kBroochRowOfType[type])] = holds;
    }
    InvokeRoot("SetVisibleSetEffectBtn", VScaleformValueArg{VScaleformValue(anySet)});
    // The first flag is for extracting everything, the five after it belong to the rows from top
    // to bottom.
    InvokeRoot("SetExtractionBtnEnable",
               VScaleformValueArg{VScaleformValue(anyBrooch), VScaleformValue(rowBrooch[0]), VScaleformValue(rowBrooch[1]),
                                  VScaleformValue(rowBrooch[2]), VScaleformValue(rowBrooch[3]),
                                  VScaleformValue(rowBrooch[4])});
    // Must follow ClearDisplay, which releases this same holder. ConfirmEquip, ConfirmUnlock and
    // their requests take the item's place from it.
    m_shownSlot.Hold(*slot);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->RefreshSlotStates();
}

// Shows one type's row: its availability, its three sockets with their brooches, and the set they
// form. anyBrooch and anySet are only ever raised here, so they add up over the five calls of
// SetBroochItem, while rowBrooch speaks for this row alone.
void BroachDialog_cl::ShowRow(int32_t type, const STItemInfo& record, const STBroochInfo* brooches, bool& anyBrooch,
                              bool& rowBrooch, bool& anySet)
{
    const int32_t row = kBroochRowOfType[type];
    const tb_Item* itemRow = EnhanceItems::ItemRow(record.itemId);
    const auto partSlot = static_cast<size_t>(kBroochPartSlotOfType[type]);
    // The item's part text holds '1' at each slot the item covers; type 3 reads character 1, type
    // 1 character 6. A text that is too short makes the row unavailable, and its socket count is
    // then sent as 0.
    const bool available = itemRow && partSlot < itemRow->PartText().size() && itemRow->PartText()[partSlot] == u'1';
    InvokeRoot("SetBroochType", VScaleformValueArg{VScaleformValue(row), VScaleformValue(type),
                                                   VScaleformValue(available ? GetBroochSlotCount(type, &record) : 0),
                                                   VScaleformValue(available)});
    int32_t setGrade = 0;
    std::array<int32_t, kRowSockets> ids{};
    for (int32_t p = 0; p < kRowSockets; ++p)
    {
        // The display arrays use the movie's numbering, the brooch record the server's. Type 2
        // lies in row 3, so its sockets are 9 to 11 here and 6 to 8 in the record.
        const int32_t u = row * kRowSockets + p;
        const int32_t state = GetBroochSlotState(type, p, &record);
        m_socketStates[static_cast<size_t>(u)] = state;
        InvokeRoot("ShowBroochSlot", VScaleformValueArg{VScaleformValue(row), VScaleformValue(p), VScaleformValue(state)});
        const int32_t brooch = BroochAt(brooches, ToServerSlot(u));
        // A brooch is shown, and counts for the set, only in a socket of state 1. Otherwise its id
        // stays 0 in the set lookup below.
        if (state == 1 && brooch != 0)
        {
            ids[static_cast<size_t>(p)] = brooch;
            // Each brooch found overwrites the value, so the last one in the row decides; a grade
            // of 4 is sent as 3.
            if (const tb_Item* broochRow = EnhanceItems::ItemRow(brooch)) setGrade = broochRow->grade - 1;
            VUserInterfaceItem& socket = m_sockets[static_cast<size_t>(u)];
            socket.Init(kDialogType, u, u, EnhanceItems::IdOnlyRecord(brooch), VUserInterfaceItem::kNoContainer, true);
            socket.UpdateSlotInfo(true, 0);
            anyBrooch = true;
            rowBrooch = true;
        }
        InvokeRoot("SetBroochSlotEnable",
                   VScaleformValueArg{VScaleformValue(row), VScaleformValue(p), VScaleformValue(brooch != 0)});
    }
    const int32_t setId = GetBroochSetId(type, ids[0], ids[1], ids[2]);
    const Tb_Broach_Set* set = GameTableManager::GetInstance()->FindBroachSet(static_cast<uint16_t>(setId & 0xFFFF));
    // Id 0 means that the brooches form no set, so a row found under 0 is not shown.
    if (setId != 0 && set)
    {
        InvokeRoot("SetBroochSetType", VScaleformValueArg{VScaleformValue(row), VScaleformValue(setGrade),
                                                          GetUIString(set->NameTextId()),
                                                          std::u16string(set->IconName()) + u".png"});
        InvokeRoot("SetBroochSetEffectText", VScaleformValueArg{VScaleformValue(row), GetUIString(set->effectTextId)});
        anySet = true;
        return;
    }
    // Empty texts are sent as well, because the set of the item shown before would otherwise stay
    // in this row.
    InvokeRoot("SetBroochSetType",
               VScaleformValueArg{VScaleformValue(row), VScaleformValue(0), std::u16string(), std::u16string()});
    InvokeRoot("SetBroochSetEffectText", VScaleformValueArg{VScaleformValue(row), std::u16string()});
}

// Checks the brooch against the socket, shows it there at once and then asks the player. Nothing
// goes to the server before ConfirmEquip. The tests down to the one for the socket before it leave
// the display untouched.
bool BroachDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t uiSlot)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const VUserInterfaceItem* shown = FindShownItem();
    if (!sourceSlot || GetMovieValue(kRootClip).IsUndefined() || !shown || uiSlot < 0 || uiSlot >= kSocketCount ||
        m_socketStates[static_cast<size_t>(uiSlot)] != 1 || !inventory || !sourceSlot->GetItemRow() ||
        !sourceSlot->GetClassifyRow())
        return false;
    const tb_Item_Classify& classify = *sourceSlot->GetClassifyRow();
    if (classify.useKind != kBroochUseKind)
    {
        ShowBroochPopup(kBroochNotABroochPopup);
        return false;
    }
    if (!IsInventoryTabKind(sourceSlot->GetContainerKind()))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kBroochNotFromInventoryPopup, kBroochNotFromInventoryPopup, {});
        return false;
    }
    // Movie slot 7 is position 7 % 3 = 1 of its row, so it takes only a brooch whose classify
    // value is 97 + 1 = 98.
    if (classify.f6 != kBroochFirstPositionLetter + uiSlot % kRowSockets)
    {
        ShowBroochPopup(kBroochWrongPositionPopup);
        return false;
    }
    const STBroochInfo* brooches = CMyBroachManager::GetInstance().GetBroachInfo(m_shownSerial);
    // A row fills from left to right: slot 10 needs a brooch in slot 9, which is server slot 6.
    // The manager's record is asked and not the display, so a brooch that was dropped but not yet
    // equipped does not count.
    if (uiSlot % kRowSockets > 0 && BroochAt(brooches, ToServerSlot(uiSlot - 1)) == 0)
    {
        ShowBroochPopup(kBroochNoPredecessorPopup);
        return false;
    }
    HeldItemSlot& source = m_socketSources[static_cast<size_t>(uiSlot)];
    // An earlier drop on this socket may still hold another inventory slot, which has to be let go
    // before the new one is held.
    source.Release();
    VUserInterfaceItem* held = inventory->FindByServerId(sourceSlot->GetItem().serverId);
    if (!held) return false;
    ResetPendingEquip();
    VUserInterfaceItem& socket = m_sockets[static_cast<size_t>(uiSlot)];
    // The old name must be read before CopyFrom overwrites the socket a few steps below.
    m_pendingEquip.names[PendingEquip::kOldBroochName] = socket.IsEmpty() ? u"" : EnhanceItems::ItemName(socket.GetItem().itemId);
    m_pendingEquip.names[PendingEquip::kNewBroochName] = EnhanceItems::ItemName(held->GetItem().itemId);
    socket.CopyFrom(*held);
    socket.Init(kDialogType, uiSlot, uiSlot, held->GetItem(), VUserInterfaceItem::kNoContainer, true);
    socket.UpdateSlotInfo(true, 0);
    source.Hold(*held);
    inventory->SetRefreshFlag(false);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return true;
    // The socket number is captured and not the dialog, which is looked up anew when the player
    // answers and may be closed by then.
    const auto confirm = [uiSlot](int32_t button)
    {
        if (BroachDialog_cl* dialog = OpenBroochDialog()) dialog->ConfirmEquip(uiSlot, button);
        return true;
    };
    const std::u16string& newName = m_pendingEquip.names[PendingEquip::kNewBroochName];
    const std::u16string& oldName = m_pendingEquip.names[PendingEquip::kOldBroochName];
    // An empty old name means a free socket and a plain question; otherwise the box names both the
    // brooch that goes and the one that comes.
    if (oldName.empty())
        box->OpenPopup(kBroochEquipPopup, kBroochEquipPopup, confirm, newName.c_str());
    else
    {
        m_pendingEquip.replace = true;
        box->OpenPopup(kBroochReplacePopup, kBroochReplacePopup, confirm, oldName.c_str(), newName.c_str());
    }
    return true;
}

// The box waited for the player: the shown item and the brooch are looked up again and must still be there.
void BroachDialog_cl::ConfirmEquip(int32_t uiSlot, int32_t button)
{
    const HeldItemSlot& source = m_socketSources[static_cast<size_t>(uiSlot)];
    const VUserInterfaceItem* shown = m_shownSlot.Find();
    // DropItem has already put the brooch into the display, so a refusal or a vanished item needs
    // the rebuild to show the sockets as the records have them.
    if (button != 0 || !shown || !source.Find())
    {
        RefreshBroochItem();
        return;
    }
    m_pendingEquip.names[PendingEquip::kTargetName] = EnhanceItems::ItemName(shown->GetItem().itemId);
    // Both places are read now and not at the drop, and the socket goes out in the server's
    // numbering: movie slot 10 is sent as 7.
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BROACH_EQUIP(
        {m_shownSlot.Position(), source.Position(), static_cast<uint8_t>(ToServerSlot(uiSlot))});
}

// Reacts to sockets of state 2. The material and its amount come from the costume socket row of
// the shown item, and the player is asked before anything is sent.
void BroachDialog_cl::OnClickLockBroochSlot(const VOnExternalInterfaceCall& call)
{
    const int32_t uiSlot = call.Arg(0).GetInt();
    const VUserInterfaceItem* shown = FindShownItem();
    if (!shown || uiSlot < 0 || uiSlot >= kSocketCount || m_socketStates[static_cast<size_t>(uiSlot)] != 2) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = shown->GetItemRow();
    const tb_Costume_Socket* cost = row ? tables->FindCostumeSocket(row->CostumeSocketId()) : nullptr;
    const auto materialId = cost ? static_cast<int32_t>(cost->MaterialId()) : 0;
    const tb_Item* material = EnhanceItems::ItemRow(materialId);
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    MessageBoxDialog_cl* box = GetMessageBox();
    // The lookups above may each have failed, so they are tested together before the first use.
    // The script is required because the boxes name the material.
    if (!cost || !material || !tables->FindItemScript(material->Item_Script_ID) || !inventory || !box) return;
    const std::u16string name = EnhanceItems::ItemName(materialId);
    // The full amount is enough: with a cost of 3 the player is turned away at 2 and asked at 3.
    if (inventory->GetItemCount(materialId) < cost->MaterialCount())
    {
        box->OpenPopup(kBroochUnlockShortPopup, kBroochUnlockShortPopup, [](int32_t) { return true; }, name.c_str(), name.c_str());
        return;
    }
    box->OpenPopup(kBroochUnlockPopup, kBroochUnlockPopup,
                   [uiSlot](int32_t button)
                   {
                       if (BroachDialog_cl* dialog = OpenBroochDialog()) dialog->ConfirmUnlock(uiSlot, button);
                       return true;
                   },
                   name.c_str());
}

// The display is not changed here; the socket appears open once SetBroochItem reads a record that
// says so.
void BroachDialog_cl::ConfirmUnlock(int32_t uiSlot, int32_t button)
{
    if (button != 0 || !m_shownSlot.Find()) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BROACH_ACTIVE(m_shownSlot.Position(),
                                                                   static_cast<uint8_t>(ToServerSlot(uiSlot)));
}

void BroachDialog_cl::OnClickBroochExtraction(const VOnExternalInterfaceCall&)
{
    OpenExtractionPopup(kAllRows);
}

void BroachDialog_cl::OnClickPartExtraction(const VOnExternalInterfaceCall& call)
{
    // The movie must name exactly one row, which is then turned into a type: row 2 gives type 4. A
    // row out of range gives 0 and opens nothing.
    if (call.m_iArgCount != 1) return;
    const int32_t type = TypeOfRow(call.Arg(0).GetInt());
    if (type != 0) OpenExtractionPopup(type);
}

// Adds up price, brooches and rows for one type or for all, makes sure the brooches have room, and
// prepares m_removeRequest for the payment buttons. Nothing is sent here, and an early return
// leaves the request as it was.
void BroachDialog_cl::OpenExtractionPopup(int32_t type)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const VUserInterfaceItem* shown = FindShownItem();
    const STBroochInfo* brooches = CMyBroachManager::GetInstance().GetBroachInfo(m_shownSerial);
    if (!inventory || !shown || !shown->GetItemRow() || !brooches) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    int64_t total = 0;
    int32_t common = 0;
    int32_t cash = 0;
    int32_t rows = 0;
    for (int32_t rowType = 1; rowType <= kRows; ++rowType)
    {
        if (type != kAllRows && rowType != type) continue;
        const int32_t row = kBroochRowOfType[rowType];
        bool counted = false;
        for (int32_t p = 0; p < kRowSockets; ++p)
        {
            const int32_t u = row * kRowSockets + p;
            const int32_t brooch = BroochAt(brooches, ToServerSlot(u));
            const tb_Item* broochRow = EnhanceItems::ItemRow(brooch);
            const tb_item_extraction* price = broochRow ? tables->FindItemExtraction(broochRow->id) : nullptr;
            // A brooch without a price or a script, or in a socket that is not open, adds neither
            // to the price nor to the room needed.
            if (m_socketStates[static_cast<size_t>(u)] != 1 || !price || !tables->FindItemScript(broochRow->Item_Script_ID))
                continue;
            total += price->Price();
            // Cash and common brooches go back to different inventory tabs, so each kind is
            // counted for its own room test.
            ++(broochRow->CashFlag() == kBroochCashBrooch ? cash : common);
            counted = true;
        }
        if (counted) ++rows;
    }
    // A single row always costs one tool. Whether it holds anything to extract is decided by the
    // brooch count in the next test.
    if (type != kAllRows) rows = 1;
    if (common + cash == 0 || total == 0 || rows == 0) return;
    // Room is asked for all brooches of a kind together: two common ones and one cash brooch need
    // two places in kind 2 and one in kind 13.
    if (common > 0 && inventory->FindEmptySlot(kBroochCommonKind, common) == -1)
    {
        ShowBroochPopup(kBroochNoCommonRoomPopup);
        return;
    }
    if (cash > 0 && inventory->FindEmptySlot(kBroochCashKind, cash) == -1)
    {
        ShowBroochPopup(kBroochNoCashRoomPopup);
        return;
    }
    std::u16string icon;
    std::u16string mask;
    std::u16string name;
    // Without the tool's row or script the pop-up still opens, with its name and icon left empty.
    if (const tb_Item* tool = EnhanceItems::ItemRow(kExtractionItem))
        if (const tb_item_script* script = tables->FindItemScript(tool->Item_Script_ID))
        {
            icon = EnhanceTexts::IconPath(script);
            mask = GetSlotMaskIconPath(tool->grade);
            name = script->itemName;
        }
    const int32_t owned = inventory->GetItemCount(kExtractionItem);
    std::u16string priceText;
    CGeneral::GetInstance()->FormatGroupedInteger(priceText, total);
    const std::u16string summary = FormatUIString(kBroochSummaryText, {DecimalText(rows), DecimalText(common + cash)});
    const std::u16string priceLine = FormatUIString(kBroochPriceText, {name, priceText, name});
    // The place the item has now: a move the window was not told of leaves the kept place behind.
    m_removeRequest.target = {static_cast<uint8_t>(shown->GetContainerKind()),
                              static_cast<int16_t>(shown->GetContainerSlot())};
    // The second byte tells one row from all rows, and the value then names the row in the
    // server's order: type 4 starts at 9, so 9 / 3 = 3.
    m_removeRequest.bytes[1] = type != kAllRows ? 1 : 0;
    m_removeRequest.value = type != kAllRows ? GetBroochTypeOffset(type) / kRowSockets : 0;
    // One tool is needed for each row, so three rows with brooches need three. The last two flags
    // tell the movie which of the two payments the player can afford.
    InvokeRoot("SetExtractionPopup",
               VScaleformValueArg{summary, icon, mask, name, VScaleformValue(owned), VScaleformValue(rows), priceLine,
                                  VScaleformValue(owned >= rows), VScaleformValue(inventory->GetMoney() >= total)});
    SetExtractionPopupVisible(true);
}

// Pays with the tool. Its place is looked up at the click, as it may have moved since the pop-up
// opened; the item and the row were set by OpenExtractionPopup, which has to run first.
void BroachDialog_cl::OnClickExtractionCash(const VOnExternalInterfaceCall&)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (const VUserInterfaceItem* tool = inventory->FindSlotByItemId(kExtractionItem))
    {
        m_removeRequest.bytes[2] = static_cast<uint8_t>(tool->GetContainerKind());
        m_removeRequest.slot = static_cast<int16_t>(tool->GetContainerSlot());
    }
    m_removeRequest.bytes[0] = 1;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BROACH_REMOVE(m_removeRequest);
}

void BroachDialog_cl::OnClickExtractionZeny(const VOnExternalInterfaceCall&)
{
    // Both payments share one request, so the tool's place that an earlier click may have written
    // is cleared along with the payment byte.
    m_removeRequest.bytes[0] = 0;
    m_removeRequest.bytes[2] = 0;
    m_removeRequest.slot = 0;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BROACH_REMOVE(m_removeRequest);
}

// The tooltip is built from the tool's table row, so it works even when the player owns none.
void BroachDialog_cl::OnOverExtractionItem(const VOnExternalInterfaceCall&)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->Icons().IsDraggingIcon(false)) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    const tb_Item* tool = EnhanceItems::ItemRow(kExtractionItem);
    ToolTip_cl* tooltip = GetToolTip();
    if (!tool || !tooltip) return;
    OpenToolTip(*tool, nullptr, nullptr, nullptr, nullptr, 0);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

void BroachDialog_cl::OnOutExtractionItem(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

bool BroachDialog_cl::ItemMouseOver(int32_t uiSlot)
{
    // No tooltip appears while an icon is being dragged, nor over an empty socket. The range is
    // tested before the socket is read.
    const InGamePanel_cl* panel = GetInGamePanel();
    if ((panel && panel->Icons().IsDraggingIcon(false)) || uiSlot < 0 || uiSlot >= kSocketCount ||
        m_sockets[static_cast<size_t>(uiSlot)].IsEmpty())
        return false;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    const VUserInterfaceItem copy = m_sockets[static_cast<size_t>(uiSlot)];
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

// Takes back the pointer flag and the tooltip whichever socket was left, as the window shows one
// at a time.
bool BroachDialog_cl::ItemMouseOut(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}
