/*
 * Draws the weekly mission movie from the week, day and progress it is given, and passes tab
 * changes and reward clicks on. SetWeekInfo stores the week group and SetMissionList the day; the
 * reward requests are built from these stored values, so both have to run before a click can name
 * the right group and day. A tab change just notes the tab and calls the manager's SelectDay,
 * while the list is drawn in SetMissionList. Progress comes from the manager, and items, icons and
 * texts from the game tables.
 */
#include "GameClient/UI/Quest/WeeklyMissionDialog_cl.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr uint16_t kWeeklyTabLabel = 41000;
// SetTitle appends these after the tab labels in this order, so their positions in the movie's
// text array depend on it.
constexpr uint16_t kWeeklyFixedTexts[] = {41315, 41318, 41312};
constexpr uint16_t kWeeklyPeriod = 41322;
constexpr uint16_t kWeeklyRewardLabel = 41314;
constexpr uint16_t kWeeklyPendingLabel = 49324;
// This progress state alone sets bComplete; a mission that has reached its goal in another state
// is sent as not complete.
constexpr uint8_t kWeeklyRewardTaken = 2;
// The stamp needs five characters and a terminator, for a time such as "09:05" as well as for the
// "-1:-1" of a failed conversion.
constexpr size_t kWeeklyStampLength = 16;

std::u16string WeeklyText(uint16_t id, const char16_t* fallback)
{
    const std::u16string text = GetUIString(id);
    return text.empty() ? std::u16string(fallback) : text;
}

CQMSocket& WeeklySocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

std::u16string WeeklyItemIcon(const tb_item_script& script)
{
    return std::u16string(script.iconName) + u".png";
}

// One mission of the list: its rewards first (blank from the first one whose item or its script is missing),
// then its texts and progress.
VScaleformValue WeeklyMissionObject(VScaleformMovieInstance& movie, const tb_Week_Mission& row,
                                    const STWeeklyMissionEntry& progress)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    VScaleformValue object;
    // The object has to be created through the movie before members can be set on it, which is why
    // the caller passes the instance that also made its array.
    movie.CreateObject(object);
    bool rewardsShown = true;
    for (size_t slot = 0; slot < tb_Week_Mission::kRewardSlots; ++slot)
    {
        const std::string index = std::to_string(slot);
        const tb_Item* item = tables.GetItem(row.RewardItemId(slot));
        const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
        // Once false this stays false: if slot 1 has no script, slot 1 and the slots after it are
        // blank even when a later one has a valid item.
        rewardsShown = rewardsShown && script;
        if (rewardsShown)
        {
            // The script is looked up only for an existing item, so a shown reward has both and
            // the grade needs no test of its own. Slot 1 fills gradepath1, iconpath1 and iconnum1.
            object.SetMember("gradepath" + index, VScaleformValue(GetSlotMaskIconPath(item->grade)));
            object.SetMember("iconpath" + index, VScaleformValue(WeeklyItemIcon(*script)));
            object.SetMember("iconnum" + index, VScaleformValue(static_cast<int32_t>(row.RewardCount(slot))));
        }
        else
        {
            // Blank slots are written too, so every slot has the same three members, whatever the
            // tables hold.
            object.SetMember("iconpath" + index, VScaleformValue());
            object.SetMember("gradepath" + index, VScaleformValue());
            object.SetMember("iconnum" + index, VScaleformValue(0));
        }
    }
    object.SetMember("id", VScaleformValue(static_cast<double>(row.id)));
    object.SetMember("txt0", VScaleformValue(WeeklyText(row.NameTextId(), u"---")));
    // The goal count goes out twice: as digits for the mission's text and, in targetValue, as a
    // number next to currentValue.
    object.SetMember("txt1", VScaleformValue(FormatUIString(row.TextId(), {DecimalText(row.GoalCount())})));
    object.SetMember("label0", VScaleformValue(WeeklyText(kWeeklyRewardLabel, u"REWARD")));
    object.SetMember("label1", VScaleformValue(WeeklyText(kWeeklyPendingLabel, u"PENDING")));
    object.SetMember("currentValue", VScaleformValue(static_cast<int32_t>(progress.value)));
    object.SetMember("targetValue", VScaleformValue(static_cast<int32_t>(row.GoalCount())));
    object.SetMember("bComplete", VScaleformValue(progress.state == kWeeklyRewardTaken));
    return object;
}
} // namespace

// OnOutItem serves two rows with different argument counts, 2 and 0, so it must not read any
// argument.
const MovieCallbackRows<WeeklyMissionDialog_cl> WeeklyMissionDialog_cl::kCallbacks = {
    {"onChangeWeeklyMissionTab", 1, &WeeklyMissionDialog_cl::OnChangeWeeklyMissionTab},
    {"onOverMissionItem", 2, &WeeklyMissionDialog_cl::OnOverMissionItem},
    {"onOutMissionItem", 2, &WeeklyMissionDialog_cl::OnOutItem},
    {"onClickMissionReward", 1, &WeeklyMissionDialog_cl::OnClickMissionReward},
    {"onClickWeeklyMissionReward", 0, &WeeklyMissionDialog_cl::OnClickWeeklyMissionReward},
    {"onOverWeeklyMissionRewardItem", 1, &WeeklyMissionDialog_cl::OnOverWeeklyMissionRewardItem},
    {"onOutWeeklyMissionRewardItem", 0, &WeeklyMissionDialog_cl::OnOutItem},
};

// ---- the frame ----

void WeeklyMissionDialog_cl::OnValueRegistered(const char* name)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    UIObjectOf::OnValueRegistered(name);
    // The period is empty here because its end time comes with SetWeekInfo, which sends the whole
    // text array again.
    SetTitle({});
}

void WeeklyMissionDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    GetUIEnvironment().setPlaySceneFlags(kPlaySceneOpenedFlag);
}

void WeeklyMissionDialog_cl::Close()
{
    CloseToolTip();
    UIObjectOf::Close();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayButtonSound("Window_Normal", IUISoundPlayer::kWindowOpenVariant);
    // OnEscapeEvent claims the key only while this notice is set, so closing also ends that claim.
    CWeeklyMissionManager::GetInstance().ClearDialogNotice();
}

void WeeklyMissionDialog_cl::ProcessToggleReservation()
{
    CWeeklyMissionManager::GetInstance().OpenWeeklyMissionDialog(-1);
}

bool WeeklyMissionDialog_cl::OnEscapeEvent()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Escape is claimed only when a notice is pending, the dialog is open and the panel exists;
    // false tells the caller that nothing was done.
    if (!CWeeklyMissionManager::GetInstance().HasDialogNotice() || !IsOpen() || !panel) return false;
    panel->Toggle(kDialogType, nullptr);
    return true;
}

void WeeklyMissionDialog_cl::SetEnableContents(int32_t index, bool enable)
{
    // Just one content index belongs to this dialog; another one is logged and changes nothing.
    if (index != kContentIndex)
    {
        CDebugLog::GetInstance()->ShowLog(2, "WeeklyMissionDialog_cl::SetEnableContents invalid index(%d)", index);
        return;
    }
    // An open dialog is toggled before it is disabled. The IsOpen test matters because the same
    // Toggle on a closed one would not be a closing.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && !enable && IsOpen()) panel->Toggle(kDialogType, nullptr);
    SetEnable(enable);
}

bool WeeklyMissionDialog_cl::IsDragging() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->Icons().IsDraggingIcon(false);
}

// ---- what the manager draws ----

void WeeklyMissionDialog_cl::SetClearList() const
{
    InvokeRoot("SetClearList");
}

std::u16string WeeklyMissionDialog_cl::PeriodText(int64_t endTime)
{
    // The end time is taken as seconds since the epoch and shown in the device's local time zone.
    const std::time_t time = static_cast<std::time_t>(endTime);
    std::tm local{};
    const bool converted = localtime_r(&time, &local) != nullptr;
    char stamp[kWeeklyStampLength];
    std::snprintf(stamp, sizeof(stamp), "%02d:%02d", converted ? local.tm_hour : -1, converted ? local.tm_min : -1);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 become 2026 and 1. If the
    // conversion fails, the date parts are 0.
    return FormatUIString(kWeeklyPeriod, {DecimalText(converted ? local.tm_year + 1900 : 0),
                                          DecimalText(converted ? local.tm_mon + 1 : 0),
                                          DecimalText(converted ? local.tm_mday : 0), OS::Utf8ToUtf16(stamp)});
}

void WeeklyMissionDialog_cl::SetTitle(const std::u16string& period) const
{
    // The group comes from m_weekGroupId, so SetWeekInfo stores the id before it calls this.
    // Without a row for it neither the texts nor the banner are sent.
    const tb_Week_Group* group = GameTableManager::GetInstance()->GetWeekGroup(static_cast<uint8_t>(m_weekGroupId));
    if (!group) return;
    // The movie gets one array whose order is fixed: group title, a label for each day tab counted
    // from 1, the fixed texts, then the period.
    std::vector<VScaleformValue> texts;
    texts.emplace_back(GetUIString(group->TitleTextId()));
    for (int32_t day = 1; day <= kDayTabs; ++day)
        texts.emplace_back(FormatUIString(kWeeklyTabLabel, {DecimalText(day)}));
    for (const uint16_t id : kWeeklyFixedTexts)
        texts.emplace_back(GetUIString(id));
    texts.emplace_back(period);
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
    InvokeRoot("SetBannerImage", VScaleformValueArg{std::u16string(group->BannerImage())});
}

void WeeklyMissionDialog_cl::SetWeekInfo(int32_t groupId, int32_t visibleTabs, int32_t enabledTabs, int32_t rewardState,
                                         int64_t endTime)
{
    m_weekGroupId = groupId;
    // Until the server time is known only the group id is kept, and nothing is drawn.
    if (!GetUIEnvironment().isServerTimeKnown()) return;
    SetTitle(PeriodText(endTime));
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Week_Group* group = tables.GetWeekGroup(static_cast<uint8_t>(m_weekGroupId));
    const tb_Item* item = group ? tables.GetItem(group->WeekRewardItemId()) : nullptr;
    const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
    // A script implies both the group and the item, so the lines below use them untested. Without
    // it the title is already drawn, but the reward, tabs and reward state are not sent.
    if (!script) return;
    InvokeRoot("SetWeeklyMissionRewardItem",
               VScaleformValueArg{WeeklyItemIcon(*script), GetSlotMaskIconPath(item->grade),
                                  static_cast<int32_t>(group->WeekRewardCount()), static_cast<double>(item->id)});
    // Both counts cover tabs from the left: with visibleTabs 3 and enabledTabs 2, tabs 0 to 2 are
    // visible and of these 0 and 1 can be used.
    for (int32_t tab = 0; tab < kDayTabs; ++tab)
        InvokeRoot("SetVisibleTab", VScaleformValueArg{tab, tab < visibleTabs});
    for (int32_t tab = 0; tab < kDayTabs; ++tab)
        InvokeRoot("SetEnableTab", VScaleformValueArg{tab, tab < enabledTabs});
    InvokeRoot("SetRewardState", VScaleformValueArg{rewardState});
}

void WeeklyMissionDialog_cl::SetMissionList(int32_t tab, const tb_Week_Day& day)
{
    // Without the root clip or the panel the method stops before m_shownDay changes, so reward
    // requests keep the former day.
    if (!HasMovieValue(kRootClip) || !GetInGamePanel()) return;
    InvokeRoot("SetSelectTab", VScaleformValueArg{tab});
    // The day is copied, so a later reward click does not rely on the caller's row still being
    // there.
    m_shownDay = day;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue missions;
    if (!movie || !movie->CreateArray(missions)) return;
    CWeeklyMissionManager& manager = CWeeklyMissionManager::GetInstance();
    for (size_t slot = 0; slot < tb_Week_Day::kMissionSlots; ++slot)
    {
        const uint16_t missionId = day.MissionId(slot);
        const tb_Week_Mission* row = GameTableManager::GetInstance()->GetWeekMission(missionId);
        // A slot whose mission has no table row or no progress entry for this day is skipped, so
        // the array can be shorter than kMissionSlots and its positions are not slot numbers.
        const STWeeklyMissionEntry* progress = row ? manager.FindMission(day.id, missionId) : nullptr;
        if (progress) missions.PushBack(WeeklyMissionObject(*movie, *row, *progress));
    }
    InvokeRoot("SetMissionList", VScaleformValueArg{GetUIString(day.TitleTextId()), missions});
}

void WeeklyMissionDialog_cl::CheckProgress(int32_t tab, int32_t percent) const
{
    InvokeRoot("CheckProgress", VScaleformValueArg{tab, percent});
}

void WeeklyMissionDialog_cl::SetVisibleNewMark(int32_t tab, bool shown) const
{
    InvokeRoot("SetVisibleNewMark", VScaleformValueArg{tab, shown});
}

void WeeklyMissionDialog_cl::SetCompleteMission(int32_t missionId) const
{
    // Only the movie is told. The next SetMissionList works out bComplete again from the manager's
    // progress state.
    InvokeRoot("SetCompleteMission", VScaleformValueArg{missionId});
}

void WeeklyMissionDialog_cl::SetRewardState(int32_t state) const
{
    InvokeRoot("SetRewardState", VScaleformValueArg{state});
}

// ---- the callbacks ----

void WeeklyMissionDialog_cl::OnChangeWeeklyMissionTab(const VOnExternalInterfaceCall& call)
{
    // The tab is stored before the manager is called, so whatever SelectDay runs already sees the
    // new one.
    m_selectedTab = call.Arg(0).GetInt();
    CWeeklyMissionManager::GetInstance().SelectDay(m_selectedTab);
}

void WeeklyMissionDialog_cl::OnOverMissionItem(const VOnExternalInterfaceCall& call)
{
    const int32_t slot = call.Arg(1).GetInt();
    // The slot comes from the movie and is tested while still signed; cast to size_t first, -1
    // would turn into a huge index.
    if (IsDragging() || slot < 0 || slot >= static_cast<int32_t>(tb_Week_Mission::kRewardSlots)) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Week_Mission* row = tables.GetWeekMission(static_cast<uint16_t>(call.Arg(0).GetInt()));
    const tb_Item* item = row ? tables.GetItem(row->RewardItemId(static_cast<size_t>(slot))) : nullptr;
    if (item) OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
}

void WeeklyMissionDialog_cl::OnOutItem(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeToggled);
    CloseToolTip();
}

// The reward of a mission of the day shown, whatever tab the mouse is over; the server decides.
void WeeklyMissionDialog_cl::OnClickMissionReward(const VOnExternalInterfaceCall& call)
{
    const auto missionId = static_cast<uint16_t>(call.Arg(0).GetInt());
    // An id without a table row sends nothing. Progress is not looked at here, and the day sent is
    // the one SetMissionList last stored.
    if (!GameTableManager::GetInstance()->GetWeekMission(missionId)) return;
    WeeklySocket().send_eSUB_CMD_WEEKLY_MISSION_REWARD(static_cast<int16_t>(m_shownDay.id), missionId);
}

void WeeklyMissionDialog_cl::OnClickWeeklyMissionReward(const VOnExternalInterfaceCall&)
{
    WeeklySocket().send_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK(static_cast<uint8_t>(m_weekGroupId));
}

void WeeklyMissionDialog_cl::OnOverWeeklyMissionRewardItem(const VOnExternalInterfaceCall& call)
{
    if (IsDragging()) return;
    // The argument is an item id, as SetWeekInfo sent it with the reward icon, so no group lookup
    // is needed.
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(call.Arg(0).GetUInt());
    if (item && GetToolTip()) OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
}
