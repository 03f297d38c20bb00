#include "GameClient/Network/Records/CharacterRecords.h"

#include "GameClient/Network/XPacket.h"
#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;

TEST(CharacterRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_CHARACTER_RECORDS(QM_CHECK_RECORD)
}

TEST(CharacterRecords, AFreshCharacterStandsInNoWorldAndAResetOneInWorldZero)
{
    STCharInfoEx info;
    EXPECT_EQ(static_cast<uint16_t>(info.position.worldId), 0xFFFF);
    EXPECT_TRUE(info.IsEmpty());
    EXPECT_EQ(info.level, 1);
    EXPECT_EQ(info.equipItems[12], -1);
    info.position.position = {1.0f, 2.0f, 3.0f};
    info.Reset();
    EXPECT_EQ(info.position.worldId, 0);
    EXPECT_EQ(info.position.position[2], 3.0f);
}

TEST(CharacterRecords, AResetKeepsTheStatsTitlesAndLeagueOfTheLastMessage)
{
    STMyCharInfoEx info = RecordTest::Filled<STMyCharInfoEx>();
    const STMyCharInfoEx read = info;
    static_cast<STCharInfo&>(info).Reset(); // through the base, as the keepers of the record call it
    EXPECT_EQ(info.stats, read.stats);
    EXPECT_EQ(info.titleId, read.titleId);
    EXPECT_EQ(info.league, read.league);
    EXPECT_TRUE(info.buffs.empty());
    EXPECT_TRUE(info.accountText.empty());
    EXPECT_EQ(info.amounts[0], 0);
    EXPECT_EQ(info.charId, 0xFFFFFFFFu);
}

TEST(CharacterRecords, ReadingTwiceWithoutAResetKeepsTheBuffsOfBothReads)
{
    const STCharInfo original = RecordTest::Filled<STCharInfo>();
    Bytes twice = RecordTest::Written(original);
    const Bytes once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    RecordTest::Received received(twice);
    STCharInfo info;
    received.Packet() >> info >> info;
    EXPECT_FALSE(received.Packet().HasError());
    EXPECT_EQ(info.buffs.size(), 2 * original.buffs.size());
}

TEST(CharacterRecords, ANameOfTwentyOneCharactersFillsTheField)
{
    STCheckNameInfo check;
    check.name = std::u16string(21, u'x');
    const Bytes bytes = RecordTest::Written(check);
    EXPECT_EQ(bytes[0], 43);
    bool error = true;
    EXPECT_EQ(RecordTest::ReadFrom<STCheckNameInfo>(bytes, &error).name, check.name);
    EXPECT_FALSE(error);
}

TEST(CharacterRecords, ABadWideTextBecomesZeroAndTheRestIsStillRead)
{
    // A count of 45 is over the limit of 21 characters: the text is not skipped, so the next field starts at
    // the count's following byte.
    bool error = false;
    const auto check = RecordTest::ReadFrom<STCheckNameInfo>({45, 0, 9}, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(check.name, u"0");
    EXPECT_EQ(check.result, 9);
}

TEST(CharacterRecords, AServerNameOfTwentyBytesIsAcceptedAndOneMoreIsRefused)
{
    const struct
    {
        size_t length;
        bool accepted;
    } kCases[] = {{20, true}, {21, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.length);
        Bytes bytes = {1, 0, 2, 0, static_cast<uint8_t>(c.length), 0};
        bytes.insert(bytes.end(), c.length, 'n');
        bytes.insert(bytes.end(), {1, 0, 's', 0, 0, 0, 0, 0, 0, 0, 0, 0}); // second text, state, value, flag
        bool error = !c.accepted;
        const auto server = RecordTest::ReadFrom<STServerInfo>(bytes, &error);
        EXPECT_EQ(error, !c.accepted);
        EXPECT_EQ(server.name, c.accepted ? std::string(c.length, 'n') : std::string());
    }
}

TEST(CharacterRecords, TheCutsceneNameTravelsAsAFixedBlock)
{
    STCutsceneStateInfo state;
    state.cutsceneName = "Intro";
    const Bytes bytes = RecordTest::Written(state);
    ASSERT_EQ(bytes.size(), 4u + 1 + 256);
    EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.begin() + 11), (Bytes{'I', 'n', 't', 'r', 'o', 0}));
    EXPECT_EQ(RecordTest::ReadFrom<STCutsceneStateInfo>(bytes).cutsceneName, "Intro");
}

TEST(CharacterRecords, TheRequestLogShowsValuesButNoLogInData)
{
    STXQLoginInfo login;
    login.loginToken = u"secret-token";
    EXPECT_EQ(DescribeRecord(login).find("secret"), std::string::npos);
    STKickOutInfo kick{.reason = 3, .value1 = -1, .value2 = 0, .message = u"bye"};
    EXPECT_EQ(DescribeRecord(kick), "{3, -1, 0, \"bye\"}");
}

TEST(CharacterRecords, AnotherCharactersProfileReadsANegativeEquipmentCountAsEmptyAndFailsWhenCut)
{
    STOtherCharInfo profile;
    profile.name = u"Wren";
    profile.shownStats = {{.value = 120.0f, .index = 10}, {.value = 7.0f, .index = 20}};
    profile.equipment.items.resize(3);
    const RecordTest::Bytes bytes = RecordTest::Written(profile);
    bool error = true;
    const STOtherCharInfo back = RecordTest::ReadFrom<STOtherCharInfo>(bytes, &error);
    EXPECT_FALSE(error);
    EXPECT_EQ(back.name, u"Wren");
    EXPECT_EQ(back.equipment.items.size(), 3u);
    EXPECT_EQ(back.shownStats.size(), 2u);

    // The equipment count follows the level, the selection, the notice and the two stat lists.
    STOtherCharInfo bare;
    RecordTest::Bytes negative = RecordTest::Written(bare);
    const size_t countAt = 2 + 1 + 3 + 1 + 1; // level, selection, empty notice (count 1 and its end), two empty lists
    for (size_t i = 0; i < 4; ++i)
        negative[countAt + i] = 0xFF; // -1
    const STOtherCharInfo empty = RecordTest::ReadFrom<STOtherCharInfo>(negative, &error);
    EXPECT_FALSE(error);
    EXPECT_TRUE(empty.equipment.items.empty());

    RecordTest::Bytes huge = negative;
    huge[countAt + 3] = 0x7F; // 2147483647 entries promised, none there
    RecordTest::ReadFrom<STOtherCharInfo>(huge, &error);
    EXPECT_TRUE(error);

    RecordTest::Bytes cut(bytes.begin(), bytes.end() - 3);
    RecordTest::ReadFrom<STOtherCharInfo>(cut, &error);
    EXPECT_TRUE(error);
}
