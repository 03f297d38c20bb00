#pragma once
// The force (raid group): members, their states and buffs.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

class CForceMgr
{
public:
    virtual ~CForceMgr() = default;

    static CForceMgr& GetInstance();

    void Clear();

    // The force's id (0 while the local player is in none) and its members by object id.
    uint32_t GetForceID() const { return m_forceId; }
    void SetForce(uint32_t forceId, const std::set<uint32_t>& members);
    bool FindMember(uint32_t objectId) const { return m_members.count(objectId) != 0; }
    size_t GetMemberCount() const { return m_members.size(); }
    uint32_t GetMasterID() const { return m_masterId; }
    void SetMasterID(uint32_t masterId) { m_masterId = masterId; }
    // Whether the local player leads the force: the master is the local player's object.
    bool IsLeader() const;

    // Whether the district the player is in allows forces (its district row does not disable them).
    static bool CurrentDistrictAllowsForce();
    // Whether the force auto-matching window is open.
    static bool IsAutoMatchingOpen();
    // Whether force play blocks an action now: in a district that allows forces and with the in-game panel, while
    // the local player is in a force or the auto-matching window is open; when asked, the notice pop-up says so.
    bool CheckActionBlocked(bool showNotice) const;
    // Whether the local player may invite the character into a force now: not in a party, in a district that
    // allows forces, master of its force if it has one, the character not yet a member, no auto-matching.
    bool CanInviteToForce(uint32_t charId) const;

    // A member's buff as its character record reports it: the seconds left and the stack count, kept by buff id
    // (a later report replaces the earlier); nothing for a character outside the force.
    struct MemberBuff
    {
        float remaining = 0.0f;
        int32_t stackCount = 0;
        bool operator==(const MemberBuff&) const = default;
    };
    void AddBuff(uint32_t objectId, uint16_t buffId, float remaining, int32_t stackCount);
    // The member's buff ends or is replaced (logged, also when the member had none).
    void DeleteBuff(uint32_t objectId, uint16_t buffId);
    // Null when the member has no such buff.
    const MemberBuff* FindMemberBuff(uint32_t objectId, uint16_t buffId) const;

private:
    uint32_t m_forceId = 0;
    uint32_t m_masterId = 0;
    std::set<uint32_t> m_members;
    std::map<uint32_t, std::map<uint16_t, MemberBuff>> m_memberBuffs;
};
