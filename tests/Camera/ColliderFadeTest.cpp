// The occluder fade over real monsters of the interaction manager: the camera's eye looks at the local
// player along the y axis, and monsters with trace boxes stand on that line or beside it.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/Camera/ColliderFadeInOut.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Camera/FollowCameraFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"

namespace
{
// Ids of the rows SetUp writes to the monster table: a plain monster, one with the camera fade
// forbidden, and a breakable object.
constexpr uint32_t kFadingRow = 1;
constexpr uint32_t kNoFadeRow = 2;
constexpr uint32_t kBreakableRow = 3;
// The line from the eye to 100 above the followed character (100, 200, 10).
const hkvVec3 kEye(100.0f, -300.0f, 110.0f);
// The line runs along x 100 at height 110. A trace box 40 to each side and 150 high covers it from
// here, with z 60 to 210.
const hkvVec3 kOnTheLine(100.0f, 0.0f, 60.0f);
// The same box covers x 360 to 440 here, well off the line.
const hkvVec3 kBesideTheLine(400.0f, 0.0f, 60.0f);

class ColliderFadeTest : public Testing::FollowCameraTest
{
protected:
    void SetUp() override
    {
        FollowCameraTest::SetUp();
        // The tables are written first and loaded afterwards, and both come before any monster,
        // since a monster is created from its row's id.
        tb_Monster noFade = Testing::MonsterRow(kNoFadeRow);
        noFade.noCameraFade = 1;
        Testing::WriteTable(root, "tb_Monster",
                            std::vector<tb_Monster>{Testing::MonsterRow(kFadingRow), noFade,
                                                    Testing::MonsterRow(kBreakableRow, CMonster::kKindBreakable)});
        Testing::WriteCharacterParts(root);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        fade = camera->GetModifierAs<ColliderFadeInOut>(CAMERA_MODIFIER_COLLIDER_FADE);
        ASSERT_NE(fade, nullptr);
        // The tests call the fade's Update directly, so no other modifier runs and the eye stays
        // where it is put.
        fade->SetActive(true);
        camera->m_vEyePos = kEye;
    }
    void TearDown() override
    {
        // Monsters are destroyed first and then freed, while the fixture below still has its
        // manager and world.
        objects.DestroyAllMonster();
        Vision::Game.FreeRemovedEntities();
        FollowCameraTest::TearDown();
    }
    CMonster* Monster(uint32_t id, uint32_t row, const hkvVec3& position)
    {
        CMonster* monster = objects.CreateMonster(position, id, row, nullptr, nullptr);
        EXPECT_NE(monster, nullptr);
        // The box is relative to the monster's position, so moving a monster moves what the trace
        // can hit.
        if (monster) monster->SetCustomTraceBBox(hkvAlignedBBox(hkvVec3(-40, -40, 0), hkvVec3(40, 40, 150)));
        return monster;
    }
    // The creation frame, then the frames that trace.
    void Update(int32_t frames = 1)
    {
        for (int32_t i = 0; i < frames; ++i)
            fade->Update(Testing::kFrame);
    }
    // Looks at the fade's goal and kind, not at the alpha reached: the body takes its time to get
    // there, so a monster counts as faded as soon as the run has begun.
    static bool IsFaded(const CMonster& monster)
    {
        return monster.IsAlwaysInForeground() && monster.Fade().IsBodyFadeRunning() &&
               monster.Fade().GetBodyRun().to == ColliderFadeInOut::kFadedAlpha &&
               monster.Fade().GetBodyFadeKind() == ColliderFadeInOut::kFadeKind;
    }

    ColliderFadeInOut* fade = nullptr;
};

TEST_F(ColliderFadeTest, AMonsterInTheWayTurnsHalfTransparentAfterTheFirstFrame)
{
    CMonster* blocking = Monster(11, kFadingRow, kOnTheLine);
    CMonster* aside = Monster(12, kFadingRow, kBesideTheLine);
    // Makes sure of the arrangement itself: one monster on the line and one beside it. Otherwise
    // the checks below could pass for the wrong reason.
    ASSERT_EQ(InterActionManager::GetInstance().TraceMonsters(Testing::kFollowed + hkvVec3(0, 0, 100), kEye), 1);

    Update();
    EXPECT_FALSE(blocking->IsAlwaysInForeground()) << "the first update after creation only starts the fade";
    Update();
    EXPECT_TRUE(IsFaded(*blocking));
    EXPECT_FALSE(aside->IsAlwaysInForeground());
    EXPECT_EQ(fade->m_vecFadedIds, std::vector<uint32_t>{11});
    Update();
    EXPECT_EQ(fade->m_vecFadedIds, std::vector<uint32_t>{11}) << "a faded monster is not faded again";

    // The body reaches half transparency over one second.
    blocking->Fade().UpdateAlphaFade(0.5f);
    EXPECT_FLOAT_EQ(blocking->GetAlpha(), 0.75f);
    blocking->Fade().UpdateAlphaFade(0.5f);
    EXPECT_FLOAT_EQ(blocking->GetAlpha(), 0.5f);
    EXPECT_FALSE(blocking->Fade().IsBodyFadeRunning());
}

TEST_F(ColliderFadeTest, NothingIsRestoredWhileAnyMonsterIsStillHit)
{
    CMonster* first = Monster(11, kFadingRow, kOnTheLine);
    // Farther along the same line towards the player, so the trace has to go on past the first
    // monster.
    CMonster* second = Monster(12, kFadingRow, kOnTheLine + hkvVec3(0, 100, 0));
    Update(2);
    ASSERT_EQ(fade->m_vecFadedIds, (std::vector<uint32_t>{11, 12}));

    // Just the second leaves the line. Restoring works for the whole list at once, when the trace
    // hits nothing.
    second->SetPosition(kBesideTheLine);
    Update();
    EXPECT_TRUE(second->IsAlwaysInForeground()) << "out of the way, but the first still blocks the view";
    EXPECT_EQ(second->Fade().GetBodyRun().to, ColliderFadeInOut::kFadedAlpha);

    // Now the line is free, and both go back in the same update: no longer in the foreground, with
    // a run towards alpha 1.
    first->SetPosition(kBesideTheLine + hkvVec3(0, 200, 0));
    Update();
    for (CMonster* monster : {first, second})
    {
        EXPECT_FALSE(monster->IsAlwaysInForeground());
        EXPECT_TRUE(monster->IsForegroundResetPending());
        EXPECT_EQ(monster->Fade().GetBodyRun().to, 1.0f);
    }
    EXPECT_TRUE(fade->m_vecFadedIds.empty());
}

TEST_F(ColliderFadeTest, MonstersThatMayNotFadeStayAsTheyAre)
{
    struct Case
    {
        const char* what;
        uint32_t row;
        int32_t moverState;
        bool marked;
    };
    // Each case breaks one condition and keeps the others in order, so a failure points at that
    // condition.
    const Case cases[] = {
        {"a row that forbids the camera fade", kNoFadeRow, 0, false},
        {"a breakable object (kind 1)", kBreakableRow, 0, false},
        {"a character in another state", kFadingRow, 3, false},
        {"a monster marked already", kFadingRow, 0, true},
    };
    uint32_t id = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new id for every case, 21 to 24, so nothing remembered for an earlier monster can
        // touch a later one.
        CMonster* monster = Monster(++id, c.row, kOnTheLine);
        monster->Identity().SetMoverState(c.moverState);
        if (c.marked) monster->SetAlwaysInForeground(true);
        // The second update is the one that traces, so one alone would prove nothing.
        Update(2);
        EXPECT_FALSE(monster->Fade().IsBodyFadeRunning());
        EXPECT_TRUE(fade->m_vecFadedIds.empty());
        // Leaves the line empty for the next case.
        objects.DestroyMonster(id);
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(ColliderFadeTest, TheRestoreSkipsMonstersGoneOrBusyAndForgetsThem)
{
    CMonster* busy = Monster(11, kFadingRow, kOnTheLine);
    // The pointer is not kept, because this monster is destroyed by its id below.
    Monster(12, kFadingRow, kOnTheLine + hkvVec3(0, 100, 0));
    Update(2);
    ASSERT_EQ(fade->m_vecFadedIds.size(), 2u);

    objects.DestroyMonster(12);
    Vision::Game.FreeRemovedEntities();
    // The state is changed after the fade has begun: it stops the restore as well as the fade.
    busy->Identity().SetMoverState(1);
    busy->SetPosition(kBesideTheLine);
    Update();
    EXPECT_TRUE(busy->IsAlwaysInForeground()) << "a character in another state keeps its fade";
    // Both ids are dropped, although neither monster was restored, so the busy one is not tried
    // again in later updates.
    EXPECT_TRUE(fade->m_vecFadedIds.empty());
}

TEST_F(ColliderFadeTest, WithoutALocalPlayerNothingIsTraced)
{
    CMonster* blocking = Monster(11, kFadingRow, kOnTheLine);
    UseLocalPlayer(false);
    // More than the two updates in which a monster in the way gets faded with a player present.
    Update(3);
    EXPECT_FALSE(blocking->IsAlwaysInForeground());
    EXPECT_TRUE(fade->m_vecFadedIds.empty());
}
} // namespace
