#pragma once
// Friend, block and recruit lists with their timed entries.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameClient/Manager/CommunityFriendInfo.h"

class CCommunityManager
{
public:
    virtual ~CCommunityManager() = default;

    static CCommunityManager& GetInstance();

    void Update();
    // Every list empties: a character chosen for play starts without the last one's relations.
    void Clear();

    // The players known as friends and those on the block list, by object id.
    bool IsFriend(uint32_t objectId) const { return m_friends.contains(objectId); }
    bool IsBlocked(uint32_t objectId) const { return m_blocked.contains(objectId); }
    void SetFriend(uint32_t objectId, bool on) { Mark(m_friends, objectId, on); }
    void SetBlocked(uint32_t objectId, bool on) { Mark(m_blocked, objectId, on); }
    // The friend list as the option filters ask it: by object id, and by character name.
    bool FindFriend(uint32_t objectId) const { return IsFriend(objectId); }
    bool FindFriendByName(const std::u16string& name) const { return m_friendNames.contains(name); }
    void SetFriendName(const std::u16string& name, bool on)
    {
        if (on)
            m_friendNames.insert(name);
        else
            m_friendNames.erase(name);
    }

    // A friend entry the server listed; false when the character is listed already. The entry counts as a
    // friend by id and by name.
    bool AddFriend(const CommunityFriendInfo& entry);
    // The friend entry of the character, or null.
    const CommunityFriendInfo* FindFriendEntry(uint32_t characterId) const;
    const std::vector<CommunityFriendInfo>& GetFriendList() const { return m_friendList; }
    // Answers no to every friend request that waits for the player's answer (with a local player only); the
    // entries stay until the server's reply changes them.
    void DeclineAllPendingRequests() const;

    // The block list as the chat asks it: by object id, and by character name.
    bool FindBlock(uint32_t objectId) const { return IsBlocked(objectId); }
    bool FindBlockByName(const std::u16string& name) const { return m_blockedNames.contains(name); }
    void SetBlockedName(const std::u16string& name, bool on)
    {
        if (on)
            m_blockedNames.insert(name);
        else
            m_blockedNames.erase(name);
    }

private:
    static void Mark(std::set<uint32_t>& list, uint32_t objectId, bool on)
    {
        if (on)
            list.insert(objectId);
        else
            list.erase(objectId);
    }

    std::set<uint32_t> m_friends;
    std::set<uint32_t> m_blocked;
    std::set<std::u16string> m_friendNames;
    std::vector<CommunityFriendInfo> m_friendList;
    std::set<std::u16string> m_blockedNames;
};
