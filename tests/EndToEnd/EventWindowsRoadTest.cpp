// The event and system windows on the online road into the test maze, each opened as the player opens it: the
// attendance window by the quick menu's button, a day clicked and its reward asked for; the coupon input with a
// used code and a good one; the name change by the name ticket's use, with refused names and the confirmed one;
// the web notice loading the typed addresses into its one web view; the reward window of a used box, which a
// released space bar confirms; and, in a district, the web cash shop opened by the quick menu's cash-shop button.
// The server sends every message these windows answer.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "tests/EndToEnd/AttendanceRoadRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The month of the sample's attendance table (three days) and the play time of its first reward (600 s).
constexpr int32_t kEventAttendanceMonth = 202612;
// The load message offers this step and the answer to message 42/5 grants it, so both must carry
// the same number.
constexpr int32_t kEventFirstPlayTimeStep = 600;
// The local player's object id on the login road, the sample's name ticket, reed box and tonics.
constexpr int32_t kEventRowan = 42;
// These ids must match rows of the sample's item tables: the tests expect the texts "Name Ticket",
// "Reed Box" and "Marsh Tonic", which no message here carries.
constexpr int32_t kEventNameTicket = 65001;
// No check reads this id back: the rename request is compared by the ticket's container and slot.
constexpr int64_t kEventNameTicketServerId = 9600;
constexpr int32_t kEventReedBox = 620000001;
constexpr int32_t kEventTonics = 620000011;
// The district of the cash shop, whose address is one of the configured shop hosts.
constexpr int16_t kEventShopDistrict = 2;
// The host must stay equal to the ShopHosts entry that QuickMenuShopRoadTest writes. The query
// after the question mark is there for a reason too: the test expects the view's log line to end
// the address at /web, without it.
constexpr const char* kEventShopAddress = "https://shop.quillmarsh.test/web?session=menu";
// The coupon's gift is named by a UI text of the sample.
constexpr int32_t kEventCouponGiftText = 18660;

// Builds the attendance record from one character per day. The array reference accepts exactly
// three characters and the terminator, so a literal of another length does not compile.
STAttendanceInfo EventAttendance(const char (&days)[4])
{
    STAttendanceInfo record;
    // The current day counts from 1, while the day indices in the requests and in the movie's
    // calls count from 0: today is 3 here and index 2 there.
    record.currentDay = 3;
    // The flags hold character codes, not the numbers 0 and 1: "110" becomes 49, 49, 48. The
    // terminator is left out.
    for (size_t day = 0; day < 3; ++day)
        record.dayFlags[day] = static_cast<uint8_t>(days[day]);
    record.monthKey = kEventAttendanceMonth;
    return record;
}

// Finds a part anywhere in the text, so a hit says nothing about order. A test that needs "after
// that" passes the tail of the console text instead, as the coupon and web notice tests do with
// text.substr(after).
bool EventShown(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

using EventWindowsRoadTest = Testing::OnlineMazeRoad;

// Uses the plain online road because the cash shop is opened in a district, not in the maze. SetUp
// prepares only the district and the ini; the test adds its message handler afterwards, before
// Play starts the client.
class QuickMenuShopRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kEventShopDistrict);
        // The port is asked of the peer at run time, so the ini has to be written for each run and
        // before Play.
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 2, "ShopHosts=shop.quillmarsh.test\r\n"));
    }
};

// The server first reports days 0 and 1 as received and day 2 as open ("110"). The client then
// claims day 2 unprompted, and the script's click asks for day 1. Both requests get the same
// answer, "111", so the handler need not tell them apart.
TEST_F(EventWindowsRoadTest, TheAttendanceWindowOpensFromTheQuickMenuClaimsTheDayAndSendsTheClickedDaysAndPlayTimeRequests)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(42, 1,
                               Testing::PeerRecord(
                                   Testing::STAttendanceLoadMessage{EventAttendance("110"), {0, kEventFirstPlayTimeStep}}));
                   });
    peer.OnMessage(42, 2,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(42, 2, Testing::PeerRecord(EventAttendance("111"))); });
    peer.OnMessage(42, 5,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(42, 5, Testing::PeerRecord(STByteIntResult{1, kEventFirstPlayTimeStep})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/event-attendance.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetToDay(3, 3)")) << "the month's three days, today the third";
    // Index 2 is the one that depends on the claim: it is not received in the loaded "110", only
    // in the answer's "111".
    for (const char* reached : {"SetCheckDay(0)", "SetCheckDay(1)", "SetCheckDay(2)"})
        EXPECT_TRUE(EventShown(text, std::string("[player] GameContainer: ") + reached)) << reached;
    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetReceiptDay(1)"));
    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetRewardGold(1, 4, 3, 0, 0, false, u\"Received\")"))
        << "the clicked second day, received";
    // The requests are compared in order of arrival, and each holds a single byte, the day's index
    // from 0: 2 for the third day, then 1 for the clicked second day.
    const std::vector<Testing::PeerMessage> days = peer.ReceivedOf(42, 2);
    ASSERT_EQ(days.size(), 2u) << "the third day by itself, then the clicked one";
    EXPECT_EQ(days[0].Fields(), Testing::PeerFields().U8(2).Data());
    EXPECT_EQ(days[1].Fields(), Testing::PeerFields().U8(1).Data());
    EXPECT_EQ(peer.ReceivedOf(42, 5).size(), 1u) << "the play-time reward";
    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetAccessRewardItemType(1, 1, true)"))
        << "the first play-time reward due at the start";
    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetAccessRewardItemType(1, 2, false)")) << "then received";
    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetAccessRewardItemType(2, 1, false)")) << "and the next current";
}

// The server answers by the order of the requests, not by the code in them, so the script must
// send the used code first and the good one second.
TEST_F(EventWindowsRoadTest, TheCouponInputSendsEachCodeShowsAUsedOneAndClosesOnAGift)
{
    // The handler is a lambda that cannot change its own captures, so the count lives behind a
    // shared pointer, where it survives from one request to the next.
    auto replies = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(42, 33,
                   [replies](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The old value is compared: the first request sees 0 and gets {3, 0}, the
                       // used coupon; the second sees 1 and gets {0, 18660}, the gift. Further
                       // requests would get the gift as well.
                       const bool first = (*replies)++ == 0;
                       to.Send(42, 33, Testing::PeerRecord(first ? STTwoIntInfo{3, 0} : STTwoIntInfo{0, kEventCouponGiftText}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/event-coupon.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_TRUE(EventShown(text, "waited GameContainer: SetText(u\"Enter a coupon code.\", u\"OK\", u\"\")"));
    const std::vector<Testing::PeerMessage> codes = peer.ReceivedOf(42, 33);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].Fields(), Testing::PeerFields().Str("MARSH-0001").Data());
    EXPECT_EQ(codes[1].Fields(), Testing::PeerFields().Str("MARSH-0002").Data());
    const std::string used = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    EXPECT_TRUE(EventShown(used, "u\"The coupon was not registered.\", u\"That coupon has been used.\"")) << used;
    EXPECT_TRUE(EventShown(text, "SystemWindow>> coupon(1)")) << "the window stays open for another code";
    // The second search starts behind the first box's line; from the beginning it would find the
    // same box again. The tail also keeps a coupon(0) printed before the window opened from
    // counting as the close.
    const size_t after = text.find(used) + used.size();
    const std::string gift = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(", after);
    EXPECT_TRUE(EventShown(gift, "u\"Coupon\", u\"You received a Marsh Gift.\"")) << gift;
    EXPECT_TRUE(EventShown(text.substr(after), "SystemWindow>> coupon(0)")) << "the gift closed the window";
}

// The script tries names that the client itself must refuse before it confirms a good one. The
// server would accept whatever arrives, so the single rename request is what shows that the
// refusals happened in the client.
TEST_F(EventWindowsRoadTest, TheNameTicketOpensTheNameChangeWhichRefusesShortAndForbiddenNamesAndSendsTheConfirmedOne)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo ticket;
                       ticket.itemId = kEventNameTicket;
                       ticket.serverId = kEventNameTicketServerId;
                       ticket.count = 1;
                       // The ticket lies in container 2, slot 0. The rename request must name the
                       // same place, which the check below expects as U8(2) and U16(0).
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, ticket}}, 0}));
                   });
    peer.OnMessage(8, 83,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(8, 83, Testing::PeerRecord(STNameResult{kEventRowan, u"Fenwick"})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/event-namechange.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_TRUE(EventShown(text, "waited GameContainer: SetType(0)")) << "the character's name";
    std::vector<std::string> boxes;
    // Collects the message boxes in the order they appeared, one console line each. Searching on
    // from at + 1 steps past the current hit; without it the loop would never end. A last line
    // with no line break is taken up to the end of the text.
    for (size_t at = text.find("[player] waited GameContainer: OpenMessageBox("); at != std::string::npos;
         at = text.find("[player] waited GameContainer: OpenMessageBox(", at + 1))
        boxes.push_back(text.substr(at, text.find('\n', at) - at));
    // The exact count is asserted, not just expected, because the lines below index the four boxes
    // and must not run with fewer.
    ASSERT_EQ(boxes.size(), 4u) << text;
    EXPECT_TRUE(EventShown(boxes[0], "A name has 2 to 12 characters.")) << boxes[0];
    EXPECT_TRUE(EventShown(boxes[1], "u\"Name\", u\"That name cannot be used.\"")) << boxes[1];
    EXPECT_TRUE(EventShown(boxes[2], "Rename the character Fenwick with the Name Ticket?")) << boxes[2];
    EXPECT_TRUE(EventShown(boxes[3], "The name has changed.")) << boxes[3];
    const std::vector<Testing::PeerMessage> renames = peer.ReceivedOf(8, 83);
    ASSERT_EQ(renames.size(), 1u) << "only the confirmed name";
    EXPECT_EQ(renames[0].Fields(), Testing::PeerFields().WStr(u"Fenwick").U8(2).U16(0).Data())
        << "the name with the ticket's place";
    EXPECT_TRUE(EventShown(text, "SystemWindow>> coupon(0) webnotice(0) page(-1) address() namechange(0) mode(0)"))
        << "the answer closed the window";    const std::vector<Testing::PeerMessage> relogs = peer.ReceivedOf(3, 96);
    ASSERT_EQ(relogs.size(), 1u) << "the rename pop-up's answer enters the server again";
    EXPECT_EQ(relogs[0].Reader().U32(), static_cast<uint32_t>(kEventRowan)) << "with the player's id";
}

// No message handler is added here: the addresses are typed by the script, and the checks read
// only the client's console.
TEST_F(EventWindowsRoadTest, TheWebNoticeLoadsTheTypedAddressesIntoOneViewAndNoOtherKindOfAddress)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/event-webnotice.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_TRUE(EventShown(text, "waited GameContainer: SetText(u\"인또넷\", u\"URL\", u\"이동\")"));
    EXPECT_TRUE(EventShown(text, "[player] GameContainer: RegisterBitmapResToDialog(51, \"web_area\", 781, 580)"));
    const std::string first = Testing::LineStartingWith(text, "WebViewState>> view ");
    EXPECT_TRUE(EventShown(first, "url(https://notice.quillmarsh.test/news) size(781x580)")) << first;
    // From here on the text lies behind the first view's line, so both the count of views and the
    // second address are taken from after the first page was loaded.
    const size_t after = text.find(first) + first.size();
    EXPECT_TRUE(EventShown(text.substr(after), "WebViewState>> views(1)")) << "the second address reuses the view";
    const std::string second = Testing::LineStartingWith(text, "WebViewState>> view ", after);
    EXPECT_TRUE(EventShown(second, "url(https://notice.quillmarsh.test/events) size(781x580)"))
        << "the last web address, its query not logged: " << second;
    EXPECT_TRUE(EventShown(text, "address(file:///etc/passwd)")) << "kept, but not loaded";
}

// The result of the box's use is sent as soon as message 17/34 arrives, so the window opens
// without the script using a box.
TEST_F(EventWindowsRoadTest, TheRewardWindowShowsTheBoxsGiftsAndAReleasedSpaceBarConfirmsIt)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemUseResultInfo box;
                       box.itemId = kEventReedBox;
                       box.gold = 250;
                       // The same item is given twice on purpose: the window must add 2 and 3 and
                       // show one row "X 5". With the gold's row, that makes the two rows expected
                       // below.
                       box.rewards = {{kEventTonics, 2}, {kEventTonics, 3}};
                       to.Send(8, 17, Testing::PeerRecord(box));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/event-reward.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_TRUE(EventShown(text, "[player] GameContainer: SetText(u\"Package Opened\", u\"[Reed Box] held:\", u\"OK\")"));
    const std::vector<std::string> rows = Testing::PrintedCalls(text, "GameContainer", "SetList");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "SetList(u\"Gold\", u\"250\", \"Icon/Item/Goods/Goods_Gold.png\")");
    EXPECT_TRUE(EventShown(rows[1], "SetList(u\"Marsh Tonic\", u\"X 5\"")) << "the tonics given twice are one row: " << rows[1];
    EXPECT_TRUE(EventShown(text, "SystemWindow>> coupon(0) webnotice(0) page(-1) address() namechange(0) mode(-1) reward(1)"));
    EXPECT_TRUE(EventShown(text, "[player] waited GameContainer: SetAniOnOff(false)")) << "the space bar closed it";
    EXPECT_TRUE(EventShown(text, "namechange(0) mode(-1) reward(0)"));
}

TEST_F(QuickMenuShopRoadTest, TheCashShopButtonOpensTheWebCashShopWhichAsksForItsAddressOnce)
{
    // The handler and the test share this counter: the handler counts requests while the client
    // runs, and the test reads the total once Play has returned.
    auto asked = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(9, 50,
                   [asked](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       ++*asked;
                       to.Send(9, 50, Testing::PeerRecord(STShopUrlInfo{kEventShopAddress, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/event-cashshop.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_EQ(*asked, 1) << "clicks while the window waits or is open ask nothing more";
    EXPECT_TRUE(EventShown(text, "WebViewState>> view 1 url(https://shop.quillmarsh.test/web) size(1016x659)"))
        << "the page of the server's address";
}
} // namespace
