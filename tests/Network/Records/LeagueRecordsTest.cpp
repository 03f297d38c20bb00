#include "GameClient/Network/Records/LeagueRecords.h"

#include "tests/Network/Records/RecordCheck.h"

TEST(LeagueRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_LEAGUE_RECORDS(QM_CHECK_RECORD)
}

TEST(LeagueRecords, AFreshLeagueHasItsTwoFlagsSet)
{
    const STLeagueInfo info;
    EXPECT_EQ(info.flag2, 1);
    EXPECT_EQ(info.openFlag, 1);
    EXPECT_EQ(info.amount, 0);
    EXPECT_TRUE(info.name.empty());
}

TEST(LeagueRecords, TheShownMoneyStaysWithinNineDigits)
{
    const struct
    {
        int64_t amount;
        int64_t shown;
    } kCases[] = {{0, 0}, {999'999'999, 999'999'999}, {1'000'000'000, 999'999'999}, {-5, 0}};
    for (const auto& c : kCases)
    {
        STLeagueInfo info;
        info.amount = c.amount;
        EXPECT_EQ(info.ShownAmount(), c.shown) << c.amount;
    }
}

TEST(LeagueRecords, TheAuthorityTableTravelsGradeThenRightsPerPosition)
{
    STLeagueAuthInfo auth;
    auth.grade[0] = 1;
    auth.rights[0] = 2;
    auth.grade[1] = 3;
    const RecordTest::Bytes bytes = RecordTest::Written(auth);
    EXPECT_EQ(RecordTest::Bytes(bytes.begin(), bytes.begin() + 12),
              (RecordTest::Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}
