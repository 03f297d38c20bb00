/*
 * Fills a trigger's fields from its chunk in the order the trigger lists them. The reads share
 * m_good, which each tests first and then sets from its own result.
 */
#include "GameClient/Action/TriggerFieldReader.h"

#include "Platform/Engine/VChunkFile.h"

template <class T>
void TriggerFieldReader::ReadValue(T& value)
{
    // Read into a local so that a failed read cannot touch the caller's default.
    T read{};
    if (m_good && (m_good = m_file.Read(&read, sizeof read)))
        value = read;
}

void TriggerFieldReader::Field(const char*, uint8_t& value)
{
    ReadValue(value);
}

void TriggerFieldReader::Field(const char*, int16_t& value)
{
    ReadValue(value);
}

void TriggerFieldReader::Field(const char*, int32_t& value)
{
    ReadValue(value);
}

void TriggerFieldReader::Field(const char*, uint32_t& value)
{
    ReadValue(value);
}

void TriggerFieldReader::Field(const char*, float& value)
{
    ReadValue(value);
}

void TriggerFieldReader::Text(const char*, char* text, size_t size)
{
    if (m_good)
        m_good = m_file.ReadString(text, size);
}

void TriggerFieldReader::LowWord(const char*, int16_t& value)
{
    uint32_t word = 0;
    // All four bytes are consumed to keep the next field in place; 0x00010005 gives 5.
    if (m_good && (m_good = m_file.ReadDWord(word)))
        value = static_cast<int16_t>(word & 0xFFFFu);
}

void TriggerFieldReader::UnusedDWord()
{
    uint32_t unused = 0;
    ReadValue(unused);
}

bool TriggerFieldReader::Includes(int32_t from, int32_t before) const
{
    // The upper bound is exclusive: from 210 before 235 covers 210 to 234.
    return (from == kNoBound || m_version >= from) && (before == kNoBound || m_version < before);
}
