#pragma once
// The supporters (helper companions) of the local player and of its friends. The process-wide instance keeps
// the friends' supporter records by object id; the supporter messages fill it.
#include <cstdint>
#include <map>
#include <string>

class CHelperDatacontroller
{
public:
    struct FriendHelper
    {
        uint32_t objectId = 0;
        uint8_t level = 0;
        std::u16string name;
        // The player whose supporter it is.
        uint32_t ownerId = 0;
    };

    static CHelperDatacontroller& GetInstance();

    // Null when no friend's supporter has the id.
    const FriendHelper* FindFriendHelper(uint32_t objectId) const;
    void SetFriendHelper(const FriendHelper& helper) { m_friendHelpers[helper.objectId] = helper; }
    void ClearFriendHelpers() { m_friendHelpers.clear(); }
    // Drops the supporters that a party member lent (the member left the party).
    void RemoveMemberHelpers(uint32_t ownerId)
    {
        std::erase_if(m_friendHelpers, [ownerId](const auto& entry) { return entry.second.ownerId == ownerId; });
    }
    const std::map<uint32_t, FriendHelper>& GetFriendHelpers() const { return m_friendHelpers; }
    // Whether the local player has a support companion of its own; the supporter messages keep it.
    bool HasOwnSupportHelper() const { return m_hasOwnSupportHelper; }
    void SetOwnSupportHelper(bool has) { m_hasOwnSupportHelper = has; }

private:
    std::map<uint32_t, FriendHelper> m_friendHelpers;
    bool m_hasOwnSupportHelper = false;
};
