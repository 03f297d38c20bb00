/*
 * Drives CXQAuthManager through start-up, login steps and frame updates, and checks the sign-in
 * requests that reach a protocol peer over the client's own socket. In launcher mode the code from
 * the command line is sent at the login step; in Steam mode a storefront ticket is sent from
 * Update once both the ticket and the login step are there. The storefront, the publisher
 * libraries, the network adapters and the message boxes are scripted through global test state,
 * which the fixture sets before each test and puts back afterwards. The cash shop tests follow the
 * wait box, the address reply and the overlay through to the reported time. A last test checks the
 * hex encoding of tickets by itself.
 */
#include "GameClient/System/CXQAuthManager.h"
#include "tests/Support/LocalPlayer.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/SteamManager.h"
#include "Platform/OS/Processes.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Storefront/Testing.h"
#include "tests/Support/ChildProcess.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/UITextRows.h"
#include "tests/System/GeneralFixture.h"
#include "tests/UI/UITestFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
using OS::Testing::ShownMessage;
using Storefront::Testing::StorefrontScript;

// Listed first in the fixture's adapters although its address is not the one in use, so taking the
// first adapter blindly would give the wrong MAC.
const OS::NetworkAdapter kWifi{"wlan0", {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}, {"198.51.100.4"}, false, true};
// The adapter of the test's connection: the client reaches the protocol peer on loopback.
const OS::NetworkAdapter kWired{"eth0", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, {"127.0.0.1"}, false, true};
// Differs from kWired in the last MAC byte and has no loopback address, so it does not match the
// test's connection.
const OS::NetworkAdapter kOtherWired{"eth1", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F}, {"192.0.2.10"}, false, true};
constexpr uint16_t kShopWaitBox = 49240;
// The MAC of kWired as the request carries it: upper-case hex pairs joined by hyphens.
constexpr const char* kWiredMac = "00-1A-2B-3C-4D-5E";
// Compared character by character with the shown box, so the double space matters.
constexpr const char* kWrongTicket = "Steam  Wrong SessionTicket Info Error!";

// Makes repeatable ticket bytes that differ from their neighbours, so swapped or lost bytes show
// up. The cast wraps at 256; the sequence starts A5, AC, B3.
std::vector<uint8_t> Ticket(size_t length)
{
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 0xA5);
    return bytes;
}

// Computes the expected ticket text independently of SteamManager::HexEncode. The high half of a
// byte comes first, so 0xA5 becomes "A5".
std::string Hex(const std::vector<uint8_t>& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t b : bytes)
        text += {kDigits[b >> 4], kDigits[b & 15]};
    return text;
}

ShownMessage ErrorBox(const char* text)
{
    return {OS::ShownKind::MessageBox, text, "Error", OS::kMbOk};
}

// Gives each test a fresh manager on a connected socket, with a Steam user who can sign in as the
// default script. Tests change the script or the command line and then call StartUp themselves.
class CXQAuthManagerTest : public Testing::GeneralTest
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        // Throws away messages recorded earlier, because the tests compare the complete list of
        // shown boxes.
        OS::Testing::TakeShownMessages();
        OS::Testing::SetNetworkAdapters(std::vector<OS::NetworkAdapter>{kWifi, kWired});
        Storefront::Testing::Reset(SteamUser());
        CGameServerTimeManager::GetInstance().Reset();
        Build();
        manager.SetConfiguration(general.get());
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        OpenScreenForTheShopBox();
    }
    void TearDown() override
    {
        // The manager is reset first, while the user interface, socket and storefront it works
        // with are still in place.
        manager.Reset();
        ui.Deinit();
        UIRuntime::Testing::Reset();
        Testing::GiveBackSocket(socket);
        Storefront::Testing::Reset();
        OS::Testing::UseSystemNetworkAdapters();
        CGameServerTimeManager::GetInstance().Reset();
        OS::Testing::SetMessageBoxEcho(true);
    }

    // The user interface with a current panel whose movie shows message boxes, and the shop's wait box row.
    void OpenScreenForTheShopBox()
    {
        UIRuntime::Testing::Reset();
        uiText.popups[kShopWaitBox] = Testing::PopUpRow(kShopWaitBox, 1);
        uiText.Load();
        ui.CreateUI();
        ui.Init();
        ScaleformMovieScript script;
        script.Clip("ShopScreen").OnLoad("onLoadPanel", {ClipArg("ShopScreen")});
        for (const char* function : {"SetSize", "OpenMessageBox", "RemoveMessageBox"})
            script.Define("ShopScreen", function);
        // The movie script is registered before the panel that names the same file is created and
        // initialised.
        VScaleformManager::GlobalManager().RegisterMovieScript(GetMovieFolder() + "shopscreen.gfx", std::move(script));
        auto* screen = new Testing::ScriptedPanel_cl("ShopScreen_cl", "shopscreen.gfx", "ShopScreen");
        ui.GetPanels().AddInitialized(screen);
        SetCurrentPanel(screen);
    }

    // Sorts what the client sent since the last look into the sign-in requests, the shop address requests and
    // the reported overlay times.
    void Collect()
    {
        // Messages are told apart by their main and sub numbers: 2/24 is a sign-in, 9/50 a shop
        // address request and 9/51 an overlay time. Others are dropped. Results are added to the
        // members, so counts run over the whole test and not just since the last call.
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, peer))
        {
            if (message.Main() == 2 && message.Sub() == 24)
            {
                logins.push_back(LoginOf(message));
            }
            else if (message.Main() == 9 && message.Sub() == 50)
            {
                ++shopRequests;
            }
            else if (message.Main() == 9 && message.Sub() == 51)
            {
                cashCloses.push_back(static_cast<int32_t>(message.Reader().U32()));
            }
        }
    }
    // The sign-in request as the server reads it off the wire.
    static STXQLoginInfo LoginOf(const Testing::PeerMessage& message)
    {
        // The reader moves forward with each call, so these reads must keep the order of the
        // fields on the wire: the token is a wide string, the other texts are narrow, and value3
        // takes only 16 bits. A field added to or removed from the request trips the check at the
        // end.
        Testing::PeerReader reader = message.Reader();
        STXQLoginInfo request;
        request.loginToken = reader.WStr();
        request.macAddress = reader.Str();
        request.value1 = static_cast<int32_t>(reader.U32());
        request.value2 = static_cast<int32_t>(reader.U32());
        request.flag = reader.U8();
        request.loginText1 = reader.Str();
        request.loginText2 = reader.Str();
        request.value3 = static_cast<int16_t>(reader.U16());
        request.loginText3 = reader.Str();
        EXPECT_TRUE(reader.Ok() && reader.Remaining() == 0) << "the request's fields fill its message";
        return request;
    }
    // Returns the member itself, not a copy, so a later call can add to what an earlier reference
    // shows.
    const std::vector<STXQLoginInfo>& Sent()
    {
        Collect();
        return logins;
    }
    void ForgetSent()
    {
        // Collecting first also takes in requests still waiting on the socket; otherwise they
        // would turn up in the next case. The shop counters are kept.
        Collect();
        logins.clear();
    }
    int ShopRequests()
    {
        Collect();
        return shopRequests;
    }
    const std::vector<int32_t>& CashCloses()
    {
        Collect();
        return cashCloses;
    }
    bool IsShopBoxOpen() const { return GetMessageBox() && GetMessageBox()->IsOpen(kShopWaitBox); }

    // The case in which everything works. Failure tests copy it and change one field, so the
    // result can be put down to that field.
    static StorefrontScript SteamUser()
    {
        StorefrontScript script;
        script.running = true;
        script.loggedOn = true;
        script.personaName = "Ria";
        script.gameLanguage = "german";
        script.steamId = 76561197960287930ull;
        script.ticket = Ticket(240);
        return script;
    }
    // Starts in Steam mode against the given storefront.
    bool StartSteam(const StorefrontScript& script)
    {
        // The storefront must be scripted before StartUp, which already reports a missing
        // storefront or user.
        Storefront::Testing::Reset(script);
        general->ParseCommandLineText("QM.exe --steam");
        return manager.StartUp();
    }
    static std::string PublisherPath(const char* file) { return OS::GetExecutableDirectory() + "/" + file; }

    CXQAuthManager manager;
    Testing::ProtocolPeer peer;
    // Shared with the packet parser rather than owned by the fixture, which is why TearDown gives
    // it back.
    CQMSocket& socket = CPacketParser::ClientSocket();
    UIManager& ui = UIManager::GetInstance();
    std::vector<STXQLoginInfo> logins;
    int shopRequests = 0;
    std::vector<int32_t> cashCloses;
    CObjectMng objects;
    Testing::UITextRows uiText;
};

TEST_F(CXQAuthManagerTest, LauncherModeSendsTheCodeOnceAtTheFirstLoginStep)
{
    general->ParseCommandLineText("QM.exe --authCode CODE-123");
    ASSERT_TRUE(manager.StartUp());
    // Launcher mode must not touch the storefront at all.
    EXPECT_TRUE(Storefront::Testing::TakeCalls().empty());
    EXPECT_TRUE(Sent().empty());
    manager.OnLoginStep();
    // The second login step must not send the code again.
    manager.OnLoginStep();
    // The whole record is compared, so fields not set here must arrive with their default values.
    STXQLoginInfo expected;
    expected.loginToken = u"CODE-123";
    expected.value1 = 10000003;
    expected.macAddress = kWiredMac;
    expected.value3 = static_cast<int16_t>(general->m_iLanguageIndex);
    EXPECT_EQ(Sent(), std::vector<STXQLoginInfo>{expected});
    EXPECT_TRUE(manager.IsSent());
}

TEST_F(CXQAuthManagerTest, LauncherModeWithoutACodeSendsNothing)
{
    general->ParseCommandLineText("QM.exe");
    // A missing code is no start-up failure; the login step just has nothing to send.
    ASSERT_TRUE(manager.StartUp());
    manager.OnLoginStep();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CXQAuthManagerTest, RecordFieldsAreCutAndTheMacFollowsTheConnection)
{
    struct Case
    {
        const char* name;
        std::optional<std::vector<OS::NetworkAdapter>> adapters;
        std::string mac;
    };
    // The MAC belongs to the adapter whose address the connection uses. Without a match the first
    // adapter in the list is taken, and without any list the field stays empty.
    const Case kCases[] = {
        {"adapter of the connection", std::vector<OS::NetworkAdapter>{kWifi, kWired}, kWiredMac},
        {"no match: the first adapter", std::vector<OS::NetworkAdapter>{kWifi, kOtherWired}, "0A-0B-0C-0D-0E-0F"},
        {"no adapter list", std::nullopt, ""},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh sign-in, since a manager that has already sent does not send
        // again.
        manager.Reset();
        ForgetSent();
        OS::Testing::SetNetworkAdapters(c.adapters);
        general->ParseCommandLineText("QM.exe --authCode " + std::string(1500, 'k'));
        ASSERT_TRUE(manager.StartUp());
        manager.OnLoginStep();
        ASSERT_EQ(Sent().size(), 1u);
        // The 1500 characters given on the command line are cut to 1024.
        EXPECT_EQ(Sent()[0].loginToken, std::u16string(1024, u'k'));
        EXPECT_EQ(Sent()[0].macAddress, c.mac);
    }
}

TEST_F(CXQAuthManagerTest, SteamModeSendsInTheFirstFrameWithTicketAndLoginStep)
{
    Storefront::Testing::PublisherLibraryScript control;
    control.freeData = true;
    control.textEntries["io_Begin"] = {0, "launcher-data", false};
    control.textEntries["io_Version"] = {0, "2.0.1", false};
    Storefront::Testing::PublisherLibraryScript tracking;
    tracking.trackGameLaunch = true;
    StorefrontScript script = SteamUser();
    Storefront::Testing::Reset(script);
    Storefront::Testing::InstallPublisherLibrary(PublisherPath(CXQAuthManager::kLauncherControlLibraryFile), control);
    Storefront::Testing::InstallPublisherLibrary(PublisherPath(CXQAuthManager::kTrackingLibraryFile), tracking);
    general->ParseCommandLineText("QM.exe --steam");
    ASSERT_TRUE(manager.StartUp());
    EXPECT_EQ(manager.GetLauncherData(), "launcher-data");
    EXPECT_EQ(manager.GetLauncherVersion(), "2.0.1");
    // Each text taken from the control library must be handed back to it.
    EXPECT_EQ(Storefront::Testing::OutstandingPublisherTexts(), 0);
    // The tracking library stays loaded until shutdown; the control library is done with.
    EXPECT_EQ(Storefront::Testing::LoadedPublisherLibraries(), 1);

    // The login step alone sends nothing; the request leaves in Update, where the ticket and the
    // login step come together.
    manager.OnLoginStep();
    EXPECT_TRUE(Sent().empty());
    manager.Update();
    STXQLoginInfo expected;
    expected.loginToken = OS::Utf8ToUtf16(Hex(Ticket(240)));
    expected.value1 = 10000003;
    expected.macAddress = kWiredMac;
    expected.flag = 1;
    expected.loginText1 = "german";
    expected.loginText2 = "Ria";
    // The configuration index for "german", the same as in the language test below.
    expected.value3 = 4;
    expected.loginText3 = "launcher-data";
    EXPECT_EQ(Sent(), std::vector<STXQLoginInfo>{expected});
    // Two digits for each of the 240 ticket bytes.
    EXPECT_EQ(Sent()[0].loginToken.size(), 480u);
    // Further frames and login steps after the request must not produce a second one.
    manager.Update();
    manager.OnLoginStep();
    manager.Update();
    EXPECT_EQ(Sent().size(), 1u);

    manager.ShutDown();
    EXPECT_EQ(Storefront::Testing::LoadedPublisherLibraries(), 0);
    const std::string steamId = "TrackGameLaunch 76561197960287930";
    const std::vector<std::string> calls = Storefront::Testing::TakeCalls();
    // The launch is reported once with the user's Steam id, however many frames have run.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), steamId), 1);
    EXPECT_TRUE(OS::Testing::TakeShownMessages().empty());
}

TEST_F(CXQAuthManagerTest, SteamModeWaitsForTheLoginStepAfterTheTicket)
{
    // The reverse order of the test above: the ticket arrives first and waits. The login step only
    // marks that sending is allowed, and the next Update sends.
    ASSERT_TRUE(StartSteam(SteamUser()));
    manager.Update();
    manager.Update();
    EXPECT_TRUE(Sent().empty());
    manager.OnLoginStep();
    EXPECT_TRUE(Sent().empty());
    manager.Update();
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CXQAuthManagerTest, InSteamModeOnlyTheTicketSignsInWhateverCodeTheLauncherGave)
{
    struct Case
    {
        const char* name;
        bool ticketAnswered;
        std::vector<std::u16string> tokens;
    };
    // The launcher's code is no fallback in Steam mode. If the ticket is not answered, no request
    // goes out, even though a code was given.
    const Case kCases[] = {
        {"ticket answered", true, {OS::Utf8ToUtf16(Hex(Ticket(240)))}},
        {"ticket never answered", false, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        manager.Reset();
        ForgetSent();
        StorefrontScript script = SteamUser();
        script.answerTicketRequests = c.ticketAnswered;
        Storefront::Testing::Reset(script);
        general->ParseCommandLineText("QM.exe --steam --authCode LAUNCHER-CODE");
        ASSERT_TRUE(manager.StartUp());
        manager.OnLoginStep();
        manager.Update();
        manager.Update();
        std::vector<std::u16string> tokens;
        for (const STXQLoginInfo& request : Sent())
        {
            tokens.push_back(request.loginToken);
            EXPECT_EQ(request.flag, 1);
        }
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST_F(CXQAuthManagerTest, SteamLanguageSelectsTheConfigurationLanguage)
{
    struct Case
    {
        const char* steam;
        const char* stored; // the name as "General.ini" keeps it
        int32_t index;
        const char* carried;
    };
    // "korean" is replaced by English, index 5, both in the ini file and in the request. "POLISH"
    // shows that the stored name keeps the storefront's spelling while the request carries it in
    // lower case.
    const Case kCases[] = {
        {"german", "german", 4, "german"}, {"korean", "English", 5, "english"}, {"POLISH", "POLISH", 8, "polish"}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.steam);
        manager.Reset();
        ForgetSent();
        StorefrontScript script = SteamUser();
        script.gameLanguage = c.steam;
        ASSERT_TRUE(StartSteam(script));
        EXPECT_EQ(general->m_iLanguageIndex, c.index);
        EXPECT_EQ(OS::GetPrivateProfileString("Locale Info", "Language", "", Ini()), c.stored);
        manager.OnLoginStep();
        manager.Update();
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].loginText1, c.carried);
        EXPECT_EQ(Sent()[0].value3, c.index);
    }
}

TEST_F(CXQAuthManagerTest, StorefrontFailuresEndStartUpOrLeaveTheClientWithoutLogin)
{
    struct Case
    {
        const char* name;
        StorefrontScript script;
        bool startsUp;
        std::vector<ShownMessage> shown;
    };
    StorefrontScript notRunning = SteamUser();
    notRunning.running = false;
    StorefrontScript loggedOff = SteamUser();
    loggedOff.loggedOn = false;
    StorefrontScript tooLongForTheText = SteamUser();
    tooLongForTheText.ticket = Ticket(600);
    StorefrontScript tooLongForTheBuffer = SteamUser();
    tooLongForTheBuffer.ticket = Ticket(1500);
    // The two long tickets fail at different moments. 600 bytes need 1200 hex digits, more than
    // the text holds, which shows only when the ticket is answered, so StartUp has already
    // succeeded. 1500 bytes do not fit the ticket buffer, and StartUp itself fails.
    const Case kCases[] = {
        {"storefront not running", notRunning, false, {ErrorBox("Steam API Initialize Error!")}},
        {"nobody logged on", loggedOff, false, {ErrorBox("Steam Login Please!")}},
        {"ticket longer than its text", tooLongForTheText, true, {ErrorBox(kWrongTicket)}},
        {"ticket longer than the buffer", tooLongForTheBuffer, false, {ErrorBox(kWrongTicket)}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        manager.Reset();
        EXPECT_EQ(StartSteam(c.script), c.startsUp);
        // The client may still be stepped after a failed start. That must neither send a request
        // nor add a second message box.
        manager.OnLoginStep();
        manager.Update();
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(OS::Testing::TakeShownMessages(), c.shown);
    }
}

TEST_F(CXQAuthManagerTest, WrongTicketResponsesShowTheirMessageAndKeepAnEarlierTicket)
{
    StorefrontScript script = SteamUser();
    script.answerTicketRequests = false;
    ASSERT_TRUE(StartSteam(script));
    const uint32_t handle = Storefront::Testing::LastTicketHandle();
    // The first response is for a ticket that was not requested, the second for the right ticket
    // but with a failure result. Each shows its own box, and neither leaves a ticket text.
    Storefront::Testing::QueueTicketResponse(handle + 1, Storefront::kResultOk);
    Storefront::Testing::QueueTicketResponse(handle, 5);
    manager.Update();
    EXPECT_EQ(OS::Testing::TakeShownMessages(),
              (std::vector<ShownMessage>{ErrorBox(kWrongTicket), ErrorBox(kWrongTicket)}));
    ASSERT_NE(manager.GetSteamManager(), nullptr);
    EXPECT_EQ(manager.GetSteamManager()->GetTicketText(), "");

    Storefront::Testing::QueueTicketResponse(handle, Storefront::kResultOk);
    // A foreign response after the good one shows its box but must not clear the ticket already
    // accepted. Both responses are handled in the same Update, and the request still goes out with
    // that ticket.
    Storefront::Testing::QueueTicketResponse(handle + 7, Storefront::kResultOk);
    manager.OnLoginStep();
    manager.Update();
    EXPECT_EQ(OS::Testing::TakeShownMessages(), std::vector<ShownMessage>{ErrorBox(kWrongTicket)});
    EXPECT_EQ(manager.GetSteamManager()->GetTicketText(), Hex(Ticket(240)));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].loginToken, OS::Utf8ToUtf16(Hex(Ticket(240))));
}

TEST_F(CXQAuthManagerTest, MissingOrFaultingPublisherLibrariesAreIgnored)
{
    // Neither entry yields a text, and the tracking library is not installed at all. Start-up and
    // sign-in go on regardless, with the launcher text left empty.
    Storefront::Testing::PublisherLibraryScript control;
    control.textEntries["io_Begin"] = {0, "", true};
    control.textEntries["io_Version"] = {1, "", false};
    Storefront::Testing::Reset(SteamUser());
    Storefront::Testing::InstallPublisherLibrary(PublisherPath(CXQAuthManager::kLauncherControlLibraryFile), control);
    general->ParseCommandLineText("QM.exe --steam");
    ASSERT_TRUE(manager.StartUp());
    EXPECT_EQ(manager.GetLauncherData(), "");
    EXPECT_EQ(manager.GetLauncherVersion(), "");
    EXPECT_EQ(Storefront::Testing::LoadedPublisherLibraries(), 0);
    manager.OnLoginStep();
    manager.Update();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].loginText3, "");
}

TEST_F(CXQAuthManagerTest, CashShopOpensOnceInTheOverlayAndReportsItsTime)
{
    ASSERT_TRUE(StartSteam(SteamUser()));
    // Drops the calls made during start-up, so the comparison after the address arrives sees the
    // overlay call alone.
    Storefront::Testing::TakeCalls();
    manager.OpenCashShop();
    // A second click while the first request is waiting sends nothing.
    manager.OpenCashShop();
    EXPECT_EQ(ShopRequests(), 1);
    EXPECT_TRUE(IsShopBoxOpen());
    EXPECT_TRUE(manager.IsShopWaiting());

    // Overlay time is measured in server time: the page opens at 1000 and closes at 1095, so 95 is
    // reported.
    CGameServerTimeManager::GetInstance().SetServerTime(1000);
    manager.OnShopAddress(true, "https://shop.example/cash");
    EXPECT_FALSE(manager.IsShopWaiting());
    EXPECT_FALSE(IsShopBoxOpen());
    EXPECT_EQ(Storefront::Testing::TakeCalls(),
              std::vector<std::string>{"OpenOverlayWebPage https://shop.example/cash"});
    Testing::MakeLocalPlayer(objects, 7);
    CMyPlayer& player = *objects.GetMyPlayer();
    // Set moving so that the stop caused by the overlay can be seen. The input lock and the stop
    // take effect in Update, not when the address arrives.
    player.SetMoving(true);
    manager.Update();
    EXPECT_FALSE(player.InputLock().IsInputEnabled());
    EXPECT_FALSE(player.IsMoving()) << "the overlay stops the player";
    CGameServerTimeManager::GetInstance().SetServerTime(1095);
    Storefront::Testing::PlayerClosesOverlay();
    manager.Update();
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    EXPECT_EQ(CashCloses(), std::vector<int32_t>{95});

    // The player opening the overlay himself changes nothing.
    player.SetMoving(true);
    // Without a shop page behind it, an overlay opened and closed leaves input and movement alone
    // and sends no time, so the count stays at the one report from above.
    Storefront::Testing::PlayerOpensOverlay();
    Storefront::Testing::PlayerClosesOverlay();
    manager.Update();
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    EXPECT_TRUE(player.IsMoving());
    EXPECT_EQ(CashCloses().size(), 1u);
}

TEST_F(CXQAuthManagerTest, ClosingTheWaitBoxAllowsAnotherShopRequest)
{
    ASSERT_TRUE(StartSteam(SteamUser()));
    manager.OpenCashShop();
    ASSERT_TRUE(IsShopBoxOpen());
    // Answering the box ends the wait. The address that comes afterwards is late and must not open
    // a page over the game.
    GetMessageBox()->AnswerCurrent(true);
    manager.OnShopAddress(true, "https://late.example");
    for (const std::string& call : Storefront::Testing::TakeCalls())
        EXPECT_EQ(call.find("OpenOverlayWebPage"), std::string::npos);
    manager.OpenCashShop();
    // The count covers both requests of this test, the abandoned one and the new one.
    EXPECT_EQ(ShopRequests(), 2);
}

TEST_F(CXQAuthManagerTest, AnEmptyShopAddressEndsTheWaitAndOpensNothing)
{
    ASSERT_TRUE(StartSteam(SteamUser()));
    manager.OpenCashShop();
    Storefront::Testing::TakeCalls();
    // An empty address counts as an answer: the wait and its box end, but no overlay page is
    // opened.
    manager.OnShopAddress(true, "");
    EXPECT_FALSE(manager.IsShopWaiting());
    EXPECT_FALSE(IsShopBoxOpen());
    for (const std::string& call : Storefront::Testing::TakeCalls())
        EXPECT_EQ(call.find("OpenOverlayWebPage"), std::string::npos) << "a refused page is handed on as none";
}

TEST_F(CXQAuthManagerTest, LauncherModeHasNoOverlayShop)
{
    general->ParseCommandLineText("QM.exe --authCode CODE");
    ASSERT_TRUE(manager.StartUp());
    // The overlay shop needs Steam mode. Here the request is not sent, and an address that arrives
    // anyway brings up no box.
    manager.OpenCashShop();
    manager.OnShopAddress(true, "https://shop.example");
    EXPECT_EQ(ShopRequests(), 0);
    EXPECT_FALSE(IsShopBoxOpen());
}

TEST_F(CXQAuthManagerTest, SignInSecretsReachNoLogLine)
{
    // Capturing starts before StartUp so that lines written while the ticket is requested are
    // included.
    Testing::LogCapture capture;
    ASSERT_TRUE(StartSteam(SteamUser()));
    manager.OnLoginStep();
    manager.Update();
    ASSERT_EQ(Sent().size(), 1u);
    const std::string ticket = Hex(Ticket(240));
    // Searching for the first 16 digits, that is 8 ticket bytes, also finds a line that logs only
    // part of the ticket.
    for (const std::string& line : capture.Lines())
        EXPECT_EQ(line.find(ticket.substr(0, 16)), std::string::npos) << line;
}

TEST_F(CXQAuthManagerTest, TheLauncherCodeIsHiddenFromTheVisibleCommandLine)
{
    // Hiding the code overwrites the process's own command line, so it is done in a child and the
    // test program keeps its arguments. The child leaves through _exit, which skips exit handlers
    // and static destructors, and its exit code is 0 only if the code is hidden and the request
    // was sent.
    const Testing::ChildResult result = Testing::RunInChild(
        [this]
        {
            // The program's own name stands in for the launcher's code on the real command line.
            general->ParseCommandLineText("QM.exe --authCode SystemTests");
            manager.StartUp();
            manager.OnLoginStep();
            // Linux shows the current argument memory here, with zero bytes between the arguments,
            // so the file is read whole as binary data.
            std::ifstream in("/proc/self/cmdline", std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const bool hidden = text.str().find("SystemTests") == std::string::npos;
            ::_exit(hidden && manager.IsSent() ? 0 : 1);
        });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(Sent().size(), 1u) << "the child's request went out on the shared connection";
    EXPECT_EQ(Sent()[0].loginToken, u"SystemTests");
}

TEST(SteamManagerTest, HexEncodeWritesTwoDigitsPerByteWhileRoomRemains)
{
    struct Case
    {
        size_t bytes;
        size_t size;
        bool complete;
        size_t digits;
    };
    // One character is kept for the terminator and digits are written only in pairs. A size of
    // 1024 leaves 1023 characters, so 511 bytes fit as 1022 digits and 512 do not. With 3 bytes
    // and size 6, five characters are free, two pairs are written and the result is false. No
    // bytes with size 1 is complete: just the terminator.
    const Case kCases[] = {{240, 1024, true, 480},   {511, 1024, true, 1022}, {512, 1024, false, 1022},
                           {600, 1024, false, 1022}, {2, 5, true, 4},         {3, 6, false, 4},
                           {0, 1, true, 0}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.bytes);
        const std::vector<uint8_t> bytes = Ticket(c.bytes);
        // Filled with 'x' so that a missing terminator would show up as extra characters in the
        // comparison.
        std::vector<char> out(c.size, 'x');
        EXPECT_EQ(SteamManager::HexEncode(bytes.data(), bytes.size(), out.data(), out.size()), c.complete);
        EXPECT_EQ(std::string(out.data()), Hex(bytes).substr(0, c.digits));
    }
}
} // namespace
