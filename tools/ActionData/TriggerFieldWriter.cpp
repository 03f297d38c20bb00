/*
 * Serialises an ActionTrigger by acting as the visitor that the trigger walks over its own fields.
 * WriteActionTrigger opens the chunk, writes the kind itself, then hands a writer to VisitFields,
 * whose calls append values to the chunk in visiting order. Field names are ignored, so order and
 * width alone define the layout.
 */
#include "tools/ActionData/TriggerFieldWriter.h"

#include "GameClient/Action/ActionTrigger.h"
#include "Platform/Engine/VChunkFile.h"

#include <cstring>

void TriggerFieldWriter::Field(const char*, uint8_t& value)
{
    m_file.WriteChar(value);
}

void TriggerFieldWriter::Field(const char*, int16_t& value)
{
    m_file.WriteShort(value);
}

void TriggerFieldWriter::Field(const char*, int32_t& value)
{
    m_file.WriteInt(value);
}

void TriggerFieldWriter::Field(const char*, uint32_t& value)
{
    m_file.WriteDWord(value);
}

void TriggerFieldWriter::Field(const char*, float& value)
{
    m_file.WriteFloat(value);
}

void TriggerFieldWriter::Text(const char*, char* text, size_t size)
{
    // strnlen stops at size, so a buffer filled to its end without a terminator is still read
    // within bounds.
    m_file.WriteString(std::string_view(text, strnlen(text, size)));
}

void TriggerFieldWriter::LowWord(const char*, int16_t& value)
{
    // Going through uint16_t keeps the upper half zero: -1 is written as 0x0000FFFF, not
    // 0xFFFFFFFF.
    m_file.WriteDWord(static_cast<uint16_t>(value));
}

void TriggerFieldWriter::UnusedDWord()
{
    m_file.WriteDWord(0);
}

bool TriggerFieldWriter::Includes(int32_t from, int32_t before) const
{
    // The range is half-open: from 3, before 5 takes versions 3 and 4. kNoBound leaves its side
    // open.
    return (from == kNoBound || m_version >= from) && (before == kNoBound || m_version < before);
}

void WriteActionTrigger(VChunkFile& file, ActionTrigger& trigger, int16_t version)
{
    file.StartChunk(0x47495254); // "TRIG"
    file.WriteShort(trigger.m_eKind);
    TriggerFieldWriter writer(file, version);
    trigger.VisitFields(writer);
    file.EndChunk();
}
