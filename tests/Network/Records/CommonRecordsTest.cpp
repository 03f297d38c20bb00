#include "GameClient/Network/Records/CommonRecords.h"

#include "tests/Network/Records/RecordCheck.h"

TEST(CommonRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_COMMON_RECORDS(QM_CHECK_RECORD)
}

TEST(CommonRecords, ThreeWordsCarryTheBitsOfAPosition)
{
    const RecordTest::Bytes bytes = RecordTest::Written(STThreeIntInfo::FromWords(1.0f, -2.0f, 0.5f));
    EXPECT_EQ(bytes, (RecordTest::Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0, 0, 0, 0x3F}));
}
