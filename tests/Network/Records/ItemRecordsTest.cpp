#include "GameClient/Network/Records/ItemRecords.h"

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;

TEST(ItemRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_ITEM_RECORDS(QM_CHECK_RECORD)
}

TEST(ItemRecords, AFreshItemIsWrittenAsNoItemWithAZeroSerial)
{
    Bytes expected(4 + 8, 0xFF);
    // count, bind state, five options, three bytes, expiry, three bytes and the item value: all zero
    expected.insert(expected.end(), 2 + 1 + 5 * 6 + 3 + 8 + 3 + 4, 0);
    expected.insert(expected.end(), {15, 0});
    expected.insert(expected.end(), 15, '0');
    expected.insert(expected.end(), 3 + 12, 0);
    EXPECT_EQ(RecordTest::Written(STItemInfo{}), expected);
}

TEST(ItemRecords, EmptyAndNegativeCountsReadNoEntriesButTheFieldsAfterThem)
{
    bool error = true;
    size_t remaining = 1;
    const auto list = RecordTest::ReadFrom<STItemListInfo>({0, 0, 0, 0, 7}, &error, &remaining);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.listTail, 7);
    EXPECT_FALSE(error);
    EXPECT_EQ(remaining, 0u);

    EXPECT_TRUE(RecordTest::ReadFrom<STCashBuyCountInfo>({0xFF, 0xFF, 0xFF, 0xFF}).entries.empty());
    EXPECT_TRUE(RecordTest::ReadFrom<STItemMoveResultInfo>({0x80}).moves.empty());
    const auto repurchase = RecordTest::ReadFrom<STRepurchaseListInfo>({0, 0, 0x81}, &error);
    EXPECT_EQ(repurchase.sockets.size(), 0u);
    EXPECT_FALSE(error);
}

TEST(ItemRecords, AnUnsignedCountReadsPastTheSignedRange)
{
    Bytes bytes = {0x90, 0x00};
    for (int i = 0; i < 0x90; ++i)
        bytes.insert(bytes.end(), {1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0});
    EXPECT_EQ(RecordTest::ReadFrom<STItemLineUpInfo>(bytes).entries.size(), 0x90u);
}

TEST(ItemRecords, ABadSerialSetsTheErrorFlagAndKeepsTheZeroSerial)
{
    const struct
    {
        const char* name;
        Bytes lengthField;
    } kCases[] = {{"empty", {0, 0}}, {"sixteen bytes", {16, 0}}, {"negative", {0xFF, 0xFF}}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Bytes bytes = {1, 2, 3, 4, 5, 6, 7, 8};
        bytes.insert(bytes.end(), c.lengthField.begin(), c.lengthField.end());
        bool error = false;
        const auto brooch = RecordTest::ReadFrom<STBroochActiveInfo>(bytes, &error);
        EXPECT_TRUE(error);
        EXPECT_EQ(brooch.itemServerId, 0x0807060504030201);
        EXPECT_EQ(brooch.serial, "");
    }
}
