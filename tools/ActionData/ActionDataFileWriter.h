#pragma once
// Writes the three chunk-file formats of the action data from their in-memory form: action files (".adf"),
// record-card action files ("_Akashic.adf") and curve files (".jdf"). The tools build the sample root with it
// and the tests their fixtures.
#include "GameClient/Action/JumpDataCurve.h"
#include "GameClient/Action/VAkashicResourceLump.h"
#include "GameClient/Action/VAnimationInfo.h"

#include <cstdint>
#include <vector>

class VChunkFile;

struct ActionDataFile
{
    int16_t version = 244;
    std::vector<uint32_t> values;
    std::vector<VAnimationInfo> actions;
};

struct AkashicDataFile
{
    int16_t version = 244;
    // Written as they stand, entries without triggers too.
    std::vector<VAkashicResourceLump::Entry> entries;
};

void WriteActionDataFile(VChunkFile& file, ActionDataFile& data);
void WriteAkashicDataFile(VChunkFile& file, AkashicDataFile& data);
void WriteJumpDataFile(VChunkFile& file, const JumpDataCurve& curve);
