/*
 * Defines the message layouts of several game features as structs that QM_RECORD ties to a field
 * order. Lists carry a count whose width differs from record to record, fixed arrays carry none,
 * and maps come from keyed lists. Most structs only hold data, but the tower ranking line unpacks
 * a combined field and a world event can take in a reward reply, which keeps its reward list
 * current without a new listing. The macro at the end hands the records to the .cpp.
 */
#pragma once
// Soul-metry, achievements, boosters, attendance, social items, weekly missions, the ranking lists and world
// events.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"

struct STSoulMetryInfo
{
    // For example, 0x00020015 gives the table id 0x15, which is 21. Mask before a table lookup, as
    // the full value can have higher bits set.
    int32_t soulMetryId = 0; // its low 16 bits are the table id
    int16_t progress = 0;
    QM_RECORD(STSoulMetryInfo, r.soulMetryId, r.progress);
};

// Counted with 16 bits, so the list can outgrow the 127 entries that a signed byte count allows.
struct STSoulMetryList
{
    std::vector<STSoulMetryInfo> entries;
    QM_RECORD(STSoulMetryList, Rec::List<int16_t>(r.entries));
};

// The server's completion bitmap of the collections: 1024 bits, the lowest bit of each byte first.
struct STSoulMetryCompleteList
{
    // Bit n sits in bits[n / 8] under the mask 1 << (n % 8). For example, bit 10 is in byte 1
    // under mask 4. The highest n is 1023; a larger one would index past the array.
    std::array<uint8_t, 128> bits{};
    QM_RECORD(STSoulMetryCompleteList, r.bits);
};

// Names the collection by the same kind of id as STSoulMetryInfo, followed by the rewards with a
// byte count, which may be zero.
struct STSoulMetryComplete
{
    int32_t soulMetryId = 0;
    std::vector<STRewardItemInfo> rewards;
    QM_RECORD(STSoulMetryComplete, r.soulMetryId, Rec::List<int8_t>(r.rewards));
};

// The id is 32 bits and the value 64, so a value must not be narrowed to int when it is copied
// out.
struct STAchieveValue
{
    int32_t achieveId = 0;
    int64_t value = 0;
    QM_RECORD(STAchieveValue, r.achieveId, r.value);
};

// The flags are a fixed block of 128 bytes at the start, the values a counted list, and the seven
// category values follow that list without a count.
struct STAchieveSelectInfo
{
    std::array<uint8_t, 128> flags{};
    std::vector<STAchieveValue> values;
    std::array<int16_t, 7> categoryValues{};
    QM_RECORD(STAchieveSelectInfo, r.flags, Rec::List<int8_t>(r.values), r.categoryValues);
};

// Carries more than STAchieveValue: two further values and a state. An entry of one kind can't be
// read as the other, although both begin with the id and a 64-bit value.
struct STAchieveProgressInfo
{
    int32_t achieveId = 0;
    int64_t value = 0;
    int32_t value2 = 0;
    uint8_t state = 0;
    int16_t value3 = 0;
    QM_RECORD(STAchieveProgressInfo, r.achieveId, r.value, r.value2, r.state, r.value3);
};

// Holds the same flags and category arrays as STAchieveSelectInfo, but the entries come before the
// flags instead of after them. Both arrays arrive whole, so they can replace the earlier ones
// rather than be merged.
struct STAchieveUpdateInfo
{
    std::vector<STAchieveProgressInfo> entries;
    std::array<uint8_t, 128> flags{};
    std::array<int16_t, 7> categoryValues{};
    QM_RECORD(STAchieveUpdateInfo, Rec::List<int8_t>(r.entries), r.flags, r.categoryValues);
};

// A single booster with its own flag in front.
struct STBoosterInfo
{
    uint8_t flag = 0;
    uint16_t boosterId = 0;
    int64_t time = 0;
    QM_RECORD(STBoosterInfo, r.flag, r.boosterId, r.time);
};

// The list form of a booster. It has no flag, because STBoosterList sends one flag ahead of all
// entries.
struct STBoosterEntry
{
    uint16_t boosterId = 0;
    int64_t time = 0;
    QM_RECORD(STBoosterEntry, r.boosterId, r.time);
};

struct STBoosterList
{
    uint8_t flag = 0;
    std::vector<STBoosterEntry> boosters;
    // The flag is sent even when the list is empty, and the count after it takes 16 bits.
    QM_RECORD(STBoosterList, r.flag, Rec::List<int16_t>(r.boosters));
};

// Values by id; an id that arrives again keeps its first value.
struct STDayEventBoosterList
{
    std::map<int16_t, int16_t> values;
    // KeepFirst decides repeated ids: if id 5 comes with 10 and later with 20, the map still holds
    // 10. Another repeat rule would change which value the client uses.
    QM_RECORD(STDayEventBoosterList, Rec::KeyedList<int16_t, Rec::Repeat::KeepFirst>(r.values));
};

struct STAttendanceInfo
{
    uint8_t currentDay = 0;
    // The mark is the character '1' (49), not the number 1, so compare with the character. A zero
    // byte from a fresh record therefore counts as not attended.
    std::array<uint8_t, 40> dayFlags{}; // '1' marks an attended day
    int32_t monthKey = 0;
    // All 40 flags travel whatever the month's length, so monthKey has a fixed place after them.
    QM_RECORD(STAttendanceInfo, r.currentDay, r.dayFlags, r.monthKey);
};

// Used in two ways: as the base of a placed item and as a member of the use and stop records. A
// change to its field list reaches all of them.
struct STSocialItemInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int16_t value4 = 0;
    int64_t value5 = 0;
    std::vector<int32_t> values;
    QM_RECORD(STSocialItemInfo, r.value1, r.value2, r.value3, r.value4, r.value5, Rec::List<int8_t>(r.values));

    // Assigning a fresh record returns each field to its default and empties the list, so a field
    // added later is covered as well. Called on a STSocialItemPlaceInfo, it resets just this base
    // part and leaves position and direction as they are.
    void Reset() { *this = STSocialItemInfo{}; }
};

// AsBase puts the inherited fields first, then the position and direction. Because the base ends
// with a counted list, the position has no fixed offset in the message.
struct STSocialItemPlaceInfo : STSocialItemInfo
{
    std::array<float, 3> position{};
    float direction = 0;
    QM_RECORD(STSocialItemPlaceInfo, Rec::AsBase<STSocialItemInfo>(r), r.position, r.direction);
};

// A player joins a placed social item: where it sits down and which way it faces.
struct STSocialItemUseInfo
{
    int32_t userId = 0;
    STSocialItemInfo item;
    std::array<float, 3> position{};
    float direction = 0;
    QM_RECORD(STSocialItemUseInfo, r.userId, r.item, r.position, r.direction);
};

// Has the same start as STSocialItemUseInfo, user and then item, but no position or direction.
struct STSocialItemStopInfo
{
    int32_t userId = 0;
    STSocialItemInfo item;
    QM_RECORD(STSocialItemStopInfo, r.userId, r.item);
};

// Each element has its own variable length through the inherited value list, so the elements must
// be read in order.
struct STSocialItemPlaceList
{
    std::vector<STSocialItemPlaceInfo> items;
    QM_RECORD(STSocialItemPlaceList, Rec::List<int8_t>(r.items));
};

// The entry has its own mission id, so it can be identified without its place in the group's list.
struct STWeeklyMissionEntry
{
    int32_t missionId = 0;
    int16_t value = 0;
    uint8_t state = 0;
    int64_t value2 = 0;
    QM_RECORD(STWeeklyMissionEntry, r.missionId, r.value, r.state, r.value2);
};

// The struct has no key field of its own; the key under which a group is stored lives only in the
// map of STWeeklyMissionList.
struct STWeeklyMissionGroup
{
    int16_t value = 0;
    std::vector<STWeeklyMissionEntry> entries;
    QM_RECORD(STWeeklyMissionGroup, r.value, Rec::List<int16_t>(r.entries));
};

struct STWeeklyMissionList
{
    std::array<uint8_t, 3> values{};
    int64_t value4 = 0;
    int64_t value5 = 0;
    // The map keeps groups sorted by key, so walking it gives ascending keys and not the order in
    // which the server sent them.
    std::map<int16_t, STWeeklyMissionGroup> groups;
    QM_RECORD(STWeeklyMissionList, r.values, r.value4, r.value5, Rec::KeyedList<int16_t>(r.groups));
};

// The reward replies of a day's mission and of the week; a result other than 0 is a refusal.
struct STWeeklyMissionReward
{
    uint8_t groupId = 0;
    int16_t dayId = 0;
    int32_t missionId = 0;
    int32_t result = 0;
    std::vector<STRewardItemInfo> items;
    // The result comes before the items, and the items are part of the layout for a refusal too.
    // Check result before handing out anything from the list.
    QM_RECORD(STWeeklyMissionReward, r.groupId, r.dayId, r.missionId, r.result, Rec::List<int16_t>(r.items));
};

// The weekly counterpart of STWeeklyMissionReward: without the day and mission ids, the result
// follows the group byte directly.
struct STWeeklyWeekReward
{
    uint8_t groupId = 0;
    int32_t result = 0;
    std::vector<STRewardItemInfo> items;
    QM_RECORD(STWeeklyWeekReward, r.groupId, r.result, Rec::List<int16_t>(r.items));
};

// Ranking lists.
// One line of a raid's time-attack list (also the player's own line).
struct STRankTimeAttackInfo
{
    // The id is unsigned here, while the friend and mail records of this client use signed ids; a
    // comparison between the two kinds needs a cast.
    uint32_t charId = 0;
    int32_t mazeId = 0;
    uint16_t rank = 0;
    uint8_t classId = 0;
    uint8_t iconId = 0;
    std::u16string name;
    int32_t value = 0;
    int32_t result = 0;
    // The maze id is part of the line itself, so a line stays meaningful outside its list.
    QM_RECORD(STRankTimeAttackInfo, r.charId, r.mazeId, r.rank, r.classId, r.iconId, Rec::WText<21>(r.name),
              r.value, r.result);
};

// One line of a District 6 list (also the player's own line).
struct STRankPvpInfo
{
    uint32_t charId = 0;
    uint16_t rank = 0;
    uint8_t classId = 0;
    uint8_t iconId = 0;
    std::u16string name;
    int32_t value = 0;
    // Differs from a time-attack line by having no maze id and no result, so the rank follows the
    // character id directly.
    QM_RECORD(STRankPvpInfo, r.charId, r.rank, r.classId, r.iconId, Rec::WText<21>(r.name), r.value);
};

// One of a tower chapter's five best: the chapter id and the rank share one 64-bit field.
struct STRankTowerInfo
{
    int64_t chapterAndRank = 0;
    int32_t value = 0;
    uint8_t classId = 0;
    uint8_t iconId = 0;
    std::u16string name;
    int32_t result = 0;
    // The low 32 bits. For example, 0x0000000300000007 gives chapter 7 here and rank 3 below.
    int32_t ChapterId() const { return static_cast<int32_t>(static_cast<uint64_t>(chapterAndRank) & 0xffffffffu); }
    // The high 32 bits. The cast to unsigned comes first so that the shift fills with zeros
    // whatever the sign of the packed field.
    int32_t Rank() const { return static_cast<int32_t>(static_cast<uint64_t>(chapterAndRank) >> 32); }
    QM_RECORD(STRankTowerInfo, r.chapterAndRank, r.value, r.classId, r.iconId, Rec::WText<21>(r.name), r.result);
};

// The player's own line always comes first and stands outside the counted list, so ranks.size()
// doesn't include it. The maze id after it belongs to the list as a whole.
struct STRankTimeAttackList
{
    STRankTimeAttackInfo own;
    int32_t mazeId = 0;
    std::vector<STRankTimeAttackInfo> ranks;
    QM_RECORD(STRankTimeAttackList, r.own, r.mazeId, Rec::List<int16_t>(r.ranks));
};

// A District 6 list: kind 1 the week's, 2 the season's.
struct STRankPvpList
{
    uint8_t kind = 0;
    STRankPvpInfo own;
    std::vector<STRankPvpInfo> ranks;
    // The own line is sent for both kinds. Keep kind with the stored data, since the lines
    // themselves don't say whether they belong to the week or the season.
    QM_RECORD(STRankPvpList, r.kind, r.own, Rec::List<int16_t>(r.ranks));
};

// Adds a stage value in front of a ranker; the ranker's own chapter and rank stay packed inside
// it.
struct STRankTowerSlot
{
    int32_t stageValue = 0;
    STRankTowerInfo ranker;
    QM_RECORD(STRankTowerSlot, r.stageValue, r.ranker);
};

// Always five ranker slots, without a count.
struct STRankTowerList
{
    std::array<int32_t, 15> ownValues{}; // one per chapter, in chapter-id order
    std::array<STRankTowerSlot, 5> slots{};
    int32_t chapterId = 0;
    // The chapter id comes last, after 15 own values and five slots. A reader therefore learns
    // which chapter the slots belong to only once the whole record is read.
    QM_RECORD(STRankTowerList, r.ownValues, r.slots, r.chapterId);
};

// World events.
struct STWorldEventReward
{
    // ApplyReward writes this state. The number equals the one that marks a received daily reward
    // in STWorldEventInfo, though that is a separate field.
    static constexpr uint8_t kReceived = 2;

    int32_t rewardId = 0;
    uint8_t value = 0;
    uint8_t state = 0;
    QM_RECORD(STWorldEventReward, r.rewardId, r.value, r.state);
};

// The value comes before the reward id, the reverse of STWorldEventReward. Copy between the two by
// field name or in the receiving type's order, as ApplyReward does.
struct STWorldEventRewardInfo
{
    int32_t eventId = 0;
    uint8_t value = 0;
    int32_t rewardId = 0;
    QM_RECORD(STWorldEventRewardInfo, r.eventId, r.value, r.rewardId);
};

// The registration reply: the world's and the character's amounts, the amount just registered and the daily
// reward's state.
struct STWorldEventRegisterInfo
{
    // Names the event the amounts belong to; compare it with STWorldEventInfo::eventId before
    // updating one.
    int32_t eventId = 0;
    int32_t worldAmount = 0;
    int32_t myAmount = 0;
    // Kept apart from the two totals, so the amount of this registration doesn't have to be worked
    // out by subtraction.
    int32_t registeredAmount = 0;
    uint8_t dailyRewardState = 0;
    QM_RECORD(STWorldEventRegisterInfo, r.eventId, r.worldAmount, r.myAmount, r.registeredAmount,
              r.dailyRewardState);
};

struct STWorldEventInfo
{
    int32_t eventId = 0;
    // The world's amount, then the character's.
    std::array<int32_t, 2> values{};
    // The daily reward's state: 2 once today's reward was received.
    uint8_t state = 0;
    // May lack a reward the server later confirms; ApplyReward then appends it, so the size can
    // grow after the record was read. References into the vector don't survive such a growth.
    std::vector<STWorldEventReward> rewards;
    QM_RECORD(STWorldEventInfo, r.eventId, r.values, r.state, Rec::List<int16_t>(r.rewards));

    // Marks the reward of a reward reply as received, adding it when the event did not list it; a reply for
    // another event changes nothing and returns false.
    bool ApplyReward(const STWorldEventRewardInfo& reply);
};

// Gathering: a character's cast on a gathering object, its end, and the objects the server switches on and off.
struct STGatherClick
{
    int32_t characterId = 0;
    int32_t objectId = 0;
    // 0: accepted; otherwise the UI text of the refusal.
    int32_t refusalTextId = 0;
    // Both ids are sent for a refusal too, so the refused cast can be matched to its character and
    // object.
    QM_RECORD(STGatherClick, r.characterId, r.objectId, r.refusalTextId);
};

struct STGatherResult
{
    int32_t characterId = 0;
    int32_t objectId = 0;
    int16_t success = 0;
    std::vector<STRewardItemInfo> rewards;
    // 0: none; otherwise the UI text of the refusal.
    int32_t refusalTextId = 0;
    // The refusal text id comes after the counted rewards, so the list must be read even when the
    // client only wants to know about a refusal.
    QM_RECORD(STGatherResult, r.characterId, r.objectId, r.success, Rec::List<int8_t>(r.rewards), r.refusalTextId);
};

// Its objectId is the same kind of id that the click and result records carry.
struct STGatherObjectState
{
    int32_t objectId = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STGatherObjectState, r.objectId, r.value, r.flag);
};

// One message can switch several objects; the signed byte count allows up to 127 of them.
struct STGatherObjectList
{
    std::vector<STGatherObjectState> objects;
    QM_RECORD(STGatherObjectList, Rec::List<int8_t>(r.objects));
};

// Shorter than STGatherObjectState by the int between the id and the flag, so the two layouts
// can't be mixed.
struct STGatherObjectOut
{
    int32_t objectId = 0;
    uint8_t flag = 0;
    QM_RECORD(STGatherObjectOut, r.objectId, r.flag);
};

// Each record of this header is named once here. Leaving a new one out means the .cpp makes no
// instantiation for it; a duplicate would instantiate it twice.
#define QM_FEATURE_RECORDS(X)                                                                                   \
    X(STSoulMetryInfo)                                                                                          \
    X(STSoulMetryList)                                                                                          \
    X(STSoulMetryCompleteList)                                                                                  \
    X(STSoulMetryComplete)                                                                                      \
    X(STAchieveValue)                                                                                           \
    X(STAchieveSelectInfo)                                                                                      \
    X(STAchieveProgressInfo)                                                                                    \
    X(STAchieveUpdateInfo)                                                                                      \
    X(STBoosterInfo)                                                                                            \
    X(STBoosterEntry)                                                                                           \
    X(STBoosterList)                                                                                            \
    X(STDayEventBoosterList)                                                                                    \
    X(STAttendanceInfo)                                                                                         \
    X(STSocialItemInfo)                                                                                         \
    X(STSocialItemPlaceInfo)                                                                                    \
    X(STSocialItemUseInfo)                                                                                      \
    X(STSocialItemStopInfo)                                                                                     \
    X(STSocialItemPlaceList)                                                                                    \
    X(STWeeklyMissionEntry)                                                                                     \
    X(STWeeklyMissionGroup)                                                                                     \
    X(STWeeklyMissionList)                                                                                      \
    X(STWeeklyMissionReward)                                                                                    \
    X(STWeeklyWeekReward)                                                                                       \
    X(STRankTimeAttackInfo)                                                                                     \
    X(STRankPvpInfo)                                                                                            \
    X(STRankTowerInfo)                                                                                          \
    X(STRankTimeAttackList)                                                                                     \
    X(STRankPvpList)                                                                                            \
    X(STRankTowerSlot)                                                                                          \
    X(STRankTowerList)                                                                                          \
    X(STWorldEventReward)                                                                                       \
    X(STWorldEventRewardInfo)                                                                                   \
    X(STWorldEventInfo)                                                                                         \
    X(STWorldEventRegisterInfo)                                                                                 \
    X(STGatherClick)                                                                                            \
    X(STGatherResult)                                                                                           \
    X(STGatherObjectState)                                                                                      \
    X(STGatherObjectList)                                                                                       \
    X(STGatherObjectOut)
