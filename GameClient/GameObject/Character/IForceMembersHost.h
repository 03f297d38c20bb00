#pragma once
// What a boss directing asks of the local player's force, which sits above the characters: the members in this
// world, who join the directing. Start-up installs the program's host; without one no force member joins.
#include <cstdint>
#include <vector>

class IForceMembersHost
{
public:
    virtual ~IForceMembersHost() = default;
    // The object ids of the force's members who are logged in and in the current world, in the force's member
    // order, then its master's; empty while the local player is in no force.
    virtual std::vector<uint32_t> GetForceMembersHere() const = 0;

    static void Install(IForceMembersHost* host);
    static IForceMembersHost* Get();
};
