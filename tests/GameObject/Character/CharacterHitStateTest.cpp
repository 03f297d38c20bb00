// The hit state a skill or an attack asks of a character: in the air, dashing, lying, hit by a counter attack or
// granted the skill by a buff; for any other kind, the flags that allow each of the first three and ask for the
// last; and a knock-down that refuses the air test.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/MotionType.h"

#include <gtest/gtest.h>

namespace
{
// Puts a fresh mover into the state each table row describes and asks IsInHitState about it. Kinds
// 1 to 5 each test a single condition. Kind 0, and kind 7 like it, wants a character free of all
// the special states, where flags lift single refusals or add the demand for a granted skill. The
// skill id is the one that is both granted and asked for.
constexpr uint32_t kHitStateSkill = 4101;

// The fields from motion to granted are put on the mover; kind and flags are the arguments of the
// query.
struct HitStateCase
{
    const char* name;
    MotionType motion;
    // Counts as in the air by itself: a flying body passes kind 1 even while its motion is
    // eMotion_Stand.
    bool flying;
    bool down;
    bool counterHit;
    bool granted;
    uint8_t kind;
    // Matters in the kind 0 rows: 0x1, 0x4 and 0x8 each permit a state that would fail, while 0x10
    // makes the test stricter. A standing character passes with 0 but fails with 0x10 until the
    // skill is granted.
    uint32_t flags;
    bool expected;
};

// A knock-down beats the air test in both forms. For kind 1, flying is true and
// eMotion_KnockDownUpp still gives false; for kind 0, flag 0x1 allows the air and
// eMotion_KnockDownStr still fails, although the body neither flies nor lies.
const HitStateCase kHitStateCases[] = {
    {"kind 1: a jump's take-off is in the air", eMotion_JumpStart, false, false, false, false, 1, 0, true},
    {"kind 1: a dash jump's loop is in the air", eMotion_DashJumpLoop, false, false, false, false, 1, 0, true},
    {"kind 1: a flying body is in the air", eMotion_Stand, true, false, false, false, 1, 0, true},
    {"kind 1: standing on the ground is not", eMotion_Stand, false, false, false, false, 1, 0, false},
    {"kind 1: a knock-down refuses it even flying", eMotion_KnockDownUpp, true, false, false, false, 1, 0, false},
    {"kind 2: a dash's loop", eMotion_DashLoop, false, false, false, false, 2, 0, true},
    {"kind 2: a run is no dash", eMotion_Run, false, false, false, false, 2, 0, false},
    {"kind 3: lying", eMotion_Stand, false, true, false, false, 3, 0, true},
    {"kind 3: not lying", eMotion_Stand, false, false, false, false, 3, 0, false},
    {"kind 4: hit by a counter attack", eMotion_Stand, false, false, true, false, 4, 0, true},
    {"kind 4: no counter hit", eMotion_Stand, false, false, false, false, 4, 0, false},
    {"kind 5: the skill is granted", eMotion_Stand, false, false, false, true, 5, 0, true},
    {"kind 5: the skill is not granted", eMotion_Stand, false, false, false, false, 5, 0, false},
    {"kind 0: standing passes", eMotion_Stand, false, false, false, false, 0, 0, true},
    {"kind 0: in the air fails", eMotion_JumpLoop, false, false, false, false, 0, 0, false},
    {"kind 0: flag 1 allows the air", eMotion_JumpLoop, false, false, false, false, 0, 0x1, true},
    {"kind 0: flag 1 with a knock-down fails", eMotion_KnockDownStr, false, false, false, false, 0, 0x1, false},
    {"kind 0: lying fails", eMotion_Stand, false, true, false, false, 0, 0, false},
    {"kind 0: flag 4 allows lying", eMotion_Stand, false, true, false, false, 0, 0x4, true},
    {"kind 0: a counter hit fails", eMotion_Stand, false, false, true, false, 0, 0, false},
    {"kind 0: flag 8 allows a counter hit", eMotion_Stand, false, false, true, false, 0, 0x8, true},
    {"kind 0: flag 0x10 asks for the granted skill", eMotion_Stand, false, false, false, false, 0, 0x10, false},
    {"kind 0: flag 0x10 with the skill granted", eMotion_Stand, false, false, false, true, 0, 0x10, true},
    {"kind 7: any other kind tests as kind 0", eMotion_Stand, false, true, false, false, 7, 0, false},
};

TEST(CharacterHitStateTest, TheHitStateOfEachKindAndTheFlagsThatAllowTheOthers)
{
    for (const HitStateCase& c : kHitStateCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx mover;
        mover.m_sMotion = c.motion;
        mover.SetFlying(c.flying);
        mover.SetHitDown(c.down);
        mover.m_bCounterAttackHit = c.counterHit ? 1 : 0;
        // Without this grant the mover has no skill from a buff, which is what the failing rows
        // for kind 5 and flag 0x10 rely on.
        if (c.granted) mover.Buffs().GrantSkill(0, static_cast<int32_t>(kHitStateSkill));
        EXPECT_EQ(mover.HitState().IsInHitState(c.kind, c.flags, kHitStateSkill), c.expected);
    }
}
} // namespace
