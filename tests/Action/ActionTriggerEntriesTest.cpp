/*
 * Checks the step that turns an action trigger into a packed queue entry. MakeTriggerEntry fills
 * the entry from the trigger, the skill and the caller's value, while GetTriggerEntryKind gives
 * the entry kind alone; the two must agree for each trigger kind tried. A kind that is not queued
 * must be refused without touching the entry.
 */
#include "GameClient/Action/ActionTriggerEntries.h"

#include "GameClient/Action/ActionTrigger.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "tests/Action/TriggerTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int32_t kTriggerSkill = 1001; // E9 03 00 00
constexpr int32_t kCallerValue = 9;     // 09 00 00 00

TEST(ActionTriggerEntriesTest, EachQueuedTriggerKindBecomesItsEntryWithItsArguments)
{
    struct Case
    {
        int32_t triggerKind;
        uint8_t entryKind;
        std::vector<uint8_t> args;
    };
    // The arguments are little-endian and packed without gaps. For the attack judgment, 51, 0 is
    // the index in two bytes, E9 03 00 00 is skill 1001, two bytes of 1 follow that the test does
    // not set, and 9, 0, 0, 0 is the caller's value.
    const Case kCases[] = {
        {eTRIGGER_ATTACK_JUDGMENT, 1, {51, 0, 0xE9, 0x03, 0, 0, 1, 1, 9, 0, 0, 0}},
        {eTRIGGER_SOUND_PLAY, 7, {0xE9, 0x03, 0, 0}},
        {eTRIGGER_MOVING_INPUT, 16, {}},
        {eTRIGGER_CREATE_EFFECT, 20, {0xE9, 0x03, 0, 0, 9, 0, 0, 0}},
        {eTRIGGER_DEFENSE_TYPE, 36, {}},
        {eTRIGGER_ALPHA_BLENDING, 17, {}},
        {eTRIGGER_MESH_ATTACHMENT, 29, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.triggerKind);
        VSmartPtr<ActionTrigger> trigger = Testing::MakeTrigger(c.triggerKind);
        trigger->m_nIndex = 51;
        trigger->m_fStart = 0.25f;
        tagACTION_BUFFER entry;
        ASSERT_TRUE(MakeTriggerEntry(*trigger, kTriggerSkill, kCallerValue, entry));
        EXPECT_EQ(entry.nKind, c.entryKind);
        EXPECT_EQ(GetTriggerEntryKind(c.triggerKind), c.entryKind);
        EXPECT_EQ(float{entry.fDelay}, 0.25f); // copied out: the entry is packed
        EXPECT_EQ(static_cast<ActionTrigger*>(entry.pTrigger), trigger.GetPtr()); // copied out as well
        // Only the first nLength bytes count, so an empty list also demands a length of 0.
        EXPECT_EQ(std::vector<uint8_t>(entry.aArgs, entry.aArgs + entry.nLength), c.args);
    }
}

TEST(ActionTriggerEntriesTest, OtherKindsAreNotQueued)
{
    VSmartPtr<ActionTrigger> trigger = Testing::MakeTrigger(eTRIGGER_EXTRA_INPUT);
    tagACTION_BUFFER entry;
    // A marker no case above expects: if it survives, the refusal has not written the kind.
    entry.nKind = 99;
    EXPECT_FALSE(MakeTriggerEntry(*trigger, kTriggerSkill, kCallerValue, entry));
    EXPECT_EQ(entry.nKind, 99);
    EXPECT_EQ(GetTriggerEntryKind(eTRIGGER_EXTRA_INPUT), -1);
}
} // namespace
