#pragma once
// The client's copy of the player's social relations: the friend list (with the friend requests that wait for the
// player's answer), the block list, the recommended users, the six recruit lists (one per class) and the results
// of a name search. The FRIEND messages fill and edit the lists; other features ask whether a character is a
// friend, blocked or a stranger. Every frame the requests whose answer time has run out are declined.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameClient/Manager/CommunityBlockInfo.h"
#include "GameClient/Manager/CommunityFriendInfo.h"
#include "GameClient/Manager/CHelperDatacontroller.h"

struct STBlockInfo;
struct STFriendFindEntry;
struct STFriendInfo;
struct STRecommendInfo;
struct STRecruitInfo;

class CCommunityManager
{
public:
    static constexpr size_t kRecruitClassCount = 6;
    // What the manager asks of the layers above it, handed in by start-up; each does nothing while unset.
    struct Services
    {
        // A UI text by its id (empty without a row).
        std::function<std::u16string(uint16_t textId)> text;
        // The server time in seconds while the server clock is set, else 0.
        std::function<int64_t()> serverTime;
        // The friend-request alarm of the notification bar, with the number of waiting requests.
        std::function<void(int32_t count)> raiseRequestAlarm;
        // The community dialog: whether it exists, its redraw, its recruit state and its recruit page list.
        std::function<bool()> hasDialog;
        std::function<void()> refreshDialog;
        std::function<void(uint8_t registered)> setRecruitCondition;
        std::function<void()> beginRecruits;
        std::function<void(const std::vector<CommunityFriendInfo>& entries)> addRecruits;
        std::function<void()> endRecruits;
    };

    virtual ~CCommunityManager() = default;

    static CCommunityManager& GetInstance();
    // The support companions' store lives as long as the manager.
    CHelperDatacontroller& GetHelperData() { return m_helperData; }
    void SetServices(Services services) { m_services = std::move(services); }
    // The server time in seconds, 0 while the server clock is not set.
    int64_t GetServerTime() const { return m_services.serverTime ? m_services.serverTime() : 0; }

    // Every frame: declines the requests whose deadline has passed on the server clock.
    void Update();
    // Every list empties and the flags reset: a character chosen for play starts without the last one's relations.
    void Clear();

    // The friend list as the server sends it; the local player's own entry is skipped. Waiting requests raise the
    // request alarm, or are declined at once while the player takes no friend requests.
    bool ReceiveFriendList(const std::vector<STFriendInfo>& records);
    // The first entry with the record's id takes the record.
    void UpdateFriendInfo(const STFriendInfo& record);
    // False when the character is listed already.
    bool AddFriend(const STFriendInfo& record);
    bool AddFriend(const CommunityFriendInfo& entry);
    // False when the character is not listed.
    bool DeleteFriend(uint32_t characterId);
    bool ReceiveBlockList(const std::vector<STBlockInfo>& records);
    // The character stops being a friend, then is blocked; false when it was blocked already.
    bool AddBlock(const STBlockInfo& record);
    // Removes the first block entry of exactly that name; false when none.
    bool DeleteBlock(const std::u16string& name);
    // Users who are friends or blocked are not recommended.
    bool ReceiveRecommendList(const std::vector<STRecommendInfo>& records);
    void RemoveRecommended();
    // Class n goes to recruit list n - 1; a record of another class has no list and is skipped.
    bool ReceiveRecruitList(const std::vector<STRecruitInfo>& records);
    bool ReceiveFindResult(const std::vector<STFriendFindEntry>& records);
    void ClearFindResults() { m_findResults.clear(); }

    // Answers no to every friend request that waits for the player's answer (with a local player only); the
    // entries stay until the server's reply changes them.
    void DeclineAllPendingRequests() const;
    // Answers no to the entry's request in the local player's name; false without a local player.
    bool DeclineRequest(const CommunityFriendInfo& entry) const;
    // Whether the player takes friend requests (the game option "FriendRequestRecv"); off, they are declined.
    static bool AcceptsFriendRequests();

    const CommunityFriendInfo* FindFriend(uint32_t characterId) const;
    // Exact, case-sensitive.
    const CommunityFriendInfo* FindFriendByName(const std::u16string& name) const;
    const CommunityBlockInfo* FindBlock(uint32_t characterId) const;
    const CommunityBlockInfo* FindBlockByName(const std::u16string& name) const;
    const CommunityFriendInfo* FindRecommended(uint32_t characterId) const;
    // Searched from class 1 to class 6.
    const CommunityFriendInfo* FindRecruit(uint32_t characterId) const;
    bool IsFriend(uint32_t characterId) const { return FindFriend(characterId) != nullptr; }
    bool IsBlocked(uint32_t characterId) const { return FindBlock(characterId) != nullptr; }
    bool IsStranger(uint32_t characterId) const { return !IsFriend(characterId) && !IsBlocked(characterId); }
    // The number of friend requests waiting for the player's answer.
    int32_t CountPendingRequests() const;

    // Fills the community dialog's recruit page: class 0 is every class; levels 0 and 0 are every level.
    void ShowRecruitList(uint8_t classId, uint8_t minLevel, uint8_t maxLevel) const;
    void RefreshCommunityDialog() const;
    void RefreshRecruitPage(uint8_t registered) const;
    // The entry's location texts from the tables: "offline", the district, or the maze's portal and name.
    void SetLocationText(CommunityFriendInfo& entry) const;

    const std::vector<CommunityFriendInfo>& GetFriendList() const { return m_friendList; }
    const std::vector<CommunityBlockInfo>& GetBlockList() const { return m_blockList; }
    const std::vector<CommunityFriendInfo>& GetRecommendList() const { return m_recommendList; }
    const std::vector<CommunityFriendInfo>& GetRecruitList(size_t classIndex) const
    {
        return m_recruitLists.at(classIndex);
    }
    const std::vector<CommunityFriendInfo>& GetFindResults() const { return m_findResults; }
    bool IsFriendListLoaded() const { return m_friendListLoaded != 0; }
    bool IsBlockListLoaded() const { return m_blockListLoaded != 0; }
    bool WereRecommendationsPurged() const { return m_recommendPurged != 0; }
    bool HaveRecommendationsChanged() const { return m_recommendChanged != 0; }
    // The community dialog clears it once it has redrawn.
    void ClearRecommendationsChanged() { m_recommendChanged = 0; }
    uint32_t GetLastRecommendTick() const { return m_lastRecommendTick; }

    // Test set-up: the character is a friend (or blocked), or is no longer.
    void SetFriend(uint32_t characterId, bool on);
    void SetBlocked(uint32_t characterId, bool on);


private:
    CommunityFriendInfo MakeEntry(const STFriendInfo& record) const;
    void RaiseRequestAlarm(int32_t count) const;
    void SortFriends();
    void SortBlocks();

    uint8_t m_friendListLoaded = 0;
    uint8_t m_blockListLoaded = 0;
    uint8_t m_recommendPurged = 0;
    uint8_t m_recommendChanged = 0;
    uint32_t m_lastRecommendTick = 0;
    std::vector<CommunityFriendInfo> m_friendList;
    std::vector<CommunityBlockInfo> m_blockList;
    std::vector<CommunityFriendInfo> m_recommendList;
    std::array<std::vector<CommunityFriendInfo>, kRecruitClassCount> m_recruitLists;
    std::vector<CommunityFriendInfo> m_findResults;
    Services m_services;
    CHelperDatacontroller m_helperData;
};
