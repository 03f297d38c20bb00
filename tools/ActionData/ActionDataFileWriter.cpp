/*
 * Lays out in-memory action data as nested chunks. Each public function opens an outer chunk that
 * begins with the version, writes the contents into inner chunks and closes them in reverse order.
 * Action and record-card files share WriteTriggers, and the version in the data decides which
 * optional parts go out. The fields of an action carry no names, so their order and width are the
 * format, and a change here needs the same change in the reader.
 */
#include "tools/ActionData/ActionDataFileWriter.h"

#include "Platform/Engine/VChunkFile.h"
#include "tools/ActionData/TriggerFieldWriter.h"

#include <cstring>

namespace
{
// Readers test no chunk identifier; these only make a file readable in a hex view.
constexpr uint32_t ChunkId(const char (&name)[5])
{
    // Puts the first letter in the lowest byte, so ADAT becomes 0x54414441 and its bytes read in
    // order in a little-endian file. The step through uint8_t keeps a negative char from spreading
    // its sign into the higher bytes.
    return uint32_t(uint8_t(name[0])) | uint32_t(uint8_t(name[1])) << 8 | uint32_t(uint8_t(name[2])) << 16 |
           uint32_t(uint8_t(name[3])) << 24;
}

// The first versions that hold these parts: an action of version 234 has no m_nParamE, one of
// version 235 has it.
constexpr int16_t kVersionParamE = 235;
constexpr int16_t kVersionExtraC = 241;

void WriteTriggers(VChunkFile& file, std::vector<VSmartPtr<ActionTrigger>>& triggers, int16_t version)
{
    file.WriteInt(static_cast<int32_t>(triggers.size()));
    for (VSmartPtr<ActionTrigger>& trigger : triggers)
    {
        if (trigger)
            WriteActionTrigger(file, *trigger, version);
    }
}

void WriteExtraLists(VChunkFile& file, const VAnimationInfo& action, int16_t version)
{
    file.WriteInt(static_cast<int32_t>(action.m_aExtraA.size()));
    // The count above goes out even when it is 0; the chunk exists only for a list with records.
    if (!action.m_aExtraA.empty())
    {
        file.StartChunk(ChunkId("EXTA"));
        for (const std::array<uint32_t, 4>& record : action.m_aExtraA)
            file.Write(record.data(), sizeof record);
        file.EndChunk();
    }
    file.WriteInt(static_cast<int32_t>(action.m_aExtraB.size()));
    if (!action.m_aExtraB.empty())
    {
        file.StartChunk(ChunkId("EXTB"));
        // The inner length is taken from the first entry and written once, so the entries must be
        // equally long. Two entries of three records give the counts 2 and 3, then 6 records of 12
        // bytes.
        file.WriteInt(static_cast<int32_t>(action.m_aExtraB.front().size()));
        for (const std::vector<std::array<uint32_t, 3>>& entry : action.m_aExtraB)
        {
            for (const std::array<uint32_t, 3>& record : entry)
                file.Write(record.data(), sizeof record);
        }
        // This list has no count of its own and travels inside the EXTB chunk, so it is written
        // only alongside a non-empty m_aExtraB.
        if (version >= kVersionExtraC)
        {
            for (const std::vector<uint32_t>& entry : action.m_aExtraC)
                file.Write(entry.data(), entry.size() * sizeof(uint32_t));
        }
        file.EndChunk();
    }
}

void WriteAction(VChunkFile& file, VAnimationInfo& action, int16_t version)
{
    // strnlen stops at the end of the array, so a name that fills it without a terminator is not
    // read past.
    file.WriteString(std::string_view(action.m_szName, strnlen(action.m_szName, sizeof action.m_szName)));
    file.WriteShort(static_cast<int16_t>(action.m_nActionKind));
    file.WriteShort(static_cast<int16_t>(action.m_nParamA));
    file.WriteShort(action.m_nActionId);
    file.WriteShort(static_cast<int16_t>(action.m_nParamB));
    file.WriteShort(static_cast<int16_t>(action.m_nParamC));
    file.WriteFloat(action.m_fParam);
    if (version >= kVersionParamE)
        file.WriteShort(static_cast<int16_t>(action.m_nParamE));
    file.WriteFloat(action.m_fDuration);
    file.WriteShort(static_cast<int16_t>(action.m_nParamF));
    // A constant zero that keeps its place in the record; without it the trigger count would move
    // forward by two bytes.
    file.WriteShort(0);
    WriteTriggers(file, action.m_aTriggers, version);
    WriteExtraLists(file, action, version);
}
} // namespace

void WriteActionDataFile(VChunkFile& file, ActionDataFile& data)
{
    file.StartChunk(ChunkId("ADAT"));
    file.WriteShort(data.version);
    file.StartChunk(ChunkId("ACNT"));
    file.WriteInt(static_cast<int32_t>(data.actions.size()));
    file.EndChunk();
    file.StartChunk(ChunkId("VALS"));
    // The count comes first because the values follow as raw 32-bit words: three values take 4 +
    // 12 bytes.
    file.WriteInt(static_cast<int32_t>(data.values.size()));
    file.Write(data.values.data(), data.values.size() * sizeof(uint32_t));
    file.EndChunk();
    file.StartChunk(ChunkId("ACTS"));
    for (VAnimationInfo& action : data.actions)
        WriteAction(file, action, data.version);
    file.EndChunk();
    file.EndChunk();
}

void WriteAkashicDataFile(VChunkFile& file, AkashicDataFile& data)
{
    file.StartChunk(ChunkId("AKSH"));
    file.WriteShort(data.version);
    file.StartChunk(ChunkId("ECNT"));
    file.WriteInt(static_cast<int32_t>(data.entries.size()));
    file.EndChunk();
    file.StartChunk(ChunkId("ENTS"));
    for (VAkashicResourceLump::Entry& entry : data.entries)
    {
        file.WriteString(entry.key);
        WriteTriggers(file, entry.triggers, data.version);
    }
    file.EndChunk();
    file.EndChunk();
}

void WriteJumpDataFile(VChunkFile& file, const JumpDataCurve& curve)
{
    file.StartChunk(ChunkId("JUMP"));
    file.WriteShort(1);
    file.StartChunk(ChunkId("CURV"));
    file.WriteString(std::string_view(curve.m_szName, strnlen(curve.m_szName, sizeof curve.m_szName)));
    file.WriteInt(static_cast<int32_t>(curve.m_aKeys.size()));
    for (const JumpDataCurve::Key& key : curve.m_aKeys)
    {
        file.WriteFloat(key.x);
        file.WriteFloat(key.y);
    }
    file.EndChunk();
    file.EndChunk();
}
