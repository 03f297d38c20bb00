// The quick menu bar: it is created with the panel flags its toggles stand on, fills its movie once with the button
// texts, key labels and fixed texts, draws the news counts of its eight buttons as they change, opens the
// attendance only while attendance is offered, and leads to the own room only where the player may go there.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/QuestUiHost.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using MenuCalls = std::vector<std::vector<std::string>>;
// The same id serves as the room owner in the own-room test: EnterRoom(7) makes the room the
// player's own, while EnterRoom(99) makes it somebody else's.
constexpr uint32_t kMenuOwner = 7;
// The room row and the test players are both built from this level, so the limit is tried from
// both sides: level 19 gets pop-up 22002, level 20 gets the question in pop-up 22000.
constexpr uint32_t kMenuRoomLevel = 20;
// The price is tried in the same way: with 4999 gold a yes to the question reserves the refusal,
// with 5000 it sends the create message.
constexpr uint32_t kMenuRoomPrice = 5000;

// Adds to the dialog fixture a one-row room table, the texts and pop-ups the own-room button
// needs, and an object manager for the local player. The tests write to singletons that outlive
// them, so TearDown has to put those back.
class QuickMenuDialogTest : public Testing::DialogFixture<QuickMenuDialog_cl>
{
protected:
    // The steps are ordered around the base set-up: what the bar reads while loading goes before
    // it, what is read at a click may follow it. A failed ASSERT here skips the test body, but
    // TearDown still runs, so TearDown must cope with a half-finished set-up.
    void SetUp() override
    {
        tb_Myroom_Info room{};
        room.id = 1;
        room.requiredLevel = kMenuRoomLevel;
        room.price = kMenuRoomPrice;
        tables.ReplaceTable("tb_Myroom_Info", std::vector<tb_Myroom_Info>{room});
        // The bar fills its movie as it loads with the panel, so its texts are there first.
        uiStrings[49400] = u"Bag";
        uiStrings[49499] = u"Cursor";
        DialogFixture::SetUp();
        // These two are the chat lines the own-room test compares with. They are looked up when
        // the button is clicked, not during the bar's first fill, so they can be set this late.
        uiStrings[29063] = u"Not from here";
        uiStrings[58247] = u"You are home";
        for (const uint16_t popup : {22000, 22002, 22003, 22004})
            popups[popup] = Testing::PopUpRow(popup, 2, 1, 1, {1, 1});
        uiStrings[1] = u"x";
        // Has to stay below the last string and pop-up row above, so that this load picks them up.
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        menu = Dialog();
        ASSERT_NE(menu, nullptr);
        // Many tests check that no call reached the root clip. Without a root those checks would
        // pass without proving anything.
        ASSERT_TRUE(menu->HasFlashRoot());
    }
    // The journal, which the quest button opens.
    void RegisterMoreMovies() override { movies.RegisterMovieScript("quest.gfx", Testing::SampleMovie("quest")); }
    // Puts back the shared state the tests change and removes the player before the base fixture
    // takes the panel down.
    void TearDown() override
    {
        // Zone 0 with maze kind 14 is the pair the own-room test calls a district, so the next
        // test does not start inside a maze or a room.
        WorldResourceHandler::GetInstance().m_zoneKind = 0;
        WorldResourceHandler::GetInstance().m_mazeKind = 14;
        CMyRoomMgr::GetInstance().Reset();
        CMyRoomMgr::GetInstance().SetRoomIndex(0, 0);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Enters through the callback the movie itself would call, so the argument passes through the
    // script container as a number. Dialog types given as integers convert to double on the way
    // in.
    void Click(const char* callback, double value) const
    {
        Container()->CallExternal(callback, {ScaleformScriptArg(value)});
    }
    // Creates the local player under the owner id in this test's object manager. The level is
    // narrowed to eight bits, so pass 0 to 255. The reference is good until TearDown destroys the
    // player.
    CMyPlayer& Me(int32_t level)
    {
        CMyPlayer& player = Testing::MakeLocalPlayer(objects, kMenuOwner, "me");
        player.SetLevel(static_cast<uint8_t>(level));
        return player;
    }

    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    // Borrowed from the panel and set near the end of SetUp; the fixture does not delete it.
    QuickMenuDialog_cl* menu = nullptr;
};

TEST_F(QuickMenuDialogTest, TheMenuStandsOnItsFivePanelFlagsAndItsTogglesSwitchFourOfThemOnce)
{
    // The five bits add up to 0x1F0. Switching the toggles off takes away 0x20, 0x40, 0x80 and
    // 0x100, together 0x1E0, which leaves the 0x10 checked at the end.
    constexpr uint32_t kCreatedFlags = 0x10 | 0x20 | 0x40 | 0x80 | 0x100;
    EXPECT_EQ(menu->GetDialogFlags() & kCreatedFlags, kCreatedFlags) << "the panel reopens the bar by its 0x100";
    menu->SetQuickMenuToggleUI(true);
    EXPECT_TRUE(Calls(QuickMenuDialog_cl::kRootClip, "SetQuickMenuToggleUI").empty()) << "the value it has";
    menu->SetQuickMenuToggleUI(false);
    // The repeated false must not reach the movie: the expected list below holds a single call for
    // the two requests.
    menu->SetQuickMenuToggleUI(false);
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "SetQuickMenuToggleUI"), (MenuCalls{{"false"}}));
    EXPECT_EQ(menu->GetDialogFlags() & kCreatedFlags, 0x10u);
}

TEST_F(QuickMenuDialogTest, TheFirstFillSendsSeventeenTextsEighteenKeysAndTheNineFixedTexts)
{
    // No start index is given, so this also sees the calls made while the bar loaded, which is
    // when the fill happens.
    const MenuCalls texts = Calls(QuickMenuDialog_cl::kRootClip, "SetQuickMenuText");
    ASSERT_EQ(texts.size(), 1u) << "filled once";
    ASSERT_EQ(texts[0].size(), 17u);
    EXPECT_EQ(texts[0][0], "Bag");
    const MenuCalls keys = Calls(QuickMenuDialog_cl::kRootClip, "SetQuickMenuKey");
    // Keys, unlike the texts, may be sent more than once, so the last sending is what gets
    // measured. The ASSERT guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back().size(), 18u);
    const MenuCalls fixed = Calls(QuickMenuDialog_cl::kRootClip, "SetText");
    ASSERT_EQ(fixed.size(), 1u);
    ASSERT_EQ(fixed[0].size(), 9u);
    EXPECT_EQ(fixed[0][0], "Alt");
    // This is string 49499 from SetUp, as "Bag" above is string 49400. Both show that the fill
    // read the string table and did not send empty places.
    EXPECT_EQ(fixed[0][1], "Cursor");
    EXPECT_EQ(fixed[0][2], "V");
    EXPECT_FALSE(Calls(QuickMenuDialog_cl::kRootClip, "SetMouseType").empty());
}

TEST_F(QuickMenuDialogTest, CountsAreDrawnAsTheyChangeAndOnlyForTheEightButtons)
{
    // Marks where the recorded calls stand now, so that counts drawn during the fill stay out of
    // the comparison.
    const size_t before = CallCount(QuickMenuDialog_cl::kRootClip);
    menu->AddNotifyCount(0);
    menu->AddNotifyCount(0);
    menu->ClearNotifyCount(0);
    // Neither 1 nor 60 is one of the eight buttons, so these requests must leave no trace: no call
    // to the movie and, as the last check shows for 1, no stored count.
    menu->SetNotifyCount(1, 5);
    menu->AddNotifyCount(60);
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "SetQuickMenuCount", before),
              (MenuCalls{{"0", "1"}, {"0", "2"}, {"0", "0"}}));
    EXPECT_EQ(menu->GetNoticeCount(1), 0);
}

// The bag's and the journal's counts go back to 0 each time their window opens; the other buttons keep theirs.
TEST_F(QuickMenuDialogTest, OpeningTheBagOrTheJournalClearsItsOwnCount)
{
    const struct
    {
        int32_t dialogType;
    } cases[] = {{InventoryDialog_cl::kDialogType}, {QuestDialog_cl::kDialogType}};
    for (const auto& c : cases)
    {
        QuillmarshDialogBase_cl* window = panel->DialogOfType(c.dialogType);
        ASSERT_NE(window, nullptr) << c.dialogType;
        // The flag is a label for the failure text; both rounds run the same steps. Going round
        // twice shows that a later opening clears the count as the first one does.
        for (const bool firstOpening : {true, false})
        {
            menu->AddNotifyCount(c.dialogType);
            menu->AddNotifyCount(c.dialogType);
            // Set before the call mark is taken, so drawing the 3 is not among the compared calls.
            // The mail count is the control: opening another window must leave it at 3.
            menu->SetNotifyCount(QuickMenuDialog_cl::kMailDialogType, 3);
            const size_t before = CallCount(QuickMenuDialog_cl::kRootClip);
            window->Open(nullptr);
            EXPECT_EQ(menu->GetNoticeCount(c.dialogType), 0) << c.dialogType << " " << firstOpening;
            EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "SetQuickMenuCount", before),
                      (MenuCalls{{std::to_string(c.dialogType), "0"}}))
                << c.dialogType << " " << firstOpening;
            EXPECT_EQ(menu->GetNoticeCount(QuickMenuDialog_cl::kMailDialogType), 3);
            // Without this the second round would call Open on a window that is already open, and
            // no opening would be tested.
            window->Close();
        }
    }
}

// The quest button asks for the journal's first tab and toggles the journal once: a closed journal opens and stays
// open, an open one closes.
TEST_F(QuickMenuDialogTest, TheQuestButtonTogglesTheJournalOnceOnItsFirstTab)
{
    CQuestMgr& quests = CQuestMgr::GetInstance();
    // The quest manager reaches the windows through this host. The manager is a singleton, so the
    // host is taken away again at the end of the test.
    quests.SetUiHost(&QuestUiHost::GetInstance());
    // Starts from tab 3, so that the 1 read after the click can only have come from the button.
    quests.StoreJournalTab(3);
    QuillmarshDialogBase_cl* journal = panel->DialogOfType(QuestDialog_cl::kDialogType);
    ASSERT_NE(journal, nullptr);
    ASSERT_FALSE(journal->IsOpen());
    Click("onClickQuickMenu", QuestDialog_cl::kDialogType);
    PumpAndUpdate();
    // If the click toggled the journal twice, it would be closed again here. That is why the open
    // state is checked after a single click and its update.
    EXPECT_TRUE(journal->IsOpen());
    EXPECT_EQ(quests.GetJournalTab(), 1);
    Click("onClickQuickMenu", QuestDialog_cl::kDialogType);
    PumpAndUpdate();
    EXPECT_FALSE(journal->IsOpen());
    quests.SetUiHost(nullptr);
}

TEST_F(QuickMenuDialogTest, AReloadOfTheMovieKeepsTheMailAndAttendanceCountsOnly)
{
    menu->SetNotifyCount(QuickMenuDialog_cl::kMailDialogType, 3);
    menu->SetNotifyCount(QuickMenuDialog_cl::kAttendanceDialogType, 1);
    menu->SetNotifyCount(0, 4);
    menu->SetNotifyCount(8, 2);
    // The dialog object survives this pair of calls, so what is lost or kept is decided by the
    // dialog's own code. Mail keeps its 3 and attendance its 1, while buttons 0 and 8 fall from 4
    // and 2 to 0.
    menu->Deinitialize();
    menu->Initialize();
    EXPECT_EQ(menu->GetNoticeCount(QuickMenuDialog_cl::kMailDialogType), 3);
    EXPECT_EQ(menu->GetNoticeCount(QuickMenuDialog_cl::kAttendanceDialogType), 1);
    EXPECT_EQ(menu->GetNoticeCount(0), 0);
    EXPECT_EQ(menu->GetNoticeCount(8), 0);
}

TEST_F(QuickMenuDialogTest, TheAttendanceButtonOpensNothingWhileNeitherAttendanceNorPlayTimeIsOffered)
{
    // Clearing the manager switches both offers off. The two ASSERTs confirm it, since with either
    // one on the button would be allowed to open the window.
    CAttendanceCheckManager::GetInstance().Clear();
    ASSERT_FALSE(CAttendanceCheckManager::GetInstance().IsAttendanceEnabled());
    ASSERT_FALSE(CAttendanceCheckManager::GetInstance().IsPlayTimeEnabled());
    Click("onClickQuickMenu", 59);
    const QuillmarshDialogBase_cl* attendance = panel->DialogOfType(59);
    // The panel may have no such window at all; a missing window and a closed one are equally good
    // here.
    EXPECT_TRUE(!attendance || !attendance->IsOpen());
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0) << "and says nothing";
}

TEST_F(QuickMenuDialogTest, TheOwnRoomButtonGoesOnlyWhereThePlayerMayEnterARoom)
{
    const struct
    {
        const char* name;
        int32_t zone;
        uint8_t mazeKind;
        bool inOwnRoom;
        const char16_t* chatLine;
        uint16_t popup;
    } cases[] = {
        {"own room", 1, 6, true, u"You are home", 0},
        {"a maze that is no room", 1, 3, false, u"Not from here", 0},
        {"another player's room", 1, 6, false, nullptr, 22002},
        {"a district", 0, 14, false, nullptr, 22002},
    };
    // One level too low on purpose: any case that gets as far as the level check shows 22002. The
    // first two cases show a chat line and no box, so the place is judged before the level.
    Me(static_cast<int32_t>(kMenuRoomLevel) - 1);
    ChattingDialog_cl* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    for (const auto& c : cases)
    {
        WorldResourceHandler::GetInstance().m_zoneKind = c.zone;
        WorldResourceHandler::GetInstance().m_mazeKind = c.mazeKind;
        // Called for each case, the district included, so that the ownership left by the first
        // case does not carry over into the later ones.
        CMyRoomMgr::GetInstance().EnterRoom(c.inOwnRoom ? static_cast<int32_t>(kMenuOwner) : 99);
        // The chat keeps its lines from case to case, so a case is judged by growth: one more
        // line, or none.
        const size_t lines = chat->GetLines().size();
        Click("onClickQuickMenu", QuickMenuDialog_cl::kOwnRoomButton);
        if (c.chatLine)
        {
            ASSERT_EQ(chat->GetLines().size(), lines + 1) << c.name;
            EXPECT_EQ(chat->GetLines().back().text, c.chatLine) << c.name;
        }
        else
            EXPECT_EQ(chat->GetLines().size(), lines) << c.name;
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.popup) << c.name;
        // Closes the box, because the next case reads the current box id again and may expect 0.
        if (c.popup) GetMessageBox()->AnswerCurrent(false);
    }
}

// The money is the character's own, as the money messages set it; what a window shows does not count.
TEST_F(QuickMenuDialogTest, ALevelAndMoneyJustEnoughCreateTheRoomAndOneCoinLessReservesTheRefusal)
{
    CMyPlayer& me = Me(static_cast<int32_t>(kMenuRoomLevel));
    InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    inventory->SetMoney(kMenuRoomPrice);
    // The window shows 5000 while the character owns 4999. The refusal that follows proves the
    // character's gold decides; the second half swaps it round, with 0 shown and 5000 owned.
    me.ScriptValues().SetGold(kMenuRoomPrice - 1);
    Click("onClickQuickMenu", QuickMenuDialog_cl::kOwnRoomButton);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 22000);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(GetMessageBox()->HasReservation()) << "pop-up 22003 opens after the box";
    EXPECT_TRUE(Peer().ReceivedOf(38, 16).empty());

    // Lets the reserved box come up and dismisses it, so that the 22000 found after the next click
    // belongs to that click.
    PumpAndUpdate();
    GetMessageBox()->AnswerCurrent(false);
    inventory->SetMoney(0);
    me.ScriptValues().SetGold(kMenuRoomPrice);
    Click("onClickQuickMenu", QuickMenuDialog_cl::kOwnRoomButton);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 22000);
    GetMessageBox()->AnswerCurrent(true);
    // The message crosses a socket, so it has to be waited for. The ASSERT comes before the
    // optional is read.
    const std::optional<Testing::PeerMessage> create = Peer().WaitFor(38, 16);
    ASSERT_TRUE(create.has_value());
    EXPECT_EQ(create->Reader().U32(), 1u);
}

TEST_F(QuickMenuDialogTest, ExpandingEntersTheCursorModeAndCollapsingLeavesIt)
{
    // The panel may start in cursor mode, and then expanding the bar would not be seen to switch
    // it on.
    if (panel->IsUIMode()) panel->ToggleUIMode(false);
    ASSERT_FALSE(panel->IsUIMode());
    menu->ToggleQuickMenu();
    EXPECT_TRUE(menu->IsExpanded());
    EXPECT_TRUE(panel->IsUIMode());
    // The bar is expanded already, so this must send nothing. The call list below would otherwise
    // hold a second "true".
    menu->ExpandQuickMenu(true);
    menu->ToggleQuickMenu();
    EXPECT_FALSE(panel->IsUIMode());
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "ExpandQuickMenu"), (MenuCalls{{"true"}, {"false"}}));
    menu->ToggleQuickMenu();
    // The link works from the other side too: here the panel leaves the cursor mode and the bar
    // has to follow without being asked.
    panel->ToggleUIMode(false);
    EXPECT_FALSE(menu->IsExpanded()) << "leaving the cursor mode collapses the bar";
}
} // namespace
