#pragma once
// Party matching: the recruit postings of other parties (four categories), the players waiting for a party, the
// applications to the own party's posting, the members proposed by automatic matching, the countdowns of the own
// posting and of the own waiting registration, and the penalty that blocks automatic matching for a while. The
// party messages fill it; it shows its lists in the party search board (dialog 45), the applicant list (46) and
// the automatic-matching wait window (47), and sends no requests of its own.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GameClient/Manager/IPartyMatchingView.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Network/Records/PartyRecords.h"

class CPartyMatchingManager
{
public:
    static constexpr int32_t kCategoryCount = 4;
    static constexpr int32_t kAllCategories = -1;
    static constexpr size_t kMaxApplications = 10;
    // The pages of the party search board.
    static constexpr int32_t kPostingsPage = 0;
    static constexpr int32_t kWaitingPage = 1;

    // One posting of another party, with its time left and the minutes the board shows.
    struct RecruitPosting
    {
        STPartyRecruitInfo record;
        float remaining = 0.0f;
        int32_t minutesShown = 1;
    };
    struct AwaiterEntry
    {
        STPartyAwaiterInfo record;
        float remaining = 0.0f;
        int32_t minutesShown = 1;
    };
    // An application with the server time it arrived at (0 when the time was unknown).
    struct ApplicationEntry
    {
        STPartyApplyInfo record;
        int64_t receivedAt = 0;
        int32_t minutesLeft = 0;
    };
    // The filter of the last shown posting list.
    struct ListFilter
    {
        int32_t category = kAllCategories;
        bool levelFilter = false;
        uint32_t low = 0;
        uint32_t high = 0;
        uint32_t mazeId = 0;
    };
    // A countdown of the own posting or of the own waiting registration.
    struct Countdown
    {
        bool running = false;
        float time = 0.0f;
        float previous = -1.0f;
        uint32_t id = 0;
    };

    virtual ~CPartyMatchingManager();

    static CPartyMatchingManager& GetInstance();

    // What the matching shows goes to the view; without one (before start-up, after shutdown) nothing is shown.
    void SetView(IPartyMatchingView* view) { m_view = view; }

    void Reset();
    void SetSearchPage(int32_t page) { m_searchPage = page; }
    int32_t GetSearchPage() const { return m_searchPage; }
    void SetSearchDefaultInputText() const;
    void SetMatchedParty(bool on) { m_matchedParty = on; }
    bool IsMatchedParty() const { return m_matchedParty; }
    // The matched party's maze was cleared: the next district turns it into the one-shot flag of the party frame.
    void OnMatchedMazeCleared();
    bool IsMazeCleared() const { return m_mazeCleared; }
    // A district has loaded: a cleared matched maze becomes the back-from-a-cleared-maze flag.
    void OnDistrictLoaded();
    void SetBackFromClearedMaze(bool on) { m_backFromClearedMaze = on; }
    bool IsBackFromClearedMaze() const { return m_backFromClearedMaze; }

    // Automatic matching.
    void ReceiveMatchingEnter(const STPartyMatchingEnterInfo& record);
    void ReceiveMatchingExit(uint32_t characterId);
    void ReceiveMatchingWait(uint32_t characterId) const;
    void RefreshAutoSearchList() const;
    void ClearMatchedMembers() { m_matched.clear(); }
    size_t GetMatchedMemberCount() const { return m_matched.size(); }
    void StartPenalty(int32_t seconds);
    bool IsPenaltyRunning() const { return m_penaltyRunning; }
    float GetPenaltyTime() const { return m_penaltyTime; }
    void ShowMatchingPenaltyPopup() const;

    // Postings.
    void ReceiveRecruitList(const std::vector<STPartyRecruitInfo>& postings);
    void AddRecruit(const STPartyRecruitInfo& record, bool refresh);
    void RemoveRecruit(uint32_t recruitId);
    void ShowRecruitList(int32_t category, bool levelFilter, uint32_t low, uint32_t high, uint32_t mazeId);
    bool HasOwnRecruit(uint32_t characterId) const;
    void ShowRecruitMembersPopup(const std::vector<STPartyMemberInfo>& members, uint32_t leaderId) const;
    const RecruitPosting* FindRecruit(uint32_t recruitId) const;
    size_t GetRecruitCount() const;
    const ListFilter& GetListFilter() const { return m_filter; }
    // The own party's posting starts counting down from its seconds.
    void StartOwnPosting(uint32_t recruitId, int32_t seconds);
    void StopOwnPosting() { m_ownPosting.running = false; }
    const Countdown& GetOwnPosting() const { return m_ownPosting; }

    // The waiting list.
    void ReceiveAwaiterList(const std::vector<STPartyAwaiterInfo>& awaiters);
    void AddAwaiter(const STPartyAwaiterInfo& record, bool refresh);
    void RemoveAwaiter(uint32_t characterId);
    void ShowAwaiterList() const;
    void ShowFilteredAwaiterList(uint32_t low, uint32_t high, uint32_t mazeId) const;
    const AwaiterEntry* FindAwaiter(uint32_t characterId) const;
    size_t GetAwaiterCount() const { return m_awaiters.size(); }
    void StartOwnWaiting(uint32_t characterId, int32_t seconds);
    const Countdown& GetOwnWaiting() const { return m_ownWaiting; }
    // The local player is no longer on the waiting list (it is in a party now).
    void ClearAwaitingFlag() { m_ownWaiting.running = false; }
    // The distinct non-zero maze ids, ascending, of all postings (mode 0) or of the waiting list (mode 1).
    void CollectMazeIds(int32_t mode, std::vector<uint32_t>& out) const;

    // Applications to the own posting.
    void ReceiveApplyList(const std::array<STPartyApplyInfo, kMaxApplications>& records);
    void ReceiveApplyNotice(const STPartyApplyInfo& record);
    void RemoveApplication(uint32_t characterId);
    void UpdateApplication(uint32_t characterId, int32_t level, int32_t mapId);
    void ClearApplications(bool clearDialog);
    const ApplicationEntry* FindApplication(uint32_t characterId) const;
    // By character id, ascending.
    const std::map<uint32_t, std::unique_ptr<ApplicationEntry>>& GetApplications() const { return m_applications; }
    // The applicant's location id.
    static int32_t ApplicantMap(const STPartyApplyInfo& record) { return record.member.values[0]; }
    size_t GetApplicationCount() const { return m_applications.size(); }
    void UpdateApplicantMark() const;

    // Per frame of the play scene: the penalty, the postings' and waiting players' times and the applications'
    // minutes.
    void UpdateFrame(float frameTime);
    // Per frame of the application: the own posting's and the own waiting registration's countdowns.
    void UpdateCountdowns(float frameTime);
    void RefreshPartySearchDialog() const;

private:
    void ClearRecruits();
    void ClearAwaiters() { m_awaiters.clear(); }
    void AgeRecruitsAndAwaiters(float frameTime);
    void UpdateApplicationTimes();
    void StoreApplication(const STPartyApplyInfo& record);
    void StopOwnWaiting();
    // True when the countdown reached its end on this frame.
    bool AdvanceCountdown(Countdown& countdown, float frameTime, int32_t page, bool needsPrevious);
    void ShowAwaiters(bool filtered, uint32_t low, uint32_t high, uint32_t mazeId) const;
    int64_t Now() const;

    IPartyMatchingView* m_view = nullptr;
    int32_t m_searchPage = 0;
    Countdown m_ownPosting;
    Countdown m_ownWaiting;
    std::vector<SPartyInfo> m_matched;
    bool m_matchedParty = false;
    bool m_mazeCleared = false;
    bool m_backFromClearedMaze = false;
    bool m_penaltyRunning = false;
    float m_penaltyTime = 0.0f;
    std::array<std::map<uint32_t, std::unique_ptr<RecruitPosting>>, kCategoryCount> m_postings;
    ListFilter m_filter;
    std::map<uint32_t, std::unique_ptr<AwaiterEntry>> m_awaiters;
    std::map<uint32_t, std::unique_ptr<ApplicationEntry>> m_applications;
};
