#include "GameClient/Network/Records/CommunityRecords.h"

#include <algorithm>

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;
using RecordTest::ReadFrom;

TEST(CommunityRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_COMMUNITY_RECORDS(QM_CHECK_RECORD)
}

TEST(CommunityRecords, DeleteAllSendsTheCountThenTheFlagThenTheIds)
{
    EXPECT_EQ(RecordTest::Written(STMailDeleteAllInfo{.deleteFlag = 1}), (Bytes{0, 1}));
    STMailDeleteAllInfo two{.deleteFlag = 7, .mailIds = {0x0102, 0x03}};
    EXPECT_EQ(RecordTest::Written(two),
              (Bytes{2, 7, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CommunityRecords, TheAccountMailListCountsWithSixteenBits)
{
    const Bytes mail = RecordTest::Written(STAccountMailInfo{});
    Bytes bytes = {0x2C, 0x01}; // 300
    for (int i = 0; i < 300; ++i)
        bytes.insert(bytes.end(), mail.begin(), mail.end());
    bool error = true;
    size_t remaining = 1;
    EXPECT_EQ(ReadFrom<STAccountMailList>(bytes, &error, &remaining).mails.size(), 300u);
    EXPECT_EQ(remaining, 0u);
}

TEST(CommunityRecords, AFreshMailHasEmptyAttachmentsAndAFreshFriendAnEmptyName)
{
    const STMailInfo mail;
    EXPECT_EQ(mail.attachments[4].itemId, 0);
    EXPECT_EQ(mail.attachments[4].serverId, 0);
    EXPECT_EQ(mail.attachments[4].broochSockets, "");
    EXPECT_TRUE(STFriendInfo{}.name.empty());
}

TEST(CommunityRecords, ABadTitleLeavesZeroAndTheRestOfTheMailIsStillRead)
{
    STMailInfo mail = RecordTest::Filled<STMailInfo>();
    // The attachments' brooch texts as short as the filler's numbers (not padded to fifteen): the bytes misread
    // after the bad title then stay within the mail.
    for (STItemInfo& item : mail.attachments)
        item.broochSockets.erase(item.broochSockets.find_last_not_of('0') + 1);
    mail.attachments[1].broochSockets = "t60";
    Bytes bytes = RecordTest::Written(mail);
    // The title's count stands after the id (8), the value (4), two bytes and the name (2 + count).
    const size_t titleAt = 8 + 4 + 2 + 2 + bytes[14];
    bytes[titleAt] = 0xFF;
    bytes[titleAt + 1] = 0x7F;
    bool error = false;
    const auto read = ReadFrom<STMailInfo>(bytes, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(read.title, u"0");
    EXPECT_EQ(read.name, mail.name);
}

TEST(CommunityRecords, AnEmptyCouponCodeWritesOnlyItsLengthAndSetsTheErrorFlag)
{
    bool error = false;
    EXPECT_EQ(RecordTest::Written(STCouponCodeRequest{}, &error), (Bytes{0, 0}));
    EXPECT_TRUE(error);
    error = true;
    EXPECT_EQ(RecordTest::Written(STNameRequest{}, &error), (Bytes{1, 0, 0}));
    EXPECT_FALSE(error);
}

TEST(CommunityRecords, AnAccountMailSenderOfAnOddByteCountIsReadWithinItsBytesAndTheRestFollows)
{
    STAccountMailInfo mail;
    mail.name = u"Kit";
    mail.title = u"T";
    mail.body = u"B";
    mail.senderKind = 2;
    mail.senderIconId = 5;
    mail.expiryTime = 77;
    Bytes bytes = RecordTest::Written(mail);
    bool asWritten = false;
    ReadFrom<STAccountMailInfo>(bytes, &asWritten);
    const Bytes kit = {'K', 0, 'i', 0, 't', 0};
    const auto at = std::search(bytes.begin(), bytes.end(), kit.begin(), kit.end());
    ASSERT_NE(at, bytes.end());
    const size_t text = static_cast<size_t>(at - bytes.begin());
    const size_t count = bytes[text - 2];
    // Half a character more: the count is odd and one more byte travels with the text.
    bytes[text - 2] = static_cast<uint8_t>(count + 1);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(text + count), uint8_t{0x41});
    bool error = true;
    size_t remaining = 1;
    const auto read = ReadFrom<STAccountMailInfo>(bytes, &error, &remaining);
    EXPECT_EQ(error, asWritten) << "the odd count is no error of its own";
    EXPECT_EQ(remaining, 0u);
    EXPECT_EQ(read.name.substr(0, 3), u"Kit");
    EXPECT_EQ(read.senderKind, 2);
    EXPECT_EQ(read.senderIconId, 5);
    EXPECT_EQ(read.expiryTime, 77);
}
