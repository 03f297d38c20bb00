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
        EXPECT_EQ(brooch.broochSockets, "");
    }
}

TEST(ItemRecords, AFullRecordReadsBackByteForByteAndABadBroochTextKeepsTheOldOne)
{
    STItemInfo item;
    item.itemId = 111000001;
    item.serverId = 0x0102030405060708;
    item.count = 3;
    item.sealed = 1;
    item.options[4] = {7, -9};
    item.upgradeLevel = 5;
    item.durability = 80;
    item.openSockets = 2;
    item.expireTime = 1767225600;
    item.upgradeCount = 1;
    item.upgradeCountMax = 9;
    item.condition = 2;
    item.exp = 1234;
    item.broochSockets = "012012012012012";
    item.restoreCount = 1;
    item.unsealCount = 2;
    item.unsealState = 1;
    item.attack = 100;
    item.defence = 50;
    item.titleValueId = 77;
    const RecordTest::Bytes bytes = RecordTest::Written(item);
    EXPECT_EQ(bytes.size(), 80u + 15u);
    EXPECT_EQ(RecordTest::ReadFrom<STItemInfo>(bytes), item);

    STItemInfo fresh;
    fresh.Clear();
    EXPECT_EQ(fresh.itemId, -1);
    EXPECT_EQ(fresh.serverId, -1);
    EXPECT_EQ(fresh.broochSockets, "000000000000000");

    // The brooch text's length is the two bytes after the first 63 of the record.
    constexpr size_t kBroochLength = 4 + 8 + 2 + 1 + 30 + 3 + 8 + 3 + 4;
    for (const uint8_t length : {0, 16})
    {
        SCOPED_TRACE(static_cast<int>(length));
        RecordTest::Bytes bad(bytes.begin(), bytes.begin() + kBroochLength);
        bad.insert(bad.end(), {length, 0});
        bad.insert(bad.end(), length, '1');
        bool error = false;
        const STItemInfo read = RecordTest::ReadFrom<STItemInfo>(bad, &error);
        EXPECT_TRUE(error);
        EXPECT_EQ(read.broochSockets, "000000000000000") << "the old text stays";
    }
    RecordTest::Bytes shorter(bytes.begin(), bytes.begin() + kBroochLength);
    shorter.insert(shorter.end(), {3, 0, '1', '2', '1'});
    shorter.insert(shorter.end(), bytes.begin() + kBroochLength + 2 + 15, bytes.end());
    EXPECT_EQ(RecordTest::ReadFrom<STItemInfo>(shorter).broochSockets, "121000000000000")
        << "a shorter text covers the fifteen sockets, the rest without a socket";
}

TEST(ItemRecords, ADismantledItemsReceivedCountIsSigned)
{
    const auto entry = RecordTest::ReadFrom<STDisassembleEntry>(
        {1, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 5, 0, 0, 0});
    EXPECT_EQ(entry.firstItemId, 1);
    EXPECT_EQ(entry.secondItemId, 2);
    EXPECT_EQ(entry.firstCount, -2);
    EXPECT_EQ(entry.secondCount, 5);
}
