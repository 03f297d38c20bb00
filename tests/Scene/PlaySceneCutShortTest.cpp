// Every message of the play scene arriving cut short, with nothing after its main and sub bytes: its handler reads,
// finds the message short and applies nothing. Nothing reaches the server, no movie is called, no object comes or
// goes, the channel and the world keys stay, no chat line and no box appears, the local player stays where it is.
// The few messages that carry no field at all are complete when empty and are left out by name.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/System/LeagueManagerServices.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlaySceneDispatch.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
// What a handler that applied something would have changed.
struct SceneState
{
    size_t movieCalls = 0;
    size_t entities = 0;
    int32_t channel = 0;
    size_t chatLines = 0;
    int32_t box = 0;
    size_t partyMembers = 0;
    size_t leagueMembers = 0;
    bool inLeague = false;
    hkvVec3 position;
    bool operator==(const SceneState&) const = default;
};

SceneState Observe()
{
    SceneState state;
    for (const VScaleformMovieInstance* movie : VScaleformManager::GlobalManager().GetMovies())
        state.movieCalls += movie->GetCallLog().size();
    if (const CObjectMng* objects = CObjectMng::GetInstance())
    {
        state.entities = objects->GetEntityCount();
        if (const CMyPlayer* me = objects->GetMyPlayer()) state.position = me->GetPosition();
    }
    state.channel = CPacketParser::ClientSocket().GetChannel();
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) state.chatLines = chat->GetLines().size();
    if (const MessageBoxDialog_cl* box = GetMessageBox()) state.box = box->GetCurrentBoxId();
    state.partyMembers = CParty::GetInstance().GetMemberCount();
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    state.inLeague = leagues.IsInLeague();
    state.leagueMembers = leagues.GetMembers().size();
    return state;
}

// The messages that have no field: empty, they are whole.
const std::set<std::string> kWholeWhenEmpty = {"receive_eSUB_CMD_LEAGUE_KICK", "receive_eSUB_CMD_MYROOM_EDIT_END"};

constexpr int32_t kCutShortChannel = 3;
constexpr int32_t kCutShortLeague = 31;
constexpr uint32_t kCutShortMember = 70;

// The player is in a league of two, on a channel other than the first: what a message applied would change.
STLeagueFullInfo CutShortLeague(uint32_t me)
{
    STLeagueFullInfo full;
    full.info.leagueId = kCutShortLeague;
    full.info.name = u"Reedfolk";
    full.info.masterId = static_cast<int32_t>(kCutShortMember);
    full.info.masterName = u"Ava";
    full.members.resize(2);
    full.members[0].charId = kCutShortMember;
    full.members[0].name = u"Ava";
    full.members[1].charId = me;
    full.members[1].name = u"Rowan";
    return full;
}

class PlaySceneCutShortTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowMessageBoxes();
        InstallLeagueManagerServices();
        CPacketParser::ClientSocket().SetChannel(kCutShortChannel);
        Testing::Payload(34, 7, CutShortLeague(CObjectMng::GetInstance()->GetMyPlayerID())).Deliver();
        ASSERT_TRUE(CLeagueManager::GetInstance().IsInLeague());
    }
    void TearDown() override
    {
        CLeagueManager::GetInstance().Reset();
        CLeagueManager::GetInstance().SetServices({});
        CPacketParser::ClientSocket().SetChannel(0);
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
};

TEST_F(PlaySceneCutShortTest, EveryHandlerAppliesNothingOfAMessageCutShort)
{
    Peer().ClearReceived();
    std::vector<std::string> applied;
    for (const PlaySceneDispatchRow& row : GetPlaySceneDispatchRows())
    {
        if (kWholeWhenEmpty.count(row.name)) continue;
        const SceneState before = Observe();
        Testing::Payload(row.main, row.sub).Deliver();
        if (!(Observe() == before)) applied.push_back(row.name);
    }
    EXPECT_EQ(applied, std::vector<std::string>{}) << "handlers that applied a message cut short";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<std::string> sent;
    for (const Testing::PeerMessage& message : Peer().Received())
        sent.push_back(std::to_string(message.Main()) + "/" + std::to_string(message.Sub()));
    EXPECT_EQ(sent, std::vector<std::string>{}) << "requests the cut-short messages sent";
}
} // namespace
