// What the server runs of a mover's projectiles and chains, by their session ids: a projectile homes on a mover
// in view (or on none), sticks to a target at its bone nearest the point (none without the target), ends on its
// next update; a chain adds and removes the movers it links; a mover's charge targets queue up or set its charge
// mode, never the local player's; a placed trap moves. A launch of a skill without its row or without the
// owner's judgment logs which, and a session nobody filed changes nothing.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/GameProjectile.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// Owner and target are the two monsters made in SetUp. The other ids used below, such as 777, 60,
// 61 and 70, belong to no mover created here.
constexpr uint32_t kLaunchOwnerId = 51;
constexpr uint32_t kLaunchTargetId = 52;
constexpr uint32_t kLaunchMonsterRow = 79;
constexpr uint32_t kLaunchSession = 9001;
constexpr uint32_t kLaunchChainSession = 9002;
// Unknown because SetUp replaces the skill table with a single row, that of skill 4242.
constexpr int32_t kLaunchUnknownSkill = 987654;
constexpr int32_t kLaunchKnownSkill = 4242;

class PlaySceneProjectileMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base fixture is set up first, because the tables and the object manager used here come
    // from it. The monster and skill rows are put in before the monsters are created, since these
    // name row 79. A failed ASSERT ends SetUp, and the test body is then not run, so the tests use
    // the pointers without checking them.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kLaunchMonsterRow)});
        tb_Skill skill{};
        skill.id = kLaunchKnownSkill;
        characterTables->ReplaceTable("tb_Skill", std::vector<tb_Skill>{skill});
        owner = objects->CreateMonster(hkvVec3(0, 0, 0), kLaunchOwnerId, kLaunchMonsterRow, "", "");
        target = objects->CreateMonster(hkvVec3(400, 0, 0), kLaunchTargetId, kLaunchMonsterRow, "", "");
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(target, nullptr);
        // The entity is created by its class name and the cast is unchecked, so the string and the
        // type have to be kept in step.
        projectile = static_cast<GameProjectile*>(Vision::Game.CreateEntity("GuidedMissile", hkvVec3(0, 0, 100)));
        projectile->m_fLife = 10.0f;
        // Filing the projectile under its session id is what lets the messages find it, as they
        // carry only that number.
        objects->AddProjectionTile(kLaunchSession, projectile);
    }

    CMonster* owner = nullptr;
    CMonster* target = nullptr;
    GameProjectile* projectile = nullptr;
};

TEST_F(PlaySceneProjectileMessagesTest, AProjectileHomesOnAMoverInViewOrOnNone)
{
    struct Case
    {
        uint32_t named;
        uint32_t homesOn;
    };
    // The order matters: the unknown id 777 comes after a real target, so it has to clear 52
    // rather than find nothing set, and the last case leaves 51, which the check after the loop
    // relies on.
    const Case cases[] = {{kLaunchTargetId, kLaunchTargetId}, {777, GameProjectile::kNoTarget}, {kLaunchOwnerId, kLaunchOwnerId}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.named);
        Payload(6, 58).Put<uint32_t>(kLaunchSession).Put<uint32_t>(test.named).Deliver();
        EXPECT_EQ(projectile->GetTargetID(), test.homesOn);
    }
    // Names mover 52 while the projectile homes on 51, so a message applied to the wrong session
    // would be visible.
    Payload(6, 58).Put<uint32_t>(kLaunchSession + 1).Put<uint32_t>(kLaunchTargetId).Deliver();
    EXPECT_EQ(projectile->GetTargetID(), kLaunchOwnerId) << "another session's target";
}

TEST_F(PlaySceneProjectileMessagesTest, AProjectileSticksToItsTargetAtTheBoneNearestThePoint)
{
    struct Case
    {
        uint32_t targetId;
        hkvVec3 point;
        const char* bone;
    };
    // The target stands at height 0, which puts the head at 170 and the spine at 100. A point at
    // height 160 is 10 from the head and 60 from the spine, so the head is chosen; one at 90 is 10
    // from the spine and 80 from the head.
    target->SetBoneOffset("Bip01 Head", hkvVec3(0.0f, 0.0f, 170.0f));
    target->SetBoneOffset("Bip01 Spine", hkvVec3(0.0f, 0.0f, 100.0f));
    const Case cases[] = {{kLaunchTargetId, hkvVec3(400.0f, 0.0f, 160.0f), "Bip01 Head"},
                          {kLaunchTargetId, hkvVec3(400.0f, 0.0f, 90.0f), "Bip01 Spine"},
                          {777, hkvVec3(400.0f, 0.0f, 160.0f), ""}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.bone);
        Payload(6, 53)
            .Put<uint32_t>(kLaunchSession).Put(test.point.x).Put(test.point.y).Put(test.point.z).Put<uint32_t>(test.targetId)
            .Deliver();
        EXPECT_TRUE(projectile->IsAttached());
        // The id is kept even when no such mover is in view: for 777 the projectile counts as
        // attached, with an empty bone name.
        EXPECT_EQ(projectile->GetAttachedID(), test.targetId);
        EXPECT_EQ(projectile->GetAttachedBone(), test.bone);
    }
}

TEST_F(PlaySceneProjectileMessagesTest, AProjectileEndMakesItDisappearOnItsNextUpdate)
{
    Payload(6, 59).Put<uint32_t>(kLaunchSession + 1).Deliver();
    EXPECT_FLOAT_EQ(projectile->GetRemainingLife(), 10.0f) << "another session";
    Payload(6, 59).Put<uint32_t>(kLaunchSession).Deliver();
    // The end message does not remove the projectile at once but cuts its life to 0.0001. The
    // tolerance is a hundredth of that, so a life of exactly zero would fail.
    EXPECT_NEAR(projectile->GetRemainingLife(), 0.0001f, 1e-6f);
    // A step of 0.016 is longer than the life left, so a single update is enough to use it up.
    Vision::GetTimer()->SetTimeDifference(0.016f);
    projectile->ThinkFunction();
    EXPECT_TRUE(projectile->IsRemoved());
    // The timer is reached through Vision and not owned by the fixture, so the step is put back to
    // zero for whatever runs next.
    Vision::GetTimer()->SetTimeDifference(0.0f);
}

TEST_F(PlaySceneProjectileMessagesTest, AChainAddsAndRemovesTheMoversItLinks)
{
    auto* chain = static_cast<ChainLightning*>(Vision::Game.CreateEntity("ChainLightning", hkvVec3(0, 0, 0)));
    objects->AddChain(kLaunchChainSession, chain);
    struct Case
    {
        uint8_t add;
        uint32_t targetId;
        std::vector<uint32_t> linked;
    };
    // The cases build on one another: 52 is linked, 60 is added behind it, a second 52 changes
    // nothing, removing 52 leaves 60, and removing 61, which was never linked, leaves the list
    // alone. Mover 60 shows that the chain takes ids that no mover here has.
    const Case cases[] = {{1, kLaunchTargetId, {kLaunchTargetId}},
                          {1, 60, {kLaunchTargetId, 60}},
                          {1, kLaunchTargetId, {kLaunchTargetId, 60}},
                          {0, kLaunchTargetId, {60}},
                          {0, 61, {60}}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.targetId);
        Payload(6, 57).Put<uint32_t>(kLaunchChainSession).Put<uint8_t>(test.add).Put<uint32_t>(test.targetId).Deliver();
        EXPECT_EQ(chain->GetTargets(), test.linked);
    }
    Payload(6, 57).Put<uint32_t>(kLaunchChainSession + 1).Put<uint8_t>(1).Put<uint32_t>(70).Deliver();
    EXPECT_EQ(chain->GetTargets(), (std::vector<uint32_t>{60})) << "another session's chain";
}

TEST_F(PlaySceneProjectileMessagesTest, ChargeTargetsQueueUpOrSetTheChargeModeButNeverForTheLocalPlayer)
{
    // The byte after the mover's id counts the target ids that follow. With two ids they are
    // queued in the order sent, and the action's stage stays 0.
    Payload(6, 54).Put<uint32_t>(kLaunchOwnerId).Put<uint8_t>(2).Put<uint32_t>(kLaunchTargetId).Put<uint32_t>(60).Deliver();
    EXPECT_EQ(owner->TargetMarks().GetChargeTargets(), (std::list<uint32_t>{kLaunchTargetId, 60}));
    EXPECT_EQ(owner->Charge().GetHeld(), 1);
    EXPECT_EQ(owner->CurrentAction().GetStage(), 0);
    // Sent to the other monster, whose queue and stage are still untouched, so the empty queue and
    // stage 1 come from this message alone.
    Payload(6, 54).Put<uint32_t>(kLaunchTargetId).Put<uint8_t>(0).Deliver();
    EXPECT_TRUE(target->TargetMarks().GetChargeTargets().empty());
    EXPECT_EQ(target->CurrentAction().GetStage(), 1) << "no ids: charge mode 1";
    // One id is sent, which would fill another mover's queue; for the player both the queue and
    // the stage have to stay as they were.
    Payload(6, 54).Put<uint32_t>(player->GetID()).Put<uint8_t>(1).Put<uint32_t>(kLaunchTargetId).Deliver();
    EXPECT_TRUE(player->TargetMarks().GetChargeTargets().empty());
    EXPECT_EQ(player->CurrentAction().GetStage(), 0);
}

TEST_F(PlaySceneProjectileMessagesTest, APlacedTrapMovesWithItsOwnersMessage)
{
    // Created at the origin, so the position checked below can only come from the message.
    auto* trap = static_cast<FlareHole_cl*>(Vision::Game.CreateEntity("FlareHole_cl", hkvVec3(0, 0, 0)));
    owner->GroundTarget().SetTrap(trap);
    Payload(6, 52).Put<uint32_t>(kLaunchOwnerId).Put<int32_t>(kLaunchKnownSkill).Put<int16_t>(103).Put(30.0f).Put(40.0f).Put(5.0f)
        .Deliver();
    EXPECT_EQ(trap->GetPosition(), hkvVec3(30.0f, 40.0f, 5.0f));
    // The owner lets go of the trap before the test ends, so it does not keep a pointer set only
    // for this test.
    owner->GroundTarget().SetTrap(nullptr);
}

TEST_F(PlaySceneProjectileMessagesTest, ALaunchWithoutTheSkillsRowOrTheOwnersJudgmentLogsWhich)
{
    struct Case
    {
        uint8_t sub;
        uint32_t ownerId;
        int32_t skillId;
        const char* logged;
    };
    // Sub-command 50 launches a projectile and 56 a chain, and both report the same two failures.
    // The last case combines an unknown owner with an unknown skill: its silence shows that the
    // owner is looked up before the skill's row.
    const Case cases[] = {
        {50, kLaunchOwnerId, kLaunchUnknownSkill, "eSUB_CMD_PROJECTILE_BT : Wrong Skill ID>> 987654 104"},
        {56, kLaunchOwnerId, kLaunchUnknownSkill, "eSUB_CMD_CHAIN_BT : Wrong Skill ID>> 987654 104"},
        {50, kLaunchOwnerId, kLaunchKnownSkill, "Missiing ActionEvent>> 4242 104"},
        {56, kLaunchOwnerId, kLaunchKnownSkill, "Missiing ActionEvent>> 4242 104"},
        {50, 777, kLaunchUnknownSkill, nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.sub);
        // Taken in each round because the last case expects no line about a wrong skill, and the
        // first two cases log exactly that.
        Testing::LogCapture& log = CaptureLog();
        Payload launch(6, test.sub);
        // Both launches begin alike: owner, skill, a 16-bit number and six floats. The 104 sent
        // here is the second number in the logged text.
        launch.Put<uint32_t>(test.ownerId).Put<int32_t>(test.skillId).Put<int16_t>(104);
        launch.Put(0.0f).Put(0.0f).Put(0.0f).Put(1.0f).Put(0.0f).Put(0.0f);
        // From here the layouts differ: a projectile has five 32-bit and two 16-bit numbers before
        // its session and one more number after it, while a chain has its session followed
        // directly by the target.
        if (test.sub == 50)
        {
            for (int i = 0; i < 5; ++i) launch.Put<int32_t>(0);
            launch.Put<int16_t>(0).Put<int16_t>(0).Put<uint32_t>(kLaunchSession + 5).Put<int32_t>(0);
        }
        else
            launch.Put<uint32_t>(kLaunchChainSession + 5).Put<uint32_t>(kLaunchTargetId);
        launch.Deliver();
        if (test.logged)
        {
            EXPECT_TRUE(log.Contains(test.logged));
        }
        else
        {
            EXPECT_FALSE(log.Contains("Wrong Skill ID")) << "an owner not in view ends it silently";
        }
        // Both registries are checked in each round, whichever kind was launched: a launch that
        // fails must file nothing under 9006 or 9007.
        EXPECT_EQ(objects->GetProjectionTile(kLaunchSession + 5), nullptr);
        EXPECT_EQ(objects->GetChain(kLaunchChainSession + 5), nullptr);
    }
}
} // namespace
