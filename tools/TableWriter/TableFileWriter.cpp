/*
 * Collects records as raw bytes in memory while keeping a running checksum, then assembles the
 * finished file around them. Each typed Write appends its value and adds it to the sum in one
 * step, and WriteFields drives those writes from a record's layout. The Finish methods are const
 * and build a new string, so they can be called repeatedly or between records.
 */
#include "tools/TableWriter/TableFileWriter.h"

#include "GameClient/Table/MD5HexString.h"
#include "GameClient/Table/TableSum.h"
#include "GameClient/Table/TableText.h"
#include "Platform/OS/WinFormat.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "table files are little-endian and written in place");

template <class T> void TableFileWriter::Put(T value)
{
    Append(&value, sizeof(value));
    m_sum = TableSum::Add(m_sum, TableSum::Of(value));
}

// The header's inline Write overloads call Put, whose body is visible in this source file alone,
// so each type they use must be instantiated here.
template void TableFileWriter::Put(uint8_t);
template void TableFileWriter::Put(int8_t);
template void TableFileWriter::Put(uint16_t);
template void TableFileWriter::Put(int16_t);
template void TableFileWriter::Put(uint32_t);
template void TableFileWriter::Put(int32_t);
template void TableFileWriter::Put(float);

void TableFileWriter::Write(std::u16string_view text)
{
    // The count is a signed 16-bit number, so a text must stay within 32767 units. The count
    // itself is not summed, and an empty text adds two zero bytes to the file but nothing to the
    // sum.
    const auto count = static_cast<int16_t>(text.size());
    Append(&count, sizeof(count));
    Append(text.data(), text.size() * sizeof(char16_t));
    if (count > 0)
    {
        m_sum = TableSum::Add(m_sum, TableSum::OfWide(text));
    }
}

void TableFileWriter::WriteNarrow(std::string_view text)
{
    const auto length = static_cast<int16_t>(text.size());
    Append(&length, sizeof(length));
    m_records.append(text);
    if (length > 0)
    {
        m_sum = TableSum::Add(m_sum, TableSum::OfNarrow(text));
    }
}

void TableFileWriter::WriteFields(const void* record, const TableFields::FieldLayout& layout)
{
    using TableFields::FieldAt;
    using TableFields::FieldKind;
    // The type given to FieldAt picks the Write overload and thereby the number of bytes written,
    // so each case must match the member's real type.
    for (const TableFields::FieldSlot& slot : layout)
    {
        switch (slot.kind)
        {
        case FieldKind::Byte:
            Write(FieldAt<uint8_t>(record, slot));
            break;
        case FieldKind::SignedByte:
            Write(FieldAt<int8_t>(record, slot));
            break;
        case FieldKind::Short:
            Write(FieldAt<uint16_t>(record, slot));
            break;
        case FieldKind::SignedShort:
            Write(FieldAt<int16_t>(record, slot));
            break;
        case FieldKind::Int:
            Write(FieldAt<uint32_t>(record, slot));
            break;
        case FieldKind::SignedInt:
            Write(FieldAt<int32_t>(record, slot));
            break;
        case FieldKind::Float:
            Write(FieldAt<float>(record, slot));
            break;
        case FieldKind::WideText:
            Write(FieldAt<TableText>(record, slot).View());
            break;
        }
    }
    // Values passed straight to Write or WriteRaw do not raise this count; SetRecordCount can make
    // up for that.
    ++m_recordCount;
}

std::string TableFileWriter::TrailerOf(int64_t sum)
{
    return MD5HexString(OS::Format("%I64d", sum));
}

std::string TableFileWriter::Finish() const
{
    return FinishWithTrailer(TrailerOf(m_sum));
}

std::string TableFileWriter::FinishWithTrailer(std::string_view trailer) const
{
    std::string file;
    const int32_t count = GetRecordCount();
    file.append(reinterpret_cast<const char*>(&count), sizeof(count));
    file.append(m_records);
    // The length comes from the trailer text given, so an empty trailer still leaves its two
    // length bytes.
    const auto length = static_cast<int16_t>(trailer.size());
    file.append(reinterpret_cast<const char*>(&length), sizeof(length));
    file.append(trailer);
    return file;
}

std::string MakeDataCFile(int32_t major, int32_t minor, int32_t patch)
{
    std::string file;
    for (int32_t value : {major, minor, patch})
    {
        // Three 4-byte numbers make 12 bytes, with no record count, sum or trailer.
        file.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
    return file;
}
