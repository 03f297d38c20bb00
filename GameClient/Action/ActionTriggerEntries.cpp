/*
 * Turns a trigger into the queue entries that carry it out, by looking its kind up in two constant
 * tables. MakeSequenceEntries first tries MakeTriggerEntry, whose rows also list arguments, then
 * the trajectory pair, then the rows that carry the trigger alone. Kinds found in none of these,
 * such as eTRIGGER_EXTRA_INPUT and eTRIGGER_APPLY_PASSIVE_SKILL, give no entry. Nothing is kept
 * between calls.
 */
#include "GameClient/Action/ActionTriggerEntries.h"

#include "GameClient/Action/ActionTrigger.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <array>

namespace
{
enum class Arg : uint8_t
{
    JudgmentNumber, // int16: the attack judgment's number in its file
    SkillId,        // int32
    One,            // byte 1
    CallerValue,    // int32: the value the caller hands on
};

struct EntryRow
{
    uint8_t triggerKind;
    uint8_t entryKind;
    // Bounds the walk over args. Slots that a row leaves out are zero, which is also the value of
    // JudgmentNumber, so the count is what tells an unused slot from a real argument.
    uint8_t argCount;
    std::array<Arg, 5> args;
};

constexpr EntryRow kEntryRows[] = {
    {eTRIGGER_SOUND_PLAY, ACT_PLAY_SOUND, 1, {Arg::SkillId}},
    {eTRIGGER_ATTACK_JUDGMENT, ACT_DAMAGE_FRAME, 5, {Arg::JudgmentNumber, Arg::SkillId, Arg::One, Arg::One, Arg::CallerValue}},
    {eTRIGGER_MOVING_INPUT, ACT_MOVING_INPUT, 0, {}},
    {eTRIGGER_ALPHA_BLENDING, ACT_ALPHA_BLENDING, 0, {}},
    {eTRIGGER_CREATE_EFFECT, ACT_CREATE_EFFECT, 2, {Arg::SkillId, Arg::CallerValue}},
    {eTRIGGER_MESH_ATTACHMENT, ACT_MESH_ATTACHMENT, 0, {}},
    {eTRIGGER_DEFENSE_TYPE, ACT_DEFENSE_TYPE, 0, {}},
};

// The queue kinds of the other trigger kinds, whose entries carry the trigger alone.
struct SequenceRow
{
    uint8_t triggerKind;
    uint8_t entryKind;
};

constexpr SequenceRow kSequenceRows[] = {
    {eTRIGGER_CAMERA_SHAKING, ACT_CAMERA_VIBRATE},
    {eTRIGGER_CHARGING_INPUT, ACT_SLOW_MOTION},
    {eTRIGGER_USER_DATA, ACT_USER_DATA},
    {eTRIGGER_SCREEN_BLUR, ACT_SCREEN_BLUR},
    {eTRIGGER_JUMP_ATTACK, ACT_JUMP_ATTACK},
    {eTRIGGER_SHADER_CHANGE, ACT_SHADER_CHANGE},
    {eTRIGGER_DEATH, ACT_DEATH},
    {eTRIGGER_INVISIBLE, ACT_INVISIBLE},
    {eTRIGGER_WARP_TO_POINT, ACT_WARP_TO_POINT},
    {eTRIGGER_SUMMON_MONSTER, ACT_SUMMON_MONSTER},
    {eTRIGGER_LUA_FUNCTION_CALL, ACT_LUA_FUNCTION_CALL},
    {eTRIGGER_AKASHIC, ACT_AKASHIC},
    {eTRIGGER_CAMERA_ZOOM, ACT_CAMERA_ZOOM},
    {eTRIGGER_SUBORDINATION_COMBO, ACT_SUBORDINATION_COMBO},
    {eTRIGGER_ATTACH_TO_ATTACKER, ACT_ATTACH_TO_ATTACKER},
    {eTRIGGER_ANIM_SPEED, ACT_ANIM_SPEED},
    {eTRIGGER_COUNTER_ATTACK, ACT_COUNTER_ATTACK},
    {eTRIGGER_ATTACK_JUNCTION, ACT_ATTACK_JUNCTION},
    {eTRIGGER_INPUT_FLAG, ACT_INPUT_FLAG},
    {eTRIGGER_DEATH_SHADER, ACT_DEATH_SHADER},
    {eTRIGGER_CHARACTER_CAMERA_LOCK, ACT_CHARACTER_CAMERA_LOCK},
    {eTRIGGER_DETACH, ACT_DETACH},
    {eTRIGGER_SHADER_EFFECT, ACT_SHADER_EFFECT},
    {eTRIGGER_CAMERA_ANIM, ACT_CAMERA_ANIM},
    {eTRIGGER_COLLISION_CHANGE, ACT_COLLISION_CHANGE},
    {eTRIGGER_CAMERA_FOV, ACT_CAMERA_FOV},
    {eTRIGGER_AUTO_ROTATION, ACT_AUTO_ROTATION},
    {eTRIGGER_RANDOM_SUMMON, ACT_RANDOM_SUMMON},
    {eTRIGGER_LINK_SKILL, ACT_LINK_SKILL},
    {eTRIGGER_CHECK_ATTACK_SKILL, ACT_CHECK_ATTACK_SKILL},
    {eTRIGGER_DEL_SUMMON_MONSTER, ACT_DEL_SUMMON_MONSTER},
};

// Linear search by kind; null tells the callers that the kind has no skill-start entry. A trigger
// whose m_eKind is still eTRIGGER_KIND_COUNT matches no row.
const EntryRow* FindRow(int32_t triggerKind)
{
    for (const EntryRow& row : kEntryRows)
    {
        if (row.triggerKind == triggerKind)
            return &row;
    }
    return nullptr;
}

bool AppendArg(tagACTION_BUFFER& entry, Arg arg, const ActionTrigger& trigger, int32_t skillId, int32_t callerValue)
{
    switch (arg)
    {
    case Arg::JudgmentNumber:
        return entry.AppendInt16(trigger.m_nIndex);
    case Arg::SkillId:
        return entry.AppendInt32(skillId);
    case Arg::One:
        return entry.AppendByte(1);
    case Arg::CallerValue:
        return entry.AppendInt32(callerValue);
    }
    return false;
}
} // namespace

// Looks in kEntryRows alone, so a kind that is queued through kSequenceRows, such as
// eTRIGGER_DEATH, gives -1 here.
int32_t GetTriggerEntryKind(int32_t triggerKind)
{
    const EntryRow* row = FindRow(triggerKind);
    return row ? row->entryKind : -1;
}

int32_t MakeSequenceEntries(ActionTrigger& trigger, int32_t skillId, int32_t callerValue,
                            tagACTION_BUFFER (&entries)[2])
{
    // A kind with a skill-start row is finished here, with skillId and callerValue as possible
    // arguments; below this line neither value is used.
    if (MakeTriggerEntry(trigger, skillId, callerValue, entries[0])) return 1;
    const auto withTrigger = [&trigger](uint8_t kind, float delay)
    {
        tagACTION_BUFFER entry;
        entry.nKind = kind;
        entry.fDelay = delay;
        entry.pTrigger = &trigger;
        return entry;
    };
    // A trajectory has two moments, so it fills both slots: a start of 0.2 and an end of 0.8 give
    // the ON entry with delay 0.2 and the OFF entry with delay 0.8.
    if (trigger.m_eKind == eTRIGGER_TRAJECTORY)
    {
        entries[0] = withTrigger(ACT_TRAJECTORY_ON, trigger.m_fStart);
        entries[1] = withTrigger(ACT_TRAJECTORY_OFF, trigger.m_fEnd);
        return 2;
    }
    for (const SequenceRow& row : kSequenceRows)
        if (row.triggerKind == trigger.m_eKind)
        {
            entries[0] = withTrigger(row.entryKind, trigger.m_fStart);
            return 1;
        }
    return 0;
}

bool MakeTriggerEntry(ActionTrigger& trigger, int32_t skillId, int32_t callerValue, tagACTION_BUFFER& entry)
{
    const EntryRow* row = FindRow(trigger.m_eKind);
    if (!row)
        return false;
    // Built apart and assigned whole, so nothing from an earlier use of the caller's entry mixes
    // with the new arguments. A sound trigger that starts at 0.5, with skillId 7, becomes
    // ACT_PLAY_SOUND with delay 0.5 and the single int32 argument 7.
    tagACTION_BUFFER made;
    made.nKind = row->entryKind;
    made.fDelay = trigger.m_fStart;
    made.pTrigger = &trigger;
    for (uint8_t i = 0; i < row->argCount; ++i)
        AppendArg(made, row->args[i], trigger, skillId, callerValue);
    entry = made;
    return true;
}
