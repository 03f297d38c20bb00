// The system menu: its list follows where the player is, its server, quit, leave and escape entries wait while the
// player is in combat, the escape request goes once in 65 seconds, and its countdown boxes count the seconds of
// their pop-up row and answer themselves at the end, but never under another box.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/System/ISystemMenuWorld.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using Menu = SystemMenuDialog_cl;
using MenuEntries = std::vector<int32_t>;

// Stands in for the game world that the menu asks about the player's place. Only inMaze can be
// changed by a test; the other answers are fixed, so neither a cutscene nor the sector flag
// affects the results.
class MazeWorld : public ISystemMenuWorld
{
public:
    bool IsInMaze() const override { return inMaze; }
    bool IsCutScenePlaying() const override { return false; }
    bool GetCurrentSectorFlag() const override { return false; }
    void ReleasePlayerInputLock() override {}
    bool inMaze = false;
};

// The menu depends on state outside the dialog: the installed world, the maze kind, the login flag
// and a running countdown. Tests set these before opening the menu, and TearDown puts them back.
class SystemMenuDialogTest : public Testing::DialogFixture<SystemMenuDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[680] = u"Wait {0} s";
        uiStrings[49300] = u"Quit?";
        uiStrings[49301] = u"In {0}";
        uiStrings[49302] = u"Yes";
        uiStrings[49303] = u"No";
        popups[kTenSeconds] = Testing::PopUpRow(kTenSeconds, 2, 49301, 49300, {49302, 49303});
        popups[kTenSeconds].durationSeconds = 10;
        // The copy is made after the duration was set, so this row also counts ten seconds. It
        // brings the id 49000 with it, which is why the id is overwritten next.
        popups[49003] = popups[kTenSeconds];
        popups[49003].id = 49003;
        popups[49009] = Testing::PopUpRow(49009, 1, 49301, 49300, {49302});
        popups[kOtherBox] = Testing::PopUpRow(kOtherBox, 1, 49301, 49300, {49302});
        uiText.Load();
        // The menu keeps using this pointer to a member of the fixture, so TearDown has to
        // withdraw it before the fixture is destroyed.
        ISystemMenuWorld::Install(&world);
        ASSERT_TRUE(ConnectPeer());
        ASSERT_NE(Dialog(), nullptr);
        ASSERT_TRUE(Dialog()->HasFlashRoot());
    }
    void TearDown() override
    {
        ISystemMenuWorld::Install(nullptr);
        // The countdown is ended through the class and not through one dialog, so a count left
        // running could otherwise reach the next test.
        Menu::EndCountdown();
        // The maze kind and the login flag belong to singletons. They return to 14 and 0, the
        // values that the district case uses.
        WorldResourceHandler::GetInstance().m_mazeKind = 14;
        CPacketParser::GetInstance().GetSocket().SetLoginFlag(0);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Closes an open menu first, since a lone toggle would close it instead of opening it. The
    // list is thus built afresh from the current state, and the ids are returned in the order
    // shown.
    MenuEntries OpenedEntries()
    {
        Menu* menu = Dialog();
        if (menu->IsOpen()) panel->Toggle(Menu::kDialogType, nullptr);
        panel->Toggle(Menu::kDialogType, nullptr);
        MenuEntries ids;
        for (const auto& entry : menu->GetEntries()) ids.push_back(entry.nId);
        return ids;
    }
    // Returns the number of entries when the id is missing, which is one past the last valid
    // position.
    size_t IndexOf(int32_t id) const
    {
        const auto& entries = Dialog()->GetEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].nId == id) return i;
        return entries.size();
    }
    // The movie reports the clicked position and not the entry's id, so the menu must have been
    // opened before; otherwise there is no list in which to find the position.
    void Choose(int32_t id) const
    {
        Container()->CallExternal("onClickSystemMenuEvent", {ScaleformScriptArg(static_cast<double>(IndexOf(id)))});
    }

    static constexpr uint16_t kTenSeconds = 49000;
    static constexpr uint16_t kOtherBox = 1234;
    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    MazeWorld world;
};

TEST_F(SystemMenuDialogTest, TheEntriesFollowWhereThePlayerIs)
{
    const struct
    {
        const char* name;
        bool inMaze;
        uint8_t mazeKind;
        uint8_t skipAllowed;
        // Most cases share 2, 3, 7, 11 and 12. A district and mazes of kinds 5 and 11 add 4 and 5,
        // the personal room adds 10, and another maze adds 8. The tutorial drops 3 and has 9 only
        // when skipping is allowed.
        MenuEntries entries;
    } cases[] = {
        {"district", false, 14, 0, {2, 3, 7, 4, 5, 11, 12}},
        {"personal room", true, 6, 0, {2, 3, 7, 10, 11, 12}},
        {"maze of kind 5", true, 5, 0, {2, 3, 7, 4, 5, 11, 12}},
        {"maze of kind 11", true, 11, 0, {2, 3, 7, 4, 5, 11, 12}},
        {"other maze", true, 3, 0, {2, 3, 7, 8, 11, 12}},
        {"tutorial with skip", true, 1, 1, {2, 7, 9, 11, 12}},
        {"tutorial without skip", true, 1, 0, {2, 7, 11, 12}},
    };
    for (const auto& c : cases)
    {
        world.inMaze = c.inMaze;
        WorldResourceHandler::GetInstance().m_mazeKind = c.mazeKind;
        // The permission to skip reaches the menu through the login flag of the socket.
        CPacketParser::GetInstance().GetSocket().SetLoginFlag(c.skipAllowed);
        EXPECT_EQ(OpenedEntries(), c.entries) << c.name;
        const auto texts = Calls(Menu::kRootClip, "SetText");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().size(), c.entries.size() + 1) << c.name << ": the title and each entry";
    }
}

TEST_F(SystemMenuDialogTest, WhileSittingOnARoomItemTheEscapeEntryIsMissing)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 7, "me");
    me.FurnitureUse().SetUsedRoomItemId(42);
    // This is the district list without 7; the other entries keep their order.
    EXPECT_EQ(OpenedEntries(), (MenuEntries{2, 3, 4, 5, 11, 12}));
}

TEST_F(SystemMenuDialogTest, QuittingTwoSecondsAfterAHitPostsTheSecondsLeftAndOpensNoBox)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 7, "me");
    // The 4.7 seconds left are posted as 5, so the player is not told a shorter wait than the real
    // one.
    me.Status().CombatTimer().Set(4.7f);
    OpenedEntries();
    ChattingDialog_cl* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t lines = chat->GetLines().size();
    Choose(Menu::kQuit);
    ASSERT_EQ(chat->GetLines().size(), lines + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"Wait 5 s");
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0);
    EXPECT_FALSE(Menu::IsCountdownActive());
}

TEST_F(SystemMenuDialogTest, TheEscapeRequestGoesOnceInSixtyFiveSeconds)
{
    Testing::MakeLocalPlayer(objects, 7, "me");
    OpenedEntries();
    IVTimer* timer = Vision::GetTimer();
    ASSERT_NE(timer, nullptr);
    // The time is set by hand, so the limit can be tested exactly: 164.9 is 64.9 seconds after the
    // first request and is refused, while 165.0 is 65 seconds after it and is accepted.
    timer->SetTime(100.0f);
    Choose(Menu::kEscape);
    ASSERT_TRUE(Peer().WaitFor(4, 51).has_value());
    timer->SetTime(164.9f);
    Choose(Menu::kEscape);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 49009) << "too soon";
    // The box is answered before the next try. The refused try must not restart the wait, or the
    // one at 165.0 would fail too.
    GetMessageBox()->AnswerCurrent(true);
    timer->SetTime(165.0f);
    Choose(Menu::kEscape);
    ASSERT_TRUE(Peer().WaitForMessages(2));
    EXPECT_EQ(Peer().ReceivedOf(4, 51).size(), 2u) << "again at exactly 65 s";
}

TEST_F(SystemMenuDialogTest, ATenSecondRowCountsDownAndConfirmsAtTenSeconds)
{
    OpenedEntries();
    Menu* menu = Dialog();
    std::vector<int32_t> answers;
    ASSERT_TRUE(menu->OpenTimerPopup(kTenSeconds, [&answers](int32_t button) { answers.push_back(button); return true; }));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), kTenSeconds);
    EXPECT_EQ(menu->GetTimerShown(), 10);
    std::vector<int32_t> shown;
    // Nineteen steps of half a second make 9.5 seconds. The number shown is the time left rounded
    // up: 9.5 left shows 10, 9.0 and 8.5 show 9, and 0.5 still shows 1.
    for (int32_t frame = 1; frame <= 19; ++frame)
    {
        menu->Update(0.5f);
        shown.push_back(menu->GetTimerShown());
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
    EXPECT_TRUE(answers.empty()) << "not before 10.0 s";
    // The twentieth step reaches exactly 10.0, with no rounding error because halves are exact in
    // a float. The box is then answered once with button 0 and goes away.
    menu->Update(0.5f);
    EXPECT_EQ(answers, (std::vector<int32_t>{0}));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), kTenSeconds);
}

TEST_F(SystemMenuDialogTest, ACountLeftOverNeverConfirmsAnotherBox)
{
    OpenedEntries();
    Menu* menu = Dialog();
    std::vector<int32_t> quits;
    ASSERT_TRUE(menu->OpenTimerPopup(49003, [&quits](int32_t button) { quits.push_back(button); return true; }));
    std::vector<int32_t> other;
    // The second box takes the place of the counting one as the current box, so an answer given at
    // the end of the count would land on it.
    GetMessageBox()->OpenPopup(kOtherBox, kOtherBox, [&other](int32_t button) { other.push_back(button); return true; });
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), kOtherBox);
    // Thirty seconds is three times the row's duration, so the count has had ample time to run
    // out, yet neither callback may be called.
    for (int32_t frame = 0; frame < 30; ++frame) menu->Update(1.0f);
    EXPECT_TRUE(quits.empty()) << "the quit is not confirmed under another box";
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kOtherBox);
}

TEST_F(SystemMenuDialogTest, WhileTheMenuIsClosedTheCountStandsStill)
{
    OpenedEntries();
    Menu* menu = Dialog();
    ASSERT_TRUE(menu->OpenTimerPopup(kTenSeconds, [](int32_t) { return true; }));
    panel->Toggle(Menu::kDialogType, nullptr);
    ASSERT_FALSE(menu->IsOpen());
    // Update is called directly on the closed menu. Five seconds would bring an open one down to
    // 5, but the count must stay at 10.
    for (int32_t frame = 0; frame < 5; ++frame) menu->Update(1.0f);
    EXPECT_EQ(menu->GetTimerShown(), 10);
}
} // namespace
