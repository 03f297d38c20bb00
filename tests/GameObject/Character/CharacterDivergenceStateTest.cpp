// A character's divergence on its own: the id kept only with a row, the action's type, sub type and flags by the
// divergence's kind, the variant code, the skill that plays instead and the damage of the two damage kinds.
#include "GameClient/GameObject/Character/CharacterDivergence.h"

#include "GameClient/Table/TableRecords.h"

#include <gtest/gtest.h>

namespace
{
// The value is 32 bits wide although some kinds use only its low byte. The divergence keeps the
// address of the row, so the returned row needs a local that lives as long as it is used.
tb_Divergence DivergenceRow(uint8_t kind, uint32_t value)
{
    tb_Divergence row;
    row.id = 4340;
    row.kind = kind;
    row.value = value;
    return row;
}

// The type 1, the sub type 6 and the flags 0x10 all differ from the low byte 0x05 used below, so a
// replaced field can be told from one left alone.
tb_Skill SkillRow()
{
    tb_Skill skill;
    skill.id = 4341;
    skill.actionType = 1;
    skill.crossHairKind = 6;
    skill.actionFlags = 0x10;
    skill.firstVariantId = 4342;
    skill.secondVariantId = 4343;
    return skill;
}
} // namespace

TEST(CharacterDivergenceStateTest, TheIdIsKeptOnlyWithARow)
{
    const tb_Divergence row = DivergenceRow(2, 0);
    CharacterDivergence divergence;
    EXPECT_EQ(divergence.GetRow(), nullptr);
    EXPECT_EQ(divergence.GetSkillID(), 0);
    divergence.Set(&row, 77);
    EXPECT_EQ(divergence.GetRow(), &row);
    EXPECT_EQ(divergence.GetSkillID(), 77);
    // A null row also drops the row and the id set before, so the id doesn't keep 77 or take on
    // 78.
    divergence.Set(nullptr, 78);
    EXPECT_EQ(divergence.GetSkillID(), 0) << "an id without a row names nothing";
    // The row is set again because the null above has already emptied the divergence, and Clear
    // would have nothing to remove.
    divergence.Set(&row, 79);
    divergence.Clear();
    EXPECT_EQ(divergence.GetRow(), nullptr);
    EXPECT_EQ(divergence.GetSkillID(), 0);
}

TEST(CharacterDivergenceStateTest, TheKindDecidesWhatOfTheActionChanges)
{
    struct Case
    {
        const char* name;
        bool active;
        uint8_t kind;
        uint8_t type;
        uint8_t subType;
        uint8_t flags;
        bool replaces;
    };
    // The value 0x1205 reaches the action by its low byte.
    const Case kCases[] = {
        {"no divergence", false, 2, 1, 6, 0x10, false},
        {"kind 2 changes the type and the sub type", true, 2, 0x05, 0x05, 0x10, false},
        {"kind 3 changes the flags", true, 3, 1, 6, 0x05, false},
        {"kind 4 names the skill instead", true, 4, 1, 6, 0x10, true},
        {"a damage kind leaves the action", true, 0, 1, 6, 0x10, false},
    };
    const tb_Skill skill = SkillRow();
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Of 0x1205 the type, sub type and flags take only 0x05, the low byte; the 0x12 above it
        // is lost.
        const tb_Divergence row = DivergenceRow(c.kind, 0x1205);
        CharacterDivergence divergence;
        // The first case passes no row although its kind is 2, so the skill's own values must come
        // through.
        divergence.Set(c.active ? &row : nullptr, 1);
        EXPECT_EQ(divergence.GetActionType(&skill), c.type);
        EXPECT_EQ(divergence.GetActionSubType(&skill), c.subType);
        EXPECT_EQ(divergence.GetActionFlags(&skill), c.flags);
        uint32_t replacement = 0;
        EXPECT_EQ(divergence.GetReplacementSkill(replacement), c.replaces);
        // The replacement is a skill id and takes the whole 0x1205, not its low byte. In the other
        // cases it stays 0.
        EXPECT_EQ(replacement, c.replaces ? 0x1205u : 0u);
    }
}

TEST(CharacterDivergenceStateTest, TheCodeNamesTheVariantTheDivergenceAimsAt)
{
    const tb_Skill skill = SkillRow();
    struct Case
    {
        const char* name;
        uint32_t targetId;
        int32_t code;
    };
    // The code is 100 for the first variant or 200 for the second, plus the row's variant number:
    // 100 + 3 = 103 and 200 + 3 = 203. A target that is neither variant gives 0, and the number 3
    // isn't added.
    const Case kCases[] = {
        {"the first variant", 4342, 103},
        {"the second variant", 4343, 203},
        {"another skill", 9999, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        tb_Divergence row = DivergenceRow(2, 0);
        row.targetId = c.targetId;
        row.variantNumber = 3;
        CharacterDivergence divergence;
        divergence.Set(&row, 1);
        EXPECT_EQ(divergence.GetCode(skill), c.code);
    }
    EXPECT_EQ(CharacterDivergence().GetCode(skill), 0) << "no divergence, no code";
}

TEST(CharacterDivergenceStateTest, TheDamageKindsChangeAHitWhileTheirRowLeavesItOn)
{
    struct Case
    {
        const char* name;
        uint8_t kind;
        uint8_t damageEnable;
        int32_t damage;
    };
    // Kind 0 gives 100 x 1.5 = 150. Kind 1 adds 1.9, and the fraction is cut, not rounded, so the
    // result is 101 and not 102. The field damageEnable works in reverse of its name: 0 leaves the
    // change on and 1 turns it off.
    const Case kCases[] = {
        {"kind 0 multiplies", 0, 0, 150},
        {"kind 1 adds", 1, 0, 101},
        {"a row that turns it off", 0, 1, 100},
        {"another kind", 2, 0, 100},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        tb_Divergence row = DivergenceRow(c.kind, 0);
        row.damageEnable = c.damageEnable;
        row.damageValue = c.kind == 0 ? 1.5f : 1.9f;
        CharacterDivergence divergence;
        divergence.Set(&row, 1);
        EXPECT_EQ(divergence.ApplyToDamage(100), c.damage);
    }
    // Without a row the damage passes through unchanged, so a caller needn't ask first whether a
    // divergence is set.
    EXPECT_EQ(CharacterDivergence().ApplyToDamage(100), 100);
}
