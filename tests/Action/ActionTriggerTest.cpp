/*
 * Checks how action triggers are made by kind and read back from chunk files of different
 * versions. The factory tests cover creation, reference counts, class names and defaults. The
 * others fill a trigger, write it at a chosen version, read it into a new trigger and compare the
 * two through Fields, which lists a trigger's fields by name with their values as text. What a
 * version does not hold, or a file that ends early does not supply, must still have the default of
 * a new trigger, so the expectations here rest on those defaults.
 */
#include "GameClient/Action/ActionTriggerFactory.h"
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "Platform/Engine/VChunkFile.h"
#include "tests/Action/TriggerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Fields;
using Testing::MakeTrigger;

// The version the round trips are written at, and the highest in the version table below. If a
// field is gated behind a later version, this must rise with it, or the field reads back as its
// default and the round trip of its kind fails.
constexpr int16_t kNewestVersion = 251;

TEST(ActionTriggerFactoryTest, MakesEachKindWithOneReferenceAndRefusesOthers)
{
    // The kinds are numbered without gaps from 0, so a new kind that the factory does not know
    // fails here.
    for (int32_t kind = 0; kind < eTRIGGER_KIND_COUNT; ++kind)
    {
        SCOPED_TRACE(kind);
        // Held by a plain pointer, since a smart pointer could change the count under test. The
        // factory hands over one reference, and the Release below must bring it to 0; a trigger
        // left with more would leak.
        ActionTrigger* trigger = CreateActionTriggerOfKind(kind);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->m_eKind, kind);
        EXPECT_EQ(trigger->GetRefCount(), 1);
        EXPECT_EQ(trigger->Release(), 0);
    }
    // One below the first kind, one past the last (40), and the largest 16-bit value, which a
    // damaged file could hold as its kind.
    for (int32_t kind : {-1, 41, 0x7FFF})
        EXPECT_EQ(CreateActionTriggerOfKind(kind), nullptr) << kind;
    EXPECT_STREQ(GetActionTriggerClassName(1), "SoundPlayTrigger");
    EXPECT_STREQ(GetActionTriggerClassName(3), "AttackJudgmentTrigger");
    EXPECT_STREQ(GetActionTriggerClassName(40), "ApplyPassiveSkillTrigger");
    EXPECT_EQ(GetActionTriggerClassName(41), nullptr);

    VChunkFile empty;
    // The kind is stored as 16 bits, so a single byte is too short for it. The result is null, not
    // a trigger of kind 1.
    empty.OpenFromBytes({0x01});
    EXPECT_EQ(CreateActionTrigger(empty), nullptr) << "a kind that cannot be read";
}

TEST(ActionTriggerFactoryTest, NewTriggersHoldTheirDefaults)
{
    struct Case
    {
        int32_t kind;
        const char* field;
        const char* value;
    };
    // Mostly defaults other than 0, which a constructor has to set on purpose; a field left merely
    // zeroed would fail here.
    const Case kCases[] = {
        {eTRIGGER_SOUND_PLAY, "m_nOldValue[0]", "-1"},   {eTRIGGER_SCREEN_BLUR, "m_fValue", "1"},
        {eTRIGGER_WARP_TO_POINT, "m_fValue", "-1"},      {eTRIGGER_SUMMON_MONSTER, "m_fScale[1]", "1"},
        {eTRIGGER_SUMMON_MONSTER, "m_aByte[0]", "1"},    {eTRIGGER_SUMMON_MONSTER, "m_aValue[1]", "10000"},
        {eTRIGGER_SUMMON_MONSTER, "m_nRepeatCount", "1"}, {eTRIGGER_SUMMON_MONSTER, "m_fValue[5]", "-1"},
        {eTRIGGER_AKASHIC, "m_fValue[0]", "1"},          {eTRIGGER_AKASHIC, "m_aByte[0]", "1"},
        {eTRIGGER_MESH_ATTACHMENT, "m_aByte[0]", "1"},   {eTRIGGER_ANIM_SPEED, "m_fSpeed", "1"},
        {eTRIGGER_DETACH, "m_aValue[1]", "-1"},          {eTRIGGER_SHADER_EFFECT, "m_aValue[3]", "-1"},
        {eTRIGGER_AUTO_ROTATION, "m_fValue[1]", "1"},    {eTRIGGER_ATTACK_JUDGMENT, "m_nHitLevel", "1"},
        {eTRIGGER_ATTACK_JUDGMENT, "m_aByte[3]", "1"},   {eTRIGGER_ATTACK_JUDGMENT, "m_aShort[1]", "-1"},
        {eTRIGGER_ATTACK_JUDGMENT, "m_bGuardCheck", "1"}, {eTRIGGER_ATTACK_JUDGMENT, "m_nOldValue[2]", "-1"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(std::string(GetActionTriggerClassName(c.kind)) + "::" + c.field);
        VSmartPtr<ActionTrigger> trigger = MakeTrigger(c.kind);
        const auto fields = Fields(*trigger);
        // Stops at a name that Fields does not list, before the lookup below would throw on it.
        ASSERT_TRUE(fields.count(c.field));
        EXPECT_EQ(fields.at(c.field), c.value);
    }
}

// A field that the file's version holds is read; one it does not hold keeps its default.
TEST(ActionTriggerTest, VersionsGateTheFieldsThatAddedOverTime)
{
    // One kind at one version: the fields that must come back as written, and those that must keep
    // the default given. The lists are samples; a field named in neither is not checked.
    struct Case
    {
        int32_t kind;
        int16_t version;
        std::vector<const char*> read;
        std::vector<std::pair<const char*, const char*>> defaults;
    };
    // Neighbouring rows bracket the version where a field comes or goes. The monster summon's
    // m_nOldValue[0], for example, is at its default at 201, read at 202 and at its default again
    // at 204, so a gate with only a lower bound would fail the last of these. When a gate moves,
    // the rows on both sides of it have to be looked at.
    const Case kCases[] = {
        {eTRIGGER_SOUND_PLAY, 203, {"m_nOldValue[0]", "m_nOldShort", "m_nOldValue[2]", "m_szOldText", "m_szSoundAlt"},
         {{"m_nFilterLow", "0"}, {"m_nFilterHigh", "0"}, {"m_fValue", "0"}}},
        {eTRIGGER_SOUND_PLAY, 204, {"m_nFilterLow", "m_nFilterHigh", "m_szSoundAlt"},
         {{"m_nOldValue[0]", "-1"}, {"m_nOldValue[2]", "-1"}, {"m_nOldShort", "0"}, {"m_szOldText", ""}}},
        {eTRIGGER_SOUND_PLAY, 232, {"m_fValue"}, {{"m_aValue[0]", "0"}, {"m_aByte[0]", "0"}}},
        {eTRIGGER_SOUND_PLAY, 251, {"m_aValue[0]", "m_aByte[0]", "m_fValue", "m_aValue[1]"}, {}},
        {eTRIGGER_SUMMON_MONSTER, 201, {"m_aValue[3]", "m_aByte[3]"},
         {{"m_nOldValue[0]", "-1"}, {"m_szOldText", ""}, {"m_nRepeatCount", "1"}, {"m_fValue[5]", "-1"}}},
        {eTRIGGER_SUMMON_MONSTER, 202, {"m_nOldValue[0]", "m_nOldShort", "m_szOldText"}, {{"m_nRepeatCount", "1"}}},
        {eTRIGGER_SUMMON_MONSTER, 204, {"m_aValue[3]"},
         {{"m_nOldValue[0]", "-1"}, {"m_nRepeatCount", "1"}, {"m_fRepeatInterval", "0"}}},
        {eTRIGGER_SUMMON_MONSTER, 209, {"m_fRepeatInterval", "m_nRepeatCount", "m_fValue[3]"}, {{"m_fValue[4]", "0"}}},
        {eTRIGGER_SUBORDINATION_COMBO, 219, {"m_aCombo[19].nValue", "m_fValue", "m_aByte[0]"},
         {{"m_aValue[0]", "0"}, {"m_aByte[1]", "0"}}},
        {eTRIGGER_DEATH, 212, {"m_aText[0]"}, {{"m_aByte[0]", "0"}}},
        {eTRIGGER_DEATH, 213, {"m_aByte[0]"}, {}},
        {eTRIGGER_ALPHA_BLENDING, 201, {"m_bFadeA"}, {{"m_bFadeB", "0"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 203, {"m_nOldValue[0]", "m_nOldShort", "m_szOldText", "m_aValue[35]"},
         {{"m_aExplodeScope[6]", "0"}, {"m_fExplodeDelay", "0"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 204, {"m_nTargetValue", "m_fScopeAngle"},
         {{"m_nOldValue[0]", "-1"}, {"m_nOldValue[1]", "-1"}, {"m_nOldValue[2]", "-1"}, {"m_nOldShort", "0"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 209, {"m_aExplodeScope[8]", "m_nProjectileValueD"}, {{"m_fTrapMinDist", "0"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 210, {"m_fTrapMinDist"}, {{"m_bHitPickedTarget", "0"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 217, {"m_nProjectileFlagE"}, {{"m_bHitPickedTarget", "0"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 218, {"m_bHitPickedTarget"}, {}},
        {eTRIGGER_ATTACK_JUDGMENT, 239, {"m_aValue[36]", "m_aValue[37]", "m_aText[1]"},
         {{"m_aShort[1]", "-1"}, {"m_bGuardCheck", "1"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 240, {"m_aShort[1]"}, {{"m_aValue[38]", "0"}, {"m_bGuardCheck", "1"}}},
        {eTRIGGER_ATTACK_JUDGMENT, 244, {"m_aValue[38]", "m_bGuardCheck"}, {}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(std::string(GetActionTriggerClassName(c.kind)) + " version " + std::to_string(c.version));
        VSmartPtr<ActionTrigger> written = MakeTrigger(c.kind);
        // Gives the fields values to recognise them by. A field read can be told from one skipped
        // only where its filled value differs from the default.
        Testing::FillEveryField(*written);
        // Starts at 1 so that the check for 0 below cannot pass unless the helper has really set
        // it.
        size_t remaining = 1;
        VSmartPtr<ActionTrigger> read = Testing::WriteAndRead(*written, c.version, &remaining);
        ASSERT_TRUE(read);
        // Bytes left over would mean that the reader skipped a field which the writer put in at
        // this version, even if none of the fields listed shows it.
        EXPECT_EQ(remaining, 0u) << "the reader takes what the writer wrote";
        const auto expected = Fields(*written);
        const auto actual = Fields(*read);
        for (const char* field : c.read)
            EXPECT_EQ(actual.at(field), expected.at(field)) << field;
        for (const auto& [field, value] : c.defaults)
            EXPECT_EQ(actual.at(field), value) << field;
    }
}

// Every kind reads back, from the newest version, each field that a newer file still holds.
TEST(ActionTriggerTest, EveryKindRoundTripsItsFields)
{
    // Names the fields the newest version no longer stores: those with "Old" in their name and two
    // exceptions that lack it. A field dropped from the format later needs one or the other, or
    // the test below expects its written value back.
    const auto onlyInOldFiles = [](int32_t kind, const std::string& field) {
        return field.find("Old") != std::string::npos ||
               (kind == eTRIGGER_SHADER_EFFECT && field == "m_aValue[3]") ||
               (kind == eTRIGGER_INPUT_FLAG && field == "m_aValue[1]");
    };
    for (int32_t kind = 0; kind < eTRIGGER_KIND_COUNT; ++kind)
    {
        SCOPED_TRACE(GetActionTriggerClassName(kind));
        VSmartPtr<ActionTrigger> written = MakeTrigger(kind);
        Testing::FillEveryField(*written);
        size_t remaining = 1;
        VSmartPtr<ActionTrigger> read = Testing::WriteAndRead(*written, kNewestVersion, &remaining);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->m_eKind, kind);
        EXPECT_EQ(remaining, 0u);
        const auto expected = Fields(*written);
        const auto defaults = Fields(*MakeTrigger(kind));
        // Walks all the fields of the trigger read, not a sample as the version table does, so a
        // new field is covered as soon as Fields lists it.
        for (const auto& [field, value] : Fields(*read))
            EXPECT_EQ(value, onlyInOldFiles(kind, field) ? defaults.at(field) : expected.at(field)) << field;
    }
}

TEST(ActionTriggerTest, TimedKindsKeepTheirDurationAndTheIndexKeepsItsLowWord)
{
    VSmartPtr<ActionTrigger> written = MakeTrigger(eTRIGGER_ANIM_SPEED);
    written->m_fStart = 0.25f;
    written->m_fEnd = 1.0f;
    // As 16 bits this is 0xFFFE. Reading it back as -2 needs the sign extended; without that it
    // would be 65534.
    written->m_nIndex = -2;
    VSmartPtr<ActionTrigger> read = Testing::WriteAndRead(*written, kNewestVersion);
    ASSERT_TRUE(read);
    // The test never sets a duration; the 0.75 expected is the end less the start, 1.0 - 0.25.
    EXPECT_FLOAT_EQ(static_cast<AnimSpeedTrigger&>(*read).m_fDuration, 0.75f);
    EXPECT_EQ(read->m_nIndex, -2);
}

// Writes a sound trigger by hand and ends its chunk right after the start time. Unlike a kind that
// cannot be read, a body cut short still gives a trigger: the name, index and start time are kept,
// and the fields from the end time on stay as a new trigger has them.
TEST(ActionTriggerTest, AReadThatFailsLeavesTheRestAtTheirDefaults)
{
    VChunkFile file;
    file.BeginWriting();
    file.StartChunk(0);
    file.WriteShort(eTRIGGER_SOUND_PLAY);
    file.WriteString("Swing");
    // The low word is 7 and the high word 5, so the index read must be 7 and not 327687.
    file.WriteDWord(0x00050007); // the index: its low word is kept
    file.WriteFloat(0.5f);
    file.EndChunk();
    // The bytes are copied out first, because the same file object is then opened again to read
    // them.
    std::vector<uint8_t> bytes = file.GetBytes();
    file.OpenFromBytes(std::move(bytes));
    ASSERT_TRUE(file.OpenChunk());
    // Version 203 still holds the old sound fields, so the reader does try for m_nOldValue[0]. Its
    // -1 below shows that a failed read leaves the default and does not put 0 in its place.
    VSmartPtr<ActionTrigger> read = ReadActionTrigger(file, 203);
    ASSERT_TRUE(read);
    const auto fields = Fields(*read);
    EXPECT_EQ(fields.at("m_szName"), "Swing");
    EXPECT_EQ(fields.at("m_nIndex"), "7");
    EXPECT_EQ(fields.at("m_fStart"), "0.5");
    EXPECT_EQ(fields.at("m_fEnd"), "0");
    EXPECT_EQ(fields.at("m_nOldValue[0]"), "-1");
    EXPECT_EQ(fields.at("m_szSound"), "");
}
} // namespace
