/*
 * Describes the league messages as plain structs: the members hold the values, and the QM_RECORD
 * line of each struct names them in message order, wrapping texts, lists and paired arrays in Rec
 * helpers. Larger messages are built from smaller records, so STLeagueFullInfo and
 * STLeagueCreateInfo both carry a whole STLeagueInfo and change whenever it does. Beyond the data
 * there are only a few read-only accessors, which give a meaning to neutrally named fields.
 * QM_LEAGUE_RECORDS at the end gathers the types so that one macro can be applied to all of them,
 * as LeagueRecords.cpp does.
 */
#pragma once
// Leagues: the full information, members, applicants, board, authority table, position names, history,
// invitations, the list and search, and the smaller requests and replies.
#include "GameClient/Network/Records/ItemRecords.h"

// A league's name, wherever a message carries it; the name checks send it with the same limit.
inline constexpr std::size_t kLeagueNameChars = 20;

// QM_RECORD sees only the expressions it is given, not the declarations, so a member added here
// stays out of the message until it is also named there. Its place in that list sets its place in
// the message, and moving a declaration alone changes nothing in it.
struct STLeagueInfo
{
    // Upper bound used by ShownAmount(), which clamps a copy and leaves amount as received. An
    // amount of -5 shows as 0, 250 shows as 250, and 1,500,000,000 shows as 999,999,999. Code that
    // needs the real balance must read amount itself.
    static constexpr int64_t kMaxShownAmount = 999'999'999;

    int32_t leagueId = 0;
    int32_t value1 = 0;
    uint8_t value2 = 0;
    uint8_t flag2 = 1;
    int16_t value3 = 0;
    int64_t value4 = 0;
    std::u16string name;
    int64_t amount = 0;
    // Has no accessor, unlike value6 and value8, which hold the two change times; keep the three
    // 64-bit fields apart when editing, since a swap would still compile.
    int64_t value5 = 0;
    int64_t value6 = 0;
    // Signed, while STLeagueMemberInfo::charId is unsigned; a direct comparison of the two
    // converts this side to unsigned.
    int32_t masterId = 0;
    std::u16string masterName;
    std::u16string text2;
    // Holds the rights masks that GradeRights() returns, so the withdrawal values are in
    // authRights, at the same index. GradeRights() indexes without a range check, so the grade
    // passed must be 0 to 8. Its cast keeps the bits as they are: a stored -1 comes back as
    // 0xFFFFFFFF, every right set.
    std::array<int32_t, 9> authGrade{};
    std::array<int32_t, 9> authRights{};
    int32_t value7 = 0;
    std::u16string notice;
    std::array<std::u16string, 3> positionNames;
    // Starts at 1, as flag2 does, while the other numbers start at 0; a default-built record
    // therefore does not read as all zeros.
    uint8_t openFlag = 1;
    std::u16string introduction;
    int64_t value8 = 0;
    std::array<uint8_t, 9> flags{};
    int32_t value9 = 0;
    int64_t value10 = 0;
    // Interleaved takes the two nine-element arrays pairwise: authGrade[0], authRights[0],
    // authGrade[1], authRights[1] and so on to index 8, 18 integers in all. The three position
    // names are listed one by one because each needs its own WText wrapper, while flags goes in as
    // a whole array.
    QM_RECORD(STLeagueInfo, r.leagueId, r.value1, r.value2, r.flag2, r.value3, r.value4,
              Rec::WText<kLeagueNameChars>(r.name), r.amount, r.value5, r.value6, r.masterId,
              Rec::WText<21>(r.masterName), Rec::WText<21>(r.text2),
              Rec::Interleaved(r.authGrade, r.authRights), r.value7, Rec::WText<801>(r.notice),
              Rec::WText<11>(r.positionNames[0]), Rec::WText<11>(r.positionNames[1]),
              Rec::WText<11>(r.positionNames[2]), r.openFlag, Rec::WText<51>(r.introduction), r.value8, r.flags,
              r.value9, r.value10);

    // The league's level (1 for a fresh record) and its member count.
    uint8_t Level() const { return flag2; }
    int16_t MemberCount() const { return value3; }
    // When the notice and the recruit notice last changed (server clock seconds).
    int64_t NoticeChangedAt() const { return value6; }
    int64_t RecruitNoticeChangedAt() const { return value8; }
    // The rights mask of a grade (0 to 8); the withdrawal value of each grade is read beside it.
    uint32_t GradeRights(size_t grade) const { return static_cast<uint32_t>(authGrade[grade]); }
    // The league's money as the league windows show it.
    int64_t ShownAmount() const { return amount < 0 ? 0 : (amount > kMaxShownAmount ? kMaxShownAmount : amount); }
};

// A league member. The character id, the key of the league's member map, follows the member's location; the
// 32-bit value the record starts with is kept as it came.
struct STLeagueMemberInfo
{
    int32_t value0 = 0;
    // Grade() returns this byte unchanged. The master's 100 lies far outside the nine grades of
    // STLeagueInfo, so it must be mapped to a valid index before it is used with GradeRights().
    uint8_t value1 = 0;
    std::array<int64_t, 3> values64{};
    uint8_t value5 = 0;
    int16_t value6 = 0;
    uint8_t value7 = 0;
    // Seventh field of the record, but second in STLeagueMemberUpdateInfo. The two layouts differ,
    // so an update has to be matched to its member by this id and copied field by field.
    uint32_t charId = 0;
    std::u16string name;
    int16_t value9 = 0;
    // The time of the member's last board post (server seconds).
    int64_t value10 = 0;
    uint8_t value11 = 0;
    uint8_t value12 = 0;
    int64_t value13 = 0;
    // The member's position: 0 to 7, or 100 for the league master.
    uint8_t Grade() const { return value1; }
    int64_t LastBoardPostTime() const { return value10; }
    QM_RECORD(STLeagueMemberInfo, r.value0, r.value1, r.values64, r.value5, r.value6, r.value7, r.charId,
              Rec::WText<21>(r.name), r.value9, r.value10, r.value11, r.value12, r.value13);
};

// A member's changed state: the leading 32-bit value, the character id, online, level, location, the last logout
// time, the name and two bytes.
struct STLeagueMemberUpdateInfo
{
    int32_t value0 = 0;
    uint32_t charId = 0;
    uint8_t online = 0;
    uint8_t level = 0;
    int16_t location = 0;
    int64_t logoutTime = 0;
    std::u16string name;
    uint8_t value6 = 0;
    uint8_t value7 = 0;
    QM_RECORD(STLeagueMemberUpdateInfo, r.value0, r.charId, r.online, r.level, r.location, r.logoutTime,
              Rec::WText<21>(r.name), r.value6, r.value7);
};

// Names its league as well as the character, unlike STLeagueMemberInfo, so an entry can be tied to
// a league even outside the STLeagueFullInfo list that carries it.
struct STLeagueApplicantInfo
{
    int32_t leagueId = 0;
    uint32_t charId = 0;
    std::u16string name;
    int16_t value1 = 0;
    int64_t value2 = 0;
    uint8_t value3 = 0;
    uint8_t value4 = 0;
    int32_t value5 = 0;
    QM_RECORD(STLeagueApplicantInfo, r.leagueId, r.charId, Rec::WText<21>(r.name), r.value1, r.value2, r.value3,
              r.value4, r.value5);
};

struct STLeagueBoardInfo
{
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    std::u16string name;
    std::u16string text;
    int64_t value3 = 0;
    int32_t value4 = 0;
    // The name has the 21 width used for the member and applicant names; the post text has its own
    // width of 61, which is separate from the 801 of the league notice.
    QM_RECORD(STLeagueBoardInfo, r.value1, r.value2, Rec::WText<21>(r.name), Rec::WText<61>(r.text), r.value3,
              r.value4);
};

struct STLeagueRecordInfo
{
    int32_t value1 = 0;
    uint8_t value2 = 0;
    int64_t value3 = 0;
    std::u16string name1;
    std::u16string name2;
    int32_t value4 = 0;
    int32_t value5 = 0;
    QM_RECORD(STLeagueRecordInfo, r.value1, r.value2, r.value3, Rec::WText<21>(r.name1), Rec::WText<21>(r.name2),
              r.value4, r.value5);
};

// The league information message: the record, then the lists the league manager stores.
struct STLeagueFullInfo
{
    STLeagueInfo info;
    // The four lists follow info in the order members, applicants, posts, records, and tail comes
    // after the last of them. Since the lists vary in length, the position of tail is not fixed,
    // and swapping two lists would make one record type be read as another.
    std::vector<STLeagueMemberInfo> members;
    std::vector<STLeagueApplicantInfo> applicants;
    std::vector<STLeagueBoardInfo> posts;
    std::vector<STLeagueRecordInfo> records;
    uint8_t tail = 0;
    QM_RECORD(STLeagueFullInfo, r.info, Rec::List<int8_t>(r.members), Rec::List<int8_t>(r.applicants),
              Rec::List<int8_t>(r.posts), Rec::List<int8_t>(r.records), r.tail);
};

struct STLeagueCreateInfo
{
    STLeagueInfo info;
    // A single member record placed directly after the league, not a list of one as members would
    // be in STLeagueFullInfo.
    STLeagueMemberInfo creator;
    QM_RECORD(STLeagueCreateInfo, r.info, r.creator);
};

struct STLeagueAuthInfo
{
    // Same pairing and array size as authGrade and authRights in STLeagueInfo, with grade matching
    // authGrade by position. For grade 2 the message holds grade[2] and then rights[2].
    std::array<int32_t, 9> grade{};
    std::array<int32_t, 9> rights{};
    int32_t value = 0;
    QM_RECORD(STLeagueAuthInfo, Rec::Interleaved(r.grade, r.rights), r.value);
};

// Carries two id and name pairs, each id directly before its name. The width of 11 matches
// positionNames in STLeagueInfo, so a name that fits here also fits there.
struct STLeaguePositionNameInfo
{
    int32_t positionId = 0;
    std::u16string name;
    int32_t positionId2 = 0;
    std::u16string name2;
    QM_RECORD(STLeaguePositionNameInfo, r.positionId, Rec::WText<11>(r.name), r.positionId2, Rec::WText<11>(r.name2));
};

struct STLeagueNoticeInfo
{
    int32_t leagueId = 0;
    // Has the same width, 801, as STLeagueInfo::notice; the two have to change together if a
    // notice is to fit both messages.
    std::u16string notice;
    int64_t time = 0;
    int32_t value = 0;
    QM_RECORD(STLeagueNoticeInfo, r.leagueId, Rec::WText<801>(r.notice), r.time, r.value);
};

struct STLeagueRecruitNoticeInfo
{
    int32_t leagueId = 0;
    // Shares the width of 51 with introduction in STLeagueInfo and STLeagueListEntry, not the 801
    // of the league notice.
    std::u16string text;
    int64_t time = 0;
    int32_t value = 0;
    QM_RECORD(STLeagueRecruitNoticeInfo, r.leagueId, Rec::WText<51>(r.text), r.time, r.value);
};

struct STLeagueListEntry
{
    int32_t leagueId = 0;
    int32_t value1 = 0;
    uint8_t value2 = 0;
    int32_t value3 = 0;
    std::u16string name;
    std::u16string text1;
    std::u16string text2;
    std::u16string introduction;
    // A shorter layout than STLeagueInfo, with its own field order: the league name comes after
    // three values here instead of five. The two records cannot be read in place of each other.
    QM_RECORD(STLeagueListEntry, r.leagueId, r.value1, r.value2, r.value3, Rec::WText<kLeagueNameChars>(r.name),
              Rec::WText<21>(r.text1), Rec::WText<21>(r.text2), Rec::WText<51>(r.introduction));
};

// The league list and search replies: the entries, then a list of ints.
struct STLeagueListInfo
{
    std::vector<STLeagueListEntry> leagues;
    // Already a record of its own, so it is named without a Rec::List wrapper, unlike the vector
    // before it.
    STIntList values;
    QM_RECORD(STLeagueListInfo, Rec::List<int8_t>(r.leagues), r.values);
};

struct STLeagueCreateRequest
{
    std::u16string name;
    std::array<int32_t, 3> values{};
    QM_RECORD(STLeagueCreateRequest, Rec::WText<kLeagueNameChars>(r.name), r.values);
};

// The request names the invited player before the inviter.
struct STLeagueInviteInfo
{
    std::u16string leagueName;
    std::u16string targetName;
    std::u16string inviterName;
    std::array<int32_t, 4> values{};
    // The three texts are all std::u16string, so mixing up the target and the inviter gives no
    // compile error. The league name uses the shared limit and the two player names use 21.
    QM_RECORD(STLeagueInviteInfo, Rec::WText<kLeagueNameChars>(r.leagueName), Rec::WText<21>(r.targetName),
              Rec::WText<21>(r.inviterName), r.values);
};

// The answer to an invitation: the inviter, the invited player and its name, the league and the result.
struct STLeagueInviteAcceptInfo
{
    int32_t inviterId = 0;
    // Unsigned like the other charId fields, while inviterId is signed; comparing the two directly
    // converts the signed one.
    uint32_t invitedId = 0;
    std::u16string name;
    int32_t leagueId = 0;
    int32_t result = 0;
    QM_RECORD(STLeagueInviteAcceptInfo, r.inviterId, r.invitedId, Rec::WText<21>(r.name), r.leagueId, r.result);
};

struct STLeagueInviteRejectInfo
{
    std::u16string name;
    std::array<int32_t, 3> values{};
    QM_RECORD(STLeagueInviteRejectInfo, Rec::WText<21>(r.name), r.values);
};

struct STLeagueSearchRequest
{
    uint8_t kind = 0;
    std::u16string text1;
    std::u16string text2;
    // text1 has the league name limit, while text2 is given kAnyWideLength instead of a fixed
    // width like the other texts in these records.
    QM_RECORD(STLeagueSearchRequest, r.kind, Rec::WText<kLeagueNameChars>(r.text1),
              Rec::WText<Rec::kAnyWideLength>(r.text2));
};

struct STLeagueApplicantAcceptInfo
{
    int32_t applicant = 0;
    std::u16string name;
    int32_t leagueId = 0;
    int64_t value2 = 0;
    int32_t value3 = 0;
    QM_RECORD(STLeagueApplicantAcceptInfo, r.applicant, Rec::WText<21>(r.name), r.leagueId, r.value2, r.value3);
};

struct STLeagueMemberPositionInfo
{
    uint32_t charId = 0;
    // One byte, the same size as the value STLeagueMemberInfo::Grade() returns, so the master's
    // 100 fits.
    uint8_t position = 0;
    uint8_t value = 0;
    int32_t value2 = 0;
    QM_RECORD(STLeagueMemberPositionInfo, r.charId, r.position, r.value, r.value2);
};

struct STLeagueAlertInfo
{
    std::array<int32_t, 3> values{};
    std::u16string name;
    // The 20 is written out here, so a change to kLeagueNameChars does not reach this name.
    QM_RECORD(STLeagueAlertInfo, r.values, Rec::WText<20>(r.name));
};

struct STLeagueInfoUpdate
{
    int32_t leagueId = 0;
    int32_t value1 = 0;
    int64_t value2 = 0;
    int16_t value3 = 0;
    int32_t value4 = 0;
    int64_t value5 = 0;
    QM_RECORD(STLeagueInfoUpdate, r.leagueId, r.value1, r.value2, r.value3, r.value4, r.value5);
};

struct STLeagueDelegateInfo
{
    int32_t leagueId = 0;
    std::u16string name1;
    std::u16string name2;
    int32_t value = 0;
    // Both names have the same type and width, so only their order in this line tells them apart
    // in the message.
    QM_RECORD(STLeagueDelegateInfo, r.leagueId, Rec::WText<21>(r.name1), Rec::WText<21>(r.name2), r.value);
};

// A league's new card (low 16 bits the symbol mark, high 16 bits the background), then two values kept as they came.
struct STLeagueCardInfo
{
    int32_t leagueId = 0;
    // With card 0x00030005 the symbol mark is 5 and the background is 3. The field is signed, so
    // convert it to uint32_t before shifting: a background of 0x8000 or more makes the value
    // negative, and a plain right shift would then carry the sign into the result.
    int32_t card = 0;
    int16_t value1 = 0;
    int32_t value2 = 0;
    QM_RECORD(STLeagueCardInfo, r.leagueId, r.card, r.value1, r.value2);
};

struct STLeagueSkillLearnInfo
{
    int32_t leagueId = 0;
    int32_t value1 = 0;
    uint8_t slot = 0;
    std::array<uint8_t, 3> values{};
    int64_t value5 = 0;
    int32_t value6 = 0;
    // values is one array of three bytes, so slot and values together put four single bytes
    // between value1 and value5.
    QM_RECORD(STLeagueSkillLearnInfo, r.leagueId, r.value1, r.slot, r.values, r.value5, r.value6);
};

struct STLeagueLevelUpInfo
{
    std::array<uint8_t, 8> values{};
    QM_RECORD(STLeagueLevelUpInfo, r.values);
};

struct STLeagueInventoryRequest
{
    std::array<int32_t, 2> values{};
    std::array<int16_t, 2> shorts{};
    // The two 32-bit values come first and the two 16-bit ones after them; each array is passed
    // whole, so changing its size changes the message.
    QM_RECORD(STLeagueInventoryRequest, r.values, r.shorts);
};

struct STLeagueInventoryMoveCastInfo
{
    std::array<int32_t, 3> values{};
    std::array<int16_t, 2> shorts{};
    uint8_t flag = 0;
    // One item, followed by two lists that may each be empty. The item, socket and brooch types
    // are not declared here and come in through ItemRecords.h.
    STItemInfo item;
    std::vector<STSocketInfo> sockets;
    std::vector<STBroochInfo> brooches;
    QM_RECORD(STLeagueInventoryMoveCastInfo, r.values, r.shorts, r.flag, r.item, Rec::List<int8_t>(r.sockets),
              Rec::List<int8_t>(r.brooches));
};

struct STLeagueNameChangeRequest
{
    int32_t leagueId = 0;
    uint8_t kind = 0;
    int16_t value = 0;
    std::u16string name;
    // The name comes last here, after kind and value, while STLeagueNameChangeInfo has it directly
    // after the league id.
    QM_RECORD(STLeagueNameChangeRequest, r.leagueId, r.kind, r.value, Rec::WText<kLeagueNameChars>(r.name));
};

struct STLeagueNameChangeInfo
{
    int32_t leagueId = 0;
    std::u16string name;
    int32_t value = 0;
    QM_RECORD(STLeagueNameChangeInfo, r.leagueId, Rec::WText<kLeagueNameChars>(r.name), r.value);
};

// X is applied to each type with no separator between the uses, so the macro passed in must supply
// any semicolon it needs. A new record needs a line here as well as its struct, or
// LeagueRecords.cpp does not instantiate it. Every line but the last must end in a backslash, and
// a line comment inside the list would swallow the entries after it.
#define QM_LEAGUE_RECORDS(X)                                                                                    \
    X(STLeagueInfo)                                                                                             \
    X(STLeagueMemberInfo)                                                                                       \
    X(STLeagueMemberUpdateInfo)                                                                                 \
    X(STLeagueApplicantInfo)                                                                                    \
    X(STLeagueBoardInfo)                                                                                        \
    X(STLeagueRecordInfo)                                                                                       \
    X(STLeagueFullInfo)                                                                                         \
    X(STLeagueCreateInfo)                                                                                       \
    X(STLeagueAuthInfo)                                                                                         \
    X(STLeaguePositionNameInfo)                                                                                 \
    X(STLeagueNoticeInfo)                                                                                       \
    X(STLeagueRecruitNoticeInfo)                                                                                \
    X(STLeagueListEntry)                                                                                        \
    X(STLeagueListInfo)                                                                                         \
    X(STLeagueCreateRequest)                                                                                    \
    X(STLeagueInviteInfo)                                                                                       \
    X(STLeagueInviteAcceptInfo)                                                                                 \
    X(STLeagueInviteRejectInfo)                                                                                 \
    X(STLeagueSearchRequest)                                                                                    \
    X(STLeagueApplicantAcceptInfo)                                                                              \
    X(STLeagueMemberPositionInfo)                                                                               \
    X(STLeagueAlertInfo)                                                                                        \
    X(STLeagueInfoUpdate)                                                                                       \
    X(STLeagueDelegateInfo)                                                                                     \
    X(STLeagueCardInfo)                                                                                         \
    X(STLeagueSkillLearnInfo)                                                                                   \
    X(STLeagueLevelUpInfo)                                                                                      \
    X(STLeagueInventoryRequest)                                                                                 \
    X(STLeagueInventoryMoveCastInfo)                                                                            \
    X(STLeagueNameChangeRequest)                                                                                \
    X(STLeagueNameChangeInfo)
