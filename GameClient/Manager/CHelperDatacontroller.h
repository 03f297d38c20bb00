#pragma once
// The supporters (helper companions): the local player's own helpers with their summon cool-downs and stats,
// the helpers summoned into the world by the local player and its party (in arrival order, with the player who
// summoned each), the friends' support orbs, the player's own orb registration and the auto-summon switch. The
// helper messages fill it; the engine's per-frame callback counts the cool-downs down. The community manager owns
// the one instance.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Manager/PerFrameCallbackHandler.h"
#include "GameClient/Network/Records/HelperRecords.h"

class CHelperDatacontroller : public PerFrameCallbackHandler
{
public:
    // Every own helper waits this long after a summon or a dismissal by the local player.
    static constexpr int32_t kSummonCooldownMs = 10000;
    static constexpr size_t kStatCount = 77;
    // A summoned helper is named after itself and the player who summoned it, within this many characters.
    static constexpr size_t kHelperNameLength = 127;

    // The record as the server sent it (its equipment, its borrowed support orb, its summoned byte and its
    // order), with the stats read into arrays by index and the summon cool-down.
    struct OwnHelper
    {
        STHelperInfo info;
        int32_t cooldownMs = 0;
        std::array<float, kStatCount> baseStats{};
        std::array<float, kStatCount> bonusStats{};
    };

    // A friend's support orb the player may borrow.
    struct SupportOrbEntry
    {
        int32_t friendId = 0;
        int32_t displaySlot = 1;
        uint8_t displayGroup = 0;
        int32_t kind = 0; // 1 an attack orb, 2 a defence orb
        std::u16string name;
        int32_t level = 0;
        float secondaryValue = 0;
        float primaryValue = 0;
        bool usable = true;
    };

    // The player's own support-orb registration.
    struct HelperSupportInfo
    {
        int32_t state = 0; // 0 none, 1 an attack orb, 2 a defence orb
        int64_t endTime = 0;
        bool rewardReady = false;
        uint8_t spare = 0;
        float value = 0;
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

    // The community manager's instance.
    static CHelperDatacontroller& GetInstance();
    CHelperDatacontroller() = default;
    ~CHelperDatacontroller() override = default;

    // Every list empties, the registration and the switch reset, the tick starts again.
    void Clear();
    // The per-frame callback runs the cool-down tick; any other callback does nothing.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // The milliseconds since the previous tick (wrap-safe on the 32-bit tick count) off every cool-down, down to 0.
    void Tick(uint32_t nowMs);

    // The own list afresh from the list message, sorted, with its auto-summon switch.
    void LoadHelperList(const STHelperListInfo& list);
    void AddHelper(const STHelperInfo& info);
    // By each helper's place in the list (its order byte), ascending; helpers of the same place keep theirs.
    void SortByOrder();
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
    static int32_t OrderOf(const OwnHelper& helper) { return helper.info.value6; }
    // The friend whose support orb the helper has borrowed; 0 for none.
    static int32_t BorrowedFriendOf(const OwnHelper& helper) { return helper.info.value1; }
    // 0 no borrowed orb, 1 an attack orb, 2 a defence orb.
    static int32_t BorrowedOrbKindOf(const OwnHelper& helper);
    // Helpers are summoned only while the play scene is the current one; the scenes lie above the controller,
    // so start-up hands it the question.
    void SetPlaySceneQuery(bool (*isPlaySceneCurrent)()) { m_isPlaySceneCurrent = isPlaySceneCurrent; }
    bool IsPlaySceneCurrent() const;
    const std::vector<OwnHelper>& GetHelpers() const { return m_helpers; }
    // The own helper of the record's id takes the record but keeps its place and its cool-down; nothing for a
    // helper the player does not own.
    void UpdateHelper(const STHelperInfo& info);
    // The support orbs friends offer, as the server last listed them.
    void SetSupportList(const std::vector<STHelperSupportEntry>& entries);
    const std::vector<SupportOrbEntry>& GetSupportList() const { return m_supportOrbs; }
    const SupportOrbEntry* FindSupportOrb(int32_t friendId) const;
    // The own registration from the message; null (no registration) leaves it empty.
    void SetSupportInfo(const STHelperSupportInfo* info);
    const HelperSupportInfo& GetSupportInfo() const { return m_supportInfo; }
    // A borrowed orb: the own helper of the reply's id takes its orb block and its stats.
    void UpdateSupportEquip(const STHelperSupportEquipInfo& reply);
    // Each listed helper's base stats start from 0 and take the listed values.
    void UpdateUserStats(const STHelperStatUpdate& update);
    // A helper summoned or dismissed: the summoner's own helpers cool down, a summoned helper enters the world's
    // list (its entry is returned), a dismissed one leaves it (null).
    const FriendHelper* ReceiveSummon(const STHelperSummonInfo& summon);
    void SetAllCooldowns(int32_t ms);
    // Summoned own helpers off, cool-downs 0, the world's list empty (entry into a maze).
    void ResetSummons();
    bool IsAutoSummon() const { return m_autoSummon; }
    void SetAutoSummon(bool on) { m_autoSummon = on; }

    // Null when no helper in the world has the id.
    const FriendHelper* FindSummonedHelper(uint32_t objectId) const;
    // A caller that knows the helper outright: the record of its id is replaced, or the helper joins the end.
    void SetFriendHelper(const FriendHelper& helper);
    void ClearSummonedHelpers() { m_friendHelpers.clear(); }
    // Drops the supporters that a party member lent (the member left the party).
    void RemoveSummonedHelpersOf(uint32_t ownerId)
    {
        std::erase_if(m_friendHelpers, [ownerId](const FriendHelper& helper) { return helper.ownerId == ownerId; });
    }
    // In the order the summons arrived.
    const std::vector<FriendHelper>& GetFriendHelpers() const { return m_friendHelpers; }
    // Whether a helper in the world was summoned by the local player.
    bool HasOwnSummonedHelper() const;

    // The name a summoned helper shows: its own, then its summoner's in brackets, cut to kHelperNameLength.
    static std::u16string SummonedName(const std::u16string& helperName, const std::u16string& summonerName);

private:
    OwnHelper* FindOwnHelper(int32_t helperId);
    // Both stat arrays from the record's lists; an index beyond the arrays is skipped with a log line.
    static void FillStats(OwnHelper& helper, const STHelperInfo& info);
    static void ApplyStats(std::array<float, kStatCount>& stats, const std::vector<STHelperStatInfo>& list);

    uint32_t m_lastTick = 0;
    std::vector<OwnHelper> m_helpers;
    std::vector<SupportOrbEntry> m_supportOrbs;
    HelperSupportInfo m_supportInfo;
    // Every summon message adds its record, so two summons of one object id leave two; a release removes the first.
    std::vector<FriendHelper> m_friendHelpers;
    bool m_autoSummon = false;
    bool (*m_isPlaySceneCurrent)() = nullptr;
};
