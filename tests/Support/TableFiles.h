#pragma once
// Table data roots for tests: table files written by the real table writer into a temporary folder.
#include "tests/Support/TempDir.h"
#include "tools/TableWriter/DistinctRecord.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Testing
{
// The folder inside a data root that holds the table files, and the table root the manager is given.
inline constexpr std::string_view kTableFolder = "Table";
std::string TableRoot(const TempDir& root);

// Points the configuration at loose table files (open mode 0) in language 0 with table ids hidden while it
// lives, and gives the old settings back at the end.
class LooseTableConfig
{
public:
    LooseTableConfig();
    ~LooseTableConfig();
    LooseTableConfig(const LooseTableConfig&) = delete;
    LooseTableConfig& operator=(const LooseTableConfig&) = delete;

private:
    int32_t m_openMode;
    int32_t m_languageIndex;
    uint8_t m_showTableIds;
};

// Writes "Data_c" and every table empty, so that a test replaces only the tables it is about. The root holds
// loose files, so this also sets the configuration's open mode to 0.
void WriteEmptyTables(const TempDir& root);
// Writes every table with the distinct records of the seeds 1 to seeds (DistinctRecord).
void WriteDistinctTables(const TempDir& root, uint32_t seeds);
// Writes one table file under its file name in the configured language.
void WriteTableFile(const TempDir& root, std::string_view tableName, std::string_view contents);
void RemoveTableFile(const TempDir& root, std::string_view tableName);

template <class Record>
void WriteTable(const TempDir& root, std::string_view tableName, const std::vector<Record>& records)
{
    WriteTableFile(root, tableName, MakeTableFile(records));
}

using ::DistinctRecord;
using ::FillDistinct;
} // namespace Testing
