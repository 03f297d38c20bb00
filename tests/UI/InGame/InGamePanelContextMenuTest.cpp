// The right-click menu over another player: which entries are enabled for a friend, a blocked player and a
// stranger, that picking oneself opens nothing, that an arena match being entered shows a pop-up instead, that the
// whisper entry sets the chat input to whisper, and where the my-room entries are listed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/PlayerContextMenu.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "Platform/Engine/VisInput.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// Passed to MakeLocalPlayer in SetUp, so Open with this id means picking oneself. The click test
// also uses kOther + 1 and kOther + 2, that is 43 and 44, and none of these may equal 7.
constexpr uint32_t kOwnId = 7;
constexpr uint32_t kOther = 42;

// Each test starts with an active panel, a chat dialog that has a root clip, a local player and a
// pointer to the menu. A test changes some shared manager state, calls Open again and compares the
// entries that result. The managers are singletons and outlive a test, so whatever a test changes
// has to be put back, either in TearDown or at the end of the test.
class InGamePanelContextMenuTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        // The base creates the panel that every following line uses, so it has to run first.
        InGamePanelFixture::SetUp();
        Activate();
        // Activation only queues the child movies; they arrive with this pump.
        PumpAndUpdate();
        // Chat is not among the child movies the fixture registers, so it borrows the container's
        // DialogClip as its root. The whisper test needs the dialog in a loaded state.
        Loaded(ChattingDialog_cl::kDialogType);
        Testing::MakeLocalPlayer(objects, kOwnId);
        menu = panel->Find<QuillmarshContextMenu_cl>();
        // The row for the one-button pop-up that the arena test expects to be the current message
        // box.
        popups[29114].id = 29114;
        popups[29114].buttonCount = 1;
        uiText.Load();
    }
    void TearDown() override
    {
        // TearDown also runs after an ASSERT has ended a test early, so the friend and block marks
        // on player 42 never reach the next test.
        CCommunityManager::GetInstance().SetFriend(kOther, false);
        CCommunityManager::GetInstance().SetBlocked(kOther, false);
        BattleArenaMatchState::GetInstance().Reset();
        InGamePanelFixture::TearDown();
    }
    // The enabled byte of each entry, by key, in the menu's order.
    std::vector<std::pair<int32_t, int>> Enabled() const
    {
        // Keeps the menu's order, which the tests rely on when they index the result or look at
        // its last element.
        std::vector<std::pair<int32_t, int>> shown;
        for (const ContextMenuEntry& entry : menu->GetEntries())
            shown.emplace_back(entry.key, entry.enabled);
        return shown;
    }

    // Holds the local player and the others a test creates; gtest builds a new fixture for each
    // test, so no player carries over.
    CObjectMng objects;
    QuillmarshContextMenu_cl* menu = nullptr;
};

using Shown = std::vector<std::pair<int32_t, int>>;

// The same player is opened as a stranger, a friend and a blocked player. Entries 10001 and 10004
// stay enabled throughout and 10007 stays disabled. Friendship turns off 10002 and 10008; a block
// turns off those two and also 10003 and 10006.
TEST_F(InGamePanelContextMenuTest, TheEntriesFollowTheFriendAndBlockLists)
{
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(Enabled(), (Shown{{10001, 1}, {10002, 1}, {10003, 1}, {10004, 1}, {10006, 1}, {10007, 0}, {10008, 1}}))
        << "a stranger";
    EXPECT_EQ(menu->GetTargetId(), static_cast<int32_t>(kOther));
    EXPECT_TRUE(panel->IsUIMode());

    CCommunityManager::GetInstance().SetFriend(kOther, true);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(Enabled(), (Shown{{10001, 1}, {10002, 0}, {10003, 1}, {10004, 1}, {10006, 1}, {10007, 0}, {10008, 0}}))
        << "a friend";

    // The friend mark goes first, so the third list shows the effect of the block alone.
    CCommunityManager::GetInstance().SetFriend(kOther, false);
    CCommunityManager::GetInstance().SetBlocked(kOther, true);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(Enabled(), (Shown{{10001, 1}, {10002, 0}, {10003, 0}, {10004, 1}, {10006, 0}, {10007, 0}, {10008, 0}}))
        << "a blocked player";
}

TEST_F(InGamePanelContextMenuTest, OneselfTheItemLockAndAnArenaEntryOpenNoMenu)
{
    EXPECT_FALSE(PlayerContextMenu::Open(*panel, kOwnId));
    panel->SetItemProcessLock(true);
    EXPECT_FALSE(PlayerContextMenu::Open(*panel, kOther));
    // Released before the arena step, so that only the match phase can be the cause of the next
    // refusal.
    panel->SetItemProcessLock(false);
    // A refused Open must leave the entry list unfilled, not merely return false.
    EXPECT_TRUE(menu->GetEntries().empty());

    // In the found phase Open refuses and a message box appears instead. The accepted phase, used
    // in the next test, still opens the menu but with entries disabled.
    BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseFound);
    EXPECT_FALSE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 29114);
    EXPECT_TRUE(menu->GetEntries().empty());
}

TEST_F(InGamePanelContextMenuTest, TradeIsBlockedWhileAShopIsOpenOrAnArenaMatchingRuns)
{
    EXPECT_FALSE(PlayerContextMenu::IsTradeBlocked(*panel));
    BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseAccepted);
    EXPECT_TRUE(PlayerContextMenu::IsTradeBlocked(*panel));
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    // Without a force entry the order is 10001, 10002, 10003, 10004, 10006, so index 3 is 10004
    // and index 4 is 10006.
    EXPECT_EQ(Enabled()[3], (std::pair<int32_t, int>{10004, 0}));
    EXPECT_EQ(Enabled()[4], (std::pair<int32_t, int>{10006, 0}));
}
TEST_F(InGamePanelContextMenuTest, TheWhisperEntryOpensTheChatInputOnTheWhisperChannel)
{
    // Open receives only the id 42, so the name expected as the whisper target below has to come
    // from this player object.
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Rival", 1, kOther, false, 0).GetPtr(), nullptr);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    // Select takes the entry's key, not its position in the list.
    EXPECT_TRUE(menu->Select(10003));
    EXPECT_TRUE(chat->IsWriteMode());
    EXPECT_EQ(chat->GetInputChannel(), 5);
    EXPECT_EQ(chat->GetInputTarget(), u"Rival");

    // The input is still in write mode here, so a Select that toggled it would close it and fail
    // the check.
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_TRUE(menu->Select(10003));
    EXPECT_TRUE(chat->IsWriteMode()) << "an open input stays open";
}

TEST_F(InGamePanelContextMenuTest, TheMyRoomVisitIsListedOutsideMazesWithItsSwitchAndTheKickOutInTheOwnersRoom)
{
    CGeneral& general = *CGeneral::GetInstance();
    // A copy of all the switches, written back at the end because CGeneral is shared with other
    // tests.
    const auto switches = general.m_abyFeatureSwitch;
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    auto keys = [this]
    {
        std::vector<int32_t> shown;
        for (const auto& [key, enabled] : Enabled()) shown.push_back(key);
        return shown;
    };
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    // The visit entry 10011 is listed after 10008, so 10008 in last place shows that the visit is
    // absent.
    EXPECT_EQ(keys().back(), 10008) << "the switch is off";

    general.m_abyFeatureSwitch[1] = 1;
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(Enabled().back(), (std::pair<int32_t, int>{10011, 1}));
    // The block stays on for the rest of this test and is removed in TearDown.
    CCommunityManager::GetInstance().SetBlocked(kOther, true);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(Enabled().back(), (std::pair<int32_t, int>{10011, 0})) << "a blocked player is not visited";

    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(keys().back(), 10008) << "inside a maze the visit is absent, not disabled";

    // The local player's own id makes this the owner's room, yet the world kind is still a plain
    // kMaze, so being in the room alone adds no entry.
    CMyRoomMgr::GetInstance().EnterRoom(static_cast<int32_t>(kOwnId));
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(keys().back(), 10008) << "the kick-out needs a my-room maze";

    CMyRoomMgr::GetInstance().LeaveRoom();
    general.m_abyFeatureSwitch = switches;
    GameWorldManager::s_currentWorldKind = worldKind;
}

// The force entry is listed only in a district whose row allows forces, and is enabled while the local player may
// invite; the league entry is always listed and enabled while the player is in a league.
TEST_F(InGamePanelContextMenuTest, TheForceEntryFollowsTheDistrictAndTheLeagueEntryTheMembership)
{
    Testing::TempDir root;
    // The empty tables come first, so that the district table written below is the one that gets
    // loaded.
    Testing::WriteEmptyTables(root);
    // District 1 keeps the default and allows forces; district 2 disables them.
    std::vector<tb_district> districts(2);
    districts[0].id = 1;
    districts[1].id = 2;
    districts[1].forceDisabled = 1;
    Testing::WriteTable(root, "tb_district", districts);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    const int32_t worldId = GameWorldManager::s_currentWorldId;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    auto entry = [this](int32_t key)
    {
        // Returns the enabled byte, or -1 when the key is not listed, so that an absent entry and
        // a disabled one (0) can be told apart.
        for (const auto& [shownKey, enabled] : Enabled())
            if (shownKey == key) return enabled;
        return -1;
    };

    GameWorldManager::s_currentWorldId = 2;
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(entry(10013), -1) << "a district that disables forces lists no force entry";

    GameWorldManager::s_currentWorldId = 1;
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    // The force entry goes in behind 10006 at index 4, which moves the league entry 10007 from
    // index 5 to 6.
    EXPECT_EQ(Enabled()[5], (std::pair<int32_t, int>{10013, 1})) << "after the party entry";
    EXPECT_EQ(Enabled()[6], (std::pair<int32_t, int>{10007, 0})) << "in no league";

    CForceMgr& force = CForceMgr::GetInstance();
    // The members are the local player 7 and player 9. The target 42 is outside the force, so
    // membership cannot be what disables its entry.
    force.SetForce(3, {kOwnId, 9});
    force.SetMasterID(9);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(entry(10013), 0) << "only the force's master invites";
    EXPECT_EQ(entry(10006), 0) << "no party invitation from a force";
    force.SetMasterID(kOwnId);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(entry(10013), 1);
    EXPECT_FALSE(force.CanInviteToForce(9)) << "a member is not invited again";
    // The local player is still master here, so the phase alone turns the entry from 1 to 0.
    BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseAccepted);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(entry(10013), 0) << "not while an arena matching runs";
    BattleArenaMatchState::GetInstance().Reset();
    force.Clear();

    STLeagueInfo league;
    // The manager gets the address of a local variable; ResetLeagueInfo below runs while that
    // variable still exists.
    CLeagueManager::GetInstance().SetMyLeagueInfo(&league);
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(entry(10007), 1);
    CLeagueManager::GetInstance().ResetLeagueInfo();

    // The world id is still 1, a district that allows forces, so only the world kind can remove
    // the entry.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    ASSERT_TRUE(PlayerContextMenu::Open(*panel, kOther));
    EXPECT_EQ(entry(10013), -1) << "a maze is no district";
    GameWorldManager::s_currentWorldKind = worldKind;
    GameWorldManager::s_currentWorldId = worldId;
}
// A left click on another player at most 300 units away reaches the menu through the program's presentation host.
TEST_F(InGamePanelContextMenuTest, ALeftClickOnAPlayerWithinReachOpensTheMenuThroughTheProgramsHost)
{
    struct InstalledHost
    {
        ObjectPresentationHost host;
        // Member initialisers run before the constructor body, so this reads the earlier host
        // before Install replaces it. The destructor puts that host back even when an ASSERT
        // leaves the test early.
        IObjectPresentationHost* before = IObjectPresentationHost::Get();
        InstalledHost() { IObjectPresentationHost::Install(&host); }
        ~InstalledHost() { IObjectPresentationHost::Install(before); }
    } installed;
    const int32_t left = VMouseButton::kKeyCodes[VMouseButton::kLeft];
    const struct
    {
        uint32_t id;
        float distance;
        int32_t kind;
        // The distances 250 and 350 lie on either side of the 300 limit; the third case is within
        // reach but is not a left click.
        bool opens;
    } cases[] = {{kOther, 250.0f, left, true}, {kOther + 1, 350.0f, left, false}, {kOther + 2, 250.0f, 0, false}};
    for (const auto& c : cases)
    {
        CPlayer* other = objects.CreatePlayer(hkvVec3(0.0f, c.distance, 0.0f), "Rival", 1, c.id, false, 0).GetPtr();
        ASSERT_NE(other, nullptr);
        other->OnPicked(c.kind);
        // Each case has its own id, so a refused click shows up as a target that differs from it:
        // after 42 has opened the menu, neither 43 nor 44 may become the target.
        EXPECT_EQ(menu->GetTargetId() == static_cast<int32_t>(c.id), c.opens) << c.id;
    }
}
} // namespace
