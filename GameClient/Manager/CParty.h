#pragma once
// The party of the local player: the process-wide party object, always present, that scripts reach as
// "PartyHandler": its member entries in the order they joined and the leader's id (-1 without a leader).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GameClient/Manager/SPartyInfo.h"

class CMonster;

class CParty
{
public:
    static constexpr uint32_t kNoLeader = 0xFFFFFFFFu;

    static CParty& GetInstance();

    // Whether the local player is in a party: a leader or any member.
    bool IsParty() const { return m_leaderId != kNoLeader || !m_members.empty(); }
    size_t GetMemberCount() const { return m_members.size(); }
    // The entry at that position (0 joined first), null past the end.
    const SPartyInfo* GetMember(size_t index) const;
    const SPartyInfo* FindPartyMember(uint32_t memberId) const;
    // Appends an entry as the party messages add a member; an id already listed replaces its entry.
    void AddMember(const SPartyInfo& member);
    // Removes the member; the local player's own id ends the whole party.
    void DeletePartyUser(uint32_t memberId);
    void DeleteParty();
    // Only while the local player exists.
    void ChangePartyLeader(uint32_t memberId);
    // 1 when the local player leads the party, else 0.
    int32_t IsPartyLeader() const;
    // 1 when another member than the excluded one (kNoLeader: the local player) has that id, else 0.
    int32_t IsPartyMember(uint32_t memberId, uint32_t excluded = kNoLeader) const;
    uint32_t GetPartyLeaderID() const { return m_leaderId; }
    // A supporter monster joins the list once, as an entry of kind 2.
    void AddHelperMember(const CMonster& monster);
    // The party dialog and the HUD party frames are drawn again; counted until they exist.
    void RefreshPartyUI() { ++m_refreshCount; }
    int32_t GetRefreshCount() const { return m_refreshCount; }

private:
    std::vector<SPartyInfo> m_members;
    uint32_t m_leaderId = kNoLeader;
    int32_t m_refreshCount = 0;
};
