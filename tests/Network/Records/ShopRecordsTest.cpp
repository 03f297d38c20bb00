#include "GameClient/Network/Records/ShopRecords.h"

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;
using RecordTest::ReadFrom;

TEST(ShopRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_SHOP_RECORDS(QM_CHECK_RECORD)
}

TEST(ShopRecords, APurchaseOfTwelveProductsSendsTheFirstTen)
{
    STCashBuyList list;
    for (int32_t id = 1; id <= 12; ++id)
        list.products.push_back({id, 0});
    list.flag = 1;
    Bytes expected = {10, 0, 0, 0};
    for (uint8_t id = 1; id <= 10; ++id)
        expected.insert(expected.end(), {id, 0, 0, 0, 0});
    expected.push_back(1);
    EXPECT_EQ(RecordTest::Written(list), expected);
}

TEST(ShopRecords, AGiftWithAnEmptyMessageIsSentWithTheErrorFlagSet)
{
    STCashGiftInfo gift;
    gift.receiver = u"r";
    bool error = false;
    const Bytes bytes = RecordTest::Written(gift, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(bytes, (Bytes{3, 0, 'r', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ShopRecords, ABannerTextOf500BytesSetsTheErrorFlagAndStaysEmpty)
{
    Bytes bytes = {0xF4, 0x01}; // 500
    bytes.insert(bytes.end(), 500, 'b');
    bool error = false;
    const auto banner = ReadFrom<STCashBannerInfo>(bytes, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(banner.text, "");

    bytes[0] = 0xF3; // 499 is accepted
    bytes.resize(2 + 499 + 16);
    error = true;
    EXPECT_EQ(ReadFrom<STCashBannerInfo>(bytes, &error).text, std::string(499, 'b'));
    EXPECT_FALSE(error);
}

TEST(ShopRecords, ACatalogueEntryReadsItsItemCountFirstAndItsItemsLast)
{
    STCashProductInfo product;
    product.productId = 0x11;
    product.items = {{.optionItemId = 0x22}};
    const Bytes bytes = RecordTest::Written(product);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{1, 0x11}));
    EXPECT_EQ(bytes[bytes.size() - 14], 0x22);
    EXPECT_EQ(ReadFrom<STCashProductInfo>(bytes), product);

    bool error = true;
    size_t remaining = 1;
    const auto empty = ReadFrom<STCashProductInfo>(RecordTest::Written(STCashProductInfo{}), &error, &remaining);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_FALSE(error);
    EXPECT_EQ(remaining, 0u);
}
