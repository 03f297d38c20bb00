// A drop's phases: it appears after its delay, drops, lands and is picked up, each phase told by its mesh
// directing; gold flies from above its spawn point; a pick-up request locks for 3 s; and the units' timers
// and soul vapour's effect by amount.
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/VDropUnit_Gold.h"
#include "GameClient/GameObject/World/VDropUnit_Normal.h"
#include "GameClient/GameObject/World/VDropUnit_Soulviper.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VDirectingOfDropMeshComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TempDir.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
constexpr uint32_t kDroppedSword = 100200;

// Three items share the one classification row with id 9. The sword stands for an ordinary item;
// gold and soul vapour carry the ids that CDropObject itself declares.
Testing::CharacterTableRows DropRows()
{
    Testing::CharacterTableRows rows;
    tb_Item gold;
    gold.id = CDropObject::kGoldId;
    gold.Item_Classify = 9;
    tb_Item sword;
    sword.id = kDroppedSword;
    sword.Item_Classify = 9;
    tb_Item_Classify classify;
    classify.id = 9;
    // Copied after gold's classification is set, so only the id has to be changed.
    tb_Item vapour = gold;
    vapour.id = CDropObject::kSoulVapourId;
    rows.items = {gold, sword, vapour};
    rows.classifications = {classify};
    return rows;
}

class DropTest : public ::testing::Test
{
protected:
    // The log is a singleton, so the level set here would stay on for later tests; the destructor
    // puts the old one back. m_logLevel has already read it, because members are initialised
    // before this body runs.
    DropTest() { CDebugLog::GetInstance()->SetNormalLogLv(2); }
    ~DropTest() override
    {
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        // The drops go first and their entities are freed after. The timer is global too, so its
        // difference is set back to zero, or the last frame's time would carry over into the next
        // test.
        objects.ClearDropObjects();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    // The serial is always 77, so a test that wants a second drop creates it directly with a
    // serial of its own. The landing point is written after creation, which lets a test choose it
    // apart from the spawn point.
    CDropObject& Drop(uint32_t itemId, const hkvVec3& spawn, const hkvVec3& landing)
    {
        CDropObject* drop = objects.CreateDropObject(DropObjectInfo{.itemId = itemId, .count = 3, .serial = 77,
                                                                    .position = spawn});
        EXPECT_NE(drop, nullptr);
        drop->m_vLandingPos = landing;
        return *drop;
    }
    // One frame for one drop: the think function reads the step from the global timer, so the time
    // has to be set first. Nothing else moves time on in these tests, so a drop's phases advance
    // only through these calls.
    void Frame(CDropObject& drop, float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        drop.ThinkFunction();
    }

    // Declared first, so it holds the level from before the constructor changes it. The order of
    // the others counts too: the drops in objects are destroyed before the tables they were made
    // from, and the log capture goes last.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    Testing::LogCapture log;
    Testing::CharacterTables tables{DropRows()};
    CObjectMng objects;
};

TEST_F(DropTest, TheUnitOfADropWithAMeshFollowsTheMeshsEffectBoneFromItsCreation)
{
    CDropObject& drop = Drop(kDroppedSword, hkvVec3(10, 0, 0), hkvVec3(10, 0, 0));
    auto* mesh = new VDynamicMesh("Drop.model");
    // The unit's place is the drop's position plus this bone offset: (10, 0, 0) and 40 up give
    // (10, 0, 40). The mesh is set before SetCreation because the unit is expected at the bone
    // straight after it, with no frame in between.
    mesh->SetBone("Fx_Bone", {hkvVec3(0, 0, 40), hkvQuat()});
    drop.SetMesh(mesh);
    drop.SetCreation();
    EXPECT_EQ(drop.GetUnit()->GetPosition(), hkvVec3(10, 0, 40));
    drop.SetPosition(hkvVec3(10, 5, 0));
    // Two short frames keep the drop in its dropping phase, 0.2 s in all; the first starts the
    // phase and the second is well short of landing.
    Frame(drop, 0.1f);
    Frame(drop, 0.1f);
    EXPECT_EQ(drop.GetUnit()->GetState(), IVDropUnit::kStateDropping);
    EXPECT_EQ(drop.GetUnit()->GetPosition(), hkvVec3(10, 5, 40)) << "the unit goes where the bone goes";
}

TEST_F(DropTest, AnItemAppearsDropsLandsAndIsPickedUpPhaseByPhase)
{
    CDropObject& drop = Drop(kDroppedSword, hkvVec3(0, 0, 0), hkvVec3(0, 0, 0));
    EXPECT_TRUE(drop.GetObjectFlags() & CDropObject::kFlagWaitingForCreation);
    // Time passing does not start a drop by itself: until SetCreation clears the waiting flag, a
    // frame leaves the unit in no state at all.
    Frame(drop, 0.1f);
    EXPECT_EQ(drop.GetUnit()->GetState(), IVDropUnit::kStateNone) << "nothing before its creation";
    drop.SetCreation();
    EXPECT_FALSE(drop.GetObjectFlags() & CDropObject::kFlagWaitingForCreation);
    // Creation alone does not show the item. Its mask stays zero until the next frame starts the
    // dropping phase, which then sets all 32 bits.
    EXPECT_EQ(drop.GetVisibleBitmask(), 0u);
    Frame(drop, 0.1f);
    EXPECT_EQ(drop.GetUnit()->GetState(), IVDropUnit::kStateDropping);
    EXPECT_EQ(drop.GetVisibleBitmask(), 0xFFFFFFFFu) << "an item shows when it drops";
    EXPECT_TRUE(log.Contains("Event Sound( event :  ) will not play."));
    // A single step of 0.6 s is enough to end the dropping phase, and the landed state is reached
    // within that same frame.
    Frame(drop, 0.6f);
    EXPECT_TRUE(drop.HasLanded());
    EXPECT_EQ(drop.GetUnit()->GetState(), IVDropUnit::kStateLanded);
    // The pick-up phase starts in the call itself, without waiting for a frame. The frame after it
    // runs the phase out and swaps the picking-up flag for the done flag.
    drop.SetPickup();
    EXPECT_EQ(drop.GetUnit()->GetState(), IVDropUnit::kStatePickingUp);
    EXPECT_TRUE(drop.GetObjectFlags() & CDropObject::kFlagPickingUp);
    Frame(drop, 0.6f);
    EXPECT_TRUE(drop.GetObjectFlags() & CDropObject::kFlagPickupDone);
    EXPECT_FALSE(drop.GetObjectFlags() & CDropObject::kFlagPickingUp);
}

TEST_F(DropTest, GoldFliesFromAHundredAboveItsSpawnPointToWhereItLands)
{
    CDropObject& gold = Drop(CDropObject::kGoldId, hkvVec3(0, 0, 0), hkvVec3(100, 0, 0));
    gold.SetPosition(gold.m_vLandingPos);
    gold.SetCreation();
    // A frame of zero length starts the flight without using up any of it, so the next step of
    // 0.25 s is measured from the very start.
    Frame(gold, 0.0f);
    EXPECT_EQ(gold.GetPosition(), hkvVec3(100, 0, 0)) << "shown where the spawn handler put it";
    Frame(gold, 0.25f);
    const hkvVec3 p = gold.GetPosition();
    // The flight runs from (0, 0, 100) to (100, 0, 0) and slows towards its end. Half way through
    // its time, the part still to go is 0.5 to the fifth power, 0.03125, so x is 96.875 and z is
    // 3.125.
    EXPECT_NEAR(p.x, 100.0f * (1.0f - 0.5f * 0.5f * 0.5f * 0.5f * 0.5f), 1e-3f);
    EXPECT_NEAR(p.z, 100.0f * 0.5f * 0.5f * 0.5f * 0.5f * 0.5f, 1e-3f) << "from 100 above down to the ground";
}

TEST_F(DropTest, PickedUpGoldGainsOnTheLocalPlayerHalfItsCharacterRowsHeightUp)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 5);
    me.SetupPhysicsAndBound(20.0f, 100.0f, 1.0f);
    auto* particles = new VCharacterParticleComponent("FXs\\test.XML");
    me.AddComponent(particles);
    tb_Character_Info row{};
    // The two heights differ so that the test can tell which one is used: half of 180 gives the
    // expected 90, while half of the bound height would give 50.
    row.overheadHeight = 180;
    row.boundHeight = 100;
    const struct
    {
        const tb_Character_Info* row;
        float height;
    } cases[] = {{&row, 90.0f}, {nullptr, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row ? "with a row" : "without a row");
        me.SetCharacterInfo(c.row);
        // Taken anew for each case, because the effect added by the first case may still be in the
        // list when the second one runs.
        const size_t before = particles->GetExtraParticles().size();
        VDropUnit_Gold gold;
        // Picked up 30 units along x, yet the gain effect is expected to be attached to the
        // player, with only its height depending on the character row.
        gold.Pickup(hkvVec3(30.0f, 0.0f, 0.0f));
        ASSERT_EQ(particles->GetExtraParticles().size(), before + 1);
        // Takes the last entry of the container, so the check relies on the newest effect being
        // filed at the end.
        const auto& gain = particles->GetExtraParticles().rbegin()->second;
        EXPECT_EQ(gain.effectFile, "FXs/Common/Drop_Gold_01_Gain_All.xml");
        EXPECT_TRUE(gain.attached);
        EXPECT_FLOAT_EQ(gain.position.z, c.height);
    }
}

// The lock starts at 3 s. Two frames of 1 s leave 1 s and the flag stays; the third brings it to
// exactly zero and the flag goes in that same frame. Whole seconds are exact in a float, so the
// remaining time can be compared with 0 directly.
TEST_F(DropTest, APickupRequestLockClearsItsFlagOnTheFrameItReachesZero)
{
    CDropObject& drop = Drop(kDroppedSword, hkvVec3(), hkvVec3());
    drop.SetCreation();
    drop.LockPickupRequest();
    Frame(drop, 1.0f);
    Frame(drop, 1.0f);
    EXPECT_TRUE(drop.GetObjectFlags() & CDropObject::kFlagPickupRequested);
    Frame(drop, 1.0f);
    EXPECT_FALSE(drop.GetObjectFlags() & CDropObject::kFlagPickupRequested);
    EXPECT_EQ(drop.GetPickupRequestLock(), 0.0f);
}

TEST_F(DropTest, AHandPickupFliesItsEffectAlongTheCurveToTheLocalPlayerAndEndsIt)
{
    Testing::TempDir files;
    // The effect's name is relative, so the file is written below a temporary directory that is
    // added as a data directory.
    files.Write("FXs/Drop/Fly.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 5);
    player.SetPosition(hkvVec3(0.0f, 400.0f, 0.0f));
    CDropObject& drop = Drop(kDroppedSword, hkvVec3(), hkvVec3());
    drop.SetPickupEffectName("FXs/Drop/Fly.vpfx");
    drop.SetCreation();
    // Carries the drop through dropping to landed, so that the pick-up begins from the ground.
    Frame(drop, 0.1f);
    Frame(drop, 0.6f);
    ASSERT_TRUE(drop.HasLanded());
    drop.SetPickup();
    ASSERT_NE(drop.GetPickupCurve(), nullptr);
    VisParticleEffect_cl* effect = drop.GetPickupEffect();
    ASSERT_NE(effect, nullptr);
    // Read after SetPickup, when the unit's duration is that of the pick-up phase; taking it from
    // the unit keeps the half-way point right if the phase's length changes.
    const float duration = drop.GetUnit()->GetDuration();
    Frame(drop, duration / 2.0f);
    // Half way from 100 above the landing point, bent through 200 above it, to the player.
    EXPECT_NEAR(effect->GetPosition().y, 100.0f, 1e-3f);
    // At half time a quadratic curve weighs its start, bend and end by 0.25, 0.5 and 0.25. For y
    // only the player's 400 counts, which gives 100; for z the start gives 25, the bend 100 and
    // the player nothing, so 125.
    EXPECT_NEAR(effect->GetPosition().z, 0.25f * 100.0f + 0.5f * 200.0f, 1e-3f);
    // A whole duration on top of the half already flown goes past the end. The pick-up must finish
    // there and let go of both the curve and the effect.
    Frame(drop, duration);
    EXPECT_TRUE(drop.GetObjectFlags() & CDropObject::kFlagPickupDone);
    EXPECT_EQ(drop.GetPickupCurve(), nullptr);
    EXPECT_EQ(drop.GetPickupEffect(), nullptr);
    objects.DestroyMyPlayer();
    // The list of data directories is global, so the entry is taken out before the temporary
    // directory goes away at the end of the test.
    Vision::File.RemoveDataDirectory(files.Path());
}

TEST_F(DropTest, AnAutoPickupOfSoulVapourFliesItsUnitWhileAHandPickupWithoutEffectHasNoCurve)
{
    CDropObject& plain = Drop(kDroppedSword, hkvVec3(), hkvVec3());
    plain.SetCreation();
    Frame(plain, 0.1f);
    Frame(plain, 0.6f);
    // No pick-up effect name was set, so there is nothing to fly and no curve is made; the pick-up
    // itself still goes ahead.
    plain.SetPickup();
    EXPECT_EQ(plain.GetPickupCurve(), nullptr);

    // Created directly rather than through Drop, because serial 77 is taken by the sword above.
    CDropObject* vapour = objects.CreateDropObject(
        DropObjectInfo{.itemId = CDropObject::kSoulVapourId, .count = 1, .serial = 78, .position = hkvVec3()});
    ASSERT_NE(vapour, nullptr);
    vapour->SetAutoPickup(true);
    vapour->SetCreation();
    // Steps until the vapour lands instead of assuming how long it takes. The limit of 40 frames,
    // 4 s in all, keeps the loop from running for ever if it never does.
    for (int32_t frame = 0; frame < 40 && !vapour->HasLanded(); ++frame)
        Frame(*vapour, 0.1f);
    ASSERT_TRUE(vapour->HasLanded());
    vapour->SetPickup();
    ASSERT_NE(vapour->GetPickupCurve(), nullptr);
    EXPECT_EQ(vapour->GetPickupEffect(), nullptr) << "an auto pick-up flies no effect of its own";
}

TEST_F(DropTest, APickedUpDropMakesTheNextOfItsGroupWhereItLayAndAnAnnouncedDropIsAGroupOfOne)
{
    CDropObject& first = Drop(kDroppedSword, hkvVec3(0, 0, 0), hkvVec3(40, 0, 0));
    // Set so that the test can see it handed on: the next drop of the group must carry the same
    // key.
    first.m_uSourceKey = 9;
    // Moves the drop off its spawn point, so that the next one's position of 40 can only come from
    // where this one lay.
    first.SetPosition(hkvVec3(40, 0, 0));
    auto group = std::make_unique<DropGroup>();
    // Entry 0 describes the first drop itself, with the serial the helper gave it; entry 1 is what
    // comes next. The other entries keep item id 0, which marks the end of the group.
    group->entries[0] = DropGroupEntry{.itemId = kDroppedSword, .amount = 3, .serial = 77};
    group->entries[1] =
        DropGroupEntry{.itemId = CDropObject::kGoldId, .amount = 50, .serial = 78, .appearDelay = 0.4f};
    // The group is moved in, so one drop owns it at a time. The pick-up passes it on to the next
    // drop with the index raised by one, which leaves the first without a group.
    first.SetGroup(std::move(group), 0);
    // The next drop is made inside this call, with no frame needed. The first one stays in the
    // manager's list, which is why two drops are counted further down.
    first.SetPickup();
    CDropObject* second = objects.GetDropObject(78);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGroupIndex(), 1);
    ASSERT_NE(second->GetGroup(), nullptr) << "the next drop takes the group over";
    EXPECT_EQ(first.GetGroup(), nullptr);
    EXPECT_EQ(second->GetPosition(), hkvVec3(40, 0, 0)) << "made where the first one lay";
    // The entry asked for a delay of 0.4 s, but a drop that follows a pick-up appears without
    // waiting.
    EXPECT_FLOAT_EQ(second->m_fAppearDelay, 0.0f);
    EXPECT_EQ(second->m_uSourceKey, 9u);
    EXPECT_EQ(second->m_vLandingPos, hkvVec3(40, 0, 0));
    EXPECT_FALSE(second->GetObjectFlags() & CDropObject::kFlagWaitingForCreation) << "created at once";
    EXPECT_EQ(second->m_count, 50);
    second->SetPickup();
    EXPECT_EQ(objects.GetDropObjects().size(), 2u) << "the third entry is empty: the group ends";

    // Drops fall only where there is a local player to see them.
    Testing::MakeLocalPlayer(objects, 1, "me");
    STDropListInfo record;
    record.sourceId = 5;
    STDropInfo item;
    item.itemId = static_cast<int32_t>(kDroppedSword);
    item.itemCount = 2;
    item.dropSerial = 90;
    record.drops.push_back(item);
    // Goes the way of an announced drop, through the snapshot, and the result is then looked up in
    // the object manager by the serial from the record.
    ContentsSnapshot::GetInstance().SpawnDrops(record);
    CDropObject* announced = objects.GetDropObject(90);
    ASSERT_NE(announced, nullptr);
    ASSERT_NE(announced->GetGroup(), nullptr);
    EXPECT_EQ(announced->GetGroupIndex(), 0);
    EXPECT_EQ(announced->GetGroup()->entries[0].serial, 90u);
    EXPECT_EQ(announced->GetGroup()->entries[1].itemId, 0u);
    announced->SetPickup();
    // The drops with serials 77, 78 and 90 are all still listed. Picking up the last one adds
    // none, because its group has no second entry.
    EXPECT_EQ(objects.GetDropObjects().size(), 3u);
    // The snapshot is a singleton and outlives this test, so what its handler noted about these
    // drops is cleared here.
    ContentsSnapshot::GetInstance().GetDropObjectHandler().Clear();
    objects.DestroyMyPlayer();
}

TEST(DropUnitTest, SoulVapourChoosesItsLoopByAmount)
{
    // The amounts sit on both sides of each limit: up to 9, negative ones included, gives the
    // first file, 10 to 30 the second, and 31 upwards the third.
    const struct
    {
        int32_t amount;
        const char* file;
    } kCases[] = {{-1, "FXs/Common/Drop_SoulVapor_01.vpfx"},
                  {9, "FXs/Common/Drop_SoulVapor_01.vpfx"},
                  {10, "FXs/Common/Drop_SoulVapor_02.vpfx"},
                  {30, "FXs/Common/Drop_SoulVapor_02.vpfx"},
                  {31, "FXs/Common/Drop_SoulVapor_03.vpfx"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.amount);
        EXPECT_STREQ(VDropUnit_Soulviper::LoopEffectFor(c.amount), c.file);
    }
}

TEST(DropUnitTest, ANormalUnitAttachedToTheBoneOfItsDropsMeshFollowsItWithItsFollowEffect)
{
    Testing::TempDir files;
    files.Write("FXs/Drop/Follow.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    VisBaseEntity_cl* drop = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(100, 0, 0), nullptr);
    ASSERT_NE(drop, nullptr);
    auto* mesh = new VDynamicMesh("Drop.model");
    mesh->SetBone("Fx_Bone", {hkvVec3(0, 0, 50), hkvQuat()});
    drop->SetMesh(mesh);
    {
        // The unit lives in a block of its own, so it is destroyed before the entity whose bone it
        // is attached to is removed.
        VDropUnit_Normal unit;
        unit.AttachToBone(*drop, "Fx_Nowhere");
        EXPECT_EQ(unit.GetPosition(), hkvVec3()) << "a bone the mesh lacks attaches nothing";
        unit.AttachToBone(*drop, "Fx_Bone");
        EXPECT_EQ(unit.GetPosition(), hkvVec3(100, 0, 50));
        // The file is named before Drop, because Drop is what starts the effect.
        ASSERT_TRUE(unit.SetDropEffectFile("FXs/Drop/Follow.vpfx"));
        // The drop point given here has z 0, but the attachment wins: the effect starts at the
        // entity's position plus the bone's 50.
        unit.Drop(hkvVec3(100, 0, 0));
        ASSERT_NE(unit.GetFollowEffect(), nullptr);
        EXPECT_EQ(unit.GetFollowEffect()->GetPosition(), hkvVec3(100, 0, 50)) << "the drop's effect starts at the bone";
        drop->SetPosition(hkvVec3(100, 30, 0));
        // The unit is not told of the move; it reads the bone again in its update and takes the
        // effect along, from (100, 0, 50) to (100, 30, 50).
        unit.Update(0.1f);
        EXPECT_EQ(unit.GetPosition(), hkvVec3(100, 30, 50));
        EXPECT_EQ(unit.GetFollowEffect()->GetPosition(), hkvVec3(100, 30, 50)) << "and follows the bone each frame";
        unit.ReleaseEffects();
    }
    drop->Remove();
    Vision::Game.FreeRemovedEntities();
    Vision::File.RemoveDataDirectory(files.Path());
}

TEST(DropUnitTest, ANormalUnitLaysItsGroundEffectOnTheGroundFoundFromTwoHundredAboveIt)
{
    Testing::TempDir files;
    files.Write("FXs/Drop/Ground.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    // The floor lies at 20, above the unit's own height of 0. A search downwards from the unit
    // itself would miss it; one that starts 200 higher meets it.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(20.0f));
    {
        VDropUnit_Normal unit;
        ASSERT_TRUE(unit.SetGroundEffectFile("FXs/Drop/Ground.vpfx"));
        unit.Drop(hkvVec3(5, 6, 0));
        // The origin passed here moves neither the unit nor the effect: both keep the x and y of
        // the drop point, and the effect takes its height from the floor.
        unit.Land(hkvVec3());
        ASSERT_NE(unit.GetGroundEffect(), nullptr);
        EXPECT_EQ(unit.GetGroundEffect()->GetPosition(), hkvVec3(5, 6, 20));
        EXPECT_EQ(unit.GetPosition(), hkvVec3(5, 6, 0)) << "the unit itself stays where it dropped";
        unit.ReleaseEffects();
    }
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    Vision::File.RemoveDataDirectory(files.Path());
}

TEST(DropUnitTest, ANormalUnitDropsWithoutEffectsAndAZeroPhaseEndsAtOnce)
{
    VDropUnit_Normal unit;
    // No effect file was set, and Drop still reports success: effects are optional.
    EXPECT_TRUE(unit.Drop(hkvVec3(1, 2, 3)));
    EXPECT_EQ(unit.GetState(), IVDropUnit::kStateDropping);
    EXPECT_EQ(unit.GetPosition(), hkvVec3(1, 2, 3));
    // Set after Drop, so it shortens the phase already running. Update returns false when a phase
    // is over, and with a duration of zero even a step of zero ends it.
    unit.SetDuration(0.0f);
    EXPECT_FALSE(unit.Update(0.0f));
}
} // namespace
