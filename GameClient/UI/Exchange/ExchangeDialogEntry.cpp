// Registering an item for sale (the registration pop-up: the item, the fee, the period, the use items and the
// recent prices), the pages of the own registrations, their recall, and the standby pop-up.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Exchange/ExchangeItemText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <array>
#include <ctime>
#include <limits>

namespace
{
constexpr uint16_t kPopupRecallEnded = 16854;
constexpr uint16_t kPopupRecallStandby = 16853;
constexpr uint16_t kPopupRecallOnSale = 16852;
constexpr uint16_t kCountText = 16850;
constexpr uint16_t kFeeText = 18021;
constexpr uint16_t kFeeWaivedText = 18041;
constexpr uint16_t kPeriodText = 18044;
constexpr uint16_t kPriceDateText = 16805;
constexpr uint8_t kFeeWaiverEffect = 15;
constexpr uint8_t kLongerPeriodEffect = 16;
constexpr int32_t kFeeSkillSlot = 7;
constexpr int32_t kFullFee = 9;
constexpr int32_t kPeriodItemDays = 2;
constexpr uint8_t kRegisteringMark = 1;
constexpr size_t kRecentPrices = 10;
constexpr int32_t kPriceHistoryTab = 1;

// The value is zeroed first because RegistrationLimit and GetEntryPeriod ignore the result and add
// the value as it stands.
bool HasActiveEffect(uint8_t effect, float& value)
{
    value = 0.0f;
    return CBoosterEffectManager::GetInstance().GetEffectValue(effect, value);
}

// Either source is enough: the share point manager's flag or an active effect of the waiver kind.
bool IsFeeWaived()
{
    float value = 0.0f;
    return CSharePointManager::GetInstance().GetExtraEntryFlag() != 0 || HasActiveEffect(kFeeWaiverEffect, value);
}

int32_t RegistrationLimit()
{
    float bonus = 0.0f;
    HasActiveEffect(ExchangeDialog_cl::kRegistrationLimitEffect, bonus);
    // The cast drops the fraction, so a bonus of 2.9 raises the limit by 2.
    return ExchangeDialog_cl::kBaseRegistrationLimit + static_cast<int32_t>(bonus);
}

// The row is an index into kUseItems, so the cases depend on that array's order. Row 0 is of use
// only while the fee is not waived already, and row 1 only once the counted registrations have
// reached the limit.
bool IsUseItemUsable(size_t row)
{
    switch (row)
    {
    case 0:
        return !IsFeeWaived();
    case 1:
        return CItemExchangeManager::GetInstance().CountMyListState2() >= RegistrationLimit();
    default:
        return true;
    }
}

std::u16string Number(int64_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// "year-month-day hour:minute" of a price's time in the client's zone, the last four with two digits.
std::u16string PriceDate(int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local)) return std::u16string();
    const auto twoDigits = [](int32_t value) { return OS::Utf8ToUtf16(OS::Format("%02d", value)); };
    // The C library counts years from 1900 and months from 0: a tm_year of 124 and a tm_mon of 0
    // give 2024 and "01".
    return FormatUIString(kPriceDateText, {Number(local.tm_year + 1900), twoDigits(local.tm_mon + 1),
                                           twoDigits(local.tm_mday), twoDigits(local.tm_hour), twoDigits(local.tm_min)});
}

// The slot an item of the inventory or the bank is held in, found again by its server id.
VUserInterfaceItem* LiveSlot(int64_t serverId)
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
        if (VUserInterfaceItem* slot = inventory->FindByServerId(serverId)) return slot;
    // The bank is searched only when the inventory window is missing or does not hold the item;
    // null means neither has it.
    BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    return bank ? bank->FindSlotByServerId(serverId) : nullptr;
}

// Both windows are refreshed because the marked item may lie in either.
void RefreshExchangeSlotWindows()
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(true);
    if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->RefreshPageSlots();
}
} // namespace

int32_t ExchangeDialog_cl::GetFeeRate()
{
    if (IsFeeWaived()) return 0;
    // A skill value of 3 lowers the full fee of 9 to 6. A value of 12 would give -3, which the
    // lower bound turns into 0.
    return std::max(0, kFullFee - CLeagueManager::GetInstance().GetLeagueSkillValue(kFeeSkillSlot));
}

// Without a bonus the period is 1, or 3 with the item. A bonus of 2 makes it 3 and 5.
int32_t ExchangeDialog_cl::GetEntryPeriod(bool withItem)
{
    float bonus = 0.0f;
    HasActiveEffect(kLongerPeriodEffect, bonus);
    return static_cast<int32_t>(bonus) + 1 + (withItem ? kPeriodItemDays : 0);
}

// The buy pop-up's item goes before the registration's. The pointer leads into a member, so it
// must not be kept past the pop-up's closing.
const VUserInterfaceItem* ExchangeDialog_cl::EntrySlot() const
{
    if (m_bBuyPopupOpen) return &m_PopupItemSlot;
    return m_EntrySlot ? &*m_EntrySlot : nullptr;
}

// The dialog holds copies of slots, so the mark has to be put on the live slot, found by server
// id. If the item has gone, only the windows are refreshed.
void ExchangeDialog_cl::SetSlotMark(const VUserInterfaceItem& slot, uint8_t mark) const
{
    if (VUserInterfaceItem* live = LiveSlot(slot.GetItem().serverId)) live->SetInUseMark(mark);
    RefreshExchangeSlotWindows();
}

void ExchangeDialog_cl::SetFeeText(int32_t rate) const
{
    InvokeRoot("SetEntryPopupFeeText", VScaleformValueArg{VScaleformValue(FormatUIString(kFeeText, {Number(rate)})), rate});
}

void ExchangeDialog_cl::ShowEntryPopup(bool open, const VUserInterfaceItem* slot)
{
    m_bPriceHistoryReady = false;
    m_bPriceHistoryShown = false;
    // Before the movie is there the wish is only noted: the flag and a copy of the slot are kept,
    // and no slot is marked. A reserved closing empties the copy unless a slot is passed.
    if (!IsMovieLoaded())
    {
        m_bReservedEntryPopup = open;
        m_EntrySlot.reset();
        if (slot) m_EntrySlot = *slot;
        return;
    }
    if (open == m_bEntryPopupOpen) return;
    ExchangeItemText::Parts parts;
    // A missing or indescribable item stops the opening before the flag or a mark has changed.
    if (open && (!slot || !ExchangeItemText::Describe(slot->GetItem(), parts))) return;
    m_bEntryPopupOpen = open;
    // Releases the mark of the slot held so far, on closing as well as when a slot reserved
    // earlier is replaced. The slot passed in must not point into m_EntrySlot, which is emptied
    // before that slot is copied below.
    if (m_EntrySlot)
    {
        const VUserInterfaceItem held = *m_EntrySlot;
        m_EntrySlot.reset();
        SetSlotMark(held, 0);
    }
    if (open)
    {
        m_EntrySlot = *slot;
        SetSlotMark(*slot, kRegisteringMark);
        // An item without a classify record is shown with slot type 0.
        const tb_Item_Classify* classify = GameTableManager::GetInstance()->FindItemClassify(parts.item->Item_Classify);
        InvokeRoot("SetEntryPopupItem",
                   VScaleformValueArg{VScaleformValue(parts.icon), VScaleformValue(parts.gradeFrame),
                                      VScaleformValue(parts.displayName), static_cast<int32_t>(slot->GetItem().count),
                                      static_cast<int32_t>(parts.item->grade),
                                      static_cast<int32_t>(classify ? classify->SlotType : 0)});
        // The pop-up starts with the period without the item; OnChangeExchangeEntryDuration
        // rewrites the text when that choice changes.
        InvokeRoot("SetEntryPopupDurationText",
                   VScaleformValueArg{VScaleformValue(FormatUIString(kPeriodText, {Number(GetEntryPeriod(false))}))});
        for (size_t row = 0; row < kUseItems.size(); ++row)
            FillEntryPopupUseItem(static_cast<int32_t>(row), kUseItems[row]);
    }
    // The toggle follows the filling, so the movie has the item, the period and the use items
    // before it shows them.
    InvokeRoot("ToggleEntryPopup", VScaleformValueArg{open});
    if (!open) return;
    // At the full fee the movie's own texts stand.
    const int32_t rate = GetFeeRate();
    if (rate == kFullFee) return;
    GetMovieValue(kRootClip).SetMember("entryPopup.txtFee.text", VScaleformValue(Number(rate) + u"%"));
    SetFeeText(rate);
}

void ExchangeDialog_cl::FillEntryPopupUseItem(int32_t row, int32_t itemId) const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // An otherwise default item with just the id is enough for Describe to find the icon and the
    // grade, so the row is filled even when the player holds none.
    STItemInfo item;
    item.itemId = itemId;
    ExchangeItemText::Parts parts;
    if (!inventory || row < 0 || static_cast<size_t>(row) >= kUseItems.size() || !ExchangeItemText::Describe(item, parts))
        return;
    // With none held the row is still shown, with a count of 0 and as not usable.
    const int32_t held = inventory->GetItemCount(itemId);
    InvokeRoot("SetEntryPopupUseItem",
               VScaleformValueArg{row, VScaleformValue(parts.icon), VScaleformValue(parts.gradeFrame), held,
                                  held > 0 && IsUseItemUsable(static_cast<size_t>(row))});
}

void ExchangeDialog_cl::SetEntryPopupRecentList() const
{
    const auto& history = CItemExchangeManager::GetInstance().GetPriceHistory();
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue rows;
    // An empty history sends nothing, so the movie's list stays as it was.
    if (history.empty() || !movie || !movie->CreateArray(rows)) return;
    // At most the first ten prices are taken, in the order the manager holds them. If a row object
    // cannot be made, the whole list is given up rather than sent in part.
    for (size_t i = 0; i < history.size() && i < kRecentPrices; ++i)
    {
        VScaleformValue row;
        if (!movie->CreateObject(row)) return;
        row.SetMember("txt0", VScaleformValue(Number(history[i]->price)));
        row.SetMember("txt1", VScaleformValue(PriceDate(history[i]->time)));
        rows.PushBack(row);
    }
    InvokeRoot("SetEntryPopupRecentList", VScaleformValueArg{rows});
}

// A ticked choice shows the waived text with a rate of 0. Unticking works the rate out anew, so it
// again reflects the league skill and any waiver.
void ExchangeDialog_cl::OnChangeExchangeEntryFee(const VOnExternalInterfaceCall& call)
{
    if (call.Arg(0).GetBool())
        InvokeRoot("SetEntryPopupFeeText", VScaleformValueArg{VScaleformValue(GetUIString(kFeeWaivedText)), 0});
    else
        SetFeeText(GetFeeRate());
}

void ExchangeDialog_cl::OnChangeExchangeEntryDuration(const VOnExternalInterfaceCall& call)
{
    InvokeRoot("SetEntryPopupDurationText",
               VScaleformValueArg{
                   VScaleformValue(FormatUIString(kPeriodText, {Number(GetEntryPeriod(call.Arg(0).GetBool()))}))});
}

void ExchangeDialog_cl::OnChangeEntryPopupRecentTab(const VOnExternalInterfaceCall& call)
{
    const VUserInterfaceItem* slot = EntrySlot();
    // Only the price tab asks, and only until the history is marked ready; opening a pop-up clears
    // that mark. EntrySlot lets the same handler serve the buy pop-up and the registration.
    if (!slot || IntArg(call, 0) != kPriceHistoryTab || m_bPriceHistoryReady) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const auto playerId = static_cast<int32_t>(objects ? objects->GetMyPlayerID() : 0);
    CPacketParser::ClientSocket().send_eSUB_CMD_EXCHANGE_PRICE_HISTORY(playerId, slot->GetItem().itemId);
}

void ExchangeDialog_cl::OnClickExchangeEntryPopupConfirm(const VOnExternalInterfaceCall& call)
{
    if (!m_EntrySlot) return;
    const int32_t count = IntArg(call, 0);
    // The price is read as 64 bits, unlike the count, so a large price is not cut.
    const int64_t unitPrice = call.Arg(1).GetInt64();
    if (count < 1)
    {
        ItemSlotFacts::ShowPopup(kPopupCountTooSmall);
        return;
    }
    // The wire carries the count in 16 bits: a larger one would register a different count.
    if (count > std::numeric_limits<uint16_t>::max())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnClickExchangeEntryPopupConfirm: count %d too big", count);
        return;
    }
    const VUserInterfaceItem& slot = *m_EntrySlot;
    STExchangeSellInfo sell;
    sell.value = slot.GetItem().itemId;
    // Going through the unsigned type keeps the 16 bits: a count of 40,000 is held as -25,536 and
    // reads as 40,000 again when taken as unsigned.
    sell.shortA = static_cast<int16_t>(static_cast<uint16_t>(count));
    // The container and slot come from the copy made when the pop-up opened, so they name the
    // place the item had at that time.
    sell.byteA = static_cast<uint8_t>(slot.GetContainerKind());
    sell.shortB = static_cast<int16_t>(slot.GetContainerSlot());
    sell.price = unitPrice;
    sell.bytes = {static_cast<uint8_t>(call.Arg(2).GetBool()), static_cast<uint8_t>(call.Arg(3).GetBool()),
                  static_cast<uint8_t>(call.Arg(4).GetBool())};
    CPacketParser::ClientSocket().send_eSUB_CMD_EXCHANGE_SELL_REGISTER(sell);
    // Closing empties m_EntrySlot, to which the slot reference above leads, so it must stay after
    // the last read of slot. It also takes the mark off the live slot.
    ShowEntryPopup(false, nullptr);
}

void ExchangeDialog_cl::OnClickExchangeEntryPopupCancle(const VOnExternalInterfaceCall&)
{
    ShowEntryPopup(false, nullptr);
}

void ExchangeDialog_cl::OnClickExchangeEntryPageBtn(const VOnExternalInterfaceCall& call)
{
    const int32_t page = IntArg(call, 0);
    // Pages count from 1, so 0 is refused along with anything above the page count.
    if (page <= 0 || page > m_iEntryPageCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnClickExchangeEntryPageBtn: no page %d of %d", page,
                                          m_iEntryPageCount);
        return;
    }
    if (page == m_iEntryPage) return;
    // The old rows and their remaining times go first; a last page with fewer entries would
    // otherwise keep rows of the page before.
    InvokeOn(kEntryClip, "ClearExchangeEntryContents", VScaleformValueArg());
    ClearRemainTimes(kMyListTimes);
    SetEntryPage(page, m_iEntryPageCount);
    const CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    const auto count = static_cast<int32_t>(exchange.GetMyListSize());
    // If a page had 10 rows, page 2 of 13 entries would run from index 10 to 12 and fill rows 0 to
    // 2.
    for (int32_t index = (page - 1) * kRowsPerPage; index < page * kRowsPerPage && index < count; ++index)
        AddEntryRow(index % kRowsPerPage, exchange.GetMyListEntryAt(index));
}

void ExchangeDialog_cl::OnClickExchangeEntryCancle(const VOnExternalInterfaceCall& call)
{
    const int32_t row = IntArg(call, 0);
    if (row < 0 || row >= kRowsPerPage)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnClickExchangeEntryCancle: no row %d", row);
        return;
    }
    // Turns the clicked row back into a list index, the reverse of the paging above, so
    // m_iEntryPage must be the page on screen.
    const ExchangeMyEntry* entry = CItemExchangeManager::GetInstance().GetMyListEntryAt((m_iEntryPage - 1) * kRowsPerPage + row);
    if (!entry) return;
    const int64_t now = CItemExchangeManager::GetInstance().ServerTime();
    uint16_t popup = kPopupRecallOnSale;
    // At time 1000 a registered entry with end time 900 gets the ended text, and one with listing
    // time 1200 the standby text. An end time of 0 does not count as ended, and one equal to now
    // has not passed yet. Everything else keeps the on-sale text.
    if (entry->state == kRegisteredState && entry->endTime > 0 && entry->endTime < now)
        popup = kPopupRecallEnded;
    else if (now < entry->listingTime)
        popup = kPopupRecallStandby;
    ExchangeItemText::Parts parts;
    if (!ExchangeItemText::Describe(entry->item, parts)) return;
    std::u16string name;
    uint32_t colour = 0;
    WrapGradeColor(ExchangeItemText::TitledName(entry->item, *parts.script).c_str(), parts.item->grade, name, colour);
    MessageBoxDialog_cl* box = GetMessageBox();
    // Without a coloured name or a message box no question is asked, and so nothing is recalled.
    if (name.empty() || !box) return;
    const std::u16string count = FormatUIString(kCountText, {Number(entry->item.count)});
    // The id is copied for the callback, since the list may have changed and the entry pointer
    // gone stale by the time the player answers.
    const int64_t serverId = entry->item.serverId;
    box->OpenPopup(popup, popup,
                   [serverId](int32_t button)
                   {
                       // Only button 0 sends the recall; the other answers just end the question.
                       if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_EXCHANGE_ITEM_RECALL(serverId);
                       return true;
                   },
                   name.c_str(), count.c_str());
}

// Works like ShowEntryPopup, with its own flag and slot, but keeps no wish for a movie that is not
// loaded yet.
void ExchangeDialog_cl::ShowStandbyPopup(bool open, const VUserInterfaceItem* slot)
{
    if (open == m_bStandbyPopupOpen) return;
    ExchangeItemText::Parts parts;
    if (open && (!slot || !ExchangeItemText::Describe(slot->GetItem(), parts))) return;
    m_bStandbyPopupOpen = open;
    // The copy is taken out before the member is emptied, because SetSlotMark needs the item's
    // server id to find the live slot.
    if (m_StandbySlot)
    {
        const VUserInterfaceItem held = *m_StandbySlot;
        m_StandbySlot.reset();
        SetSlotMark(held, 0);
    }
    if (open)
    {
        m_StandbySlot = *slot;
        InvokeRoot("SetStandbyPopupItem",
                   VScaleformValueArg{VScaleformValue(parts.icon), VScaleformValue(parts.gradeFrame),
                                      VScaleformValue(parts.displayName), static_cast<int32_t>(slot->GetItem().count),
                                      static_cast<int32_t>(parts.item->grade)});
        SetSlotMark(*slot, kRegisteringMark);
    }
    InvokeRoot("ToggleStandbyPopup", VScaleformValueArg{open});
}

void ExchangeDialog_cl::OnClickExchangeStandbyPopupCancle(const VOnExternalInterfaceCall&)
{
    // Closing also takes the mark off the held item, so cancelling must go through
    // ShowStandbyPopup and not merely hide the pop-up in the movie.
    ShowStandbyPopup(false, nullptr);
}
