#include "GameClient/Network/Records/PartyRecords.h"

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;
using RecordTest::ReadFrom;

TEST(PartyRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_PARTY_RECORDS(QM_CHECK_RECORD)
}

TEST(PartyRecords, FixedMemberListsAlwaysConsumeEveryMember)
{
    const Bytes member = RecordTest::Written(STPartyMemberInfo{});
    Bytes force = {1, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        force.insert(force.end(), member.begin(), member.end());
    force.insert(force.end(), {2, 0, 0, 0});
    size_t remaining = 1;
    const auto matching = ReadFrom<STForceMatchingInfo>(force, nullptr, &remaining);
    EXPECT_EQ(matching.value2, 2);
    EXPECT_EQ(remaining, 0u);
    EXPECT_EQ(RecordTest::Written(STPartyRecruitApplyList{}).size(), 10 * (member.size() + 4));
}

TEST(PartyRecords, TheInvitationSendsTheInvitedNameFirst)
{
    const STPartyInviteInfo invite{.inviterId = 5, .targetId = 6, .inviterName = u"a", .targetName = u"b"};
    const Bytes bytes = RecordTest::Written(invite);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), (Bytes{3, 0, 'b', 0, 0, 3, 0, 'a', 0, 0}));
}

TEST(PartyRecords, AQuestListThatNamesAQuestTwiceKeepsTheLaterEntry)
{
    STQuestEntry first;
    first.value1 = 1;
    STQuestEntry later;
    later.value1 = 2;
    const Bytes firstBytes = RecordTest::Written(first);
    const Bytes laterBytes = RecordTest::Written(later);
    Bytes bytes = {2, 0, 9, 0, 0, 0};
    bytes.insert(bytes.end(), firstBytes.begin(), firstBytes.end());
    bytes.insert(bytes.end(), {9, 0, 0, 0});
    bytes.insert(bytes.end(), laterBytes.begin(), laterBytes.end());
    const auto quests = ReadFrom<STQuestInfo>(bytes).quests;
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests.at(9).value1, 2);
}

TEST(PartyRecords, AFreshRankEntryHasFlagOne)
{
    EXPECT_EQ(STModeMazeRankEntry{}.flag, 1);
    EXPECT_EQ(STModeMazeRankEntry{}.rank, 0);
}

TEST(PartyRecords, ABadMemberNameLeavesZero)
{
    Bytes bytes = {1, 2, 3, 4, 44, 0}; // 44 bytes is over 21 characters
    bytes.insert(bytes.end(), 48, 0);
    bool error = false;
    const auto member = ReadFrom<STPartyMemberInfo>(bytes, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(member.name, u"0");
    EXPECT_EQ(member.charId, 0x04030201u);
}
