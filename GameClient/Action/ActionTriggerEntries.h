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

// The entries a trigger of a sequence that begins becomes on the character that plays it: the skill-start entry
// where the trigger kind has one, else the kind's own entry carrying only the trigger, due at the trigger's start;
// a weapon trail is switched on at its start and off at its end. Fills up to two entries and answers how many
// (0 for a kind that the character's queue does not carry).
int32_t MakeSequenceEntries(ActionTrigger& trigger, int32_t skillId, int32_t callerValue,
                            tagACTION_BUFFER (&entries)[2]);
