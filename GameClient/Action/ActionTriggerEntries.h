#pragma once
// The delayed actions that a skill's timed triggers become when the skill starts on a character: which entry
// kind each trigger kind gives and the arguments it carries, declared once as rows.
#include <cstdint>

class ActionTrigger;
struct tagACTION_BUFFER;

// Fills the entry for a trigger: its kind, the delay of the trigger's start, the arguments in their order and
// the trigger itself; false (entry unchanged) for a trigger kind that is not queued this way.
bool MakeTriggerEntry(ActionTrigger& trigger, int32_t skillId, int32_t callerValue, tagACTION_BUFFER& entry);
// The entry kind a trigger kind becomes, or -1.
int32_t GetTriggerEntryKind(int32_t triggerKind);
