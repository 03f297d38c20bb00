/*
 * Keeps the on-screen tracker in step with the quest and daily mission managers. Quest entries
 * live here as QuestAlram objects, tracked ones in a list and at most one temporary entry beside
 * it, while mission rows exist in the movie with just a count kept here. The update pass waits
 * until the player's zone is known, fills the lists, and from then on hands the player's and
 * camera's placement to the entries. Warps are forwarded to the entries, which move along their
 * own routes. Clicks on the close and add buttons send requests through the socket and leave the
 * lists untouched; the add, remove and refresh methods change them.
 */
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"

#include <algorithm>
#include <utility>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/IntHashMap.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
using TrackerRow = MovieCallback<QuestAlramDialog_cl>;

constexpr uint8_t kTrackerSubEpisode = 1;
// The margin is inclusive: with a required level of 20, a sub-episode is flagged as low level from
// player level 27, not yet at 26.
constexpr int32_t kTrackerLowLevelMargin = 7;
constexpr uint16_t kTrackerHiddenQuestHeader = 49917;
// SetString sends these texts as one positional list, so their order is part of the contract with
// the movie.
constexpr uint16_t kTrackerStrings[] = {49989, 49925, 567};
constexpr uint8_t kTrackerTimedMission = 2;
constexpr int32_t kTrackerDistrictZone = 0;
constexpr int32_t kTrackerMazeZone = 1;
constexpr int32_t kTrackerNoSector = -1;
// The mission result the movie shows as the alarm goes: 2 its time ran out, 1 complete, 0 otherwise.
constexpr int32_t kTrackerMissionTimedOut = 2;
constexpr int32_t kTrackerMissionComplete = 1;

CQMSocket& TrackerSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

// Walks the conditions in their stored order and skips empty slots, so with a complete, an empty
// and an open one the third is returned. The episode keeps ownership of the result. Null means no
// condition is left open, which callers must handle.
const QuestInfo* TrackerFirstOpenCondition(const EpisodeInfo& episode)
{
    for (const auto& condition : episode.quests)
        if (condition && !condition->IsComplete()) return condition.get();
    return nullptr;
}

bool TrackerIsComplete(const EpisodeInfo& episode)
{
    return episode.status == CQuestMgr::kEpisodeDone;
}

// The text of the remaining time: hours, minutes and seconds from the largest part that is not 0, each with its
// separator and a blank.
std::u16string TrackerRemainText(uint32_t milliseconds)
{
    std::u16string text;
    // The clamp comes before the signed cast because a larger unsigned value would turn negative:
    // 3,000,000,000 ms would become -1,294,967,296. With it, times above 2,147,483,647 ms, nearly
    // 25 days, show as that maximum.
    FormatRemainTimeParts(text, static_cast<int32_t>(std::min<uint32_t>(milliseconds, INT32_MAX)), {u":", u":", u""},
                          false);
    return text;
}
} // namespace

// The handlers with a fixed count read Arg(0) or Arg(1) without looking at m_iArgCount, so the
// number in a row must cover the highest index its handler reads. The names must match the ones
// the movie calls.
const MovieCallbackRows<QuestAlramDialog_cl> QuestAlramDialog_cl::kCallbacks = {
    {"onClickQuestCloseAlarmBtn", 1, &QuestAlramDialog_cl::OnClickQuestCloseAlarmBtn},
    {"onClickQuestAddAlramBtn", 2, &QuestAlramDialog_cl::OnClickQuestAddAlramBtn},
    {"onReleaseTempAlram", TrackerRow::kAnyArgs, &QuestAlramDialog_cl::OnReleaseTempAlram},
    {"onClickQuestAlram", 1, &QuestAlramDialog_cl::OnClickQuestAlram},
    {"onClickMissionCloseAlarmBtn", 1, &QuestAlramDialog_cl::OnClickMissionCloseAlarmBtn},
    {"onMouseOverQuestAlramItemIcon", TrackerRow::kAnyArgs, &QuestAlramDialog_cl::OnMouseOverQuestAlramItemIcon},
    {"onMouseOutQuestAlramItemIcon", TrackerRow::kAnyArgs, &QuestAlramDialog_cl::OnMouseOutQuestAlramItemIcon},
};

// ---- the frame ----

void QuestAlramDialog_cl::Open(VTypedObject* data)
{
    UIObjectOf::Open(data);
    // Everything below runs once per dialog; the flag is set at the end, and later openings stop
    // here after the base class has done its part.
    if (GetRuntimeFlags() & kRuntimeFirstOpenDone) return;
    if (const InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetString();
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFirstOpenDone);
}

// The entries hold references to the movie's root clip, so they are dropped together with the
// callbacks instead of outliving the movie's connection.
void QuestAlramDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    m_tracked.clear();
    m_temporary.reset();
}

void QuestAlramDialog_cl::SetString() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kTrackerStrings)
        texts.emplace_back(GetUIString(id));
    InvokeRoot("SetString", VScaleformValueArg(std::move(texts)));
}

// Builds the navigator on first use and then returns the same one. NewEntry gives entries a
// pointer to this member, so it must stay in place as long as they do.
QuestNavigator& QuestAlramDialog_cl::Navigator()
{
    if (!m_navigatorBuilt)
    {
        m_navigator.Build();
        m_navigatorBuilt = true;
    }
    return m_navigator;
}

// The tracker's work of a frame, at most every 0.2 s of engine time and only in an active play scene: once the
// zone is ready after an activation the lists are built again, and every entry's navigation follows the player.
void QuestAlramDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    const float now = Vision::GetTimer()->GetTime();
    // Engine time is in seconds. The time is stored before the remaining checks, so a pass that
    // stops at one of them also uses up its interval.
    if (now - m_lastUpdateTime < kUpdateSeconds) return;
    m_lastUpdateTime = now;
    if (!GetUIEnvironment().isPlaySceneActive()) return;
    if (!data || data->m_pSender != &Vision::Callbacks.OnUpdateSceneBegin) return;
    if (!m_ready)
    {
        const int32_t zone = WorldResourceHandler::GetInstance().m_zoneKind;
        // A district is ready at once, but a maze needs the player's sector first, because routes
        // start from that sector. Other zone kinds leave the tracker waiting.
        if (zone == kTrackerDistrictZone ||
            (zone == kTrackerMazeZone && GetUIEnvironment().currentSectorId() != kTrackerNoSector))
        {
            // Must be set before the refresh below, since RefreshQuestAlram returns at once while
            // m_ready is false and the list would stay empty.
            m_ready = true;
            if (m_missionAlramCount == 0) RefreshMissionAlram();
            // Entries that already exist are kept and just get new routes from the player's
            // present place; an empty list is filled from the quest manager.
            if (m_tracked.empty())
                RefreshQuestAlram();
            else
                RebuildAllNavigation();
        }
        // Runs on each pass that began while not ready, including the one that completes the
        // preparation.
        InvokeRoot("ArrangeQuestAlram");
    }
    UpdateNavigation();
}

// Gathers the placement once and gives the same values to each entry. Without a player nothing is
// updated; without a logic camera the yaw is 0, and without a render camera the player's own
// position stands in for the camera's.
void QuestAlramDialog_cl::UpdateNavigation()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const float cameraYaw = camera ? CMover::GetYawFromVector(camera->GetViewDirection()) : 0.0f;
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const hkvVec3 cameraPosition =
        context && context->GetCamera() ? context->GetCamera()->GetPosition() : me->GetPosition();
    ForEachEntry([&](QuestAlram& entry) { entry.UpdateNavigation(me->GetPosition(), cameraYaw, cameraPosition); });
}

// ---- the quest entries ----

std::unique_ptr<QuestAlram> QuestAlramDialog_cl::NewEntry(const EpisodeInfo& episode)
{
    // The entry starts with condition 0 and no route; callers set its condition afterwards through
    // SetConditionInfo.
    return std::make_unique<QuestAlram>(static_cast<uint32_t>(episode.id), 0, GetMovieValue(kRootClip), &Navigator());
}

// Asks the movie to create the row and reports whether that worked, so AddQuestAlram can avoid
// keeping an entry with no row behind it. A missing script gives an empty title rather than a
// failure.
bool QuestAlramDialog_cl::InvokeAddQuestAlarm(const EpisodeInfo& episode) const
{
    if (!HasMovieValue(kRootClip) || !episode.record) return false;
    const tb_Quest_Episode& row = *episode.record;
    const tb_Quest_Script* script = GameTableManager::GetInstance()->GetQuestScript(row.questScriptId);
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t level = row.requiredLevel;
    const bool lowLevel = row.episodeType == kTrackerSubEpisode && me && me->GetLevel() >= level + kTrackerLowLevelMargin;
    // The id goes through uint32_t before double, which keeps it non-negative and exact, as a
    // double holds any 32-bit integer. The fourth argument is true for an episode the player does
    // not track.
    return InvokeRoot("AddQuestAlarm",
                      VScaleformValueArg{static_cast<double>(static_cast<uint32_t>(episode.id)),
                                         static_cast<int32_t>(row.episodeType),
                                         script ? std::u16string(script->title) : std::u16string(), episode.tracked == 0,
                                         level, lowLevel});
}

void QuestAlramDialog_cl::AddQuestAlram(const EpisodeInfo& episode)
{
    ShowTempAlram(episode);
    const uint32_t episodeId = static_cast<uint32_t>(episode.id);
    // The limit and the duplicate check apply to the tracked list alone; the temporary entry has
    // been dealt with above and takes up none of the kMaxTrackedEpisodes places.
    if (m_tracked.size() >= kMaxTrackedEpisodes || IsShown(episodeId)) return;
    std::unique_ptr<QuestAlram> entry = NewEntry(episode);
    if (!InvokeAddQuestAlarm(episode)) return;
    // The list owns the entry through a pointer, so this reference stays valid when the vector
    // grows, until the entry itself is removed.
    QuestAlram& added = *m_tracked.emplace_back(std::move(entry));
    if (TrackerIsComplete(episode)) added.SetConditionInfo(nullptr, true, true);
    if (const QuestInfo* open = TrackerFirstOpenCondition(episode)) added.SetConditionInfo(open, false, true);
    InvokeRoot("ArrangeQuestAlram");
}

// Shows an untracked episode in the single temporary slot. An entry for the same episode is
// reused, one for another episode is replaced, and a tracked episode leaves the slot as it is.
void QuestAlramDialog_cl::ShowTempAlram(const EpisodeInfo& episode)
{
    if (episode.tracked != 0) return;
    if (!m_temporary || m_temporary->GetEpisodeId() != static_cast<uint32_t>(episode.id)) m_temporary = NewEntry(episode);
    if (!InvokeAddQuestAlarm(episode)) return;
    if (TrackerIsComplete(episode)) m_temporary->SetConditionInfo(nullptr, true, false);
    if (const QuestInfo* open = TrackerFirstOpenCondition(episode)) m_temporary->SetConditionInfo(open, true, false);
}

// An episode can be both the temporary and a tracked entry, so the two places are checked
// separately and the movie is told once for each. The reason is passed on to the movie unchanged;
// an unknown id does nothing.
void QuestAlramDialog_cl::RemoveQuestAlram(uint32_t episodeId, int32_t reason)
{
    const VScaleformValueArg args{static_cast<double>(episodeId), reason};
    if (m_temporary && m_temporary->GetEpisodeId() == episodeId)
    {
        InvokeRoot("RemoveAlram", args);
        m_temporary.reset();
    }
    const auto shown = FindTracked(episodeId);
    if (shown == m_tracked.end()) return;
    InvokeRoot("RemoveAlram", args);
    m_tracked.erase(shown);
}

void QuestAlramDialog_cl::UpdateQuestAlram(uint32_t conditionId, bool episodeCompleted)
{
    IntHashMap<QuestInfo*> states;
    // The copied map holds pointers, so the condition found through it is the manager's own object
    // and not a copy of its state.
    CQuestMgr::GetInstance().CopyStateMap(states);
    QuestInfo* const* found = states.Find(conditionId);
    if (!found || !*found || !(*found)->episode) return;
    const QuestInfo& condition = **found;
    const EpisodeInfo& episode = *condition.episode;
    ShowTempAlram(episode);
    if (m_temporary && m_temporary->GetEpisodeId() == static_cast<uint32_t>(episode.id))
        m_temporary->SetConditionInfo(&condition, episodeCompleted, false);
    // Looked up separately from the temporary entry because the same episode may be in either
    // place, in both or in neither; the movie is rearranged only when a tracked entry changed.
    const auto shown = FindTracked(static_cast<uint32_t>(episode.id));
    if (shown == m_tracked.end()) return;
    (*shown)->SetConditionInfo(&condition, episodeCompleted, false);
    InvokeRoot("ArrangeQuestAlram");
}

// Rebuilds the quest part from the manager's episodes in progress, so whatever was shown before,
// the temporary entry included, is dropped first. Before the zone is ready it does nothing, and
// the update pass calls it later.
void QuestAlramDialog_cl::RefreshQuestAlram()
{
    if (!m_ready) return;
    ClearAllAlram();
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_QuestLink);
    CQuestMgr& quests = CQuestMgr::GetInstance();
    quests.GetInProgressEpisodes().ForEach(
        [&](uint32_t, const EpisodeInfo* episode)
        {
            if (episode && episode->tracked != 0) AddQuestAlram(*episode);
        });
    if (!HasMovieValue(kRootClip)) return;
    const HiddenQuestInfo hidden = quests.GetHiddenQuest();
    // An event condition id of 0 means there is no hidden quest to show. The header and text are
    // sent before the progress values that belong to them.
    if (hidden.eventConditionId != 0)
    {
        ShowHiddenQuestAlram(hidden);
        UpdateHideHiddenQuestAlram(hidden);
    }
    ArrangeAlramBtn();
}

void QuestAlramDialog_cl::ClearAllAlram()
{
    m_tracked.clear();
    InvokeRoot("ClearAllAlram");
    m_temporary.reset();
}

void QuestAlramDialog_cl::ArrangeAlramBtn() const
{
    InvokeRoot("ArrangeAlramBtn");
}

// Visits the tracked entries in order and then the temporary one, if present. The operation must
// not add or remove entries, as that would invalidate the iteration.
template <class Operation> void QuestAlramDialog_cl::ForEachEntry(Operation operation)
{
    for (const std::unique_ptr<QuestAlram>& entry : m_tracked)
        operation(*entry);
    if (m_temporary) operation(*m_temporary);
}

std::vector<std::unique_ptr<QuestAlram>>::const_iterator QuestAlramDialog_cl::FindTracked(uint32_t episodeId) const
{
    return std::find_if(m_tracked.begin(), m_tracked.end(),
                        [&](const std::unique_ptr<QuestAlram>& entry) { return entry->GetEpisodeId() == episodeId; });
}

// This overload makes an entry without a navigator and creates no row in the movie, unlike
// AddQuestAlram, which does both and also enforces the limit.
QuestAlram& QuestAlramDialog_cl::AddTrackedEntry(uint32_t episodeId, int32_t conditionId)
{
    return AddTrackedEntry(std::make_unique<QuestAlram>(episodeId, conditionId, GetMovieValue(kRootClip)));
}

QuestAlram& QuestAlramDialog_cl::AddTrackedEntry(std::unique_ptr<QuestAlram> entry)
{
    return *m_tracked.emplace_back(std::move(entry));
}

// ---- the hidden quest ----

void QuestAlramDialog_cl::ShowHiddenQuestAlram(const HiddenQuestInfo& quest) const
{
    InvokeRoot("ShowHiddenQuestAlram", VScaleformValueArg{GetUIString(kTrackerHiddenQuestHeader), quest.text});
}

void QuestAlramDialog_cl::UpdateHideHiddenQuestAlram(const HiddenQuestInfo& quest) const
{
    // Without a record the goal is sent as 0, so the movie still gets both arguments.
    const int32_t goal = quest.record ? static_cast<int32_t>(quest.record->goal) : 0;
    InvokeRoot("UpdateHideHiddenQuestAlram", VScaleformValueArg{quest.value, goal});
}

void QuestAlramDialog_cl::HideHiddenQuestAlram(bool hide) const
{
    InvokeRoot("HideHiddenQuestAlram", VScaleformValueArg{hide});
}

void QuestAlramDialog_cl::ShowAlram(bool shown) const
{
    InvokeRoot("ShowAlram", VScaleformValueArg{shown});
}

// ---- navigation ----

void QuestAlramDialog_cl::OnWarp(int32_t portalId)
{
    int32_t advanced = 0;
    ForEachEntry([&](QuestAlram& entry) { advanced += entry.OnWarp(portalId) ? 1 : 0; });
    CDebugLog::GetInstance()->ShowLog(0, "QuestAlramDialog_cl::OnWarp>> portal %d, %d entries moved on", portalId,
                                      advanced);
}

void QuestAlramDialog_cl::OnMazePortalWarp(int32_t portalId)
{
    ForEachEntry([&](QuestAlram& entry) { entry.OnMazePortalWarp(portalId); });
}

void QuestAlramDialog_cl::OnEventBoxWarp(int32_t boxId)
{
    ForEachEntry([&](QuestAlram& entry) { entry.OnEventBoxWarp(boxId); });
}

void QuestAlramDialog_cl::RebuildAllNavigation()
{
    // The place is worked out once, so the routes of all entries start from the same spot.
    const NaviLocation place = QuestNavigator::PlayerPlace(GetUIEnvironment().currentSectorId());
    ForEachEntry([&](QuestAlram& entry) { entry.RebuildNavigation(place); });
}

void QuestAlramDialog_cl::ClearAllNavigation()
{
    ForEachEntry([](QuestAlram& entry) { entry.ClearNavigation(); });
}

// Returns the event box the player should head for next, or null when the episode, its open
// condition, a route or the box is lacking. It works from the episode's data and not from a shown
// entry, so the episode need not be in the tracker.
VEventBox* QuestAlramDialog_cl::QuestNavi(uint32_t episodeId, const NaviLocation& playerPlace)
{
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindEpisode(episodeId);
    if (!episode || !episode->record) return nullptr;
    NaviLocation destination;
    int32_t boxId = 0;
    if (TrackerIsComplete(*episode))
    {
        const tb_Quest_Episode& row = *episode->record;
        destination = {static_cast<uint16_t>(row.CompletionDistrict()), static_cast<uint16_t>(row.CompletionMazeGroup()),
                       static_cast<int32_t>(row.CompletionMazeId()), static_cast<uint16_t>(row.CompletionSector())};
        boxId = static_cast<int32_t>(row.CompletionEventBoxId());
    }
    else
    {
        const QuestInfo* open = TrackerFirstOpenCondition(*episode);
        if (!open || !open->record) return nullptr;
        const tb_Quest_Condition& row = *open->record;
        // A condition can list several mazes and sectors; the route leads to the first of each.
        destination = {static_cast<uint16_t>(row.naviDistrict), static_cast<uint16_t>(row.naviMazeGroup),
                       static_cast<int32_t>(row.naviMazeIds[0]), static_cast<uint16_t>(row.naviSectors[0])};
        boxId = static_cast<int32_t>(row.naviEventBoxId);
    }
    const NaviRoute route = Navigator().FindStartPoint(playerPlace, destination.Normalised());
    if (route.empty()) return nullptr;
    // The last step is the destination and has no warp. With one step the player is already there
    // and the target's own box is kept; with three, the box of the first warp replaces it.
    if (route.size() > 1) boxId = static_cast<int32_t>(route.front().second->portalId);
    VEventBox* box = VGamePlugInSceneManager::GetInstance().FindLastEventBox(boxId);
    if (!box) CDebugLog::GetInstance()->ShowLog(2, "QuestNavi>> Not exist portal ID : %d", boxId);
    return box;
}

// ---- the daily missions ----

void QuestAlramDialog_cl::RefreshMissionAlram()
{
    // The rows are cleared first because AddMissionAlram checks for no duplicates and would add a
    // second row for each mission.
    ClearAllMissionAlram();
    for (const DailyMissionInfo& mission : CDailyMissionMgr::GetInstance().GetMissions())
        if (mission.tracked) AddMissionAlram(mission);
    ArrangeAlramBtn();
}

void QuestAlramDialog_cl::ClearAllMissionAlram()
{
    // Without the root clip the count is left alone too, which keeps it tied to the rows the movie
    // was told about.
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("ClearAllMissionAlram");
    m_missionAlramCount = 0;
}

void QuestAlramDialog_cl::AddMissionAlram(const DailyMissionInfo& mission)
{
    if (!HasMovieValue(kRootClip) || !mission.mission) return;
    const std::u16string title = mission.questText ? std::u16string(mission.questText->title) : std::u16string();
    const std::u16string text = mission.questText ? std::u16string(mission.questText->texts[0]) : std::u16string();
    InvokeRoot("AddMissionAlram", VScaleformValueArg{static_cast<double>(mission.GetId()),
                                                     static_cast<int32_t>(mission.GetKind()), title, text});
    // Comes after the row is created, as progress and timer refer to it by mission id.
    SetMissionProgress(mission);
    ++m_missionAlramCount;
}

void QuestAlramDialog_cl::SetMissionProgress(const DailyMissionInfo& mission) const
{
    if (!HasMovieValue(kRootClip) || !mission.mission) return;
    const double id = static_cast<double>(mission.GetId());
    InvokeRoot("SetMissionProgressBar",
               VScaleformValueArg{id, mission.progress, static_cast<int32_t>(mission.mission->GoalCount())});
    // Only this kind of mission shows a remaining time; the others get the progress bar alone.
    if (mission.GetKind() == kTrackerTimedMission)
        InvokeRoot("SetMissionTimer", VScaleformValueArg{id, TrackerRemainText(mission.timeLimit)});
}

void QuestAlramDialog_cl::RemoveMissionAlram(int32_t missionId, int32_t state)
{
    if (!HasMovieValue(kRootClip)) return;
    // Maps the mission's state to the result code the movie expects; a state other than ended or
    // completed, such as a mission merely taken off the tracker, gives 0.
    const int32_t result = state == DailyMissionInfo::kEnded       ? kTrackerMissionTimedOut
                           : state == DailyMissionInfo::kCompleted ? kTrackerMissionComplete
                                                                   : 0;
    InvokeRoot("RemoveMissionAlram", VScaleformValueArg{static_cast<double>(missionId), result});
    --m_missionAlramCount;
}

// ---- the callbacks ----

void QuestAlramDialog_cl::OnClickQuestCloseAlarmBtn(const VOnExternalInterfaceCall& call)
{
    const uint32_t episodeId = call.Arg(0).GetUInt();
    // Sends 0 to stop tracking and removes nothing here; the entry stays until RemoveQuestAlram or
    // a refresh takes it away.
    if (IsShown(episodeId)) TrackerSocket().send_eSUB_CMD_QUEST_HELPER(static_cast<int32_t>(episodeId), 0);
}

void QuestAlramDialog_cl::OnClickQuestAddAlramBtn(const VOnExternalInterfaceCall& call)
{
    const uint32_t replaced = call.Arg(1).GetUInt();
    // The replaced episode is released before the new one is requested, so that a full tracker has
    // a place free by then. An id of 0 means nothing is to be replaced.
    if (replaced != 0 && IsShown(replaced)) TrackerSocket().send_eSUB_CMD_QUEST_HELPER(static_cast<int32_t>(replaced), 0);
    TrackerSocket().send_eSUB_CMD_QUEST_HELPER(call.Arg(0).GetInt(), 1);
}

// A click on an entry opens the journal on its page, while the cursor is on.
void QuestAlramDialog_cl::OnClickQuestAlram(const VOnExternalInterfaceCall& call)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->IsUIMode()) return;
    QuestDialog_cl* journal = panel->Find<QuestDialog_cl>();
    if (!journal) return;
    // Toggled only while closed, so a click with the journal already open just changes its page.
    // The tab is chosen before the episode, which is selected in that tab's list.
    if (!journal->IsOpen()) panel->Toggle(QuestDialog_cl::kDialogType, CObjectMng::FindMyPlayer());
    CQuestMgr::GetInstance().StoreJournalTab(QuestDialog_cl::kProgressTab);
    journal->SelectTab(QuestDialog_cl::kProgressTab);
    journal->SelectQuestList(call.Arg(0).GetUInt());
}

void QuestAlramDialog_cl::OnClickMissionCloseAlarmBtn(const VOnExternalInterfaceCall& call)
{
    TrackerSocket().send_eSUB_CMD_DAILY_MISSION_HELPER(call.Arg(0).GetInt(), 0);
}

void QuestAlramDialog_cl::OnMouseOverQuestAlramItemIcon(const VOnExternalInterfaceCall& call)
{
    // The row in the callback table accepts any number of arguments, so the count is checked here
    // before Arg(0) is read.
    if (call.m_iArgCount == 0) return;
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(call.Arg(0).GetUInt());
    if (!item) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeIconOver);
    OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
}

void QuestAlramDialog_cl::OnMouseOutQuestAlramItemIcon(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeIconOver);
    CloseToolTip();
}
