#include "GameClient/Network/Records/ChatRecords.h"

#include "tests/Network/Records/RecordCheck.h"

TEST(ChatRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_CHAT_RECORDS(QM_CHECK_RECORD)
}

TEST(ChatRecords, ALinkWithoutSocketsWritesTheCountThenTheBrooch)
{
    STChatItemLinkInfo link;
    link.itemName = u"x";
    const RecordTest::Bytes bytes = RecordTest::Written(link);
    const RecordTest::Bytes brooch = RecordTest::Written(STBroochInfo{});
    ASSERT_GT(bytes.size(), brooch.size());
    EXPECT_EQ(bytes[bytes.size() - brooch.size() - 1], 0);
    EXPECT_EQ(RecordTest::Bytes(bytes.end() - brooch.size(), bytes.end()), brooch);
}
