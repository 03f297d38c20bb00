/*
 * Draws the month's attendance and the play-time rewards into the movie and turns clicks there
 * into reward requests. The state lives in the attendance manager; the Refresh methods read it
 * anew and push it out through InvokeRoot, so the dialog keeps little more than the selected day
 * and the claim mode. Open draws the day grid before the reward block, because the grid step
 * chooses the day that the block shows, and then starts the claims. A reward click sends a request
 * and plays a sound but redraws nothing itself.
 */
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"

#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
// SetStaticTexts hands these ids to the movie by position, so changing their order moves captions
// to other places.
constexpr std::array<uint16_t, 8> kAttendanceStaticTexts = {8300, 8301, 8302, 8304, 8309, 8303, 8347, 8348};
constexpr std::array<uint16_t, 3> kAttendancePlayTimeTexts = {8308, 8305, 8307};
// This id also stands in kAttendancePlayTimeTexts, and kDayReceiveText also stands in
// kAttendanceStaticTexts, so an edit to either table string shows in two places of the dialog.
constexpr uint16_t kDayReceivedText = 8307;
constexpr uint16_t kDayReceiveText = 8303;
constexpr uint16_t kPlayTimeClockText = 8306;
// The first two values of the reward block, which the movie takes as they stand.
constexpr int32_t kDayRewardBlockFirst = 1;
constexpr int32_t kDayRewardBlockSecond = 4;
constexpr const char* kAttendanceWindowSound = "Window_Normal";
constexpr int32_t kAttendanceWindowSoundKind = 2;
constexpr const char* kAttendanceRewardSound = "Button_Reward";
constexpr int32_t kAttendanceRewardSoundKind = 4;
// The reward button's value that asks for the day's reward; any other asks for the play-time reward.
constexpr int32_t kAttendanceDayRewardButton = 0;
// The slot states of the play-time rewards.
constexpr int32_t kPlayTimeSlotWaiting = 0;
constexpr int32_t kPlayTimeSlotCurrent = 1;
constexpr int32_t kPlayTimeSlotReceived = 2;

CAttendanceCheckManager& AttendanceState()
{
    return CAttendanceCheckManager::GetInstance();
}

// The callers test the result for null before they read it, since a day's key may have no row.
const tb_Check_Attendance_Reward* DayRewardRow(const AttendanceDayEntry& entry)
{
    return GameTableManager::GetInstance()->GetCheckAttendanceReward(entry.rewardKey);
}

// The icon of an item: its script's icon name with ".png"; empty when the item or its icon is missing.
std::u16string AttendanceItemIcon(const tb_Item* item)
{
    // A null item gives a null script, so the single test below covers a missing item, a missing
    // script and a script without an icon.
    const tb_item_script* script = item ? GameTableManager::GetInstance()->FindItemScript(item->Item_Script_ID) : nullptr;
    if (!script || script->iconName.empty()) return u"";
    return std::u16string(script->iconName.c_str()) + u".png";
}

// The day indexes the dialog draws: the month's days, never more than the manager keeps.
int32_t AttendanceDrawnDays()
{
    // A negative day count is raised to 0, which draws no day and lets OnClickDay accept none.
    return std::clamp(AttendanceState().GetDayCount(), 0, CAttendanceCheckManager::kDayCapacity);
}

// A number as decimal text of at least two digits; wider numbers keep all their digits.
std::u16string ClockDigits(int64_t value)
{
    std::u16string text = DecimalText(value);
    // 5 becomes "05" and 12 stays "12"; a negative value gets no leading zero.
    if (value >= 0 && text.size() < 2) text.insert(text.begin(), u'0');
    return text;
}

void PlayAttendanceSound(const char* name, int32_t kind, bool act)
{
    IUISoundPlayer* sounds = IUISoundPlayer::Get();
    if (!sounds) return;
    if (act)
        sounds->PlayActSound(name, kind);
    else
        sounds->PlayButtonSound(name, kind);
}
} // namespace

// The number in a row matches what its handler reads: the handlers with 1 use m_pArgs[0] without a
// count check of their own, and the one with 0 reads no argument.
const MovieCallbackRows<AttendanceCheckDialog_cl> AttendanceCheckDialog_cl::kCallbacks = {
    {"onClickAttendanceDay", 1, &AttendanceCheckDialog_cl::OnClickDay},
    {"onOverAttendanceRewardItem", 1, &AttendanceCheckDialog_cl::OnOverRewardItem},
    {"onOutAttendanceRewardItem", 0, &AttendanceCheckDialog_cl::OnOutRewardItem},
    {"onClickAttendanceCheckRewardBtn", 1, &AttendanceCheckDialog_cl::OnClickRewardButton},
};

void AttendanceCheckDialog_cl::OnMovieReady()
{
    UIObjectOf::OnMovieReady();
    // The option named here is the same one that SetEnableContents accepts; a different index
    // would be logged and ignored there.
    CServerOptionManager::GetInstance().AddListener(CServerOptionManager::kAttendanceOption, kDialogType);
}

void AttendanceCheckDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The texts go to the movie on the first opening only, as nothing sets the flag back.
    if (!m_textsFilled)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetStaticTexts();
        m_textsFilled = true;
    }
    // Zero makes RefreshDays pick today again, so a reopened dialog does not come back on the day
    // chosen last time.
    m_selectedDay = 0;
    // RefreshDays must run before RefreshSelectedDay: it turns the 0 into today's number, and with
    // 0 the reward block would find no day to show.
    RefreshDays();
    RefreshSelectedDay();
    RefreshPlayTimeRewards();
    // ClaimNextDayReward does nothing while this is false, so it has to be set before the call
    // below.
    m_claimMode = true;
    MessageBoxDialog_cl* box = GetMessageBox();
    // The claim stands first in the condition so that it is made even when there is no message
    // box. Of its results only the lack of room is told to the player.
    if (ClaimNextDayReward() == kClaimNoRoom && box) box->OpenPopup(kNoRoomPopup, kNoRoomPopup, nullptr);
    PlayAttendanceSound(kAttendanceWindowSound, kAttendanceWindowSoundKind, false);
}

void AttendanceCheckDialog_cl::Close()
{
    CloseToolTip();
    UIObjectOf::Close();
    PlayAttendanceSound(kAttendanceWindowSound, kAttendanceWindowSoundKind, false);
    // Once the flag is cleared, OnEscapeEvent no longer takes the key until the manager raises it
    // again.
    AttendanceState().ClearNoticeFlag();
}

bool AttendanceCheckDialog_cl::OnEscapeEvent()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // False leaves the key untaken. The dialog must be open as well as flagged, since the toggle
    // below is meant to close it.
    if (!AttendanceState().HasNoticeFlag() || !IsOpen() || !panel) return false;
    panel->Toggle(kDialogType, nullptr);
    return true;
}

void AttendanceCheckDialog_cl::SetEnableContents(int32_t index, bool enable)
{
    if (index != CServerOptionManager::kAttendanceOption)
    {
        CDebugLog::GetInstance()->ShowLog(2, "AttendanceCheckDialog_cl::SetEnableContents invalid index(%d)", index);
        return;
    }
    // The toggle is made only for an open dialog that is being switched off; a closed one just
    // takes the new enabled state.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen() && !enable) panel->Toggle(kDialogType, nullptr);
    SetEnable(enable);
}

void AttendanceCheckDialog_cl::SetStaticTexts()
{
    // One place more than there are texts: the eight strings fill places 0 to 7 and an empty
    // string fills place 8.
    VScaleformValueArg texts(static_cast<uint32_t>(kAttendanceStaticTexts.size() + 1));
    for (size_t i = 0; i < kAttendanceStaticTexts.size(); ++i)
        texts.Set(static_cast<uint32_t>(i), VScaleformValue(GetUIString(kAttendanceStaticTexts[i])));
    texts.Set(static_cast<uint32_t>(kAttendanceStaticTexts.size()), VScaleformValue(u""));
    InvokeRoot("SetText", texts);
    VScaleformValueArg playTime(static_cast<uint32_t>(kAttendancePlayTimeTexts.size()));
    for (size_t i = 0; i < kAttendancePlayTimeTexts.size(); ++i)
        playTime.Set(static_cast<uint32_t>(i), VScaleformValue(GetUIString(kAttendancePlayTimeTexts[i])));
    InvokeRoot("SetAccessRewardItemText", playTime);
}

void AttendanceCheckDialog_cl::RefreshDays()
{
    // The loop below only adds marks and icons and never takes one away, so the old ones are
    // cleared first.
    InvokeRoot("SetDayClear");
    const CAttendanceCheckManager& attendance = AttendanceState();
    if (!attendance.IsAttendanceEnabled())
    {
        // With attendance off, the reward block gets zeros, false and an empty text, in the order
        // RefreshSelectedDay uses, and the items below are emptied too. Otherwise the values of an
        // earlier drawing would stay on show.
        InvokeRoot("SetRewardGold", VScaleformValueArg{kDayRewardBlockFirst, kDayRewardBlockSecond, 0, 0, 0, false,
                                                       VScaleformValue(u"")});
        VScaleformValueArg items(static_cast<uint32_t>(tb_Check_Attendance_Reward::kItemCount * 3));
        for (uint32_t k = 0; k < tb_Check_Attendance_Reward::kItemCount; ++k)
        {
            items.Set(k * 3, VScaleformValue(""));
            items.Set(k * 3 + 1, VScaleformValue(u""));
            items.Set(k * 3 + 2, VScaleformValue(0u));
        }
        InvokeRoot("SetRewardItem", items);
        return;
    }
    // Today and m_selectedDay count from 1, while the loop's day and the manager's entries count
    // from 0.
    const int32_t today = attendance.GetCurrentDay();
    if (m_selectedDay == 0) m_selectedDay = today;
    InvokeRoot("SetToDay", VScaleformValueArg{attendance.GetDayCount(), today});
    GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t day = 0; day < AttendanceDrawnDays(); ++day)
    {
        const AttendanceDayEntry* entry = attendance.GetDayEntry(day);
        if (!entry) continue;
        // With today at 5 this marks the indexes 0 to 4, which are the days 1 to 5, so today
        // itself counts as reached.
        if (day < today) InvokeRoot("SetCheckDay", VScaleformValueArg{day});
        if (entry->attended) InvokeRoot("SetReceiptDay", VScaleformValueArg{day});
        const tb_Check_Attendance_Reward* reward = DayRewardRow(*entry);
        // The grid shows just the first item of a day's reward; RefreshSelectedDay shows them all.
        const tb_Item* item = reward ? tables->GetItem(reward->itemIds[0]) : nullptr;
        const std::u16string icon = AttendanceItemIcon(item);
        // An icon exists only when both the row and the item were found, so this test also guards
        // the reads of item and reward below.
        if (icon.empty()) continue;
        InvokeRoot("SetDayRewardMainItem", VScaleformValueArg{day, VScaleformValue(icon), item->grade + 1,
                                                              static_cast<int32_t>(reward->itemCounts[0])});
    }
}

void AttendanceCheckDialog_cl::RefreshSelectedDay()
{
    const CAttendanceCheckManager& attendance = AttendanceState();
    // Entries count from 0, hence the minus 1. When attendance is off or the day has no entry or
    // row, the method returns and leaves the block as it was drawn.
    const AttendanceDayEntry* entry = attendance.IsAttendanceEnabled() ? attendance.GetDayEntry(m_selectedDay - 1) : nullptr;
    const tb_Check_Attendance_Reward* reward = entry ? DayRewardRow(*entry) : nullptr;
    if (!reward) return;
    const int32_t today = attendance.GetCurrentDay();
    // With today at 5, an unattended day 3 can be received, while day 6 cannot and neither can a
    // day already attended.
    const bool canReceive = m_selectedDay <= today && !entry->attended;
    // A day still to come gets the same text as one that can be received; only canReceive tells
    // them apart.
    const std::u16string text = GetUIString(entry->attended ? kDayReceivedText : kDayReceiveText);
    InvokeRoot("SetRewardGold",
               VScaleformValueArg{kDayRewardBlockFirst, kDayRewardBlockSecond, today,
                                  static_cast<int32_t>(reward->shownValues[0]),
                                  static_cast<int32_t>(reward->shownValues[1]), canReceive, VScaleformValue(text)});
    GameTableManager* tables = GameTableManager::GetInstance();
    // Each item takes three places in a row: icon, grade mask and count. The item at index 1 fills
    // the places 3, 4 and 5.
    VScaleformValueArg items(static_cast<uint32_t>(tb_Check_Attendance_Reward::kItemCount * 3));
    for (uint32_t k = 0; k < tb_Check_Attendance_Reward::kItemCount; ++k)
    {
        const uint32_t itemId = reward->itemIds[k];
        // An item id of 0 marks an unused position, which gets an empty icon and mask.
        const tb_Item* item = itemId != 0 ? tables->GetItem(itemId) : nullptr;
        const std::u16string icon = AttendanceItemIcon(item);
        items.Set(k * 3, VScaleformValue(WideToStdString(icon.c_str())));
        // The grade is read only when there is an icon, because a missing item has none and is
        // null here.
        items.Set(k * 3 + 1, VScaleformValue(icon.empty() ? u"" : GetSlotMaskIconPath(item->grade)));
        items.Set(k * 3 + 2, VScaleformValue(reward->itemCounts[k]));
    }
    InvokeRoot("SetRewardItem", items);
}

void AttendanceCheckDialog_cl::RefreshPlayTimeRewards()
{
    const CAttendanceCheckManager& attendance = AttendanceState();
    // The step is the 0-based index of the running reward, while the movie counts slots from 1. At
    // step 1, slot 1 is received, slot 2 is current and slot 3 waits.
    const int32_t step = attendance.GetStep();
    for (int32_t slot = 1; slot <= CAttendanceCheckManager::kPlayTimeSteps; ++slot)
    {
        const int32_t index = slot - 1;
        const int32_t state = index < step ? kPlayTimeSlotReceived : index == step ? kPlayTimeSlotCurrent : kPlayTimeSlotWaiting;
        // Only the current slot can be due, and only once its time has run down to 0 or below.
        const bool due = state == kPlayTimeSlotCurrent && attendance.GetTimeLeft() <= 0;
        InvokeRoot("SetAccessRewardItemType", VScaleformValueArg{slot, state, due});
    }
    // A step equal to kPlayTimeSteps means that every slot is received, so no clock is left to
    // draw.
    if (step < CAttendanceCheckManager::kPlayTimeSteps) RefreshPlayTimeClock();
}

void AttendanceCheckDialog_cl::RefreshPlayTimeClock()
{
    const CAttendanceCheckManager& attendance = AttendanceState();
    // Time below 0 is shown as zero. 3725 seconds give 1 hour, 2 minutes and 5 seconds, shown as
    // "01", "02" and "05".
    const int64_t left = std::max<int64_t>(attendance.GetTimeLeft(), 0);
    const int64_t hours = left / 3600;
    const int64_t minutes = (left % 3600) / 60;
    const int64_t seconds = left % 60;
    // The slot is taken from the step without a range check, so a caller must know that a step is
    // still running, as RefreshPlayTimeRewards does.
    const int32_t slot = attendance.GetStep() + 1;
    // At zero the slot is turned to due here as well, so a redraw of the clock alone is enough to
    // offer the reward.
    if (hours <= 0 && minutes <= 0 && seconds <= 0)
        InvokeRoot("SetAccessRewardItemType", VScaleformValueArg{slot, kPlayTimeSlotCurrent, true});
    const std::u16string text = FormatUIString(kPlayTimeClockText, {ClockDigits(hours), ClockDigits(minutes), ClockDigits(seconds)});
    InvokeRoot("SetAccessRewardItemTime", VScaleformValueArg{slot, VScaleformValue(text)});
}

// The chain goes one day per reply: the server's answer to one request claims the next.
int32_t AttendanceCheckDialog_cl::ClaimNextDayReward()
{
    if (!m_claimMode) return kClaimNothing;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Without an inventory the claim mode stays on, so a later call can still claim; running out
    // of days or room switches it off.
    if (!inventory) return kClaimNothing;
    const CAttendanceCheckManager& attendance = AttendanceState();
    // Today as a count is also the end of the index range: with today at 5 the indexes 0 to 4 are
    // searched.
    const int32_t reached = std::min(attendance.GetCurrentDay(), CAttendanceCheckManager::kDayCapacity);
    for (int32_t day = 0; day < reached; ++day)
    {
        const AttendanceDayEntry* entry = attendance.GetDayEntry(day);
        // Days already received, entries not valid and days without a reward key are passed over,
        // and the search goes on to the next day.
        if (!entry || entry->attended || !entry->valid || entry->rewardKey == 0) continue;
        const tb_Check_Attendance_Reward* reward = DayRewardRow(*entry);
        if (!reward) continue;
        std::vector<STItemInfo> items;
        for (const uint32_t itemId : reward->itemIds)
        {
            // An id of 0 is an unused position and must not ask for room.
            if (itemId == 0) continue;
            STItemInfo item;
            item.itemId = static_cast<int32_t>(itemId);
            items.push_back(item);
        }
        // Lack of room ends the whole chain: no later day is tried, even if its items would fit,
        // until Open sets the claim mode again.
        if (inventory->CheckRoomForItems(items) != InventoryDialog_cl::kRoomForAll)
        {
            m_claimMode = false;
            return kClaimNoRoom;
        }
        // The request carries the 0-based day. The entry is not marked here, so the same day would
        // be found again by a call made before the manager has its attended flag.
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EVENT_ATTENDANCE_REWARD(static_cast<uint8_t>(day));
        return kClaimSent;
    }
    m_claimMode = false;
    return kClaimNoneLeft;
}

void AttendanceCheckDialog_cl::OnClickDay(const VOnExternalInterfaceCall& call)
{
    if (!AttendanceState().IsAttendanceEnabled()) return;
    const int32_t day = call.m_pArgs[0].GetInt();
    // The day becomes the byte of the reward request: a day the month cannot hold is not selected.
    if (day < 1 || day > AttendanceDrawnDays())
    {
        CDebugLog::GetInstance()->ShowLog(1, "AttendanceCheckDialog_cl::OnClickDay no day %d", day);
        return;
    }
    // A click only changes which day the block shows; the reward itself is asked for with the
    // reward button.
    m_selectedDay = day;
    RefreshSelectedDay();
}

void AttendanceCheckDialog_cl::OnOverRewardItem(const VOnExternalInterfaceCall& call)
{
    const CAttendanceCheckManager& attendance = AttendanceState();
    if (!attendance.IsAttendanceEnabled()) return;
    ToolTip_cl* tooltip = GetToolTip();
    // The old tooltip goes before the checks below, so that pointing at an empty position leaves
    // none standing.
    if (tooltip) tooltip->RemoveTooltip(false);
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTooltipOpen);
    const int32_t position = call.m_pArgs[0].GetInt();
    const AttendanceDayEntry* entry = attendance.GetDayEntry(m_selectedDay - 1);
    const tb_Check_Attendance_Reward* reward = entry ? DayRewardRow(*entry) : nullptr;
    // The position comes from the movie and indexes the item array, so it is held to the array's
    // range first.
    if (!reward || position < 0 || position >= static_cast<int32_t>(reward->itemIds.size())) return;
    const uint32_t itemId = reward->itemIds[static_cast<size_t>(position)];
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = itemId != 0 ? tables->GetItem(itemId) : nullptr;
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify || !tables->FindItemScript(item->Item_Script_ID)) return;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    // The item worn in the same kind of slot is passed along with the reward item; it is null when
    // there is no equipment dialog.
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(classify->SlotType, false) : nullptr;
    OpenToolTip(*item, nullptr, nullptr, worn, nullptr, 0);
}

void AttendanceCheckDialog_cl::OnOutRewardItem(const VOnExternalInterfaceCall&)
{
    CloseToolTip();
}

// The button does not ask whether the day can be received: the server decides.
void AttendanceCheckDialog_cl::OnClickRewardButton(const VOnExternalInterfaceCall& call)
{
    const CAttendanceCheckManager& attendance = AttendanceState();
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    if (call.m_pArgs[0].GetInt() == kAttendanceDayRewardButton)
    {
        // While no day is selected, m_selectedDay is 0, and 0 - 1 as a byte would ask for day 255.
        if (attendance.IsAttendanceEnabled() && m_selectedDay >= 1)
            socket.send_eSUB_CMD_EVENT_ATTENDANCE_REWARD(static_cast<uint8_t>(m_selectedDay - 1));
    }
    else if (attendance.IsPlayTimeEnabled())
        socket.send_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD();
    // The sound answers the click itself, so it plays even when no request was sent.
    PlayAttendanceSound(kAttendanceRewardSound, kAttendanceRewardSoundKind, true);
}
