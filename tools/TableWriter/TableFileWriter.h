#pragma once
// Writes table files in the client's format: the record count, the records field by field in file order,
// and the trailer holding the digest of the running sum. The sum is kept by the same rules the reader uses,
// so every file written here passes the reader's check unless a test damages it on purpose.
#include "GameClient/Table/TableFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TableFileWriter
{
public:
    void Write(uint8_t value) { Put(value); }
    void Write(int8_t value) { Put(value); }
    void Write(uint16_t value) { Put(value); }
    void Write(int16_t value) { Put(value); }
    void Write(uint32_t value) { Put(value); }
    void Write(int32_t value) { Put(value); }
    void Write(float value) { Put(value); }
    // A wide string field: its count of UTF-16 units, then the units.
    void Write(std::u16string_view text);
    // A narrow string: its byte length, then the bytes.
    void WriteNarrow(std::string_view text);

    template <class Record> void WriteRecord(const Record& record)
    {
        WriteFields(&record, TableFields::LayoutOf<Record>());
    }

    // Writes every field of a record in file order, by the record's layout, and counts the record.
    void WriteFields(const void* record, const TableFields::FieldLayout& layout);

    // Bytes that the reader will take as field data but that are not summed here, for damaged files.
    void WriteRaw(std::string_view bytes) { m_records.append(bytes); }
    // The count written at the start of the file instead of the number of records written.
    void SetRecordCount(int32_t count) { m_countOverride = count; }

    int64_t GetSum() const { return m_sum; }
    int32_t GetRecordCount() const { return m_countOverride.value_or(m_recordCount); }

    // The whole file with the trailer of the running sum.
    std::string Finish() const;
    // The whole file with the given trailer text (written with its own length, as the reader expects).
    std::string FinishWithTrailer(std::string_view trailer) const;

    // The trailer text of a sum: the digest of its decimal text.
    static std::string TrailerOf(int64_t sum);

private:
    template <class T> void Put(T value);
    void Append(const void* bytes, size_t size) { m_records.append(static_cast<const char*>(bytes), size); }

    std::string m_records;
    int64_t m_sum = 0;
    int32_t m_recordCount = 0;
    std::optional<int32_t> m_countOverride;
};

// A whole table file of the given records.
template <class Records> std::string MakeTableFile(const Records& records)
{
    TableFileWriter writer;
    for (const auto& record : records)
    {
        writer.WriteRecord(record);
    }
    return writer.Finish();
}

// "Data_c": the three numbers of the table data version and nothing else.
std::string MakeDataCFile(int32_t major, int32_t minor, int32_t patch);
