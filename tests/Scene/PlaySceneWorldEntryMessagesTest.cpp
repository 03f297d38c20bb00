// The world entry messages in the play scene: a world entry on this server changes the world by the id in its
// world key, one on another server only connects there (and only to a configured server), a refusal changes
// nothing; the maze portals open and close, the warp countdown shows and clears, and the re-entry handshake
// holds the packet flow until the character's data is loaded or five seconds have passed; a trip the teleport
// list asked for has the teleport item's slot drawn again, and a warp closes the list.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// The re-entry tests rely on this id: a reply naming world 2 means the same world, one naming
// world 3 a change.
constexpr int16_t kEntryStartDistrict = 2;
constexpr int32_t kEntryPortal = 31;
constexpr int32_t kEntryPlainBox = 32;
constexpr uint16_t kCompanionsDismissedText = 21534;

// The collision notifications the scene manager raised for boxes.
struct EntryCollisionRecorder : IVisCallbackHandler_cl
{
    // Counts calls without looking at the data, so tests compare the count before and after a
    // message.
    void OnHandleCallback(IVisCallbackDataObject_cl*) override { ++calls; }
    int32_t calls = 0;
};

// The tests work on singletons and static members that outlive a test. SetUp records the connect
// purpose and the zone as baselines, and TearDown puts the shared state back before the base
// fixture goes down.
class PlaySceneWorldEntryMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        EnterDistrict(kEntryStartDistrict);
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        ServerPeerCheck::GetInstance().AddConfiguredHost("127.0.0.1");
        scenes.Init();
        uiText.texts = {{kCompanionsDismissedText, u"Your supporters went home"}};
        uiText.Load();
        // Taken after the base SetUp, so this is the purpose of the connection the fixture made. A
        // different value later means that a message caused a new connection.
        purposeBefore = socket.GetConnectPurpose();
        zoneBefore = WorldResourceHandler::GetInstance().m_zoneId;
        VGamePlugInSceneManager::GetInstance().OnCollisionEventObjectCallBack.RegisterCallback(&collisions);
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture, so it has to leave the callback list before the
        // fixture is destroyed.
        VGamePlugInSceneManager::GetInstance().OnCollisionEventObjectCallBack.DeregisterCallback(&collisions);
        // A test that reached purpose 4 left the socket on another connection; connecting with the
        // old purpose restores the baseline.
        if (socket.GetConnectPurpose() != purposeBefore)
            socket.ConnectGame("127.0.0.1", Peer().Port(), 0, purposeBefore, false);
        socket.SetPacketLock(0);
        CBattleOperationManager::GetInstance().Release();
        BattleArenaMatchState::GetInstance().Reset();
        CHelperDatacontroller::GetInstance().ClearSummonedHelpers();
        CQuestMgr::GetInstance().SetHiddenQuestDeferred(false);
        // A static member, so a portal position set by one test would carry over into the next.
        CMover::m_vGateOrPortalPos = hkvVec3();
        scenes.Deinit();
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        PlaySceneFixture::TearDown();
    }
    // Builds the reply of message 4/2. A result of 0 accepts the entry and another value refuses
    // it; reconnect 1 sends the player to the server at host, 0 keeps the current connection. The
    // port is the test peer's in either case, so a permitted connection finds a listener.
    STWorldEnterReply WorldEnter(int16_t worldId, uint8_t channel, uint8_t reconnect, int32_t result,
                                 const std::string& host) const
    {
        STWorldEnterReply reply;
        // The key holds the world id in bits 32 to 47 and the channel in bits 24 to 31. World 3 on
        // channel 6 gives 0x7F00000306001234; the filler at both ends shows up if a reader takes
        // too many bits. Going through uint16_t keeps a negative id from spreading its sign over
        // the upper bits.
        STServerEnterInfo& server = reply.enter.head;
        // The top byte is no channel: only bits 24 to 31 of the low half name it.
        server.worldKey =
            (int64_t{0x7F} << 56) | (int64_t{static_cast<uint16_t>(worldId)} << 32) | (int64_t{channel} << 24) | 0x1234;
        server.serverAddress = host;
        server.serverPort = Peer().Port();
        server.position.worldId = worldId;
        server.position.position = {10.0f, 20.0f, 30.0f};
        server.position.direction = 45.0f;
        reply.enter.reconnect = reconnect;
        reply.enter.result = result;
        // The reconnect test sets the player's intro camera request to 0 and expects this 1 to
        // arrive there.
        reply.introCamera = 1;
        reply.pvpFlag = 1;
        return reply;
    }
    // True only when the pending change leads to the loading scene; a change to another scene, or
    // a loading scene that cannot be found, gives false.
    bool LoadingIsPending() const
    {
        const SceneInterface* loading = scenes.GetScene("LoadingScene");
        return loading && scenes.IsChangePending() && scenes.GetPendingKey() == loading->GetKey();
    }
    // Sets up what a world entry has to end: an operation with a member, its battle HUD, and an
    // arena match in the playing phase. An accepted entry clears them, so tests that loop call
    // this again for each case.
    void StartBattleOperation()
    {
        CBattleOperationManager& operations = CBattleOperationManager::GetInstance();
        operations.ReceiveOperationInfo(OperationInfo{{}, {OperationMemberInfo{.memberId = 7}}});
        operations.ShowBattleHud();
        BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhasePlaying);
    }
    // The scene manager takes ownership of the box; the returned pointer is for looking at it and
    // must not be deleted.
    VEventBox* AddBox(int32_t id, int32_t type, const hkvVec3& min, const hkvVec3& max)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_type = type;
        box->m_id = id;
        // Opening a portal sets 0 and closing sets 1, so a 3 that is still there proves that a
        // message left the box alone.
        box->m_effectType = 3;
        box->m_box = hkvAlignedBBox(min, max);
        return VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // Counts the matching lines in the whole chat log, which keeps growing, so callers subtract an
    // earlier count. Without a chat dialog the result is 0.
    size_t CompanionLines() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        size_t count = 0;
        if (chat)
            for (const auto& line : chat->GetLines())
                count += line.text == u"Your supporters went home" ? 1 : 0;
        return count;
    }

    SceneManager& scenes = SceneManager::GetInstance();
    Testing::UITextRows uiText;
    EntryCollisionRecorder collisions;
    int32_t purposeBefore = 0;
    // The zone a world change hands to the world resource handler, as it was before the message.
    int32_t zoneBefore = 0;
};

TEST_F(PlaySceneWorldEntryMessagesTest, AReconnectConnectsWithoutPlacementAndEndsTheBattleOperation)
{
    const struct
    {
        const char* name;
        std::string host;
        bool connects;
    } cases[] = {
        {"a configured server", "127.0.0.1", true},
        {"a server outside the configuration", "10.1.2.3", false},
        {"a malformed server", "127.0.0.1;rm", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case ended the operation, so it has to run again for this case to show that
        // the entry ends it.
        StartBattleOperation();
        // Back to 0, so that the 1 expected below comes from this case's reply and not from the
        // one before.
        player->Directing().SetIntroCameraRequest(0);
        const hkvVec3 before = player->GetPosition();
        // Reconnect is 1 and the result 0 in all three cases; the host alone decides whether a
        // connection is made.
        const STWorldEnterReply reply = WorldEnter(3, 6, 1, 0, c.host);
        Payload(4, 2, reply).Deliver();
        // The purpose becomes 4 when the client connects to the named server. For the two rejected
        // hosts it must keep its old value.
        EXPECT_EQ(socket.GetConnectPurpose(), c.connects ? 4 : purposeBefore);
        EXPECT_EQ(socket.GetWorldKey(), reply.enter.head.worldKey) << "the world keys are stored all the same";
        EXPECT_EQ(WorldResourceHandler::GetInstance().m_zoneId, zoneBefore) << "no world change";
        EXPECT_FALSE(LoadingIsPending()) << "no scene change";
        EXPECT_EQ(player->GetPosition(), before) << "no placement";
        EXPECT_FALSE(CBattleOperationManager::GetInstance().HasMembers());
        EXPECT_FALSE(CBattleOperationManager::GetInstance().IsBattleHudShown());
        EXPECT_EQ(BattleArenaMatchState::GetInstance().GetMatchingPhase(), 0) << "the finished arena match ends";
        EXPECT_EQ(player->Directing().GetIntroCameraRequest(), 1) << "the intro camera waits for the arrival";
        // Undoes the connection before the next case, whose check would otherwise find the 4 left
        // by this one.
        if (socket.GetConnectPurpose() != purposeBefore)
            socket.ConnectGame("127.0.0.1", Peer().Port(), 0, purposeBefore, false);
    }
}

TEST_F(PlaySceneWorldEntryMessagesTest, AnEntryOnThisServerChangesToTheWorldOfItsKeyAndItsChannel)
{
    // The two ids sit on either side of the border: 19999 is still a district, 20000 already a
    // maze. The kind decides whether hidden quests are deferred and whether the companions are
    // sent home.
    const struct
    {
        const char* name;
        int16_t worldId;
        int32_t zoneKind;
        bool questsDeferred;
        size_t companionLines;
    } cases[] = {
        {"the last district", 19999, GameWorldManager::kDistrict, true, 0},
        {"the first maze", 20000, GameWorldManager::kMaze, false, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CQuestMgr::GetInstance().SetHiddenQuestDeferred(false);
        // Set for each case, because the maze entry empties the list and the district case needs a
        // helper that can stay.
        CHelperDatacontroller::GetInstance().SetFriendHelper({901, 10, u"Pip", kMateId});
        const size_t companionLinesBefore = CompanionLines();
        StartBattleOperation();
        // Reconnect 0 keeps the player on this server, so the handler goes through a world change
        // and not a connection.
        Payload(4, 2, WorldEnter(c.worldId, 5, 0, 0, "127.0.0.1")).Deliver();
        const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        EXPECT_EQ(world.m_zoneId, c.worldId);
        EXPECT_EQ(world.m_zoneKind, c.zoneKind);
        EXPECT_EQ(world.m_targetWorldIndex, c.worldId) << "the loading scene loads the new world";
        EXPECT_EQ(world.m_targetWorldKind, c.zoneKind);
        EXPECT_EQ(socket.GetChannel(), 5) << "bits 24 to 31 of the world key";
        EXPECT_EQ(socket.GetConnectPurpose(), purposeBefore) << "no reconnect";
        EXPECT_TRUE(LoadingIsPending()) << "through the loading scene";
        EXPECT_EQ(CQuestMgr::GetInstance().IsHiddenQuestDeferred(), c.questsDeferred);
        EXPECT_EQ(CompanionLines() - companionLinesBefore, c.companionLines);
        // One comparison covers both cases: in the district no line is expected and the list must
        // not be empty; in the maze one line is expected and the list must be empty.
        EXPECT_EQ(CHelperDatacontroller::GetInstance().GetFriendHelpers().empty(), c.companionLines == 1)
            << "the supporters do not follow into a maze";
        EXPECT_FALSE(CBattleOperationManager::GetInstance().HasMembers());
        // Drops the pending change to the loading scene. Otherwise the second case would find it
        // pending without having caused it.
        scenes.Deinit();
        scenes.Init();
    }
}

TEST_F(PlaySceneWorldEntryMessagesTest, ARefusedEntryChangesNothing)
{
    StartBattleOperation();
    const int64_t keyBefore = socket.GetWorldKey();
    // The host is configured and reconnect is 1, so this entry would connect if its result were 0.
    // The 5 is what stops it.
    Payload(4, 2, WorldEnter(3, 6, 1, 5, "127.0.0.1")).Deliver();
    EXPECT_EQ(socket.GetWorldKey(), keyBefore);
    EXPECT_EQ(socket.GetConnectPurpose(), purposeBefore);
    EXPECT_EQ(WorldResourceHandler::GetInstance().m_zoneId, zoneBefore) << "no world change";
    EXPECT_FALSE(LoadingIsPending());
    EXPECT_TRUE(CBattleOperationManager::GetInstance().HasMembers());
    CObjectMng::GetInstance()->SetPvPFlag(0);
}

TEST_F(PlaySceneWorldEntryMessagesTest, APortalOpensAndClosesAndAnExitPortalIsRemembered)
{
    VEventBox* portal = AddBox(kEntryPortal, VEventBox::kPortal, hkvVec3(1000, 1000, 0), hkvVec3(1100, 1100, 100));
    VEventBox* plain = AddBox(kEntryPlainBox, VEventBox::kCommonPosition, hkvVec3(2000, 0, 0), hkvVec3(2100, 100, 100));
    // The second field opens (1) or closes (0), and the third marks the exit portal of the maze.
    // The plain box goes first, while no portal has been opened yet, so the remembered id must
    // still be -1.
    Payload(4, 9, STWarpEnableInfo{kEntryPlainBox, 1, 0}).Deliver();
    EXPECT_EQ(plain->GetEffectType(), 3) << "a box that is no portal is left alone";
    EXPECT_EQ(scene.m_lastEnabledPortalId, -1);

    Payload(4, 9, STWarpEnableInfo{kEntryPortal, 1, 0}).Deliver();
    EXPECT_EQ(portal->GetEffectType(), 0);
    EXPECT_EQ(scene.m_lastEnabledPortalId, kEntryPortal);
    // Opening copies the portal's position into the static guide position of the mover; the
    // closing message below sets it back to zero.
    EXPECT_EQ(CMover::m_vGateOrPortalPos, portal->GetPosition()) << "the player is guided to it";
    EXPECT_FALSE(portal->CheckState(0x1)) << "the player does not stand in it";

    Payload(4, 9, STWarpEnableInfo{kEntryPortal, 0, 0}).Deliver();
    EXPECT_EQ(portal->GetEffectType(), 1);
    EXPECT_EQ(CMover::m_vGateOrPortalPos, hkvVec3());

    // Sent right after the closing message, so the look is 1 beforehand. Marked as the exit, the
    // portal keeps that 1 where an ordinary opening would set 0.
    Payload(4, 9, STWarpEnableInfo{kEntryPortal, 1, 1}).Deliver();
    EXPECT_EQ(scene.m_exitPortalId, kEntryPortal);
    EXPECT_TRUE((scene.GetSceneFlags() & PlayScene::kMazeEndExitPortalMade) != 0);
    EXPECT_EQ(portal->GetEffectType(), 1) << "the exit portal keeps its look until the maze ends";
    // The counter covers all four messages: the player was never inside the portal, so opening it
    // must not raise a collision.
    EXPECT_EQ(collisions.calls, 0);
}

TEST_F(PlaySceneWorldEntryMessagesTest, APortalOpenedUnderThePlayerTakesItOnceAndOnlyInAPartyOrAForce)
{
    // The party case has to run first: the second case deletes the party, and the loop does not
    // make a new one.
    const struct
    {
        const char* name;
        bool party;
        int32_t collisions;
    } cases[] = {
        {"in a party", true, 1},
        {"alone", false, 0},
    };
    int32_t id = kEntryPortal;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (!c.party) CParty::GetInstance().DeleteParty();
        // The middle of the box in x and y, on its lower face in z. The player is placed before
        // the message, so the portal opens around it.
        player->SetPosition(hkvVec3(1050, 1050, 0));
        // The id is raised first, giving 32 and then 33, so each message finds the box of its own
        // case and not the earlier one.
        VEventBox* portal = AddBox(++id, VEventBox::kPortal, hkvVec3(1000, 1000, 0), hkvVec3(1100, 1100, 100));
        const int32_t before = collisions.calls;
        Payload(4, 9, STWarpEnableInfo{id, 1, 0}).Deliver();
        // The repeated message must not raise a second collision, since the player is already
        // noted as standing inside.
        Payload(4, 9, STWarpEnableInfo{id, 1, 0}).Deliver();
        // The bit for standing inside is set in both cases. Being alone holds back the collision,
        // not the bit.
        EXPECT_TRUE(portal->CheckState(0x1));
        EXPECT_EQ(collisions.calls - before, c.collisions);
    }
}

TEST_F(PlaySceneWorldEntryMessagesTest, AReentryIntoTheSameWorldLocksPacketsUntilTheSyncOrFiveSeconds)
{
    // An inactive scene ignores message 3/34, so without activation no lock would be taken.
    ASSERT_EQ(scene.ActivateScene(), 0);
    Vision::GetTimer()->SetTime(100.0f);
    STEnterGameServerResult same;
    same.position.worldId = kEntryStartDistrict;
    const struct
    {
        const char* name;
        bool bySync;
        float waited;
    } cases[] = {
        {"the sync message", true, 0.0f},
        {"the deadline", false, 5.1f},
    };
    // Both ways of ending the wait must leave the same result: the lock open, the deadline at 0,
    // and one 4/6 and one 3/49 request sent.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Sets the clock back for each case, as the first leaves it at 104.9. The deadline is the
        // current time plus five seconds: 100 + 5 = 105.
        Vision::GetTimer()->SetTime(100.0f);
        // Requests add up over the cases, so the checks compare with these counts and not with
        // fixed numbers.
        const size_t readyBefore = CountRequests(4, 6);
        const size_t infoBefore = CountRequests(3, 49);
        Payload(3, 34, same).Deliver();
        EXPECT_EQ(socket.GetPacketLock(), 1);
        EXPECT_FLOAT_EQ(scene.m_dbLoadDeadline, 105.0f);
        // A tenth of a second before the deadline: the update must neither unlock nor send the
        // requests.
        Vision::GetTimer()->SetTime(104.9f);
        scene.DoUpdateScene(0.1f);
        EXPECT_EQ(socket.GetPacketLock(), 1) << "still waiting";
        if (c.bySync)
            Payload(3, 48).Deliver();
        else
        {
            // 100 + 5.1 = 105.1 lies past the deadline of 105, so this update has to end the wait
            // without a sync message.
            Vision::GetTimer()->SetTime(100.0f + c.waited);
            scene.DoUpdateScene(0.1f);
        }
        EXPECT_EQ(socket.GetPacketLock(), 0);
        EXPECT_EQ(scene.m_dbLoadDeadline, 0.0f);
        EXPECT_EQ(CountRequests(4, 6), readyBefore + 1);
        EXPECT_EQ(CountRequests(3, 49), infoBefore + 1);
    }
    // The timer is shared with other tests, which should not inherit a time past 100 seconds.
    Vision::GetTimer()->SetTime(0.0f);
}

TEST_F(PlaySceneWorldEntryMessagesTest, AReentryIntoAnotherWorldChangesToItAndARefusalOrAnInactiveSceneDoNothing)
{
    STEnterGameServerResult other;
    other.position.worldId = 3;
    // Sent before the scene is activated. The same reply is accepted at the end of the test, so
    // its content is not what holds it back here.
    Payload(3, 34, other).Deliver();
    EXPECT_EQ(WorldResourceHandler::GetInstance().m_zoneId, zoneBefore) << "an inactive scene ignores it";
    // A sync with no handshake waiting must not send the request for the character's information.
    Payload(3, 48).Deliver();
    EXPECT_EQ(CountRequests(3, 49), 0u);

    ASSERT_EQ(scene.ActivateScene(), 0);
    // Flag and result refuse independently. The first message carries only the flag, the second
    // only the result, so each is shown to be enough.
    STEnterGameServerResult refused = other;
    refused.flag = 1;
    Payload(3, 34, refused).Deliver();
    refused.flag = 0;
    refused.result = 2;
    Payload(3, 34, refused).Deliver();
    EXPECT_EQ(WorldResourceHandler::GetInstance().m_zoneId, zoneBefore);

    Payload(3, 34, other).Deliver();
    EXPECT_EQ(WorldResourceHandler::GetInstance().m_zoneId, 3);
    EXPECT_TRUE(LoadingIsPending());
    // The lock belongs to a re-entry into the same world. A change of world goes through the
    // loading scene and leaves the packets flowing.
    EXPECT_EQ(socket.GetPacketLock(), 0);
}
} // namespace

namespace
{
// The warp message carries a signed player id, hence the casts where this one is sent.
constexpr uint32_t kWarpedPlayerId = 7001;

// Another player's warp places it at once, turned to the message's yaw; outside a battle operation a zone that has
// not streamed in is asked for under it, during one the zone is left as it is.
TEST_F(PlaySceneWorldEntryMessagesTest, AnotherPlayersWarpPlacesItAndStreamsItsZoneOnlyOutsideBattleOperations)
{
    ASSERT_EQ(scene.ActivateScene(), 0);
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    WorldResourceHandler::Zone east;
    east.fileName = "World/Zones/East.vzone";
    // The box contains the warp target: 500 lies between 400 and 600 in x and y, and 0 between -50
    // and 150 in z.
    east.box.set({400, 400, -50}, {600, 600, 150});
    const struct
    {
        const char* name;
        bool battleOperation;
        int32_t zoneState;
    } cases[] = {
        {"outside battle operations", false, WorldResourceHandler::kZoneLoading},
        {"in a battle operation", true, WorldResourceHandler::kZoneUnloaded},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Replaces the list with a fresh copy, so the loading state left by the first case does
        // not reach the second.
        zones.GetZones().assign(1, east);
        if (c.battleOperation)
            CBattleOperationManager::GetInstance().ReceiveOperationInfo(
                OperationInfo{{}, {OperationMemberInfo{.memberId = 3}}});
        CPlayer* other =
            CObjectMng::GetInstance()->CreatePlayer(hkvVec3(0, 0, 0), "Wren", 1, kWarpedPlayerId, false, 0).GetPtr();
        ASSERT_NE(other, nullptr);
        const hkvVec3 target(500, 500, 0);
        // The leading 0 is the result that accepts the warp; the position and a yaw of 90 follow.
        Payload(4, 8,
                STWorldWarpResult{static_cast<int32_t>(kWarpedPlayerId), {0, {target.x, target.y, target.z}, 90.0f}})
            .Deliver();
        EXPECT_EQ(other->GetPosition(), target);
        EXPECT_EQ(zones.GetZones()[0].state, c.zoneState);
        EXPECT_FALSE(scene.IsZoneLoadingDelayed()) << "the local player's screen stays as it is";
        // The next case creates a player with the same id, so this one has to go first. The
        // operation is reset too, as its member would otherwise count for later warps.
        CObjectMng::GetInstance()->DestroyPlayer(kWarpedPlayerId);
        CBattleOperationManager::GetInstance().Reset();
    }
    zones.GetZones().clear();
}

// The local player's warp in a maze of kind 5 or 11 tells the world manager whether it landed inside box 1001; in
// other mazes the flag stays as it was. The player is no longer guided to the gate it was heading for.
TEST_F(PlaySceneWorldEntryMessagesTest, TheLocalWarpNotesBox1001InTheMazeKindsThatAskIt)
{
    // The local player's warp runs through the screen fade, which is a modifier of the main
    // camera, so the camera must exist before the message.
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    WorldResourceHandler::Zone everywhere;
    everywhere.fileName = "World/Zones/All.vzone";
    // The zone is already loaded and reaches from -5000 to 5000, so it contains each target and
    // the warp does not have to wait for streaming.
    everywhere.box.set({-5000, -5000, -500}, {5000, 5000, 500});
    everywhere.state = WorldResourceHandler::kZoneLoaded;
    // Box 1001 spans 0 to 100 on each axis. The point (50, 50, 10) is inside and (500, 500, 10) is
    // not. The third case lands inside as well but expects false, because a maze of kind 3 leaves
    // the flag untouched.
    const struct
    {
        const char* name;
        uint16_t mazeId;
        uint8_t kind;
        hkvVec3 target;
        bool inside;
    } cases[] = {
        {"kind 5, inside", 20005, 5, hkvVec3(50, 50, 10), true},
        {"kind 11, outside", 20011, 11, hkvVec3(500, 500, 10), false},
        {"kind 3 does not ask", 20003, 3, hkvVec3(50, 50, 10), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterMaze(c.mazeId, c.kind);
        zones.GetZones().assign(1, everywhere);
        AddBox(1001, VEventBox::kCommonPosition, hkvVec3(0, 0, 0), hkvVec3(100, 100, 100));
        // The first case leaves the flag true, and the kind 3 case would keep that value.
        GameWorldManager::GetInstance().SetInsideBox1001(false);
        // A position other than zero, so that the clearing at the end of the warp can be seen.
        CMover::m_vGateOrPortalPos = hkvVec3(1, 2, 3);
        Payload(4, 8,
                STWorldWarpResult{static_cast<int32_t>(player->GetObjectId()),
                                  {0, {c.target.x, c.target.y, c.target.z}, 90.0f}})
            .Deliver();
        // The warp runs in the fade's dark moment.
        auto* fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
        // Twelve steps of 0.1 make 1.2 seconds. The fade is advanced first, then the scene, and
        // the fade is skipped once it is no longer active.
        for (int32_t frame = 0; frame < 12; ++frame)
        {
            if (fade->IsActive()) fade->Update(0.1f);
            scene.DoUpdateScene(0.1f);
        }
        EXPECT_EQ(player->GetPosition(), c.target);
        EXPECT_EQ(GameWorldManager::GetInstance().IsInsideBox1001(), c.inside);
        EXPECT_EQ(CMover::m_vGateOrPortalPos, hkvVec3());
    }
    zones.GetZones().clear();
    CLogicCamera_cl::RemoveMainCamera();
}
} // namespace

namespace
{
// Used both as the row id in the episode table and as the key of the tracked entry.
constexpr uint32_t kTrackedEpisode = 9100;

// A maze warp through a portal moves the quest tracker's route on that leads through it, whether the portal plays
// its directing first or not; a refused warp tells the tracker nothing.
TEST_F(PlaySceneWorldEntryMessagesTest, AMazeWarpTellsTheQuestTrackerOfItsPortal)
{
    EnterMaze(20007, 3);
    tb_Quest_Episode episode{};
    episode.id = kTrackedEpisode;
    // The row has to be in the table before AddEpisode is asked for the episode by its id.
    characterTables->ReplaceTable("tb_Quest_Episode", std::vector<tb_Quest_Episode>{episode});
    ASSERT_NE(CQuestMgr::GetInstance().AddEpisode(kTrackedEpisode, CQuestMgr::kEpisodeProgress), nullptr);
    AddBox(kEntryPortal, VEventBox::kPortal, hkvVec3(0, 0, 0), hkvVec3(10, 10, 10));
    AddBox(kEntryPlainBox, VEventBox::kCommonPosition, hkvVec3(20, 0, 0), hkvVec3(30, 10, 10));
    QuestAlramDialog_cl* tracker = FindDialog<QuestAlramDialog_cl>();
    ASSERT_NE(tracker, nullptr);
    QuestAlram& tracked = tracker->AddTrackedEntry(kTrackedEpisode, 1);
    // Each step says whether it is a warp and through which box. The first step names the plain
    // box on purpose: if the refused warp were reported to the tracker, it would match this step
    // and move the index to 1.
    tracked.SetPath({{true, {QuestNaviWarp::kPortal, kEntryPlainBox}},
                     {true, {QuestNaviWarp::kPortal, kEntryPortal}},
                     {false, {}}});
    // The portal is named by its box id, and the target lies away from both boxes.
    const auto mazeWarp = [](int32_t portalId) {
        Payload(4, 14, STWorldWarpMazeResult{portalId, {0, {500.0f, 500.0f, 0.0f}, 90.0f}, 0}).Deliver();
    };
    mazeWarp(kEntryPlainBox);
    EXPECT_EQ(tracked.GetStepIndex(), 0u) << "a box that is no portal refuses the warp";
    // A new path whose first step is the real portal. The accepted warp completes that step, so
    // the index goes from 0 to 1.
    tracked.SetPath({{true, {QuestNaviWarp::kPortal, kEntryPortal}}, {false, {}}});
    mazeWarp(kEntryPortal);
    EXPECT_EQ(tracked.GetStepIndex(), 1u);
    tracker->ClearAllAlram();
    // The quest manager is a singleton; without this the episode would still be in progress for
    // later tests.
    CQuestMgr::GetInstance().ClearQuestData();
}
} // namespace

namespace
{
// The compass is aimed at a portal that opens; in mazes of kind 12 only when the portal lies in the current sector.
TEST_F(PlaySceneWorldEntryMessagesTest, TheCompassPointsAtAnOpenedPortalButInMazeKind12OnlyInTheCurrentSector)
{
    CGameNavigatorManager& compass = CGameNavigatorManager::GetInstance();
    // The portal and the message are the same in both cases; only the kind of maze differs. Kind
    // 12 asks for the current sector, and with none set the compass stays without a target.
    const struct
    {
        const char* name;
        uint16_t mazeId;
        uint8_t kind;
        bool aimed;
    } cases[] = {
        {"a maze of kind 3", 20013, 3, true},
        {"a maze of kind 12 without a current sector", 20012, 12, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterMaze(c.mazeId, c.kind);
        AddBox(kEntryPortal, VEventBox::kPortal, hkvVec3(1000, 1000, 0), hkvVec3(1100, 1100, 100));
        // The first case aims the compass at a box with the same id, so an old target could pass
        // for a new one.
        compass.ClearTarget();
        Payload(4, 9, STWarpEnableInfo{kEntryPortal, 1, 0}).Deliver();
        const VEventBox* aim = compass.GetTarget();
        // The target is tested for null first, since having none is the expected outcome of the
        // second case.
        EXPECT_EQ(aim != nullptr && aim->GetID() == kEntryPortal, c.aimed);
    }
    compass.ClearTarget();
}

// A world entry forgets a warp that still waits for its zone: the new world has none of the old one's zones.
TEST_F(PlaySceneWorldEntryMessagesTest, AWorldEntryForgetsTheWarpThatWaitsForItsZone)
{
    // The warp below is the local player's, so the main camera with its fade has to be there.
    CLogicCamera_cl::CreateMainCamera();
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    WorldResourceHandler::Zone east;
    east.fileName = "World/Zones/East.vzone";
    east.box.set({400, 400, -50}, {600, 600, 150});
    zones.GetZones().assign(1, east);
    // The target (500, 500, 0) lies in the east zone, which has not been loaded, so the warp is
    // held until the zone arrives.
    Payload(4, 8, STWorldWarpResult{static_cast<int32_t>(player->GetObjectId()), {0, {500.0f, 500.0f, 0.0f}, 90.0f}})
        .Deliver();
    // Both conditions must hold before the entry, or the checks after it would pass without
    // anything having been forgotten.
    ASSERT_TRUE(scene.IsZoneLoadingDelayed());
    ASSERT_TRUE(scene.IsWarpPending());
    // The result accepts the entry, but the host is not configured, so no connection follows. What
    // remains to be seen is that the waiting warp is dropped.
    Payload(4, 2, WorldEnter(3, 6, 1, 0, "10.1.2.3")).Deliver();
    EXPECT_FALSE(scene.IsZoneLoadingDelayed());
    EXPECT_FALSE(scene.IsWarpPending());
    // Gives the zone its chance to load and then ends the delay by hand, the moment at which a
    // warp still waiting would run.
    zones.Update();
    scene.DoZoneLoadingScreenDelayFinish();
    EXPECT_NE(player->GetPosition(), hkvVec3(500.0f, 500.0f, 0.0f)) << "the forgotten warp never runs";
    zones.GetZones().clear();
    CLogicCamera_cl::RemoveMainCamera();
}
TEST_F(PlaySceneWorldEntryMessagesTest, TheZoneChoosesHowOftenThePlayerReportsItsMovement)
{
    // Makes 20007 the maze of the arena match. That is why it reports in mode 1 here.
    ArenaMatchCompleteInfo match;
    match.mazeId = 20007;
    BattleArenaMatchState::GetInstance().ReceiveMatchComplete(match);
    // Neighbouring cases expect different modes (1, 3, 2, 1, 0), so a message that failed to
    // change the mode would be noticed from the second case on.
    const struct
    {
        int16_t zone;
        int32_t mode;
    } cases[] = {{30021, 1}, {30031, 3}, {30022, 2}, {20007, 1}, {0, 0}};
    for (const auto& c : cases)
    {
        Payload(4, 96, STShortInfo{c.zone}).Deliver();
        EXPECT_EQ(player->MoveReport().GetMode(), c.mode) << "zone " << c.zone;
    }
}

// The maze of the battle operation the operation manager started reports in real time, not the arena's own.
TEST_F(PlaySceneWorldEntryMessagesTest, TheRunningBattleOperationsMazeReportsInRealTime)
{
    ArenaMatchCompleteInfo match;
    match.mazeId = 20007;
    BattleArenaMatchState::GetInstance().ReceiveMatchComplete(match);
    // With this operation prepared, its maze 28203 takes over mode 1. Maze 20007 now gets mode 2,
    // though the same match gave it mode 1 in the test before.
    CBattleOperationManager::GetInstance().PrepareOperation(28203);
    Payload(4, 96, STShortInfo{28203}).Deliver();
    EXPECT_EQ(player->MoveReport().GetMode(), 1);
    Payload(4, 96, STShortInfo{20007}).Deliver();
    EXPECT_EQ(player->MoveReport().GetMode(), 2) << "the arena's maze without its operation";
    CBattleOperationManager::GetInstance().Reset();
}
} // namespace

namespace
{
// The teleport item of the trip tests, in slot 4 of the bag's first page.
constexpr int32_t kTripScroll = 87201;
// The same number as the item's id, but a key in a different table: it joins the item row to its
// classify row.
constexpr uint32_t kTripClassify = 87201;
constexpr int32_t kTripSlot = 4;

// The server answers a trip: the teleport list that asked for it (open, its request pending) has the inventory
// draw the teleport item's slot again; a warp inside the world closes the list, a world entry leaves it to the
// world change. A list whose request is not pending, another player's warp and a refused warp change nothing.
class PlaySceneTeleportTripTest : public PlaySceneWorldEntryMessagesTest
{
protected:
    // The order matters: the item tables come first, then the panel with its icon clip, then the
    // item in its slot, and last the open bag. A slot is drawn to the clip, so the clip has to be
    // stored before a test waits for a redraw.
    void SetUp() override
    {
        PlaySceneWorldEntryMessagesTest::SetUp();
        tb_Item scroll{};
        scroll.id = static_cast<uint32_t>(kTripScroll);
        scroll.Item_Classify = kTripClassify;
        tb_Item_Classify classify{};
        classify.id = kTripClassify;
        classify.useKind = 112;
        characterTables->ReplaceTable("tb_Item", std::vector<tb_Item>{scroll});
        characterTables->ReplaceTable("tb_Item_Classify", std::vector<tb_Item_Classify>{classify});
        // The in-game panel's movie with its icon clip, to which a slot is drawn.
        ReloadContainer(false);
        // The movie is looked up after the container has been reloaded, so the pointer belongs to
        // the panel that is now in use.
        iconMovie = VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
        VScaleformValue iconClip;
        ASSERT_TRUE(iconMovie && iconMovie->GetVariable("IconManager", iconClip));
        // Slot updates go to the clip stored under this name, and RedrawnSlots reads the calls
        // made on it.
        panel->StoreDictionaryValue("IconManager", iconClip);
        inventory = FindDialog<InventoryDialog_cl>();
        list = FindDialog<TeleportDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(list, nullptr);
        STItemInfo item = STItemInfo::Zeroed();
        item.itemId = kTripScroll;
        item.serverId = 87;
        item.count = 1;
        // The trip can only have the slot drawn again if the item is really there, so the rest
        // depends on this succeeding.
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, kTripSlot, item));
        // Both windows open as if their movies had loaded: the bag shows its first page.
        for (QuillmarshDialogBase_cl* window : {static_cast<QuillmarshDialogBase_cl*>(inventory),
                                                static_cast<QuillmarshDialogBase_cl*>(list)})
            window->StoreDictionaryValue(window->GetRootClipName(), VScaleformValue());
        ASSERT_TRUE(panel->Toggle(InventoryDialog_cl::kDialogType, nullptr));
        ASSERT_TRUE(inventory->IsOpen());
        CLogicCamera_cl::CreateMainCamera();
    }
    void TearDown() override
    {
        // Removed before the base fixture goes down, in the reverse order of SetUp.
        CLogicCamera_cl::RemoveMainCamera();
        PlaySceneWorldEntryMessagesTest::TearDown();
    }
    // The teleport list opened with the item; with a pending request as if the player had chosen a destination.
    void OpenList(bool requestPending)
    {
        // An earlier case may have left the list open. Toggling then closes it, so the toggle
        // below always opens it anew.
        if (list->IsOpen()) panel->Toggle(TeleportDialog_cl::kDialogType, nullptr);
        list->SetTravelItem(kTripScroll, kTripSlot);
        ASSERT_TRUE(panel->Toggle(TeleportDialog_cl::kDialogType, nullptr));
        ASSERT_TRUE(list->IsOpen());
        // Set last, on the open list, because an open list with a pending request is what the trip
        // handler looks for.
        list->SetRequestPending(requestPending);
    }
    // The slots drawn to the icon clip since the count of calls given.
    std::vector<int32_t> RedrawnSlots(size_t from) const
    {
        // The movie's log of calls is never cleared here, so reading starts at from, a count taken
        // just before the message. An empty result means that no slot was drawn.
        std::vector<int32_t> slots;
        const auto calls = iconMovie->InvocationsOn("IconManager");
        for (size_t i = from; i < calls.size(); ++i)
        {
            VScaleformValue index;
            // The name is compared first, so the arguments are read only for slot updates; at(0)
            // would throw on a call without arguments.
            if (calls[i].function == "UpdateSlotInfo" && calls[i].args.at(0).GetMember("nIndex", index))
                slots.push_back(index.GetInt());
        }
        return slots;
    }
    size_t IconCallCount() const { return iconMovie->InvocationsOn("IconManager").size(); }
    // Result 0 carries the warp out and 1 refuses it. The target is the same for all cases.
    Payload Warp(int32_t playerId, uint8_t result) const
    {
        return Payload(4, 8, STWorldWarpResult{playerId, {result, {10.0f, 20.0f, 0.0f}, 90.0f}});
    }

    VScaleformMovieInstance* iconMovie = nullptr;
    InventoryDialog_cl* inventory = nullptr;
    TeleportDialog_cl* list = nullptr;
};

TEST_F(PlaySceneTeleportTripTest, AWarpTheListAskedForDrawsTheItemsSlotAgainAndClosesTheList)
{
    const int32_t me = static_cast<int32_t>(player->GetObjectId());
    // Each of the last three cases changes one condition of the first: no pending request, another
    // player's id, or a refusal. The slot is drawn again only when all three conditions are met.
    const struct
    {
        const char* name;
        bool requestPending;
        int32_t playerId;
        uint8_t result;
        std::vector<int32_t> redrawn;
        bool openAfter;
        // The transport request locked the world and held the player's reports; the warp it asked for frees the
        // world at once, and every own warp's completion lets the player report again.
        bool lockedAfter;
        bool reportsAfter;
    } cases[] = {
        {"the warp the list asked for", true, me, 0, {kTripSlot}, false, false, true},
        {"a warp while no request is pending", false, me, 0, {}, true, true, true},
        {"another player's warp", true, me + 1, 0, {}, true, true, false},
        {"a refused warp", true, me, 1, {}, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenList(c.requestPending);
        // Puts the client in the state a transport request leaves behind, with the world locked
        // and the player's reports held, so the checks show which of the two a warp releases.
        CGeneral::GetInstance()->m_iUserLock = 1;
        player->MoveReport().SetAllowed(false);
        // Taken after the list was opened, so that slots drawn by the opening are not counted.
        const size_t before = IconCallCount();
        Warp(c.playerId, c.result).Deliver();
        EXPECT_EQ(RedrawnSlots(before), c.redrawn);
        EXPECT_EQ(list->IsOpen(), c.openAfter);
        EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, c.lockedAfter ? 1 : 0) << "other players' moves held";
        EXPECT_EQ(player->MoveReport().IsAllowed(), c.reportsAfter) << "the player's own reports";
        if (!c.openAfter)
        {
            EXPECT_EQ(list->GetItemId(), 0) << "the closed list forgets its item";
        }
    }
    // The lock is kept in a singleton, and the last case leaves it at 1.
    CGeneral::GetInstance()->m_iUserLock = 0;
}

TEST_F(PlaySceneTeleportTripTest, AWorldEntryTheListAskedForDrawsTheItemsSlotAgainAndLeavesTheListToTheWorldChange)
{
    OpenList(true);
    size_t before = IconCallCount();
    // World 3 on this server, with result 0: an accepted entry that goes through the world change.
    Payload(4, 2, WorldEnter(3, 6, 0, 0, "127.0.0.1")).Deliver();
    EXPECT_EQ(RedrawnSlots(before), std::vector<int32_t>{kTripSlot});
    EXPECT_TRUE(list->IsOpen()) << "the world change closes it";

    // The list is still open from the first part, so OpenList closes and reopens it with a new
    // pending request.
    OpenList(true);
    before = IconCallCount();
    // The request is pending, so the result of 5 is the one reason for the slot not to be drawn.
    Payload(4, 2, WorldEnter(3, 6, 0, 5, "127.0.0.1")).Deliver();
    EXPECT_TRUE(RedrawnSlots(before).empty()) << "a refused entry";
    OpenList(false);
    before = IconCallCount();
    // Accepted like the first entry, but without a pending request: the list being open is not
    // enough.
    Payload(4, 2, WorldEnter(3, 6, 0, 0, "127.0.0.1")).Deliver();
    EXPECT_TRUE(RedrawnSlots(before).empty()) << "no request pending";
}
} // namespace
