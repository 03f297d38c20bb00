// The maze's messages in the play scene: the hand-over to the battle zone goes only to a configured server and
// a refusal shows its text, the maze's map goes to the loading scene even without a local player, the portals
// take their effect from the quest episodes, the monster skill gauge shows its percentage, and the result
// lists keep what the dialog holds, and a first clear queues the notices of the mazes it opens.
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ForceMember.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Widgets/WarlordDCGauge.h"
#include "Platform/GamePlugin/VSectorBox.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <tuple>
#include <vector>

namespace
{
// SetUp enters this maze with kind 0. The warlord test moves on to id 20002 with kind 4, and
// MazeClearNoticeTest hangs its clear group, next maze and open group on this maze's row.
constexpr uint16_t kEntryMaze = 20001;

using Testing::Payload;

// The tests here share one path: a Payload is built from a message's two numbers, such as 17/56,
// and a record or loose values. Deliver hands it to the play scene, and the test then reads the
// dialog, panel, manager or socket the message should have changed. Much of that state sits in
// singletons that outlive a test, so a test that fills one also empties it or puts the old value
// back.
class PlaySceneMazeMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base fixture is set up first, because entering the maze works on what it builds. The
    // host set belongs to a singleton, so it is emptied here and a test starts without a
    // configured server unless it adds one itself.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        EnterMaze(kEntryMaze, 0);
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
    }
    // The hosts a test added are dropped before the base fixture goes, so they do not reach tests
    // of other fixtures that use the same singleton.
    void TearDown() override
    {
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        PlaySceneFixture::TearDown();
    }
    // Builds the hand-over message 17/66. The tests pass result 0, so that whether a connection is
    // asked for depends on the host and the port alone.
    static STEnterBattleZoneInfo BattleZone(const std::string& host, uint16_t port, int32_t result)
    {
        STEnterBattleZoneInfo zone;
        zone.head.serverAddress = host;
        zone.head.serverPort = port;
        zone.result = result;
        return zone;
    }
    // Filling texts or popups changes just this object. The tests call Load afterwards, and a text
    // assigned after the last Load is not seen by the lookups.
    Testing::UITextRows uiText;
};

// The refusals run before the accepted hand-over, because they are recognised by a connect purpose
// that has not changed. Once the accepted one has set the purpose to 5, a later comparison with
// the first value would say nothing about the case at hand.
TEST_F(PlaySceneMazeMessagesTest, TheBattleZoneIsReachedOnlyOnAConfiguredHostWithAPort)
{
    ServerPeerCheck::GetInstance().AddConfiguredHost("127.0.0.1");
    const int32_t before = socket.GetConnectPurpose();
    struct Case
    {
        const char* name;
        std::string host;
        uint16_t port;
    };
    // Each row is wrong in one respect: the foreign and the malformed host come with the peer's
    // real port, and port 0 comes with the configured host. A refusal can therefore be traced to
    // that one check.
    const Case refused[] = {
        {"a host outside the set", "10.1.2.3", Peer().Port()},
        {"port 0", "127.0.0.1", 0},
        {"a malformed host", "127.0.0.1;rm", Peer().Port()},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        Payload(17, 66, BattleZone(c.host, c.port, 0)).Deliver();
        EXPECT_EQ(socket.GetConnectPurpose(), before) << "no connection is asked for";
    }
    Payload(17, 66, BattleZone("127.0.0.1", Peer().Port(), 0)).Deliver();
    EXPECT_EQ(socket.GetConnectPurpose(), 5) << "the battle-zone entry";
    // The shared socket goes back to a purpose without a request of its own, so that later tests' connections
    // send only what they send themselves.
    socket.ConnectGame("127.0.0.1", Peer().Port(), 0, before, false);
}

TEST_F(PlaySceneMazeMessagesTest, ARefusedEntryShowsItsOwnTextButThePartyBusyCodeShowsAnother)
{
    // Code 55054 has a text of its own here, yet the text of 49913 is expected for it. With both
    // loaded, the test tells a replaced text from one that was not found.
    uiText.texts = {{55054, u"Own text"}, {49913, u"The party is busy"}, {55020, u"Full"},
                    {55040, u"{0} is offline"}};
    uiText.Load();
    EXPECT_EQ(PlayScene::BattleZoneRefusalText(55054), u"The party is busy");
    EXPECT_EQ(PlayScene::BattleZoneRefusalText(55020), u"Full");
    EXPECT_EQ(PlayScene::BattleZoneRefusalText(55099), u"") << "a code without a text shows nothing";
    EXPECT_EQ(PlayScene::BattleZoneRefusalText(55040), u"{0} is offline") << "every member online: unformatted";
    // 65536 + 55020 is 120556, whose low 16 bits are 55020 again. Cutting the code to 16 bits
    // before the lookup would show "Full", so the range has to be checked first. The negative code
    // below, -10516, has the same low bits.
    EXPECT_EQ(PlayScene::BattleZoneRefusalText(65536 + 55020), u"") << "a code past 16 bits names no other text";
    EXPECT_EQ(PlayScene::BattleZoneRefusalText(-65536 + 55020), u"");
}

// The check before entering a party mate's maze: results 1 and 2 ask about the mate's maze (2 the force's, or the
// party's without the force flag), 3 is a refusal of its own, and a confirmation asks the server to create that
// maze with the maze row's link value.
TEST_F(PlaySceneMazeMessagesTest, TheMazeCheckAsksAboutTheMatesMazeAndItsConfirmationCreatesIt)
{
    constexpr uint16_t kMateMaze = 3001;
    constexpr uint16_t kMateMazeLink = 77;
    // The message boxes are brought up before the first check arrives, since the cases read the id
    // of the box on screen. The UI manager is taken down again at the end of the test.
    ShowMessageBoxes();
    mazes[kMateMaze] = MazeRow(kMateMaze, 0, u"Hollow");
    // The link value differs from the maze id, so the request at the end shows which of the two
    // went into which field. The row reaches the lookups through WriteWorldTables, not through
    // this assignment.
    mazes[kMateMaze].linkValue = kMateMazeLink;
    WriteWorldTables();
    uiText.texts = {{900, u"Join"}, {901, u"Yes"}, {902, u"No"}};
    // The three boxes share their texts and buttons, so the id of the current box is what tells
    // them apart.
    for (const uint16_t popup : {20007, 20033, 20034})
        uiText.popups[popup] = Testing::PopUpRow(popup, 2, 900, 900, {901, 902});
    uiText.popups[20007].durationSeconds = 10;
    uiText.popups[20033].durationSeconds = 10;
    uiText.Load();
    // The check message carries a result and a force flag but no maze. The maze that the request
    // names later is the map this logged-in party member stands in.
    CParty::GetInstance().AddMember(
        SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = 51, .mapId = kMateMaze, .login = true});
    struct Case
    {
        uint8_t result;
        uint8_t force;
        int32_t box;
    };
    // Box 0 stands for no new box: result 4 has none, and the current box id must stay what it was
    // before the message.
    const Case cases[] = {{1, 0, 20007}, {2, 0, 20033}, {3, 0, 20034}, {4, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.result));
        // The box of the previous case is removed before the id is read, so the comparison for
        // result 4 starts from a state without that box.
        GetMessageBox()->RemoveCurrentMessageBox();
        const int32_t before = GetMessageBox()->GetCurrentBoxId();
        Payload(3, 64, STMazeCheckInfo{c.result, c.force}).Deliver();
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box == 0 ? before : c.box);
    }
    GetMessageBox()->RemoveCurrentMessageBox();
    // Result 1 is sent once more, because the loop ended with results that leave no question to
    // confirm.
    Payload(3, 64, STMazeCheckInfo{1, 0}).Deliver();
    GetMessageBox()->AnswerCurrent(true);
    // The request travels over the socket to the test's peer, so the test pumps until it has
    // arrived. The assertion also guards the front() below, which needs a list that is not empty.
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(4, 65).empty(); }));
    Testing::PeerReader request = Peer().ReceivedOf(4, 65).front().Reader();
    // The reader moves forward with each call, so the reads must follow the layout of the request.
    // The skipped fields take 4 + 4 + 1 + 4 = 13 bytes before the maze id, and another 2 + 4 bytes
    // lie between the maze id and the link value.
    request.U32();
    request.U32();
    request.U8();
    request.U32();
    EXPECT_EQ(request.U16(), kMateMaze);
    request.U16();
    request.U32();
    EXPECT_EQ(request.U32(), kMateMazeLink);
    UIManager::GetInstance().Deinit();
}

// The map message must not depend on a character being there, so the local player is removed
// before delivery. The change is checked while it is still pending, by comparing its key with that
// of the loading scene. The scene manager is initialised for this and taken down at the end.
TEST_F(PlaySceneMazeMessagesTest, TheMazesMapGoesToTheLoadingSceneAlsoWithoutALocalPlayer)
{
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.Init();
    RemoveLocalPlayer();
    STObjectInOutInfo entry;
    entry.mapId = kEntryMaze;
    entry.position = {1.0f, 2.0f, 3.0f};
    Payload(17, 68, entry).Deliver();
    EXPECT_TRUE(scenes.IsChangePending());
    ASSERT_NE(scenes.GetScene("LoadingScene"), nullptr);
    EXPECT_EQ(scenes.GetPendingKey(), scenes.GetScene("LoadingScene")->GetKey());
    EXPECT_EQ(WorldResourceHandler::GetInstance().m_zoneKind, GameWorldManager::kMaze);
    scenes.Deinit();
}

TEST_F(PlaySceneMazeMessagesTest, APortalsEffectFollowsItsEpisodes)
{
    // The three ids cover the states an episode can have here: 5 is held and has a table row, 6 is
    // marked complete by its id, and 7 is known to neither list.
    constexpr uint32_t kHeld = 5, kCompleted = 6, kUnknown = 7;
    tb_Quest_Episode held{};
    held.id = kHeld;
    characterTables->ReplaceTable("tb_Quest_Episode", std::vector<tb_Quest_Episode>{held});
    CQuestMgr& quests = CQuestMgr::GetInstance();
    ASSERT_NE(quests.AddEpisode(kHeld, CQuestMgr::kEpisodeIssue), nullptr);
    quests.MarkEpisodeCompleted(kCompleted);
    struct Case
    {
        const char* name;
        uint32_t open;
        uint32_t complete;
        int32_t effect;
    };
    // An id of 0 means that the portal has no such episode. A complete episode gives effect 1 once
    // it is completed and 0 before. With an open episode alone, the effect is 1 as long as the
    // episode is neither held nor completed, and 0 otherwise.
    const Case cases[] = {
        {"no episode", 0, 0, 0},
        {"an open episode that is held", kHeld, 0, 0},
        {"an open episode that is complete", kCompleted, 0, 0},
        {"an open episode neither held nor complete", kUnknown, 0, 1},
        {"a complete episode that is complete", 0, kCompleted, 1},
        {"a complete episode not yet complete", 0, kUnknown, 0},
        {"both: the complete episode decides", kUnknown, kCompleted, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VEventBox portal;
        portal.m_type = VEventBox::kPortal;
        portal.m_openEpisode = c.open;
        portal.m_completeEpisode = c.complete;
        EXPECT_EQ(PlayScene::PortalEffectType(portal), c.effect);
    }
    // The quest manager is shared, so the held and completed episodes are released and do not
    // decide portals in later tests.
    quests.Release();
}

// Message 17/85 carries two counts and then the ids of both lists. A portal in the first list gets
// the effect its episodes give, while one in the second list gets effect 1 whatever its episodes
// say.
TEST_F(PlaySceneMazeMessagesTest, ThePortalListsSetTheEffectsAndTheSecondListClosesItsPortals)
{
    for (const int32_t id : {70, 71})
    {
        auto portal = std::make_unique<VEventBox>();
        portal->m_id = id;
        portal->m_type = VEventBox::kPortal;
        // Portal 70 has no episode and should show effect 0. Portal 71 waits for episode 99, which
        // the quest manager does not know, and should show 1.
        portal->m_openEpisode = id == 71 ? 99 : 0;
        // The scene manager takes over the box, so the test looks the portals up by id from here
        // on.
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(portal));
    }
    // Both counts, then both lists.
    Payload(17, 85).Put<int32_t>(3).Put<int32_t>(0).Put<int32_t>(70).Put<int32_t>(71).Put<int32_t>(999).Deliver();
    // Id 999 in the first list belongs to no box. It is passed over, and the two portals before it
    // still get their effects.
    const VGamePlugInSceneManager& boxes = VGamePlugInSceneManager::GetInstance();
    EXPECT_EQ(boxes.FindEventBox(70)->GetEffectType(), 0);
    EXPECT_EQ(boxes.FindEventBox(71)->GetEffectType(), 1) << "its episode is neither held nor complete";
    // The counts promise two ids but one follows. Portal 70 would turn to 1 if the ids present
    // were applied as they are read, so the length has to be checked before the first change.
    Payload(17, 85).Put<int32_t>(0).Put<int32_t>(2).Put<int32_t>(70).Deliver();
    EXPECT_EQ(boxes.FindEventBox(70)->GetEffectType(), 0) << "a message shorter than its counts is not applied";
    // With a matching count the same portal changes from 0 to 1, although it has no episode that
    // would ask for it.
    Payload(17, 85).Put<int32_t>(0).Put<int32_t>(1).Put<int32_t>(70).Deliver();
    EXPECT_EQ(boxes.FindEventBox(70)->GetEffectType(), 1);
}

TEST_F(PlaySceneMazeMessagesTest, TheSkillGaugesPercentageIsTheRatioFloored)
{
    struct Case
    {
        float ratio;
        int32_t percent;
    };
    // The last case separates flooring from rounding: 0.257 gives 25.7 percent, which is shown as
    // 25 and not 26.
    for (const Case& c : {Case{0.5f, 50}, Case{1.0f, 100}, Case{0.0f, 0}, Case{0.257f, 25}})
    {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(PlayScene::SkillGaugePercent(c.ratio), c.percent);
    }
}

// One list of nine goes to both messages: 17/118 fills the party results and 17/115 the force
// results. Entries keep the order of the message, and the rank is a number beside them, counted
// from 0.
TEST_F(PlaySceneMazeMessagesTest, TheResultListsKeepFourPartyAndEightForceEntriesRankedByScore)
{
    MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>();
    ASSERT_NE(result, nullptr);
    STMazeMemberRewardInfo list;
    for (int32_t i = 0; i < 9; ++i)
    {
        STMazeMemberRewardEntry entry;
        entry.memberName = u"M" + std::u16string(1, static_cast<char16_t>(u'0' + i));
        // The scores run 100, 500, 102, 103, 104 and so on to 108. The party list is cut to the
        // first four before ranking, which gives M1 rank 0, M3 rank 1, M2 rank 2 and M0 rank 3.
        // Ranked among all nine, M0 would come last with 8.
        entry.value2 = i == 1 ? 500 : 100 + i;
        list.members.push_back(entry);
    }
    Payload(17, 118, list).Deliver();
    ASSERT_EQ(result->GetPartyResults().size(), 4u) << "the fifth entry and those after are ignored";
    EXPECT_EQ(result->GetPartyResults()[1].rank, 0) << "the best score ranks first";
    EXPECT_EQ(result->GetPartyResults()[0].rank, 3);
    EXPECT_EQ(result->GetPartyResults()[3].name, u"M3");
    Payload(17, 115, list).Deliver();
    EXPECT_EQ(result->GetForceResults().size(), 8u);
    Payload(17, 118, STMazeMemberRewardInfo{}).Deliver();
    EXPECT_TRUE(result->GetPartyResults().empty()) << "a new list replaces the old";
}

TEST_F(PlaySceneMazeMessagesTest, AMembersRefusalIsToldInTheChatButTheOwnRefusalIsNot)
{
    uiText.texts = {{31037, u"{0} does not want to go"}};
    uiText.Load();
    SPartyInfo ria;
    ria.entry = SPartyInfo::kMessageEntry;
    ria.memberId = 9;
    ria.name = u"Ria";
    // The refusal message holds just a character id. The name for {0} comes from the party, so the
    // member has to be there before the message.
    CParty::GetInstance().AddMember(ria);
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // The chat is measured against the number of lines it already holds, so lines from the set-up
    // do not matter.
    const size_t before = chat->GetLines().size();
    Payload(17, 73, STIntResult{static_cast<int32_t>(player->GetObjectId())}).Deliver();
    EXPECT_EQ(chat->GetLines().size(), before) << "the player's own refusal";
    Payload(17, 73, STIntResult{9}).Deliver();
    ASSERT_EQ(chat->GetLines().size(), before + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"Ria does not want to go");
}

// Message 17/79 is an agreement and 17/77 a refusal, each naming a character by id. An agreement
// marks one member; a refusal clears the marks of the whole force and writes a chat line when it
// comes from a known member other than the player.
TEST_F(PlaySceneMazeMessagesTest, AForceMembersAgreementMarksItReadyAndARefusalEndsTheVote)
{
    uiText.texts = {{60244, u"{0} turned the force's maze down"}};
    uiText.Load();
    CForceMgr& force = CForceMgr::GetInstance();
    force.SetMasterID(10);
    STPartyUserInfo info;
    info.value1 = 77;
    info.value2 = 10;
    for (const auto& [id, name] : {std::pair{9u, u"Ria"}, std::pair{10u, u"Ode"}})
    {
        STPartyMemberInfo member;
        member.charId = id;
        member.name = name;
        info.members.push_back(member);
    }
    force.ReceiveForceInfo(&info);
    // A member that is not found reads as 99, which matches neither 0 nor 1. The expectation then
    // fails with a value to look at instead of reading through a null pointer.
    const auto readyOf = [&force](uint32_t id) { return force.FindMember(id) ? force.FindMember(id)->ready : 99; };
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t before = chat->GetLines().size();

    // Both members are made ready first, because the reset after a refusal can be seen only on
    // marks that are set.
    Payload(17, 79, STIntResult{9}).Deliver();
    Payload(17, 79, STIntResult{10}).Deliver();
    EXPECT_EQ(readyOf(9), 1);
    EXPECT_EQ(readyOf(10), 1);
    Payload(17, 77, STIntResult{static_cast<int32_t>(player->GetObjectId())}).Deliver();
    EXPECT_EQ(readyOf(9), 0) << "every state is reset, even on the player's own refusal";
    EXPECT_EQ(readyOf(10), 0);
    EXPECT_EQ(chat->GetLines().size(), before) << "the player's own refusal is not told";
    Payload(17, 77, STIntResult{55}).Deliver();
    EXPECT_EQ(chat->GetLines().size(), before) << "a refusal of someone the force does not know";
    // Ria's mark was cleared by the refusals above. It is set again so that the 0 after her own
    // refusal is a change.
    Payload(17, 79, STIntResult{9}).Deliver();
    Payload(17, 77, STIntResult{9}).Deliver();
    EXPECT_EQ(readyOf(9), 0);
    ASSERT_EQ(chat->GetLines().size(), before + 1) << "a member's refusal, heard by a member";
    EXPECT_EQ(chat->GetLines().back().text, u"Ria turned the force's maze down");
    // The force manager is a singleton, so its members and master are cleared for the tests that
    // follow.
    force.Clear();
}

// Both messages are notices of kind 43 that differ in their second value, 0 for the lost fight and
// 1 for the won one. The timer count is compared with its start value, since the panel may already
// run timers.
TEST_F(PlaySceneMazeMessagesTest, OnlyAWonWarlordFightStartsThePanelTimer)
{
    const size_t before = panel->GetTimerCount();
    Payload(17, 81, STMazeModeNotice{43, 0, 0.0f}).Deliver();
    EXPECT_EQ(panel->GetTimerCount(), before) << "a lost fight";
    Payload(17, 81, STMazeModeNotice{43, 1, 0.0f}).Deliver();
    EXPECT_EQ(panel->GetTimerCount(), before + 1);
    panel->RemoveTimer(9);
}

TEST_F(PlaySceneMazeMessagesTest, OnlyAMazeOfTheWarlordKindShowsTheWarlordGauge)
{
    Payload(17, 81, STMazeModeNotice{41, 0, 0.0f}).Deliver();
    EXPECT_EQ(panel->GetHudWidget(WarlordDCGauge::kWidgetIndex), nullptr) << "a maze of kind 0";
    // The notice is the same both times and the maze's kind changes from 0 to 4, so the gauge
    // follows from the maze and not from the message.
    EnterMaze(kEntryMaze + 1, 4);
    Payload(17, 81, STMazeModeNotice{41, 0, 0.0f}).Deliver();
    // The cast checks two things at once: an empty slot and a widget of another type both give
    // null.
    EXPECT_NE(dynamic_cast<WarlordDCGauge*>(panel->GetHudWidget(WarlordDCGauge::kWidgetIndex)), nullptr)
        << "the defensive-weapon HUD fills the slot with the gauge it shows";
}

TEST_F(PlaySceneMazeMessagesTest, TheTimerNoticeAndTheModeNoticesSetTheCasualRaidCountdown)
{
    CasualRaidTimerUI_cl* timer = panel->Find<CasualRaidTimerUI_cl>();
    ASSERT_NE(timer, nullptr);
    struct Case
    {
        const char* name;
        Payload message;
        float remaining; // seconds
        // Kept in milliseconds, while the message gives seconds: 2.0 becomes 2000 and 1.5 becomes
        // 1500.
        int32_t plusTime;
    };
    // The cases run in this order on one timer, and each expects what the earlier ones left. A 0
    // in a time field of 17/56 leaves that value alone, so the second case still reads 5.0 and
    // 2000. In the last case 4.2856e12 seconds are far more milliseconds than an int32_t holds, so
    // the value stops at 2147483647.
    const Case cases[] = {
        {"17/56 with a time and an extra time", Payload(17, 56, STMazeTimerNotice{0, 0, 5.0f, 2.0f}), 5.0f, 2000},
        {"17/56 with neither only shows the notice", Payload(17, 56, STMazeTimerNotice{0, 0, 0.0f, 0.0f}), 5.0f, 2000},
        {"17/56 with only an extra time", Payload(17, 56, STMazeTimerNotice{0, 0, 0.0f, 1.5f}), 5.0f, 1500},
        {"kind 21 sets the countdown from its float", Payload(17, 81, STMazeModeNotice{21, 0, 30.0f}), 30.0f, 1500},
        {"kind 61 above 0 sets it too", Payload(17, 81, STMazeModeNotice{61, 1311, 12.5f}), 12.5f, 1500},
        {"an extra time beyond what the timer holds stands at its end",
         Payload(17, 56, STMazeTimerNotice{0, 0, 0.0f, 4.2856e12f}), 12.5f, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.message.Deliver();
        EXPECT_FLOAT_EQ(timer->GetRemainingTime(), c.remaining);
        EXPECT_EQ(timer->GetPlusTime(), c.plusTime);
    }
}

TEST_F(PlaySceneMazeMessagesTest, ANegativeTimeInTheTimerNoticeRemovesTheShownCountdown)
{
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    // The movie script is registered before the timer asks for its movie; without the movie there
    // would be no clip on which the calls could be counted.
    movies.RegisterMovieScript("casualraidtimer.gfx", Testing::SampleMovie("casualraidtimer"));
    ShowMessageBoxes();
    CasualRaidTimerUI_cl* timer = panel->Find<CasualRaidTimerUI_cl>();
    ASSERT_NE(timer, nullptr);
    Payload(17, 56, STMazeTimerNotice{0, 0, 30.0f, 0.0f}).Deliver();
    // The timer's movie arrives and shows the countdown.
    for (int32_t frame = 0; frame < 2; ++frame)
    {
        movies.Advance(0.0f);
        panel->OnPanelUpdate();
    }
    ASSERT_TRUE(timer->HasFlashRoot());
    // The shown timers are a set of bits. The mask looks at the countdown's bit alone, whatever
    // else the timer shows.
    ASSERT_EQ(timer->GetShownTimers() & CasualRaidTimerUI_cl::kCountdownShown, CasualRaidTimerUI_cl::kCountdownShown);
    // A negative time is not the same as 0: 0 leaves a running countdown as it is, while -1 takes
    // it off and the remaining time reads 0.
    Payload(17, 56, STMazeTimerNotice{0, 0, -1.0f, 0.0f}).Deliver();
    EXPECT_FLOAT_EQ(timer->GetRemainingTime(), 0.0f);
    EXPECT_EQ(timer->GetShownTimers() & CasualRaidTimerUI_cl::kCountdownShown, 0u) << "the countdown is taken off";
    std::vector<std::string> calls;
    for (VScaleformMovieInstance* movie : movies.GetMovies())
        for (const ScaleformInvocation& call : movie->InvocationsOn(CasualRaidTimerUI_cl::kRootClip))
            calls.push_back(call.function);
    // The whole list is compared, so it also shows that the countdown was set once although the
    // panel was updated twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetTimer", "RemoveTimer"}));
}

// The kind in message 17/55 drives the hidden quest: 1 starts it, 2 sets its count, 3 ends it as
// achieved and 4 as failed. A count is taken only when its condition id is that of the running
// quest, so 931 leaves the 3 of 930 standing.
TEST_F(PlaySceneMazeMessagesTest, TheHiddenQuestStartsCountsAndEndsAsTheMazeSays)
{
    tb_Event_Condition hidden{};
    hidden.id = 930;
    characterTables->ReplaceTable("tb_Event_Condition", std::vector<tb_Event_Condition>{hidden});
    CQuestMgr& quests = CQuestMgr::GetInstance();
    const auto condition = [](uint8_t kind, int32_t id, int32_t count)
    { return Payload(17, 55, STMazeEventCondition{7, id, kind, count}); };
    condition(5, 930, 0).Deliver();
    EXPECT_FALSE(quests.IsHiddenQuestRunning()) << "an unknown kind";
    condition(1, 930, 0).Deliver();
    ASSERT_TRUE(quests.IsHiddenQuestRunning());
    EXPECT_EQ(quests.GetHiddenQuest().eventConditionId, 930);
    condition(2, 930, 3).Deliver();
    EXPECT_EQ(quests.GetHiddenQuest().value, 3);
    condition(2, 931, 4).Deliver();
    EXPECT_EQ(quests.GetHiddenQuest().value, 3) << "another condition's count";
    condition(3, 930, 0).Deliver();
    EXPECT_FALSE(quests.IsHiddenQuestRunning()) << "achieved";
    // The quest is started again because kind 3 has ended it; otherwise kind 4 would have nothing
    // to end.
    condition(1, 930, 0).Deliver();
    condition(4, 930, 0).Deliver();
    EXPECT_FALSE(quests.IsHiddenQuestRunning()) << "failed";
}

TEST_F(PlaySceneMazeMessagesTest, TheRevivalsUsedInTheMazeGoToTheRevivalBox)
{
    Payload(17, 112).Put<uint8_t>(2).Deliver();
    ASSERT_NE(FindDialog<RevivalDialog_cl>(), nullptr);
    EXPECT_EQ(FindDialog<RevivalDialog_cl>()->GetUsedRevivals(), 2);
}

// The current maze 20001 (clear group 5) opens maze 20002 next and its open group 3 (mazes 20003, 20004 and
// 20005 of difficulties 0, 0 and 2, and 20009 without a row).
class MazeClearNoticeTest : public PlaySceneMazeMessagesTest
{
protected:
    // The clear group of the current maze, used both in its row and in the records the tests send,
    // so that a record concerns the maze the player is in.
    static constexpr int32_t kGroup = 5;
    // The rows are put into the map before WriteOpenGroup writes the tables. The texts are
    // assigned after that call, so the Load at the end is the one that brings them in.
    void SetUp() override
    {
        PlaySceneMazeMessagesTest::SetUp();
        tb_Maze_Info& current = mazes[kEntryMaze];
        current.f3 = kGroup;
        current.f19 = 20002;
        current.openGroupId = 3;
        for (const auto& [id, difficulty, name] : {std::tuple{20002, 1, 4002}, std::tuple{20003, 0, 4003},
                                                    std::tuple{20004, 0, 4004}, std::tuple{20005, 2, 4005}})
        {
            tb_Maze_Info row = MazeRow(static_cast<uint16_t>(id), 0, u"Other");
            row.difficulty = static_cast<uint8_t>(difficulty);
            row.nameTextId = static_cast<uint16_t>(name);
            mazes[static_cast<uint16_t>(id)] = row;
        }
        WriteOpenGroup();
        uiText.texts = {{735, u"Normal"}, {736, u"Hard"}, {737, u"Maniac"}, {4003, u"Reed Hollow"},
                        {900, u"{0} and its kin are open: {1}"}};
        uiText.Load();
    }
    // The flag in the current maze's row chooses between one notice for the whole group and one
    // for each maze. A test can call this again after SetUp to switch, since the tables are
    // written anew.
    void WriteOpenGroup(bool together = false)
    {
        mazes[kEntryMaze].f16_17[1] = together ? 1 : 0;
        WriteWorldTables();
        tb_Maze_Open_Group group{};
        group.id = 3;
        // The eleven values are ten maze slots and, in the last place, the text of the combined
        // notice. A slot with 0 is empty and skipped, even between filled ones, and the filled
        // slots give the order of the notices.
        group.f2_12 = {20003, 20004, 0, 20009, 20005, 0, 0, 0, 0, 0, 900};
        characterTables->ReplaceTable("tb_Maze_Open_Group", std::vector<tb_Maze_Open_Group>{group});
        uiText.Load();
    }
    // Wraps the ids in a single group. The record is the global STMazeClearInfo, which is a
    // different type from the notice PlayScene keeps under the same name.
    static Payload ClearRecord(std::vector<int32_t> ids, uint8_t reset = 0)
    {
        ::STMazeClearInfo record;
        record.groups.push_back({kGroup, std::move(ids)});
        record.flag = reset;
        return Payload(17, 100, record);
    }
    // Copies the maze ids out of the queued notices in queue order, so that a test can compare the
    // whole queue with one list.
    std::vector<std::vector<int32_t>> QueuedMazes() const
    {
        std::vector<std::vector<int32_t>> queued;
        for (const PlayScene::STMazeClearInfo* notice : scene.GetMazeClearInfos())
            queued.push_back(notice->mazeIds);
        return queued;
    }
};

TEST_F(MazeClearNoticeTest, AFirstClearQueuesTheNextMazeFirstThenEachMazeOfTheOpenGroup)
{
    ClearRecord({kEntryMaze, 0, -4}).Deliver();
    // The next maze comes from the current maze's row and the others follow in slot order. Maze
    // 20009 gets a notice of its own although it has no row; the combined notice leaves it out.
    const std::vector<std::vector<int32_t>> expected = {{20002}, {20003}, {20004}, {20009}, {20005}};
    EXPECT_EQ(QueuedMazes(), expected);
    ASSERT_NE(scene.FindMazeClearRecord(kGroup), nullptr);
    EXPECT_EQ(scene.FindMazeClearRecord(kGroup)->GetMazeIds(), std::vector<int32_t>{kEntryMaze}) << "0 and -4 dropped";
    ClearRecord({kEntryMaze}).Deliver();
    EXPECT_EQ(QueuedMazes().size(), expected.size()) << "a repeat clear raises nothing";
}

TEST_F(MazeClearNoticeTest, AGroupOpenedTogetherIsOneNoticeNamingItsDistinctDifficulties)
{
    WriteOpenGroup(true);
    // Maze 20003 gives the name, and difficulties 0, 0 and 2 give the texts 735 and 737. The
    // repeated 0 is named once, so the text has two brackets for three mazes.
    EXPECT_EQ(PlayScene::CombinedOpenNoticeText(900, {20003, 20004, 20005}),
              u"Reed Hollow and its kin are open: [Normal] / [Maniac]");
    // The group arrives with an empty list and still counts as a first clear. Two notices follow:
    // one for the next maze and one for the whole group.
    ClearRecord({}).Deliver();
    ASSERT_EQ(scene.GetMazeClearInfos().size(), 2u);
    const PlayScene::STMazeClearInfo& together = *scene.GetMazeClearInfos()[1];
    EXPECT_EQ(together.kind, 1);
    EXPECT_EQ(together.mazeIds, (std::vector<int32_t>{20003, 20004, 20005})) << "only the mazes with a row";
    EXPECT_EQ(together.text, u"Reed Hollow and its kin are open: [Normal] / [Maniac]");
}

// With the reset flag, the message's list takes the place of the stored one: the record holds
// 20002 alone afterwards, without the 20001 of the first message. Notices that were queued earlier
// stay in the queue.
TEST_F(MazeClearNoticeTest, AResetEmptiesTheRecordsAndThenStoresTheMessagesLists)
{
    ClearRecord({kEntryMaze}).Deliver();
    const size_t queued = scene.GetMazeClearInfos().size();
    ClearRecord({20002}, 1).Deliver();
    EXPECT_EQ(scene.GetMazeClearInfos().size(), queued) << "a reset raises no notices";
    ASSERT_NE(scene.FindMazeClearRecord(kGroup), nullptr);
    EXPECT_EQ(scene.FindMazeClearRecord(kGroup)->GetMazeIds(), std::vector<int32_t>{20002});
}
} // namespace
