#pragma once
// The party of the local player: the process-wide party object, always present, that scripts reach as
// "PartyHandler". Its members and leader grow with the party features; until then the party is empty.
#include <cstddef>
#include <cstdint>
#include <set>

class CParty
{
public:
    static CParty& GetInstance();

    // Whether the local player is in a party.
    bool IsParty() const { return m_memberCount != 0; }
    size_t GetMemberCount() const { return m_memberCount; }
    // Whether the object id is a member's, other than the excluded one (-1: none excluded).
    bool IsPartyMember(uint32_t objectId, uint32_t excluded = 0xFFFFFFFFu) const;
    // The party's members by object id, as the party messages give them.
    void SetMembers(const std::set<uint32_t>& members);

private:
    size_t m_memberCount = 0;
    std::set<uint32_t> m_members;
};
