// The server's party messages in the play scene: invitations asked in the timed box or refused by themselves,
// the whole party listed without the local player, members joining and leaving with their chat lines, and the
// matching, recruit and waiting-list messages that form a party in other ways, and the leader change that empties
// the applicant list of a player who no longer leads.
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

constexpr int32_t kInviter = 77;
constexpr uint16_t kInviteBox = 511;
constexpr uint16_t kBusyBox = 21020;
// The party-invite option: 0 everybody, 1 friends only.
constexpr int32_t kInvitesFromAll = 0;
constexpr int32_t kInvitesFromFriends = 1;

// Builds a member who is online at level 20. The last of the four values is the health, and the
// location is a key as made by LocationOf.
STPartyMemberInfo Member(uint32_t id, const std::u16string& name, int64_t location, int32_t hp = 300)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 20;
    member.online = 1;
    member.values = {0, 0, 500, hp};
    member.mapKey = location;
    return member;
}

// A result of 0 makes a real invitation that asks the player; any other value is the number of the
// text that says why it failed.
STPartyInviteInfo Invitation(int32_t inviterId, int32_t result = 0)
{
    STPartyInviteInfo invite;
    invite.inviterId = inviterId;
    invite.inviterName = u"Wren";
    invite.targetName = u"me";
    invite.value2 = result;
    return invite;
}

class PlayScenePartyMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The party is one shared instance, so a party left by an earlier test is dropped before
        // anything here looks at it.
        CParty::GetInstance().DeleteParty();
        uiText.texts = {{100, u"Party"},     {101, u"{0} invites you"}, {102, u"Busy"},
                        {31016, u"{0} was expelled"}, {31017, u"You were expelled"}, {31018, u"{0} left"},
                        {31014, u"{0} joined"}, {31015, u"You joined"}, {53016, u"Could not join"},
                        {31004, u"{0} refused"}, {40001, u"Too far"}, {31009, u"The party is over"},
                        {103, u"Posting refused, {0}:{1} left"}};
        uiText.popups[kInviteBox] = Testing::PopUpRow(kInviteBox, 2, 101, 100, {100, 102});
        // The row's time runs the invitation box: ten seconds here, which the time-out test
        // outlasts with twelve updates of one second.
        uiText.popups[kInviteBox].durationSeconds = 10;
        uiText.popups[kBusyBox] = Testing::PopUpRow(kBusyBox, 1, 102, 100, {100});
        uiText.popups[20001] = Testing::PopUpRow(20001, 1, 102, 100, {100});
        uiText.popups[20002] = Testing::PopUpRow(20002, 2, 102, 100, {100, 102});
        uiText.popups[20002].durationSeconds = 5;
        uiText.popups[20003] = Testing::PopUpRow(20003, 1, 102, 100, {100});
        uiText.popups[20014] = Testing::PopUpRow(20014, 1, 103, 100, {100});
        // The row has five seconds of its own, but the posting test sends ninety from the server
        // and expects those to be used.
        uiText.popups[20014].durationSeconds = 5;
        uiText.popups[20014].timeFormat = 1; // minutes and seconds
        // Loaded after the last row is filled in and before the container starts again, so the
        // boxes find their rows.
        uiText.Load();
        // The container loads again over the shipped description, whose root clip draws the message box.
        ReloadContainer(false);
        COptionManager::GetInstance().GetGameOption().m_iPartyInviteRecv = kInvitesFromAll;
        // The matching manager reports to the real host here. TearDown resets the manager and then
        // detaches the host, so no later test reaches it through this one.
        CPartyMatchingManager::GetInstance().SetView(&PartyMatchingHost::GetInstance());
    }
    void TearDown() override
    {
        // Block, friend and option settings live in shared managers, so they go back to their
        // plain state; otherwise later invitations could be refused without a box.
        CCommunityManager::GetInstance().SetBlocked(kInviter, false);
        CCommunityManager::GetInstance().SetFriend(kInviter, false);
        COptionManager::GetInstance().GetGameOption().m_iPartyInviteRecv = kInvitesFromAll;
        CPartyMatchingManager::GetInstance().Reset();
        CPartyMatchingManager::GetInstance().SetView(nullptr);
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Copies the chat lines in order, so back() is the newest one. Without a chat window the list
    // is empty.
    static std::vector<std::u16string> ChatTexts()
    {
        std::vector<std::u16string> texts;
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            for (const ChatMessageLine& line : chat->GetLines())
                texts.push_back(line.text);
        return texts;
    }
    // The (id, reason) pairs of the refusals sent so far.
    std::vector<std::pair<int32_t, int32_t>> Refusals()
    {
        // Each refusal holds two 32-bit values, the inviter and then the reason. They are read
        // unsigned and turned back to signed for the comparison.
        std::vector<std::pair<int32_t, int32_t>> sent;
        for (size_t i = 0; i < CountRequests(18, 8); ++i)
        {
            Testing::PeerReader reader = Peer().ReceivedOf(18, 8)[i].Reader();
            const auto id = static_cast<int32_t>(reader.U32());
            sent.emplace_back(id, static_cast<int32_t>(reader.U32()));
        }
        return sent;
    }
    // Puts the map in bits 32 to 47 and the channel in bits 24 to 31: map 3 on channel 1 gives
    // 0x301000000. Going through the unsigned types first keeps a negative map or channel from
    // filling the higher bits with ones.
    static int64_t LocationOf(int16_t map, int8_t channel)
    {
        return (static_cast<int64_t>(static_cast<uint16_t>(map)) << 32) |
               (static_cast<int64_t>(static_cast<uint8_t>(channel)) << 24);
    }

    Testing::UITextRows uiText;
};

TEST_F(PlayScenePartyMessagesTest, InvitationsThatTheClientRefusesByItselfSendTheirReasonAndOpenNoBox)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    struct Case
    {
        const char* name;
        bool blocked;
        int32_t option;
        bool busy;
        int32_t reason;
    };
    // The first two cases refuse with reason 0, while an open box gives 53028, so the inviter can
    // be told that the player is busy.
    const Case cases[] = {
        {"a blocked inviter, even with the option all", true, kInvitesFromAll, false, 0},
        {"friends only, and the inviter is none", false, kInvitesFromFriends, false, 0},
        {"a listed box is open", false, kInvitesFromAll, true, 53028},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Refusals are collected over the whole connection, so the log is cleared to leave just
        // this round's answer.
        Peer().ClearReceived();
        CCommunityManager::GetInstance().SetBlocked(kInviter, c.blocked);
        COptionManager::GetInstance().GetGameOption().m_iPartyInviteRecv = c.option;
        // The callback returns true and does nothing else; the box is there to be open when the
        // invitation comes.
        if (c.busy) box->OpenPopup(kBusyBox, kBusyBox, [](int32_t) { return true; });
        Payload(18, 1, Invitation(kInviter)).Deliver();
        // The answer travels over the test connection, so the test pumps until it has arrived
        // before it reads it.
        ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(18, 8).empty(); }));
        EXPECT_EQ(Refusals(), (std::vector<std::pair<int32_t, int32_t>>{{kInviter, c.reason}}));
        EXPECT_FALSE(box->IsOpen(kInviteBox));
        box->RemoveMessageBox(kBusyBox);
        CCommunityManager::GetInstance().SetBlocked(kInviter, false);
    }
}

TEST_F(PlayScenePartyMessagesTest, AnInvitationOpensTheTimedBoxWhoseButtonsAnswerAndWhoseTimeOutSendsNothing)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    Payload(18, 1, Invitation(kInviter)).Deliver();
    // One of the ten seconds passes, which shows that the box is not closed by its first update.
    box->Update(1.0f);
    ASSERT_TRUE(box->IsOpen(kInviteBox)) << "the box runs for its row's ten seconds";
    // Yes sends request 2 with the inviter's id. The answer also closes the box, so the next
    // invitation can open it again.
    box->AnswerCurrent(true);
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(18, 2).empty(); }));
    EXPECT_EQ(Peer().ReceivedOf(18, 2).front().Reader().U32(), static_cast<uint32_t>(kInviter));

    Payload(18, 1, Invitation(kInviter)).Deliver();
    ASSERT_TRUE(box->IsOpen(kInviteBox));
    // No sends the same refusal as a blocked inviter, with reason 0.
    box->AnswerCurrent(false);
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(18, 8).empty(); }));
    EXPECT_EQ(Refusals(), (std::vector<std::pair<int32_t, int32_t>>{{kInviter, 0}}));

    // The yes and no of the earlier rounds are dropped from the log, so the two zero counts below
    // speak for the time-out alone.
    Peer().ClearReceived();
    Payload(18, 1, Invitation(kInviter)).Deliver();
    ASSERT_TRUE(box->IsOpen(kInviteBox));
    for (int frame = 0; frame < 12; ++frame)
        box->Update(1.0f);
    EXPECT_FALSE(box->IsOpen(kInviteBox)) << "the box ran out";
    EXPECT_EQ(CountRequests(18, 2), 0u);
    EXPECT_EQ(CountRequests(18, 8), 0u);
}

TEST_F(PlayScenePartyMessagesTest, AnInvitationWithAResultOnlySaysWhyAndOneFromTheLocalPlayerIsIgnored)
{
    // With a result the message is a report and no question: text 40001 goes to the chat.
    Payload(18, 1, Invitation(kInviter, 40001)).Deliver();
    EXPECT_EQ(ChatTexts().back(), u"Too far");
    // The inviter is the local player itself, so there is neither a box nor a refusal.
    Payload(18, 1, Invitation(static_cast<int32_t>(kLocalPlayerId))).Deliver();
    EXPECT_FALSE(GetMessageBox()->IsOpen(kInviteBox));
    EXPECT_EQ(CountRequests(18, 8), 0u);
}

TEST_F(PlayScenePartyMessagesTest, ThePartyListNeverListsTheLocalPlayerAndAsksForTheApplications)
{
    const int64_t here = LocationOf(3, 1);
    STPartyUserInfo list;
    list.value1 = 900; // party id
    list.value2 = kInviter;
    list.value4 = 0; // ask for the applications
    // Three members are sent and two are kept, as the local player's own entry is left out. Wren
    // shares the player's map and channel; Ash has the same map but channel 2, which is enough to
    // count as elsewhere.
    list.members = {Member(kLocalPlayerId, u"me", here), Member(kInviter, u"Wren", here),
                    Member(78, u"Ash", LocationOf(3, 2))};
    Payload(18, 9, list).Deliver();
    CParty& party = CParty::GetInstance();
    ASSERT_EQ(party.GetMemberCount(), 2u);
    EXPECT_EQ(party.FindPartyMember(kLocalPlayerId), nullptr);
    EXPECT_EQ(party.GetPartyLeaderID(), static_cast<uint32_t>(kInviter));
    EXPECT_EQ(party.GetPartyId(), 900u);
    EXPECT_EQ(party.FindPartyMember(kInviter)->displayStatus, SPartyInfo::kNormal);
    EXPECT_EQ(party.FindPartyMember(78)->displayStatus, SPartyInfo::kElsewhere) << "another channel";
    // A fourth value of 0 makes the client ask for the applications with request 61.
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(18, 61).empty(); }));

    Payload(18, 9, list).Deliver();
    EXPECT_EQ(party.GetMemberCount(), 2u) << "a second list rebuilds the party";
    // Wren is already in the party, so the join replaces that entry by id and the count stays at
    // 2.
    Payload(18, 16, Member(kInviter, u"Wren", here)).Deliver();
    EXPECT_EQ(party.GetMemberCount(), 2u) << "a member added again replaces its entry";
}

// The party list takes the party invitation out of an open player menu, the force list the force invitation.
TEST_F(PlayScenePartyMessagesTest, TheGroupListTakesItsInvitationOutOfAnOpenPlayerMenu)
{
    constexpr int32_t kWhisperEntry = 10001;
    struct Case
    {
        const char* what;
        uint8_t main;
        int32_t entry;
    };
    const Case cases[] = {{"a party list", 18, 10006}, {"a force list", 46, 10013}};
    // The menu is drawn through the movie's IconManager, so the panel must hold that object before
    // the menu can open.
    VScaleformValue iconManager;
    VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath())->GetVariable(
        "IconManager", iconManager);
    panel->StoreDictionaryValue("IconManager", iconManager);
    QuillmarshContextMenu_cl* menu = FindDialog<QuillmarshContextMenu_cl>();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        int32_t invited = 0;
        const auto invite = [&invited](QuillmarshContextMenu_cl&) { ++invited; };
        // The whisper entry stays as a witness that the list takes out one entry and does not
        // close the menu.
        ASSERT_TRUE(menu->Open({{1, kWhisperEntry, 100, nullptr}, {1, c.entry, 100, invite}}));
        STPartyUserInfo list;
        list.value1 = 900;
        list.value2 = kInviter;
        list.value4 = 1;
        list.members = {Member(kInviter, u"Wren", LocationOf(3, 1))};
        // Both groups use sub number 9 and the same record; the main number, 18 or 46, decides
        // which manager takes the list and which invitation goes.
        Payload(c.main, 9, list).Deliver();
        ASSERT_EQ(menu->GetEntries().size(), 1u);
        EXPECT_EQ(menu->GetEntries().front().key, kWhisperEntry);
        // The movie may still show the old entry, so it is chosen by its key. It is no longer in
        // the list, and its action must not run.
        menu->Select(c.entry);
        EXPECT_EQ(invited, 0) << "the invitation the movie still shows runs nothing";
    }
    // The force list filled the shared force manager, which the fixture's own set-up and tear-down
    // here do not clear.
    CForceMgr::GetInstance().Clear();
}

TEST_F(PlayScenePartyMessagesTest, LeavingSaysWhoLeftAndHowAndTheLocalPlayersOwnLeaveEndsTheParty)
{
    const int64_t here = LocationOf(3, 1);
    STPartyUserInfo list;
    list.value2 = kInviter;
    list.value4 = 3;
    list.members = {Member(kInviter, u"Wren", here), Member(78, u"Ash", here)};
    Payload(18, 9, list).Deliver();
    CParty& party = CParty::GetInstance();
    // The values end with the member and the way of leaving: 1 for expelled, 0 for left by choice.
    Payload(18, 5, STLeaveInfo{0, 78, 1}).Deliver();
    EXPECT_EQ(ChatTexts().back(), u"Ash was expelled");
    EXPECT_EQ(party.FindPartyMember(78), nullptr);
    // Ash was removed by the message before, so there is no name to put in for {0} and the line
    // starts with a blank.
    Payload(18, 5, STLeaveInfo{0, 78, 0}).Deliver();
    EXPECT_EQ(ChatTexts().back(), u" left") << "a stranger's name is not known";
    // The local player's own leave uses the line without a name and ends the whole party, although
    // Wren was still in it.
    Payload(18, 5, STLeaveInfo{0, static_cast<int32_t>(kLocalPlayerId), 1}).Deliver();
    EXPECT_EQ(ChatTexts().back(), u"You were expelled");
    EXPECT_FALSE(party.IsParty());
}

TEST_F(PlayScenePartyMessagesTest, AJoiningMemberDropsTheApplicationsOnlyWithFiveOthersPresent)
{
    for (const bool full : {false, true})
    {
        SCOPED_TRACE(full ? "five others present" : "four others present");
        CParty& party = CParty::GetInstance();
        party.DeleteParty();
        const int64_t here = LocationOf(0, 0);
        const int count = full ? 5 : 4;
        for (int i = 0; i < count; ++i)
        {
            const uint32_t id = 500 + static_cast<uint32_t>(i);
            // The members also exist as players in the world, with ids from 500 up, and are
            // destroyed at the end of the round so that the next one can use the ids again.
            ASSERT_TRUE(objects->CreatePlayer(hkvVec3(), "Member", 1, id, false, 0));
            party.AddPartyUser(Member(id, u"M", here));
        }
        party.AddPartyUser(Member(kLocalPlayerId, u"me", here));
        // The local player leads, as the applications belong to the leader.
        party.SetPartyLeaderId(kLocalPlayerId);
        CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
        STPartyApplyInfo application;
        application.member = Member(600, u"Applicant", here);
        application.applyValue = 600;
        matching.ReceiveApplyNotice(application);
        ASSERT_EQ(matching.GetApplicationCount(), 1u);
        // The joining member is the last one already added, 503 with four others or 504 with five,
        // so the join does not change the number of others. With four the application stays; with
        // five the party is full and it is dropped.
        const uint32_t joining = 500 + static_cast<uint32_t>(count - 1);
        Payload(18, 16, Member(joining, u"M", here)).Deliver();
        EXPECT_EQ(matching.GetApplicationCount(), full ? 0u : 1u);
        // Empties what the four-member round leaves, so the next round starts with its own
        // application alone.
        matching.ClearApplications(true);
        for (int i = 0; i < count; ++i)
            objects->DestroyPlayer(500 + static_cast<uint32_t>(i));
    }
}

TEST_F(PlayScenePartyMessagesTest, ALeaderChangeClearsTheApplicantListOnlyWhenTheLocalPlayerNoLongerLeads)
{
    // The applicant window's movie, loaded into the container as the party-find button would load it.
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    movies.RegisterMovieScript("partyfind.gfx", Testing::SampleMovie("partyfind"));
    VScaleformMovieInstance* container = movies.GetMovieInstanceByFileName(panel->GetMovieFilePath());
    ASSERT_NE(container, nullptr);
    VScaleformValue root;
    container->GetVariable(InGamePanel_cl::kRootClip, root);
    ASSERT_TRUE(panel->UILoad(PartySupporterDialog_cl::kDialogType, root));
    // A step of no time lets the movie finish loading, so that its dialog can be found below.
    movies.Advance(0.0f);
    PartySupporterDialog_cl* applicants = FindDialog<PartySupporterDialog_cl>();
    ASSERT_NE(applicants, nullptr);
    VScaleformValue clip;
    ASSERT_TRUE(container->GetVariable(PartySupporterDialog_cl::kRootClip, clip));
    applicants->StoreDictionaryValue(PartySupporterDialog_cl::kRootClip, clip);
    // Counts the list clears logged on the window's clip so far. The log keeps growing, so the
    // rounds compare the difference and not the total.
    const auto clears = [container]
    {
        size_t count = 0;
        for (const auto& call : container->InvocationsOn(PartySupporterDialog_cl::kRootClip))
            count += call.function == "setListClear" ? 1 : 0;
        return count;
    };
    CParty& party = CParty::GetInstance();
    party.AddPartyUser(Member(kLocalPlayerId, u"me", LocationOf(0, 0)));
    party.AddPartyUser(Member(500, u"Ria", LocationOf(0, 0)));
    struct Case
    {
        uint32_t leader;
        size_t clears;
    };
    // In the first round the leader stays the local player and no clear is expected; in the second
    // it passes to Ria, 500, and exactly one is.
    for (const Case& c : {Case{kLocalPlayerId, 0}, Case{500, 1}})
    {
        SCOPED_TRACE(c.leader);
        // Set back each round, so that both messages arrive while the local player leads.
        party.SetPartyLeaderId(kLocalPlayerId);
        const size_t before = clears();
        Payload(18, 3).Put(c.leader).Deliver();
        EXPECT_EQ(party.GetPartyLeaderID(), c.leader);
        EXPECT_EQ(clears() - before, c.clears);
    }
}

TEST_F(PlayScenePartyMessagesTest, TheAcceptResultAndTheRefusalSayWhatHappened)
{
    Payload(18, 2, STTwoIntInfo{0, 1}).Deliver();
    EXPECT_EQ(ChatTexts().back(), u"Could not join");
    // The name comes with the message itself, so the line can name somebody who is not in the
    // party.
    Payload(18, 8, STPartyCancelInfo{0, 0, u"Wren", 0}).Deliver();
    EXPECT_EQ(ChatTexts().back(), u"Wren refused");
    Payload(18, 7, Member(0, u"", 0)).Deliver();
    EXPECT_EQ(ChatTexts().back(), u"The party is over");
}

TEST_F(PlayScenePartyMessagesTest, AMatchingExitAboutTheLocalPlayerOpensItsReasonAndRemovesNobody)
{
    PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    ASSERT_NE(window, nullptr);
    STPartyMatchingEnterInfo matched;
    // Two slots of the match are filled, and the count of 2 below shows that the unused ones are
    // not taken for members.
    matched.members[0] = Member(kLocalPlayerId, u"me", 0);
    matched.members[1] = Member(kInviter, u"Wren", 0);
    matched.value2 = 30;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    matching.ReceiveMatchingEnter(matched);
    ASSERT_EQ(matching.GetMatchedMemberCount(), 2u);
    // The exit names the local player, so the reason opens box 20001 and the matched list stays at
    // 2.
    Payload(18, 49).Put(static_cast<int32_t>(kLocalPlayerId)).Put(uint8_t{3}).Deliver();
    EXPECT_EQ(matching.GetMatchedMemberCount(), 2u);
    EXPECT_TRUE(GetMessageBox()->IsOpen(20001));
    // For another member the same message takes that one out of the list.
    Payload(18, 49).Put(kInviter).Put(uint8_t{0}).Deliver();
    EXPECT_EQ(matching.GetMatchedMemberCount(), 1u) << "another member leaves the list";
}

TEST_F(PlayScenePartyMessagesTest, AMatchingConfirmationThatRunsOutSendsNothingAndTellsThePlayer)
{
    ASSERT_NE(FindDialog<PartyAutoSearchDialog_cl>(), nullptr);
    MessageBoxDialog_cl* box = GetMessageBox();
    Payload(18, 50).Deliver();
    ASSERT_TRUE(box->IsOpen(20002));
    // Seven updates of one second outlast the five seconds of the row, so the box closes without
    // an answer from the player.
    for (int frame = 0; frame < 7; ++frame)
        box->Update(1.0f);
    EXPECT_FALSE(box->IsOpen(20002));
    EXPECT_EQ(CountRequests(18, 50), 0u);
    // The follow-up may be waiting its turn or already be open, so either state passes.
    EXPECT_TRUE(box->HasReservation() || box->IsOpen(20003)) << "the follow-up box that the time ran out";
}

TEST_F(PlayScenePartyMessagesTest, ARefusedPostingCountsDownTheServersSecondsInItsBoxsFormat)
{
    const auto& log = VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath())->GetCallLog();
    // Calls logged before the message are skipped, so the text below belongs to this refusal.
    const size_t before = log.size();
    STPartyRecruitInfo posting;
    posting.recruitId = 900;
    // A byte of 0 marks the refusal, the next 32 bits are the seconds to wait, and the posting's
    // record follows.
    const Testing::PeerFields refused = Testing::PeerFields().U8(0).U32(90).Raw(Testing::PeerRecord(posting).Data());
    std::vector<uint8_t> bytes{18, 55};
    bytes.insert(bytes.end(), refused.Data().begin(), refused.Data().end());
    Testing::DeliverReceived(18, 55, bytes);
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_TRUE(box->IsOpen(20014));
    std::u16string text;
    for (size_t i = before; i < log.size(); ++i)
        if (log[i].name == "OpenMessageBox") text = log[i].args[1].GetStringW();
    EXPECT_EQ(text, u"Posting refused, 1:30 left") << "ninety seconds from the server, as minutes and seconds";
    // After 60 of the 90 seconds the box must still be open. The 31 updates that follow bring it
    // to 91, just past the end.
    for (int frame = 0; frame < 60; ++frame)
        box->Update(1.0f);
    EXPECT_TRUE(box->IsOpen(20014)) << "the row's five seconds do not end it";
    for (int frame = 0; frame < 31; ++frame)
        box->Update(1.0f);
    EXPECT_FALSE(box->IsOpen(20014));
}

TEST_F(PlayScenePartyMessagesTest, PostingsAreTheLocalPlayersOwnOnlyWhenItPostedThemOrLeadsOrHasNoParty)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    STPartyRecruitInfo posting;
    posting.recruitId = 900;
    posting.value3 = 1;
    // The third value is the posting's own id, 55, by which it is found below; 900 is the recruit
    // id.
    posting.values = {300, 0, 55, kInviter};
    Payload(18, 62, posting).Deliver();
    EXPECT_TRUE(matching.GetOwnPosting().running) << "outside any party the changed posting is the player's own";
    EXPECT_EQ(matching.GetOwnPosting().id, 55u);
    // The own posting is stopped first, so that the second message would have to start it again to
    // be seen.
    matching.StopOwnPosting();
    // Now Wren leads the party, so the same message is somebody else's posting to the player. It
    // is still listed under id 55.
    CParty::GetInstance().AddPartyUser(Member(kInviter, u"Wren", 0));
    CParty::GetInstance().SetPartyLeaderId(kInviter);
    Payload(18, 62, posting).Deliver();
    EXPECT_FALSE(matching.GetOwnPosting().running) << "a member who does not lead";
    EXPECT_NE(matching.FindRecruit(55), nullptr);
}

TEST_F(PlayScenePartyMessagesTest, ARefusedApplicationOfReasonThreeShowsNothingAndAClearedMazeNeedsAMatchedParty)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    // The last byte is the reason. Reason 3 stays silent, and a current box id of 0 means that no
    // box is open.
    Payload(18, 56).Put(int32_t{0}).Put(uint8_t{3}).Deliver();
    EXPECT_EQ(box->GetCurrentBoxId(), 0);
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    Payload(18, 70).Deliver();
    EXPECT_FALSE(matching.IsMazeCleared());
    // The same message counts once the party is a matched one. It then also uses up that mark, so
    // the party is no longer a matched one afterwards.
    matching.SetMatchedParty(true);
    Payload(18, 70).Deliver();
    EXPECT_TRUE(matching.IsMazeCleared());
    EXPECT_FALSE(matching.IsMatchedParty());
}
} // namespace
