#pragma once
// The player's league: members, applicants, records and league skills.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameClient/Network/Records/LeagueRecords.h"

class CLeagueManager
{
public:
    static constexpr uint8_t kMasterGrade = 100;
    static constexpr int32_t kGradeCount = 9;

    virtual ~CLeagueManager() = default;

    static CLeagueManager& GetInstance();

    // What the manager asks of the layers above it, handed in by start-up: the league inventory window takes
    // its number of slots (when the in-game panel has the window).
    struct Services
    {
        std::function<void(int32_t slotCount)> setInventorySlotCount;
        // The server clock in seconds; 0 while the client does not know it.
        std::function<int64_t()> serverTime;
        // A UI text with "{0}", "{1}", ... replaced by the arguments (empty when the text is missing).
        std::function<std::u16string(uint16_t textId, const std::vector<std::u16string>& args)> formatText;
        // The league window (when the in-game panel has it): whether it is open, its board.
        std::function<bool()> isLeagueWindowOpen;
        // Sets refresh bits of the league window when it exists.
        std::function<void(uint32_t bits)> refreshLeagueWindow;
        std::function<void()> refreshLeagueBoard;
    };
    void SetServices(Services services) { m_services = std::move(services); }

    void Reset();
    void Release();

    // The league the server reports the local player in; from then on the player is in a league, and the
    // league inventory window has the slots of the league's level.
    void SetMyLeagueInfo(const STLeagueInfo* info);
    // The player is in no league any more; the members go with the league.
    void ResetLeagueInfo();
    bool IsInLeague() const { return m_inLeague; }
    const STLeagueInfo& GetMyLeague() const { return m_myLeague; }

    // Stores or replaces a member of the own league by its character id.
    void SetMembers(const STLeagueMemberInfo* member);
    void RemoveMember(uint32_t charId) { m_members.erase(charId); }
    void ClearMembers() { m_members.clear(); }
    const STLeagueMemberInfo* FindMember(uint32_t charId) const;
    // A member who came into sight is online in the world and channel given; nothing for a non-member.
    void SetMemberLocation(uint32_t charId, uint16_t worldId, uint8_t channel);

    // The value of the league skill of a slot (0 while the league has none there); the league's skill
    // messages set it.
    int32_t GetLeagueSkillValue(int32_t slot) const;
    void SetLeagueSkillValue(int32_t slot, int32_t value) { m_skillValues[slot] = value; }

    bool IsLeagueMaster(uint32_t charId) const;
    // Whether the member may use any of the rights: the master always, another member by its grade's mask.
    bool HasAuthority(uint32_t charId, uint32_t rights) const;
    bool GradeHasRight(int32_t grade, uint32_t rights) const;
    // The member limit of a league level from the league table; 0 for a level without a row.
    static int32_t FindGlobalEntryValue(int32_t level);
    // The league inventory's slot count at a league level from the league table; 0 for a level without a row.
    static int32_t FindInventorySlotCount(int32_t level);

    // The leagues outside the player's own: the league list and search results, the leagues the player applied
    // to; and of the own league its applicants, board, history and the board-post cool-down.
    static constexpr int64_t kApplicationLifetime = 86'400;
    static constexpr uint32_t kRecordsRefreshBit = 0x20;

    // A board post with the age number the league window last showed for it.
    struct BoardEntry
    {
        STLeagueBoardInfo post;
        int32_t shownAge = 0;
    };
    // One line of the league history, ready to show.
    struct HistoryEntry
    {
        int64_t time = 0;
        std::u16string text;
    };

    // Stores or replaces an applicant by character id; an application a day old or older by the server clock is
    // refused.
    void AddApplicant(const STLeagueApplicantInfo* applicant);
    void DeleteApplicant(uint32_t charId) { m_applicants.erase(charId); }
    void ClearApplicants() { m_applicants.clear(); }
    const STLeagueApplicantInfo* FindApplicant(uint32_t charId) const;
    const std::map<uint32_t, STLeagueApplicantInfo>& GetApplicants() const { return m_applicants; }
    // Set while applicants have arrived that the applicant dialog has not shown.
    void SetNewApplicant(bool on) { m_newApplicant = on; }
    bool HasNewApplicant() const { return m_newApplicant; }

    // Stores a league of the list or search result, or updates the listed league of that id.
    void ReceiveLeagueList(const STLeagueListEntry* entry);
    void ClearLeagueList() { m_leagueList.clear(); }
    // The listed league of that id; null when it is not listed.
    const STLeagueInfo* GetApplication(int32_t leagueId) const;
    const std::map<int32_t, STLeagueInfo>& GetLeagueList() const { return m_leagueList; }
    void AddAppliedLeague(int32_t leagueId);
    bool IsAppliedLeague(int32_t leagueId) const;
    void ClearAppliedLeagues() { m_appliedLeagues.clear(); }
    const std::vector<int32_t>& GetAppliedLeagues() const { return m_appliedLeagues; }

    // Stores a board post, or overwrites the post of that id (which keeps its shown age).
    void SetBoard(const STLeagueBoardInfo* post);
    void ClearBoard() { m_board.clear(); }
    const std::map<uint32_t, BoardEntry>& GetBoard() const { return m_board; }
    // The league window keeps the age number it drew for a post.
    void SetShownAge(uint32_t postId, int32_t age);
    // The number a post's age is shown with: whole days, else whole hours, else minutes (at least 1).
    static int32_t BoardAgeNumber(int64_t elapsedSeconds);
    // The seconds before the local player may post on the league board again.
    int64_t GetBoardCoolDown() const { return m_boardCoolDown; }
    void SetBoardCoolDown(int64_t seconds);
    // The cool-down that follows a board post made at the given server time: 1,800 s less the seconds since, never
    // below 0 (the present is the server clock, 0 while it is unknown).
    int64_t BoardCoolDownAfter(int64_t postTime) const;

    // Appends the history line of a record and marks the league window's history for a redraw.
    void UpdateRecords(const STLeagueRecordInfo* record);
    // Newest first; lines of equal time keep their order.
    void SortHistory();
    void DeleteAllLeagueHIstory();
    const std::vector<HistoryEntry>& GetHistory() const { return m_history; }
    // The name of a position: the fixed texts, the league's own names of positions 1 to 3, the master's; empty
    // outside a league or for another grade.
    void GetLeagueText(int32_t grade, std::u16string& text) const;

    // The league's figures as the server updates them (the gold kept within what the windows show).
    void UpdateFigures(const STLeagueInfoUpdate& figures);
    void AddExperience(int64_t gained) { m_myLeague.value4 += gained; }

    // The eight league skills, one per slot (1 to 8): each describes its learned level, or the slot's lowest
    // level while nothing is learned, and the values of the next level.
    static constexpr int32_t kSkillSlotCount = 8;
    static constexpr uint32_t kSkillsRefreshBit = 0x10;
    struct LeagueSkill
    {
        int32_t skillId = 0;
        bool enabled = false;
        int32_t nextValueA = 0;
        uint8_t requirement = 0;
        int32_t nextValueB = 0;
        uint32_t currentLevel = 0;
        uint32_t maxLevel = 0;
        bool learned = false;
        bool maxed = false;
    };
    // Every slot takes its lowest level from the skill table, not learned.
    void InitLeagueSkills();
    // The skill of that slot and level is learned; a level without a row is logged.
    void LearnLeagueSkill(int32_t slot, uint8_t level);
    // The skill of that id is learned, with the values of its next level (or its own at the top level).
    void ReceiveSkillLearn(int32_t skillId);
    // The total skill points of the league's level and those below it.
    void ReceiveLevelUp();
    void ClearLeagueSkills();
    const LeagueSkill* FindLeagueSkill(int32_t slot) const;
    bool IsLeagueSkillActive(int32_t slot) const;
    int32_t GetTotalSkillPoints() const { return m_totalSkillPoints; }
    // The level, skill points and skill slot values of a level-up (slots 1 to 8 in order).
    void SetLevelAndSkills(uint8_t level, uint8_t skillPoints, const std::array<uint8_t, kSkillSlotCount>& slots);
    // A learned skill's money and skill points (the gold kept within what the windows show).
    void SetFundsAndSkillPoints(int64_t gold, uint8_t skillPoints);

    // The server clock in seconds; 0 while it is not known.
    int64_t ServerTime() const { return m_services.serverTime ? m_services.serverTime() : 0; }
    // Every frame of the play scene: expired applications go, the open league window's board is redrawn when a
    // post's age number changed, and the board-post cool-down counts down by whole seconds.
    void Update(float frameTime);

private:
    std::u16string FormatText(uint16_t textId, const std::vector<std::u16string>& args) const;
    std::u16string HistoryText(const STLeagueRecordInfo& record) const;
    void ExpireApplicants(int64_t now);
    void RefreshBoardAges(int64_t now) const;
    void CountDownBoardCoolDown(float frameTime);

private:
    STLeagueInfo m_myLeague;
    std::map<uint32_t, STLeagueMemberInfo> m_members;
    bool m_inLeague = false;
    std::map<int32_t, int32_t> m_skillValues;
    Services m_services;
    std::map<int32_t, LeagueSkill> m_skills;
    int32_t m_totalSkillPoints = 0;
    std::map<uint32_t, STLeagueApplicantInfo> m_applicants;
    std::map<uint32_t, BoardEntry> m_board;
    std::vector<HistoryEntry> m_history;
    std::map<int32_t, STLeagueInfo> m_leagueList;
    std::vector<int32_t> m_appliedLeagues;
    bool m_newApplicant = false;
    int64_t m_boardCoolDown = 0;
    float m_coolDownAccumulator = 0.0f;
};
