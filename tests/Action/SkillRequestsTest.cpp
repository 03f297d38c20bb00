// The requests the skill list sends outside the local simulation, received by a protocol peer over loopback:
// a projectile judgment (6,49), a chain judgment (6,55), a summon judgment (17,113) and the gesture slots
// (35,3).
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameSkillWorldView.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/VectorExpect.h"

#include <gtest/gtest.h>

#include <bit>

namespace
{
constexpr uint32_t kRequestedSkill = 4101;

tb_Skill RequestedSkillRow()
{
    // Value-initialised, so each field not set below is zero or empty.
    tb_Skill row{};
    row.id = kRequestedSkill;
    row.maxTarget = 3;
    return row;
}

// Reads a 32-bit field and reinterprets its bits as a float, with no numeric conversion. Each call
// moves the reader on, so the calls must follow the order of the fields in the packet.
float Float(Testing::PeerReader& reader)
{
    return std::bit_cast<float>(reader.U32());
}

class SkillRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This singleton outlives a test, so the value is set anew each time. With 0 the judgments
        // below go out as requests to the peer.
        CGeneral::GetInstance()->m_iTestClient = 0;
        // The skills read the camera, the options and the ground as the program's start-up hands them in.
        CMySkillList::SetWorldView(&GameSkillWorldView::GetInstance());
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        // A failure here ends this SetUp and GoogleTest skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        // Three different coordinates, so a swapped axis shows up in the origin a request carries.
        objects.CreateStandAlonePlayer(hkvVec3(10.0f, 20.0f, 30.0f), "Tester");
        player = objects.GetMyPlayer();
        // Comes back as the 16-bit field after the skill id in the projectile and chain requests.
        trigger.m_nIndex = 52;
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        // Stays after the two calls above, so that the entities they remove are covered as well.
        Vision::Game.FreeRemovedEntities();
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        // The socket belongs to the packet parser singleton and is shared by all these tests, so
        // it is handed back before the next SetUp connects it again.
        Testing::GiveBackSocket(socket);
        CMySkillList::SetWorldView(nullptr);
    }
    // The result is dereferenced unchecked: it relies on the tables member having supplied the
    // row.
    const tb_Skill& Row() { return *GameTableManager::GetInstance()->FindSkill(kRequestedSkill); }

    // Declared first because members are built in this order and destroyed in reverse: the skill
    // row is there before the objects and skills, and outlasts them.
    Testing::CharacterTables tables{{.skills = {RequestedSkillRow()}}};
    Testing::ProtocolPeer peer;
    CObjectMng objects;
    CPlayer* player = nullptr;
    AttackJudgmentTrigger trigger;
    CMySkillList skills;
};

TEST_F(SkillRequestsTest, AProjectileJudgmentOfTheLocalPlayerIsRequestedWithItsSkillNumberAndOrigin)
{
    trigger.m_nJudgmentType = 1;
    trigger.m_fScopeAngle = 5.0f;
    uint8_t count = 0;
    // Both the return value and the count handed in stay 0, as no hit is decided on this side.
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count), 0);
    const auto request = peer.WaitFor(6, 49);
    ASSERT_TRUE(request);
    Testing::PeerReader reader = request->Reader();
    EXPECT_EQ(reader.U32(), kRequestedSkill);
    EXPECT_EQ(reader.U16(), 52);
    EXPECT_EQ(Float(reader), 10.0f);
    EXPECT_EQ(Float(reader), 20.0f);
    EXPECT_EQ(Float(reader), 30.0f);
    EXPECT_EQ(count, 0) << "the server decides the hits";
}

TEST_F(SkillRequestsTest, AChainJudgmentIsRequestedAndASummonAsksTheServerForItsMonster)
{
    trigger.m_nJudgmentType = 5;
    uint8_t count = 0;
    skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count);
    const auto chain = peer.WaitFor(6, 55);
    ASSERT_TRUE(chain);
    Testing::PeerReader chainReader = chain->Reader();
    EXPECT_EQ(chainReader.U32(), kRequestedSkill);
    EXPECT_EQ(chainReader.U16(), 52);

    // The same trigger is reused, so it keeps index 52 from SetUp; only the fields set here
    // change.
    trigger.m_nJudgmentType = 3;
    trigger.m_nTargetValue = 777;
    trigger.m_fScopeAngle = 30.0f;
    skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count);
    const auto spawn = peer.WaitFor(17, 113);
    ASSERT_TRUE(spawn);
    Testing::PeerReader spawnReader = spawn->Reader();
    // The position scatters by rand() mod 2 - 1 around the area's centre (reach 0).
    EXPECT_NEAR(Float(spawnReader), 10.0f, 1.0f);
    // The offset is -1 or 0, and a tolerance of 1 admits both.
    EXPECT_NEAR(Float(spawnReader), 20.0f, 1.0f);
    // The height is not scattered, so it is compared exactly. The next float is also 30, but it is
    // the yaw: 0 + 30.
    EXPECT_EQ(Float(spawnReader), 30.0f);
    EXPECT_EQ(Float(spawnReader), 30.0f) << "turn yaw 0 plus the scope angle";
    EXPECT_EQ(spawnReader.U32(), 777u);
    EXPECT_EQ(objects.GetMonsters().size(), 0u) << "only the local simulation makes the monster itself";
}

// The camera looks with yaw 30 and pitch -10 (down), its cross-hair 5 degrees above the centre; the player
// faces yaw 60.
class CameraAimRequestsTest : public SkillRequestsTest
{
protected:
    void SetUp() override
    {
        // Must come first, since it creates the player that is turned below.
        SkillRequestsTest::SetUp();
        camera = CLogicCamera_cl::CreateMainCamera();
        camera->SetOrientation(30.0f, 0.0f, -10.0f);
        // The cross-hair angle does not enter the expected aim pitch: that is 10, not 5 or 15.
        camera->m_fCrossHairAngle = 5.0f;
        // Differs from the camera's yaw of 30, so a request shows which of the two it took.
        player->SetOrientation(60.0f, 0.0f, 0.0f);
    }
    void TearDown() override
    {
        // The options live in a singleton, so the last case's values would reach later tests. Both
        // go back to 1, where attacks look where the camera looks.
        COptionManager::GetInstance().SetCameraControlMode(1);
        COptionManager::GetInstance().SetCameraLookAtToAttack(1);
        CLogicCamera_cl::RemoveMainCamera();
        SkillRequestsTest::TearDown();
    }
    // Skips a request's skill id, judgment number and origin and reads its orientation.
    static hkvVec3 OrientationOf(Testing::PeerReader& reader)
    {
        reader.U32();
        reader.U16();
        for (int i = 0; i < 3; ++i) Float(reader);
        // The first two angles are read into locals and the third inside the braces, which keeps
        // the reads in packet order.
        const float x = Float(reader);
        const float y = Float(reader);
        return {x, y, Float(reader)};
    }

    CLogicCamera_cl* camera = nullptr;
};

TEST_F(CameraAimRequestsTest, AShotIsRequestedWithTheCamerasAimUnlessTheAttacksFollowTheCharacter)
{
    // Each case sets both options and gives the orientation expected. In the last one the player's
    // yaw of 60 is turned by 180 to give 240, while the pitch still comes from the camera.
    struct Case
    {
        const char* name;
        int32_t cameraMode;
        uint8_t lookAtToAttack;
        hkvVec3 orientation;
    };
    // The third angle is always the aim pitch, the negated pitch of the camera.
    const Case cases[] = {
        {"attacks look where the camera looks", 1, 1, {30.0f, 0.0f, 10.0f}},
        {"the classic camera", 0, 0, {30.0f, 0.0f, 10.0f}},
        {"attacks follow the character: its yaw turned round", 1, 0, {240.0f, 0.0f, 10.0f}},
    };
    trigger.m_nJudgmentType = 1;
    trigger.m_fScopeAngle = 5.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        COptionManager::GetInstance().SetCameraControlMode(c.cameraMode);
        COptionManager::GetInstance().SetCameraLookAtToAttack(c.lookAtToAttack);
        // Each case waits for the same packet number, so without this the previous case's request
        // could answer the wait.
        peer.ClearReceived();
        uint8_t count = 0;
        skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count);
        const auto request = peer.WaitFor(6, 49);
        ASSERT_TRUE(request);
        Testing::PeerReader reader = request->Reader();
        Testing::ExpectNear(OrientationOf(reader), c.orientation, 1e-4f);
        // Four floats lie between the orientation and the aim pitch, which makes the aim pitch the
        // eleventh float after the judgment number.
        for (int i = 0; i < 4; ++i) Float(reader);
        EXPECT_FLOAT_EQ(Float(reader), 10.0f) << "the aim pitch";
    }
}

// Unlike a shot, a trap carries the camera's own pitch of -10 in its orientation; the negated
// value, 10, appears only in the separate aim pitch field.
TEST_F(CameraAimRequestsTest, TrapAndChainRequestsCarryTheCamerasOrientation)
{
    uint8_t count = 0;
    trigger.m_nJudgmentType = 2;
    skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count);
    const auto trap = peer.WaitFor(6, 49);
    ASSERT_TRUE(trap);
    Testing::PeerReader trapReader = trap->Reader();
    Testing::ExpectNear(OrientationOf(trapReader), hkvVec3(30.0f, 0.0f, -10.0f), 1e-4f);
    for (int i = 0; i < 4; ++i) Float(trapReader);
    EXPECT_FLOAT_EQ(Float(trapReader), 10.0f) << "the aim pitch";

    trigger.m_nJudgmentType = 5;
    skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count);
    const auto chain = peer.WaitFor(6, 55);
    ASSERT_TRUE(chain);
    Testing::PeerReader chainReader = chain->Reader();
    // After the zero vector that stands where a shot has its origin.
    Testing::ExpectNear(OrientationOf(chainReader), hkvVec3(30.0f, 0.0f, -10.0f), 1e-4f);
}

TEST_F(SkillRequestsTest, ASummonsPlaceIsDroppedOntoTheGroundBelowIt)
{
    // The probe spans heights -170 to 230 around the player's 30. Floors at 0 and 150 lie inside
    // and give 0 + 2 and 150 + 2; the floor at -500 lies outside, so the height stays 30.
    struct Case
    {
        const char* name;
        float floor;
        float z;
    };
    // The player stands at height 30; the ground is looked for 200 above and below, and is stood on 2 above it.
    const Case cases[] = {
        {"ground below", 0.0f, 2.0f},
        {"ground above within the probe", 150.0f, 152.0f},
        {"no ground within the probe: the place keeps its height", -500.0f, 30.0f},
    };
    trigger.m_nJudgmentType = 3;
    trigger.m_nTargetValue = 777;
    // The world manager, as the program starts it, hands the skill code the ground.
    GameWorldManager::GetInstance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Surfaces add up in a singleton. Without clearing, the floor at 150 would still be found
        // in the last case and the height would be 152 instead of 30.
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(c.floor));
        peer.ClearReceived();
        uint8_t count = 0;
        skills.ProcessAttackJudgment(*player, player->GetPosition(), trigger, &Row(), count);
        const auto spawn = peer.WaitFor(17, 113);
        ASSERT_TRUE(spawn);
        Testing::PeerReader reader = spawn->Reader();
        // The scattered x and y are read only to reach the height.
        Float(reader);
        Float(reader);
        EXPECT_FLOAT_EQ(Float(reader), c.z);
    }
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
}

TEST_F(SkillRequestsTest, RemovingGesturesReportsTheSixSlots)
{
    // The 4 stands in two slots to show that each match is emptied, not just the first. Emptied
    // slots become 0 and the others keep their places, so 3, 4, 5, 4, 7, 8 turns into 3, 0, 5, 0,
    // 0, 8.
    skills.m_aGestureSlot = {3, 4, 5, 4, 7, 8};
    skills.RemoveGestures({4, 7});
    const auto slots = peer.WaitFor(35, 3);
    ASSERT_TRUE(slots);
    // Compares the fields as a whole, so a missing, extra or reordered slot fails too.
    EXPECT_EQ(slots->Fields(), Testing::PeerFields().U32(3).U32(0).U32(5).U32(0).U32(0).U32(8).Data());
}
} // namespace
