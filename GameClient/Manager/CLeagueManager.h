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

struct tb_League_Info;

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
        // The league window (when the in-game panel has it): whether it is open, its refresh bits, its board.
        std::function<bool()> isLeagueWindowOpen;
        std::function<void(uint32_t bits)> refreshLeagueWindow;
        std::function<void()> refreshLeagueBoard;
        // Empties the league inventory window when it exists and has received its slots.
        std::function<void()> clearLeagueInventory;
        // A line of the league channel in the chat window; false without the window.
        std::function<bool(const std::u16string& text)> postLeagueLine;
        // The timed pop-up that asks whether to join a league, its time running from the seconds given; false
        // without the message box.
        std::function<bool(uint16_t popupId, const std::u16string& inviterName, const std::u16string& leagueName,
                           float elapsedSeconds, std::function<bool(int32_t button)> answer)>
            openInvitationBox;
        // Sends the answer to a league invitation.
        std::function<void(int32_t leagueId, int32_t inviterId, int32_t invitedId, const std::u16string& name)>
            acceptInvitation;
        std::function<void(const std::u16string& name, int32_t inviterId, int32_t invitedId, int32_t reason)>
            rejectInvitation;
    };
    void SetServices(Services services) { m_services = std::move(services); }

    void Reset();
    void Release();

    // The league the server reports the local player in; from then on the player is in a league, and the
    // league inventory window has the slots of the league's level.
    void SetMyLeagueInfo(const STLeagueInfo* info);
    // The player is in no league any more; the members go with the league. With `clearInventory` the league
    // inventory window is emptied as well (a refresh of the same league keeps it).
    void ResetLeagueInfo(bool clearInventory = true);
    bool IsInLeague() const { return m_inLeague; }
    const STLeagueInfo& GetMyLeague() const { return m_myLeague; }

    // Stores or replaces a member of the own league by its character id.
    void SetMembers(const STLeagueMemberInfo* member);
    // Removes the member and redraws that player's name plate.
    void RemoveMember(uint32_t charId);
    void ClearMembers();
    const STLeagueMemberInfo* FindMember(uint32_t charId) const;
    STLeagueMemberInfo* FindMember(uint32_t charId);
    const std::map<uint32_t, STLeagueMemberInfo>& GetMembers() const { return m_members; }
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
    // The league table's row of a league level (the rows walked in id order), or null.
    static const tb_League_Info* FindLevelRow(int32_t level);
    // The member limit of a league level from the league table; 0 for a level without a row.
    static int32_t FindGlobalEntryValue(int32_t level);
    // The league inventory's slot count at a league level from the league table; 0 for a level without a row.
    static int32_t FindInventorySlotCount(int32_t level);

    // The master role went from one member to another, named as the members are.
    void ReceiveDelegate(const std::u16string& oldMasterName, const std::u16string& newMasterName);
    // The grade's rights mask and withdrawal value; 0 outside a league or for a grade outside 0 to 8.
    uint32_t GetGradeRights(int32_t grade) const;
    int32_t GetGradeWithdrawal(int32_t grade) const;
    // The shown name of a position (grade); empty outside a league and for an unknown grade.
    void GetLeagueText(int32_t grade, std::u16string& text) const;
    std::u16string GetLeagueText(int32_t grade) const;
    // 5 fixed positions and each custom one that has a name; 0 outside a league.
    int32_t GetPositionCount() const;
    int32_t CountMembersOfGrade(int32_t grade) const;
    // The names of the grade-7 members in id order, separated by ",".
    void GetGradeSevenNames(std::u16string& text) const;
    // The card (emblem) of the listed league of that id, and of the own league when the id is its id.
    void ChangeCard(uint32_t leagueId, int32_t cardId);

    // The league marks a card is made of, in the mark table's order: the symbols and the backgrounds, each with
    // its image file.
    struct LeagueMark
    {
        int32_t markId = 0;
        std::u16string imageFile;
    };
    void LoadLeagueMarks();
    void ClearLeagueMarks();
    const std::vector<LeagueMark>& GetSymbolMarks() const { return m_symbolMarks; }
    const std::vector<LeagueMark>& GetBackgroundMarks() const { return m_backgroundMarks; }
    STLeagueInfo& EditMyLeague() { return m_myLeague; }

    // A league invitation for the local player, kept until the player answers the box that asks.
    void ReceiveInvite(uint32_t leagueId, uint32_t inviterId, uint32_t invitedId, const char16_t* inviterName,
                       const char16_t* invitedName, const char16_t* leagueName);
    // The box's answer: button 0 joins, any other declines; the invitation is gone either way.
    bool AnswerInvitation(int32_t button);
    bool HasPendingInvitation() const { return m_invitation.pending; }
    bool IsInvitationBoxShown() const { return m_invitation.boxShown; }
    uint32_t GetInvitationLeagueId() const { return m_invitation.leagueId; }

    // Once a frame of the play scene: the league notice at the first frame, the invitation box, expired
    // applications, the open league window's board when a post's age number changed, and the board-post cool-down
    // by whole seconds.
    void Update(float frameTime);
    // The seconds before the local player may post on the league board again.
    int64_t GetBoardCoolDown() const { return m_boardCoolDown; }
    void SetBoardCoolDown(int64_t seconds);
    // The cool-down that follows a board post made at the given server time: 1,800 s less the seconds since, never
    // below 0 (the present is the server clock, 0 while it is unknown).
    int64_t BoardCoolDownAfter(int64_t postTime) const;
    bool IsNoticeShown() const { return m_noticeShown; }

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

    // Appends the history line of a record and marks the league window's history for a redraw.
    void UpdateRecords(const STLeagueRecordInfo* record);
    // Newest first; lines of equal time keep their order.
    void SortHistory();
    void DeleteAllLeagueHIstory();
    const std::vector<HistoryEntry>& GetHistory() const { return m_history; }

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
    const std::map<int32_t, LeagueSkill>& GetLeagueSkills() const { return m_skills; }
    bool IsLeagueSkillActive(int32_t slot) const;
    int32_t GetTotalSkillPoints() const { return m_totalSkillPoints; }
    // The level, skill points and skill slot values of a level-up (slots 1 to 8 in order).
    void SetLevelAndSkills(uint8_t level, uint8_t skillPoints, const std::array<uint8_t, kSkillSlotCount>& slots);
    // A learned skill's money and skill points (the gold kept within what the windows show).
    void SetFundsAndSkillPoints(int64_t gold, uint8_t skillPoints);

    // The server clock in seconds; 0 while it is not known.
    int64_t ServerTime() const { return m_services.serverTime ? m_services.serverTime() : 0; }

private:
    std::u16string FormatText(uint16_t textId, const std::vector<std::u16string>& args) const;
    std::u16string HistoryText(const STLeagueRecordInfo& record) const;
    void ExpireApplicants(int64_t now);
    void RefreshBoardAges(int64_t now) const;

private:
    STLeagueInfo m_myLeague;
    std::map<uint32_t, STLeagueMemberInfo> m_members;
    bool m_inLeague = false;
    std::map<int32_t, int32_t> m_skillValues;
    Services m_services;

    struct Invitation
    {
        uint32_t leagueId = 0;
        uint32_t inviterId = 0;
        uint32_t invitedId = 0;
        std::u16string inviterName;
        std::u16string invitedName;
        std::u16string leagueName;
        float startTime = 0.0f;
        float duration = 0.0f;
        bool pending = false;
        bool boxShown = false;
    };
    void PostLeagueNotice();
    void ShowInvitationBox();
    void CountDownBoardCoolDown(float frameTime);
    void RefreshNamePlate(uint32_t charId) const;

    Invitation m_invitation;
    int64_t m_boardCoolDown = 0;
    float m_coolDownAccumulator = 0.0f;
    bool m_noticeShown = false;
    std::map<int32_t, LeagueSkill> m_skills;
    int32_t m_totalSkillPoints = 0;
    std::map<uint32_t, STLeagueApplicantInfo> m_applicants;
    std::map<uint32_t, BoardEntry> m_board;
    std::vector<HistoryEntry> m_history;
    std::map<int32_t, STLeagueInfo> m_leagueList;
    std::vector<int32_t> m_appliedLeagues;
    bool m_newApplicant = false;
    std::vector<LeagueMark> m_symbolMarks;
    std::vector<LeagueMark> m_backgroundMarks;
};
