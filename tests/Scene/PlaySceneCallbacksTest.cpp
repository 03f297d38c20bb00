/*
 * Runs the answer callbacks and warp jobs that PlayScene hands out and checks what they leave
 * behind. The answer tests call a callback with a button number over a loopback connection, then
 * send a marker request, so the peer can tell an answer that sent a request from one that sent
 * none. The warp tests build on the same fixture and add a temporary data directory, one loaded
 * zone and, where needed, a Lua scene script, and they read the outcome from positions, log lines
 * and files the script writes. Party, script manager, zones and scene environment are shared by
 * the whole process, so they are reset around the tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisionApp.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/InGameUI.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/ClientStateFixture.h"
#include "tests/Support/SocketPump.h"
#include "tests/Support/TempDir.h"

namespace
{
using namespace std::chrono_literals;

TEST(PlaySceneCallbacksTest, OnlyTheFirstButtonOfAQuitBoxQuits)
{
    // Each pass gets an application of its own, because a wish to quit left by the first pass
    // would make the second one's EXPECT_FALSE fail. The pointer given to Vision refers to a local
    // of the loop body, so it is taken back before the body ends.
    for (const bool kickOut : {false, true})
    {
        VisionApp_cl application;
        Vision::SetApplication(&application);
        const PlayScene::AnswerCallback answer = PlayScene::MakeQuitAnswer(kickOut);
        // The callback returns true for each of the three buttons, so only WantsToQuit tells them
        // apart. The buttons that must not quit come first, since nothing here takes the wish back
        // once button 0 has set it.
        EXPECT_TRUE(answer(1));
        EXPECT_TRUE(answer(2));
        EXPECT_FALSE(application.WantsToQuit()) << "kick-out " << kickOut;
        EXPECT_TRUE(answer(0));
        EXPECT_TRUE(application.WantsToQuit()) << "kick-out " << kickOut;
        Vision::SetApplication(nullptr);
    }
}

TEST(PlaySceneCallbacksTest, ClosingPopupsAreKnownByTheirIds)
{
    size_t count = 0;
    const PlayScene::ClosingPopupRow* rows = PlayScene::GetClosingPopupRows(count);
    ASSERT_NE(rows, nullptr);
    // Pins the size of the table: a row added to or removed from the closing pop-ups has to be
    // matched here.
    EXPECT_EQ(count, 42u);
    for (const uint16_t id : {18204, 3029, 52416, 20003, 60260, 53154})
        EXPECT_TRUE(PlayScene::IsClosingPopup(id)) << id;
    // 20002 lies directly below the listed 20003, so the lookup has to compare whole ids and may
    // not work with ranges.
    for (const uint16_t id : {0, 511, 20002, 60203})
        EXPECT_FALSE(PlayScene::IsClosingPopup(id)) << id;
    // The close answer returns true whatever the button; 7 is not a button that the other answers
    // are tested with.
    EXPECT_TRUE(PlayScene::MakeCloseAnswer()(7));
}

// The answers as the server receives them, over loopback. After each answer a marker request (party leave)
// shows whether the answer sent anything before it.
class PlaySceneAnswerTest : public Testing::ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no answer is tried without a
        // connected peer.
        ASSERT_TRUE(ConnectPeer());
    }

    bool Pump(const std::function<bool()>& condition) { return Testing::PumpSocket(socket, condition); }

    // The request the answer sent, or nullopt when it sent none.
    std::optional<Testing::PeerMessage> Answer(const PlayScene::AnswerCallback& answer, int32_t button, bool& result)
    {
        // Drops what arrived earlier, so that the first message in the list is either the answer's
        // request or the marker.
        Peer().ClearReceived();
        result = answer(button);
        // The connection keeps the order of sending, so anything the answer sent reaches the peer
        // ahead of this request. Without it, an answer that sends nothing could not be told from
        // one whose request is still on its way.
        socket.send_eSUB_CMD_PARTY_LEAVE();
        if (!Peer().WaitFor(kMarkerMain, kMarkerSub)) return std::nullopt;
        const std::vector<Testing::PeerMessage> received = Peer().Received();
        // The first message decides. An accepted party invitation gives 18/2 followed by 18/5 and
        // returns the 18/2; a matching box that closed by itself gives 18/5 alone and returns
        // nullopt.
        if (received.empty() || (received[0].Main() == kMarkerMain && received[0].Sub() == kMarkerSub))
            return std::nullopt;
        return received[0];
    }

    static constexpr uint8_t kPartyEntrySub = 72;
    // Main and sub number under which the leave request arrives. An answer under test must not
    // send this pair itself, because Answer() would take its request for the marker.
    static constexpr uint8_t kMarkerMain = 18;
    static constexpr uint8_t kMarkerSub = 5;
};

TEST_F(PlaySceneAnswerTest, AcceptingAPartyMazeEntryNeedsAWeapon)
{
    Testing::InGameUI chat;
    const Testing::CharacterTables tables(Testing::WeaponItemRows(1001));
    chat.uiText.texts[55016] = u"Only the armed may pass";
    chat.uiText.Load();
    CObjectMng objects;
    // The same 5 is used as a member id below: leader 5 makes the local player the leader, leader
    // 6 leaves it an ordinary member.
    Testing::MakeLocalPlayer(objects, 5);
    CParty& party = CParty::GetInstance();
    // Without a local player a member who agrees answers no, and no line asks for a weapon.
    const struct
    {
        // The four rows walk the decision: an armed member agrees with 1, an unarmed member
        // answers 0 and is told why, an unarmed leader answers 0 without the line, and without a
        // player the answer is 0 as well.
        bool player;
        bool armed;
        bool leader;
        uint8_t answer;
        std::vector<std::u16string> chat;
    } cases[] = {{true, true, false, 1, {}},
                 {true, false, false, 0, {u"Only the armed may pass"}},
                 {true, false, true, 0, {}},
                 {false, false, false, 0, {}}};
    for (const auto& c : cases)
    {
        // The row without a player has to stay last. DestroyMyPlayer is not undone inside the
        // loop, so a later row would have no player whose weapon could be changed.
        if (c.player)
            objects.GetMyPlayer()->EquipChange(CharacterEquipmentModels::kWeaponSlot, c.armed ? 1001 : 0);
        else
            objects.DestroyMyPlayer();
        // The party is a singleton and still holds the members of the previous row, so it is built
        // anew for each one.
        party.DeleteParty();
        party.AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = 5});
        party.AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = 6});
        party.ChangePartyLeader(c.leader ? 5 : 6);
        // Leaves the lines of earlier rows out of the comparison; otherwise the weapon line of the
        // second row would still be found in the third, which expects none.
        chat.Skip();
        bool result = false;
        const auto sent = Answer(PlayScene::MakeEntryAnswer(false, 77), 0, result);
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->Sub(), kPartyEntrySub);
        Testing::PeerReader fields = sent->Reader();
        // The fields are read in the order they were written: first the 77 handed to
        // MakeEntryAnswer, then the byte that says yes or no.
        EXPECT_EQ(fields.U32(), 77u);
        EXPECT_EQ(fields.U8(), c.answer) << "armed " << c.armed;
        EXPECT_EQ(chat.Texts(), c.chat) << "leader " << c.leader << ", player " << c.player;
    }
    party.DeleteParty();
}

TEST_F(PlaySceneAnswerTest, AnswersSendTheRequestOfTheirButton)
{
    struct Case
    {
        const char* name;
        PlayScene::AnswerCallback answer;
        int32_t button;
        bool result;
        int32_t main; // 0: nothing sent
        int32_t sub;
        int32_t firstByte; // -1: not checked
    };
    // Party and force requests share their sub numbers and differ in the main one: accepting an
    // invitation is 18/2 or 46/2, accepting a matching 18/50 or 46/50. The returned value does not
    // say whether something was sent: a matching box closed with button 3 returns true and sends
    // nothing, an invitation that timed out with button 2 returns false and sends nothing.
    const Case cases[] = {
        {"party invitation accepted", PlayScene::MakeInvitationAnswer(false, 41, u"Ria"), 0, true, 18, 2, -1},
        {"party invitation declined", PlayScene::MakeInvitationAnswer(false, 41, u"Ria"), 1, true, 18, 8, -1},
        {"party invitation timed out", PlayScene::MakeInvitationAnswer(false, 41, u"Ria"), 2, false, 0, 0, -1},
        {"force invitation accepted", PlayScene::MakeInvitationAnswer(true, 41, u"Ria"), 0, true, 46, 2, -1},
        {"party matching accepted", PlayScene::MakeMatchingAnswer(false), 0, true, 18, 50, 1},
        {"party matching refused", PlayScene::MakeMatchingAnswer(false), 1, true, 18, 50, 0},
        {"party matching closed by itself", PlayScene::MakeMatchingAnswer(false), 3, true, 0, 0, -1},
        {"force matching accepted", PlayScene::MakeMatchingAnswer(true), 0, true, 46, 50, 1},
        {"maze creation confirmed", PlayScene::MakeMazeCreateAnswer(20101, 3), 0, true, 4, 65, -1},
        {"maze creation cancelled", PlayScene::MakeMazeCreateAnswer(20101, 3), 1, true, 0, 0, -1},
        {"friend invitation without a player", PlayScene::MakeFriendInvitationAnswer(u"Ria", 5), 0, false, 0, 0, -1},
        {"party maze entry refused", PlayScene::MakeEntryRefusalAnswer(false, 9), 0, true, 17, kPartyEntrySub, -1},
        {"party maze entry refusal dismissed", PlayScene::MakeEntryRefusalAnswer(false, 9), 1, true, 0, 0, -1},
        {"party maze entry declined", PlayScene::MakeEntryAnswer(false, 9), 1, true, 17, kPartyEntrySub, -1},
        {"party maze entry box closed by itself", PlayScene::MakeEntryAnswer(false, 9), 2, true, 0, 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bool result = false;
        const std::optional<Testing::PeerMessage> sent = Answer(c.answer, c.button, result);
        EXPECT_EQ(result, c.result);
        // Being an ASSERT, a mismatch here ends the test and the rows after it are not tried; the
        // trace above names the row that failed.
        ASSERT_EQ(sent.has_value(), c.main != 0);
        if (!sent) continue;
        EXPECT_EQ(sent->Main(), c.main);
        EXPECT_EQ(sent->Sub(), c.sub);
        // Only the matching rows look into the payload. Yes and no go out under the same number 50
        // there, so the first byte alone separates them.
        if (c.firstByte >= 0)
        {
            EXPECT_EQ(sent->Reader().U8(), c.firstByte);
        }
    }
}

// A maze portal warp with a real scene script: the script writes the portal id it was told into a file.
class PlayScenePortalWarpTest : public PlaySceneAnswerTest
{
protected:
    void SetUp() override
    {
        PlaySceneAnswerTest::SetUp();
        // Starts from a default environment, because the object is global and an earlier test may
        // have changed it.
        GetSceneEnvironment() = SceneEnvironment{};
        Vision::File.AddDataDirectory(root.Path());
        WorldResourceHandler::GetInstance().Reset();
        WorldResourceHandler::Zone zone;
        zone.fileName = "World/Zones/Zone_01.vzone";
        // The zone spans 0 to 1000 in x and y and -100 to 100 in z. Targets such as (500, 500, 0)
        // therefore lie inside it, and (5000, 500, 0) lies outside.
        zone.box = hkvAlignedBBox(hkvVec3(0, 0, -100), hkvVec3(1000, 1000, 100));
        // The state matters as much as the box: a target counts as reachable in the loaded zones
        // only.
        zone.state = WorldResourceHandler::kZoneLoaded;
        WorldResourceHandler::GetInstance().GetZones().push_back(zone);
    }
    void TearDown() override
    {
        GameScriptManager::GetInstance().UnloadSceneScript();
        WorldResourceHandler::GetInstance().Reset();
        Vision::File.RemoveDataDirectory(root.Path());
        GetSceneEnvironment() = SceneEnvironment{};
        // PlaySceneAnswerTest declares no TearDown of its own, so the one of ClientStateFixture is
        // called directly. It comes last, after everything this class added has been taken back.
        ClientStateFixture::TearDown();
    }
    void LoadScript(const std::string& text)
    {
        // The script is written below the temporary root and loaded by its relative path, which
        // resolves because SetUp registered that root as a data directory.
        root.Write("Scripts/Scene/Maze.lua", text);
        // An ASSERT in a helper returns from the helper only. The calling test goes on, although
        // it is marked as failed.
        ASSERT_TRUE(GameScriptManager::GetInstance().LoadSceneScript("Scripts/Scene/Maze.lua"));
    }

    // Another player in the maze, standing apart from the portal's target.
    CPlayer& OtherPlayer(CObjectMng& objects)
    {
        CPlayer* other = objects.CreatePlayer(hkvVec3(20, 30, 0), "Wren", 1, kOtherPlayerId, false, 0).GetPtr();
        // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions
        // that return void.
        EXPECT_NE(other, nullptr);
        return *other;
    }

    static constexpr uint32_t kOtherPlayerId = 77;
    Testing::TempDir root;
    PlayScene scene;
};

TEST_F(PlayScenePortalWarpTest, TheWarpMovesTheOthersAndTellsAListeningScript)
{
    const std::string written = root.File("moved.txt");
    // The path is put between Lua's long brackets, where a backslash is an ordinary character, so
    // a Windows path needs no escaping.
    LoadScript("function OnPortalMove(id)\n local f = io.open([[" + written +
               "]], 'w')\n f:write(tostring(id))\n f:close()\nend\n");
    const Testing::CharacterTables tables(Testing::WeaponItemRows(1001));
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 5);
    CPlayer& other = OtherPlayer(objects);
    // Gives her a run that is under way towards (400, 30). The warp has to end it as well as move
    // her, or her next move tick would carry her off again.
    other.SetMovePosition(400.0f, 30.0f);
    other.ChangeMotion(eMotion_Run, 1, 1);
    // The Make method only returns the job; the second pair of parentheses runs it at once.
    scene.MakeMazePortalWarpJob(hkvVec3(500, 500, 0), 90.0f, 3007)();
    EXPECT_EQ(other.GetPosition(), hkvVec3(500, 500, 0));
    // The pending position must follow the warp too, because it would otherwise still hold a point
    // of the old run.
    EXPECT_EQ(other.GetPendingPos(), hkvVec3(500, 500, 0));
    EXPECT_FLOAT_EQ(other.GetDestYaw(), 90.0f);
    EXPECT_FALSE(other.CheckMoveTick(0)) << "her run is over";
    EXPECT_EQ(other.m_sMotion, eMotion_Stand);
    EXPECT_EQ(root.Read("moved.txt"), "3007");
}

// The chaos aura of the maze is the first effect of the six that is not halted; a warp brings it along, lets it go
// and starts it again.
TEST_F(PlayScenePortalWarpTest, TheWarpBringsTheRunningChaosAuraAlongAndStartsItAgain)
{
    const Testing::CharacterTables tables(Testing::WeaponItemRows(1001));
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 5);
    // This collection is global, so the effects added here would be seen by later tests if the
    // Purge at the end did not remove them.
    VisParticleEffectCollection_cl& effects = VisParticleGroupManager_cl::GlobalManager().Instances();
    auto addAura = [&](const char* key, bool halted)
    {
        auto* effect = new VisParticleEffect_cl({}, hkvVec3(1, 1, 0), hkvVec3(), 0, 0);
        // The key is what UpdateChaosAura goes by, so it has to be set before the effect can count
        // as one of the six.
        effect->SetObjectKey(key);
        effect->SetHalted(halted);
        effects.Add(effect);
        return effect;
    };
    VisParticleEffect_cl* running = addAura("EF_Aura_ChaosParticle_02", false);
    VisParticleEffect_cl* halted = addAura("EF_Aura_ChaosParticle_05", true);
    // Both effects are moved to the player, but only the running one gives its name to the scene,
    // and the warp below relies on that name.
    scene.UpdateChaosAura(true);
    EXPECT_EQ(scene.GetAuraEffectName(), "EF_Aura_ChaosParticle_02") << "a halted one later in the list is no aura";
    EXPECT_EQ(halted->GetPosition(), running->GetPosition()) << "both come to the player";

    // With both effects halted, being halted no longer tells them apart; the name picked by
    // UpdateChaosAura still does. It also lets the check on IsHalted show that the warp started
    // the effect again.
    running->SetHalted(true);
    scene.MakeMazePortalWarpJob(hkvVec3(500, 500, 0), 0.0f, 3007)();
    EXPECT_EQ(running->GetPosition(), hkvVec3(500, 500, 0));
    EXPECT_FALSE(running->IsHalted());
    EXPECT_EQ(running->GetRestartCount(), 1);
    EXPECT_NE(halted->GetPosition(), hkvVec3(500, 500, 0));
    EXPECT_EQ(halted->GetRestartCount(), 0);
    effects.Purge();
}

TEST_F(PlayScenePortalWarpTest, AScriptWithoutTheFunctionIsNotCalled)
{
    Testing::LogCapture& log = CaptureLog();
    LoadScript("entered = 0\n");
    scene.MakeMazePortalWarpJob(hkvVec3(500, 500, 0), 0.0f, 3007)();
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("ExecuteSceneFunction"), std::string::npos) << line;
    // Shows that the warp ran to its end. Without this line, a job that stopped early would pass
    // the loop above simply by logging nothing.
    EXPECT_TRUE(log.Contains("Warp Complete: The portal id is 3007, Complete the warp portal in maze"));
}

TEST_F(PlayScenePortalWarpTest, AWarpOutsideTheLoadedZonesIsReportedAndLeavesTheOthers)
{
    const Testing::CharacterTables tables(Testing::WeaponItemRows(1001));
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 5);
    const CPlayer& other = OtherPlayer(objects);
    // x = 5000 is beyond the zone's edge at 1000, so no loaded zone contains the target.
    scene.MakeMazePortalWarpJob(hkvVec3(5000, 500, 0), 0.0f, 3007)();
    EXPECT_EQ(other.GetPosition(), hkvVec3(20, 30, 0));
    const auto report = Peer().WaitFor(1, 8);
    ASSERT_TRUE(report.has_value());
    Testing::PeerReader fields = report->Reader();
    EXPECT_EQ(fields.U8(), 2);
    // rfind with start position 0 matches at the very beginning only, which makes it a test for a
    // prefix; the name that follows is left open.
    EXPECT_EQ(fields.Str().rfind("Player Relocate Failed Map : 0, Name : ", 0), 0u);
}

TEST_F(PlayScenePortalWarpTest, ScenesScriptsThatDoNotRunAreRefused)
{
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    EXPECT_FALSE(scripts.LoadSceneScript("Scripts/Scene/Missing.lua"));
    // A function statement without a name is a syntax error in Lua, so this script fails while it
    // is being loaded.
    root.Write("Scripts/Scene/Broken.lua", "function (\n");
    EXPECT_FALSE(scripts.LoadSceneScript("Scripts/Scene/Broken.lua"));
    EXPECT_FALSE(scripts.HasSceneScript());
    // This one loads, since the body is only compiled; error() is raised when the function is
    // called. That separates a failed load from a failed call.
    LoadScript("function OnPortalMove(id) error('no') end\n");
    EXPECT_FALSE(scripts.ExecuteSceneFunction("OnPortalMove", {1}));
    EXPECT_TRUE(scripts.HasSceneFunction("OnPortalMove")) << "a failed call leaves the script usable";
}

TEST_F(PlayScenePortalWarpTest, AnEventBoxTriggerReachesTheScenesSectorEventFunction)
{
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    const std::string written = root.File("sector.txt");
    const struct
    {
        const char* name;
        std::string script;
        bool loaded;
        const char* written;
        // Having no scene script is not an error, so the first row expects only the reporting
        // line. A loaded script that lacks the function, or whose function fails, adds the error
        // line.
        bool error;
    } cases[] = {
        {"no scene script", "", false, "", false},
        {"the function gets the four values",
         "function OnTriggerSectorEvent(a, b, id, on)\n local f = io.open([[" + written +
             "]], 'w')\n f:write(a .. ' ' .. b .. ' ' .. id .. ' ' .. on)\n f:close()\nend\n",
         true, "0 0 900 1", false},
        {"without the function", "entered = 0\n", true, "", true},
        {"a failing function", "function OnTriggerSectorEvent() error('no') end\n", true, "", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the script of the row before. The row without a script would otherwise depend on
        // its place in the table.
        scripts.UnloadSceneScript();
        // Empties the file, because the rows after the successful one expect nothing written and
        // would still find its "0 0 900 1".
        root.Write("sector.txt", "");
        if (c.loaded) LoadScript(c.script);
        Testing::LogCapture& log = CaptureLog();
        scripts.ExecuteEventBoxTrigger(0, 0, 900, 1);
        EXPECT_TRUE(log.Contains("Lua Reporting : ExecuteEventBoxTrigger( 0, 0, 900, 1 )"));
        EXPECT_EQ(log.Contains("Lua Error : ExecuteEventBoxTrigger( 0, 0, 900, 1 )"), c.error);
        EXPECT_EQ(root.Read("sector.txt"), c.written);
    }
}

TEST_F(PlayScenePortalWarpTest, TheLocalPlayerStandsAtTheTargetWithItsReportsResumed)
{
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 5);
    CMyPlayer& player = *objects.GetMyPlayer();
    player.SetMoving(true);
    // Runs the zone warp first and the portal warp second, with the same expectations except for
    // the event box. The targets differ, x = 300 and then 600, so the second pass cannot pass on
    // the position left by the first.
    for (const bool portal : {false, true})
    {
        // Turns the player back to 0, as the 45 degrees of the first pass would already satisfy
        // the check of the second.
        player.SetYaw(0.0f);
        const hkvVec3 target(portal ? 600.0f : 300.0f, 400.0f, 0.0f);
        // Puts the player into the state a warp has to undo: reports held back and server control
        // at 0. The job must set both again, or the player would stay silent at the target.
        player.MoveReport().SetAllowed(false);
        player.Status().WorldState().SetServerControl(0);
        player.LocalEventBoxes().SetPortalBoxId(12);
        portal ? scene.MakeMazePortalWarpJob(target, 45.0f, 3007)() : scene.MakeZoneWarpJob(target, 45.0f)();
        EXPECT_EQ(player.GetPosition(), target) << "portal " << portal;
        EXPECT_EQ(player.GetPendingPos(), target);
        EXPECT_FALSE(player.IsMoving());
        EXPECT_TRUE(player.MoveReport().IsAllowed());
        EXPECT_EQ(player.Status().WorldState().GetServerControl(), 1) << "the server's stops move it again";
        // The box id was set to 12 in both passes: the zone warp resets it to -1, the portal warp
        // leaves the 12.
        EXPECT_EQ(player.LocalEventBoxes().GetPortalBoxId(), portal ? 12 : -1)
            << "a portal warp keeps the event box the player stands in";
        EXPECT_FLOAT_EQ(player.GetYaw(), 45.0f) << "facing the direction";
    }
}
} // namespace
