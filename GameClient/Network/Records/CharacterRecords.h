#pragma once
// The character-information family (the one record family kept long beyond its message and reset in place),
// the out-game records of log-in, server list and character screens, and another character's detail view,
// titles, NPC credit, shop stock and the small play-scene replies.
#include "GameClient/Network/Records/ItemRecords.h"

struct STCharBaseInfo
{
    std::u16string name;
    uint8_t classId = 0;
    uint8_t grade = 0;
    std::array<int16_t, 4> custom{};         // hair style, hair colour, eye texture, body colour
    std::array<int16_t, 4> customOverride{}; // a non-zero entry takes precedence over custom
    bool operator==(const STCharBaseInfo&) const = default;
};

// Five gauges with their maxima, then two speed rates. Pair 0 is health, pair 1 the class resource.
struct STCharStatInfo
{
    std::array<int32_t, 5> gauge{};
    std::array<int32_t, 5> gaugeMax{};
    float moveRate = 1.0f;
    float actionRate = 1.0f;
    QM_RECORD(STCharStatInfo, Rec::Interleaved(r.gauge, r.gaugeMax), r.moveRate, r.actionRate);
};

struct STItemUpgradeInfo
{
    int32_t itemId = -1;
    uint8_t upgrade = 0;
    bool operator==(const STItemUpgradeInfo&) const = default;
};

struct STCharLeagueInfo
{
    int32_t leagueId = 0;
    std::u16string leagueName;
    uint32_t leagueMark = 0; // two league-mark ids, low and high half
    bool operator==(const STCharLeagueInfo&) const = default;
};

struct STPrivateShopInfo
{
    uint8_t state = 0; // 2: the shop is open
    std::u16string title;
    bool operator==(const STPrivateShopInfo&) const = default;
};

struct STCharBuffInfo
{
    int32_t buffId = 0;
    float remaining = 0;
    uint8_t stack = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STCharBuffInfo, r.buffId, r.remaining, r.stack, r.value, r.flag);
};

// One player character. A fresh record names no character; Reset returns it to that state but keeps the
// stats, the title ids and the league of the last message read into it.
struct STCharInfo
{
    static constexpr std::size_t kEquipSlots = 13;

    uint32_t charId = 0xFFFFFFFF;
    STCharBaseInfo base;
    int32_t myRoomId = 0;
    uint8_t level = 1;
    uint8_t reserved = 0;
    STCharStatInfo stats;
    STItemUpgradeInfo shownItem1;
    STItemUpgradeInfo shownItem2;
    std::array<int32_t, kEquipSlots> equipItems = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, kEquipSlots> costumeItems = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t equipValue = 0;
    uint8_t protectState = 0;
    int32_t extraValue = 0;
    int32_t titleId = 0;
    int32_t subTitleId = 0;
    STCharLeagueInfo league;
    STPrivateShopInfo privateShop;
    std::array<int16_t, 3> fp{};
    uint8_t echelonId = 0;
    int32_t echelonValue = 0;
    uint8_t stanceState = 0;
    int32_t stateFlags = 0; // 0x2: built with no health; 0x2000: invisible
    std::vector<STCharBuffInfo> buffs;
    uint8_t lastFlag = 0;

    // The buffs are appended to those already held: read into a fresh or reset record.
    QM_RECORD(STCharInfo, r.charId, Rec::WText<21>(r.base.name), r.base.classId, r.base.grade, r.base.custom,
              r.base.customOverride, r.level, r.reserved, r.myRoomId, r.protectState, r.extraValue,
              r.shownItem1.upgrade, r.shownItem1.itemId, r.shownItem2.upgrade, r.shownItem2.itemId,
              Rec::Interleaved(r.equipItems, r.costumeItems), r.equipValue, r.titleId, r.subTitleId,
              r.league.leagueId, Rec::WText<20>(r.league.leagueName), r.league.leagueMark, r.stats,
              r.privateShop.state, Rec::WText<21>(r.privateShop.title), r.fp, r.echelonId, r.echelonValue,
              r.stanceState, r.stateFlags, Rec::List<int8_t>(r.buffs), r.lastFlag);

    STCharInfo() = default;
    STCharInfo(const STCharInfo&) = default;
    STCharInfo(STCharInfo&&) = default;
    STCharInfo& operator=(const STCharInfo&) = default;
    STCharInfo& operator=(STCharInfo&&) = default;
    // Reset is virtual because the keepers reset a record through the base; one may then be destroyed there too.
    virtual ~STCharInfo() = default;

    virtual void Reset();
    bool IsEmpty() const { return charId == 0xFFFFFFFF; }
};

// Where a character stands. A fresh record is in no world (id -1).
struct STPositionInfo
{
    int16_t worldId = -1;
    int64_t worldKey = 0;
    std::array<float, 3> position{};
    float direction = 0;
    QM_RECORD(STPositionInfo, r.worldId, r.worldKey, r.position, r.direction);
};

struct STCharInfoEx : STCharInfo
{
    STPositionInfo position;
    float superArmor = 0;
    float superArmorMax = 0;

    static constexpr auto Fields = [](auto& r, auto& io) {
        STCharInfo::Fields(r, io);
        io(r.position, r.superArmor, r.superArmorMax);
    };
    bool operator==(const STCharInfoEx&) const = default;

    // Keeps the coordinates; the world becomes 0, not "none".
    void Reset() override;
};

// OTHER_PC_INFOS: the players that came into sight together, counted with 16 bits.
struct STOtherPcInfoList
{
    std::vector<STCharInfoEx> players;
    QM_RECORD(STOtherPcInfoList, Rec::List<int16_t>(r.players));
};

// The local character, kept by the packet parser.
struct STMyCharInfoEx : STCharInfoEx
{
    int32_t exp = 0;
    std::array<int64_t, 4> amounts{}; // money first
    int64_t timeValue = 0;
    std::array<uint8_t, 4> flags{};
    uint8_t accountFlag = 0;
    std::string accountText;
    int32_t value1 = 0;
    int32_t value2 = 0;

    static constexpr auto Fields = [](auto& r, auto& io) {
        STCharInfoEx::Fields(r, io);
        io(r.exp, r.amounts[0], r.flags, r.value1, r.value2, r.amounts[1], r.amounts[2], r.amounts[3],
           Rec::Text<20>(r.accountText), r.accountFlag, r.timeValue);
    };
    bool operator==(const STMyCharInfoEx&) const = default;

    void Reset() override;
};

struct STCharacterListInfo
{
    std::vector<STCharInfo> characters;
    uint32_t selectedCharId = 0;
    QM_RECORD(STCharacterListInfo, Rec::List<int8_t>(r.characters), r.selectedCharId);
};

struct STEnterGameServerResult
{
    int32_t result = 0;
    uint8_t flag = 0;
    STPositionInfo position;
    uint8_t flag2 = 0;
    int32_t value = 0;
    QM_RECORD(STEnterGameServerResult, r.result, r.flag, r.position, r.flag2, r.value);
};

// Log-in, server list and character screens.
struct STServerInfo
{
    int16_t serverId = 0;
    int16_t serverGroup = 0;
    std::string name;
    std::string serverText;
    int32_t state = 0; // load: 0 and 4 red, 1 white, 2 green, 3 orange
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STServerInfo, r.serverId, r.serverGroup, Rec::ClearedText<20>(r.name),
              Rec::ClearedText<512>(r.serverText), r.state, r.value, r.flag);
};

struct STServerListInfo
{
    uint8_t listKind = 0;
    std::vector<STServerInfo> servers;
    QM_RECORD(STServerListInfo, r.listKind, Rec::List<int8_t>(r.servers));
};

struct STLoginResultInfo
{
    int32_t result = 0;
    uint8_t loginFlag = 0;
    std::array<uint8_t, 18> loginData{};
    std::u16string message;
    int32_t value1 = 0;
    uint8_t value2 = 0;
    std::u16string accountName;
    int64_t loginKey = 0;
    uint8_t value3 = 0;
    int16_t value4 = 0;
    uint8_t value5 = 0;
    uint8_t value6 = 0;
    QM_RECORD(STLoginResultInfo, r.result, r.loginFlag, r.loginData, Rec::WText<1025>(r.message), r.value1,
              r.value2, Rec::WText<21>(r.accountName), r.loginKey, r.value3, r.value4, r.value5, r.value6);
};

// The publisher log-in request carries the player's credentials: the request log prints none of it.
struct STXQLoginInfo
{
    static constexpr bool kLogHidden = true;

    std::u16string loginToken;
    std::string macAddress;
    int32_t value1 = 0;
    int32_t value2 = 0;
    uint8_t flag = 0;
    std::string loginText1;
    std::string loginText2;
    int16_t value3 = -1;
    std::string loginText3;
    QM_RECORD(STXQLoginInfo, Rec::WText<1024>(r.loginToken), Rec::Text<17>(r.macAddress), r.value1, r.value2,
              r.flag, Rec::Text<128>(r.loginText1), Rec::Text<129>(r.loginText2), r.value3,
              Rec::Text<Rec::kAnyLength>(r.loginText3));
};

// The sixteen game-option values, as one 64-byte block.
struct STOptionInfo
{
    std::array<int32_t, 16> values{};
    QM_RECORD(STOptionInfo, r.values);
};

struct STSelectCharInfo
{
    uint32_t charId = 0;
    int32_t value1 = 0;
    uint8_t loginFlag = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    QM_RECORD(STSelectCharInfo, r.charId, r.value1, r.loginFlag, r.value2, r.value3);
};

struct STCharSlotChangeInfo
{
    std::array<int32_t, 4> values{};
    uint8_t sourceSlot = 0;
    uint8_t targetSlot = 0;
    QM_RECORD(STCharSlotChangeInfo, r.values, r.sourceSlot, r.targetSlot);
};

struct STCutsceneStateInfo
{
    uint32_t playerId = 0;
    uint8_t state = 0;
    std::string cutsceneName;
    QM_RECORD(STCutsceneStateInfo, r.playerId, r.state, Rec::FixedText<256>(r.cutsceneName));
};

struct STCharCommunityInfo
{
    uint8_t kind = 0;
    std::u16string text1;
    std::u16string text2;
    QM_RECORD(STCharCommunityInfo, r.kind, Rec::WText<51>(r.text1), Rec::WText<31>(r.text2));
};

struct STCheckNameInfo
{
    std::u16string name;
    uint8_t result = 0;
    QM_RECORD(STCheckNameInfo, Rec::WText<21>(r.name), r.result);
};

struct STGoBackLobbyInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text;
    int16_t value3 = 0;
    uint8_t value4 = 0;
    uint8_t value5 = 0;
    QM_RECORD(STGoBackLobbyInfo, r.value1, r.value2, Rec::ClearedText<512>(r.text), r.value3, r.value4, r.value5);
};

// A character's special options: its id, then (index, value) entries.
struct STSpecialOptionEntry
{
    int16_t index = 0;
    float value = 0.0f;
    QM_RECORD(STSpecialOptionEntry, r.index, r.value);
};

struct STSpecialOptionList
{
    int32_t characterId = 0;
    std::vector<STSpecialOptionEntry> entries;
    QM_RECORD(STSpecialOptionList, r.characterId, Rec::List<int8_t>(r.entries));
};

// The local player's FP values: the base, the bonus, the booster part and a marker.
struct STFPUpdateInfo
{
    int16_t base = 0;
    int16_t bonus = 0;
    int16_t booster = 0;
    uint8_t marker = 0;
    QM_RECORD(STFPUpdateInfo, r.base, r.bonus, r.booster, r.marker);
};

// Another character's gesture: who, which (the low 16 bits name the row), where, its pitch and direction.
struct STGestureShow
{
    int32_t characterId = 0;
    int32_t gestureId = 0;
    std::array<float, 3> position{};
    float pitch = 0.0f;
    float direction = 0.0f;
    QM_RECORD(STGestureShow, r.characterId, r.gestureId, r.position, r.pitch, r.direction);
};

struct STKickOutInfo
{
    int32_t reason = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::u16string message;
    QM_RECORD(STKickOutInfo, r.reason, r.value1, r.value2, Rec::WText<513>(r.message));
};

struct STSystemTextInfo
{
    std::u16string title;
    std::u16string text;
    uint8_t flag = 0;
    QM_RECORD(STSystemTextInfo, Rec::WText<1025>(r.title), Rec::WText<1025>(r.text), r.flag);
};

// One stat of a mover: the value, then its index (0 to 76).
struct STStatEntry
{
    float value = 0.0f;
    uint16_t index = 0;
    QM_RECORD(STStatEntry, r.value, r.index);
};

// Another character's profile as the information replies carry it: level, the chosen profile entry and its
// notice, the reference and shown stats that the sheet compares, the worn items, echelon, memo, the extra-slot
// mask, class, promotion, name, four values (two not read, then the two titles), sockets and brooches.
struct STOtherCharInfo
{
    int16_t level = 0;
    uint8_t profileSelection = 0;
    std::u16string notice;
    std::vector<STStatEntry> referenceStats;
    std::vector<STStatEntry> shownStats;
    STItemListInfo equipment;
    uint8_t echelon = 0;
    int32_t echelonPoints = 0;
    std::u16string memo;
    int32_t extraSlotMask = 0;
    uint8_t classId = 0;
    uint8_t promotionLevel = 0;
    std::u16string name;
    std::array<int32_t, 4> values{}; // two values not read, then title 1 and title 2
    std::vector<STSocketInfo> sockets;
    std::vector<STBroochInfo> brooches;
    int32_t GetTitle1() const { return values[2]; }
    int32_t GetTitle2() const { return values[3]; }
    QM_RECORD(STOtherCharInfo, r.level, r.profileSelection, Rec::WText<51>(r.notice),
              Rec::List<int8_t>(r.referenceStats), Rec::List<int8_t>(r.shownStats), r.equipment, r.echelon,
              r.echelonPoints, Rec::WText<31>(r.memo), r.extraSlotMask, r.classId, r.promotionLevel,
              Rec::WText<21>(r.name), r.values, Rec::List<int8_t>(r.sockets), Rec::List<int8_t>(r.brooches));
};

struct STOtherCharInfoRequest
{
    uint32_t charId = 0;
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    QM_RECORD(STOtherCharInfoRequest, r.charId, r.value1, r.value2);
};

struct STOtherCharInfoReply
{
    uint8_t kind = 0;
    STOtherCharInfo detail;
    std::array<int16_t, 7> values{};
    QM_RECORD(STOtherCharInfoReply, r.kind, r.detail, r.values);
};

struct STTitleListInfo
{
    uint8_t kind = 0;
    std::vector<int32_t> titles1;
    std::vector<int32_t> titles2;
    QM_RECORD(STTitleListInfo, r.kind, Rec::List<int16_t>(r.titles1), Rec::List<int16_t>(r.titles2));
};

// A gained title and a value the client does not read.
struct STTitleGainInfo
{
    int32_t titleId = 0;
    int32_t value = 0;
    QM_RECORD(STTitleGainInfo, r.titleId, r.value);
};

struct STTitleUpdateRequest
{
    std::array<int32_t, 4> values{};
    QM_RECORD(STTitleUpdateRequest, r.values);
};

struct STTitleUpdateInfo
{
    std::array<int32_t, 4> values{};
    uint8_t flag = 0;
    QM_RECORD(STTitleUpdateInfo, r.values, r.flag);
};

struct STSharePointInfo
{
    int32_t value = 0;
    uint8_t value2 = 0;
    uint8_t value3 = 0;
    std::vector<STRewardItemInfo> rewards;
    QM_RECORD(STSharePointInfo, r.value, r.value2, r.value3, Rec::List<int8_t>(r.rewards));
};

struct STNpcCreditInfo
{
    int32_t value1 = 0;
    uint8_t value2 = 0;
    int32_t value3 = 0;
    int16_t value4 = 0;
    int64_t value5 = 0;
    QM_RECORD(STNpcCreditInfo, r.value1, r.value2, r.value3, r.value4, r.value5);
};

struct STNpcCreditList
{
    std::vector<STNpcCreditInfo> credits;
    QM_RECORD(STNpcCreditList, Rec::List<int8_t>(r.credits));
};

struct STShopStockInfo
{
    int32_t value1 = 0;
    int16_t count = 0;
    int64_t value2 = 0;
    QM_RECORD(STShopStockInfo, r.value1, r.count, r.value2);
};

struct STShopStockList
{
    std::vector<STShopStockInfo> stocks;
    QM_RECORD(STShopStockList, Rec::List<int8_t>(r.stocks));
};

struct STInfiniteTowerInfo
{
    int16_t value1 = 0;
    int16_t value2 = 0;
    int64_t value3 = 0;
    int16_t value4 = 0;
    QM_RECORD(STInfiniteTowerInfo, r.value1, r.value2, r.value3, r.value4);
};

struct STChannelChangeRequest
{
    int16_t channel = 0;
    QM_RECORD(STChannelChangeRequest, r.channel);
};

// Server and client object counts for monsters, NPCs, record objects, projectiles, traps, chains,
// interaction objects, vacuums, mazes, my-rooms and social items.
struct STServerStatInfo
{
    std::array<STTwoIntInfo, 11> counts{};
    QM_RECORD(STServerStatInfo, r.counts);
};

struct STMazeCheckInfo
{
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    QM_RECORD(STMazeCheckInfo, r.value1, r.value2);
};

struct STCharPlaceInfo
{
    uint32_t charId = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    std::array<float, 3> position{};
    float direction = 0;
    QM_RECORD(STCharPlaceInfo, r.charId, r.value, r.flag, r.position, r.direction);
};

struct STCharValueInfo
{
    uint8_t kind = 0;
    std::array<int32_t, 3> values{};
    uint8_t flag = 0;
    QM_RECORD(STCharValueInfo, r.kind, r.values, r.flag);
};

struct STItemValueInfo
{
    int64_t itemServerId = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STItemValueInfo, r.itemServerId, r.value, r.flag);
};

struct STItemNameInfo
{
    int32_t value = 0;
    int64_t itemServerId = 0;
    std::u16string name;
    uint8_t flag = 0;
    QM_RECORD(STItemNameInfo, r.value, r.itemServerId, Rec::WText<21>(r.name), r.flag);
};

// The log-in server's replies on the way into a server: the entry (a text and a value the client does not use),
// the entry's result with the log-in key, the mobile authentication number and the place in the entry queue.
struct STEnterServerInfo
{
    std::string text;
    int16_t value = 0;
    QM_RECORD(STEnterServerInfo, Rec::Text<19>(r.text), r.value);
};

struct STEnterServerResult
{
    uint8_t result = 0;
    int32_t loginKey = 0;
    QM_RECORD(STEnterServerResult, r.result, r.loginKey);
};

struct STMobileAuthInfo
{
    int64_t number = 0;
    QM_RECORD(STMobileAuthInfo, r.number);
};

struct STEnterWaitInfo
{
    int32_t queueNumber = 0;
    QM_RECORD(STEnterWaitInfo, r.queueNumber);
};

// The seconds left until a character marked for deletion goes.
struct STCharacterDeleteWaitInfo
{
    int32_t seconds = 0;
    QM_RECORD(STCharacterDeleteWaitInfo, r.seconds);
};

// The character list reply: the list, the account's second- and trade-password states and the list's time.
struct STCharacterListResult
{
    STCharacterListInfo list;
    uint8_t secondPasswordState = 0;
    uint8_t tradePasswordState = 0;
    int64_t listTime = 0;
    QM_RECORD(STCharacterListResult, r.list, r.secondPasswordState, r.tradePasswordState, r.listTime);
};

// The own character as the game server hands it over, then the player byte, the world kind (0 district, 1 maze)
// and the PvP flag.
struct STCharacterInfoResult
{
    STMyCharInfoEx character;
    uint8_t playerByte = 0;
    uint8_t worldKind = 0;
    uint8_t pvpFlag = 0;
    QM_RECORD(STCharacterInfoResult, r.character, r.playerByte, r.worldKind, r.pvpFlag);
};

// A party cut-scene starts (not 0) or ends (0) for the members who wait for it.
struct STCutscenePlayInfo
{
    uint8_t playing = 0;
    QM_RECORD(STCutscenePlayInfo, r.playing);
};

// A party member offers to revive the local player with an item.
struct STRevivalOfferInfo
{
    int32_t reviverId = 0;
    int32_t itemId = 0;
    QM_RECORD(STRevivalOfferInfo, r.reviverId, r.itemId);
};

// A player died: the player, its killer, and a value for the killer's kill hook.
struct STPlayerDeathInfo
{
    uint32_t playerId = 0;
    uint32_t killerId = 0;
    int32_t killValue = 0;
    QM_RECORD(STPlayerDeathInfo, r.playerId, r.killerId, r.killValue);
};


// A mover's stats: a silent list posts no chat lines.
struct STStatListInfo
{
    uint8_t silent = 0;
    uint32_t playerId = 0;
    std::vector<STStatEntry> stats;
    QM_RECORD(STStatListInfo, r.silent, r.playerId, Rec::List<int8_t>(r.stats));
};

// A mover's base stats.
struct STOriginStatInfo
{
    uint32_t playerId = 0;
    std::vector<STStatEntry> stats;
    QM_RECORD(STOriginStatInfo, r.playerId, Rec::List<int8_t>(r.stats));
};

// The server's correction of some stats of a character in sight; the count is unsigned.
struct STMoverStatListInfo
{
    uint32_t moverId = 0;
    std::vector<STStatEntry> stats;
    QM_RECORD(STMoverStatListInfo, r.moverId, Rec::List<uint8_t>(r.stats));
};

// The local character's experience: the total, what it gained, and the bonus part of the gain.
struct STExperienceInfo
{
    int32_t total = 0;
    int32_t gained = 0;
    int32_t bonus = 0;
    QM_RECORD(STExperienceInfo, r.total, r.gained, r.bonus);
};

// The local character's echelon experience: the echelon, the experience, the gain with its bonus part, and
// whether the gain promoted the character.
struct STEchelonExperienceInfo
{
    uint8_t echelonId = 0;
    int32_t experience = 0;
    int32_t gained = 0;
    int32_t bonus = 0;
    uint8_t promoted = 0;
    QM_RECORD(STEchelonExperienceInfo, r.echelonId, r.experience, r.gained, r.bonus, r.promoted);
};

// A player's new level, echelon or grade.
struct STPlayerByteInfo
{
    uint32_t playerId = 0;
    uint8_t value = 0;
    QM_RECORD(STPlayerByteInfo, r.playerId, r.value);
};

// The server sets a mover's motion: the hit motions carry how the hit came about.
struct STSetMotionInfo
{
    uint32_t playerId = 0;
    int16_t motion = 0;
    int16_t hitStatus = 0;
    QM_RECORD(STSetMotionInfo, r.playerId, r.motion, r.hitStatus);
};

// A player revives: kind 2 puts the local player where the server says.
struct STReviveInfo
{
    uint32_t playerId = 0;
    int32_t unused = 0;
    uint8_t kind = 0;
    std::array<float, 3> position{};
    float yaw = 0.0f;
    QM_RECORD(STReviveInfo, r.playerId, r.unused, r.kind, r.position, r.yaw);
};

#define QM_CHARACTER_RECORDS(X)                                                                                 \
    X(STStatEntry)                                                                                              \
    X(STStatListInfo)                                                                                           \
    X(STOriginStatInfo)                                                                                         \
    X(STMoverStatListInfo)                                                                                      \
    X(STExperienceInfo)                                                                                         \
    X(STEchelonExperienceInfo)                                                                                  \
    X(STPlayerByteInfo)                                                                                         \
    X(STSetMotionInfo)                                                                                          \
    X(STReviveInfo)                                                                                             \
    X(STCharStatInfo)                                                                                           \
    X(STCharBuffInfo)                                                                                           \
    X(STCharInfo)                                                                                               \
    X(STPositionInfo)                                                                                           \
    X(STCharInfoEx)                                                                                             \
    X(STOtherPcInfoList)                                                                                        \
    X(STMyCharInfoEx)                                                                                           \
    X(STCharacterListInfo)                                                                                      \
    X(STEnterGameServerResult)                                                                                  \
    X(STServerInfo)                                                                                             \
    X(STServerListInfo)                                                                                         \
    X(STLoginResultInfo)                                                                                        \
    X(STXQLoginInfo)                                                                                            \
    X(STOptionInfo)                                                                                             \
    X(STSelectCharInfo)                                                                                         \
    X(STCharSlotChangeInfo)                                                                                     \
    X(STCutsceneStateInfo)                                                                                      \
    X(STCharCommunityInfo)                                                                                      \
    X(STCheckNameInfo)                                                                                          \
    X(STGoBackLobbyInfo)                                                                                        \
    X(STSpecialOptionEntry)                                                                                     \
    X(STSpecialOptionList)                                                                                      \
    X(STGestureShow)                                                                                            \
    X(STFPUpdateInfo)                                                                                           \
    X(STKickOutInfo)                                                                                            \
    X(STSystemTextInfo)                                                                                         \
    X(STOtherCharInfo)                                                                                          \
    X(STOtherCharInfoRequest)                                                                                   \
    X(STOtherCharInfoReply)                                                                                     \
    X(STTitleListInfo)                                                                                          \
    X(STTitleGainInfo)                                                                                          \
    X(STTitleUpdateRequest)                                                                                     \
    X(STTitleUpdateInfo)                                                                                        \
    X(STSharePointInfo)                                                                                         \
    X(STNpcCreditInfo)                                                                                          \
    X(STNpcCreditList)                                                                                          \
    X(STShopStockInfo)                                                                                          \
    X(STShopStockList)                                                                                          \
    X(STInfiniteTowerInfo)                                                                                      \
    X(STChannelChangeRequest)                                                                                   \
    X(STServerStatInfo)                                                                                         \
    X(STMazeCheckInfo)                                                                                          \
    X(STCharPlaceInfo)                                                                                          \
    X(STCharValueInfo)                                                                                          \
    X(STItemValueInfo)                                                                                          \
    X(STItemNameInfo)                                                                                           \
    X(STEnterServerInfo)                                                                                        \
    X(STEnterServerResult)                                                                                      \
    X(STMobileAuthInfo)                                                                                         \
    X(STEnterWaitInfo)                                                                                          \
    X(STCharacterDeleteWaitInfo)                                                                                \
    X(STCharacterListResult)                                                                                    \
    X(STCharacterInfoResult)                                                                                    \
    X(STCutscenePlayInfo)                                                                                       \
    X(STRevivalOfferInfo)                                                                                       \
    X(STPlayerDeathInfo)
