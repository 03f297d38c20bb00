/*
 * Describes trigger kinds as data members plus one Fields lambda that names those members to a
 * visitor. ActionTrigger::VisitFields walks the common header first, then the base template casts
 * the object to its own class and calls Fields on it. The calls in Fields follow the file layout,
 * so moving, adding or removing one shifts what the later calls take from existing files. An array
 * call may give a first element and a count, which lets one array be filled from separate places
 * in the file.
 */
#pragma once
// The trigger kinds of the action-data files, each with its fields in file order and the file versions that
// hold them. A field that a version does not hold keeps the default given here. Fields whose purpose belongs to
// the game plug-in's action runner are named by position and stored as read. The attack judgment (kind 3) has a
// file of its own.
#include "GameClient/Action/ActionTrigger.h"

#include <array>

using Text128 = TriggerText<128>;

class CameraShakingTrigger : public ActionTriggerKind<CameraShakingTrigger, eTRIGGER_CAMERA_SHAKING>
{
public:
    std::array<float, 4> m_fValue{};
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValue", t.m_fValue);
        io("m_aValue", t.m_aValue);
    };
};

// The layout changes at several versions. A version 200 file holds the sound, two old ints, the
// old short, the third old int, the alternative sound and the old text. A version 240 file holds
// the sound, the alternative sound, m_aValue[0] and m_fValue.
class SoundPlayTrigger : public ActionTriggerKind<SoundPlayTrigger, eTRIGGER_SOUND_PLAY>
{
public:
    Text128 m_szSound;
    // Files past the old layout do not touch these, so there they stay at -1 rather than 0.
    std::array<int32_t, 3> m_nOldValue{-1, -1, -1};
    int16_t m_nOldShort = 0;
    Text128 m_szSoundAlt;
    std::array<int32_t, 2> m_aValue{};
    std::array<uint8_t, 1> m_aByte{};
    float m_fValue = 0.0f;
    Text128 m_szOldText;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_szSound", t.m_szSound);
        io.Before(204, [&] {
            // The old short lies between the second and third int, hence the split: elements 0 and
            // 1, the short, then element 2.
            io("m_nOldValue", t.m_nOldValue, 0, 2);
            io("m_nOldShort", t.m_nOldShort);
            io("m_nOldValue", t.m_nOldValue, 2, 1);
        });
        io("m_szSoundAlt", t.m_szSoundAlt);
        io.From(233, [&] { io("m_aValue", t.m_aValue, 0, 1); });
        // The guards follow file position, not version number. This byte came with a later version
        // than the float below it, yet lies before it, so sorting the guards by version would
        // misread files that hold both.
        io.From(243, [&] { io("m_aByte", t.m_aByte); });
        io.From(232, [&] { io("m_fValue", t.m_fValue); });
        io.Before(204, [&] { io("m_szOldText", t.m_szOldText); });
        // The second element of m_aValue lies at the end of the record, apart from the first; a
        // version 240 file has the first and leaves this one at 0.
        io.From(251, [&] { io("m_aValue", t.m_aValue, 1, 1); });
    };
};

// This kind has no row in either entry table, so MakeSequenceEntries answers 0 for it.
class ExtraInputTrigger : public ActionTriggerKind<ExtraInputTrigger, eTRIGGER_EXTRA_INPUT>
{
public:
    float m_fInputFrom = 0.0f;
    float m_fValue = 0.0f;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        // Two file slots that no member stores. They must still be walked, or m_fInputFrom would
        // take the value of the first one.
        io.UnusedDWord();
        io.UnusedDWord();
        io("m_fInputFrom", t.m_fInputFrom);
        io("m_fValue", t.m_fValue);
    };
};

class ChargingInputTrigger : public ActionTriggerKind<ChargingInputTrigger, eTRIGGER_CHARGING_INPUT>
{
public:
    float m_fDuration = 0.0f;
    std::array<float, 2> m_fValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        // The duration comes from the header's time window, which VisitFields has walked before
        // this list runs: a start of 0.5 and an end of 2.0 give 1.5. Walking the kind's fields
        // before the header would compute it from the default times.
        io.Derived(t.m_fDuration, t.m_fEnd - t.m_fStart);
        io("m_fValue", t.m_fValue);
    };
};

class UserDataTrigger : public ActionTriggerKind<UserDataTrigger, eTRIGGER_USER_DATA>
{
public:
    std::array<int32_t, 2> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_aValue", t.m_aValue); };
};

// MakeSequenceEntries turns this kind into two entries, one at m_fStart and one at m_fEnd, so both
// ends of the header's window matter here.
class TrajectoryTrigger : public ActionTriggerKind<TrajectoryTrigger, eTRIGGER_TRAJECTORY>
{
public:
    std::array<uint8_t, 1> m_aByte{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_aByte", t.m_aByte); };
};

class ScreenBlurTrigger : public ActionTriggerKind<ScreenBlurTrigger, eTRIGGER_SCREEN_BLUR>
{
public:
    std::array<uint8_t, 1> m_aByte{};
    // Starts at 1 rather than 0, which is what a trigger keeps when the read stops before this
    // field.
    float m_fValue = 1.0f;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aByte", t.m_aByte);
        io("m_fValue", t.m_fValue);
    };
};

// Eighteen values without a version guard: three floats, three ints, one int, six ints, two ints
// and three floats. The letters in the names follow the order of these groups, and A and D each
// cover an int and a float array.
class MovingInputTrigger : public ActionTriggerKind<MovingInputTrigger, eTRIGGER_MOVING_INPUT>
{
public:
    std::array<float, 3> m_fValueA{};
    std::array<int32_t, 3> m_aValueA{};
    int32_t m_nValueB = 0;
    std::array<int32_t, 6> m_aValueC{};
    std::array<int32_t, 2> m_aValueD{};
    std::array<float, 3> m_fValueD{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValueA", t.m_fValueA);
        io("m_aValueA", t.m_aValueA);
        io("m_nValueB", t.m_nValueB);
        io("m_aValueC", t.m_aValueC);
        io("m_aValueD", t.m_aValueD);
        io("m_fValueD", t.m_fValueD);
    };
};

class AlphaBlendingTrigger : public ActionTriggerKind<AlphaBlendingTrigger, eTRIGGER_ALPHA_BLENDING>
{
public:
    float m_fAlphaFrom = 0.0f;
    float m_fAlphaTo = 0.0f;
    uint8_t m_bFadeA = 0;
    uint8_t m_bFadeB = 0;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fAlphaFrom", t.m_fAlphaFrom);
        io("m_fAlphaTo", t.m_fAlphaTo);
        // The two flags arrived at different versions: a version 220 file holds m_bFadeA and
        // leaves m_bFadeB at 0, while a version 260 file holds both.
        io.From(201, [&] { io("m_bFadeA", t.m_bFadeA); });
        io.From(250, [&] { io("m_bFadeB", t.m_bFadeB); });
    };
};

class JumpAttackTrigger : public ActionTriggerKind<JumpAttackTrigger, eTRIGGER_JUMP_ATTACK>
{
public:
    std::array<float, 4> m_fValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_fValue", t.m_fValue); };
};

// A version 200 file holds four texts, six floats, the byte, the old ints around the old short,
// the seventh float and the old text. A version 210 file goes from the byte straight to the
// seventh float.
class CreateEffectTrigger : public ActionTriggerKind<CreateEffectTrigger, eTRIGGER_CREATE_EFFECT>
{
public:
    std::array<Text128, 4> m_aText{};
    std::array<float, 7> m_fValue{};
    std::array<uint8_t, 1> m_aByte{};
    std::array<int32_t, 3> m_nOldValue{};
    int16_t m_nOldShort = 0;
    Text128 m_szOldText;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aText", t.m_aText);
        // Takes elements 0 to 5; the seventh float lies further on, behind the byte and the old
        // block, and is walked by its own call.
        io("m_fValue", t.m_fValue, 0, 6);
        io("m_aByte", t.m_aByte);
        io.Before(204, [&] {
            io("m_nOldValue", t.m_nOldValue, 0, 2);
            io("m_nOldShort", t.m_nOldShort);
            io("m_nOldValue", t.m_nOldValue, 2, 1);
        });
        io("m_fValue", t.m_fValue, 6, 1);
        io.Before(204, [&] { io("m_szOldText", t.m_szOldText); });
    };
};

class ShaderChangeTrigger : public ActionTriggerKind<ShaderChangeTrigger, eTRIGGER_SHADER_CHANGE>
{
public:
    std::array<Text128, 3> m_aText{};
    std::array<int32_t, 4> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aText", t.m_aText);
        io("m_aValue", t.m_aValue);
    };
};

class DeathTrigger : public ActionTriggerKind<DeathTrigger, eTRIGGER_DEATH>
{
public:
    std::array<Text128, 1> m_aText{};
    std::array<uint8_t, 1> m_aByte{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aText", t.m_aText);
        // A version 210 file ends after the text, so the byte stays 0.
        io.From(213, [&] { io("m_aByte", t.m_aByte); });
    };
};

// The four bytes precede the five ints in the file, with no version guard on either.
class InvisibleTrigger : public ActionTriggerKind<InvisibleTrigger, eTRIGGER_INVISIBLE>
{
public:
    std::array<uint8_t, 4> m_aByte{};
    std::array<int32_t, 5> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aByte", t.m_aByte);
        io("m_aValue", t.m_aValue);
    };
};

class WarpToPointTrigger : public ActionTriggerKind<WarpToPointTrigger, eTRIGGER_WARP_TO_POINT>
{
public:
    std::array<int32_t, 2> m_aValue{};
    // The default of -1 differs from a stored 0, so a field that was not read can be told from one
    // that was read as zero.
    float m_fValue = -1.0f;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aValue", t.m_aValue);
        io("m_fValue", t.m_fValue);
    };
};

// The arrays here are filled piecemeal as the format grew. In file order m_fValue is taken as
// elements 0-2, 3, 4 and 5-6, m_aByte as 0, 1-3, 4, 5 and 6, and m_aValue as 0-2, 3 and 4. The
// pieces cover each array once without overlap, and a new field needs an element of its own that
// no earlier piece uses.
class SummonMonsterTrigger : public ActionTriggerKind<SummonMonsterTrigger, eTRIGGER_SUMMON_MONSTER>
{
public:
    std::array<float, 2> m_fScale{1.0f, 1.0f};
    // The tb_Monster id of the summoned monster.
    int32_t m_nMonsterId = 0;
    std::array<Text128, 1> m_aText{};
    // Element 5 starts at -1 and is read by the guard at 229, so a version 220 file leaves it at
    // -1 while elements 3 and 4 hold the file's values.
    std::array<float, 7> m_fValue{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f};
    // One listed value sets the first element alone: byte 0 starts at 1 and the other six at 0.
    std::array<uint8_t, 7> m_aByte{1};
    // Element 1 starts at 10000; the elements after it are zero-filled.
    std::array<int32_t, 5> m_aValue{0, 10000};
    std::array<int32_t, 3> m_nOldValue{-1, -1, -1};
    int16_t m_nOldShort = 0;
    Text128 m_szOldText;
    // Seconds between repeated summons and how many times the summon runs.
    float m_fRepeatInterval = 0.0f;
    // Files older than the repeat fields keep 1, which means a single summon; a default of 0 would
    // change what those files say.
    int32_t m_nRepeatCount = 1;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fScale", t.m_fScale);
        io("m_nMonsterId", t.m_nMonsterId);
        io("m_aText", t.m_aText);
        io("m_fValue", t.m_fValue, 0, 3);
        io("m_aByte", t.m_aByte, 0, 1);
        io("m_aValue", t.m_aValue, 0, 3);
        io("m_aByte", t.m_aByte, 1, 3);
        io("m_aValue", t.m_aValue, 3, 1);
        // Unlike the old block of the sound and effect kinds, this one also has a lower bound: a
        // version 203 file holds it, a version 200 file does not.
        io.Between(202, 204, [&] {
            io("m_nOldValue", t.m_nOldValue, 0, 2);
            io("m_nOldShort", t.m_nOldShort);
            io("m_nOldValue", t.m_nOldValue, 2, 1);
            io("m_szOldText", t.m_szOldText);
        });
        // Three fields that came together. The float goes into m_fValue[3], right after the three
        // elements read near the start of the record.
        io.From(209, [&] {
            io("m_fRepeatInterval", t.m_fRepeatInterval);
            io("m_nRepeatCount", t.m_nRepeatCount);
            io("m_fValue", t.m_fValue, 3, 1);
        });
        io.From(212, [&] { io("m_fValue", t.m_fValue, 4, 1); });
        io.From(213, [&] { io("m_aByte", t.m_aByte, 4, 1); });
        // A version 220 file stops before this block and keeps byte 5 at 0, m_fValue[5] at -1 and
        // m_fValue[6] at 0.
        io.From(229, [&] {
            io("m_aByte", t.m_aByte, 5, 1);
            io("m_fValue", t.m_fValue, 5, 2);
        });
        io.From(248, [&] { io("m_aValue", t.m_aValue, 4, 1); });
        io.From(249, [&] { io("m_aByte", t.m_aByte, 6, 1); });
    };
};

class LuaFunctionCallTrigger : public ActionTriggerKind<LuaFunctionCallTrigger, eTRIGGER_LUA_FUNCTION_CALL>
{
public:
    // The function text has a larger capacity than the argument; the size is part of the field's
    // type, so the two cannot be exchanged.
    TriggerText<260> m_szFunction;
    Text128 m_szArgument;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_szFunction", t.m_szFunction);
        io("m_szArgument", t.m_szArgument);
    };
};

class AkashicTrigger : public ActionTriggerKind<AkashicTrigger, eTRIGGER_AKASHIC>
{
public:
    // The two listed values set elements 0 and 1 to 1; the remaining three start at 0.
    std::array<float, 5> m_fValue{1.0f, 1.0f};
    std::array<uint8_t, 1> m_aByte{1};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValue", t.m_fValue);
        io("m_aByte", t.m_aByte);
    };
};

class MeshAttachmentTrigger : public ActionTriggerKind<MeshAttachmentTrigger, eTRIGGER_MESH_ATTACHMENT>
{
public:
    std::array<float, 9> m_fValue{};
    std::array<Text128, 3> m_aText{};
    // The first byte starts at 1 and the second at 0, so the pair is not uniform when the read
    // stops before it.
    std::array<uint8_t, 2> m_aByte{1, 0};
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValue", t.m_fValue);
        io("m_aText", t.m_aText);
        io("m_aByte", t.m_aByte);
        io("m_aValue", t.m_aValue);
    };
};

class CameraZoomTrigger : public ActionTriggerKind<CameraZoomTrigger, eTRIGGER_CAMERA_ZOOM>
{
public:
    std::array<float, 2> m_fValue{};
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValue", t.m_fValue);
        io("m_aValue", t.m_aValue);
    };
};

// Holds a fixed table of text and number pairs followed by fields that were added over several
// versions. No count of used pairs is stored, so the walk covers each of the 20 slots whether it
// is filled or not.
class SubordinationComboTrigger : public ActionTriggerKind<SubordinationComboTrigger, eTRIGGER_SUBORDINATION_COMBO>
{
public:
    struct Combo
    {
        Text128 szAction;
        int32_t nValue = 0;
    };
    // Part of the file layout: a different number would make the walk take the fields behind the
    // table as pairs, or the reverse.
    static constexpr size_t kComboCount = 20;

    std::array<Combo, kComboCount> m_aCombo{};
    float m_fValue = 0.0f;
    std::array<int32_t, 1> m_aValue{};
    std::array<uint8_t, 4> m_aByte{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        for (size_t i = 0; i < kComboCount; ++i)
        {
            // Builds a name for the slot, such as "m_aCombo[3].szAction" for i = 3. The text
            // behind c_str() lives until the call ends, so a visitor that needs the name later has
            // to copy it.
            const std::string entry = "m_aCombo[" + std::to_string(i) + "].";
            io((entry + "szAction").c_str(), t.m_aCombo[i].szAction);
            io((entry + "nValue").c_str(), t.m_aCombo[i].nValue);
        }
        io.From(203, [&] { io("m_fValue", t.m_fValue); });
        // File position again differs from version order: this int lies before bytes that came
        // earlier. A version 230 file holds m_fValue and bytes 0 to 2; a version 250 file has the
        // int between m_fValue and the four bytes.
        io.From(247, [&] { io("m_aValue", t.m_aValue); });
        io.From(219, [&] { io("m_aByte", t.m_aByte, 0, 1); });
        io.From(220, [&] { io("m_aByte", t.m_aByte, 1, 2); });
        io.From(238, [&] { io("m_aByte", t.m_aByte, 3, 1); });
    };
};

class AttachToAttackerTrigger : public ActionTriggerKind<AttachToAttackerTrigger, eTRIGGER_ATTACH_TO_ATTACKER>
{
public:
    std::array<float, 6> m_fValue{};
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValue", t.m_fValue);
        // A version 220 file ends after the six floats and leaves the int at 0.
        io.From(231, [&] { io("m_aValue", t.m_aValue); });
    };
};

class AnimSpeedTrigger : public ActionTriggerKind<AnimSpeedTrigger, eTRIGGER_ANIM_SPEED>
{
public:
    float m_fDuration = 0.0f;
    // Starts at 1, so a trigger whose speed was not read does not carry a speed of 0.
    float m_fSpeed = 1.0f;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        // Worked out from the header's times: a window from 1.0 to 1.25 gives 0.25. The speed is
        // what the kind's own record supplies.
        io.Derived(t.m_fDuration, t.m_fEnd - t.m_fStart);
        io("m_fSpeed", t.m_fSpeed);
    };
};

class CounterAttackTrigger : public ActionTriggerKind<CounterAttackTrigger, eTRIGGER_COUNTER_ATTACK>
{
public:
    float m_fDuration = 0.0f;
    std::array<float, 3> m_fValue{};
    std::array<Text128, 1> m_aText{};
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io.Derived(t.m_fDuration, t.m_fEnd - t.m_fStart);
        io("m_fValue", t.m_fValue);
        io("m_aText", t.m_aText);
        io("m_aValue", t.m_aValue);
    };
};

// MakeTriggerEntry gives this kind an entry without arguments, so these values are reached through
// the trigger that the entry points to.
class DefenseTypeTrigger : public ActionTriggerKind<DefenseTypeTrigger, eTRIGGER_DEFENSE_TYPE>
{
public:
    int16_t m_nDefenseType = 0;
    uint8_t m_bImmune = 0;
    int32_t m_nHitEffect = 0;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_nDefenseType", t.m_nDefenseType);
        // Both fields share one guard because they came together; a version 230 file supplies the
        // type alone and leaves them at 0.
        io.From(237, [&] {
            io("m_bImmune", t.m_bImmune);
            io("m_nHitEffect", t.m_nHitEffect);
        });
    };
};

class AttackJunctionTrigger : public ActionTriggerKind<AttackJunctionTrigger, eTRIGGER_ATTACK_JUNCTION>
{
public:
    std::array<int32_t, 3> m_aValue{};
    std::array<float, 2> m_fValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        // Ints and floats alternate in the file, so each array is walked one element at a time. A
        // version 230 file holds int 0, float 0 and int 1; a version 240 file adds float 1 and int
        // 2.
        io("m_aValue", t.m_aValue, 0, 1);
        io("m_fValue", t.m_fValue, 0, 1);
        io("m_aValue", t.m_aValue, 1, 1);
        io.From(234, [&] {
            io("m_fValue", t.m_fValue, 1, 1);
            io("m_aValue", t.m_aValue, 2, 1);
        });
    };
};

class InputFlagTrigger : public ActionTriggerKind<InputFlagTrigger, eTRIGGER_INPUT_FLAG>
{
public:
    std::array<int32_t, 2> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aValue", t.m_aValue, 0, 1);
        // The second int belongs to the older layout. A version 210 file holds the first one
        // alone, and element 1 stays 0.
        io.Before(204, [&] { io("m_aValue", t.m_aValue, 1, 1); });
    };
};

class DeathShaderTrigger : public ActionTriggerKind<DeathShaderTrigger, eTRIGGER_DEATH_SHADER>
{
public:
    std::array<Text128, 1> m_aText{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_aText", t.m_aText); };
};

class CharacterCameraLockTrigger
    : public ActionTriggerKind<CharacterCameraLockTrigger, eTRIGGER_CHARACTER_CAMERA_LOCK>
{
public:
    // This kind has nothing beyond the header, but the base calls Derived::Fields for each kind,
    // so an empty list is still required.
    static constexpr auto Fields = [](auto&, TriggerFieldVisitor&) {};
};

class DetachTrigger : public ActionTriggerKind<DetachTrigger, eTRIGGER_DETACH>
{
public:
    float m_fValue = 0.0f;
    std::array<Text128, 1> m_aText{};
    // Both ints start at -1, so an unread pair differs from a stored pair of zeros.
    std::array<int32_t, 2> m_aValue{-1, -1};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_fValue", t.m_fValue);
        io("m_aText", t.m_aText);
        io("m_aValue", t.m_aValue);
    };
};

class ShaderEffectTrigger : public ActionTriggerKind<ShaderEffectTrigger, eTRIGGER_SHADER_EFFECT>
{
public:
    int16_t m_nShort = 0;
    // Element 3 belongs to the older layout and starts at -1, so a version 210 file leaves it at
    // -1; the other three are walked without a guard.
    std::array<int32_t, 4> m_aValue{0, 0, 0, -1};
    std::array<int32_t, 6> m_aValueB{};
    std::array<uint8_t, 1> m_aByte{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_nShort", t.m_nShort);
        io("m_aValue", t.m_aValue, 0, 1);
        // These six ints lie between elements 0 and 1 of m_aValue. Joining the two m_aValue calls
        // would put values of one array into the other.
        io("m_aValueB", t.m_aValueB);
        io("m_aValue", t.m_aValue, 1, 2);
        io.Before(204, [&] { io("m_aValue", t.m_aValue, 3, 1); });
        io.From(206, [&] { io("m_aByte", t.m_aByte); });
    };
};

class CameraAnimTrigger : public ActionTriggerKind<CameraAnimTrigger, eTRIGGER_CAMERA_ANIM>
{
public:
    Text128 m_szCameraFile;
    std::array<uint8_t, 1> m_aByte{};
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_szCameraFile", t.m_szCameraFile);
        // A version 210 file holds the camera file name alone; the byte and the int came together
        // and are guarded together.
        io.From(217, [&] {
            io("m_aByte", t.m_aByte);
            io("m_aValue", t.m_aValue);
        });
    };
};

class CollisionChangeTrigger : public ActionTriggerKind<CollisionChangeTrigger, eTRIGGER_COLLISION_CHANGE>
{
public:
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_aValue", t.m_aValue); };
};

class CameraFOVTrigger : public ActionTriggerKind<CameraFOVTrigger, eTRIGGER_CAMERA_FOV>
{
public:
    std::array<float, 2> m_fValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_fValue", t.m_fValue); };
};

class AutoRotationTrigger : public ActionTriggerKind<AutoRotationTrigger, eTRIGGER_AUTO_ROTATION>
{
public:
    // The second float starts at 1 and the first at 0.
    std::array<float, 2> m_fValue{0.0f, 1.0f};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_fValue", t.m_fValue); };
};

class RandomSummonTrigger : public ActionTriggerKind<RandomSummonTrigger, eTRIGGER_RANDOM_SUMMON>
{
public:
    std::array<Text128, 1> m_aText{};
    std::array<float, 5> m_fValue{};
    std::array<int32_t, 4> m_aValue{};
    // tb_Monster ids of the monsters one of which is summoned.
    std::array<int32_t, 3> m_aMonsterId{};
    std::array<uint8_t, 1> m_aByte{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aText", t.m_aText);
        io("m_fValue", t.m_fValue);
        io("m_aValue", t.m_aValue, 0, 1);
        // The three monster ids lie between the first int and the remaining three, which is why
        // m_aValue is walked in two pieces.
        io("m_aMonsterId", t.m_aMonsterId);
        io("m_aValue", t.m_aValue, 1, 3);
        // A version 240 file ends after the ints and leaves the byte at 0.
        io.From(249, [&] { io("m_aByte", t.m_aByte); });
    };
};

class LinkSkillTrigger : public ActionTriggerKind<LinkSkillTrigger, eTRIGGER_LINK_SKILL>
{
public:
    std::array<int32_t, 3> m_aValue{};
    float m_fValue = 0.0f;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aValue", t.m_aValue);
        // Added behind the ints, so a version 240 file is read the same way up to this point and
        // keeps 0 here.
        io.From(246, [&] { io("m_fValue", t.m_fValue); });
    };
};

// Has the same shape as LinkSkillTrigger with five ints in place of three, and the trailing float
// has the same guard.
class CheckAttackSkillTrigger : public ActionTriggerKind<CheckAttackSkillTrigger, eTRIGGER_CHECK_ATTACK_SKILL>
{
public:
    std::array<int32_t, 5> m_aValue{};
    float m_fValue = 0.0f;

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aValue", t.m_aValue);
        io.From(246, [&] { io("m_fValue", t.m_fValue); });
    };
};

// The int precedes the text here, the reverse of the order in DetachTrigger and DeathTrigger.
class DelSummonMonsterTrigger : public ActionTriggerKind<DelSummonMonsterTrigger, eTRIGGER_DEL_SUMMON_MONSTER>
{
public:
    std::array<int32_t, 1> m_aValue{};
    std::array<Text128, 1> m_aText{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io)
    {
        io("m_aValue", t.m_aValue);
        io("m_aText", t.m_aText);
    };
};

// The last kind of the factory's table. Neither entry table has a row for it, so
// MakeSequenceEntries answers 0 and queues nothing.
class ApplyPassiveSkillTrigger : public ActionTriggerKind<ApplyPassiveSkillTrigger, eTRIGGER_APPLY_PASSIVE_SKILL>
{
public:
    std::array<int32_t, 1> m_aValue{};

    static constexpr auto Fields = [](auto& t, TriggerFieldVisitor& io) { io("m_aValue", t.m_aValue); };
};
