/*
 * Stores share points in groups keyed by district id and turns them into steps, percentages and
 * claim states for the view. A district record has to arrive before its mazes, because only it
 * creates a group. Receiving a record does not recount the waiting rewards: RefreshSharePoints
 * does that, and UpdateAchievementDialog then shows the count it left. The two reward methods only
 * redraw a row from the record they are given, so that record must be marked beforehand. The entry
 * counters form a separate map that shares nothing with the groups.
 */
#include "GameClient/Manager/CSharePointManager.h"

#include "GameClient/Manager/ISharePointView.h"

#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int32_t kStepCount = 5;

const tb_DS_Point* FindDSPoint(int32_t sharePointId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The table key has 16 bits. Without the range check an id such as 65570 would wrap to 34 in
    // the cast and find another share point's row.
    if (!tables || sharePointId < 0 || sharePointId > UINT16_MAX) return nullptr;
    return tables->Find<tb_DS_Point>(static_cast<uint16_t>(sharePointId));
}

// The number of steps: the thresholds end at a 0, or at a fifth equal to the fourth.
int32_t CountSteps(const tb_DS_Point& row)
{
    // Thresholds 100, 200, 300, 0, 0 give 3 steps; 100, 200, 300, 400, 400 give 4.
    for (int32_t i = 0; i < kStepCount; ++i)
        if (row.stepTotals[i] == 0 || (i == kStepCount - 1 && row.stepTotals[i] == row.stepTotals[i - 1])) return i;
    return kStepCount;
}

// Until start-up hands in the windows, there are none to fill.
class NoSharePointView final : public ISharePointView
{
public:
    // Answering false ends the page refill and both row redraws early; GiveMazeResultPoints is
    // called without asking this first.
    bool HasSharePage() const override { return false; }
    void UpdateTabMarks(int32_t) override {}
    void ClearShareList() override {}
    void AddShareMainRow(const MainRow&) override {}
    void AddShareSubRow(const SubRow&) override {}
    void UpdateShareLists() override {}
    void ChangeShareMainRow(const MainRow&) override {}
    void ChangeShareSubRow(const SubRow&) override {}
    void GiveMazeResultPoints(int32_t, int32_t) override {}
};

ISharePointView::MainRow MainRowOf(const CSharePointManager& manager, const tb_DS_Point& row,
                                   const CSharePointManager::DistrictSharePoint& district)
{
    // A district has a single goal, its first threshold; progress and button state must both be
    // measured against it.
    const int32_t goal = row.stepTotals[0];
    return {.sharePointId = row.id,
            .seasonTextId = row.seasonTextId,
            .nameTextId = row.nameTextId,
            .progress = CSharePointManager::CalcPercent(district.points, goal),
            .buttonState = manager.GetDistrictRewardState(district, goal)};
}

// The percentage covers the current step alone, not the whole way to the last threshold. The step
// number from CalcStep goes straight into GetStepState, which relies on its counting from 1.
ISharePointView::SubRow SubRowOf(const CSharePointManager& manager, const tb_DS_Point& row,
                                 const CSharePointManager::MazeSharePoint& maze, int32_t districtIndex)
{
    const CSharePointManager::Step step = manager.CalcStep(maze.sharePointId, maze.points);
    return {.sharePointId = maze.sharePointId,
            .districtIndex = districtIndex,
            .nameTextId = row.nameTextId,
            .step = step.step,
            .percent = step.percent,
            .buttonState = manager.GetStepState(maze.sharePointId, maze.rewardedSteps, step.step),
            .stepCount = step.lastStep};
}

// The page shows the mazes of share points 34 and 35 in each other's place when a district holds both.
constexpr int32_t kSwappedMazes[2] = {34, 35};

// Changes only what is shown; the stored records keep their keys. The result refers into the
// group, so it is valid only while the group's mazes stay in place.
const CSharePointManager::MazeSharePoint& ShownMaze(const CSharePointManager::SharePointGroup& group,
                                                    const CSharePointManager::MazeSharePoint& maze)
{
    const auto first = group.mazes.find(kSwappedMazes[0]);
    const auto second = group.mazes.find(kSwappedMazes[1]);
    if (first == group.mazes.end() || second == group.mazes.end()) return maze;
    if (maze.sharePointId == kSwappedMazes[0]) return second->second;
    if (maze.sharePointId == kSwappedMazes[1]) return first->second;
    return maze;
}
} // namespace

// The view and the extra-entry flag are left as they are.
void CSharePointManager::Init()
{
    m_groups.clear();
    m_enterCounts.clear();
    m_pendingRewards = 0;
    m_districtStatesLoaded = false;
}

void CSharePointManager::SetView(ISharePointView* view)
{
    m_view = view;
}

ISharePointView& CSharePointManager::View() const
{
    static NoSharePointView none;
    return m_view ? *m_view : none;
}

void CSharePointManager::Release()
{
    ClearSharePoints();
    ClearEnterMazeCounts();
}

void CSharePointManager::ClearSharePoints()
{
    m_groups.clear();
    m_pendingRewards = 0;
}

bool CSharePointManager::ReceiveDistrictState(const STDistrictStateInfo& record)
{
    if (record.districtId < 1) return false;
    const auto [group, created] = m_groups.try_emplace(record.districtId);
    // Only the district part is replaced, so mazes already stored in an existing group stay.
    group->second.district = DistrictSharePoint{record.districtId, record.value, record.flag};
    return created;
}

void CSharePointManager::ReceiveMazeState(const STMazeStateInfo& record)
{
    const MazeSharePoint maze{record.values[0], record.values[1], record.values[2],
                              record.values[3], record.values[4], record.flag};
    if (maze.sharePointId <= 0) return;
    const auto group = m_groups.find(maze.groupSharePointId);
    if (group == m_groups.end()) return;
    const auto stored = group->second.mazes.find(maze.sharePointId);
    // The old points have to be read before the record is overwritten below. With 120 stored and
    // 150 received the view gets 120 and 150; for a maze's first record it gets 0 and 150.
    View().GiveMazeResultPoints(stored != group->second.mazes.end() ? stored->second.points : 0, maze.points);
    group->second.mazes[maze.sharePointId] = maze;
}

// Null for an unknown district. The pointer leads into the map: a later record for the same
// district changes the values behind it, and clearing the groups makes it invalid.
const CSharePointManager::DistrictSharePoint* CSharePointManager::GetSharePoint(int32_t districtSharePointId) const
{
    const auto group = m_groups.find(districtSharePointId);
    return group != m_groups.end() && group->second.district ? &*group->second.district : nullptr;
}

// A maze's share-point id does not tell its district, so the groups are searched in id order and
// the first match is returned.
const CSharePointManager::MazeSharePoint* CSharePointManager::FindRewardEntry(int32_t mazeSharePointId) const
{
    for (const auto& [id, group] : m_groups)
        if (const auto maze = group.mazes.find(mazeSharePointId); maze != group.mazes.end()) return &maze->second;
    return nullptr;
}

CSharePointManager::DistrictSharePoint* CSharePointManager::GetSharePoint(int32_t districtSharePointId)
{
    // as_const selects the const overload; without it this method would call itself without end.
    // Casting the const away is sound because the manager is not const here.
    return const_cast<DistrictSharePoint*>(std::as_const(*this).GetSharePoint(districtSharePointId));
}

CSharePointManager::MazeSharePoint* CSharePointManager::FindRewardEntry(int32_t mazeSharePointId)
{
    // Writes through the result change the stored record, but the pending count stays as it was
    // until RefreshSharePoints runs.
    return const_cast<MazeSharePoint*>(std::as_const(*this).FindRewardEntry(mazeSharePointId));
}

bool CSharePointManager::HasSharePoint(int32_t sharePointId) const
{
    return GetSharePoint(sharePointId) || FindRewardEntry(sharePointId);
}

// With thresholds 100, 300, 600, 1000, 1500, 150 points lie 50 into the 200 of step 2, about 25
// percent. Reaching 1500 gives step 6 of 5 at 100 percent: a finished share point reports one step
// past its last, which GetStepState needs in order to count the last step as done.
CSharePointManager::Step CSharePointManager::CalcStep(int32_t sharePointId, int32_t points) const
{
    const tb_DS_Point* row = FindDSPoint(sharePointId);
    if (!row) return {};
    const auto& t = row->stepTotals;
    int32_t last = kStepCount;
    int32_t step = 0;
    int32_t into = 0;
    int32_t size = 0;
    for (int32_t i = 0; i < kStepCount; ++i)
    {
        step = i;
        if (t[i] == 0 || (i == kStepCount - 1 && t[i] == t[i - 1]))
        {
            last = i;
            break;
        }
        if (points < t[i])
        {
            into = i > 0 ? points - t[i - 1] : points;
            size = i > 0 ? t[i] - t[i - 1] : t[0];
            break;
        }
        // Reached only when the points meet the fifth threshold too, so no step is left in
        // progress.
        if (i == kStepCount - 1) step = kStepCount;
    }
    float percent = 100.0f;
    // Here step still counts from 0 and equals last once everything is finished. The added 0.005
    // can carry a nearly full step past 100, for example 99.999 to 100.004, hence the cap.
    if (step != last && size > 0)
        percent = std::min(100.0f, static_cast<float>(into) / static_cast<float>(size) * 100.0f + 0.005f);
    return {step + 1, last, percent};
}

int32_t CSharePointManager::GetStepState(int32_t sharePointId, int32_t rewardedSteps, int32_t currentStep) const
{
    const tb_DS_Point* row = FindDSPoint(sharePointId);
    if (!row) return kRewardWaiting;
    if (rewardedSteps == CountSteps(*row)) return kAllClaimed;
    // currentStep - 1 is the number of finished steps. In step 3 with one step rewarded a reward
    // waits; with two rewarded there is nothing to claim until the next threshold.
    return rewardedSteps >= currentStep - 1 ? kNothingToClaim : kRewardWaiting;
}

int32_t CSharePointManager::GetDistrictRewardState(const DistrictSharePoint& district, int32_t goal) const
{
    if (!FindDSPoint(district.sharePointId)) return kNothingToClaim;
    // Tested before the points, so a reward once taken stays claimed whatever the points and goal
    // are.
    if (district.rewardTaken != 0) return kAllClaimed;
    return district.points < goal ? kNothingToClaim : kRewardWaiting;
}

float CSharePointManager::CalcPercent(int32_t value, int32_t maximum)
{
    // A goal of nothing is met at once (its reward state says so too); dividing by it would answer nonsense.
    if (maximum <= 0) return 100.0f;
    const float ratio = std::min(1.0f, static_cast<float>(value) / static_cast<float>(maximum));
    // Cuts off after two decimals instead of rounding: 1 of 3 gives 33.33, and 99999 of 100000
    // gives 99.99, not yet 100.
    return static_cast<float>(static_cast<int32_t>(ratio * 10000.0f)) / 100.0f;
}

// Counts from zero on each call, so it can be repeated freely. A group without a district record
// or table row is skipped together with its mazes. A maze adds at most one, even when several of
// its steps are unclaimed.
void CSharePointManager::RefreshSharePoints()
{
    m_pendingRewards = 0;
    for (const auto& [id, group] : m_groups)
    {
        const tb_DS_Point* row = group.district ? FindDSPoint(id) : nullptr;
        if (!row) continue;
        if (GetDistrictRewardState(*group.district, row->stepTotals[0]) == kRewardWaiting) ++m_pendingRewards;
        for (const auto& [mazeId, maze] : group.mazes)
        {
            const Step step = CalcStep(maze.sharePointId, maze.points);
            if (GetStepState(maze.sharePointId, maze.rewardedSteps, step.step) == kRewardWaiting) ++m_pendingRewards;
        }
    }
}

void CSharePointManager::UpdateAchievementDialog() const
{
    ISharePointView& view = View();
    if (!view.HasSharePage()) return;
    // Shows the count of the last RefreshSharePoints, so that has to run first when records have
    // changed.
    view.UpdateTabMarks(m_pendingRewards);
    view.ClearShareList();
    int32_t districtIndex = 0;
    for (const auto& [id, group] : m_groups)
    {
        const tb_DS_Point* row = FindDSPoint(id);
        if (!row) continue;
        view.AddShareMainRow(MainRowOf(*this, *row, group.district.value_or(DistrictSharePoint{id, 0, 0})));
        for (const auto& [mazeId, stored] : group.mazes)
        {
            // The swap comes before the table lookup, so that name, steps and points all belong to
            // the same maze.
            const MazeSharePoint& maze = ShownMaze(group, stored);
            if (const tb_DS_Point* mazeRow = FindDSPoint(maze.sharePointId))
                view.AddShareSubRow(SubRowOf(*this, *mazeRow, maze, districtIndex));
        }
        // Counts only the districts that got a main row, so the index in the sub rows matches the
        // main row's position in the list.
        ++districtIndex;
    }
    if (districtIndex > 0) view.UpdateShareLists();
}

void CSharePointManager::ReceiveSharePointReward(const DistrictSharePoint& district) const
{
    ISharePointView& view = View();
    const tb_DS_Point* row = FindDSPoint(district.sharePointId);
    if (row && view.HasSharePage()) view.ChangeShareMainRow(MainRowOf(*this, *row, district));
}

void CSharePointManager::ReceiveMazeSharePointReward(const MazeSharePoint& maze) const
{
    ISharePointView& view = View();
    const tb_DS_Point* row = FindDSPoint(maze.sharePointId);
    if (!row || !view.HasSharePage()) return;
    view.UpdateTabMarks(m_pendingRewards);
    // The index is 0 whichever district the maze belongs to, so the row has to be recognised by
    // its share-point id.
    view.ChangeShareSubRow(SubRowOf(*this, *row, maze, 0));
}

void CSharePointManager::LoadEnterMazeCounts(const STMazeLimitEntry& entry)
{
    // An entry that arrives after UpdateEnterMazeCount has stored the maze's counter does not
    // overwrite it.
    m_enterCounts.try_emplace(entry.mazeId, EnterMazeCount{entry.mazeId, entry.counts[0], entry.counts[1]});
}

void CSharePointManager::UpdateEnterMazeCount(const STMazeLimitEntry& entry)
{
    // Replaces both numbers, and creates the counter when the maze has none yet.
    m_enterCounts[entry.mazeId] = EnterMazeCount{entry.mazeId, entry.counts[0], entry.counts[1]};
}

void CSharePointManager::ResetEnterMazeCounts()
{
    for (auto& [id, count] : m_enterCounts)
        count.entries = 0;
}

void CSharePointManager::ClearEnterMazeCounts()
{
    m_enterCounts.clear();
}

int32_t CSharePointManager::GetEnterMazeCount(int16_t mazeId) const
{
    const auto count = m_enterCounts.find(mazeId);
    return count != m_enterCounts.end() ? count->second.entries : 0;
}

// Returns the counter of extra entries, not a permitted maximum; 0 for a maze without a counter.
int32_t CSharePointManager::GetEnterMazeLimitCount(int16_t mazeId) const
{
    const auto count = m_enterCounts.find(mazeId);
    return count != m_enterCounts.end() ? count->second.extraEntries : 0;
}
