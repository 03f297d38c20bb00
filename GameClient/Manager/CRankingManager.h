#pragma once
// The ranking lists the ranking window shows (battle operations, raid time attacks, the infinite tower, the
// district's weekly and season rankings). A process-wide manager: the lists are prepared from the tables each
// time the login screen comes back, then filled by the server's ranking messages, and only read by the window.
// It sends no requests.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GameClient/Manager/RankingLists.h"
#include "GameClient/Network/Records/PartyRecords.h"

class IRankingView;

using OperationRankingInfo = STModeMazeRankingInfo;

class CRankingManager
{
public:
    // Room kept for a new operation's rankers, which come in pages.
    static constexpr size_t kOperationRankerReserve = 200;
    static constexpr int32_t kWeeklyPvP = 1;
    static constexpr int32_t kSeasonPvP = 2;
    static constexpr uint16_t kRewardTakenPopup = 29121;
    static constexpr uint16_t kRewardTakenBeforePopup = 29123;
    static constexpr uint16_t kRewardRefusedPopup = 29122;

    virtual ~CRankingManager() = default;

    static CRankingManager& GetInstance();

    void SetView(IRankingView* view) { m_view = view; }

    void Clear();
    void Init();
    bool IsInitialised() const { return m_initialised != 0; }

    void ReceiveOperationRankingList(const OperationRankingInfo& page);
    // The reply to taking an operation's reward: its fourth value is the result code.
    void ReceiveRankingReward(const STFourIntInfo& reply);
    void ReceiveCasualRaidRankingList(const STRankTimeAttackList& list);
    // Progress is the id of the last cleared chapter.
    void ReceiveInfiniteTowerInfo(int32_t progress);
    void ReceiveInfiniteTowerRanking(const STRankTowerList* list);
    void ReceivePvPRanking(const STRankPvpList* list);

    // The season the operation rankings are asked for: the ranking window's season tab sets it, and it outlasts
    // the window (the next opening and the arena lobby's ranking request use the season last chosen).
    void SetPreviousSeason(bool previous) { m_previousSeason = previous ? 1 : 0; }
    bool IsPreviousSeason() const { return m_previousSeason != 0; }

    // With keep, every operation keeps its record and loses its rankers; without, the operations are gone.
    void ClearOperationRankings(bool keep);

    void GetOperationIds(std::vector<uint32_t>& ids) const;
    void GetCasualRaidMazeIds(std::vector<int32_t>& ids) const;
    uint32_t GetOperationIdAt(size_t position) const;
    int32_t GetCasualRaidMazeIdAt(size_t position) const;
    int32_t GetTowerChapterIdAt(size_t position) const;
    size_t GetTowerChapterCount() const { return m_towerChapters.size(); }
    const OperationRankingInfo* FindOperationRanking(uint32_t operationId) const;
    const CasualRaidRanking* FindCasualRaidRanking(int32_t mazeId) const;
    const TowerChapterRanking* FindTowerChapter(int32_t chapterId) const;
    const PvPRanking* FindPvPRanking(int32_t kind) const;
    uint32_t GetOperationRankerId(uint32_t operationId, size_t index) const;
    uint32_t GetCasualRaidRankerId(int32_t mazeId, size_t index) const;
    uint32_t GetPvPRankerId(int32_t kind, size_t index) const;

private:
    void InitOperationRankings();
    void InitCasualRaidRankings();
    void InitCasualRaidRewards();
    void InitTowerChapters();
    void InitPvPRankings();

    bool SetCasualRaidMyRankingInfo(int32_t mazeId, uint16_t rank, int32_t result);
    bool BeginAddCasualRaidRankerInfo(int32_t mazeId);
    void AddCasualRaidRankerInfo(const CasualRaidRanker& ranker);
    void EndAddCasualRaidRankerInfo(int32_t mazeId);
    void BeginSteelGraveChapterRankerInfo(int32_t chapterId);
    void AddSteelGraveChapterRankerInfo(const STRankTowerInfo& ranker);

    std::map<uint32_t, OperationRankingInfo> m_operationRankings;
    std::map<int32_t, std::unique_ptr<CasualRaidRanking>> m_casualRaidRankings;
    std::map<int32_t, std::unique_ptr<TowerChapterRanking>> m_towerChapters;
    std::map<int32_t, std::unique_ptr<PvPRanking>> m_pvpRankings;
    uint8_t m_initialised = 0;
    uint8_t m_previousSeason = 0;
    IRankingView* m_view = nullptr;
};
