// The quick menu's web-page strip and cash-shop button: a web button hands its page's address to the URL opener as
// its one argument; the portal button minimises the game, brings an open portal window to the front instead of
// opening a second one, and the frame watch gives the game window back once the portal's window is gone; the
// cash-shop button opens the web cash shop only where the shop may be used and only once while it waits.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/Window.h"
#include "Platform/Storefront/Testing.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MenuCalls = std::vector<std::vector<std::string>>;
// The address of web button 0, the one button that minimises the game and starts the watch.
constexpr const char16_t* kPortalPage = u"https://portal.quillmarsh.test/";
// Carries a query on purpose: the part from the question mark on has to reach the opener
// unchanged, in the same argument.
constexpr const char16_t* kGuidePage = u"https://guide.quillmarsh.test/page?id=2";
// One second in microseconds, the unit of the test clock and of the recorded sleeps.
constexpr uint64_t kWebWaitSecond = 1'000'000;

// Runs the bar against the test versions of window, shell and clock, so no browser is started and
// no time is really spent. Their state is global, which is why both SetUp and TearDown clear it.
class QuickMenuWebTest : public Testing::DialogFixture<QuickMenuDialog_cl>
{
protected:
    void SetUp() override
    {
        // The strip's texts are filled as the bar's movie loads; button 3's text is missing.
        for (const uint16_t text : {49450, 49452, 49454, 49458})
            uiStrings[text] = u"Page " + std::u16string(1, static_cast<char16_t>(u'0' + (text - 49450) / 2));
        // Texts and addresses alternate: button i has its text at 49450 + 2i and its address at
        // 49451 + 2i. Button 2 thus uses 49454 and 49455. Button 1 has no address, since 49453 is
        // not set, and button 3 has no text, since 49456 is not set.
        uiStrings[49451] = kPortalPage;
        uiStrings[49455] = kGuidePage;
        // An address that is present but is not a web page, so button 3 tests the refusal by kind,
        // while button 1 tests the missing address.
        uiStrings[49457] = u"file:///etc/passwd";
        DialogFixture::SetUp();
        popups[52324] = Testing::PopUpRow(52324, 1, 1);
        uiText.Load();
        OS::Testing::ResetWindow();
        OS::SetWindowMinimized(false);
        // Taking the requests also empties the record, so a test starts with none. The slept time
        // is taken for the same reason two lines below.
        OS::Testing::TakeShellRequests();
        OS::Testing::SetMonotonicMicroseconds(kWebWaitSecond);
        OS::Testing::TakeSleptMicroseconds();
        ASSERT_TRUE(ConnectPeer());
        menu = Dialog();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override
    {
        // Drops any failure still pending, which would otherwise refuse the first page opened by
        // the next test.
        OS::Testing::FailShellRequests(0);
        OS::Testing::ResetWindow();
        OS::SetWindowMinimized(false);
        OS::Testing::TakeShellRequests();
        WorldResourceHandler::GetInstance().m_zoneKind = 0;
        WorldResourceHandler::GetInstance().m_mazeKind = 14;
        DialogFixture::TearDown();
    }
    // The web cash shop loads its movie on its first opening.
    void RegisterMoreMovies() override { movies.RegisterMovieScript("webcashshop.gfx", Testing::SampleMovie("webcashshop")); }
    // The callback is found by its text, so the spelling has to stay as the movie calls it. The
    // index is a double because script numbers arrive that way.
    void ClickWeb(double index) const { Container()->CallExternal("onClickWabBtn", {ScaleformScriptArg(index)}); }
    void ClickCashShop() const { Container()->CallExternal("onClickQuickMenuCashshop", {}); }
    // Builds the request a successful click should leave: the whole address, as UTF-8, in the
    // second field, and an empty third field, so nothing was split off the address.
    static OS::ShellRequest Opened(const char16_t* page)
    {
        return {"open", OS::Utf16ToUtf8(page), "", OS::kSwShowNormal};
    }
    // Counts what reached the peer ahead of a marker, so a result of 1 also means that no second
    // message was still on its way.
    size_t SentCount(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer(), main, sub).size();
    }

    QuickMenuDialog_cl* menu = nullptr;
};

TEST_F(QuickMenuWebTest, TheFirstFillSendsTheFiveButtonTextsAMissingOneEmpty)
{
    // The empty text has to be sent in its place. If it were left out, "Page 4" would move to
    // button 3.
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "SetWabBtnText"),
              (MenuCalls{{"Page 0", "Page 1", "Page 2", "", "Page 4"}}));
}

TEST_F(QuickMenuWebTest, AWebButtonHandsItsPageToTheOpenerAsOneArgumentAndLeavesTheGameWindowAlone)
{
    const struct
    {
        const char* name;
        // A double, so that a fraction can be tried: 2.7 is cut to 2 and opens button 2's page.
        double index;
        std::vector<OS::ShellRequest> opened;
    } cases[] = {
        {"button 2", 2, {Opened(kGuidePage)}},
        {"a number past the strip, truncated", 2.7, {Opened(kGuidePage)}},
        {"button 1 without an address", 1, {}},
        {"button 3 with no web address", 3, {}},
        {"index 5, no button", 5, {}},
        {"a negative index", -1, {}},
    };
    for (const auto& c : cases)
    {
        ClickWeb(c.index);
        // Taking the requests empties the record, so each case is compared with its own click
        // only.
        EXPECT_EQ(OS::Testing::TakeShellRequests(), c.opened) << c.name;
        // The index is remembered even if nothing was opened: 5 and -1 are stored as they came,
        // and 2.7 is stored as 2.
        EXPECT_EQ(menu->GetWebIndex(), static_cast<int32_t>(c.index)) << c.name;
        EXPECT_FALSE(OS::IsWindowMinimized()) << c.name;
        EXPECT_FALSE(menu->IsBrowserWatch()) << c.name;
    }
}

TEST_F(QuickMenuWebTest, AnAddressIsOpenedUpToFiveHundredTenBytesAndRefusedBeyond)
{
    const std::u16string prefix = u"https://portal.quillmarsh.test/";
    for (const size_t length : {size_t{510}, size_t{511}})
    {
        // The prefix has 31 characters, so 479 letters are added for 510 and 480 for 511. The text
        // is plain ASCII, so characters and UTF-8 bytes are the same number.
        const std::u16string address = prefix + std::u16string(length - prefix.size(), u'a');
        uiStrings[49455] = address;
        // The strings were loaded in SetUp already; the changed address takes effect with this new
        // load.
        uiText.Load();
        ClickWeb(2);
        const std::vector<OS::ShellRequest> expected =
            length == 510 ? std::vector<OS::ShellRequest>{Opened(address.c_str())} : std::vector<OS::ShellRequest>{};
        EXPECT_EQ(OS::Testing::TakeShellRequests(), expected) << length;
    }
}

TEST_F(QuickMenuWebTest, ThePortalAlreadyOpenIsBroughtToTheFrontAndNoSecondOneIsOpened)
{
    // Both the window title and the location name are given, which is what makes the bar take this
    // window for an open portal. A window with the title alone does not stop a new page from being
    // opened, as the next test shows.
    const OS::WindowHandle portal = OS::Testing::OpenBrowserWindow(
        std::u16string(QuickMenuDialog_cl::kPortalWindowTitle), std::u16string(QuickMenuDialog_cl::kPortalTitle));
    ClickWeb(0);
    EXPECT_TRUE(OS::IsWindowMinimized());
    EXPECT_EQ(OS::GetActiveWindow(), portal);
    EXPECT_TRUE(OS::Testing::TakeShellRequests().empty());
    EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), 0u) << "nothing to wait for";
    EXPECT_TRUE(menu->IsBrowserWatch());
}

// The browser window is looked for after each wait: one that is there after the first stops the wait, one that
// never comes lets the ten seconds run out; the watch starts either way.
TEST_F(QuickMenuWebTest, ANewPortalIsOpenedAndItsWindowAwaitedForAtMostTenSeconds)
{
    const struct
    {
        const char* name;
        bool windowThere;
        // The first case sleeps once, for 100,000 microseconds. The second uses up the full
        // 10,000,000, as much as a hundred such waits.
        uint64_t slept;
    } cases[] = {
        {"the window comes", true, 100'000},
        {"the window never comes", false, 10 * kWebWaitSecond},
    };
    for (const auto& c : cases)
    {
        // Removes the browser window of the case before, which the second case must not find.
        OS::Testing::ResetWindow();
        // The new window's page does not report the portal's location name yet.
        if (c.windowThere) OS::Testing::OpenBrowserWindow(std::u16string(QuickMenuDialog_cl::kPortalWindowTitle), u"");
        ClickWeb(0);
        EXPECT_TRUE(OS::IsWindowMinimized()) << c.name;
        EXPECT_EQ(OS::Testing::TakeShellRequests(), (std::vector<OS::ShellRequest>{Opened(kPortalPage)})) << c.name;
        EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), c.slept) << c.name;
        EXPECT_TRUE(menu->IsBrowserWatch()) << c.name;
        // Ends the watch, so that the next case's check sees a watch started by its own click and
        // not one left over.
        menu->ResetWebState();
        OS::SetWindowMinimized(false);
    }
}

// With nothing opened, nothing takes the screen over: the game window stays in front and nothing is watched.
TEST_F(QuickMenuWebTest, APortalTheOpenerRefusesLeavesTheGameWindowShownAndNoWatch)
{
    const struct
    {
        const char* name;
        const char16_t* address;
        uint32_t failures;
    } cases[] = {
        {"the opener fails", kPortalPage, 1},
        {"no address", u"", 0},
    };
    for (const auto& c : cases)
    {
        uiStrings[49451] = c.address;
        uiText.Load();
        // The argument is the number of coming requests to refuse: 1 makes the click's request
        // fail, 0 lets requests through, so the second case depends on the empty address alone.
        OS::Testing::FailShellRequests(c.failures);
        ClickWeb(0);
        EXPECT_FALSE(OS::IsWindowMinimized()) << c.name;
        EXPECT_FALSE(menu->IsBrowserWatch()) << c.name;
        EXPECT_EQ(OS::Testing::TakeSleptMicroseconds(), 0u) << c.name;
        // Discards whatever the failed click recorded, so the next case starts with an empty
        // record.
        OS::Testing::TakeShellRequests();
    }
}

TEST_F(QuickMenuWebTest, TheWatchKeepsThePortalInFrontAndGivesTheGameWindowBackOnceItIsGone)
{
    const OS::WindowHandle portal = OS::Testing::OpenBrowserWindow(
        std::u16string(QuickMenuDialog_cl::kPortalWindowTitle), std::u16string(QuickMenuDialog_cl::kPortalTitle));
    ClickWeb(0);
    ASSERT_TRUE(menu->IsBrowserWatch());
    // Puts the game's window in front first; without this the portal would still be active from
    // the click and the check would prove nothing about the frame.
    OS::SetActiveWindow(OS::kMainWindow);
    menu->Update(0.016f);
    EXPECT_EQ(OS::GetActiveWindow(), portal) << "made active again each frame";
    EXPECT_TRUE(OS::IsWindowMinimized());
    EXPECT_TRUE(menu->IsBrowserWatch());

    OS::Testing::CloseBrowserWindow(portal);
    // One frame is enough to notice the closed window: it restores the game window and ends the
    // watch together.
    menu->Update(0.016f);
    EXPECT_FALSE(OS::IsWindowMinimized()) << "the game window is restored";
    EXPECT_FALSE(menu->IsBrowserWatch());
}

// The frames of the watch read no counts of their own; the first frame after it does.
TEST_F(QuickMenuWebTest, WhileThePortalIsWatchedTheBarReadsNoCountsOfItsOwn)
{
    const OS::WindowHandle portal = OS::Testing::OpenBrowserWindow(
        std::u16string(QuickMenuDialog_cl::kPortalWindowTitle), std::u16string(QuickMenuDialog_cl::kPortalTitle));
    ClickWeb(0);
    ASSERT_TRUE(menu->IsBrowserWatch());
    // A made-up count that a frame reading the real state would overwrite with 0. It therefore
    // shows whether a frame has read the counts.
    menu->SetNotifyCount(QuickMenuDialog_cl::kAchievementDialogType, 5);
    menu->Update(0.016f);
    EXPECT_EQ(menu->GetNoticeCount(QuickMenuDialog_cl::kAchievementDialogType), 5) << "not read while watching";
    OS::Testing::CloseBrowserWindow(portal);
    // This frame finds the portal gone and ends the watch. The count is checked after the one that
    // follows.
    menu->Update(0.016f);
    ASSERT_FALSE(menu->IsBrowserWatch());
    menu->Update(0.016f);
    EXPECT_EQ(menu->GetNoticeCount(QuickMenuDialog_cl::kAchievementDialogType), 0) << "read again: none waits";
}

TEST_F(QuickMenuWebTest, TheWatchEndsWithoutTouchingTheBrowserWhenTheGameIsBackOrAnotherPageWasOpened)
{
    const struct
    {
        const char* name;
        bool restoredByHand;
        bool otherButton;
        bool collectionFails;
        // Stays true only for the other web button: opening a different page ends the watch but
        // leaves the game minimised. When the shell's collection fails, the game window is
        // restored.
        bool minimisedAfter;
    } cases[] = {
        {"the player restored the game window", true, false, false, false},
        {"another web button was clicked", false, true, false, true},
        {"the shell's collection cannot be made", false, false, true, false},
    };
    for (const auto& c : cases)
    {
        OS::Testing::ResetWindow();
        const OS::WindowHandle portal = OS::Testing::OpenBrowserWindow(
            std::u16string(QuickMenuDialog_cl::kPortalWindowTitle), std::u16string(QuickMenuDialog_cl::kPortalTitle));
        ClickWeb(0);
        ASSERT_TRUE(menu->IsBrowserWatch()) << c.name;
        if (c.restoredByHand) OS::SetWindowMinimized(false);
        if (c.otherButton) ClickWeb(2);
        // Set in each case, so false also takes back a failure set by an earlier one.
        OS::Testing::FailShellBrowserWindows(c.collectionFails);
        // With the game's window made active, a watch that still acted would bring the portal to
        // the front, and the active-window check below would catch it.
        OS::SetActiveWindow(OS::kMainWindow);
        menu->Update(0.016f);
        EXPECT_FALSE(menu->IsBrowserWatch()) << c.name;
        EXPECT_EQ(OS::IsWindowMinimized(), c.minimisedAfter) << c.name;
        EXPECT_EQ(OS::GetActiveWindow(), OS::kMainWindow) << c.name << ": the portal is not brought back";
        // Ending the watch must not close the player's browser window.
        EXPECT_TRUE(OS::IsWindow(portal)) << c.name;
        // The other-button case leaves the game minimised, so this is undone before the next case.
        OS::SetWindowMinimized(false);
        OS::Testing::TakeShellRequests();
    }
}

TEST_F(QuickMenuWebTest, ThePanelsResetForgetsTheLastClickAndStopsTheWatch)
{
    OS::Testing::OpenBrowserWindow(std::u16string(QuickMenuDialog_cl::kPortalWindowTitle),
                                   std::u16string(QuickMenuDialog_cl::kPortalTitle));
    ClickWeb(0);
    ASSERT_TRUE(menu->IsBrowserWatch());
    panel->ClearAll();
    // The panel's reset has to reach the bar's web state too. The click stored index 0, a valid
    // button, so going back to the no-button value is a visible change.
    EXPECT_EQ(menu->GetWebIndex(), QuickMenuDialog_cl::kNoWebButton);
    EXPECT_FALSE(menu->IsBrowserWatch());
}

TEST_F(QuickMenuWebTest, DuringAnItemProcessTheWebAndCashShopButtonsDoNothing)
{
    // The lock is held for the clicks only and lifted before the checks, so a failed check cannot
    // leave it on.
    panel->SetItemProcessLock(true);
    ClickWeb(2);
    ClickCashShop();
    panel->SetItemProcessLock(false);
    EXPECT_TRUE(OS::Testing::TakeShellRequests().empty());
    // The click is dropped before its index is stored, unlike a click on a button without an
    // address, which is still remembered.
    EXPECT_EQ(menu->GetWebIndex(), QuickMenuDialog_cl::kNoWebButton);
    const QuillmarshDialogBase_cl* shop = panel->DialogOfType(WebCashShopDialog_cl::kDialogType);
    EXPECT_TRUE(!shop || !shop->IsOpen());
}

TEST_F(QuickMenuWebTest, TheCashShopOpensInADistrictOrARoomAndOnlyWhileItIsClosedAndNotWaiting)
{
    const struct
    {
        const char* name;
        int32_t zone;
        uint8_t mazeKind;
        bool openBefore;
        bool waitingBefore;
        // In the fourth case the shop stays open, so the button opens but does not toggle. In the
        // last case it stays closed, since a shop waiting for its address must not be opened
        // again.
        bool openAfter;
        uint16_t popup;
    } cases[] = {
        {"a district", 0, 14, false, false, true, 0},
        {"a room", 1, 6, false, false, true, 0},
        {"a maze that is no room", 1, 3, false, false, false, 52324},
        {"the shop open already", 0, 14, true, false, true, 0},
        {"the shop closed but waiting for its address", 0, 14, false, true, false, 0},
    };
    WebCashShopDialog_cl* shop = panel->Find<WebCashShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    for (const auto& c : cases)
    {
        WorldResourceHandler::GetInstance().m_zoneKind = c.zone;
        WorldResourceHandler::GetInstance().m_mazeKind = c.mazeKind;
        if (c.openBefore) panel->Toggle(WebCashShopDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        // The two values are joined, so that a wait begun by the opening just above is kept and
        // not overwritten with false.
        shop->SetWaitingForAddress(c.waitingBefore || shop->IsWaitingForAddress());
        ClickCashShop();
        PumpAndUpdate();
        EXPECT_EQ(shop->IsOpen(), c.openAfter) << c.name;
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.popup) << c.name;
        if (c.popup) GetMessageBox()->AnswerCurrent(true);
        // The shop and its waiting flag are shared by the cases, so both are put back here; a shop
        // left open would spoil the next case's start.
        if (shop->IsOpen()) panel->Toggle(WebCashShopDialog_cl::kDialogType, nullptr);
        shop->SetWaitingForAddress(false);
        PumpAndUpdate();
    }
}

// Signed in through the storefront, the shop's address is asked for once while it is awaited.
TEST_F(QuickMenuWebTest, InStorefrontModeASecondClickWhileTheAddressIsAwaitedSendsNothing)
{
    popups[49240] = Testing::PopUpRow(49240, 1);
    uiText.Load();
    Storefront::Testing::StorefrontScript storefront;
    storefront.running = true;
    storefront.loggedOn = true;
    storefront.ticket = {1, 2, 3, 4};
    Storefront::Testing::Reset(storefront);
    // The storefront script and the command line have to be in place before StartUp, which is
    // where the sign-in is set up from them.
    CGeneral::GetInstance()->ParseCommandLineText("QM.exe --steam");
    CXQAuthManager& signIn = CXQAuthManager::GetInstance();
    ASSERT_TRUE(signIn.StartUp());
    // As start-up binds them.
    GetUIEnvironment().signInMode = [] { return CXQAuthManager::GetInstance().GetSignInMode(); };
    // Both hooks are needed: the first tells the button which sign-in is in use, the second is
    // what it calls in place of opening the web cash shop.
    GetUIEnvironment().openStorefrontShop = [] { CXQAuthManager::GetInstance().OpenCashShop(); };
    ClickCashShop();
    // The second click comes with no answer in between, so the shop is still waiting and the count
    // below must stay at 1.
    ClickCashShop();
    EXPECT_TRUE(signIn.IsShopWaiting());
    EXPECT_EQ(SentCount(9, 50), 1u);
    EXPECT_TRUE(GetMessageBox()->IsOpen(49240)) << "the storefront's wait box";
    const QuillmarshDialogBase_cl* shop = panel->DialogOfType(WebCashShopDialog_cl::kDialogType);
    EXPECT_TRUE(!shop || !shop->IsOpen()) << "the web cash shop is not used";
    // The environment, the sign-in manager and the command line outlive the test. Each is put
    // back, or later tests would still run in storefront mode.
    GetUIEnvironment().signInMode = nullptr;
    GetUIEnvironment().openStorefrontShop = nullptr;
    signIn.Reset();
    CGeneral::GetInstance()->ParseCommandLineText("QM.exe");
    Storefront::Testing::Reset();
}
} // namespace
