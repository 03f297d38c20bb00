/*
 * Builds error replies by hand, offers them to the login scenes through the remote snapshot hub,
 * and checks what the user would see and which waits end. The fixture supplies the shared state
 * the handlers read: a local player with id 7, one party member, item and text tables, and an open
 * login panel. Each test brings a dialog, the player or the user lock into a known state, delivers
 * a reply, and reads the result back from the message box, the chat lines or that state. Much of
 * this state lives in singletons, so what a test changes there is put back at its end or in the
 * tear-down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/UITestFixture.h"

namespace
{
// Keys into the UI string table, shared by every pop-up row the fixture makes; the pop-ups
// therefore look alike and the tests tell them apart by id alone.
constexpr uint16_t kTitle = 1, kBody = 2;

// An error reply as the hub holds it: (main, sub | 0x80), the 16-bit code, then the extra fields.
struct ErrorReplyMessage
{
    ErrorReplyMessage(uint8_t main, uint8_t sub, uint16_t code, std::vector<int32_t> extras = {})
    {
        // The code goes low byte first: command 7, 3 with code 3001 (0x0BB9) becomes 07 83 B9 0B.
        bytes = {main, static_cast<uint8_t>(sub | 0x80), static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
        // Each extra takes four bytes, low byte first, so 500 becomes F4 01 00 00. The cast to
        // unsigned keeps the shift free of sign extension for negative values.
        for (const int32_t value : extras)
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
        packet->InitFromReceived(nullptr, bytes.data(), bytes.size());
        // Skips main and sub, so that the handler's first read is the code.
        packet->SetPosition(2);
    }
    std::vector<uint8_t> bytes;
    // Created by its member initialiser, which runs before the constructor's body, so the body can
    // already fill it.
    std::unique_ptr<XPacket> packet = std::make_unique<XPacket>();
};

// Two login scenes stand ready for each reply, although one handles it: a reply handled twice
// would show up as doubled effects. Tests that add strings or pop-up rows of their own have to
// call uiText.Load() again, since the maps are read at that call.
class ErrorReplyTest : public Testing::UITestFixture
{
protected:
    // The order matters: the base fixture comes first, the string and pop-up maps are filled
    // before they are loaded, and the scene environment is reset before its hook is set, as the
    // reset would wipe the hook. A fatal failure here makes the framework skip the test body,
    // while TearDown still runs.
    void SetUp() override
    {
        UITestFixture::SetUp();
        // From here CGeneral::GetInstance() yields the fixture's own object, which is how the
        // tests reach the user lock that the handlers change.
        GeneralTesting::UseInstance(&general);
        uiStrings = {{kTitle, u"Title"}, {kBody, u"Body {0}"}, {3001, u"Not now"}};
        // Every id here may be opened by a reply. 20030 and 20031 are not codes in these tests but
        // the pop-ups chosen for the party refusal 55044.
        for (const uint16_t id : {20030, 20031, 55035, 55044, 55057, 55106, 3001, 3002})
            popups[id] = Row(id);
        uiText.Load();
        GetSceneEnvironment() = SceneEnvironment{};
        SceneEnvironment& environment = GetSceneEnvironment();
        // The id 7 is what makes the extra field 7 mean "yourself" in the party refusal case.
        Testing::MakeLocalPlayer(objects, 7);
        WriteItemTables();
        // Character 9 is Ria, a member of the local player's party.
        CParty::GetInstance().AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = 9, .name = u"Ria"});
        // The hook captures the fixture, so TearDown must reset the environment before the fixture
        // is gone.
        environment.removePartySearchAwaiter = [this] { ++awaitersRemoved; };
        panel = OpenLoginPanel();
        ASSERT_NE(panel, nullptr);
    }
    // Detaches the singletons from the fixture while its members are still alive: the party is
    // emptied, the environment hook dropped and the CGeneral instance released, and only then does
    // the base fixture shut down.
    void TearDown() override
    {
        CParty::GetInstance().DeleteParty();
        GetSceneEnvironment() = SceneEnvironment{};
        GeneralTesting::UseInstance(nullptr);
        UITestFixture::TearDown();
    }
    static tb_UI_PopUp Row(uint16_t id) { return Testing::PopUpRow(id, 0, kBody, kTitle); }
    // Delivers the reply to every attached scene; the first one (the login scene) handles it.
    void Deliver(const ErrorReplyMessage& message)
    {
        // The handlers read the reply from the hub, so it has to be set before the notification.
        // It is cleared afterwards because callers mostly pass a temporary, whose packet dies at
        // the end of the calling statement.
        RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
        hub.SetCurrentPacket(message.packet.get());
        hub.NotifyError(0);
        hub.SetCurrentPacket(nullptr);
    }
    // Gives the pop-up's id, 0 when no box has been opened, and -1 for a box opened with its own
    // title and text instead of a pop-up row.
    int32_t CurrentBox() const { return GetMessageBox()->GetCurrentBoxId(); }
    // The texts of the in-game panel's chat dialog.
    static std::vector<std::u16string> ChatTexts()
    {
        std::vector<std::u16string> texts;
        for (const ChatMessageLine& line : FindDialog<ChattingDialog_cl>()->GetLines())
            texts.push_back(line.text);
        return texts;
    }
    // Item 500 is named "Key" by its script row.
    void WriteItemTables()
    {
        // The name is found in two steps: item 500 points to script row 9500, and that row holds
        // the name.
        tb_Item key{};
        key.id = 500;
        key.Item_Script_ID = 9500;
        tb_item_script keyScript{};
        keyScript.id = 9500;
        keyScript.itemName = u"Key";
        // The empty set is written first, so that the two filled tables after it take the place of
        // their empty ones.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Item>(root, "tb_Item", {key});
        Testing::WriteTable<tb_item_script>(root, "tb_item_script", {keyScript});
        // A failed assertion leaves only this helper, not SetUp, but it still counts as fatal and
        // keeps the test body from running.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiText.Load();
    }

    // Declared before the CGeneral object, which takes its path on construction. Members are
    // destroyed in reverse, so the directory also outlives the objects below it.
    Testing::TempDir root;
    CGeneral general{root.Path()};
    CObjectMng objects;
    LoginScene first;
    LoginScene second;
    LoginPanel_cl* panel = nullptr;
    int32_t awaitersRemoved = 0;
};

// Covers how the pop-up is chosen. Most replies open the pop-up numbered as their code, but the
// party refusal 55044 picks by the member id that follows: 7 is the local player and gives 20030,
// 9 is Ria and gives 20031. Without an id the read yields 0, which ends at 20030 as well.
TEST_F(ErrorReplyTest, RepliesOpenThePopUpsTheyName)
{
    struct Case
    {
        const char* name;
        uint8_t main;
        uint8_t sub;
        uint16_t code;
        std::vector<int32_t> extras;
        // The pop-up id expected afterwards; 0 means that none may open.
        int32_t box;
    };
    const Case cases[] = {
        {"plain reply shows its code", 20, 4, 3001, {}, 3001},
        {"own id refused by the party", 4, 1, 55044, {7}, 20030},
        {"a named member refused", 4, 1, 55044, {9}, 20031},
        {"missing member id reads as 0", 4, 1, 55044, {}, 20030},
        {"maze item refused with its text", 4, 65, 55035, {500}, 55035},
        {"maze item refused without text", 4, 65, 55057, {}, 55057},
        {"block list full", 25, 33, 55106, {}, 55106},
        {"item error is only logged", 8, 99, 3002, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the box of the case before, which could otherwise hide a reply that opens
        // nothing; the last case, expecting 0, depends on this.
        GetMessageBox()->RemoveCurrentMessageBox();
        Deliver(ErrorReplyMessage(c.main, c.sub, c.code, c.extras));
        EXPECT_EQ(CurrentBox(), c.box);
    }
}

// A refused world move while the infinite tower entrance is open opens the pop-up of its code there, and the
// common world step does not run.
TEST_F(ErrorReplyTest, AnOpenTowerEntranceShowsTheRefusedMovesPopUp)
{
    InfiniteTowerEnterUI_cl* entry = FindDialog<InfiniteTowerEnterUI_cl>();
    ASSERT_NE(entry, nullptr);
    // The entrance opens in the play scene over its movie.
    EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; }});
    // The entrance needs its root clip in place before it is opened.
    entry->StoreDictionaryValue(InfiniteTowerEnterUI_cl::kRootClip,
                                Testing::LoadSampleClip("steelgraveenterance", InfiniteTowerEnterUI_cl::kRootClip));
    entry->SetOpenUI(true, true);
    ASSERT_TRUE(entry->IsOpen());
    // The lock serves as a marker: the common world step sets it to 0, so a value still at 1
    // proves that the step was skipped.
    CGeneral::GetInstance()->m_iUserLock = 1;
    Deliver(ErrorReplyMessage(4, 1, 3002));
    EXPECT_EQ(CurrentBox(), 3002);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 1) << "the world step did not run";
    // The same reply is sent again with the entrance closed. Both paths open pop-up 3002, so only
    // the lock tells them apart.
    entry->SetOpenUI(false, true);
    GetMessageBox()->RemoveCurrentMessageBox();
    Deliver(ErrorReplyMessage(4, 1, 3002));
    EXPECT_EQ(CurrentBox(), 3002);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 0) << "closed, the world step runs";
    // The clip and the play scene query are taken back, so that later tests do not find an
    // entrance set up by this one.
    entry->RemoveDictionaryEntry(InfiniteTowerEnterUI_cl::kRootClip);
    EntranceRules::SetPlaySceneQueries({});
}

// The chat line is the string stored under the reply's code, here 3001, "Not now", while the
// pop-up is the row of the same number.
TEST_F(ErrorReplyTest, ChatRepliesAddASystemLineAndThePopUp)
{
    Deliver(ErrorReplyMessage(7, 3, 3001));
    EXPECT_EQ(ChatTexts(), std::vector<std::u16string>{u"Not now"});
    EXPECT_EQ(CurrentBox(), 3001);
}

TEST_F(ErrorReplyTest, MazeRepliesRunTheCommonWorldStepWhichStepsThePlayerBackOutOfTheGate)
{
    // A portal box turned a quarter: the step back goes 150 units along +x.
    auto gate = std::make_unique<VEventBox>();
    // Must equal the portal box id given to the player below, since the step back looks up the
    // gate by it.
    gate->m_id = 60;
    gate->m_type = VEventBox::kPortal;
    gate->m_rotation = hkvVec3(90.0f, 0.0f, 0.0f);
    // The manager takes ownership, and the local pointer is empty from here on.
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(gate));
    CMyPlayer& player = *objects.GetMyPlayer();
    player.LocalEventBoxes().SetPortalBoxId(60);
    CGeneral::GetInstance()->m_iUserLock = 1;
    Deliver(ErrorReplyMessage(17, 5, 3002));
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 0);
    EXPECT_EQ(player.LocalEventBoxes().GetPortalBoxId(), -1) << "the gate lets go";
    EXPECT_EQ(player.MoveInput().IsSteppingBack(), 1);
    // The player starts at the origin, so the position is the step itself: 150 along x and 0 along
    // y. The tolerance absorbs the rounding of the quarter turn.
    EXPECT_NEAR(player.GetMovePosition().x, 150.0f, 1e-3f);
    EXPECT_NEAR(player.GetMovePosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(CurrentBox(), 3002);
    // Cleared by hand so that the second reply can be seen to leave it alone: the first reply has
    // set the held gate to -1, and without a gate no step back begins.
    player.MoveInput().SetSteppingBack(false);
    Deliver(ErrorReplyMessage(17, 5, 3002));
    EXPECT_EQ(player.MoveInput().IsSteppingBack(), 0) << "no gate held: nothing to step back from";
    // The event box manager is a singleton, so the gate would otherwise still be there for later
    // tests.
    VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
}

// A refused furniture use ends the player's pending use, so that the pick-up key may ask again.
TEST_F(ErrorReplyTest, ARefusedFurnitureUseLetsThePlayerAskAgain)
{
    CMyPlayer& player = *objects.GetMyPlayer();
    player.Furniture().MarkUseSent();
    Deliver(ErrorReplyMessage(38, 34, 3001));
    EXPECT_FALSE(player.Furniture().IsUsePending());
}

// Each dialog that waits for a request's answer stops waiting when the answer is an error reply, and only
// when the reply answers its own request (and, where the reset asks it, while the dialog is open).
TEST_F(ErrorReplyTest, AFailedRequestEndsTheWaitOfTheDialogThatSentIt)
{
    // One request and its dialog: wait puts the dialog into its waiting state, waiting reads that
    // state back, and endsWait tells whether the reply should clear it.
    struct Case
    {
        const char* name;
        uint8_t main;
        uint8_t sub;
        std::function<void()> wait;
        std::function<bool()> waiting;
        bool endsWait;
        int32_t box;
    };
    SkillDialog_cl& skills = *FindDialog<SkillDialog_cl>();
    MazeResultDialog_cl& result = *FindDialog<MazeResultDialog_cl>();
    MazeEnterUI_cl& maze = *FindDialog<MazeEnterUI_cl>();
    CasualRaidEnterUI_cl& raid = *FindDialog<CasualRaidEnterUI_cl>();
    PersonalTradeDialog_cl& trade = *FindDialog<PersonalTradeDialog_cl>();
    ProductionDialog_cl& production = *FindDialog<ProductionDialog_cl>();
    MailMainDialog_cl& mail = *FindDialog<MailMainDialog_cl>();
    LeagueManagerDialog_cl& league = *FindDialog<LeagueManagerDialog_cl>();
    LeagueListDialog_cl& leagueList = *FindDialog<LeagueListDialog_cl>();
    LeagueApplicantDialog_cl& applicants = *FindDialog<LeagueApplicantDialog_cl>();
    TeleportDialog_cl& teleport = *FindDialog<TeleportDialog_cl>();
    ItemFixingDialog_cl& restore = *FindDialog<ItemFixingDialog_cl>();
    GachaUseDialog_cl& gacha = *FindDialog<GachaUseDialog_cl>();
    BroachComposeDialog_cl& compose = *FindDialog<BroachComposeDialog_cl>();
    AkashicRecordDialog_cl& cards = *FindDialog<AkashicRecordDialog_cl>();
    WebCashShopDialog_cl& webShop = *FindDialog<WebCashShopDialog_cl>();
    CXQAuthManager& signIn = CXQAuthManager::GetInstance();
    // Builds the preparation step for an open or a closed window. The flag is captured by copy
    // because the parameter is gone by the time the case runs. The cursor is set last, so that
    // opening or closing the window cannot change it afterwards.
    const auto materialCursor = [&](bool open)
    {
        return [&, open]
        {
            if (open)
                cards.Open(nullptr);
            else
                cards.Close();
            UIManager::GetInstance().GetInputHandler().SetCursorType(AkashicRecordDialog_cl::kMaterialCursor, true);
        };
    };
    // This window has no pending flag to read; the material cursor itself is the state that the
    // reply should end.
    const auto choosingMaterials = []
    { return UIManager::GetInstance().GetInputHandler().GetCursorType() == AkashicRecordDialog_cl::kMaterialCursor; };
    const auto skillWaits = [&] { skills.SetRequestPending(1); };
    const auto skillWaiting = [&] { return skills.GetRequestPending() != 0; };
    // The dialog is opened or closed first and marked as producing second, so both variants enter
    // the delivery with the mark set and differ only in whether the dialog is open.
    const auto producing = [&](bool open)
    {
        return [&, open]
        {
            if (open)
                production.Open(nullptr);
            else
                production.Close();
            production.SetProducing(true);
        };
    };
    const auto teleportWaits = [&](bool open)
    {
        return [&, open]
        {
            if (open)
                teleport.Open(nullptr);
            else
                teleport.Close();
            teleport.SetRequestPending(true);
        };
    };
    // One reply answers the refresh of either tab, so both are set waiting; the check below holds
    // as long as one of them still waits, and the case passes only when both have stopped.
    const auto mailWaits = [&]
    {
        mail.FindRefreshWait(MailMainDialog_cl::kReceivedTab)->pending = true;
        mail.FindRefreshWait(MailMainDialog_cl::kAccountTab)->pending = true;
    };
    const auto mailWaiting = [&]
    {
        return mail.FindRefreshWait(MailMainDialog_cl::kReceivedTab)->pending ||
               mail.FindRefreshWait(MailMainDialog_cl::kAccountTab)->pending;
    };
    // The cases with endsWait false are the counterparts: a battle command that is not the
    // dialog's own request, and dialogs that are closed when the reply comes. The two shop cases
    // share command 9, 50, which has to end the wait of the web shop dialog as well as that of the
    // sign-in manager.
    const Case cases[] = {
        {"skill learning", 6, 113, skillWaits, skillWaiting, true, 3001},
        {"sub-skill choice", 6, 119, skillWaits, skillWaiting, true, 3001},
        {"another battle request", 6, 8, skillWaits, skillWaiting, false, 3001},
        {"maze reward purchase, without a pop-up", 8, 71, [&] { result.SetPurchasePending(true); },
         [&] { return result.IsPurchasePending(); }, true, 0},
        {"party matching of the maze entrance", 18, 48, [&] { maze.SetMatchingRequested(true); },
         [&] { return maze.IsMatchingRequested(); }, true, 3001},
        {"force matching of the casual raid entrance", 46, 48, [&] { raid.SetMatchingRequested(true); },
         [&] { return raid.IsMatchingRequested(); }, true, 3001},
        {"trade request", 10, 1, [&] { trade.SetTradeState(1); }, [&] { return trade.GetTradeState() != 0; }, true,
         3001},
        {"production of the open dialog", 24, 1, producing(true), [&] { return production.IsProducing(); }, true, 3001},
        {"production of a closed dialog", 24, 1, producing(false), [&] { return production.IsProducing(); }, false,
         3001},
        {"mail list refresh", 32, 33, mailWaits, mailWaiting, true, 3001},
        {"league name check", 34, 33, [&] { league.SetNameConfirmed(true); },
         [&] { return league.IsNameConfirmed(); }, true, 3001},
        {"league applicant acceptance", 34, 24, [&] { applicants.SetRequestPending(true); },
         [&] { return applicants.IsRequestPending(); }, true, 3001},
        {"league applicant refusal", 34, 25, [&] { applicants.SetRequestPending(true); },
         [&] { return applicants.IsRequestPending(); }, true, 3001},
        {"league list", 34, 3, [&] { leagueList.SetRequestPending(true); },
         [&] { return leagueList.IsRequestPending(); }, true, 3001},
        {"league search", 34, 32, [&] { leagueList.SetRequestPending(true); },
         [&] { return leagueList.IsRequestPending(); }, true, 3001},
        {"district transport of the open teleport dialog", 4, 64, teleportWaits(true),
         [&] { return teleport.IsRequestPending(); }, true, 3001},
        {"district transport of a closed teleport dialog", 4, 64, teleportWaits(false),
         [&] { return teleport.IsRequestPending(); }, false, 3001},
        {"gacha use in its loading animation", 9, 38,
         [&] { gacha.SetDialogFlags(gacha.GetDialogFlags() | GachaUseDialog_cl::kLoadingFlag); },
         [&] { return gacha.IsLoading(); }, true, 3001},
        {"restore effect", 24, 34, [&] { restore.ResultItemRestore(1, 1); }, [&] { return restore.IsEffectRunning(); },
         true, 3001},
        {"brooch composition", 24, 35, [&] { compose.SetWaitingReply(true); },
         [&] { return compose.IsWaitingReply(); }, true, 3001},
        {"record-card synthesis of the open window", 24, 23, materialCursor(true), choosingMaterials, true, 3001},
        {"record-card synthesis of a closed window", 24, 23, materialCursor(false), choosingMaterials, false, 3001},
        {"the web cash shop's address", 9, 50, [&] { webShop.SetWaitingForAddress(true); },
         [&] { return webShop.IsWaitingForAddress(); }, true, 3001},
        {"the storefront shop's address", 9, 50, [&] { signIn.SetShopWaitBox(true); },
         [&] { return signIn.IsShopWaiting(); }, true, 3001},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetMessageBox()->RemoveCurrentMessageBox();
        c.wait();
        Deliver(ErrorReplyMessage(c.main, c.sub, 3001));
        // Waiting must be the opposite of endsWait. Cases that keep their wait leave it set for
        // the rest of the loop, so a new case should prepare its own state in wait.
        EXPECT_EQ(c.waiting(), !c.endsWait);
        EXPECT_EQ(CurrentBox(), c.box);
    }
}

TEST_F(ErrorReplyTest, AFailedApplicantLookUpOfTheWaitingApplicantDialogOpensItsTitledBoxWithTheName)
{
    // The title and the text of the box; {0} takes the requested name, so "Wren" gives "Wren is
    // not found". They are added after SetUp and need the load below to count.
    uiStrings[49600] = u"Applicant";
    uiStrings[28080] = u"{0} is not found";
    uiText.Load();
    LeagueApplicantDialog_cl& applicants = *FindDialog<LeagueApplicantDialog_cl>();
    applicants.SetRequestedName(u"Wren");
    applicants.SetRequestPending(true);
    Deliver(ErrorReplyMessage(3, 117, 3001));
    // A box did open, but from texts and not from a pop-up row, hence -1 and not 0. The texts are
    // therefore checked in the calls made to the login panel's movie.
    EXPECT_EQ(CurrentBox(), -1);
    const std::vector<ScaleformInvocation> calls = MovieOf(*panel)->InvocationsOn("LoginPanel");
    // Stops the test here if nothing was called, as back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().function, "OpenMessageBox");
    ASSERT_GE(calls.back().args.size(), 2u);
    EXPECT_EQ(calls.back().args[0].GetString(), "Applicant");
    EXPECT_EQ(calls.back().args[1].GetString(), "Wren is not found");
    EXPECT_FALSE(applicants.TakeWaiting()) << "the wait ended";

    GetMessageBox()->RemoveCurrentMessageBox();
    Deliver(ErrorReplyMessage(3, 117, 3001));
    EXPECT_EQ(CurrentBox(), 3001) << "a dialog that did not wait: the reply's own pop-up";
}

TEST_F(ErrorReplyTest, AFailedMailRefreshStartsTheCoolDownOfEachRefreshThatWaited)
{
    MailMainDialog_cl& mail = *FindDialog<MailMainDialog_cl>();
    // The time becomes the stamp of the refresh that waited. 42.5 has an exact float value, so the
    // stamps can be compared without a tolerance.
    Vision::GetTimer()->SetTime(42.5f);
    mail.FindRefreshWait(MailMainDialog_cl::kAccountTab)->pending = true;
    Deliver(ErrorReplyMessage(32, 33, 3001));
    EXPECT_FALSE(mail.FindRefreshWait(MailMainDialog_cl::kAccountTab)->pending);
    EXPECT_EQ(mail.FindRefreshWait(MailMainDialog_cl::kAccountTab)->stamp, 42.5f);
    EXPECT_EQ(mail.FindRefreshWait(MailMainDialog_cl::kReceivedTab)->stamp, 0.0f) << "it did not wait";
    EXPECT_EQ(mail.FindRefreshWait(1), nullptr) << "the sent list has no refresh";
    // The timer is shared by all tests, so it goes back to zero.
    Vision::GetTimer()->SetTime(0.0f);
}

// The code alone triggers the removal; command 30, 1 stands for any other. The count comes from
// the environment hook set in SetUp and also shows that the hook ran once, not once per scene.
TEST_F(ErrorReplyTest, PartySearchGoneRemovesTheAwaiterWhateverTheCommand)
{
    popups[53023] = Row(53023);
    uiText.Load();
    Deliver(ErrorReplyMessage(30, 1, 53023));
    EXPECT_EQ(awaitersRemoved, 1);
    EXPECT_EQ(CurrentBox(), 53023);
}

// Both scenes are offered the reply; if the second handled it too, the chat would hold two lines.
TEST_F(ErrorReplyTest, OnlyTheFirstObserverHandlesAReply)
{
    Deliver(ErrorReplyMessage(7, 3, 3001));
    EXPECT_EQ(ChatTexts().size(), 1u);
}

TEST_F(ErrorReplyTest, AMessageWithoutTheErrorBitIsIgnored)
{
    ErrorReplyMessage message(7, 3, 3001);
    // The constructor sets the error bit on every message, so it is taken off here by hand, 0x83
    // back to 3, and the packet is filled and positioned anew from the changed bytes.
    message.bytes[1] = 3;
    message.packet->InitFromReceived(nullptr, message.bytes.data(), message.bytes.size());
    message.packet->SetPosition(2);
    // Still goes out as an error notification, so it is the missing bit in the message that keeps
    // the handler from acting.
    Deliver(message);
    EXPECT_TRUE(ChatTexts().empty());
    EXPECT_EQ(CurrentBox(), 0);
}
} // namespace
