// The web cash shop over its shipped "webcashshop" movie and the program's web page host: the open asks for the
// shop's address and locks the player's input; the address shows a page drawn into the movie, placed where the
// panel lies on the screen; the close lets the page go, gives the input back and tells the server how many
// seconds of server time the page was open.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/System/WebPageHost.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "Platform/WebView/WebView.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr const char* kWebShopPage = "https://shop.quillmarsh.test/cash";

// Each test drives the real dialog with a fake server at both ends: a connected peer receives its
// packets, and the server clock reads a plain member that the test moves by hand.
class WebCashShopDialogTest : public Testing::DialogFixture<WebCashShopDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
        IWebPageHost::Install(&pages);
        // The lambda captures this and reads serverNow on each call, so a test changes the time
        // just by assigning the member.
        CashItemCatalogue::SetServerClock([this] { return serverNow; });
    }
    void TearDown() override
    {
        // The clock holds a pointer to this fixture and the host slot points at the pages member,
        // so both are cleared here, before those members are destroyed. Left in place, they would
        // dangle into the next test.
        CashItemCatalogue::SetServerClock(nullptr);
        IWebPageHost::Install(nullptr);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    size_t SentCount(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(socket, Peer(), main, sub).size();
    }
    // The dialog opened and the server's address arrived.
    WebCashShopDialog_cl* OpenPage()
    {
        // Plays the server's answer by hand. The address is stored before the waiting flag drops
        // and the page is shown, so the show has an address to load. Returns null when the dialog
        // did not open or is not waiting, which is why callers assert on the result.
        WebCashShopDialog_cl* web = Open();
        if (!web || !web->IsWaitingForAddress()) return nullptr;
        web->StoreAddress(kWebShopPage);
        web->SetWaitingForAddress(false);
        web->ShowWebCashShop();
        return web;
    }

    CObjectMng objects;
    // Initialised from objects, so it must stay declared after it: members are built in
    // declaration order.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    WebPageHost pages;
    // Zero stands for a client that has no server time yet; a test that expects a duration sets it
    // before the page opens.
    int64_t serverNow = 0;
};

TEST_F(WebCashShopDialogTest, TheGlobalKeysSeeTheShopBusyWhileItWaitsForItsAddress)
{
    const GlobalKeyHost host;
    EXPECT_FALSE(host.IsDialogBusy(WebCashShopDialog_cl::kDialogType)) << "closed";
    WebCashShopDialog_cl* web = Open();
    ASSERT_NE(web, nullptr);
    ASSERT_TRUE(web->IsWaitingForAddress());
    EXPECT_TRUE(host.IsDialogBusy(WebCashShopDialog_cl::kDialogType));
    EXPECT_FALSE(host.IsDialogBusy(WebCashShopDialog_cl::kDialogType + 1)) << "no other window is ever busy";
    web->SetWaitingForAddress(false);
    EXPECT_FALSE(host.IsDialogBusy(WebCashShopDialog_cl::kDialogType)) << "the address came";
}

TEST_F(WebCashShopDialogTest, APageOpenFromTToTPlusNinetyFiveReportsNinetyFiveSecondsAndGivesTheInputBack)
{
    // Set before OpenPage so that the page's opening is stamped with it. Moving the clock on by 95
    // before the close then gives 1'800'000'095 - 1'800'000'000 = 95 seconds in the packet.
    serverNow = 1'800'000'000;
    WebCashShopDialog_cl* web = OpenPage();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(SentCount(9, 50), 1u);
    EXPECT_FALSE(LocalPlayerView::IsInputEnabled()) << "the open locks the player's input";
    // Kept in a local because Close resets the dialog's page id to kNoPage, and the lookup after
    // the close still needs the old one.
    const int32_t id = web->GetPageId();
    GameWebView* view = GameWebViewManager::GetInstance().FindWebView(id);
    ASSERT_TRUE(view && view->GetWebView());
    EXPECT_EQ(view->GetWebView()->GetURL(), kWebShopPage);
    EXPECT_EQ(GameWebViewManager::GetInstance().GetActiveViewID(), id);
    EXPECT_EQ(view->GetScreenX(), 452) << "the panel's CurPosX";
    EXPECT_EQ(view->GetScreenY(), 211);
    EXPECT_EQ(LastCall("RegisterBitmapResToDialog"), (std::vector<std::string>{"93", "webcashshop_preview", "1016", "659"}));
    // The movie's mouse callbacks switch the input of the web view alone; the player's input stays
    // locked until the close.
    ASSERT_TRUE(DialogMovie()->CallExternal("onMouseOutWebCashShop", {}));
    EXPECT_FALSE(view->IsInputEnabled());
    ASSERT_TRUE(DialogMovie()->CallExternal("onMouseOverWebCashShop", {}));
    EXPECT_TRUE(view->IsInputEnabled());
    serverNow += 95;
    web->Close();
    // The close report is expected to be the last packet sent, hence the checks on back().
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().Main(), 9);
    EXPECT_EQ(sent.back().Sub(), 51);
    EXPECT_EQ(sent.back().Reader().U32(), 95u);
    EXPECT_EQ(GameWebViewManager::GetInstance().FindWebView(id), nullptr);
    EXPECT_EQ(web->GetPageId(), IWebPageHost::kNoPage);
    EXPECT_TRUE(LocalPlayerView::IsInputEnabled());
    EXPECT_EQ(web->GetOpenTime(), 0);
}

TEST_F(WebCashShopDialogTest, WithoutServerTimeOrWithoutAPageTheCloseReportsNothing)
{
    WebCashShopDialog_cl* web = OpenPage();
    ASSERT_NE(web, nullptr);
    ASSERT_NE(web->GetPageId(), IWebPageHost::kNoPage);
    web->Close();
    EXPECT_EQ(SentCount(9, 51), 0u) << "the page loaded while the client had no server time";
    // The clock is valid from here on, so the second close can stay silent only because no page
    // was shown.
    serverNow = 1'800'000'000;
    web = Open();
    ASSERT_NE(web, nullptr);
    web->Close();
    EXPECT_EQ(SentCount(9, 51), 0u) << "closed while still waiting for the address";
    EXPECT_EQ(Calls(WebCashShopDialog_cl::kRootClip, "SetText").size(), 1u) << "the title is set on the first open only";
}
} // namespace
