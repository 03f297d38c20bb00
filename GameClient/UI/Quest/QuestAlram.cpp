/*
 * Keeps one episode's entry in the quest tracker up to date: its text and progress, and an arrow
 * with the distance to the next place to go. SetConditionInfo picks the condition and sends its
 * text, then RebuildNavigation turns the route from the player's place into steps and aims at an
 * event box. UpdateNavigation measures towards that box, while the warp handlers move on to the
 * next step of the route. The path, the step index, the target and the arrow type are shared by
 * these methods, so the target has to be set before the arrow type is derived from it. Episode and
 * condition are kept as ids and looked up again for each use, and a failed lookup ends or narrows
 * the work.
 */
#include "GameClient/UI/Quest/QuestAlram.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "Platform/Engine/IntHashMap.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kAlramDistrictZone = 0;
constexpr uint8_t kAlramCountedKinds[] = {3, 4, 10};
constexpr uint8_t kAlramItemKind = 4;
constexpr float kAlramCentimetresPerMetre = 100.0f;
constexpr float kAlramFullTurn = 360.0f;

// Id 0 stands for no box and is not searched for; FinalTargetBoxId returns it when there is no row
// to read.
VEventBox* AlramFindBox(int32_t id)
{
    return id != 0 ? VGamePlugInSceneManager::GetInstance().FindLastEventBox(id) : nullptr;
}

bool AlramIsCounted(uint8_t kind)
{
    return std::find(std::begin(kAlramCountedKinds), std::end(kAlramCountedKinds), kind) != std::end(kAlramCountedKinds);
}

bool AlramIsComplete(const EpisodeInfo& episode)
{
    return episode.status == CQuestMgr::kEpisodeDone;
}

// Null in a district, which the callers take as not being in a maze.
const tb_Maze_Info* AlramCurrentMaze()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    return world.m_zoneKind != kAlramDistrictZone ? world.GetCurrentMazeRow() : nullptr;
}

// The condition's place: its district, its maze group with the first maze (or the current maze when the condition
// names it) and that maze's sector.
NaviLocation AlramConditionDestination(const tb_Quest_Condition& row)
{
    // Stays 0, the first maze, unless the current maze is among the ids. With ids 101, 102, 103
    // and the player in 102 it becomes 1, and the sector is then read from the same slot.
    size_t index = 0;
    if (const tb_Maze_Info* maze = AlramCurrentMaze())
        for (size_t i = 0; i < row.naviMazeIds.size(); ++i)
            if (row.naviMazeIds[i] == maze->id)
            {
                index = i;
                break;
            }
    NaviLocation place;
    place.district = static_cast<uint16_t>(row.naviDistrict);
    place.mazeGroup = static_cast<uint16_t>(row.naviMazeGroup);
    place.mazeId = static_cast<int32_t>(row.naviMazeIds[index]);
    place.sector = static_cast<uint16_t>(row.naviSectors[index]);
    return place.Normalised();
}

NaviLocation AlramEpisodeDestination(const tb_Quest_Episode& row)
{
    NaviLocation place;
    place.district = static_cast<uint16_t>(row.CompletionDistrict());
    place.mazeGroup = static_cast<uint16_t>(row.CompletionMazeGroup());
    place.mazeId = static_cast<int32_t>(row.CompletionMazeId());
    place.sector = static_cast<uint16_t>(row.CompletionSector());
    return place.Normalised();
}

std::vector<QuestNaviStep> AlramSteps(const NaviRoute& route)
{
    std::vector<QuestNaviStep> steps;
    for (const auto& [node, link] : route)
    {
        QuestNaviStep step;
        // A node without a link is a step without a warp, the leg on which the player walks to the
        // final target.
        step.hasWarp = link != nullptr;
        // A link without a record counts as a portal, so OnMazePortalWarp can still advance over
        // it.
        if (link) step.warp = {link->record ? link->record->f3 : QuestNaviWarp::kPortal, static_cast<int32_t>(link->portalId)};
        if (node) step.area = node->location;
        steps.push_back(step);
    }
    return steps;
}
} // namespace

// The navigator is borrowed and may be null, in which case no route is found. Nothing is sent to
// the movie clip until SetConditionInfo runs.
QuestAlram::QuestAlram(uint32_t episodeId, int32_t conditionId, VScaleformValue movieClip, QuestNavigator* navigator)
    : m_episodeId(episodeId), m_conditionId(conditionId), m_movieClip(std::move(movieClip)), m_navigator(navigator)
{
}

// Looked up for each use instead of being stored, so an episode that has left the quest manager
// shows up as null rather than as an old pointer.
const EpisodeInfo* QuestAlram::Episode() const
{
    return CQuestMgr::GetInstance().FindEpisode(m_episodeId);
}

const QuestInfo* QuestAlram::Condition() const
{
    return m_conditionId != 0 ? CQuestMgr::GetInstance().FindQuestState(static_cast<uint32_t>(m_conditionId)) : nullptr;
}

bool QuestAlram::Invoke(const char* function, const VScaleformValueArg& args) const
{
    // A clip that is not a display object gets no call and gives false. The methods here ignore
    // the result, so their own state moves on even when nothing was drawn.
    return m_movieClip.IsDisplayObject() && m_movieClip.Apply(function, args);
}

// A completed episode leads to its own completion box, one still open to the box of its condition.
// Gives 0 when the row needed is missing.
int32_t QuestAlram::FinalTargetBoxId() const
{
    const EpisodeInfo* episode = Episode();
    if (episode && AlramIsComplete(*episode) && episode->record)
        return static_cast<int32_t>(episode->record->CompletionEventBoxId());
    const QuestInfo* condition = Condition();
    return condition && condition->record ? static_cast<int32_t>(condition->record->naviEventBoxId) : 0;
}

// Makes the same choice between episode and condition as FinalTargetBoxId, so kind and box
// describe the same goal. Without a row it falls back to the event box kind.
uint32_t QuestAlram::NaviKind() const
{
    const EpisodeInfo* episode = Episode();
    if (episode && AlramIsComplete(*episode) && episode->record) return episode->record->CompletionNaviKind();
    const QuestInfo* condition = Condition();
    return condition && condition->record ? condition->record->naviKind : kNaviEventBox;
}

// Sends the condition's text, item icon and count to the clip. A condition that is already
// complete is first replaced by the next open one of the episode, if there is one. A null
// condition clears the id and leaves the texts empty unless the completion text is asked for.
void QuestAlram::SetConditionInfo(const QuestInfo* condition, bool completionText, bool rebuild)
{
    m_conditionId = condition ? condition->id : 0;
    const EpisodeInfo* episode = Episode();
    bool switched = false;
    if (condition && condition->IsComplete() && episode)
    {
        IntHashMap<QuestInfo*> states;
        CQuestMgr::GetInstance().CopyStateMap(states);
        for (const auto& next : episode->quests)
        {
            if (!next || !next->record || next->IsComplete()) continue;
            const uint32_t prerequisite = next->record->prerequisiteQuestId;
            // A prerequisite that is missing from the states counts as met; only one found and
            // still open holds a quest back. If quest 2 waits for open quest 3, and 3 waits for
            // none, 2 is passed over and 3 is taken.
            QuestInfo* const* found = prerequisite != 0 ? states.Find(prerequisite) : nullptr;
            if (prerequisite != 0 && found && *found && !(*found)->IsComplete()) continue;
            condition = next.get();
            m_conditionId = next->id;
            switched = true;
            break;
        }
    }
    const tb_Quest_Condition* row = condition ? condition->record : nullptr;
    const uint8_t kind = row ? row->questKind : 0;
    GameTableManager& tables = *GameTableManager::GetInstance();
    std::u16string title;
    std::u16string text;
    bool counted = false;
    if (completionText)
    {
        const tb_Quest_Script* script =
            episode && episode->record ? tables.GetQuestScript(episode->record->questScriptId) : nullptr;
        if (script)
        {
            // The completion texts come from the episode's script, not the condition's, and
            // `counted` stays false with them.
            title = script->texts[2];
            text = script->texts[3];
        }
    }
    else if (row)
    {
        if (const tb_Quest_Script* script = tables.GetQuestScript(row->titleTextId))
        {
            title = script->title;
            text = script->texts[0];
        }
        counted = AlramIsCounted(kind);
    }
    std::u16string icon;
    std::u16string mask;
    uint32_t itemId = 0;
    // Other kinds send an empty icon, an empty mask and item id 0.
    if (row && kind == kAlramItemKind)
        if (const tb_Item* item = tables.GetItem(row->targetId))
        {
            itemId = item->id;
            if (const tb_item_script* script = tables.FindItemScript(item->Item_Script_ID))
                icon = std::u16string(script->iconName) + u".png";
            mask = GetSlotMaskIconPath(item->grade);
        }
    const double id = static_cast<double>(m_episodeId);
    Invoke("SetConditionInfo", VScaleformValueArg{id, title, text, counted, icon, mask, static_cast<double>(itemId)});
    // A row exists only when there is a condition, so the condition can be read here without a
    // test of its own.
    if (row && AlramIsCounted(kind))
        Invoke("SetProgressBar", VScaleformValueArg{id, condition->count, static_cast<int32_t>(row->goalCount)});
    // A plain change of the count keeps the current route. A switch to another condition or to the
    // completion text changes the goal, so the route is found again even if the caller did not
    // ask.
    if (rebuild || switched || completionText)
        RebuildNavigation(QuestNavigator::PlayerPlace(GetUIEnvironment().currentSectorId()));
}

// Finds the route again from the player's place and starts at its first step. The executable mark
// is sent first because it does not depend on a route and must be right even when none is found.
void QuestAlram::RebuildNavigation(const NaviLocation& playerPlace)
{
    const EpisodeInfo* episode = Episode();
    if (!episode) return;
    const QuestInfo* condition = Condition();
    SetExcutableAlram();
    // Includes the record test, so the completed branch below can read the episode's row directly.
    const bool complete = AlramIsComplete(*episode) && episode->record;
    NaviLocation destination;
    uint32_t kind = kNaviEventBox;
    if (complete)
    {
        destination = AlramEpisodeDestination(*episode->record);
    }
    else
    {
        if (!condition || !condition->record)
        {
            m_target = nullptr;
            return;
        }
        destination = AlramConditionDestination(*condition->record);
        kind = condition->record->naviKind;
    }
    m_path.clear();
    m_stepIndex = 0;
    // Without a navigator the path stays empty and is treated like a goal that cannot be reached.
    if (m_navigator) m_path = AlramSteps(m_navigator->FindStartPoint(playerPlace, destination));
    if (m_path.empty())
    {
        // A condition of the nowhere kind has no place to walk to, so a missing route counts as
        // arrived for it.
        m_arrowType = kind == kNaviNowhere ? kArrowArrived : kArrowNoRoute;
        m_target = nullptr;
        SetArrowType(false, m_arrowType);
        return;
    }
    // In the right place already, the arrow leads straight to the final box. Elsewhere it leads to
    // the first warp of the route, and a step without a portal id leaves no target.
    if (NaviLocation::Matches(playerPlace.Normalised(), destination))
    {
        m_target = AlramFindBox(FinalTargetBoxId());
    }
    else
    {
        m_target = nullptr;
        const QuestNaviStep& step = m_path[m_stepIndex];
        if (step.hasWarp && step.warp.portalId != 0)
        {
            m_target = AlramFindBox(step.warp.portalId);
            // A scene may hold several boxes of the id: each is flagged, though the tracker aims at the last.
            for (VEventBox* box : VGamePlugInSceneManager::GetInstance().FindEventBoxes(step.warp.portalId))
                CMapDataManager::GetInstance().AddEventObjectIcon(*box, MapIconLayer_QuestLink);
        }
    }
    // Comes last because it reads both the path and the target chosen above.
    RefreshArrowType();
}

// Derives the arrow from the area of the current step, not from the player's position. It does
// nothing without a path or without the rows of both episode and condition.
void QuestAlram::RefreshArrowType()
{
    const EpisodeInfo* episode = Episode();
    const QuestInfo* condition = Condition();
    if (!episode || !condition || !condition->record || m_path.empty() || !episode->record) return;
    const bool complete = AlramIsComplete(*episode);
    const tb_Quest_Episode& episodeRow = *episode->record;
    const tb_Quest_Condition& conditionRow = *condition->record;
    // The index is held to the last step; the path is known not to be empty here.
    const NaviLocation& area = m_path[std::min(m_stepIndex, m_path.size() - 1)].area;
    // The answer for a goal not yet reached: point if there is a target, otherwise show that there
    // is no route. The cases below only ever change it to arrived.
    const int32_t away = m_target ? kArrowToTarget : kArrowNoRoute;
    const uint32_t group = complete ? episodeRow.CompletionMazeGroup() : conditionRow.naviMazeGroup;
    int32_t type = away;
    switch (complete ? episodeRow.CompletionNaviKind() : conditionRow.naviKind)
    {
    // Being in the right area is not enough for an event box; UpdateNavigation decides the arrival
    // by distance.
    case kNaviEventBox:
        break;
    case kNaviDistrict:
    {
        const uint32_t district = complete ? episodeRow.CompletionDistrict() : conditionRow.naviDistrict;
        if (area.district == static_cast<uint16_t>(district)) type = kArrowArrived;
        break;
    }
    case kNaviMazeGroup:
    {
        // Empty maze slots of a condition are left out, and a condition that names no maze accepts
        // the whole group.
        std::vector<uint32_t> mazes;
        if (complete)
            mazes.push_back(episodeRow.CompletionMazeId());
        else
            for (const uint32_t maze : conditionRow.naviMazeIds)
                if (maze != 0) mazes.push_back(maze);
        const bool inGroup = area.mazeGroup == static_cast<uint16_t>(group);
        const bool inMaze = std::find(mazes.begin(), mazes.end(), static_cast<uint32_t>(area.mazeId)) != mazes.end();
        if (inGroup && (mazes.empty() || inMaze)) type = kArrowArrived;
        break;
    }
    case kNaviMazeSector:
    {
        // Maze and sector must come from the same slot. With the pairs 101/2 and 102/5, standing
        // in maze 101, sector 5 does not count as arrived.
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        if (complete)
            pairs.emplace_back(episodeRow.CompletionMazeId(), episodeRow.CompletionSector());
        else
            for (size_t i = 0; i < conditionRow.naviMazeIds.size(); ++i)
                if (conditionRow.naviMazeIds[i] != 0 && conditionRow.naviSectors[i] != 0)
                    pairs.emplace_back(conditionRow.naviMazeIds[i], conditionRow.naviSectors[i]);
        const std::pair<uint32_t, uint32_t> here{static_cast<uint32_t>(area.mazeId), area.sector};
        if (area.mazeGroup == static_cast<uint16_t>(group) && std::find(pairs.begin(), pairs.end(), here) != pairs.end())
            type = kArrowArrived;
        break;
    }
    case kNaviNowhere:
        type = kArrowArrived;
        break;
    default:
        break;
    }
    SetArrowType(complete, type);
}

void QuestAlram::SetArrowType(bool episodeTarget, int32_t type)
{
    const EpisodeInfo* episode = Episode();
    if (!episode || !episode->record) return;
    // Stored before the clip is told, since UpdateNavigation compares against it to avoid sending
    // the same type over and over.
    m_arrowType = type;
    const double id = static_cast<double>(m_episodeId);
    Invoke("SetArrowType", VScaleformValueArg{id, episodeTarget ? 1 : 0, type});
    if (type == kArrowNoRoute) Invoke("SetArrowAngle", VScaleformValueArg{id, 0});
}

void QuestAlram::SetExcutableAlram() const
{
    const EpisodeInfo* episode = Episode();
    const QuestInfo* condition = Condition();
    if (!episode || !condition || !condition->record) return;
    const double id = static_cast<double>(m_episodeId);
    // In a district the entry is marked without looking at the goal; the comparison with the
    // goal's maze applies only inside mazes.
    if (WorldResourceHandler::GetInstance().m_zoneKind == kAlramDistrictZone)
    {
        Invoke("SetExcutableAlram", VScaleformValueArg{id, true});
        return;
    }
    const tb_Maze_Info* maze = AlramCurrentMaze();
    // Without a maze row nothing is sent, so the clip keeps its last mark.
    if (!episode->record || !maze) return;
    bool mark = false;
    if (AlramIsComplete(*episode))
    {
        const tb_Quest_Episode& row = *episode->record;
        mark = maze->f3 == row.CompletionMazeGroup() && (row.CompletionMazeId() == 0 || maze->id == row.CompletionMazeId());
    }
    else
    {
        const tb_Quest_Condition& row = *condition->record;
        // All slots at 0 means that no particular maze is asked for, and then the maze group alone
        // decides.
        const bool anyMaze = std::all_of(row.naviMazeIds.begin(), row.naviMazeIds.end(), [](uint32_t m) { return m == 0; });
        const bool named = std::find(row.naviMazeIds.begin(), row.naviMazeIds.end(), maze->id) != row.naviMazeIds.end();
        mark = maze->f3 == row.naviMazeGroup && (anyMaze || named);
    }
    Invoke("SetExcutableAlram", VScaleformValueArg{id, mark});
}

// Refreshes distance and arrow for the current positions. The distance is measured from the player
// but the angle from the camera, because the arrow is drawn relative to the view.
void QuestAlram::UpdateNavigation(const hkvVec3& playerPosition, float cameraYaw, const hkvVec3& cameraPosition)
{
    const EpisodeInfo* episode = Episode();
    if (!episode) return;
    const double id = static_cast<double>(m_episodeId);
    if (!m_target)
    {
        // A last distance of 0 means the text is already blank, so losing the target clears it
        // once and not on each call.
        if (m_lastDistance != 0.0f && m_movieClip.IsDisplayObject())
        {
            Invoke("SetTargetDistance", VScaleformValueArg{id, std::u16string(u" ")});
            m_lastDistance = 0.0f;
        }
        return;
    }
    const hkvVec3 targetPosition = m_target->GetPosition();
    const float metres = (targetPosition - playerPosition).getLength() / kAlramCentimetresPerMetre;
    // Arrival counts only on a step without a warp. Standing next to a portal on the way therefore
    // keeps the arrow pointing.
    const bool finalLeg = m_stepIndex < m_path.size() && !m_path[m_stepIndex].hasWarp;
    const uint32_t kind = NaviKind();
    const bool episodeTarget = AlramIsComplete(*episode);
    if (kind == kNaviNowhere)
        SetArrowType(episodeTarget, kArrowArrived);
    else if (metres <= kNearMetres && finalLeg && kind == kNaviEventBox && m_arrowType == kArrowToTarget)
        SetArrowType(episodeTarget, kArrowArrived);
    else if (metres > kNearMetres && kind == kNaviEventBox && m_arrowType != kArrowToTarget)
        SetArrowType(episodeTarget, kArrowToTarget);
    // Compared with the distance handled last, not with that of the previous call, so slow
    // movement adds up until it reaches the step.
    if (std::fabs(m_lastDistance - metres) >= kDistanceStep)
    {
        if (m_arrowType == kArrowToTarget)
        {
            // The cast drops the fraction: 1270 units are 12.7 metres and are shown as 12m.
            Invoke("SetTargetDistance",
                   VScaleformValueArg{id, OS::Utf8ToUtf16(std::to_string(static_cast<int32_t>(metres)) + "m")});
        }
        else
        {
            Invoke("SetArrowAngle", VScaleformValueArg{id, 0});
            Invoke("SetTargetDistance", VScaleformValueArg{id, std::u16string()});
        }
        m_lastDistance = metres;
    }
    float angle = cameraYaw - CMover::GetYawFromVector(targetPosition - cameraPosition);
    // Brings the angle into 0 up to 360. A camera yaw of 10 and a target yaw of 350 give -340,
    // which becomes 20. A single turn each way covers differences from -360 to just under 720.
    if (angle < 0.0f) angle += kAlramFullTurn;
    if (angle >= kAlramFullTurn) angle -= kAlramFullTurn;
    if (m_movieClip.IsDisplayObject() && m_arrowType == kArrowToTarget && std::fabs(m_lastAngle - angle) >= kAngleStep)
    {
        Invoke("SetArrowAngle", VScaleformValueArg{id, static_cast<double>(angle)});
        m_lastAngle = angle;
    }
}

// Takes over a ready route in place of one found by RebuildNavigation. The target is set at once,
// but the arrow type is left as it was.
void QuestAlram::SetPath(std::vector<QuestNaviStep> path)
{
    m_path = std::move(path);
    m_stepIndex = 0;
    AimAtCurrentStep();
}

// Accepts the warp whichever kind the step has; the two handlers below insist on theirs.
bool QuestAlram::OnWarp(int32_t portalId)
{
    return Advance(portalId, WarpKind::kAny);
}

bool QuestAlram::OnMazePortalWarp(int32_t portalId)
{
    return Advance(portalId, WarpKind::kPortal);
}

bool QuestAlram::OnEventBoxWarp(int32_t boxId)
{
    return Advance(boxId, WarpKind::kEventBox);
}

// Moves on one step when the warp just used is the one the current step waits for. In all other
// cases it returns false and changes nothing, so a warp off the route leaves the arrow where it
// was.
bool QuestAlram::Advance(int32_t portalId, WarpKind kind)
{
    // Routes advance only inside a maze; in a district the route is found again once the zone has loaded.
    if (m_stepIndex >= m_path.size() || !m_path[m_stepIndex].hasWarp) return false;
    if (!WorldResourceHandler::GetInstance().IsInMaze()) return false;
    const QuestNaviWarp& warp = m_path[m_stepIndex].warp;
    if (warp.portalId != portalId) return false;
    if (kind == WarpKind::kPortal && warp.kind != QuestNaviWarp::kPortal) return false;
    // An event box warp also needs a box to be aimed at, which the portal check does not ask for.
    if (kind == WarpKind::kEventBox && (warp.kind != QuestNaviWarp::kEventBox || !m_target)) return false;
    if (!CQuestMgr::GetInstance().HasEpisode(m_episodeId)) return false;
    // The last step never has a warp, so the next index is inside the route.
    ++m_stepIndex;
    // The target comes first, because RefreshArrowType chooses between pointing and no route by
    // whether there is one.
    AimAtCurrentStep();
    RefreshArrowType();
    return true;
}

// Drops the route without telling the clip. The next UpdateNavigation finds no target and blanks
// the distance, while the arrow type stays until it is set again.
void QuestAlram::ClearNavigation()
{
    m_target = nullptr;
    m_path.clear();
    m_stepIndex = 0;
}

void QuestAlram::AimAtCurrentStep()
{
    if (m_stepIndex >= m_path.size())
    {
        m_target = nullptr;
        return;
    }
    const QuestNaviStep& step = m_path[m_stepIndex];
    // A step with a warp aims at the box of its portal, the last one at the final goal. No
    // matching box gives null, which UpdateNavigation shows as a blank distance.
    m_target = AlramFindBox(step.hasWarp ? step.warp.portalId : FinalTargetBoxId());
}
