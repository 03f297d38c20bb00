// The server's force messages in the play scene: the whole force, members joining, changing, leaving and being
// expelled, a new master, refusals, the force's end, and the automatic matching's wait, exits and confirmation,
// with the chat lines and pop-ups the player sees and the answers that go to the server.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/ForceView.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;
// These ids stand in for the other two members; they must differ from each other and from the
// local player's object id, since the handlers tell the player from a mate by comparing ids.
constexpr uint32_t kForceAva = 9;
constexpr uint32_t kForceBo = 10;
constexpr int64_t kForceMessageHere = (int64_t{2} << 32);

// Builds an online member with fixed filler values and the shared map key. Tests change only the
// field they look at afterwards, such as the level or values[0], which the group portal test sets
// to a maze id.
STPartyMemberInfo ForceMessageMember(uint32_t id, const char16_t* name)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.online = 1;
    member.values = {0, 0, 500, 120};
    member.mapKey = kForceMessageHere;
    return member;
}

// Each test forms a force or queue state by delivering a server message of main number 46, then
// checks the force manager, the chat lines, the message box or the requests that reached the peer.
// Deliver has run the scene's handler by the time it returns, so client state can be checked on
// the next line, while requests cross a real socket and need Pump or CountRequests. The force
// manager, options and matching managers are singletons that outlive a test, so whatever a test
// sets there has to be put back.
class PlaySceneForceMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base set-up comes first because it creates the player and initializes the panel. It does
    // not make that panel current, and the FindDialog calls here and in the handlers depend on the
    // current panel, so that is done next.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        CForceMgr::GetInstance().SetView(&view);
        // The ids are the ones the handlers look up, while the wording belongs to this test. {0}
        // takes a name: row 60226 with a joining Cai gives "Cai joined the force". Rows 900 to 904
        // are the title, bodies and buttons that the pop-up rows below refer to.
        uiText.texts = {{60221, u"The force ended"},
                        {60226, u"{0} joined the force"},
                        {60227, u"You joined the force"},
                        {60228, u"{0} was expelled"},
                        {60229, u"You were expelled"},
                        {60230, u"{0} left the force"},
                        {60231, u"You left the force"},
                        {60232, u"{0} leads the force"},
                        {60233, u"You lead the force after {0}"},
                        {60265, u"Matched into a force"},
                        {53115, u"The force is full"},
                        {31004, u"{0} said no"},
                        {31005, u"{0} is busy"},
                        {900, u"Title"},
                        {901, u"Ready?"},
                        {902, u"Yes"},
                        {903, u"No"},
                        {904, u"{0} asks you into a force"},
                        {53200, u"Nobody to invite"}};
        // The row shows text 901 under title 900 with buttons 902 and 903. Rows with two button
        // texts pass 2 as the second argument and those with one pass 1.
        uiText.popups[60259] = Testing::PopUpRow(60259, 2, 901, 900, {902, 903});
        // The duration makes this a timed box. The run-out test advances the box one second at a
        // time and relies on this being well under its limit of 20 steps.
        uiText.popups[60259].durationSeconds = 10;
        uiText.popups[53155] = Testing::PopUpRow(53155, 1, 901, 900, {902});
        uiText.popups[60260] = Testing::PopUpRow(60260, 1, 901, 900, {902});
        uiText.popups[60203] = Testing::PopUpRow(60203, 2, 904, 900, {902, 903});
        uiText.popups[60203].durationSeconds = 10;
        // Loading comes after the maps are filled, so that the handlers find these rows.
        uiText.Load();
    }
    void TearDown() override
    {
        // The manager outlives the fixture: members left in it would show up in the next test, and
        // its view pointer would refer to a destroyed member of this object.
        CForceMgr::GetInstance().Clear();
        CForceMgr::GetInstance().SetView(nullptr);
        // Only tests that called MessageBoxes have created the UI manager's interface. It is taken
        // down while the panel is still current and initialized, before the base tear-down removes
        // both.
        if (messageBoxes) UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // The program's message box, made as the UI manager makes it.
    MessageBoxDialog_cl& MessageBoxes()
    {
        // The UI runtime is reset before the interface is created, and the text rows are loaded
        // again after the reset. Call this before delivering a message that opens a pop-up; the
        // flag it sets makes TearDown undo the work.
        UIRuntime::Testing::Reset();
        uiText.Load();
        UIManager& ui = UIManager::GetInstance();
        ui.CreateUI();
        ui.Init();
        messageBoxes = true;
        return *GetMessageBox();
    }
    // Force ids are unsigned 32-bit while the object id has its own type, so the cast lets both be
    // compared directly.
    uint32_t Me() const { return static_cast<uint32_t>(player->GetObjectId()); }
    // A result of 0 is a live invitation that asks the player. Any other result used here is the
    // id of the text to show instead: 53200 gives the chat line "Nobody to invite" and opens no
    // question.
    static STPartyInviteInfo Invitation(uint32_t inviter, int32_t result = 0)
    {
        STPartyInviteInfo invite;
        invite.inviterId = static_cast<int32_t>(inviter);
        invite.inviterName = u"Ava";
        invite.targetName = u"Rowan";
        invite.value2 = result;
        return invite;
    }
    // The reason of the one refusal the server received.
    int32_t RefusalReason()
    {
        // The refusal arrives over the socket, so the peer is polled until it is there. If none
        // comes the result is -1, which cannot be confused with reason 0.
        if (!Pump([&] { return !Peer().ReceivedOf(46, 8).empty(); })) return -1;
        Testing::PeerReader reader = Peer().ReceivedOf(46, 8).front().Reader();
        // The reader moves on with each read, so the inviter's id has to be taken before the
        // reason that follows it.
        EXPECT_EQ(reader.U32(), kForceAva);
        return static_cast<int32_t>(reader.U32());
    }
    // Returns copies of the texts, so a list taken earlier does not change as lines are added.
    // Without a chat dialog the list is empty, which looks the same as a chat with no lines.
    static std::vector<std::u16string> Lines()
    {
        std::vector<std::u16string> texts;
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            for (const ChatMessageLine& line : chat->GetLines()) texts.push_back(line.text);
        return texts;
    }
    // The placeholder keeps a failed comparison readable when nothing was posted. To show that a
    // message stays silent, compare the number of lines instead, since the last line may simply be
    // the previous one.
    static std::u16string LastLine()
    {
        const auto lines = Lines();
        return lines.empty() ? u"(none)" : lines.back();
    }
    // The force of the local player, Ava and Bo, led by the local player.
    void FormForce(uint8_t message = 0, uint8_t matching = 0)
    {
        // The fields used are value1, the force id 3, value2, the master's id, value4, the message
        // byte, and value5, which marks a force matched for a maze when it is 1. Message byte 0
        // posts no line, 1 posts text 60265 and 2 posts text 60227.
        STPartyUserInfo info;
        info.value1 = 3;
        info.value2 = static_cast<int32_t>(Me());
        info.value4 = message;
        info.value5 = matching;
        info.members = {ForceMessageMember(Me(), u"Rowan"), ForceMessageMember(kForceAva, u"Ava"), ForceMessageMember(kForceBo, u"Bo")};
        Payload(46, 9, info).Deliver();
    }
    // The last byte chooses between the leaving and the expelling texts; the id decides whether
    // the line names the member or addresses the local player.
    static STLeaveInfo Leave(uint32_t id, bool expelled)
    {
        return STLeaveInfo{0, static_cast<int32_t>(id), static_cast<uint8_t>(expelled ? 1 : 0)};
    }

    ForceView view;
    CForceMgr& force = CForceMgr::GetInstance();
    Testing::UITextRows uiText;
    // Set by MessageBoxes and read by TearDown.
    bool messageBoxes = false;
};

TEST_F(PlaySceneForceMessagesTest, AnInvitationFromABlockedPlayerIsRefusedEvenWhenEverybodyMayInvite)
{
    MessageBoxes();
    // With the option at 0 an invitation from somebody who is not blocked opens the question, as
    // the next test shows, so a refusal here can only come from the block.
    COptionManager::GetInstance().GetGameOption().m_iPartyInviteRecv = 0;
    CCommunityManager::GetInstance().SetBlocked(kForceAva, true);
    Payload(46, 1, Invitation(kForceAva)).Deliver();
    // The block list belongs to the process-wide community manager, so the entry is removed as
    // soon as the message has been handled.
    CCommunityManager::GetInstance().SetBlocked(kForceAva, false);
    EXPECT_EQ(RefusalReason(), 0);
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 60203) << "nobody is asked";
}

TEST_F(PlaySceneForceMessagesTest, AnInvitationAsksThePlayerAndAFailedOneIsAChatLine)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    COptionManager::GetInstance().GetGameOption().m_iPartyInviteRecv = 0;
    Payload(46, 1, Invitation(kForceAva)).Deliver();
    EXPECT_EQ(box.GetCurrentBoxId(), 60203);
    // Neither a refusal (46, 8) nor an answer (46, 2) may leave while the box is open.
    EXPECT_EQ(CountRequests(46, 8), 0u);
    EXPECT_EQ(CountRequests(46, 2), 0u) << "the player has not answered yet";
    Payload(46, 1, Invitation(kForceAva, 53200)).Deliver();
    EXPECT_EQ(LastLine(), u"Nobody to invite");
}

TEST_F(PlaySceneForceMessagesTest, TheForceListFormsTheForceAndSaysSoOnlyForAMessageByteAndAskNothing)
{
    FormForce(2);
    EXPECT_EQ(force.GetForceID(), 3u);
    EXPECT_EQ(force.GetMemberCount(), 3u);
    EXPECT_EQ(force.GetMasterID(), Me());
    EXPECT_EQ(LastLine(), u"You joined the force");
    // After a silent list the last line would still read "You joined the force", so only the count
    // shows that nothing was added.
    const size_t lines = Lines().size();
    FormForce(0);
    EXPECT_EQ(Lines().size(), lines) << "message byte 0 says nothing";
    EXPECT_EQ(CountRequests(3, 64), 0u) << "and asks nothing";
    FormForce(1);
    EXPECT_EQ(LastLine(), u"Matched into a force");
}

TEST_F(PlaySceneForceMessagesTest, AMatchedForceClosesTheMatchingWindowAndItsClearedMazeIsNoted)
{
    auto* matching = panel->Find<ForceAutoMatchingDialog_cl>();
    ASSERT_NE(matching, nullptr);
    // Matching byte 1 is what lets message (46, 54) take effect below.
    FormForce(0, 1);
    EXPECT_TRUE(force.IsMatchedMaze());
    Payload(46, 54).Deliver();
    EXPECT_FALSE(force.IsMatchedMaze());
    EXPECT_TRUE(force.IsMatchedMazeCleared());
    // The first message turned the matched flag off and the cleared flag on. Lowering the cleared
    // flag by hand lets the second message show that it does not raise it again once the force is
    // no longer matched.
    force.SetMatchedMazeCleared(false);
    Payload(46, 54).Deliver();
    EXPECT_FALSE(force.IsMatchedMazeCleared()) << "only a matched maze is cleared";
}

TEST_F(PlaySceneForceMessagesTest, MembersLeavingOrExpelledAreNamedAndTheLocalPlayersOwnLeaveEndsTheForce)
{
    struct Case
    {
        const char* what;
        bool self;
        bool expelled;
        const char16_t* line;
    };
    // The cases cross who goes with how. Each pair must pick its own text: 60230 and 60228 for a
    // member, 60231 and 60229 for the local player.
    const Case cases[] = {
        {"a member left", false, false, u"Ava left the force"},
        {"a member was expelled", false, true, u"Ava was expelled"},
        {"the local player left", true, false, u"You left the force"},
        {"the local player was expelled", true, true, u"You were expelled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        FormForce();
        Payload(46, 5, Leave(c.self ? Me() : kForceAva, c.expelled)).Deliver();
        EXPECT_EQ(LastLine(), c.line);
        // Ava is gone in every case, either because she went herself or because the local player's
        // exit emptied the whole force. The id and Bo tell the two apart: 3 with Bo still there,
        // or 0 without him.
        EXPECT_EQ(force.FindMember(kForceAva), nullptr);
        EXPECT_EQ(force.GetForceID(), c.self ? 0u : 3u);
        EXPECT_EQ(force.FindMember(kForceBo) != nullptr, !c.self);
        // Two of the cases leave a force of two behind, so each round starts again from none.
        force.Clear();
    }
    const size_t lines = Lines().size();
    Payload(46, 5, Leave(kForceAva, false)).Deliver();
    EXPECT_EQ(Lines().size(), lines) << "somebody outside the force leaves nothing";
}

TEST_F(PlaySceneForceMessagesTest, AMembersLeaveReachesTheForceEvenWithoutItsWindows)
{
    FormForce();
    const size_t lines = Lines().size();
    panel->SetDialogsUnloaded(true);
    ASSERT_EQ(FindDialog<ForceDialog_cl>(), nullptr);
    ASSERT_EQ(FindDialog<ChattingDialog_cl>(), nullptr);
    Payload(46, 5, Leave(kForceAva, false)).Deliver();
    // The dialogs come back before the chat is read. Lines finds the chat through the same lookup
    // and would otherwise return an empty list, making the comparison of counts meaningless.
    panel->SetDialogsUnloaded(false);
    EXPECT_EQ(force.FindMember(kForceAva), nullptr) << "the force does not keep a member who is gone";
    EXPECT_EQ(force.GetMemberCount(), 2u);
    EXPECT_EQ(Lines().size(), lines) << "no chat to tell";
}

TEST_F(PlaySceneForceMessagesTest, ANewMasterIsNamedInTheChat)
{
    FormForce();
    // The list made the local player master, so this is a real change, and it also sets Ava as the
    // former master whom the next line has to name.
    Payload(46, 3, STIntResult{static_cast<int32_t>(kForceAva)}).Deliver();
    EXPECT_EQ(force.GetMasterID(), kForceAva);
    EXPECT_EQ(LastLine(), u"Ava leads the force");
    Payload(46, 3, STIntResult{static_cast<int32_t>(Me())}).Deliver();
    EXPECT_EQ(force.GetMasterID(), Me());
    // The {0} of text 60233 is the previous master, not the new one, so the old name must be
    // looked up before the new id replaces it.
    EXPECT_EQ(LastLine(), u"You lead the force after Ava");
    const size_t lines = Lines().size();
    Payload(46, 3, STIntResult{77}).Deliver();
    EXPECT_EQ(force.GetMasterID(), 77u) << "a master outside the stored members is stored all the same";
    // Id 77 matches no stored member, so there is no name to put in a line and none is posted.
    EXPECT_EQ(Lines().size(), lines);
}

TEST_F(PlaySceneForceMessagesTest, JoiningMembersAreAddedAndNamed)
{
    FormForce();
    // Id 11 is not in the formed force, so the message has to add a member and not merely refresh
    // one.
    Payload(46, 16, ForceMessageMember(11, u"Cai")).Deliver();
    ASSERT_NE(force.FindMember(11), nullptr);
    EXPECT_EQ(LastLine(), u"Cai joined the force");
    // The frame holds no members of its own: the force road shows the joining member's frame drawn.
    Payload(46, 16, ForceMessageMember(Me(), u"Rowan")).Deliver();
    EXPECT_EQ(LastLine(), u"You joined the force");
}

TEST_F(PlaySceneForceMessagesTest, UpdatesChangeTheMemberAndTheForceEndsWithItsLine)
{
    FormForce();
    // The leading 3 is the id of the force that FormForce created.
    STPartyMemberUpdate update{3, ForceMessageMember(kForceAva, u"Ava")};
    update.member.level = 44;
    Payload(46, 6, update).Deliver();
    EXPECT_EQ(force.FindMember(kForceAva)->level, 44);
    EXPECT_NE(force.FindMember(kForceAva)->changeBits & ForceMember::kLevelBit, 0u)
        << "without the window's movie the changed level waits to be drawn";
    // The three values are the member's id, the state value and its maximum. A state value of 0 is
    // a real value and is stored as such.
    Payload(46, 18, STThreeIntInfo{{static_cast<int32_t>(kForceBo), 0, 700}}).Deliver();
    EXPECT_EQ(force.FindMember(kForceBo)->stateValue, 0);
    EXPECT_EQ(force.FindMember(kForceBo)->maxStateValue, 700);
    // An empty member with id 0 is enough here: the message ends the force without needing to name
    // anybody in it.
    Payload(46, 7, ForceMessageMember(0, u"")).Deliver();
    EXPECT_EQ(force.GetForceID(), 0u);
    EXPECT_EQ(force.GetMemberCount(), 0u);
    EXPECT_EQ(LastLine(), u"The force ended");
}

TEST_F(PlaySceneForceMessagesTest, RefusalsAndFailedAnswersAreChatLines)
{
    // Code 0 falls back to the general text 31004, while a non-zero code such as 31005 is itself
    // the text id. No force is needed for these lines.
    Payload(46, 8, STPartyCancelInfo{0, 0, u"Ava", 0}).Deliver();
    EXPECT_EQ(LastLine(), u"Ava said no");
    Payload(46, 8, STPartyCancelInfo{0, 0, u"Bo", 31005}).Deliver();
    EXPECT_EQ(LastLine(), u"Bo is busy");
    const size_t lines = Lines().size();
    Payload(46, 2, STTwoIntInfo{0, 0}).Deliver();
    EXPECT_EQ(Lines().size(), lines);
    // Here the second value is a result and not a text id: 0 is silent and 4 selects text 53115.
    Payload(46, 2, STTwoIntInfo{0, 4}).Deliver();
    EXPECT_EQ(LastLine(), u"The force is full");
}

TEST_F(PlaySceneForceMessagesTest, TheMatchingWaitShowsItsPlayersAndEndsWithAReasonOrTheLocalPlayersExit)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    auto* matching = panel->Find<ForceAutoMatchingDialog_cl>();
    ASSERT_NE(matching, nullptr);
    STForceMatchingInfo info;
    info.members[0] = ForceMessageMember(Me(), u"Rowan");
    info.members[1] = ForceMessageMember(kForceAva, u"Ava");
    // This becomes the remaining time shown by the window; message (46, 51) replaces it later with
    // 45.
    info.value2 = 90;
    Payload(46, 48, info).Deliver();
    EXPECT_EQ(matching->GetMode(), ForceAutoMatchingDialog_cl::kWaiting);
    EXPECT_EQ(matching->GetRemainTime(), 90);
    EXPECT_EQ(matching->GetPlayers()[1].name, u"Ava");

    // The exit message is an id followed by a reason byte. Reason 0 for another player leaves the
    // window waiting.
    Payload(46, 49).Put(static_cast<int32_t>(kForceAva)).Put(uint8_t{0}).Deliver();
    EXPECT_EQ(matching->GetPlayers().size(), 2u)
        << "without its movie the window keeps its list (the dialog's own tests show the slots move up)";
    EXPECT_EQ(matching->GetMode(), ForceAutoMatchingDialog_cl::kWaiting);

    Payload(46, 51, STTwoIntInfo{45, 2}).Deliver();
    EXPECT_EQ(matching->GetRemainTime(), 45);
    EXPECT_EQ(matching->GetRematchInfo(), 2);

    // The confirmation step replaces the 45 left by the previous message with 10 and takes away
    // the cancel button.
    Payload(46, 52, STIntResult{6}).Deliver();
    EXPECT_EQ(matching->GetWaitValue(), 6);
    EXPECT_EQ(matching->GetMode(), ForceAutoMatchingDialog_cl::kConfirming);
    EXPECT_EQ(matching->GetRemainTime(), 10);
    EXPECT_FALSE(matching->IsCancelEnabled());

    // Bo was never among the listed players and is not the local player, so it is reason 2 that
    // closes the window and opens the pop-up, whoever the id names.
    Payload(46, 49).Put(static_cast<int32_t>(kForceBo)).Put(uint8_t{2}).Deliver();
    EXPECT_EQ(box.GetCurrentBoxId(), 53155) << "the reason's pop-up";
    EXPECT_EQ(matching->GetMode(), ForceAutoMatchingDialog_cl::kClosed);
}

TEST_F(PlaySceneForceMessagesTest, TheMatchingsConfirmationStopsTheClockAndAsksThePlayerInATimedPopUp)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    auto* matching = panel->Find<ForceAutoMatchingDialog_cl>();
    ASSERT_NE(matching, nullptr);
    // A non-zero start makes the 0 below proof that the message stopped the clock.
    matching->SetRemainTime(30);
    Payload(46, 50).Deliver();
    EXPECT_EQ(matching->GetRemainTime(), 0);
    EXPECT_EQ(box.GetCurrentBoxId(), 60259);
}

TEST_F(PlaySceneForceMessagesTest, AMatchingConfirmationThatRunsOutSendsNothingAndItsPopUpFollowsTheBox)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    Payload(46, 50).Deliver();
    ASSERT_NE(box.FindTimedEntry(60259), nullptr);
    // Each step counts as one second, so the ten-second entry should go well before the limit. The
    // limit keeps the test from looping for ever if the entry never expires.
    for (int frame = 0; frame < 20 && box.FindTimedEntry(60259); ++frame)
        box.Update(1.0f);
    EXPECT_EQ(box.FindTimedEntry(60259), nullptr) << "the row's ten seconds ran out";
    EXPECT_TRUE(box.HasReservation()) << "the missed confirmation's pop-up waits until the box has gone";
    EXPECT_EQ(CountRequests(46, 50), 0u) << "running out answers nothing";
}

TEST_F(PlaySceneForceMessagesTest, ANewMasterInAMazeMovesTheMonstersOnlyWhenItIsTheLocalPlayer)
{
    constexpr uint32_t kMonsterRow = 77;
    constexpr uint32_t kMonsterId = 31;
    // The monster row must be in the table before CreateMonster looks it up.
    characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kMonsterRow)});
    CMonster* monster = objects->CreateMonster(hkvVec3(0, 0, 0), kMonsterId, kMonsterRow, "", "");
    ASSERT_NE(monster, nullptr);
    struct Case
    {
        const char* what;
        int32_t worldKind;
        bool localPlayerLeads;
        int32_t localControl;
    };
    // Both conditions are needed, so each of the first two cases lacks one of them. In the last
    // case the local player is already master from the case before, which shows that a repeated
    // master message still hands over the monsters.
    const Case cases[] = {
        {"another member leads in a maze", GameWorldManager::kMaze, false, 0},
        {"the local player leads in a district", GameWorldManager::kDistrict, true, 0},
        {"the local player leads in a maze", GameWorldManager::kMaze, true, 1},
    };
    FormForce();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Control is cleared each round so that a result comes from this message and not from an
        // earlier one.
        monster->Identity().SetLocalControl(0);
        // The world kind is set directly, without loading a world. It is a static, so it is put
        // back to 0 after the loop.
        GameWorldManager::s_currentWorldKind = c.worldKind;
        Payload(46, 3, STIntResult{static_cast<int32_t>(c.localPlayerLeads ? Me() : kForceAva)}).Deliver();
        EXPECT_EQ(monster->Identity().IsLocalControl(), c.localControl);
    }
    GameWorldManager::s_currentWorldKind = 0;
}
// A portal that asks where the group is: a force member in a maze that a force enters together takes the player
// to that maze.
TEST_F(PlaySceneForceMessagesTest, AGroupPortalFollowsAForceMemberIntoItsMaze)
{
    constexpr uint16_t kMemberMaze = 20007;
    // The row is written before the member's update arrives, so that the maze id can be resolved
    // to this maze.
    mazes[kMemberMaze] = MazeRow(kMemberMaze, 0, u"Cave");
    WriteWorldTables();
    FormForce();
    STPartyMemberUpdate update{3, ForceMessageMember(kForceAva, u"Ava")};
    // The first of the member's values carries the maze id; the members FormForce builds have 0
    // there.
    update.member.values[0] = kMemberMaze;
    Payload(46, 6, update).Deliver();
    ASSERT_NE(force.GetMemberMazeInfo(), nullptr);
    // The base fixture gives the player a party mate. Removing the party leaves the force as the
    // only group the portal can follow.
    CParty::GetInstance().DeleteParty();
    VEventBox portal;
    portal.m_type = VEventBox::kPortal;
    portal.m_id = 901;
    portal.m_jumpType = 1;
    VGamePlugInSceneManager::GetInstance().FireCollision(&portal, true);
    ASSERT_TRUE(Pump([&] { return !Peer().ReceivedOf(4, 65).empty(); })) << "the maze is asked for";
    Testing::PeerReader request = Peer().ReceivedOf(4, 65).front().Reader();
    // The move request's two values, flag and value come before the maze; a short and a value before the portal.
    for (int field = 0; field < 3; ++field)
        request.U32();
    request.U8();
    EXPECT_EQ(request.U16(), kMemberMaze);
    request.U16();
    request.U32();
    EXPECT_EQ(request.U32(), 901u) << "from this portal";
}
// A portal of jump type 5 asks a player queued for an arena match to leave the queue (pop-up 29102) instead of
// moving; anyone else goes through.
TEST_F(PlaySceneForceMessagesTest, AMatchPortalMovesNoPlayerQueuedForAnArenaMatch)
{
    player->EquipChange(CharacterEquipmentModels::kWeaponSlot, kWeaponItem);
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    VEventBox portal;
    portal.m_type = VEventBox::kPortal;
    portal.m_id = 902;
    portal.m_jumpType = 5;
    // The phase is set directly on the shared arena state, and the change back to kPhaseNone below
    // also leaves it unqueued for later tests.
    arena.SetMatchingPhase(BattleArenaMatchState::kPhaseAccepted);
    VGamePlugInSceneManager::GetInstance().FireCollision(&portal, true);
    EXPECT_EQ(CountRequests(4, 1), 0u) << "no move while queued";
    arena.SetMatchingPhase(BattleArenaMatchState::kPhaseNone);
    // The player leaves the portal first, so that the next collision counts as a new entry.
    VGamePlugInSceneManager::GetInstance().FireCollision(&portal, false);
    VGamePlugInSceneManager::GetInstance().FireCollision(&portal, true);
    EXPECT_TRUE(Pump([&] { return !Peer().ReceivedOf(4, 1).empty(); })) << "the portal moves the player";
}

// Back in a district after the matched maze was cleared, the party and the force each keep the one-shot flag
// that their windows ask about leaving with.
TEST_F(PlaySceneForceMessagesTest, TheNextDistrictAfterAClearedMatchedMazeArmsTheQuestionAboutLeaving)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // The matching manager is shared by the process, so the flag is lowered first; otherwise a
    // value left raised would satisfy the check below.
    matching.SetBackFromClearedMaze(false);
    matching.SetMatchedParty(true);
    // The party side is told directly, while the force side goes through its message, which needs
    // the matched force formed with matching byte 1.
    matching.OnMatchedMazeCleared();
    FormForce(0, 1);
    Payload(46, 54).Deliver();
    ASSERT_TRUE(force.IsMatchedMazeCleared());
    // Entering the district uses up each cleared flag and raises the one-shot flag in its place,
    // for the party and the force separately.
    EnterDistrict(3);
    EXPECT_TRUE(force.IsClearShownOnce());
    EXPECT_FALSE(force.IsMatchedMazeCleared()) << "once";
    EXPECT_TRUE(matching.IsBackFromClearedMaze());
    EXPECT_FALSE(matching.IsMazeCleared()) << "once";
    // Both one-shot flags are lowered by hand, so the second district would show it if the change
    // of world alone raised them.
    matching.SetBackFromClearedMaze(false);
    force.SetClearShownOnce(false);
    EnterDistrict(4);
    EXPECT_FALSE(force.IsClearShownOnce()) << "a district without a cleared maze arms nothing";
    EXPECT_FALSE(matching.IsBackFromClearedMaze());
}
} // namespace
