#pragma once
// The supporters (helper companions): the local player's own helpers with their summon cool-downs and extra
// stats, the helpers summoned into the world by the local player and its party (by helper id, with the player
// who summoned each) and the auto-summon switch. The helper messages fill it; the frame counts the cool-downs
// down.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameClient/Network/Records/HelperRecords.h"

class CHelperDatacontroller
{
public:
    // Every own helper waits this long after a summon or a dismissal by the local player.
    static constexpr int32_t kSummonCooldownMs = 10000;
    static constexpr size_t kExtraStatCount = 77;
    // A summoned helper is named after itself and the player who summoned it, within this many characters.
    static constexpr size_t kHelperNameLength = 63;

    struct OwnHelper
    {
        STHelperInfo info;
        int32_t cooldownMs = 0;
        std::array<int32_t, kExtraStatCount> extraStats{};
    };

    // A helper in the world: its id, and the level and name of the player who summoned it.
    struct FriendHelper
    {
        uint32_t objectId = 0;
        uint8_t level = 0;
        std::u16string name;
        // The player whose supporter it is.
        uint32_t ownerId = 0;
        // Its tb_Helper row, whose kind is the class the party frame pictures it by.
        uint32_t helperId = 0;
    };

    static CHelperDatacontroller& GetInstance();

    // The own list afresh from the list message, sorted, with its auto-summon switch.
    void LoadHelpers(const STHelperListInfo& list);
    void AddHelper(const STHelperInfo& info);
    // By each helper's place in the list (its order byte), ascending; helpers of the same place keep theirs.
    void SortHelpers();
    // The reply to a reorder: both own helpers take their new places and the list is sorted again. False, and
    // nothing changes, when either is not an own helper.
    bool ChangeOrder(const STHelperOrderInfo& order);
    // Null when the local player owns no helper of that id.
    const OwnHelper* FindHelper(int32_t helperId) const;

    // Whether an own helper may be summoned now, the first check that refuses deciding.
    enum class SummonState : int32_t
    {
        kMaySummon = 0,
        kAlreadySummoned = 1,
        kZoneForbids = 2,
        kNotInPlay = 3,
        kPartyFull = 4,
        kCoolingDown = 5,
        kUnknownHelper = 6,
    };
    SummonState GetSummonState(int32_t helperId) const;
    // The helper the summon key calls next: the first own helper in list order that is not summoned, unless the
    // world or the party refuses it; its cool-down may still run. Null when there is none.
    const OwnHelper* FindNextSummonable() const;
    // How many helpers the party holds, and how many it may hold (three places less one per player).
    void GetSummonCapacity(int32_t& helpers, int32_t& limit) const;
    static bool IsSummoned(const OwnHelper& helper) { return helper.info.value5 != 0; }
    // Helpers are summoned only while the play scene is the current one; the scenes lie above the controller,
    // so start-up hands it the question.
    void SetPlaySceneQuery(bool (*isPlaySceneCurrent)()) { m_isPlaySceneCurrent = isPlaySceneCurrent; }
    const std::vector<OwnHelper>& GetHelpers() const { return m_helpers; }
    // The own helper of the record's id takes the record; nothing for a helper the player does not own.
    void UpdateHelper(const STHelperInfo& info);
    // The helpers other players offer for support, as the server last listed them.
    void SetSupportList(const std::vector<STHelperSupportEntry>& entries) { m_supportList = entries; }
    const std::vector<STHelperSupportEntry>& GetSupportList() const { return m_supportList; }
    // Each listed helper's extra stats start from 0 and take the listed values.
    void ApplyUserStats(const STHelperStatUpdate& update);
    // A helper summoned or dismissed: the summoner's own helpers cool down, a summoned helper enters the world's
    // list (its entry is returned), a dismissed one leaves it (null).
    const FriendHelper* ApplySummon(const STHelperSummonInfo& summon);
    // The frame's elapsed milliseconds off every cool-down, down to 0.
    void UpdateCooldowns(float elapsedMs);
    bool IsAutoSummon() const { return m_autoSummon; }
    void SetAutoSummon(bool on) { m_autoSummon = on; }

    // Null when no helper in the world has the id.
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

    // The name a summoned helper shows: its own, then its summoner's in brackets, cut to kHelperNameLength.
    static std::u16string SummonedName(const std::u16string& helperName, const std::u16string& summonerName);

private:
    OwnHelper* FindOwnHelper(int32_t helperId);
    bool IsPlaySceneCurrent() const;

    std::vector<OwnHelper> m_helpers;
    std::vector<STHelperSupportEntry> m_supportList;
    std::map<uint32_t, FriendHelper> m_friendHelpers;
    bool m_autoSummon = false;
    bool m_hasOwnSupportHelper = false;
    bool (*m_isPlaySceneCurrent)() = nullptr;
};
