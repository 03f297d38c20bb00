#pragma once
// Helpers of the action-data tests: triggers with every field set to a value of its own, written by the tools'
// writer and read back by the program's reader.
#include "GameClient/Action/ActionTrigger.h"
#include "Platform/Engine/VRefCounter.h"

#include <map>
#include <string>

namespace Testing
{
// A new trigger of the kind (one reference held by the pointer).
VSmartPtr<ActionTrigger> MakeTrigger(int32_t kind);
// Sets every field to a value that no default has: numbers 2, 3, 4 ... in field order, texts "T2", "T3" ...
void FillEveryField(ActionTrigger& trigger);
// Every field by name, as text.
std::map<std::string, std::string> Fields(ActionTrigger& trigger);
// Writes the trigger at the version into a chunk and reads it back into a new trigger of its kind; remaining
// receives the bytes of the chunk that the reader left.
VSmartPtr<ActionTrigger> WriteAndRead(ActionTrigger& trigger, int16_t version, size_t* remaining = nullptr);
} // namespace Testing
