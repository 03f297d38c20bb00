#pragma once
// Makes a trigger from its kind: the 16-bit kind at the start of an open trigger chunk, or a kind number.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>

class ActionTrigger;
class VChunkFile;

// A trigger lies in a chunk of its own: at least the chunk's 8-byte header.
inline constexpr size_t kSmallestTriggerChunk = 8;

// Reads the kind and constructs that kind's trigger with its defaults and one reference taken (the caller owns
// it); null when the read fails or the kind is not one of 0..40. The fields are read by ReadFromChunk.
ActionTrigger* CreateActionTrigger(VChunkFile& file);
// The same for a kind number; null outside 0..40.
ActionTrigger* CreateActionTriggerOfKind(int32_t kind);
// The class name of a kind ("SoundPlayTrigger"), or null outside 0..40.
const char* GetActionTriggerClassName(int32_t kind);
// Makes the trigger of the open trigger chunk and reads its fields with the file's version; null (nothing held)
// when no trigger can be made of its kind.
VSmartPtr<ActionTrigger> ReadActionTrigger(VChunkFile& file, int16_t version);
