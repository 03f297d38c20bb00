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

int32_t GetTriggerEntryKind(int32_t triggerKind)
{
    const EntryRow* row = FindRow(triggerKind);
    return row ? row->entryKind : -1;
}

bool MakeTriggerEntry(ActionTrigger& trigger, int32_t skillId, int32_t callerValue, tagACTION_BUFFER& entry)
{
    const EntryRow* row = FindRow(trigger.m_eKind);
    if (!row)
        return false;
    tagACTION_BUFFER made;
    made.nKind = row->entryKind;
    made.fDelay = trigger.m_fStart;
    made.pTrigger = &trigger;
    for (uint8_t i = 0; i < row->argCount; ++i)
        AppendArg(made, row->args[i], trigger, skillId, callerValue);
    entry = made;
    return true;
}
