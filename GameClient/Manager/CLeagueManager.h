#pragma once
// The player's league: members, applicants, records and league skills.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <functional>
#include <map>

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

private:
    STLeagueInfo m_myLeague;
    std::map<uint32_t, STLeagueMemberInfo> m_members;
    bool m_inLeague = false;
    std::map<int32_t, int32_t> m_skillValues;
    Services m_services;
};
