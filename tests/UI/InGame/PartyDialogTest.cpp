// The party frame over the shipped "party" movie: its fixed texts, the member frames the party lists, the
// right-click menus of a member, a helper and the player's own frame with the entries each enables, and the
// choices, which ask first where the party would lose a member and send only on the confirming answer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/System/ISystemMenuWorld.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/InGame/SectorWorld.h"

// A namespace of its own: the unity build compiles this file beside the other party tests.
namespace PartyDialogTests
{
using Args = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;
constexpr const char* kFrameClip = PartyDialog_cl::kRootClip;
constexpr const char* kIconManager = InGamePanel_cl::kIconManagerClip;
constexpr uint32_t kMyId = 42;
constexpr uint32_t kRiaId = 9;
constexpr uint16_t kFirstMaze = 20100;
// The local player and every joined member get this one map key, 0x123405000000, so the cases have
// the whole party in the same place.
constexpr int64_t kHere = (int64_t{0x1234} << 32) | (int64_t{5} << 24);

tb_Maze_Info MazeOfKind(uint8_t kind)
{
    tb_Maze_Info row{};
    // The id is the kind added to the first id, so kind 6 gets 20106. StandIn relies on the same
    // sum to stand in a maze by its kind.
    row.id = static_cast<uint16_t>(kFirstMaze + kind);
    row.kind = kind;
    return row;
}

// Runs the real frame over its movie with a party that already holds the local player. A case
// changes the party, the place or the helpers, then opens a menu or makes a choice on the frame,
// and reads the outcome from the calls on the movie's clips, the current message box and the
// messages the peer received. Party, helpers, friends, the place and the menu world are shared by
// the process, so TearDown puts each of them back.
class PartyDialogTest : public Testing::DialogFixture<PartyDialog_cl>
{
protected:
    // The tables and texts are there before the frame's movie arrives, whose arrival pushes the fixed texts.
    void RegisterMoreMovies() override
    {
        // Every table is written empty first so that LoadAll() finds them all; the maze table is
        // then written again with its rows and has to come second.
        Testing::WriteEmptyTables(root);
        std::vector<tb_Maze_Info> mazes;
        // A case can stand only in a maze of one of these kinds, since another kind would have no
        // row to look up.
        for (uint8_t kind : {0, 1, 5, 6, 11}) mazes.push_back(MazeOfKind(kind));
        Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", mazes);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        const std::pair<uint16_t, const char16_t*> texts[] = {
            {501, u"Info"},  {502, u"Lead"},   {503, u"Kick"},    {504, u"Leave"},    {505, u"Whisper"},
            {506, u"Friend"}, {29003, u"Room"}, {21512, u"Dismiss"}, {21554, u"Release"}, {31047, u"Ready"},
            {8400, u"Down"}, {8402, u"Away"},  {8403, u"Offline"}, {90, u"Sure?"},    {91, u"Yes"},
            {92, u"No"}};
        for (const auto& [id, text] : texts) uiStrings[id] = text;
        for (uint16_t id : {512, 514, 515, 556, 53029}) popups[id] = Testing::PopUpRow(id, 2, 90, 90, {91, 92});
        popups[513] = Testing::PopUpRow(513, 2, 90, 90, {91, 92});
        // The second leaving question is the one box here that also gets a duration.
        popups[513].durationSeconds = 10;
        uiText.Load();
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The fixture's own world answers the flagged sector question; it must be uninstalled
        // before the fixture is destroyed.
        ISystemMenuWorld::Install(&world);
        ASSERT_TRUE(ConnectPeer());
        frame = Dialog();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->HasFlashRoot());
        STPartyMemberInfo me;
        me.charId = kMyId;
        me.mapKey = kHere;
        // Adding the player does not refresh the frame, so the case of the lone player sees the
        // first refresh itself.
        party.AddPartyUser(me);
    }
    void TearDown() override
    {
        // Puts the zone kind, the world id and the parser's maze flag back to a district.
        StandIn(-1);
        party.DeleteParty();
        CHelperDatacontroller::GetInstance().ClearSummonedHelpers();
        CCommunityManager::GetInstance().Clear();
        ISystemMenuWorld::Install(nullptr);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    void Join(uint32_t id, uint8_t online)
    {
        STPartyMemberInfo member;
        member.charId = id;
        member.name = u"Ria";
        member.level = 30;
        member.online = online;
        // The movie receives the last two of these in reverse order: 120 first, then 500.
        member.values = {0, 0, 500, 120};
        member.mapKey = kHere;
        party.AddPartyUser(member);
        // Adding a member does not redraw by itself in these cases; the refresh is what sends the
        // list to the frame.
        party.RefreshPartyUI();
    }
    // -1: a district; otherwise a maze of that kind.
    static void StandIn(int32_t mazeKind)
    {
        // The place is kept in two singletons, the world handler and the packet parser. Both are
        // set together, so that code asking either one gets the same answer.
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = mazeKind < 0 ? GameWorldManager::kDistrict : GameWorldManager::kMaze;
        world.m_currentWorldId = mazeKind < 0 ? 0 : kFirstMaze + mazeKind;
        CPacketParser::GetInstance().SetInMaze(mazeKind < 0 ? 0 : 1);
    }
    Texts LastMenu() const
    {
        // The placeholder lets a case state that no menu was opened at all.
        const Args calls = Calls(kIconManager, "RightMenuOpen");
        return calls.empty() ? Texts{"(not opened)"} : calls.back();
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The leave requests sent up to now: the shared marker is a leave itself, so these are counted behind a
    // marker of their own (the matching exit, which the party frame never sends).
    size_t LeavesSent()
    {
        // The exit goes out last on the same connection, so once it has arrived, every leave sent
        // before it has arrived too. Clearing what was received afterwards makes the next count
        // start from zero.
        socket.send_eSUB_CMD_PARTY_MATCHING_EXIT();
        EXPECT_TRUE(Peer().WaitFor(18, 49).has_value());
        const size_t leaves = Peer().ReceivedOf(18, 5).size();
        Peer().ClearReceived();
        return leaves;
    }
    MessageBoxDialog_cl& Box() const { return *GetMessageBox(); }

    Testing::TempDir root;
    Testing::SectorWorld world;
    CObjectMng objects;
    // Made inside the object manager declared above it, so the order of these two members matters.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kMyId, "Rowan");
    CParty& party = CParty::GetInstance();
    PartyDialog_cl* frame = nullptr;
};

TEST_F(PartyDialogTest, TheArrivingMovieGetsTheReadyTextAndTheStatusTextOfEachListState)
{
    EXPECT_EQ(Calls(kFrameClip, "SetReadyString"), (Args{{"Ready"}}));
    // The first status text is empty: a member in the first list state shows no word.
    EXPECT_EQ(Calls(kFrameClip, "SetStatusText"), (Args{{"", "Down", "Away", "Offline"}}));
}

TEST_F(PartyDialogTest, APartyOfTheLocalPlayerAloneClearsTheFrameAndListsNobody)
{
    // The fixture's own start may already have made calls, so the checks look only at those made
    // after this point.
    const size_t before = CallCount(kFrameClip);
    party.RefreshPartyUI();
    EXPECT_EQ(Calls(kFrameClip, "AllClearParty", before).size(), 1u);
    EXPECT_EQ(Calls(kFrameClip, "ResetReady", before).size(), 1u) << "the clearing takes the ready marks along";
    EXPECT_TRUE(Calls(kFrameClip, "AddParty", before).empty());
    EXPECT_FALSE(frame->IsOpen());
}

TEST_F(PartyDialogTest, AMemberFrameEndsWithAnEmptyValueAndTheLeaderIsMarkedApart)
{
    // The leader is set before the member joins, so the refresh in Join already finds it and sends
    // the mark.
    party.SetPartyLeaderId(kRiaId);
    Join(kRiaId, 1);
    const auto invocations = Container()->InvocationsOn(kFrameClip);
    const ScaleformInvocation* added = nullptr;
    // Keeps the last AddParty call as recorded. The raw arguments are needed because the eighth
    // must be a null value, which a comparison of texts could not tell from an empty one.
    for (const auto& call : invocations)
        if (call.function == "AddParty") added = &call;
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->args.size(), 8u);
    EXPECT_EQ(ArgumentTexts({added->args.begin(), added->args.begin() + 7}),
              (Texts{"1", "9", "30", "Ria", "120", "500", "0"}));
    EXPECT_TRUE(added->args[7].IsNull()) << "the last value is a null text";
    EXPECT_EQ(Calls(kFrameClip, "SetPartyLeader").back(), (Texts{"9"}));
}

TEST_F(PartyDialogTest, TheMemberMenuEnablesEachEntryByLeadershipPresenceAndFriendship)
{
    struct Case
    {
        const char* what;
        bool leader;
        uint8_t online;
        bool isFriend;
        int32_t mazeKind;
        Texts menu;
    };
    // Each menu is five labels, their five choice ids and five enabled flags in the same order.
    // Info and Whisper need the member online, Lead needs the player to lead and the member
    // online, Kick needs the player to lead outside a maze of kind 0, and Friend is off for
    // someone who is a friend already. An offline member can therefore be kicked but not made
    // leader.
    const Case cases[] = {
        {"a member who does not lead", false, 1, false, -1,
         {"Info", "Lead", "Kick", "Whisper", "Friend", "0", "1", "2", "4", "5", "true", "false", "false", "true", "true"}},
        {"the leader, an offline member", true, 0, false, -1,
         {"Info", "Lead", "Kick", "Whisper", "Friend", "0", "1", "2", "4", "5", "false", "false", "true", "false", "true"}},
        {"the leader, a friend in a maze of kind 0", true, 1, true, 0,
         {"Info", "Lead", "Kick", "Whisper", "Friend", "0", "1", "2", "4", "5", "true", "true", "false", "true", "false"}},
        {"the leader in another maze", true, 1, false, 1,
         {"Info", "Lead", "Kick", "Whisper", "Friend", "0", "1", "2", "4", "5", "true", "true", "true", "true", "true"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StandIn(c.mazeKind);
        // Joining again under the same id has to update the presence, as the cases go from online
        // to offline and back.
        Join(kRiaId, c.online);
        party.ChangePartyLeader(c.leader ? kMyId : kRiaId);
        CCommunityManager& community = CCommunityManager::GetInstance();
        // A friend added in one pass would otherwise disable the entry in the next.
        community.Clear();
        if (c.isFriend) community.AddFriend(CommunityFriendInfo{kRiaId, u"Ria"});
        // Lowered before each opening, so that a raised flag proves this opening raised it.
        panel->ContextMenu().SetShown(false);
        frame->OpenMemberRightMenu(kRiaId);
        EXPECT_EQ(LastMenu(), c.menu);
        EXPECT_EQ(Calls(kIconManager, "RightMenuType").back(), (Texts{"2"}));
        EXPECT_TRUE(panel->ContextMenu().IsShown());
        EXPECT_EQ(frame->GetSelectedMemberId(), kRiaId);
    }
}

TEST_F(PartyDialogTest, AHelperOffersItsOwnerTheTwoHelperChoicesAndOthersNoMenu)
{
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    // The two helpers differ in their owner, the local player for 701 and Ria for 702, and that
    // decides who gets a menu. The last number is the helper's own id, which the request carries
    // in place of the member id.
    helpers.SetFriendHelper({701, 9, u"Pip", kMyId, 31});
    helpers.SetFriendHelper({702, 9, u"Pop", kRiaId, 32});
    for (const uint32_t id : {701u, 702u})
    {
        SPartyInfo helper;
        helper.entry = SPartyInfo::kHelperEntry;
        helper.memberId = id;
        party.AddMember(helper);
    }
    frame->OpenMemberRightMenu(702);
    EXPECT_EQ(LastMenu(), (Texts{"(not opened)"})) << "another player's helper";
    // Lowered again so that the check below shows the helper menu itself does not raise it.
    panel->ContextMenu().SetShown(false);
    frame->OpenMemberRightMenu(701);
    EXPECT_EQ(LastMenu(), (Texts{"Dismiss", "Release", "7", "8", "true", "true"}));
    EXPECT_FALSE(panel->ContextMenu().IsShown()) << "the helper menu leaves the flag alone";
    EXPECT_TRUE(frame->OnRightMenuSelect(PartyDialog_cl::kChoiceDismissHelper));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 39);
    EXPECT_EQ(sent[0].Sub(), 2);
    Testing::PeerReader summon = sent[0].Reader();
    EXPECT_EQ(summon.U8(), 0) << "dismissed, not summoned";
    EXPECT_EQ(summon.U32(), 31u) << "the helper's own id";
    // No helper has this id, yet it becomes the selected member, so the choice finds nothing to
    // dismiss and returns false.
    frame->OpenMemberRightMenu(703);
    EXPECT_FALSE(frame->OnRightMenuSelect(PartyDialog_cl::kChoiceDismissHelper)) << "no such helper";
}

TEST_F(PartyDialogTest, TheOwnFrameOffersOnlyLeavingAndNeedsItsText)
{
    // Selects Ria first, to show that opening the own menu does not replace the selection.
    frame->OpenMemberRightMenu(kRiaId);
    frame->OpenMyRightMenu();
    EXPECT_EQ(LastMenu(), (Texts{"Leave", "3", "true"}));
    EXPECT_EQ(frame->GetSelectedMemberId(), kRiaId) << "the own menu keeps the selected member";
    uiStrings.erase(504);
    uiText.Load();
    // The last menu would look the same after a refused opening, so the calls are counted.
    const size_t menus = Calls(kIconManager, "RightMenuOpen").size();
    frame->OpenMyRightMenu();
    EXPECT_EQ(Calls(kIconManager, "RightMenuOpen").size(), menus) << "no menu without the leave text";
}

TEST_F(PartyDialogTest, LeavingAsksOnceOutsideTheHardMazesInformsInAFlaggedSectorAndElseAsksTwice)
{
    struct Case
    {
        const char* where;
        int32_t mazeKind;
        bool flaggedSector;
        int32_t firstBox;
        int32_t secondBox;
    };
    // A district and the mazes of kind 5, 6 and 11 ask once with 556, even in a flagged sector. In
    // the other mazes a flagged sector gives only the notice 53029, and without the flag 512 leads
    // on to 513.
    const Case cases[] = {
        {"a district", -1, true, 556, 0},
        {"a maze of kind 5", 5, true, 556, 0},
        {"a maze of kind 6", 6, false, 556, 0},
        {"a maze of kind 11", 11, false, 556, 0},
        {"a maze of kind 1 in a flagged sector", 1, true, 53029, 0},
        {"a maze of kind 1", 1, false, 512, 513},
        {"a maze of kind 0, which also drops the friends' helpers", 0, false, 512, 513},
    };
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        StandIn(c.mazeKind);
        world.flagged = c.flaggedSector;
        // Set again in every pass, because leaving a maze of kind 0 removes it. Ria owns it, so it
        // is a friend's helper and not the player's own.
        helpers.SetFriendHelper({701, 9, u"Pip", kRiaId, 31});
        EXPECT_TRUE(frame->OnRightMenuSelect(PartyDialog_cl::kChoiceLeave));
        ASSERT_EQ(Box().GetCurrentBoxId(), c.firstBox);
        EXPECT_EQ(LeavesSent(), 0u) << "nothing before the answer";
        Box().AnswerCurrent(true);
        // The answer to the first box only reserves the second; without this frame box 513 would
        // not be current yet.
        Box().Update(0.0f); // the box's frame opens a reserved box
        if (c.secondBox != 0)
        {
            ASSERT_EQ(Box().GetCurrentBoxId(), c.secondBox);
            EXPECT_EQ(LeavesSent(), 0u) << "the first box only asks again";
            // The buttons of the second box are turned round: the first one stays and the second
            // one leaves. The choice is then made again from the start to reach the leaving
            // button.
            Box().AnswerCurrent(true);
            EXPECT_EQ(LeavesSent(), 0u) << "the second box leaves only on its second button";
            EXPECT_TRUE(frame->OnRightMenuSelect(PartyDialog_cl::kChoiceLeave));
            Box().AnswerCurrent(true);
            Box().Update(0.0f);
            ASSERT_EQ(Box().GetCurrentBoxId(), c.secondBox);
            Box().AnswerCurrent(false);
        }
        // The notice of the flagged sector sends nothing even when it is confirmed; the other
        // paths send exactly one leave.
        EXPECT_EQ(LeavesSent(), c.firstBox == 53029 ? 0u : 1u);
        // Of these places only the maze of kind 0 drops the friends' helpers; elsewhere the helper
        // must still be listed after leaving.
        EXPECT_EQ(helpers.GetFriendHelpers().empty(), c.mazeKind == 0);
        PumpAndUpdate();
    }
}

TEST_F(PartyDialogTest, LeaderChangeAndKickAskWithTheNameAndSendOnlyOnTheFirstButton)
{
    Join(kRiaId, 1);
    party.ChangePartyLeader(kMyId);
    frame->OpenMemberRightMenu(kRiaId);
    // Choice 1 asks with box 514 and sends sub 3, choice 2 asks with 515 and sends sub 4. Both
    // carry the selected member's id.
    for (const auto& [choice, box, sub] : {std::tuple{1, 514, 3}, std::tuple{2, 515, 4}})
    {
        SCOPED_TRACE(box);
        frame->OnRightMenuSelect(choice);
        ASSERT_EQ(Box().GetCurrentBoxId(), box);
        Box().AnswerCurrent(false);
        EXPECT_TRUE(Sent().empty()) << "the second button only closes";
        // The refused box is gone, so the choice has to be made again before it can be confirmed.
        frame->OnRightMenuSelect(choice);
        Box().AnswerCurrent(true);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 18);
        EXPECT_EQ(sent[0].Sub(), sub);
        EXPECT_EQ(sent[0].Reader().U32(), kRiaId);
        PumpAndUpdate();
    }
    // The selection still names Ria after she has left, so each choice has to look the member up
    // in the party again.
    party.DeletePartyUser(kRiaId);
    frame->OnRightMenuSelect(PartyDialog_cl::kChoiceLeader);
    EXPECT_NE(Box().GetCurrentBoxId(), 514) << "a member who has left is asked about no more";
    frame->OnRightMenuSelect(PartyDialog_cl::kChoiceFriend);
    // Ids that belong to no entry, one above the known choices and one negative, must be ignored.
    frame->OnRightMenuSelect(9);
    frame->OnRightMenuSelect(-1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PartyDialogTest, InformationAndFriendInvitationGoToTheSelectedMember)
{
    Join(kRiaId, 1);
    frame->OpenMemberRightMenu(kRiaId);
    // These two choices send at once without a question, since neither costs the party a member.
    frame->OnRightMenuSelect(PartyDialog_cl::kChoiceInfo);
    frame->OnRightMenuSelect(PartyDialog_cl::kChoiceFriend);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 117);
    Testing::PeerReader info = sent[0].Reader();
    EXPECT_EQ(info.U32(), kRiaId);
    EXPECT_EQ(info.U8(), 1);
    EXPECT_EQ(info.U8(), 1);
    EXPECT_EQ(sent[1].Main(), 25);
    EXPECT_EQ(sent[1].Sub(), 17);
}

TEST_F(PartyDialogTest, ThePanelsMenuCallbacksReachTheFrame)
{
    Join(kRiaId, 1);
    // The movie passes the member's id, and the panel hands it on to the frame, which opens the
    // member menu.
    ASSERT_TRUE(Container()->CallExternal("onClickRightPartyMenu", {static_cast<int32_t>(kRiaId)}));
    EXPECT_EQ(LastMenu().front(), "Info");
    ASSERT_TRUE(Container()->CallExternal("onClickMyRightPartyMenu", {}));
    EXPECT_EQ(LastMenu(), (Texts{"Leave", "3", "true"}));
    // The first value is the choice id, here 3 for leaving, as in the menu opened just before.
    ASSERT_TRUE(Container()->CallExternal("onRightMenuClick", {3, 2}));
    EXPECT_EQ(Box().GetCurrentBoxId(), 556);
    // Refusing closes the box, so the 556 expected next can come only from the state frame's
    // button.
    Box().AnswerCurrent(false);
    ASSERT_TRUE(Container()->CallExternal("onClickHpStatePartyLeave", {}));
    EXPECT_EQ(Box().GetCurrentBoxId(), 556) << "the state frame's leave button asks as the menu does";
}
} // namespace PartyDialogTests
