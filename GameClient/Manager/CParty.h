#pragma once
// The party of the local player: the process-wide party object, always present, that scripts reach as
// "PartyHandler". Its members and leader grow with the party features; until then the party is empty.
#include <cstddef>

class CParty
{
public:
    static CParty& GetInstance();

    // Whether the local player is in a party.
    bool IsParty() const { return m_memberCount != 0; }
    size_t GetMemberCount() const { return m_memberCount; }

private:
    size_t m_memberCount = 0;
};
