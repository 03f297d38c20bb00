// The engine messages a character takes: fades through its delayed actions, the fly state, group visibility,
// the performance that takes over the screen, the safe height, the carrier, chains and projection tiles, and
// messages that arrive without their data.
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/System/QMFramework.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokRigidBody.h"
#include "Platform/Sound/VFmodEvent.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Sends engine messages to characters, through Vision::Game.SendMsg or directly through
// MessageFunction, and checks what changes on the receiver, on other characters and in shared
// managers. Message data travels as addresses packed into integers, built by Param. The earlier
// tests use lone movers and monsters; those on CharacterGroupMessageTest share a small world with
// a monster, an NPC and the own player. Sound system, cut-scene manager and file directories are
// global, so whatever sets them up also has to take them down.
constexpr uint32_t kMessagedMonsterTable = 150;
constexpr uint32_t kMessagedNpcTable = 151;

// A character that keeps the delayed actions that come due.
class DueActionMover : public CMoverEx
{
public:
    // Stores a copy of each entry that comes due instead of carrying it out, so a test can read
    // what was queued; entries still waiting for their time do not arrive here.
    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override
    {
        due.push_back(entry);
        return 1;
    }
    std::vector<tagACTION_BUFFER> due;
};

// Reads the next float of an entry, which is stored as the bits of an int32_t. Each call moves the
// entry's read position on, so the calls must follow the order in which the values were written.
float EntryFloat(tagACTION_BUFFER& entry)
{
    int32_t bits = 0;
    entry.ReadInt32(bits);
    return std::bit_cast<float>(bits);
}

// Packs an address, not the value behind it, so the variable must stay alive until the message has
// been handled.
intptr_t Param(const void* value)
{
    return reinterpret_cast<intptr_t>(value);
}

TEST(CharacterMessageTest, AnAlphaMessageWithoutDelayRunsInTheSameFrame)
{
    DueActionMover mover;
    Vision::GetTimer()->SetTimeDifference(0.016f);
    const float delay = 0.0f;
    const float duration = 0.4f;
    Vision::Game.SendMsg(&mover, GAME_MSG_ALPHA_IN, Param(&delay), Param(&duration));
    // Its delay is 0.4, longer than the 0.016 of the frame, so this fade stays in the buffer while
    // the first one comes due.
    Vision::Game.SendMsg(&mover, GAME_MSG_ALPHA_OUT, Param(&duration), Param(&duration));
    mover.ThinkFunction();
    ASSERT_EQ(mover.due.size(), 1u);
    tagACTION_BUFFER& entry = mover.due.front();
    EXPECT_EQ(entry.nKind, ACT_ALPHA_BLENDING);
    // Puts the read position back to the start of the entry, so that the reads below give the
    // start alpha 0, the end alpha 1 and the duration 0.4.
    entry.nLength = 0;
    EXPECT_EQ(EntryFloat(entry), 0.0f);
    EXPECT_EQ(EntryFloat(entry), 1.0f);
    EXPECT_FLOAT_EQ(EntryFloat(entry), 0.4f);
    // The entry left is the fade out, still waiting for its delay.
    EXPECT_EQ(mover.GetActionBuffer().GetCount(), 1);
}

TEST(CharacterMessageTest, TheFlyMessageFliesAnUnplacedCharacterAndSetsGravityOnAPlacedOne)
{
    CMoverEx mover;
    mover.SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
    vHavokCharacterController& controller = *mover.GetPhysicsControl();
    // Set to 0 so that a later change of the gravity by a message can be seen.
    controller.m_fGravityScale = 0.0f;
    // The same call gives two results: before placement it makes the character fly and leaves the
    // gravity alone, and once the character is placed it ends the flight and sets the gravity to
    // 1.
    mover.SendMoverMessage(0, 1.0f);
    EXPECT_TRUE(controller.IsFlying());
    EXPECT_EQ(controller.m_fGravityScale, 0.0f);
    mover.SetLocationState(VLocationSnapshot_cl::LOCATION_PLACED);
    mover.SendMoverMessage(0, 1.0f);
    EXPECT_FALSE(controller.IsFlying());
    EXPECT_EQ(controller.m_fGravityScale, 1.0f);
    // The gravity factor is cut to a whole number.
    mover.SendMoverMessage(1, 2.7f);
    EXPECT_TRUE(controller.IsFlying());
    EXPECT_EQ(controller.m_fGravityScale, 2.0f);
}

TEST(CharacterMessageTest, MessagesWithoutTheirDataDoNothing)
{
    CMoverEx mover;
    const float delay = 0.0f;
    // 999 stands for an id that no handler knows; it has to pass through without effect like the
    // others.
    for (const int32_t id : std::initializer_list<int32_t>{GAME_MSG_ALPHA_IN, GAME_MSG_ALPHA_OUT, GAME_MSG_PROJECTION_TILE_END, GAME_MSG_CHAIN_END,
                             GAME_MSG_SCREEN_FADE, GAME_MSG_SHOW_PLAYERS, GAME_MSG_SHOW_MONSTERS,
                             GAME_MSG_PERFORMANCETRAVELER, GAME_MSG_CAMERA_VECTORS, GAME_MSG_SCREEN_FADE_IN,
                             GAME_MSG_SCREEN_FADE_OUT, GAME_MSG_PLAY_SOUND, GAME_MSG_ENTITY_HIT, 999})
    {
        SCOPED_TRACE(id);
        mover.MessageFunction(id, 0, 0);
        // Half the data is not enough for a fade: a delay without a duration must queue nothing
        // either, which the empty action buffer confirms.
        mover.MessageFunction(id, Param(&delay), 0);
    }
    EXPECT_EQ(mover.GetActionBuffer().GetCount(), 0);
}

TEST(CharacterMessageTest, TheBodyMessagesGiveACylinderWithoutACollisionMeshAndTheMeshWithOne)
{
    Testing::TempDir root;
    Vision::File.AddDataDirectory(root.Path());
    // A box from (-30, -40, 0) to (30, 40, 120), from which the capsule sizes further down are
    // worked out.
    std::ofstream(root.File("Wall.vmesh")) << "bbox -30 -40 0 30 40 120\n";
    // One integer carries both sizes: the radius in the upper 16 bits and the height in the lower
    // 16.
    const intptr_t radius40Height180 = (40 << 16) | 180;

    // Both the text 0 and an empty name mean that there is no collision mesh.
    for (const char* noMesh : {"0", ""})
    {
        SCOPED_TRACE(noMesh);
        CMoverEx mover;
        mover.SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        mover.Collision().SetMeshName(noMesh);
        Vision::Game.SendMsg(&mover, GAME_MSG_CREATE_RIGID_BODY, 0, radius40Height180);
        const auto* body = mover.GetComponentOfType<vHavokRigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetShape(), vHavokRigidBody::Shape::Cylinder);
        EXPECT_EQ(body->GetRadius(), 40.0f);
        // The cylinder is 180 long and stands 5 above the origin, so its ends lie at 185 and 5.
        EXPECT_EQ(body->GetCylinderFrom().z, 185.0f);
        EXPECT_EQ(body->GetCylinderTo().z, 5.0f);
        EXPECT_EQ(body->GetInitTemplate().motionType, 5) << "fixed";
        // The height from the message replaces the 100 given to SetupPhysicsAndBound.
        EXPECT_EQ(mover.GetHavokCapsuleHeight(), 180.0f);
    }

    CMoverEx meshBody;
    meshBody.Collision().SetMeshName("Wall");
    // With a mesh the shape comes from the file, though the message carries the same radius and
    // height.
    Vision::Game.SendMsg(&meshBody, GAME_MSG_CREATE_RIGID_BODY, 0, radius40Height180);
    const auto* body = meshBody.GetComponentOfType<vHavokRigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetShape(), vHavokRigidBody::Shape::Mesh);
    EXPECT_EQ(body->GetMeshFile(), "Wall.vmesh");

    CMoverEx missing;
    missing.Collision().SetMeshName("Missing");
    Vision::Game.SendMsg(&missing, GAME_MSG_CREATE_RIGID_BODY, 0, radius40Height180);
    EXPECT_EQ(missing.GetComponentOfType<vHavokRigidBody>(), nullptr) << "a mesh that does not load adds no body";

    CMoverEx shaped;
    shaped.SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
    shaped.Collision().SetMeshName("Wall");
    Vision::Game.SendMsg(&shaped, GAME_MSG_LOAD_COLLISION, 0, 0);
    EXPECT_EQ(shaped.GetPhysicsControl()->GetShapeName(), "Wall.vmesh");
    // The radius reaches the corner of the box's base: the square root of 30 * 30 + 40 * 40 is 50.
    EXPECT_FLOAT_EQ(shaped.GetHavokCapsuleRadius(), 50.0f) << "half the box's sides 30 and 40";
    EXPECT_FLOAT_EQ(shaped.GetHavokCapsuleHeight(), 120.0f);
    shaped.Collision().SetMeshName("Missing");
    Vision::Game.SendMsg(&shaped, GAME_MSG_LOAD_COLLISION, 0, 0);
    EXPECT_EQ(shaped.GetPhysicsControl()->GetShapeName(), "Missing.vmesh") << "the physics is asked by the name";
    // The directory list is shared by the whole process, so the temporary folder is taken out
    // again before it goes away.
    Vision::File.RemoveDataDirectory(root.Path());
}

TEST(CharacterMessageTest, SoundAndMusicMessagesPlayTheEventAtThePlaceAndChangeOrMuteTheMusic)
{
    CMoverEx mover;
    const hkvVec3 place(10, 20, 30);
    // The first parameter is the text of the sound key itself, the second the address of the
    // place.
    Vision::Game.SendMsg(&mover, GAME_MSG_PLAY_SOUND, Param("Hit_Test"), Param(&place));
    const VFmodEvent* sound = GameSoundSystem::GetInstance().FindEventByKey("Hit_Test");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->GetPosition().x, 10.0f);

    Vision::Game.SendMsg(&mover, GAME_MSG_CHANGE_BGM, Param("Field_Music"), 0);
    EXPECT_EQ(GameSoundSystem::GetInstance().GetBGMName(), "Field_Music");
    const VFmodEvent* music = GameSoundSystem::GetInstance().GetBGMEvent();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetEventName(), "Field_Music");
    EXPECT_TRUE(music->IsPlaying());
    const uint8_t mute = 1;
    Vision::Game.SendMsg(&mover, GAME_MSG_MUTE_BGM, Param(&mute), 0);
    EXPECT_TRUE(GameSoundSystem::GetInstance().IsBGMMuted());
    // A null address must not be read as a 0 byte, which would switch the music back on.
    Vision::Game.SendMsg(&mover, GAME_MSG_MUTE_BGM, 0, 0);
    EXPECT_TRUE(GameSoundSystem::GetInstance().IsBGMMuted()) << "without its byte the message does nothing";
    Vision::Game.SendMsg(&mover, GAME_MSG_CHANGE_BGM, Param("Cave_Music"), 0);
    EXPECT_FALSE(GameSoundSystem::GetInstance().IsBGMMuted()) << "the mute goes with the music it was set on";
    // The sound system is a singleton; releasing it keeps this test's music out of the next one.
    GameSoundSystem::GetInstance().Release();
}

// A monster whose last safe floor a test sets.
class SafeMonster : public CMonster
{
public:
    void SetSafePos(const hkvVec3& position) { m_vSafePos = position; }
};

TEST(CharacterMessageTest, ACharacterFarAboveItsSafeFloorStopsCollidingAndAMonsterReturns)
{
    SafeMonster monster;
    monster.SetPosition(hkvVec3(5, 6, 500));
    // No safe floor has been set yet, so even a height of 500 is left alone.
    monster.MessageFunction(GAME_MSG_CHECK_SAFE_HEIGHT, 0, 0);
    EXPECT_TRUE(monster.IsCollisionEnabled());
    EXPECT_EQ(monster.GetPosition().z, 500.0f);

    monster.SetSafePos(hkvVec3(0, 0, 100));
    // Exactly 10 above the floor is still allowed; at 111 the gap is 11 and the collision goes
    // off.
    monster.SetPosition(hkvVec3(5, 6, 110));
    monster.MessageFunction(GAME_MSG_CHECK_SAFE_HEIGHT, 0, 0);
    EXPECT_TRUE(monster.IsCollisionEnabled());
    monster.SetPosition(hkvVec3(5, 6, 111));
    monster.MessageFunction(GAME_MSG_CHECK_SAFE_HEIGHT, 0, 0);
    EXPECT_FALSE(monster.IsCollisionEnabled());
    EXPECT_EQ(monster.m_bSafeHeightCollisionOff, 1);
    EXPECT_EQ(monster.m_bCollisionOff, 0) << "the knock-down's own switch stays as it was";
    // The monster drops to the height of the safe floor but keeps its own x and y; the floor's
    // position has 0 for both.
    EXPECT_EQ(monster.GetPosition(), hkvVec3(5, 6, 100));
}

TEST(CharacterMessageTest, ABodyThatStoppedCollidingHighAboveItsSafeFloorCollidesAgainOnlyOnceItStandsNearThatFloor)
{
    SafeMonster monster;
    // ChangeMotion is called with these two motions below, so each gets its animation registered
    // first.
    for (const auto& [motion, name] : {std::pair{eMotion_Stand, "N_Stand"}, std::pair{eMotion_Walk, "N_Walk_F"}})
    {
        monster.RegisterAnimInfo(motion, 0, name, 0);
        monster.SetAnimSequence(name, 1.0f, true);
    }
    monster.SetType(TYPE_OBJ_PLAYER); // stays where it is
    monster.SetSafePos(hkvVec3(0, 0, 100));
    monster.SetPosition(hkvVec3(5, 6, 300));
    monster.MessageFunction(GAME_MSG_CHECK_SAFE_HEIGHT, 0, 0);
    ASSERT_FALSE(monster.IsCollisionEnabled());
    monster.ChangeMotion(eMotion_Walk, 1, 1);
    EXPECT_FALSE(monster.IsCollisionEnabled()) << "another motion keeps it off";
    // Standing is one of two conditions: the body is still 200 above the floor, so its collision
    // stays off.
    monster.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_FALSE(monster.IsCollisionEnabled()) << "standing, but still far above the floor";
    // 9 above the floor, within the 10 that are allowed.
    monster.SetPosition(hkvVec3(5, 6, 109));
    // The monster already stands, so it walks first to make the next call a change into standing
    // again.
    monster.ChangeMotion(eMotion_Walk, 1, 1);
    monster.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_TRUE(monster.IsCollisionEnabled());
    EXPECT_EQ(monster.m_bSafeHeightCollisionOff, 0);
}

// Holds a small world for messages that reach beyond their receiver. The objects are made anew for
// each test, and both the object manager and the cut-scene manager are filled in SetUp and emptied
// in TearDown.
class CharacterGroupMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monster = objects.CreateMonster(hkvVec3(), 1, kMessagedMonsterTable, "", "");
        npc = objects.CreateNpc(hkvVec3(), 2, kMessagedNpcTable, "");
        me = objects.CreateStandAlonePlayer(hkvVec3(), "me");
        // The own player is kept under two types: me gives access to the input lock, player is
        // used for visibility and links.
        player = objects.GetMyPlayer();
        // A failure here makes the test framework skip the test body, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(monster && npc && player);
        g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    }
    // Runs after a failed SetUp too, so it must cope with a cut-scene manager that was not made.
    // Removed entities are freed last, once the deletions above have handed them over.
    void TearDown() override
    {
        g_Process.cutSceneManager.reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }

    // Declared ahead of objects, so the table rows exist before the object manager and are
    // destroyed after it; SetUp creates the monster and the NPC from these rows.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kMessagedMonsterTable)}, .npcs = {Testing::NpcRow(kMessagedNpcTable)}}};
    CObjectMng objects;
    CMonster* monster = nullptr;
    CNpc* npc = nullptr;
    CMyPlayer* me = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(CharacterGroupMessageTest, APerformanceHidesTheGameAndItsEndLeavesNpcsFaded)
{
    Testing::LogCapture log;
    const uint8_t hide = 0;
    const uint8_t show = 1;
    // The monster is just the receiver: the message acts on all groups, the input and the
    // cut-scene manager. The byte says whether the game is visible, so 0 starts the performance.
    monster->MessageFunction(GAME_MSG_PERFORMANCETRAVELER, Param(&hide), 0);
    EXPECT_EQ(player->GetVisibleBitmask(), 0u);
    EXPECT_EQ(monster->GetVisibleBitmask(), 0u);
    EXPECT_FALSE(me->InputLock().IsInputEnabled());
    EXPECT_TRUE(g_Process.cutSceneManager->IsUserLocked());
    // The NPC is faded to 0 over time, while players and monsters lose their visible bits at once.
    EXPECT_TRUE(npc->Fade().IsBodyFadeRunning());
    EXPECT_EQ(npc->Fade().GetBodyRun().to, 0.0f);
    EXPECT_FALSE(npc->IsShown()) << "the NPC is hidden with its plate and quest mark";
    EXPECT_EQ(EventDirectionManager::GetInstance().GetState(), EventDirectionManager::kMessageDirection);
    EXPECT_EQ(EventDirectionManager::GetInstance().GetValue(), 3) << "the performance's directing is pending";
    EXPECT_TRUE(log.Contains("GetMyPlayer()->SetEnableInputProcess(bVisible) => from 'CMoverEx::MessageFunction( INT "
                             "iID, INT_PTR iParamA, INT_PTR iParamB )' iID:GAME_MSG_PERFORMANCETRAVELER, "
                             "bVisible:false"));
    // Ten steps of 0.1 give the fade a full second, after which the NPC's visible bits are gone as
    // well.
    for (int frame = 0; frame < 10; ++frame)
        npc->Fade().UpdateAlphaFade(0.1f);
    EXPECT_EQ(npc->GetVisibleBitmask(), 0u);

    monster->MessageFunction(GAME_MSG_PERFORMANCETRAVELER, Param(&show), 0);
    EXPECT_NE(player->GetVisibleBitmask(), 0u);
    EXPECT_NE(monster->GetVisibleBitmask(), 0u);
    EXPECT_TRUE(me->InputLock().IsInputEnabled());
    EXPECT_FALSE(g_Process.cutSceneManager->IsUserLocked());
    // The end of the performance brings back players, monsters and input, but whoever wants the
    // NPC back has to show it separately.
    EXPECT_EQ(npc->GetVisibleBitmask(), 0u);
    EXPECT_FALSE(npc->IsShown()) << "its end does not show the NPC again";
}

TEST_F(CharacterGroupMessageTest, APerformanceSetsTheApplicationsRenderFlagWhileItHoldsTheScreen)
{
    ObjectPresentationHost presentation;
    // The message reaches the application through this host, which is a local object and therefore
    // has to be withdrawn before the test returns.
    IObjectPresentationHost::Install(&presentation);
    g_Process.application = new QMFramework;
    const uint8_t hide = 0;
    const uint8_t show = 1;
    monster->MessageFunction(GAME_MSG_PERFORMANCETRAVELER, Param(&hide), 0);
    EXPECT_TRUE(g_Process.application->IsPerformanceRendering());
    monster->MessageFunction(GAME_MSG_PERFORMANCETRAVELER, Param(&show), 0);
    EXPECT_FALSE(g_Process.application->IsPerformanceRendering());
    monster->MessageFunction(GAME_MSG_PERFORMANCETRAVELER, Param(&hide), 0);
    // No closing message has been sent here, so the set-up of a scene ends a performance that was
    // left open.
    g_Process.application->SetupScene(-1);
    EXPECT_FALSE(g_Process.application->IsPerformanceRendering()) << "a scene's render set-up clears it";
    g_Process.application = nullptr;
    IObjectPresentationHost::Install(nullptr);
}

TEST_F(CharacterGroupMessageTest, APerformancesEndRefreshesTheQuestMarkOfAShownNpcOnly)
{
    const uint8_t show = 1;
    // Made-up marks, put on the NPC to tell a refreshed mark from one that was left alone.
    const uint32_t staleEpisode = 9001;
    const int32_t staleState = 7;
    for (const bool shown : {true, false})
    {
        SCOPED_TRACE(shown);
        npc->SetShow(shown);
        npc->SetQuestIcon(staleState, staleEpisode);
        monster->MessageFunction(GAME_MSG_PERFORMANCETRAVELER, Param(&show), 0);
        // The quest manager knows no episode of this NPC: a refreshed mark is none.
        EXPECT_EQ(npc->GetQuestState(), shown ? 0 : staleState);
    }
}

TEST_F(CharacterGroupMessageTest, GroupsAreShownAndHiddenByTheirMessages)
{
    const uint8_t hide = 0;
    // Sent to the NPC to show that the message names the group and the receiver does not matter;
    // the player stays visible until its own message comes.
    npc->MessageFunction(GAME_MSG_SHOW_MONSTERS, Param(&hide), 0);
    EXPECT_EQ(monster->GetVisibleBitmask(), 0u);
    EXPECT_NE(player->GetVisibleBitmask(), 0u);
    npc->MessageFunction(GAME_MSG_SHOW_PLAYERS, Param(&hide), 0);
    EXPECT_EQ(player->GetVisibleBitmask(), 0u);
}

TEST_F(CharacterGroupMessageTest, ChainsTilesAndTheCarrierAreForgotten)
{
    // The smart pointers hold references of their own, so the chain can still be asked whether it
    // has ended after the object manager has dropped it.
    VSmartPtr<ChainLightning> chain = new ChainLightning;
    objects.AddChain(9, chain.GetPtr());
    VSmartPtr<VisBaseEntity_cl> tile = new VisBaseEntity_cl;
    objects.AddProjectionTile(4, tile.GetPtr());
    monster->MessageFunction(GAME_MSG_CHAIN_END, Param(chain.GetPtr()), 0);
    monster->MessageFunction(GAME_MSG_PROJECTION_TILE_END, Param(tile.GetPtr()), 0);
    EXPECT_EQ(objects.GetChain(9), nullptr);
    EXPECT_TRUE(chain->IsEnded());
    EXPECT_EQ(objects.GetProjectionTile(4), nullptr);

    player->Links().SetCarrierID(monster->GetID());
    // The NPC is not the linked carrier, so the link to the monster stays. The cast to the base
    // type matters because the address travels as an integer, and no conversion between class
    // pointers takes place on the way back.
    player->MessageFunction(GAME_MSG_CARRIER_CLEAR, Param(static_cast<VisTypedEngineObject_cl*>(npc)), 0);
    EXPECT_EQ(player->Links().GetCarrierID(), monster->GetID());
    player->MessageFunction(GAME_MSG_CARRIER_RELEASE, Param(static_cast<VisTypedEngineObject_cl*>(monster)), 0);
    EXPECT_EQ(player->Links().GetCarrierID(), kNoObjectID);
}
} // namespace
