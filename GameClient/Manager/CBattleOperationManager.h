#pragma once
// Battle operations: the running state of a matched arena match, the revive waits of its kills, and at the end
// its result list, whose dialog opens once the end-of-match pop-up is gone.
#include <cstdint>
#include <map>
#include <vector>

#include "GameClient/Manager/PerFrameCallbackHandler.h"
#include "GameClient/Network/Records/ArenaRecords.h"

class IBattleOperationView;

class CBattleOperationManager : public PerFrameCallbackHandler
{
public:
    // The end-of-match pop-up.
    static constexpr int32_t kResultPopup = 29111;
    // The notice of a member whose count rose: "{0}" the name, "{1}" the count.
    static constexpr uint16_t kCountRiseNotice = 60522;
    // The score board's rows before the first operation state: the local player's and seven empty ones.
    static constexpr int32_t kPreparedRows = 8;
    // The longest revive wait, and the seconds each earlier revival adds.
    static constexpr int32_t kMaxReviveWait = 30;
    static constexpr int32_t kSecondsPerRevival = 5;
    enum ResultState : int32_t
    {
        kNoResult = 0,
        kResultWaitingForPopup = 1,
        kResultShown = 2
    };

    ~CBattleOperationManager() override = default;

    static CBattleOperationManager& GetInstance();

    void SetView(IBattleOperationView* view) { m_view = view; }

    void Release();
    // A match was found in the maze: a fresh operation there.
    void PrepareOperation(int32_t mazeId);
    int32_t GetMatchMazeId() const { return m_matchMazeId; }

    // The running match: scores, the score timer (started by the first state), overhead values, the notices of
    // counts that rose and the score board's rows; the members are replaced by the record's.
    void ReceiveOperationInfo(const OperationInfo& info);
    // A match runs while its members are known; a world entry ends it.
    bool HasMembers() const { return !m_members.empty(); }
    const std::vector<OperationMemberInfo>& GetMembers() const { return m_members; }
    int32_t GetScoreA() const { return m_scoreA; }
    int32_t GetScoreB() const { return m_scoreB; }
    bool IsTimerStarted() const { return m_timerStarted; }
    void Reset();
    // A kill in an arena maze: a kill line (killer first) when both players are in the world.
    struct KillLine
    {
        uint32_t killerId = 0;
        uint32_t victimId = 0;
    };
    // The local player's death also starts its revive wait.
    void OnCharacterKilled(uint32_t victimId, uint32_t killerId);
    const std::vector<KillLine>& GetKillLines() const { return m_killLines; }
    int64_t GetDeathTime() const { return m_deathTime; }
    int32_t GetReviveWait() const { return m_reviveWait; }
    // The revive wait still to run: the wait less the seconds since the death by the server's clock (none while the
    // clock is earlier), at least 0.
    int32_t GetReviveWaitLeft() const;
    // The revival box has closed: the death is no longer timed.
    void ClearDeathTime() { m_deathTime = 0; }
    void SetReviveCount(int32_t memberId, int32_t count) { m_reviveCounts[memberId] = count; }
    int32_t GetReviveCount(int32_t memberId) const;
    // A member's score: its overhead value and revive count, when its player is in the world.
    void ReceiveMemberScore(int32_t memberId, int32_t value, int32_t reviveCount);
    // The end of the match: the result list, then the pop-up; the result dialog follows it.
    void ReceiveOperationResult(std::vector<OperationResultInfo> results, uint8_t resultKind);
    int32_t GetResultState() const { return m_resultState; }
    uint8_t GetResultKind() const { return m_resultKind; }
    // The local player's entry, or null.
    const OperationResultInfo* FindMyResult() const;
    const OperationResultInfo* GetResult(size_t index) const;
    bool IsBattleHudShown() const { return m_battleHudShown; }
    void ShowBattleHud() { m_battleHudShown = true; }
    void HideBattleHud();

    // Opens the result dialog on the first play-scene frame after the end-of-match pop-up.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    void PrepareScoreBoard();
    void AnnounceCountRises(const OperationInfo& info);
    void PostReward();

    std::vector<KillLine> m_killLines;
    bool m_battleHudShown = false;
    IBattleOperationView* m_view = nullptr;
    bool m_timerStarted = false;
    int32_t m_scoreA = 0;
    int32_t m_scoreB = 0;
    int32_t m_resultState = kNoResult;
    uint8_t m_resultKind = 0;
    int32_t m_matchMazeId = -1;
    int64_t m_deathTime = 0;
    int32_t m_reviveWait = 0;
    std::vector<OperationMemberInfo> m_members;
    std::vector<OperationResultInfo> m_results;
    std::map<int32_t, int32_t> m_reviveCounts;
};
