// A character's buffs: stacking, extending and replacing slots, clearing, the periodic ticks and the effects of
// the effect types, the buff visuals with the brooch-set arbitration, and auras.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/Random.h"
#include "tests/GameObject/Character/CombatFixture.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

namespace
{
// Adds nothing to CombatTest, whose loading, character building and cleaning up each test here
// uses; it gives the buff tests a suite name of their own.
class CombatBuffTest : public Testing::CombatTest
{
};

// An aura on its owner itself that applies the buff once a second, without effects.
tb_Aura OwnAura(uint16_t id, uint16_t buffId)
{
    tb_Aura aura;
    aura.id = id;
    aura.targetMode = 1;
    aura.timeMs = 1000;
    aura.buffId = buffId;
    aura.startEffect = 0;
    aura.endEffect = 0;
    return aura;
}

constexpr uint16_t kStacking = 4201;
constexpr uint16_t kFullStack = 4202;
constexpr uint16_t kExtending = 4203;

TEST_F(CombatBuffTest, StackModeOneRefusesTheFourthApplicationOrTurnsItIntoTheFullStackBuff)
{
    // The arguments of BuffRow are id, effect type, group, stack mode, largest stack, duration in
    // milliseconds and level. This row is in group 1 with stack mode 1 and at most 3 applications;
    // the next differs by its group and by naming a full-stack buff.
    tb_Buff stacking = Testing::BuffRow(kStacking, 0, 1, 1, 3);
    tb_Buff named = Testing::BuffRow(kStacking + 10, 0, 2, 1, 3);
    named.fullStackBuffId = kFullStack;
    Load({stacking, named, Testing::BuffRow(kFullStack, 0, 3)});
    // The cast is needed because kStacking + 10 is an int, and a braced list of mixed types gives
    // the loop no single element type.
    for (const uint16_t id : {kStacking, static_cast<uint16_t>(kStacking + 10)})
    {
        SCOPED_TRACE(id);
        auto mover = Character(TYPE_OBJ_MONSTER);
        for (const uint8_t count : {1, 2, 3})
        {
            mover->SetBuffStatus(id, 0, 1);
            const int32_t slot = mover->FindBuffStatus(id);
            ASSERT_GE(slot, 0);
            EXPECT_EQ(mover->GetBuffSlot(slot)->stackCount, count);
        }
        // The fourth application is one above the largest stack of 3. Without a full-stack buff
        // the slot stays at 3; with one the stacked buff goes and kFullStack takes over, which
        // leaves one buff and not two.
        mover->SetBuffStatus(id, 0, 1);
        if (id == kStacking)
            EXPECT_EQ(mover->GetBuffSlot(mover->FindBuffStatus(id))->stackCount, 3) << "the fourth is refused";
        else
        {
            EXPECT_EQ(mover->FindBuffStatus(id), -1) << "the full stack clears the buff";
            EXPECT_GE(mover->FindBuffStatus(kFullStack), 0);
            EXPECT_EQ(mover->GetBuffCount(), 1);
        }
    }
}

TEST_F(CombatBuffTest, AQueuedBuffEntryAppliesTheBuffFromItsCaster)
{
    Load({Testing::BuffRow(4204, 0, 1)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    tagACTION_BUFFER entry;
    entry.nKind = ACT_BUFF;
    // The order of the appends is the layout of an ACT_BUFF entry: first the buff id as 16 bits,
    // then the caster as 32 bits. Exchanging them would make the processing read a wrong id and
    // caster.
    ASSERT_TRUE(entry.AppendInt16(4204));
    ASSERT_TRUE(entry.AppendInt32(99));
    entry.nLength = 0;
    // Naming the class in the call turns virtual dispatch off, so CMoverEx's own processing runs
    // even where the recording mover overrides it.
    EXPECT_EQ(mover->CMoverEx::ActionBufferProcess(entry), 1);
    const int32_t slot = mover->FindBuffStatus(4204);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(mover->GetBuffSlot(slot)->casterId, 99u);
}

TEST_F(CombatBuffTest, ALastingBuffThatPassesTheRollIsQueuedAndRunsOutAfterItsDuration)
{
    // The two rows differ in their duration, 2000 ms against 0, and have groups of their own, so
    // the buff applied first does not compete with the other for a slot.
    Load({Testing::BuffRow(4205, 2, 1, 0, 1, 2000), Testing::BuffRow(4206, 2, 2, 0, 1, 0)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    CMySkillList::CalcBuffResist(*mover, 4206, 5);
    EXPECT_GE(mover->FindBuffStatus(4206), 0) << "a buff without a duration applies at once";

    CMySkillList::CalcBuffResist(*mover, 4205, 5);
    // A buff with a duration is not held yet after the roll. It waits as an ACT_BUFF entry in the
    // mover's action buffer and lands only when that entry is popped and processed, with the
    // caster 5 carried along.
    EXPECT_EQ(mover->FindBuffStatus(4205), -1);
    ActionBufferQueue& queue = mover->GetActionBuffer();
    ASSERT_EQ(queue.GetCount(), 1);
    tagACTION_BUFFER* entry = queue.Pop();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->nKind, ACT_BUFF);
    EXPECT_EQ(mover->CMoverEx::ActionBufferProcess(*entry), 1);
    ASSERT_GE(mover->FindBuffStatus(4205), 0);
    EXPECT_EQ(mover->GetBuffSlot(mover->FindBuffStatus(4205))->casterId, 5u);
    mover->ProcessBuffStatus(1.0f);
    EXPECT_GE(mover->FindBuffStatus(4205), 0);
    // The frames add up to 1.0 + 1.1 = 2.1 s, just past the 2 s of the row; after the first one
    // the buff must still be there.
    mover->ProcessBuffStatus(1.1f);
    EXPECT_EQ(mover->FindBuffStatus(4205), -1) << "expired";
}

TEST_F(CombatBuffTest, TheResistanceRollAsksNothingOfTheServerModeAndSparesABuffImmuneMonster)
{
    // The last argument switches the local simulation off. Row 4207 has no duration and would land
    // at once with it on, so the missing buff is due to the mode alone. Id 9999 has no row and
    // must not queue anything either.
    Load({Testing::BuffRow(4207, 2, 1, 0, 1, 0)}, {}, {}, false);
    auto mover = Character(TYPE_OBJ_MONSTER);
    CMySkillList::CalcBuffResist(*mover, 4207, 5);
    EXPECT_EQ(mover->FindBuffStatus(4207), -1) << "outside the local simulation the server decides";
    CMySkillList::CalcBuffResist(*mover, 9999, 5);
    EXPECT_EQ(mover->GetActionBuffer().GetCount(), 0);
}

TEST_F(CombatBuffTest, ABuffWithoutAChanceLandsWithoutDrawingARandomNumber)
{
    Load({Testing::BuffRow(4208, 2, 1, 0, 1, 0)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    OS::SeedRand(17);
    const int32_t first = OS::Rand();
    // Seeding again with the same number restarts the sequence. If the call below drew even one
    // number, the next Rand would give the second value of the sequence and not the one kept in
    // first.
    OS::SeedRand(17);
    CMySkillList::CalcBuffResist(*mover, 4208, 5);
    EXPECT_GE(mover->FindBuffStatus(4208), 0);
    EXPECT_EQ(OS::Rand(), first) << "the sequence the rolls after it see is not moved on";
}

TEST_F(CombatBuffTest, AnAuraAppliesItsBuffAtOnceAndThenOnceEachPeriodUntilItsEnd)
{
    const tb_Aura aura = OwnAura(4320, 4321);
    const tb_Aura missingBuff = OwnAura(4322, 4399);
    Load({Testing::BuffRow(4321, 2, 1, 0, 1, 0)}, {}, {aura, missingBuff});
    auto mover = Character(TYPE_OBJ_MONSTER);
    ASSERT_TRUE(mover->Aura().SetAura(4320));
    EXPECT_GE(mover->FindBuffStatus(4321), 0) << "the aura is applied when it starts";
    // The buff given at the start is taken away, so that finding it again can only come from the
    // next period.
    mover->ClearBuffStatus(4321, 0);
    mover->Aura().UpdateStateEffect(0.5f);
    EXPECT_EQ(mover->FindBuffStatus(4321), -1) << "the first period has not run out";
    // 0.5 + 0.6 = 1.1 s passes the period of 1 s. The time left is then the full 1.0 and not 0.9:
    // the 0.1 s too much is dropped, not carried into the next period.
    mover->Aura().UpdateStateEffect(0.6f);
    EXPECT_GE(mover->FindBuffStatus(4321), 0);
    EXPECT_FLOAT_EQ(mover->Aura().GetPeriodTime(), 1.0f) << "the period starts again";

    // The aura itself has a row, so it starts, but its buff 4399 has none. A whole period runs out
    // and still nothing may reach the action buffer.
    ASSERT_TRUE(mover->Aura().SetAura(4322));
    mover->Aura().UpdateStateEffect(1.1f);
    EXPECT_EQ(mover->GetActionBuffer().GetCount(), 0) << "an aura whose buff has no row gives nothing";
}

// The aura started on a character is stepped by the character's own frame, not only when asked directly.
TEST_F(CombatBuffTest, TheCharactersFrameAppliesAStartedAuraAgainAfterEachPeriod)
{
    const tb_Aura aura = OwnAura(4320, 4321);
    Load({Testing::BuffRow(4321, 2, 1, 0, 1, 0)}, {}, {aura});
    auto mover = Character(TYPE_OBJ_MONSTER);
    // Plays one frame of the given length: ThinkFunction takes its time from the global timer, so
    // the difference is set before the call and put back to 0 after it, lest code that follows
    // sees a frame still running.
    const auto think = [&](float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        mover->ThinkFunction();
        Vision::GetTimer()->SetTimeDifference(0.0f);
    };
    // This frame comes before the aura starts and so costs it none of its period. The two frames
    // after the start add up to 1.1 s against a period of 1 s.
    think(0.1f);
    ASSERT_TRUE(mover->Aura().SetAura(4320));
    mover->ClearBuffStatus(4321, 0);
    think(0.5f);
    EXPECT_EQ(mover->FindBuffStatus(4321), -1) << "the first period has not run out";
    think(0.6f);
    EXPECT_GE(mover->FindBuffStatus(4321), 0);
    EXPECT_FLOAT_EQ(mover->Aura().GetPeriodTime(), 1.0f) << "the period starts again";
}

TEST_F(CombatBuffTest, StackModeZeroExtendsByHalvingSharesOfTheDuration)
{
    Load({Testing::BuffRow(kExtending, 0, 1, 0, 5, 16000)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    // Each further application adds half of what the one before added: 16 s, then 8, 4, 2 and 1
    // more, which gives 24, 28, 30 and 31. The time left thus stays below twice the duration.
    const float expected[] = {16.0f, 24.0f, 28.0f, 30.0f, 31.0f};
    for (const float remaining : expected)
    {
        mover->SetBuffStatus(kExtending, 0, 1);
        EXPECT_FLOAT_EQ(mover->GetBuffSlot(mover->FindBuffStatus(kExtending))->remainTime, remaining);
    }
}

// The frame's count-down visits only the slots handed out for writing; a slot filled after frames that found it
// empty still counts down and runs out on time, wherever it sits.
TEST_F(CombatBuffTest, ABuffFilledAfterEmptyFramesStillRunsOutOnTime)
{
    Load({Testing::BuffRow(kExtending, 0, 1, 0, 5, 1000)});
    // The first slot, one in between and the last one, so that a count-down which stops early or
    // skips an end of the range is noticed.
    for (const int32_t slot : {0, 14, CMover::kBuffSlotCount - 1})
    {
        SCOPED_TRACE(slot);
        auto mover = Character(TYPE_OBJ_MONSTER);
        for (int32_t frame = 0; frame < 3; ++frame) mover->ProcessBuffStatus(0.1f);
        // EditBuffSlot is what makes the slot known to the count-down. The fields are written
        // straight into it, past SetBuffStatus, so nothing but this access can have announced the
        // buff.
        tagBUFF_STATE& written = *mover->EditBuffSlot(slot);
        written.buffId = kExtending;
        written.remainTime = 1.0f;
        // Of the 1.0 s two frames of 0.4 leave 0.2, and the third one ends the buff.
        mover->ProcessBuffStatus(0.4f);
        mover->ProcessBuffStatus(0.4f);
        ASSERT_EQ(mover->FindBuffStatus(kExtending), slot);
        EXPECT_NEAR(mover->GetBuffSlot(slot)->remainTime, 0.2f, 1e-5f);
        mover->ProcessBuffStatus(0.4f);
        EXPECT_EQ(mover->FindBuffStatus(kExtending), -1) << "the written slot ran out";

        // Empty frames once more, now after a buff has run out, to show that a slot the count-down
        // has dropped is picked up again. They take nothing from the buff given next, which lasts
        // through 0.6 s and ends by 1.2 s.
        for (int32_t frame = 0; frame < 3; ++frame) mover->ProcessBuffStatus(0.1f);
        mover->SetBuffStatus(kExtending, 0, 1);
        ASSERT_EQ(mover->FindBuffStatus(kExtending), 0) << "a buff given again takes the first free slot";
        mover->ProcessBuffStatus(0.6f);
        EXPECT_EQ(mover->FindBuffStatus(kExtending), 0);
        mover->ProcessBuffStatus(0.6f);
        EXPECT_EQ(mover->FindBuffStatus(kExtending), -1) << "the buff given again ran out after its second";
    }
}

TEST_F(CombatBuffTest, ALowerLevelNeitherReplacesNorExtendsTheSlot)
{
    // Both rows are in group 1 and so compete for one slot, the first with level 2 and the second
    // with level 1. The second lasts longer, 20 s against 10, yet the level decides.
    Load({Testing::BuffRow(kStacking, 0, 1, 1, 3, 10000, 2), Testing::BuffRow(kExtending, 0, 1, 1, 3, 20000, 1)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetBuffStatus(kStacking, 0, 1);
    // A time that neither row would give by itself: had the slot been refilled, extended or
    // replaced, the 4.0 would be gone.
    mover->EditBuffSlot(0)->remainTime = 4.0f;
    mover->SetBuffStatus(kExtending, 0, 1);
    EXPECT_EQ(mover->GetBuffSlot(0)->buffId, kStacking);
    EXPECT_FLOAT_EQ(mover->GetBuffSlot(0)->remainTime, 4.0f);
    EXPECT_EQ(mover->GetBuffSlot(0)->stackCount, 1);
}

TEST_F(CombatBuffTest, ABindingBuffClearsTheDamageOverTimeBuffsInTheLocalSimulationOnly)
{
    // The rows get the ids 4210 to 4213 and the groups 121 to 124. With a group each they hold
    // four slots side by side, and the binding buff in group 40 takes a fifth instead of replacing
    // one of them.
    std::vector<tb_Buff> rows;
    for (uint16_t type = 111; type <= 114; ++type)
        rows.push_back(Testing::BuffRow(4210 + type - 111, type, 10 + type));
    rows.push_back(Testing::BuffRow(4220, 123, 40));
    for (const bool local : {true, false})
    {
        SCOPED_TRACE(local);
        Load(rows, {}, {}, local);
        auto mover = Character(TYPE_OBJ_MONSTER);
        for (uint16_t id = 4210; id < 4214; ++id) mover->SetBuffStatus(id, 0, 1);
        mover->SetBuffStatus(4220, 0, 1);
        // In the local simulation the four are cleared and the binding buff is left alone;
        // otherwise all five stay. The status of the binding buff is set either way.
        EXPECT_EQ(mover->GetBuffCount(), local ? 1 : 5);
        EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_BUFF_123));
    }
}

TEST_F(CombatBuffTest, DamageOverTimeTicksOncePerIntervalAndKeepsTheRest)
{
    // Takes 10 hit points, value kind 13, every 1000 ms. A frame of 2.5 s holds two whole ticks,
    // so 1000 drops to 980 and 0.5 s stay on the tick timer for the next frame.
    tb_Buff dot = Testing::BuffRow(4230, 111, 1, 0, 1, 60000);
    dot.tickIntervalMs = 1000;
    dot.statKind1 = 13;
    dot.statValue1 = 10;
    Load({dot});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetBuffStatus(4230, 0, 1);
    ASSERT_EQ(mover->GetShaderFlags() & 2, 0u);
    mover->ProcessBuffStatus(2.5f);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 980.0f);
    EXPECT_EQ(mover->GetShaderFlags() & 2, 2u) << "each tick flashes";
    EXPECT_FLOAT_EQ(mover->GetBuffSlot(0)->tickTimer, 0.5f);
    // With the 0.5 s kept, the 2.0 s below hold two more ticks, which would bring the hit points
    // down to 960 if the defense type did not stop the damage.
    mover->SetDefenseType(3);
    mover->ProcessBuffStatus(2.0f);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 980.0f) << "an invincible character takes no periodic damage";
}

TEST_F(CombatBuffTest, ABuffRunsOutThroughTheCharactersOwnClearing)
{
    Load({Testing::BuffRow(4240, 2, 1, 0, 1, 1000)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetBuffStatus(4240, 0, 1);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_BUFF_2));
    mover->ProcessBuffStatus(0.5f);
    EXPECT_EQ(mover->GetBuffCount(), 1);
    // 0.5 + 0.6 = 1.1 s is past the duration of 1 s. Running out has to take the status flag away
    // as well, as freeing the slot alone would leave the character marked.
    mover->ProcessBuffStatus(0.6f);
    EXPECT_EQ(mover->GetBuffCount(), 0);
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_BUFF_2)) << "the effect was removed with the slot";
}

TEST_F(CombatBuffTest, FreezingTwiceFreezesOnceAndThawingStandsTheCharacterUp)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetFrozen(1);
    // The repeated calls must change nothing. A second thawing that ran through would record
    // another stand motion, and the list below would hold two.
    mover->SetFrozen(1);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_FREEZE));
    EXPECT_TRUE(mover->IsAnimPaused());
    mover->SetFrozen(0);
    mover->SetFrozen(0);
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_FREEZE));
    EXPECT_FALSE(mover->IsAnimPaused());
    EXPECT_EQ(mover->motions, (std::vector<MotionType>{eMotion_Stand})) << "thawed once";
}

TEST_F(CombatBuffTest, AnHPThresholdBuffAppliesTheBuffOfTheStepReached)
{
    // The fields hold a limit of 50 percent, a step of 10 and 200 as the id the steps count from.
    // At 250 of 1000 hit points, 25 percent, the step reached is 2, so buff 202 is given; 600, or
    // 60 percent, is above the limit.
    tb_Buff threshold = Testing::BuffRow(4250, 27, 1);
    threshold.statKind1 = 50;
    threshold.statValue1 = 10;
    threshold.statKind2 = 200;
    Load({threshold, Testing::BuffRow(202, 0, 2)});
    for (const float hp : {250.0f, 600.0f, 0.0f})
    {
        SCOPED_TRACE(hp);
        auto mover = Character(TYPE_OBJ_MONSTER);
        mover->SetHP(hp);
        // Zero hit points with a maximum of zero have no share that a division could give, and
        // buff 202 must not come out of it.
        if (hp == 0.0f) mover->Stats().SetMaxHP(0.0f);
        mover->SetBuffStatus(4250, 0, 1);
        EXPECT_EQ(mover->FindBuffStatus(202) >= 0, hp == 250.0f);
    }
}

TEST_F(CombatBuffTest, APercentStatBuffOnAStatStoresItsShareAndTakesItBackOnlyWithoutTicks)
{
    // Raises stat 3 by 20 percent: of 150 that is 30, which makes 180. The slot keeps the 30 in
    // values[0], so clearing can take back the very amount that was added.
    tb_Buff share = Testing::BuffRow(4260, 23, 1);
    share.statKind1 = 3;
    share.statValue1 = 20;
    // The same row with a tick interval. That alone decides about the end: its share is not taken
    // back, so 180 stays after the clearing where the other row returns to 150.
    tb_Buff ticking = share;
    ticking.id = 4261;
    ticking.effectType = 23;
    ticking.groupId = 2;
    ticking.tickIntervalMs = 1000;
    Load({share, ticking});
    for (const uint16_t id : {uint16_t{4260}, uint16_t{4261}})
    {
        SCOPED_TRACE(id);
        auto mover = Character(TYPE_OBJ_MONSTER);
        mover->Stats().Set(3, 150.0f);
        mover->SetBuffStatus(id, 0, 1);
        EXPECT_FLOAT_EQ(mover->Stats().Get(3), 180.0f);
        EXPECT_FLOAT_EQ(mover->GetBuffSlot(0)->values[0], 30.0f);
        mover->ClearBuffStatus(id, 0);
        EXPECT_FLOAT_EQ(mover->Stats().Get(3), id == 4260 ? 150.0f : 180.0f);
    }
}

TEST_F(CombatBuffTest, StatBuffsChangeStatsOnlyInTheLocalSimulationAndIgnoreStatsOutsideTheTable)
{
    tb_Buff outside = Testing::BuffRow(4270, 23, 1);
    outside.statKind1 = 200;
    outside.statValue1 = 20;
    Load({outside}, {}, {}, false);
    auto mover = Character(TYPE_OBJ_MONSTER);
    // The auto makes a copy of the stats, so the later comparisons have a fixed state to look at.
    const auto before = mover->Stats().GetValues();
    mover->AddStatBuff(1, 50.0f);
    EXPECT_EQ(mover->Stats().GetValues(), before);
    // Loading again switches the local simulation on for the mover that already exists. From here
    // unchanged stats are due to kind 200 and no longer to the mode, and the 50 added below do
    // arrive: 1000 becomes 1050.
    Load({outside});
    mover->SetBuffStatus(4270, 0, 1);
    EXPECT_EQ(mover->Stats().GetValues(), before) << "kind 200 names no stat";
    mover->AddStatBuff(13, 50.0f);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 1050.0f) << "kind 13: hit points, flat";
}

TEST_F(CombatBuffTest, ABuffOfKindOneRaisesTheHelpTopicOfSlotNineWhenItTakesEffectNotWhenItEnds)
{
    tb_Buff debuff = Testing::BuffRow(4271, 23, 1);
    debuff.buffKind = 1;
    Load({debuff, Testing::BuffRow(4272, 23, 2)});
    tb_Help topic;
    topic.id = 70;
    topic.kind = 1;
    topic.alarmSlot = 9;
    // Must follow Load, which starts by writing empty tables and would wipe the topic. LoadAll is
    // then needed a second time to read it in.
    Testing::WriteTable(root, "tb_Help", std::vector<tb_Help>{topic});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    Testing::MakeLocalPlayer(objects, 99, "Ria");
    CHelpDataManager& help = CHelpDataManager::GetInstance();
    help.Reset();
    ASSERT_TRUE(help.Load());
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetBuffStatus(4272, 0, 1);
    EXPECT_TRUE(help.GetRaised().empty()) << "a buff of another kind";
    mover->SetBuffStatus(4271, 0, 1);
    const int32_t slot = mover->FindBuffStatus(4271);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(mover->GetBuffSlot(slot)->helpFlag, 1);
    EXPECT_EQ(help.GetRaised(), (std::vector<int32_t>{70}));
    // Empties the raised list and loads the topics anew. Without the loading the topic could not
    // be raised again, and an empty list after the clearing would prove nothing.
    help.Reset();
    ASSERT_TRUE(help.Load());
    mover->ClearBuffStatus(4271, 0);
    EXPECT_TRUE(help.GetRaised().empty()) << "the buff's end raises nothing";
    help.Reset();
}

TEST_F(CombatBuffTest, ValueKindsNameTheirStats)
{
    struct Case
    {
        int32_t kind;
        CMySkillList::StatOfKind stat;
    };
    // Each pair is the index of the stat and whether the value is a percentage. Kind 13 is a flat
    // amount on stat 1, and 14 a percentage of the same stat. Kinds 0 and 60 name no stat and give
    // -1.
    const Case cases[] = {{1, {4, false}},  {2, {4, true}},   {13, {1, false}},  {14, {1, true}},  {16, {10, true}},
                          {31, {18, true}}, {32, {19, true}}, {35, {23, false}}, {38, {24, true}}, {41, {26, false}},
                          {50, {35, true}}, {59, {42, false}}, {60, {-1, false}}, {0, {-1, false}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(CMySkillList::GetStatOfValueKind(c.kind), c.stat);
    }
}

TEST_F(CombatBuffTest, ClearingAnUnheldBuffOrIdZeroDoesNothingAndLogsNothing)
{
    Load({Testing::BuffRow(4280, 2, 1)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    Testing::LogCapture log;
    mover->ClearBuffStatus(0, 0);
    mover->ClearBuffStatus(4280, 0);
    mover->ClearBuffStatus(4999, 1);
    EXPECT_TRUE(log.Lines().empty());
    // Setting an id without a row does log, which also shows that the capture was listening while
    // the clearing calls stayed silent, 4999 among them.
    mover->SetBuffStatus(4999, 0, 1);
    EXPECT_TRUE(log.Contains("SetBuffStatus>> not exist buff id. (4999)"));
}

TEST_F(CombatBuffTest, BuffVisualsLiveWithTheirSlotAndARefreshWithTheSameTimePlaysNothing)
{
    tb_Buff glowing = Testing::BuffRow(4290, 0, 1);
    // The first id of a pair is played when the buff starts, the second when it ends. The looping
    // one is kept by its handle in the slot so that it can be stopped.
    glowing.effectPairs = {4291, 4292, 0, 0, 0, 0};
    Load({glowing}, {Testing::ParticleRow(4291, u"glow", true), Testing::ParticleRow(4292, u"burst", false)});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetBuffStatus(4290, 0, 1);
    const tagBUFF_STATE& slot = *mover->GetBuffSlot(0);
    EXPECT_NE(slot.effectHandles[0], CMoverEx::kNoEffect);
    EXPECT_EQ(ParticleCount(*mover), 1u);
    mover->SetBuffTime(0, slot.remainTime, slot.stackCount);
    EXPECT_EQ(ParticleCount(*mover), 1u) << "nothing changed, nothing played";
    mover->ClearBuffStatus(4290, 0);
    // The count is 1 as before but for another particle: the glow is removed, and the end effect
    // is added without a handle in a slot.
    EXPECT_EQ(ParticleCount(*mover), 1u) << "the glow went, the one-shot end effect was played untracked";
}

TEST_F(CombatBuffTest, OfTwoBroochSetBuffsOnlyTheOneShownKeepsItsEffects)
{
    tb_Buff first = Testing::BuffRow(27001, 0, 1);
    first.effectPairs = {4301, 0, 0, 0, 0, 0};
    tb_Buff second = Testing::BuffRow(27002, 0, 2);
    second.effectPairs = {4302, 0, 0, 0, 0, 0};
    Load({first, second}, {Testing::ParticleRow(4301, u"ring1", true), Testing::ParticleRow(4302, u"ring2", true)});
    // Two brooch sets name the buffs as theirs.
    Testing::WriteTable(root, "Tb_Broach_Set",
                        std::vector<Tb_Broach_Set>{{.id = 21111, .buffId = 27001}, {.id = 21112, .buffId = 27002}});
    // The set rows can only be written after Load, which empties the tables first, so the tables
    // are read in once more.
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    auto mover = Character(TYPE_OBJ_PLAYER);
    mover->SetBuffStatus(27001, 0, 0);
    mover->SetBuffStatus(27002, 0, 1);
    // Both buffs keep their slots and only the visuals are settled: the set buff in slot 0 loses
    // its effect, the one given after it keeps its own, and a single particle is left.
    mover->RefreshBuffEffects(-1);
    EXPECT_EQ(mover->GetBuffSlot(0)->effectHandles[0], CMoverEx::kNoEffect);
    EXPECT_NE(mover->GetBuffSlot(1)->effectHandles[0], CMoverEx::kNoEffect);
    EXPECT_EQ(ParticleCount(*mover), 1u);
}

// A character whose link effects are drawn at one and a half times their size.
class LargeEffectsMover : public CMoverEx
{
public:
    float GetLinkEffectScale() const override { return 1.5f; }
};

TEST_F(CombatBuffTest, AModelEffectSitsAtItsRowsOffsetAtTheCharactersScaleAndPlaysItsAnimation)
{
    tb_ResVFX ring = Testing::ParticleRow(4330, u"FXs/Ring", true);
    ring.modelFlag = 1;
    ring.animationName = u"Ring_Spin";
    ring.offset = {10, 20, 30};
    // A copy of the ring that differs in its id and its animation name. The name "0" counts as
    // none, so this model must appear without starting an animation.
    tb_ResVFX still = ring;
    still.id = 4331;
    still.animationName = u"0";
    Load({}, {ring, still});
    VSmartPtr<LargeEffectsMover> mover = new LargeEffectsMover;
    mover->SetPosition(hkvVec3(100.0f, 0.0f, 0.0f));
    MeshAttachmentManager& attachments = MeshAttachmentManager::GetInstance();
    const VisBaseEntity_cl* spinning = attachments.GetAttachedEffect(mover.GetPtr(), mover->CreateBuffEffect(4330, 0, 0));
    ASSERT_NE(spinning, nullptr);
    // The offset is added unscaled: 100 + 10, 20 and 30. The factor of 1.5 applies to the size of
    // the model alone; scaling the offset too would put it at (115, 30, 45).
    EXPECT_EQ(spinning->GetPosition(), hkvVec3(110.0f, 20.0f, 30.0f));
    EXPECT_EQ(spinning->GetScaling(), hkvVec3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(spinning->GetSkeletalAnimationFile(), "Ring_Spin");
    const VisBaseEntity_cl* unmoving = attachments.GetAttachedEffect(mover.GetPtr(), mover->CreateBuffEffect(4331, 0, 0));
    ASSERT_NE(unmoving, nullptr);
    EXPECT_EQ(unmoving->GetSkeletalAnimationStarts(), 0) << "a row without an animation name starts none";
    // The manager is a singleton and outlives the test, so the effects have to be detached while
    // their mover still exists.
    attachments.DetachAllEffects(mover.GetPtr(), true);
}

TEST_F(CombatBuffTest, AnAuraWithAMissingRowEndsTheAuraAndPlaysItsEndEffect)
{
    tb_Aura aura;
    aura.id = 4310;
    aura.timeMs = 2000;
    aura.buffId = 0;
    aura.startEffect = 4311;
    aura.endEffect = 4312;
    Load({}, {Testing::ParticleRow(4311, u"aura", true), Testing::ParticleRow(4312, u"aura_end", false)}, {aura});
    auto mover = Character(TYPE_OBJ_MONSTER);
    EXPECT_TRUE(mover->Aura().SetAura(4310));
    EXPECT_NE(mover->Aura().GetEffectHandle(), CMoverEx::kNoEffect);
    EXPECT_FLOAT_EQ(mover->Aura().GetPeriodTime(), 2.0f);
    // Kept before the failing SetAura, which resets the aura's handle. The old number is needed
    // afterwards to show that the looping particle itself is gone, not just forgotten.
    const int32_t handle = mover->Aura().GetEffectHandle();
    EXPECT_FALSE(mover->Aura().SetAura(4399));
    EXPECT_EQ(mover->Aura().GetRow(), nullptr);
    EXPECT_EQ(mover->Aura().GetEffectHandle(), CMoverEx::kNoEffect);
    const auto* particles = mover->GetComponentOfType<VCharacterParticleComponent>();
    EXPECT_EQ(particles->FindParticleObject(handle), nullptr);
    // Stops the test if the container is empty, as begin() is read next. The one particle left is
    // the end effect.
    ASSERT_EQ(ParticleCount(*mover), 1u);
    EXPECT_EQ(particles->GetExtraParticles().begin()->second.effectFile, "aura_end.xml");
}

TEST_F(CombatBuffTest, LinkEffectsTakeABoneOnlyWhenTheModelHasIt)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    // The bone is spelled in lower case and asked for as Fx_Head below: the search ignores case,
    // and the effect keeps the spelling it was asked with.
    mover->AddBone("fx_head", hkvVec3(0, 0, 150));
    Testing::LogCapture log;
    const auto* particles = mover->GetComponentOfType<VCharacterParticleComponent>();
    const int32_t zero = mover->CreateLinkEffect("a", "0", 1, 0, 0, 0, hkvVec3());
    const int32_t head = mover->CreateLinkEffect("b", "Fx_Head", 1, 0, 0, 0, hkvVec3());
    // A bone the model lacks does not prevent the effect; it is made without a bone and logged.
    // The name "0" asks for no bone and so logs nothing, which leaves one line for three calls.
    const int32_t missing = mover->CreateLinkEffect("c", "Fx_Tail", 1, 0, 0, 0, hkvVec3());
    EXPECT_EQ(particles->FindParticleObject(zero)->bone, "");
    EXPECT_EQ(particles->FindParticleObject(head)->bone, "Fx_Head");
    EXPECT_EQ(particles->FindParticleObject(missing)->bone, "");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("CreateLinkEffect>> Not found bone : Fx_Tail."));
    mover->SetParticleVisible(false);
    EXPECT_EQ(mover->CreateLinkEffect("d", nullptr, 1, 0, 0, 0, hkvVec3()), CMoverEx::kNoEffect);
}
} // namespace

namespace
{
TEST_F(CombatBuffTest, ReapplyingAStatBuffAddsItsStatsOnce)
{
    tb_Buff health = Testing::BuffRow(4320, 0, 1, 0, 1);
    health.statKind1 = 13;
    health.statValue1 = 100;
    Load({health});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetBuffStatus(4320, 0, 1);
    // A second application finds the slot already filled. Adding the 100 again would give 1200,
    // and clearing, which takes 100 back once, would then leave 1100 and not 1000.
    mover->SetBuffStatus(4320, 0, 1);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 1100.0f);
    mover->ClearBuffStatus(4320, 0);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 1000.0f);
}

TEST_F(CombatBuffTest, ACoolDownBuffOnTheLocalPlayerShortensItsRunningSkillCoolTimesByItsValueInPercent)
{
    tb_Buff coolDown = Testing::BuffRow(4230, 17, 30);
    coolDown.statValue1 = 50;
    Load({coolDown});
    objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
    CMoverEx* player = objects.GetMyPlayer();
    ASSERT_NE(player, nullptr);
    CMySkillList& skills = CMySkillList::GetInstance();
    Vision::GetTimer()->SetTime(100.0f);
    // A skill with 8000 ms that began at 98 and would end at 106, seen at time 100. Half of the
    // whole time is taken off, not half of the rest: 4000 ms counted from the start end at 102,
    // whereas halving the remaining 6 s would end at 103.
    skills.m_mapSkillCoolTime[77] = CoolTimeEntry{8000, 98.0f, 106.0f, CoolTimeEntry::eKIND_SKILL};
    player->SetBuffStatus(4230, 0, 1);
    EXPECT_EQ(skills.m_mapSkillCoolTime[77].nTotalMs, 4000u);
    EXPECT_FLOAT_EQ(skills.m_mapSkillCoolTime[77].fEnd, 102.0f);
    // Another character's buff leaves the player's cool-times alone.
    auto other = Character(TYPE_OBJ_MONSTER);
    other->SetBuffStatus(4230, 0, 1);
    EXPECT_EQ(skills.m_mapSkillCoolTime[77].nTotalMs, 4000u);
    // The skill list is a singleton, so the entry would otherwise still be there for the tests
    // that follow.
    skills.m_mapSkillCoolTime.clear();
}
} // namespace
