// The force frame over the shipped "force" movie: the frames it draws from the force's members and flags (never
// the local player's own, HP 0 without a maximum), the master's mark and the HUD's, a rebuild that waits for the
// local player, the members' menus in the icon manager (menu type 7), the choices carried out on the member the
// menu was opened for, and leaving, which asks as the place the player stands in demands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/ForceView.h"
#include "GameClient/UI/System/ISystemMenuWorld.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/InGame/SectorWorld.h"

// A namespace of its own: the unity build compiles this file beside the party frame's tests.
namespace ForceDialogTests
{
using Args = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;
constexpr const char* kFrameClip = ForceDialog_cl::kRootClip;
constexpr const char* kIconManager = InGamePanel_cl::kIconManagerClip;
// In the expected argument lists these ids appear as the texts "42", "9" and "11".
constexpr uint32_t kMyId = 42;
constexpr uint32_t kAvaId = 9;
constexpr uint32_t kBoId = 11;
// A maze's world id is this base plus its kind, so kind 6 is world 20206. The table rows and
// StandIn both build on this, and a change to one has to be made in the other.
constexpr uint16_t kFirstMaze = 20200;
// 0x1234 goes into the upper 32 bits and 5 into the bits from 24 up. Member gives this same key to
// every record it builds.
constexpr int64_t kHere = (int64_t{0x1234} << 32) | (int64_t{5} << 24);

// Builds one member record of level 30 whose portrait is 2 + 6 x 1 = 8. The maximum HP comes
// before the current HP, in the parameters as in values[2] and values[3]; 500 and 0 is a member
// who is down, while 0 and 0 is one without a known maximum.
STPartyMemberInfo Member(uint32_t id, const char16_t* name, uint8_t online, int32_t maxHp, int32_t hp)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 30;
    member.classId = 2;
    member.value1 = 1; // the portrait's variant
    member.online = online;
    member.values = {0, 0, maxHp, hp};
    member.mapKey = kHere;
    return member;
}

// The fixture joins the force manager, a view and the open force frame. Form feeds a force in as a
// server record, StandIn moves the player between a district and a maze, and PumpAndUpdate lets
// the frame turn the manager's change flags into movie calls. Several of these objects are
// singletons that outlive a test, so TearDown has to undo whatever a test may have set on them.
class ForceDialogTest : public Testing::DialogFixture<ForceDialog_cl>
{
protected:
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("HpState.gfx", Testing::SampleMovie("HpState"));
        // The empty tables come first and the maze table is then written over its empty one. In
        // the other order the maze rows would be lost before LoadAll reads them.
        Testing::WriteEmptyTables(root);
        std::vector<tb_Maze_Info> mazes;
        // The kinds that the menu and leave tests place the player in. A new case with another
        // kind needs its row here as well.
        for (uint8_t kind : {0, 1, 5, 6, 11})
        {
            tb_Maze_Info row{};
            row.id = static_cast<uint16_t>(kFirstMaze + kind);
            row.kind = kind;
            mazes.push_back(row);
        }
        Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", mazes);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Each id has its own word, so a text taken from the wrong id shows up in the compared
        // argument lists.
        const std::pair<uint16_t, const char16_t*> texts[] = {
            {501, u"Info"},   {60249, u"Master"}, {60250, u"Kick"},  {505, u"Whisper"}, {506, u"Friend"},
            {29003, u"Room"}, {60215, u"Leave"},  {31047, u"Ready"}, {8400, u"Down"},   {8402, u"Away"},
            {8403, u"Offline"}, {90, u"Sure?"},   {91, u"Yes"},      {92, u"No"}};
        for (const auto& [id, text] : texts) uiStrings[id] = text;
        // The boxes share one question and the same two buttons; the tests tell them apart by box
        // id alone.
        for (uint16_t id : {60204, 60205, 60206, 60207, 60277, 53132}) popups[id] = Testing::PopUpRow(id, 2, 90, 90, {91, 92});
        popups[60205].durationSeconds = 10;
        uiText.Load();
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Installed before the frame is fetched. The leave test changes the sector through
        // world.flagged.
        ISystemMenuWorld::Install(&world);
        // The manager is a singleton and keeps a pointer to a member of this fixture, which is why
        // TearDown sets it back to null.
        force.SetView(&view);
        ASSERT_TRUE(ConnectPeer());
        frame = Dialog();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->HasFlashRoot());
        // Toggle would close a frame that is already open, so it is called just when the frame is
        // not.
        if (!frame->IsOpen()) panel->Toggle(ForceDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        ASSERT_TRUE(frame->IsOpen());
    }
    void TearDown() override
    {
        // Puts the player back into a district. Zone kind, world id and the parser's maze flag are
        // global and would carry a maze over into the next test.
        StandIn(-1);
        force.Clear();
        force.SetView(nullptr);
        CCommunityManager::GetInstance().Clear();
        // The last case of the menu test leaves the room switch on.
        CGeneral::GetInstance()->m_abyFeatureSwitch[CGeneral::kMyRoomFeatureSwitch] = 0;
        // The world is a member of the fixture and ends with it, so the installed pointer must not
        // outlast this call.
        ISystemMenuWorld::Install(nullptr);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The force as the server reports it: the player, Ava and Bo, the given master.
    void Form(uint32_t master, std::vector<STPartyMemberInfo> others)
    {
        STPartyUserInfo info;
        info.value1 = 6;
        // value2 names the master by character id. Passing kMyId makes the local player the
        // master.
        info.value2 = static_cast<int32_t>(master);
        // The player's own record is part of the force as well, which is what lets the tests check
        // that it gets no frame of its own.
        info.members.push_back(Member(kMyId, u"Rowan", 1, 300, 300));
        for (const STPartyMemberInfo& other : others) info.members.push_back(other);
        force.ReceiveForceInfo(&info);
        force.UpdateMyLocation();
    }
    // Places the player: -1 is a district, and another number is a maze of that kind, so 5 gives
    // world 20205. The zone kind, the world id and the parser's flag are set together so that they
    // agree, whichever of them is asked.
    static void StandIn(int32_t mazeKind)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = mazeKind < 0 ? GameWorldManager::kDistrict : GameWorldManager::kMaze;
        world.m_currentWorldId = mazeKind < 0 ? 0 : kFirstMaze + mazeKind;
        CPacketParser::GetInstance().SetInMaze(mazeKind < 0 ? 0 : 1);
    }
    // An undefined place of the menu reads as an empty text.
    Texts LastMenu() const
    {
        const Args calls = Calls(kIconManager, "RightMenuOpen");
        // With no menu opened the comparison fails on a readable text, where back() on an empty
        // list would be undefined.
        return calls.empty() ? Texts{"(not opened)"} : calls.back();
    }
    // Takes the packets since the previous call. A test that wants to see a single action's
    // packets must have read the earlier ones first.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    MessageBoxDialog_cl& Box() const { return *GetMessageBox(); }

    Testing::TempDir root;
    Testing::SectorWorld world;
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kMyId, "Rowan");
    CForceMgr& force = CForceMgr::GetInstance();
    ForceView view;
    ForceDialog_cl* frame = nullptr;
};

TEST_F(ForceDialogTest, TheFirstOpeningSendsTheReadyTextAndTheStatusTextOfEachListState)
{
    // SetUp has already opened the frame, so the full history is compared: one call of each kind,
    // not repeated by the updates that followed.
    EXPECT_EQ(Calls(kFrameClip, "SetReadyString"), (Args{{"Ready"}}));
    // The position of a text is the list state it belongs to: state 0 has none and state 1 is
    // "Down", the state that Bo gets in the next test.
    EXPECT_EQ(Calls(kFrameClip, "SetStatusText"), (Args{{"", "Down", "Away", "Offline"}}));
}

TEST_F(ForceDialogTest, ANewForceIsDrawnAgainWithoutThePlayersOwnFrameAndEveryFieldOfTheOthers)
{
    const size_t before = CallCount(kFrameClip);
    // Ava has no maximum HP and Bo has one with nothing left. Both show HP 0, but just Bo counts
    // as down.
    Form(kAvaId, {Member(kAvaId, u"Ava", 1, 0, 0), Member(kBoId, u"Bo", 1, 500, 0)});
    PumpAndUpdate();
    EXPECT_EQ(Calls(kFrameClip, "AllClearParty", before).size(), 1u);
    EXPECT_EQ(Calls(kFrameClip, "AddParty", before),
              (Args{{"1", "9", "30", "Ava", "0", "0", "8", "0"}, {"1", "11", "30", "Bo", "0", "500", "8", "0"}}))
        << "a member without a maximum shows no HP; the portrait is the class and six times its variant";
    EXPECT_EQ(Calls(kFrameClip, "SetPartyListState", before), (Args{{"9", "0"}, {"11", "1"}, {"42", "0"}}))
        << "Bo has a maximum and no HP: down, in the same pass that recomputed it; the player's own record too";
    EXPECT_EQ(Calls(kFrameClip, "SetPartyLeader", before), (Args{{"9"}}));
    // The update takes the force's own flags. The flags of the members are separate, and the
    // rebuild has just set them.
    EXPECT_EQ(force.GetChangeFlags(), 0u);
    EXPECT_TRUE(force.HasMemberChanges(kAvaId)) << "the rebuild marks every field for the next update";
    // Marks the start of the second update, in which the marked fields are sent. These calls
    // include the player's id 42, although AddParty left that id out.
    const size_t rebuilt = CallCount(kFrameClip);
    PumpAndUpdate();
    EXPECT_EQ(Calls(kFrameClip, "SetPartyName", rebuilt), (Args{{"9", "30", "Ava"}, {"11", "30", "Bo"}, {"42", "30", "Rowan"}}));
    EXPECT_FALSE(force.HasMemberChanges(kAvaId));
}

TEST_F(ForceDialogTest, ARebuildMarksAllNineFieldsOfEveryMember)
{
    Form(kAvaId, {Member(kAvaId, u"Ava", 1, 300, 300), Member(kBoId, u"Bo", 1, 500, 200)});
    // The first update rebuilds the frames and marks the fields, the second one sends them. After
    // both, the members can be cleared to a known start.
    PumpAndUpdate();
    PumpAndUpdate();
    for (const uint32_t id : {kMyId, kAvaId, kBoId})
    {
        // 0x1ff is nine set bits, one for each field.
        force.RemoveMemberFlags(id, 0x1ff);
        ASSERT_FALSE(force.HasMemberChanges(id));
    }
    // Bo starts with one bit set already. A rebuild that flipped bits would leave him at 0x1fb,
    // and one that passed over members with changes would leave him at 0x004.
    force.AddMemberFlags(kBoId, 0x004);
    // Called directly and checked without another update, because the next update would send the
    // fields and clear the bits.
    frame->RebuildMemberFrames();
    for (const uint32_t id : {kMyId, kAvaId, kBoId})
    {
        ASSERT_NE(force.FindMember(id), nullptr);
        EXPECT_EQ(force.FindMember(id)->changeBits, 0x1ffu) << id;
    }
}

TEST_F(ForceDialogTest, TheMastersMarkGoesToTheFrameOrToTheHud)
{
    Form(kAvaId, {Member(kAvaId, u"Ava", 1, 300, 300)});
    PumpAndUpdate();
    const size_t before = CallCount(kFrameClip);
    // The local player has no frame to carry the mark, so the old mark is cleared, no new one is
    // set in the frame, and the HUD gets "1".
    ASSERT_TRUE(force.ChangeMaster(kMyId));
    PumpAndUpdate();
    EXPECT_EQ(Calls(kFrameClip, "SetPartyLeaderClear", before).size(), 1u);
    EXPECT_TRUE(Calls(kFrameClip, "SetPartyLeader", before).empty());
    EXPECT_EQ(LastCall("SetLeader"), (Texts{"1"})) << "the HUD's own mark";
    ASSERT_TRUE(force.ChangeMaster(kAvaId));
    PumpAndUpdate();
    // The mark still dates from before both changes, so a single entry shows that the first change
    // set no mark and the second set one.
    EXPECT_EQ(Calls(kFrameClip, "SetPartyLeader", before), (Args{{"9"}}));
    EXPECT_EQ(LastCall("SetLeader"), (Texts{"0"}));
}

TEST_F(ForceDialogTest, TheMemberListWaitsForTheLocalPlayer)
{
    // The player has to be gone before the force arrives; otherwise the first update would rebuild
    // the list at once.
    objects.DestroyMyPlayer();
    Form(kAvaId, {Member(kAvaId, u"Ava", 1, 300, 300)});
    const size_t before = CallCount(kFrameClip);
    PumpAndUpdate();
    EXPECT_TRUE(Calls(kFrameClip, "AllClearParty", before).empty());
    // The flag is what brings the rebuild back later. If the waiting update cleared it, the list
    // would stay empty after the player appears.
    EXPECT_NE(force.GetChangeFlags() & CForceMgr::kMembersChanged, 0u) << "kept for the next update";
    Testing::MakeLocalPlayer(objects, kMyId, "Rowan");
    PumpAndUpdate();
    EXPECT_EQ(Calls(kFrameClip, "AllClearParty", before).size(), 1u);
    EXPECT_EQ(force.GetChangeFlags() & CForceMgr::kMembersChanged, 0u);
}

TEST_F(ForceDialogTest, TheMemberMenuEnablesEachEntryByMastershipPresencePlaceAndFriendship)
{
    // One menu is 18 texts in three groups of six: the labels, the choice numbers and the enabled
    // states. The entry at the same place in each group belongs together, as "Kick", "2" and its
    // "true" or "false". Choice 3 is missing because leaving belongs to the player's own menu.
    struct Case
    {
        const char* what;
        uint32_t master;
        uint8_t online;
        int32_t mazeKind;
        bool roomSwitch;
        Texts menu;
    };
    // With the room switch off, the sixth place of each group is empty. With it on, the room entry
    // is shown but enabled in the district and not in the maze of kind 6. Kicking needs the
    // master, works on an offline member, and is refused in a maze of kind 0.
    const Case cases[] = {
        {"a member, not the master, switch off", kAvaId, 1, -1, false,
         {"Info", "Master", "Kick", "Whisper", "Friend", "", "0", "1", "2", "4", "5", "", "true",
          "false", "false", "true", "true", ""}},
        {"the master, an offline member", kMyId, 0, -1, false,
         {"Info", "Master", "Kick", "Whisper", "Friend", "", "0", "1", "2", "4", "5", "", "false",
          "false", "true", "false", "true", ""}},
        {"the master in a maze of kind 0 kicks nobody", kMyId, 1, 0, false,
         {"Info", "Master", "Kick", "Whisper", "Friend", "", "0", "1", "2", "4", "5", "", "true",
          "true", "false", "true", "true", ""}},
        {"the master in another maze, the room switch on", kMyId, 1, 6, true,
         {"Info", "Master", "Kick", "Whisper", "Friend", "Room", "0", "1", "2", "4", "5", "6", "true", "true", "true",
          "true", "true", "false"}},
        {"the room visit in a district", kAvaId, 1, -1, true,
         {"Info", "Master", "Kick", "Whisper", "Friend", "Room", "0", "1", "2", "4", "5", "6", "true", "false",
          "false", "true", "true", "true"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Form(c.master, {Member(kAvaId, u"Ava", c.online, 300, 300)});
        StandIn(c.mazeKind);
        CGeneral::GetInstance()->m_abyFeatureSwitch[CGeneral::kMyRoomFeatureSwitch] = c.roomSwitch ? 1 : 0;
        // Goes through the movie's external call, so the link from the movie to the frame is
        // covered along with the menu itself.
        ASSERT_TRUE(Container()->CallExternal("onClickRightForceMenu", {static_cast<int32_t>(kAvaId)}));
        EXPECT_EQ(LastCall("RightMenuType"), (Texts{"7"}));
        EXPECT_EQ(LastMenu(), c.menu);
        EXPECT_EQ(frame->GetSelectedMemberId(), kAvaId);
        // The next case forms its force from nothing, with no master or presence left from this
        // one.
        force.Clear();
    }
}

TEST_F(ForceDialogTest, TheOwnFrameAndThePanelsOwnMenuOfferOnlyLeaving)
{
    Form(kAvaId, {Member(kAvaId, u"Ava", 1, 300, 300)});
    ASSERT_TRUE(Container()->CallExternal("onClickRightForceMenu", {static_cast<int32_t>(kMyId)}));
    // The same three groups with one entry each: label, choice number, enabled.
    EXPECT_EQ(LastMenu(), (Texts{"Leave", "3", "true"}));
    EXPECT_EQ(frame->GetSelectedMemberId(), kMyId);
    // The second menu has the same content as the first, so just the number of calls can show that
    // it was opened again.
    const size_t menus = Calls(kIconManager, "RightMenuOpen").size();
    ASSERT_TRUE(Container()->CallExternal("onClickMyRightPartyMenu", {}));
    EXPECT_EQ(Calls(kIconManager, "RightMenuOpen").size(), menus + 1) << "outside a party the force's own menu";
    EXPECT_EQ(LastMenu(), (Texts{"Leave", "3", "true"}));
    // The first argument is the choice, 3 for leaving, and the second the menu type by which the
    // click finds the force frame.
    ASSERT_TRUE(Container()->CallExternal("onRightMenuClick", {3, 7}));
    EXPECT_EQ(Box().GetCurrentBoxId(), 60277) << "menu type 7 reaches the force frame";
    // Declining closes the box, so the next check of the box id sees a newly opened one.
    Box().AnswerCurrent(false);
    ASSERT_TRUE(Container()->CallExternal("onClickHpStatePartyLeave", {}));
    EXPECT_EQ(Box().GetCurrentBoxId(), 60277) << "the HUD's leave button leaves the force outside a party";
    Box().AnswerCurrent(false);
}

TEST_F(ForceDialogTest, LeavingAsksOnceOutsideTheHardMazesInformsInAFlaggedSectorAndElseAsksTwice)
{
    // secondBox 0 means that the first answer settles the matter and no further question follows.
    struct Case
    {
        const char* where;
        int32_t mazeKind;
        bool flaggedSector;
        int32_t firstBox;
        int32_t secondBox;
    };
    // The sector flag is set in the district and in the maze of kind 5 too, and changes nothing
    // there. In a maze of kind 1 it decides between the notice 53132 and the two questions 60204
    // and 60205.
    const Case cases[] = {
        {"a district", -1, true, 60277, 0},        {"a maze of kind 5", 5, true, 60277, 0},
        {"a maze of kind 11", 11, false, 60277, 0}, {"a maze of kind 1 in a flagged sector", 1, true, 53132, 0},
        {"a maze of kind 1", 1, false, 60204, 60205},
    };
    // Formed once for the whole loop. A leave request does not change the force by itself, so each
    // case still finds the player in it.
    Form(kAvaId, {Member(kAvaId, u"Ava", 1, 300, 300)});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        StandIn(c.mazeKind);
        world.flagged = c.flaggedSector;
        EXPECT_TRUE(frame->OnContextMenuClick(ForceDialog_cl::kChoiceLeave)) << "no selected member is needed";
        ASSERT_EQ(Box().GetCurrentBoxId(), c.firstBox);
        Box().AnswerCurrent(true);
        Box().Update(0.0f); // the box's frame opens a reserved box
        if (c.secondBox != 0)
        {
            ASSERT_EQ(Box().GetCurrentBoxId(), c.secondBox);
            EXPECT_TRUE(Sent().empty()) << "the first box only asks again";
            // The second box is answered with its second button, and the leave request is still
            // expected afterwards: one packet with sub id 5.
            Box().AnswerCurrent(false);
        }
        const auto sent = Sent();
        // 53132 informs the player and sends nothing, even when it is confirmed; the other paths
        // send one packet.
        ASSERT_EQ(sent.size(), c.firstBox == 53132 ? 0u : 1u);
        if (!sent.empty())
        {
            EXPECT_EQ(sent[0].Sub(), 5);
        }
        PumpAndUpdate();
    }
}

TEST_F(ForceDialogTest, TheChoicesGoToTheMemberTheMenuWasOpenedForAndNotToOneWhoLeft)
{
    // The local player is the master here, as kicking requires.
    Form(kMyId, {Member(kAvaId, u"Ava", 1, 300, 300), Member(kBoId, u"Bo", 1, 300, 300)});
    frame->OpenRightMenu(kAvaId);
    EXPECT_TRUE(frame->OnContextMenuClick(ForceDialog_cl::kChoiceKick));
    ASSERT_EQ(Box().GetCurrentBoxId(), 60207);
    // Opening Bo's menu while Ava's box is still up changes the selected member. If the box read
    // the selection on its answer, Bo would be kicked.
    frame->OpenRightMenu(kBoId);
    Box().AnswerCurrent(true);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 4);
    EXPECT_EQ(sent[0].Reader().U32(), kAvaId) << "the box keeps the member it opened for";
    // The selection is Bo by now, so this choice goes to him. The packet starts with his name,
    // where the kick's starts with an id.
    EXPECT_TRUE(frame->OnContextMenuClick(ForceDialog_cl::kChoiceFriend));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 25);
    EXPECT_EQ(sent[0].Reader().WStr(), u"Bo");
    Testing::LogCapture& log = CaptureLog();
    // An unknown choice is logged and still reported as handled. Bo must be in the force at this
    // point, since the choices for a member who left return false.
    EXPECT_TRUE(frame->OnContextMenuClick(7));
    EXPECT_TRUE(log.Contains("ForceDialog_cl::OnContextMenuClick invalid value(7)"));
    force.RemoveMember(kBoId);
    // Choice 3 is left out: leaving needs no selected member and would open its box.
    for (const int32_t choice : {0, 1, 2, 4, 5, 6})
        EXPECT_FALSE(frame->OnContextMenuClick(choice)) << choice;
    EXPECT_TRUE(Sent().empty()) << "nothing for a member who left";
}
} // namespace ForceDialogTests
