// The web cash shop of the shipped program on the online road: with the cash shop switched on, the cash-shop key
// opens the web cash shop, which asks the server for the shop's address; an address outside the shop's hosts is
// not opened, and the next open's answer opens the page in the window's web view, which takes the input focus and so receives the mouse wheel; closing the window lets the
// page go and tells the server how many seconds the page was open.
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>

namespace
{
constexpr int16_t kWebShopDistrict = 2;
constexpr const char* kShopAddress = "https://shop.quillmarsh.test/web?session=road";
constexpr const char* kForeignAddress = "https://elsewhere.test/web";
constexpr int64_t kShopServerTime = 1'797'000'000;

class WebViewRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kWebShopDistrict);
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 2, "ShopHosts=shop.quillmarsh.test\r\n"));
    }
};

TEST_F(WebViewRoadTest, TheCashShopKeyOpensTheShopsPageWhichTakesTheWheelUntilTheWindowCloses)
{
    auto asked = std::make_shared<std::atomic<int>>(0);
    auto closedAfter = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       std::array<uint8_t, CServerOptionManager::kOptionCount> switches{};
                       switches[CServerOptionManager::kCashShopOption] = 1;
                       to.Send(1, 7, Testing::PeerRecord(STServerOptionInfo{switches}));
                       // The page's open time is counted on the server's clock.
                       to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kShopServerTime}));
                   });
    peer.OnMessage(9, 50,
                   [asked](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const bool first = ++*asked == 1;
                       to.Send(9, 50, Testing::PeerRecord(STShopUrlInfo{first ? kForeignAddress : kShopAddress, 0}));
                   });
    peer.OnMessage(9, 51,
                   [closedAfter](const Testing::PeerMessage& message, Testing::ProtocolPeer&)
                   { *closedAfter = static_cast<int32_t>(message.Reader().U32()); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/webshop.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    EXPECT_EQ(*asked, 2) << "each opening of the window asks for the shop's address once";
    const std::string text = Testing::Console(result);
    const size_t shown = text.find("WebViewState>> views(1) focus(1) input(1)");
    ASSERT_NE(shown, std::string::npos) << "the page is the first view and has the focus";
    EXPECT_LT(text.find("WebViewState>> views(0)"), shown) << "the foreign address opened no page before it";
    EXPECT_NE(text.find("WebViewState>> view 1 url(https://shop.quillmarsh.test/web) size(1016x659) input(1) events(2)",
                        shown),
              std::string::npos)
        << "the page loaded the address (logged without its query) at the shop's size";
    // A wheel event carries the horizontal, then the vertical scroll.
    const size_t forward = text.find("WebViewState>> view 1 event wheel 0 25", shown);
    EXPECT_NE(forward, std::string::npos) << "a notch forward scrolls the page by 25";
    EXPECT_NE(text.find("WebViewState>> view 1 event wheel 0 -25", forward), std::string::npos)
        << "a notch back by -25";
    EXPECT_NE(text.find("WebViewState>> views(0) focus(-1) input(1)", shown), std::string::npos)
        << "closing the window lets the page go with its focus";
    EXPECT_GE(*closedAfter, 0) << "the server hears how many seconds the page was open";
}
} // namespace
