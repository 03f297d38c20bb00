// The quest journal's daily-mission tab: one row per available mission of the mission manager, grouped by
// category, with its rewards, progress, time left, state and tracker box; accepting a mission and choosing the
// (at most four) missions the quest tracker follows.
#include "GameClient/UI/Quest/QuestDialog_cl.h"

#include <map>

#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
// The three kinds must stay consecutive from kMissionOrdinary on, because MissionTypeText
// subtracts it to find the entry: kind 2 reads kMissionTypeTexts[1], text 49335.
constexpr uint8_t kMissionOrdinary = 1;
constexpr uint8_t kMissionTimed = 2;
constexpr uint8_t kMissionEvent = 3;
constexpr uint16_t kMissionTypeTexts[] = {49334, 49335, 49336};
// Indexed directly by the mission state, so the order matters and is not numeric: state 2 shows
// text 49924 and state 3 shows 49923.
constexpr uint16_t kMissionStateTexts[] = {49921, 49922, 49924, 49923};
constexpr uint16_t kMissionRemainCaption = 567;
constexpr uint16_t kMissionHourWord = 771;
constexpr uint16_t kMissionMinuteWord = 770;
constexpr uint16_t kMissionSecondWord = 769;
// The tracker follows the newly chosen mission and at most three more.
constexpr int32_t kMissionTrackedOthers = 3;

// The manager fills both counts through its reference parameters; with one of three missions done
// the result is "1/3".
std::u16string MissionCountText(const std::u16string& category)
{
    int32_t done = 0;
    int32_t total = 0;
    CDailyMissionMgr::GetInstance().CountCategoryMissions(category, done, total);
    return OS::Utf8ToUtf16(std::to_string(done) + "/" + std::to_string(total));
}

std::u16string MissionTypeText(uint8_t type)
{
    return type >= kMissionOrdinary && type <= kMissionEvent ? GetUIString(kMissionTypeTexts[type - kMissionOrdinary])
                                                              : std::u16string();
}

std::u16string MissionStateText(int32_t state)
{
    return state >= 0 && state < static_cast<int32_t>(std::size(kMissionStateTexts))
               ? GetUIString(kMissionStateTexts[state])
               : std::u16string();
}

// The time is capped at INT32_MAX before the cast, since a larger unsigned value would turn
// negative as a signed one.
std::u16string MissionRemainText(uint32_t milliseconds)
{
    std::u16string time;
    FormatRemainTime(time, static_cast<int32_t>(std::min<uint32_t>(milliseconds, INT32_MAX)), kMissionHourWord,
                     kMissionMinuteWord, kMissionSecondWord);
    return GetUIString(kMissionRemainCaption) + u":" + time;
}

CQMSocket& MissionSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}
} // namespace

void QuestDialog_cl::ClearMissionList() const
{
    InvokeRoot("ClearMissionList");
}

// Timed and event missions stay out of the list while their waitingTime is not zero; ordinary ones
// go in at once. Rows are only added here, and emptying the list is the separate ClearMissionList.
void QuestDialog_cl::RefreshMissionList() const
{
    for (const DailyMissionInfo& mission : CDailyMissionMgr::GetInstance().GetMissions())
    {
        const bool countedDown = mission.GetKind() == kMissionTimed || mission.GetKind() == kMissionEvent;
        if (!countedDown || mission.waitingTime == 0) AddMission(mission);
    }
}

// Builds one row in a fixed order: its category, the row itself, its rewards, then the changing
// values through SetMissionInfo. The category call is repeated for each mission of the same
// category.
void QuestDialog_cl::AddMission(const DailyMissionInfo& mission) const
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    if (!movie || !mission.mission) return;
    const tb_Daily_Mission& row = *mission.mission;
    InvokeRoot("AddMissionCategory", VScaleformValueArg{mission.categoryText, MissionCountText(mission.categoryText)});
    InvokeRoot("AddMissionInfo",
               VScaleformValueArg{static_cast<int32_t>(row.kind), static_cast<double>(row.id), mission.categoryText,
                                  mission.tracked,
                                  mission.questText ? std::u16string(mission.questText->title) : std::u16string(),
                                  MissionTypeText(row.kind)});
    VScaleformValue icons;
    VScaleformValue masks;
    VScaleformValue counts;
    // Without all three arrays the method stops here, so the row keeps neither reward icons nor
    // the values SetMissionInfo would have sent.
    if (!movie->CreateArray(icons) || !movie->CreateArray(masks) || !movie->CreateArray(counts)) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Each slot adds one element to each array, even when it holds no item, so that an array index
    // equals the reward slot. OnMissionRewardSlotOver relies on such an index to find the item in
    // rewardItemIds.
    for (size_t slot = 0; slot < tb_Daily_Mission::kRewardSlots; ++slot)
    {
        const tb_Item* item = tables.GetItem(row.rewardItemIds[slot]);
        const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
        icons.PushBack(VScaleformValue(script ? std::u16string(script->iconName) + u".png" : std::u16string()));
        masks.PushBack(VScaleformValue(script ? GetSlotMaskIconPath(item->grade) : std::u16string()));
        counts.PushBack(VScaleformValue(static_cast<int32_t>(row.RewardCount(slot))));
    }
    InvokeRoot("SetMissionRewardItemIcon", VScaleformValueArg{static_cast<double>(row.id), icons, masks, counts});
    SetMissionInfo(static_cast<int32_t>(row.id));
}

// Updates a row by mission id and sends its whole changing state again, so it serves a new row as
// well as one already listed. An id the manager does not know, or a mission without a table row,
// is ignored.
void QuestDialog_cl::SetMissionInfo(int32_t missionId) const
{
    const DailyMissionInfo* mission = CDailyMissionMgr::GetInstance().FindMission(missionId);
    if (!mission || !mission->mission || !HasMovieValue(kRootClip)) return;
    // Going through uint32_t keeps the key unsigned: an id of -1 would be sent as 4294967295. A
    // double holds any 32-bit value exactly.
    const double id = static_cast<double>(static_cast<uint32_t>(missionId));
    InvokeRoot("SetMissionDesc", VScaleformValueArg{id, mission->questText ? std::u16string(mission->questText->texts[0])
                                                                          : std::u16string()});
    InvokeRoot("SetMissionCount",
               VScaleformValueArg{id, mission->progress, static_cast<int32_t>(mission->mission->GoalCount())});
    // Timed missions alone get a remaining time; event missions do not, although
    // RefreshMissionList holds both back while they wait.
    if (mission->GetKind() == kMissionTimed)
        InvokeRoot("SetRemainTime", VScaleformValueArg{id, MissionRemainText(mission->timeLimit)});
    InvokeRoot("SetMissionState", VScaleformValueArg{id, mission->state, MissionStateText(mission->state)});
    InvokeRoot("SetCheckedMissionAlram", VScaleformValueArg{id, mission->tracked});
    // The category's count goes along with each update, because a mission that changes state may
    // change how many of its category are done.
    InvokeRoot("SetMissionCategoryCount",
               VScaleformValueArg{mission->categoryText, MissionCountText(mission->categoryText)});
}

// A category is enabled when the share point manager has an entry for its mission's district. The
// map reduces the missions to one call per category; where several missions share a category, the
// last one in the manager's order decides.
void QuestDialog_cl::RefreshMissionCategory() const
{
    std::map<std::u16string, bool> enabled;
    const CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    for (const DailyMissionInfo& mission : CDailyMissionMgr::GetInstance().GetMissions())
        if (mission.mission)
            enabled[mission.categoryText] =
                sharePoints.GetSharePoint(static_cast<int32_t>(mission.mission->districtId)) != nullptr;
    for (const auto& [category, on] : enabled)
        InvokeRoot("SetEnableMissionCategory", VScaleformValueArg{category, on});
}

void QuestDialog_cl::OnClickMissionAcceptBtn(const VOnExternalInterfaceCall& call)
{
    MissionSocket().send_eSUB_CMD_DAILY_MISSION_ACCEPT(call.Arg(0).GetInt());
}

// Choosing a fifth mission lets the earliest of the tracked ones go, so that the newest four stay.
void QuestDialog_cl::OnClickShowMissionAlrambtn(const VOnExternalInterfaceCall& call)
{
    const int32_t missionId = call.Arg(0).GetInt();
    const bool show = call.Arg(1).GetBool();
    CDailyMissionMgr& missions = CDailyMissionMgr::GetInstance();
    const DailyMissionInfo* chosen = missions.FindMission(missionId);
    // An unknown mission, or one already in the wanted state, sends nothing.
    if (!chosen || chosen->tracked == show) return;
    CQMSocket& socket = MissionSocket();
    if (!show)
    {
        socket.send_eSUB_CMD_DAILY_MISSION_HELPER(missionId, 0);
        return;
    }
    int32_t others = 0;
    const auto& list = missions.GetMissions();
    // The walk runs from the end of the list and passes over the chosen mission. With A, B, C and
    // D tracked in list order and E chosen, D, C and B count 1 to 3 and stay, while A counts 4 and
    // is released.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
    {
        if (it->GetId() == missionId || !it->tracked) continue;
        if (++others > kMissionTrackedOthers) socket.send_eSUB_CMD_DAILY_MISSION_HELPER(it->GetId(), 0);
    }
    // The new mission is requested last, after the releases, so that a place is already free when
    // the server handles it.
    socket.send_eSUB_CMD_DAILY_MISSION_HELPER(missionId, 1);
}

void QuestDialog_cl::OnMissionRewardSlotOver(const VOnExternalInterfaceCall& call)
{
    const int32_t slot = call.Arg(1).GetInt();
    const tb_Daily_Mission* row = GameTableManager::GetInstance()->GetDailyMission(call.Arg(0).GetUInt());
    // The sign is checked before the cast to size_t, which would turn a negative slot into a huge
    // index.
    if (!row || slot < 0 || slot >= static_cast<int32_t>(tb_Daily_Mission::kRewardSlots)) return;
    ShowItemTooltip(row->rewardItemIds[static_cast<size_t>(slot)]);
}
