#pragma once
// Share points and maze-entry counts. Share points are the player's progress per district and per maze,
// grouped by district: the server sends the values, tb_DS_Point gives each district or maze up to five step
// thresholds, and the manager counts the rewards that wait to be claimed. It also keeps the per-maze entry
// counters that the maze entry dialogs compare with each maze's allowed entries.
#include <cstdint>
#include <map>
#include <optional>

class ISharePointView;
struct STDistrictStateInfo;
struct STMazeStateInfo;
struct STMazeLimitEntry;

class CSharePointManager
{
public:
    // A district's share point as received.
    struct DistrictSharePoint
    {
        int32_t sharePointId = 0;
        int32_t points = 0;
        uint8_t rewardTaken = 0;
    };
    // A maze's share point as received.
    struct MazeSharePoint
    {
        int32_t mazeId = 0;
        int32_t sharePointId = 0;      // the maze's tb_DS_Point id, above 0
        int32_t groupSharePointId = 0; // the district group's
        int32_t unused = 0;
        int32_t points = 0;
        uint8_t rewardedSteps = 0;
    };
    struct SharePointGroup
    {
        std::optional<DistrictSharePoint> district;
        std::map<int32_t, MazeSharePoint> mazes;
    };
    struct EnterMazeCount
    {
        int16_t mazeId = 0;
        int32_t entries = 0;
        int32_t extraEntries = 0;
    };
    struct Step
    {
        int32_t step = 0; // counting from 1
        int32_t lastStep = 0;
        float percent = 0.0f;
    };
    // Step states and district reward states.
    static constexpr int32_t kRewardWaiting = 0;
    static constexpr int32_t kNothingToClaim = 1;
    static constexpr int32_t kAllClaimed = 2;

    virtual ~CSharePointManager() = default;

    static CSharePointManager& GetInstance();

    void Init();
    void Release();
    // The windows the manager fills; null for none.
    void SetView(ISharePointView* view);

    void ClearSharePoints();
    // True when the record made a new group; a record with an id below 1 is ignored.
    bool ReceiveDistrictState(const STDistrictStateInfo& record);
    // Dropped when its share-point id is not above 0 or its district group does not exist yet.
    void ReceiveMazeState(const STMazeStateInfo& record);
    const DistrictSharePoint* GetSharePoint(int32_t districtSharePointId) const;
    const MazeSharePoint* FindRewardEntry(int32_t mazeSharePointId) const;
    // The same records for the reward reply, which marks what the server has given.
    DistrictSharePoint* GetSharePoint(int32_t districtSharePointId);
    MazeSharePoint* FindRewardEntry(int32_t mazeSharePointId);
    bool HasSharePoint(int32_t sharePointId) const;
    // The step the points have reached in the share point's thresholds; all zero without a table row.
    Step CalcStep(int32_t sharePointId, int32_t points) const;
    int32_t GetStepState(int32_t sharePointId, int32_t rewardedSteps, int32_t currentStep) const;
    int32_t GetDistrictRewardState(const DistrictSharePoint& district, int32_t goal) const;
    // Two decimals, at most 100; a maximum of 0 or less counts as reached.
    static float CalcPercent(int32_t value, int32_t maximum);
    void RefreshSharePoints();
    // Refills the achievement dialog's share-point page, or redraws the row of a district or maze the server
    // has just rewarded.
    void UpdateAchievementDialog() const;
    void ReceiveSharePointReward(const DistrictSharePoint& district) const;
    void ReceiveMazeSharePointReward(const MazeSharePoint& maze) const;
    int32_t GetPendingRewards() const { return m_pendingRewards; }
    // The login scene has received the account's district states.
    bool AreDistrictStatesLoaded() const { return m_districtStatesLoaded; }
    void SetDistrictStatesLoaded(bool loaded) { m_districtStatesLoaded = loaded; }
    const std::map<int32_t, SharePointGroup>& GetGroups() const { return m_groups; }

    // Entry counters.
    void LoadEnterMazeCounts(const STMazeLimitEntry& entry); // keeps a counter that exists
    void UpdateEnterMazeCount(const STMazeLimitEntry& entry);
    void ResetEnterMazeCounts(); // the extra entries stay
    void ClearEnterMazeCounts();
    int32_t GetEnterMazeCount(int16_t mazeId) const;
    int32_t GetEnterMazeLimitCount(int16_t mazeId) const;
    // The server's extra-entry benefit: while it is set, a maze's extra entries and their counter count too.
    void SetExtraEntryFlag(uint8_t flag) { m_extraEntryFlag = flag; }
    uint8_t GetExtraEntryFlag() const { return m_extraEntryFlag; }

private:
    uint8_t m_extraEntryFlag = 0;
    ISharePointView& View() const;

    std::map<int32_t, SharePointGroup> m_groups;
    std::map<int16_t, EnterMazeCount> m_enterCounts;
    int32_t m_pendingRewards = 0;
    bool m_districtStatesLoaded = false;
    ISharePointView* m_view = nullptr;
};
