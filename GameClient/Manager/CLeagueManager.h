#pragma once
// The player's league: members, applicants, records and league skills.
// Start-up and shutdown already call it; its features grow with their subsystem.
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
        // The server time in seconds; 0 while the server clock is not set.
        std::function<int64_t()> serverTime;
        // Sets refresh bits of the league window when it exists.
        std::function<void(uint32_t bits)> refreshLeagueWindow;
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
    // The card (emblem) of the own league, when the id is its id.
    void ChangeCard(uint32_t leagueId, int32_t cardId);
    STLeagueInfo& EditMyLeague() { return m_myLeague; }

    // A league invitation for the local player, kept until the player answers the box that asks.
    void ReceiveInvite(uint32_t leagueId, uint32_t inviterId, uint32_t invitedId, const char16_t* inviterName,
                       const char16_t* invitedName, const char16_t* leagueName);
    // The box's answer: button 0 joins, any other declines; the invitation is gone either way.
    bool AnswerInvitation(int32_t button);
    bool HasPendingInvitation() const { return m_invitation.pending; }
    bool IsInvitationBoxShown() const { return m_invitation.boxShown; }
    uint32_t GetInvitationLeagueId() const { return m_invitation.leagueId; }

    // Once a frame of the play scene: the league notice at the first frame, the invitation box and the board-post
    // cool-down.
    void Update(float frameTime);
    // The seconds before the local player may post on the league board again.
    int64_t GetBoardCoolDown() const { return m_boardCoolDown; }
    void SetBoardCoolDown(int64_t seconds);
    // The cool-down that follows a board post made at the given server time.
    int64_t BoardCoolDownAfter(int64_t postTime) const;
    bool IsNoticeShown() const { return m_noticeShown; }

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
    int64_t ServerTime() const { return m_services.serverTime ? m_services.serverTime() : 0; }

    Invitation m_invitation;
    int64_t m_boardCoolDown = 0;
    float m_coolDownAccumulator = 0.0f;
    bool m_noticeShown = false;
};
