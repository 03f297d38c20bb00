#pragma once
// The party of the local player: the process-wide party object, always present, that scripts reach as
// "PartyHandler". It keeps its members by object id in list order (players, and supporter monsters as kind-2
// entries); the received party messages fill it. Until they exist, the party is empty.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMonster;

class CParty
{
public:
    static constexpr uint8_t kMemberKindPlayer = 1;
    static constexpr uint8_t kMemberKindHelper = 2;
    struct Member
    {
        uint8_t kind = kMemberKindPlayer;
        uint32_t objectId = 0;
        bool operator==(const Member&) const = default;
    };

    static CParty& GetInstance();

    // Whether the local player is in a party.
    bool IsParty() const { return !m_members.empty(); }
    size_t GetMemberCount() const { return m_members.size(); }
    // Whether the id is a member other than `exclude` (0xFFFFFFFF excludes no one).
    bool IsPartyMember(uint32_t objectId, uint32_t exclude) const;
    void AddMember(uint32_t objectId);
    // A supporter monster joins the list once.
    void AddHelperMember(const CMonster& monster);
    void ClearMembers() { m_members.clear(); }
    const std::vector<Member>& GetMembers() const { return m_members; }
    // The party dialog and the HUD party frames are drawn again; counted until they exist.
    void RefreshPartyUI() { ++m_refreshCount; }
    int32_t GetRefreshCount() const { return m_refreshCount; }

private:
    std::vector<Member> m_members;
    int32_t m_refreshCount = 0;
};
