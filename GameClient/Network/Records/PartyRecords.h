/*
 * Each struct holds one message, or a part nested in larger ones, as plain fields, and its
 * QM_RECORD line names those fields in the order they travel. Lists go through Rec::List or
 * Rec::KeyedList, whose template argument is the type of the count, while a std::array has a fixed
 * length and no count. STPartyMemberInfo is embedded by many party and force records, so a change
 * to its fields shifts all that follows it in those too. QM_PARTY_RECORDS gathers the structs so
 * that PartyRecords.cpp can instantiate their code.
 */
#pragma once
// Parties and the forces that share their shapes, recruiting and matching, quests, and the mode-maze matching,
// team, score and ranking records.
#include "GameClient/Network/Records/CommonRecords.h"

// One character as the party and force records carry it. The mode-maze records do not use it: they
// have their own member shape with another field order.
struct STPartyMemberInfo
{
    // Unsigned here, but charId is signed in STPartyAwaiterInfo and STPartyApplyUpdateInfo.
    // Comparing the two converts the signed side, so -1 there equals 0xFFFFFFFF here.
    uint32_t charId = 0;
    std::u16string name;
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t value1 = 0;
    std::array<int32_t, 4> values{};
    uint8_t online = 0;
    // Take the world id with (mapKey >> 32) & 0xFFFF: a key of 0x0000000500000007 gives 5. The
    // mask matters because bits 48 to 63 would otherwise stay in the result.
    int64_t mapKey = 0; // bits 32 to 47: the world id
    QM_RECORD(STPartyMemberInfo, r.charId, Rec::WText<21>(r.name), r.level, r.classId, r.value1, r.values, r.online,
              r.mapKey);
};

// The reader of one member under the name the notice handlers use.
bool ReadPartyMember(XPacket& packet, STPartyMemberInfo& member);

struct STPartyMemberUpdate
{
    int32_t partyId = 0;
    STPartyMemberInfo member;
    QM_RECORD(STPartyMemberUpdate, r.partyId, r.member);
};

// Always four members, without a count. A slot nobody fills keeps its defaults (charId 0, empty
// name) and still takes its place ahead of value2.
struct STPartyMatchingEnterInfo
{
    int32_t value = 0;
    std::array<STPartyMemberInfo, 4> members{};
    int32_t value2 = 0;
    QM_RECORD(STPartyMatchingEnterInfo, r.value, r.members, r.value2);
};

// The member comes first and the value after it, so the value sits behind the whole nested record,
// name included.
struct STPartyApplyInfo
{
    STPartyMemberInfo member;
    int32_t applyValue = 0;
    QM_RECORD(STPartyApplyInfo, r.member, r.applyValue);
};

// Bare members with a 32-bit count; unlike the ten fixed slots of STPartyRecruitApplyList, they
// carry no applyValue.
struct STPartyRecruitApplyInfo
{
    std::vector<STPartyMemberInfo> members;
    QM_RECORD(STPartyRecruitApplyInfo, Rec::List<int32_t>(r.members));
};

// Always ten applications, without a count.
struct STPartyRecruitApplyList
{
    std::array<STPartyApplyInfo, 10> applications{};
    QM_RECORD(STPartyRecruitApplyList, r.applications);
};

// The fixed values come ahead of the list, so they can be read whatever the number of members. The
// count is a signed byte and so reaches 127 at most.
struct STPartyUserInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    int64_t value3 = 0;
    uint8_t value4 = 0;
    uint8_t value5 = 0;
    std::vector<STPartyMemberInfo> members;
    QM_RECORD(STPartyUserInfo, r.value1, r.value2, r.value3, r.value4, r.value5, Rec::List<int8_t>(r.members));
};

// The names travel first, the invited one ahead of the inviter.
struct STPartyInviteInfo
{
    int32_t inviterId = 0;
    int32_t targetId = 0;
    std::u16string inviterName;
    std::u16string targetName;
    int32_t value1 = 0;
    int32_t value2 = 0;
    // The ids run the other way round from the names, inviter before target. Both pairs share a
    // type, so swapping two arguments here would still compile and would exchange the two people.
    QM_RECORD(STPartyInviteInfo, Rec::WText<21>(r.targetName), Rec::WText<21>(r.inviterName), r.inviterId,
              r.targetId, r.value1, r.value2);
};

struct STPartyRecruitInfo
{
    int32_t recruitId = 0;
    std::u16string name;
    int16_t value1 = 0;
    int16_t value2 = 0;
    uint8_t value3 = 0;
    // Uses the same WText<21> form as the name, so a title gets no more room than a character
    // name.
    std::u16string title;
    uint8_t value4 = 0;
    std::array<int32_t, 4> values{};
    QM_RECORD(STPartyRecruitInfo, r.recruitId, Rec::WText<21>(r.name), r.value1, r.value2, r.value3,
              Rec::WText<21>(r.title), r.value4, r.values);
};

struct STPartyRecruitList
{
    std::vector<STPartyRecruitInfo> postings;
    QM_RECORD(STPartyRecruitList, Rec::List<int32_t>(r.postings));
};

// Close to a recruit posting but not interchangeable with it: there is no title, only one 16-bit
// value, and three trailing values instead of four.
struct STPartyAwaiterInfo
{
    int32_t charId = 0;
    std::u16string name;
    int16_t value1 = 0;
    uint8_t value2 = 0;
    uint8_t value3 = 0;
    std::array<int32_t, 3> values{};
    QM_RECORD(STPartyAwaiterInfo, r.charId, Rec::WText<21>(r.name), r.value1, r.value2, r.value3, r.values);
};

struct STPartyAwaiterList
{
    std::vector<STPartyAwaiterInfo> awaiters;
    QM_RECORD(STPartyAwaiterList, Rec::List<int32_t>(r.awaiters));
};

struct STPartyApplyUpdateInfo
{
    int32_t charId = 0;
    int16_t value = 0;
    int32_t value2 = 0;
    QM_RECORD(STPartyApplyUpdateInfo, r.charId, r.value, r.value2);
};

// The name stands between valueB and valueC on the wire, so valueC can only be reached once the
// text has been read.
struct STPartyCancelInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::u16string name;
    int32_t valueC = 0;
    QM_RECORD(STPartyCancelInfo, r.valueA, r.valueB, Rec::WText<21>(r.name), r.valueC);
};

struct STLeaveInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    uint8_t flag = 0;
    QM_RECORD(STLeaveInfo, r.valueA, r.valueB, r.flag);
};

// Always eight members, without a count.
struct STForceMatchingInfo
{
    int32_t value = 0;
    // The same layout as STPartyMatchingEnterInfo but with twice the members. Reading this message
    // with that record would take value2 from the charId of the fifth member.
    std::array<STPartyMemberInfo, 8> members{};
    int32_t value2 = 0;
    QM_RECORD(STForceMatchingInfo, r.value, r.members, r.value2);
};

// Quests. The lists keyed by quest id keep the last entry of an id that arrives twice.
struct STQuestCondition
{
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STQuestCondition, r.value, r.flag);
};

// The quest id is not in the entry; it is the key of the map in STQuestInfo. The ten conditions
// are always present, used or not. By field widths an entry is 1 + 2 + 1 + 10 * 5 = 54 bytes,
// which sizeof need not match because the compiler may pad the struct.
struct STQuestEntry
{
    uint8_t value1 = 0;
    int16_t value2 = 0;
    uint8_t value3 = 0;
    std::array<STQuestCondition, 10> conditions{};
    QM_RECORD(STQuestEntry, r.value1, r.value2, r.value3, r.conditions);
};

struct STQuestInfo
{
    // Iterates in ascending quest id, not in order of arrival, and can end up smaller than the
    // count received when an id repeats. Look ids up with find: operator[] would add a default
    // entry for a missing id, and it would then belong to the record.
    std::map<int32_t, STQuestEntry> quests;
    QM_RECORD(STQuestInfo, Rec::KeyedList<int16_t>(r.quests));
};

struct STQuestRepeatEntry
{
    int32_t value = 0;
    int64_t time = 0;
    uint8_t flag = 0;
    QM_RECORD(STQuestRepeatEntry, r.value, r.time, r.flag);
};

struct STQuestRepeatInfo
{
    // Separate from the map in STQuestInfo though keyed the same way: nothing here makes an id of
    // one appear in the other, so a lookup must allow for a miss.
    std::map<int32_t, STQuestRepeatEntry> quests;
    QM_RECORD(STQuestRepeatInfo, Rec::KeyedList<int16_t>(r.quests));
};

struct STQuestState
{
    int32_t questId = 0;
    uint8_t value = 0;
    QM_RECORD(STQuestState, r.questId, r.value);
};

// A plain vector, unlike the keyed quest lists: an id that arrives twice stays twice, and the
// order of arrival is kept.
struct STQuestStateList
{
    std::vector<STQuestState> states;
    QM_RECORD(STQuestStateList, Rec::List<int16_t>(r.states));
};

struct STQuestAcceptInfo
{
    int32_t questId = 0;
    int64_t value = 0;
    uint8_t value2 = 0;
    QM_RECORD(STQuestAcceptInfo, r.questId, r.value, r.value2);
};

struct STQuestCompleteList
{
    // One bit per episode of the completion bitmap, lowest bit of the first byte first.
    std::array<uint8_t, 128> bits{};
    // The 128 bytes hold 1024 bits, indices 0 to 1023. Bit index 10 is in byte 10 / 8 = 1 under
    // mask 1 << (10 % 8) = 4. An index of 1024 or more lies outside the array and has to be
    // refused before the lookup.
    QM_RECORD(STQuestCompleteList, r.bits);
};

struct STQuestRewardItem
{
    int32_t itemId = 0;
    int16_t count = 0;
    QM_RECORD(STQuestRewardItem, r.itemId, r.count);
};

// Seven fixed 32-bit values, then the items with a signed byte as their count. The length
// therefore varies with the number of items, and a record that embeds this one has no fixed offset
// for what comes after it.
struct STQuestReward
{
    int32_t exp = 0;
    int32_t money = 0;
    int32_t bp = 0;
    int32_t ether = 0;
    int32_t titleIdA = 0;
    int32_t titleIdB = 0;
    int32_t helperId = 0;
    std::vector<STQuestRewardItem> items;
    QM_RECORD(STQuestReward, r.exp, r.money, r.bp, r.ether, r.titleIdA, r.titleIdB, r.helperId,
              Rec::List<int8_t>(r.items));
};

struct STQuestAcceptReply
{
    int32_t episodeId = 0;
    uint8_t showInTracker = 0;
    // Carries a questId of its own beside the episodeId above; both travel, and nothing in the
    // record ties one to the other.
    STQuestAcceptInfo extra;
    QM_RECORD(STQuestAcceptReply, r.episodeId, r.showInTracker, r.extra);
};

struct STQuestCompleteReply
{
    int32_t episodeId = 0;
    STQuestReward reward;
    // Its place depends on the reward: with two items of 4 + 2 bytes each, 28 bytes of values, 1
    // of count and 12 of items lie between episodeId and this part.
    STQuestAcceptInfo extra;
    QM_RECORD(STQuestCompleteReply, r.episodeId, r.reward, r.extra);
};

// Two counted maps back to back. The repeats begin where the last episode entry ends, so the order
// of the two cannot change and the first must be read in full.
struct STQuestListReply
{
    STQuestInfo episodes;
    STQuestRepeatInfo repeats;
    QM_RECORD(STQuestListReply, r.episodes, r.repeats);
};

// The switch travels ahead of the episode id, while the other quest replies that carry an
// episodeId directly put it first.
struct STQuestHelperReply
{
    uint8_t on = 0;
    int32_t episodeId = 0;
    QM_RECORD(STQuestHelperReply, r.on, r.episodeId);
};

// A talk condition reported at an NPC: the episode, its condition, the NPC's table id and a value (0).
struct STQuestEventInfo
{
    int32_t episodeId = 0;
    int32_t conditionId = 0;
    int32_t npcId = 0;
    int32_t value = 0;
    QM_RECORD(STQuestEventInfo, r.episodeId, r.conditionId, r.npcId, r.value);
};

// Mode-maze matching and ranking.
struct STModeMazeMatchingRequest
{
    int16_t modeValue1 = 0;
    int16_t modeValue2 = 0;
    QM_RECORD(STModeMazeMatchingRequest, r.modeValue1, r.modeValue2);
};

// The same three fields, in the same order, open STModeMazeTeamInfo, which then adds its members.
struct STModeMazeMatchingInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;
    QM_RECORD(STModeMazeMatchingInfo, r.value1, r.value2, r.value3);
};

struct STModeMazeMemberInfo
{
    int32_t charId = 0;
    int32_t value1 = 0;
    int16_t value2 = 0;
    uint8_t value3 = 0;
    uint8_t value4 = 0;
    uint8_t value5 = 0;
    int64_t key = 0;
    std::u16string name;
    int32_t value6 = 0;
    int32_t value7 = 0;
    QM_RECORD(STModeMazeMemberInfo, r.charId, r.value1, r.value2, r.value3, r.value4, r.value5, r.key,
              Rec::WText<21>(r.name), r.value6, r.value7);
};

// The members are STModeMazeMemberInfo, not the party member record, and their count has 16 bits
// where STPartyUserInfo uses 8.
struct STModeMazeTeamInfo
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;
    std::vector<STModeMazeMemberInfo> members;
    QM_RECORD(STModeMazeTeamInfo, r.value1, r.value2, r.value3, Rec::List<int16_t>(r.members));
};

struct STModeMazeScoreInfo
{
    int32_t value = 0;
    // Six 64-bit values, always all present; with the 32-bit value ahead of them the fields come
    // to 4 + 6 * 8 = 52 bytes.
    std::array<int64_t, 6> values64{};
    QM_RECORD(STModeMazeScoreInfo, r.value, r.values64);
};

struct STModeMazeResultEntry
{
    int32_t charId = 0;
    int32_t value1 = 0;
    std::u16string name;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int16_t value4 = 0;
    uint8_t value5 = 0;
    QM_RECORD(STModeMazeResultEntry, r.charId, r.value1, Rec::WText<21>(r.name), r.value2, r.value3, r.value4,
              r.value5);
};

// Six fixed values precede the entries, so the 16-bit count comes after 24 bytes of values.
struct STModeMazeResultList
{
    std::array<int32_t, 6> values{};
    std::vector<STModeMazeResultEntry> entries;
    QM_RECORD(STModeMazeResultList, r.values, Rec::List<int16_t>(r.entries));
};

struct STModeMazeRankEntry
{
    int32_t charId = 0;
    int16_t rank = 0;
    std::u16string name;
    int32_t point = 0;
    int32_t value = 0;
    int32_t reward = 0;
    // The one field here that does not start at zero: an entry built locally has the flag set
    // until something clears it, while the flag of STModeMazeRankLine starts at 0.
    uint8_t flag = 1;
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t leave = 0;
    QM_RECORD(STModeMazeRankEntry, r.charId, r.rank, Rec::WText<21>(r.name), r.point, r.value, r.reward, r.flag,
              r.level, r.classId, r.leave);
};

struct STModeMazeRankList
{
    std::vector<STModeMazeRankEntry> entries;
    // Follows the entries, so it can be read only after the whole list, even an empty one.
    uint8_t tail = 0;
    QM_RECORD(STModeMazeRankList, Rec::List<int16_t>(r.entries), r.tail);
};

// One line of a battle operation's ranking (also the player's own line, whose flag is 1 while its reward can be
// taken).
struct STModeMazeRankLine
{
    uint32_t charId = 0;
    int32_t rank = 0;
    uint8_t classId = 0;
    uint8_t iconId = 0;
    std::u16string name;
    int32_t point = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STModeMazeRankLine, r.charId, r.rank, r.classId, r.iconId, Rec::WText<21>(r.name), r.point, r.value,
              r.flag);
};

// One page of a battle operation's ranking; a long list comes in several pages, the last one marked.
struct STModeMazeRankingInfo
{
    int32_t leadingValue = 0;
    uint32_t operationId = 0;
    uint8_t season = 0;
    // A full line with no marker for its presence: it takes its place on each page ahead of the
    // list, whether or not the player has a rank.
    STModeMazeRankLine myRank;
    std::vector<STModeMazeRankLine> ranks;
    uint8_t lastPage = 0;
    QM_RECORD(STModeMazeRankingInfo, r.leadingValue, r.operationId, r.season, r.myRank, Rec::List<int16_t>(r.ranks),
              r.lastPage);
};

// A new record needs its X line here, or PartyRecords.cpp will not instantiate it. Every line but
// the last must end in a backslash with nothing after it, or the macro stops short.
#define QM_PARTY_RECORDS(X)                                                                                     \
    X(STPartyMemberInfo)                                                                                        \
    X(STPartyMemberUpdate)                                                                                      \
    X(STPartyMatchingEnterInfo)                                                                                 \
    X(STPartyApplyInfo)                                                                                         \
    X(STPartyRecruitApplyInfo)                                                                                  \
    X(STPartyRecruitApplyList)                                                                                  \
    X(STPartyUserInfo)                                                                                          \
    X(STPartyInviteInfo)                                                                                        \
    X(STPartyRecruitInfo)                                                                                       \
    X(STPartyRecruitList)                                                                                       \
    X(STPartyAwaiterInfo)                                                                                       \
    X(STPartyAwaiterList)                                                                                       \
    X(STPartyApplyUpdateInfo)                                                                                   \
    X(STPartyCancelInfo)                                                                                        \
    X(STLeaveInfo)                                                                                              \
    X(STForceMatchingInfo)                                                                                      \
    X(STQuestCondition)                                                                                         \
    X(STQuestEntry)                                                                                             \
    X(STQuestInfo)                                                                                              \
    X(STQuestRepeatEntry)                                                                                       \
    X(STQuestRepeatInfo)                                                                                        \
    X(STQuestState)                                                                                             \
    X(STQuestStateList)                                                                                         \
    X(STQuestAcceptInfo)                                                                                        \
    X(STQuestCompleteList)                                                                                      \
    X(STQuestRewardItem)                                                                                        \
    X(STQuestReward)                                                                                            \
    X(STQuestAcceptReply)                                                                                       \
    X(STQuestCompleteReply)                                                                                     \
    X(STQuestListReply)                                                                                         \
    X(STQuestHelperReply)                                                                                       \
    X(STQuestEventInfo)                                                                                         \
    X(STModeMazeMatchingRequest)                                                                                \
    X(STModeMazeMatchingInfo)                                                                                   \
    X(STModeMazeMemberInfo)                                                                                     \
    X(STModeMazeTeamInfo)                                                                                       \
    X(STModeMazeScoreInfo)                                                                                      \
    X(STModeMazeResultEntry)                                                                                    \
    X(STModeMazeResultList)                                                                                     \
    X(STModeMazeRankEntry)                                                                                      \
    X(STModeMazeRankList)                                                                                       \
    X(STModeMazeRankLine)                                                                                       \
    X(STModeMazeRankingInfo)
