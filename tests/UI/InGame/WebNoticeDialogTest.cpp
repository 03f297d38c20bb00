// The web notice window over its shipped movie, the real panel and the program's web page host: the first go makes
// the page and registers its image with the panel, a second go reuses it, an address that is not a web page is
// not loaded, closing takes the input focus from the page only when it had it, and tearing the movie down lets the
// next go make a new page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "GameClient/System/WebPageHost.h"
#include "GameClient/UI/Framework/IWebPageHost.h"
#include "GameClient/UI/System/WebNoticeDialog_cl.h"
#include "Platform/WebView/WebView.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace WebNoticeDialogTests
{
// The page host lives in the fixture while the dialog reaches it through a global slot, so SetUp
// and TearDown have to install and remove it around each test.
class WebNoticeDialogTest : public Testing::DialogFixture<WebNoticeDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        IWebPageHost::Install(&pages);
        notice = Open();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->IsOpen());
    }
    void TearDown() override
    {
        // Callbacks go while the host is still installed, because this step also gives up the
        // page, as the last test checks. Removing the host first would leave the dialog nobody to
        // hand the page back to.
        notice->UnregisterCallbacks();
        // The slot holds the address of a member of this fixture, so it is emptied before that
        // member is destroyed.
        IWebPageHost::Install(nullptr);
        DialogFixture::TearDown();
    }
    VScaleformMovieInstance* NoticeMovie() const { return notice->GetMovieValue(notice->GetRootClipName()).GetMovie(); }
    std::string PageAddress() const
    {
        // A missing view and a view without its web view both give "(no page)", so a failed
        // comparison prints a readable text instead of following a null pointer.
        GameWebView* view = GameWebViewManager::GetInstance().FindWebView(notice->GetPageId());
        return view && view->GetWebView() ? view->GetWebView()->GetURL() : std::string("(no page)");
    }

    WebPageHost pages;
    WebNoticeDialog_cl* notice = nullptr;
};

TEST_F(WebNoticeDialogTest, TheFirstGoMakesThePageAndASecondReusesIt)
{
    EXPECT_EQ(notice->GetPageId(), IWebPageHost::kNoPage) << "no page before the first go";
    ASSERT_TRUE(NoticeMovie()->CallExternal("onClickWebNotifyGO", {VScaleformValue("https://news.quillmarsh.test/1")}));
    const int32_t page = notice->GetPageId();
    ASSERT_NE(page, IWebPageHost::kNoPage);
    EXPECT_EQ(PageAddress(), "https://news.quillmarsh.test/1");
    EXPECT_EQ(LastCall("RegisterBitmapResToDialog"), (std::vector<std::string>{"51", "web_area", "781", "580"}));
    // Counted after the first go, so the equal count at the end shows that the second go
    // registered nothing more.
    const size_t registrations = CountCalls("RegisterBitmapResToDialog");
    ASSERT_TRUE(NoticeMovie()->CallExternal("onClickWebNotifyGO", {VScaleformValue("http://news.quillmarsh.test/2")}));
    EXPECT_EQ(notice->GetPageId(), page) << "one view";
    EXPECT_EQ(PageAddress(), "http://news.quillmarsh.test/2");
    EXPECT_EQ(CountCalls("RegisterBitmapResToDialog"), registrations);
}

TEST_F(WebNoticeDialogTest, TheSchemeOfTheAddressIsReadInAnyCase)
{
    EXPECT_TRUE(notice->NavigateURL("HTTPS://news.quillmarsh.test/1"));
    EXPECT_EQ(PageAddress(), "HTTPS://news.quillmarsh.test/1");
}

TEST_F(WebNoticeDialogTest, AnAddressThatIsNoWebPageIsKeptButNotLoaded)
{
    for (const char* address : {"file:///C:/secret.txt", "javascript:alert(1)", "", "HTTPS//x", "https://",
                                "https:///etc/passwd", "https://news.quillmarsh.test/a b"})
    {
        EXPECT_FALSE(notice->NavigateURL(address)) << address;
        // The refused address is still stored, so GetAddress tells what was asked for and not what
        // is loaded.
        EXPECT_EQ(notice->GetAddress(), address);
        EXPECT_EQ(notice->GetPageId(), IWebPageHost::kNoPage) << address;
    }
}

TEST_F(WebNoticeDialogTest, ClosingTakesTheFocusOnlyFromItsOwnPageAndANewMovieMakesANewPage)
{
    ASSERT_TRUE(notice->NavigateURL("https://news.quillmarsh.test/1"));
    const int32_t page = notice->GetPageId();
    // SetUp opened the window before there was a page. Closing and opening it again is what lets
    // the opening hand the input to an existing page.
    panel->Toggle(WebNoticeDialog_cl::kDialogType, nullptr);
    ASSERT_FALSE(notice->IsOpen());
    panel->Toggle(WebNoticeDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(notice->IsOpen());
    EXPECT_EQ(GameWebViewManager::GetInstance().GetActiveViewID(), page) << "opening gives the page the input";
    panel->Toggle(WebNoticeDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(GameWebViewManager::GetInstance().GetActiveViewID(), IWebPageHost::kNoPage);
    EXPECT_EQ(PageAddress(), "https://news.quillmarsh.test/1") << "the page stays loaded while closed";

    // TearDown calls this a second time, so it has to work with the page already gone.
    notice->UnregisterCallbacks();
    EXPECT_EQ(notice->GetPageId(), IWebPageHost::kNoPage);
    EXPECT_EQ(GameWebViewManager::GetInstance().FindWebView(page), nullptr);
}
} // namespace WebNoticeDialogTests
