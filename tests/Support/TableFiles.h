#pragma once
// Table data roots for tests: table files written by the real table writer into a temporary folder.
#include "GameClient/Table/TableFields.h"
#include "tests/Support/TempDir.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Testing
{
// The folder inside a data root that holds the table files, and the table root the manager is given.
inline constexpr std::string_view kTableFolder = "Table";
std::string TableRoot(const TempDir& root);

// Writes "Data_c" and every table empty, so that a test replaces only the tables it is about.
void WriteEmptyTables(const TempDir& root);
// Writes one table file under its file name in the configured language.
void WriteTableFile(const TempDir& root, std::string_view tableName, std::string_view contents);
void RemoveTableFile(const TempDir& root, std::string_view tableName);

template <class Record>
void WriteTable(const TempDir& root, std::string_view tableName, const std::vector<Record>& records)
{
    WriteTableFile(root, tableName, MakeTableFile(records));
}

// Gives every field of the record a value of its own: numbers that differ from field to field (many with the
// top bit set, so a wrong signedness shows), fractional floats and short non-ASCII texts.
template <class Record> Record DistinctRecord(uint32_t seed)
{
    Record record{};
    uint32_t index = 0;
    TableFields::ForEach(record,
                         [&](auto& field)
                         {
                             using Field = std::remove_reference_t<decltype(field)>;
                             const uint32_t value = 0x81u + index * 37u + seed * 1009u;
                             if constexpr (std::is_floating_point_v<Field>)
                             {
                                 field = static_cast<float>(index) + 0.25f * static_cast<float>(seed % 4) - 7.5f;
                             }
                             else if constexpr (std::is_arithmetic_v<Field>)
                             {
                                 field = static_cast<Field>(value * 0x01010101u);
                             }
                             else
                             {
                                 field.assign(u"\u00e9" + std::u16string(1, static_cast<char16_t>(u'A' + index % 26)) +
                                              std::u16string(1, static_cast<char16_t>(0x4E00 + value % 512)));
                             }
                             ++index;
                         });
    return record;
}
} // namespace Testing
