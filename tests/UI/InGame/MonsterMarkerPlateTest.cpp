// The marker plate over a monster: made once at its head height + 50 and shown with the marker type asked for,
// carried from the start by monsters of kind 6, and gone when the monster dies or leaves; a friend's supporter
// comes with its target plate; a summon carries none.
#include "tests/UI/InGame/InGamePanelFixture.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/MonsterHeadUpDisplay.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PlateShaders.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// The four ids differ in the kind their table row is given in `tables`: 0, 6, 8 and 10. The kind
// decides which plates a monster gets on creation, so a change there changes what the tests below
// expect.
constexpr uint32_t kPlainMonster = 610;
constexpr uint32_t kKind6Monster = 611;
constexpr uint32_t kKind8Monster = 612;
constexpr uint32_t kSupporterMonster = 613;
constexpr uint16_t kHeadHeight = 120;

// Every marked row has the same head height of 120, so a marker's expected height is 120 + 50 =
// 170 whatever the kind.
tb_Monster MarkedRow(uint32_t id, uint8_t kind)
{
    tb_Monster row = Testing::MonsterRow(id, kind);
    row.overheadHeight = kHeadHeight;
    return row;
}

// `objectId` is the id the plates are keyed by, while `value` carries the table id that selects
// the row and with it the kind. Mixing up the two would look for a row that the tables here do not
// hold.
STMonsterInOutInfo MarkedMonsterInfo(uint32_t id, uint32_t table)
{
    STMonsterInOutInfo r;
    r.npc.objectId = id;
    r.npc.value = static_cast<int32_t>(table);
    r.values[0] = -1; // no owner
    return r;
}

// The monsters live in the fixture's own `objects`, while their plates live in the panel's `hud`.
// The tests act on the first and read the result from the second, with the object id as the link.
class MonsterMarkerPlateTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        // The display is looked up after the panel has been activated and updated. A failed
        // assertion here is fatal in SetUp, so googletest skips the test body and `hud` is not
        // used while null.
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
    }
    // The helper controller and the party are singletons that outlive the fixture, so what a test
    // registers there is removed for the next one. The monsters are deleted before the base
    // TearDown runs, while the panel is still up.
    void TearDown() override
    {
        CHelperDatacontroller::GetInstance().ClearSummonedHelpers();
        CParty::GetInstance().DeleteParty();
        objects.DeleteAll();
        InGamePanelFixture::TearDown();
    }
    // Counts the plates of list kind 5 with this key. A lookup by id returns a single plate and
    // could not reveal a second one made by mistake.
    size_t MarkerCount(uint32_t id) const
    {
        const auto& plates = hud->GetOverheadDisplays();
        return static_cast<size_t>(
            std::count_if(plates.begin(), plates.end(), [id](const auto& plate)
                          { return plate->GetKey() == static_cast<int32_t>(id) && plate->GetListKind() == 5; }));
    }

    // Declared before `objects`, so the rows exist before a monster can be made and, as members
    // are destroyed in reverse order, outlast the object manager.
    const Testing::CharacterTables tables{
        {.monsters = {MarkedRow(kPlainMonster, 0), MarkedRow(kKind6Monster, 6), MarkedRow(kKind8Monster, 8),
                      MarkedRow(kSupporterMonster, 10)}}};
    CObjectMng objects;
    HeadUpDisplay_cl* hud = nullptr;
    const Testing::PlateShaders plateShaders;
};

TEST_F(MonsterMarkerPlateTest, TheMarkerIsMadeOnceAtTheHeadHeightAndTakesEachNewType)
{
    CMonster* monster = objects.CreateMonster(hkvVec3(), 70, kPlainMonster, nullptr, nullptr);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(70), nullptr) << "a plain monster has no marker";
    monster->UpdateHeadUpDisplay(2);
    const MonsterHeadUpDisplay* marker = hud->FindMonsterHeadUpDisplay(70);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetMarkerType(), 2);
    EXPECT_EQ(marker->GetMarker().objectId, 70);
    // 120 from the row plus 50 gives 170.
    EXPECT_FLOAT_EQ(marker->GetHeight(), kHeadHeight + 50.0f);
    EXPECT_TRUE(marker->IsVisible());

    // The marker is hidden by hand first. Without this step the visibility check at the end would
    // pass even if the second update did not show the plate.
    hud->SetHeadUpDisplayVisible(70, HeadUpDisplay_cl::kMonsterMarkerList, false);
    monster->UpdateHeadUpDisplay(4);
    EXPECT_EQ(MarkerCount(70), 1u) << "the marker it has is refreshed";
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(70)->GetMarkerType(), 4);
    EXPECT_TRUE(hud->FindMonsterHeadUpDisplay(70)->IsVisible()) << "and shown again";
}

// The three monsters come from server-style info records, because the plates are expected from
// creation itself, without a call to UpdateHeadUpDisplay. Kind 0 serves as the control that gets
// neither plate.
TEST_F(MonsterMarkerPlateTest, AMonsterOfKind6ComesWithMarker4AndATargetPlateOneOfKind8WithThePlateAlone)
{
    ASSERT_NE(objects.CreateMonsterFromInfo(MarkedMonsterInfo(71, kKind6Monster)), nullptr);
    ASSERT_NE(objects.CreateMonsterFromInfo(MarkedMonsterInfo(72, kKind8Monster)), nullptr);
    ASSERT_NE(objects.CreateMonsterFromInfo(MarkedMonsterInfo(73, kPlainMonster)), nullptr);
    ASSERT_NE(hud->FindMonsterHeadUpDisplay(71), nullptr);
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(71)->GetMarkerType(), 4);
    EXPECT_TRUE(hud->HasMonsterTarget(71));
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(72), nullptr);
    EXPECT_TRUE(hud->HasMonsterTarget(72));
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(73), nullptr);
    EXPECT_FALSE(hud->HasMonsterTarget(73));
}

TEST_F(MonsterMarkerPlateTest, TheMarkerGoesWhenTheMonsterDiesOrLeavesTheWorld)
{
    CMonster* dying = objects.CreateMonster(hkvVec3(), 74, kPlainMonster, nullptr, nullptr);
    CMonster* leaving = objects.CreateMonster(hkvVec3(), 75, kPlainMonster, nullptr, nullptr);
    ASSERT_NE(dying, nullptr);
    ASSERT_NE(leaving, nullptr);
    dying->UpdateHeadUpDisplay(2);
    leaving->UpdateHeadUpDisplay(2);
    // A second plate with the same key 75 but in list 3. It shows that leaving the world removes
    // plates by monster and not just from the marker list.
    auto other = std::make_unique<CharacterHeadUpDisplay>(75, leaving, 0.0f);
    other->SetListKind(3);
    hud->AddHeadUpDisplay(std::move(other));
    dying->RealDie(eMotion_None);
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(74), nullptr);
    // Both monsters have a marker, so this shows that the death of 74 takes away its own plate and
    // leaves that of 75.
    EXPECT_NE(hud->FindMonsterHeadUpDisplay(75), nullptr);
    leaving->DeInitFunction();
    EXPECT_EQ(hud->FindMonsterHeadUpDisplay(75), nullptr);
    EXPECT_EQ(hud->FindHeadUpDisplay(75, 3), nullptr) << "its plates of both lists go";
}
TEST_F(MonsterMarkerPlateTest, AFriendsSupporterGetsItsTargetPlateAndAStrangersDoesNot)
{
    // The friend's helper is registered under object id 74 before the monsters arrive. Both
    // monsters share one table row, so the id alone tells the friend's supporter from the
    // stranger's.
    CHelperDatacontroller::GetInstance().SetFriendHelper({74, 20, u"Ria"});
    ASSERT_NE(objects.CreateMonsterFromInfo(MarkedMonsterInfo(74, kSupporterMonster)), nullptr);
    ASSERT_NE(objects.CreateMonsterFromInfo(MarkedMonsterInfo(75, kSupporterMonster)), nullptr);
    EXPECT_TRUE(hud->HasMonsterTarget(74));
    EXPECT_FALSE(hud->HasMonsterTarget(75));
}

TEST_F(MonsterMarkerPlateTest, ASummonLosesTheTargetPlateItWasGiven)
{
    CMonster* owner = objects.CreateMonster(hkvVec3(), 76, kPlainMonster, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = static_cast<int32_t>(kPlainMonster);
    owner->SummonByTrigger(trigger, 0);
    ASSERT_EQ(owner->Summons().GetSummons().size(), 1u);
    // The summons are held as key and object id; the second part is the id that the plates use.
    const uint32_t summon = owner->Summons().GetSummons().begin()->second;
    // The plate is given by hand, so that the repeated summoning below has something to remove.
    hud->CreateMonsterTarget(summon, 1, 0);
    ASSERT_TRUE(hud->HasMonsterTarget(summon));
    owner->SummonByTrigger(trigger, 0); // the same key sets the summon it has up again
    EXPECT_FALSE(hud->HasMonsterTarget(summon));
}
} // namespace
