#include "GameClient/Network/Records/WorldRecords.h"

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;
using RecordTest::ReadFrom;

TEST(WorldRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_WORLD_RECORDS(QM_CHECK_RECORD)
}

TEST(WorldRecords, TheWorldKeyNamesTheChannelAndTheWorld)
{
    EXPECT_EQ(WorldKeyChannel(int64_t{0x0000'0002'03FF'FFFF}), 3);
    EXPECT_EQ(WorldKeyChannel(int64_t{0x0300'0000'0000'0000}), 0) << "the top byte is no channel";
    EXPECT_EQ(WorldKeyChannel(int64_t{0x0000'0000'FF00'0000}), -1);
    EXPECT_EQ(WorldKeyChannel((int64_t{2} << 32) | (int64_t{5} << 24) | 0x123456), 5);
    EXPECT_TRUE(IsMazeWorldId(WorldKeyWorldId(int64_t{20000} << 32)));
    EXPECT_FALSE(IsMazeWorldId(WorldKeyWorldId(int64_t{19999} << 32)));
    EXPECT_EQ(WorldKeyWorldId(int64_t{0x0201'4E20'0000'0007}), 20000);
}

TEST(WorldRecords, AnEmptyServerAddressSetsTheErrorFlagAndLeavesTheAddressEmpty)
{
    STServerEnterInfo enter = RecordTest::Filled<STServerEnterInfo>();
    enter.serverAddress.clear();
    bool writeError = false;
    const Bytes bytes = RecordTest::Written(enter, &writeError);
    EXPECT_TRUE(writeError);
    bool readError = false;
    const auto read = ReadFrom<STServerEnterInfo>(bytes, &readError);
    EXPECT_TRUE(readError);
    EXPECT_EQ(read.serverAddress, "");
    EXPECT_EQ(read.serverPort, enter.serverPort);
    EXPECT_EQ(read.position, enter.position);
}

TEST(WorldRecords, CountsOfZeroStillCarryTheFieldsAfterThem)
{
    EXPECT_EQ(RecordTest::Written(STMyRoomItemList{}), (Bytes{0, 0}));
    EXPECT_TRUE(ReadFrom<STEnterBattleZoneInfo>(RecordTest::Written(STEnterBattleZoneInfo{})).pairs.empty());
    bool error = true;
    const auto clear = ReadFrom<STMazeClearInfo>({0, 5, 0, 0, 0, 1}, &error);
    EXPECT_TRUE(clear.groups.empty());
    EXPECT_EQ(clear.value, 5);
    EXPECT_EQ(clear.flag, 1);
    EXPECT_FALSE(error);
    EXPECT_TRUE(ReadFrom<STDistrictStateList>({0x80}).districts.empty());
    EXPECT_TRUE(ReadFrom<STDistrictStateList>({0xFF}).districts.empty());
}

TEST(WorldRecords, DailyMissionGroupsAreKeptByKeyAndARepeatedKeyReplacesItsGroup)
{
    EXPECT_TRUE(ReadFrom<STDailyMissionList>({0, 0}).groups.empty());

    STDailyMissionInfo mission;
    mission.missionId = 77;
    Bytes bytes = {3, 0};
    const Bytes missionBytes = RecordTest::Written(mission);
    const auto addGroup = [&](uint8_t key, uint8_t count) {
        bytes.insert(bytes.end(), {key, 0, 0, 0, count, 0});
        for (int i = 0; i < count; ++i)
            bytes.insert(bytes.end(), missionBytes.begin(), missionBytes.end());
    };
    addGroup(4, 2);
    addGroup(9, 0);
    addGroup(4, 1);
    bool error = true;
    const auto list = ReadFrom<STDailyMissionList>(bytes, &error);
    EXPECT_FALSE(error);
    ASSERT_EQ(list.groups.size(), 2u);
    EXPECT_EQ(list.groups.at(4).missions.size(), 1u);
    EXPECT_EQ(list.groups.at(4).missions[0].missionId, 77);
    EXPECT_TRUE(list.groups.at(9).missions.empty());
    EXPECT_EQ(STDailyMissionInfo{}.value, 1);
}

TEST(WorldRecords, AScriptValueHoldsOneTo29Bytes)
{
    const struct
    {
        size_t length;
        bool accepted;
    } kCases[] = {{29, true}, {1, true}, {30, false}, {0, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.length);
        Bytes bytes = {1, static_cast<uint8_t>(c.length), 0};
        bytes.insert(bytes.end(), c.length, 'v');
        bool error = c.accepted;
        const auto list = ReadFrom<STLuaValueList>(bytes, &error);
        EXPECT_EQ(error, !c.accepted);
        ASSERT_EQ(list.values.size(), 1u);
        EXPECT_EQ(list.values[0].text, c.accepted ? std::string(c.length, 'v') : std::string());
    }
}
