/*
 * Fills a temporary data root with table files the table manager can load, and holds the
 * configuration in the state loose files need. Table paths are built from the fixed folder, the
 * localized table name and .res, so the configured language has to be settled before writing and
 * stay the same until the tables are loaded or removed. The writers of whole roots go through
 * WriteTableFile for each table, while Data_c is written directly under its plain name.
 */
#include "tests/Support/TableFiles.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableConfig.h"
#include "GameClient/Table/TableRow.h"

#include <filesystem>

namespace Testing
{
// The initializers read the old settings before the body overwrites them; the destructor depends
// on that order.
LooseTableConfig::LooseTableConfig()
    : m_openMode(CGeneral::GetInstance()->m_iFileArchive), m_languageIndex(CGeneral::GetInstance()->m_iLanguageIndex),
      m_showTableIds(CGeneral::GetInstance()->m_byShowTableID)
{
    CGeneral::GetInstance()->m_iFileArchive = 0;
    CGeneral::GetInstance()->m_iLanguageIndex = 0;
    CGeneral::GetInstance()->m_byShowTableID = 0;
}

LooseTableConfig::~LooseTableConfig()
{
    CGeneral::GetInstance()->m_iFileArchive = m_openMode;
    CGeneral::GetInstance()->m_iLanguageIndex = m_languageIndex;
    CGeneral::GetInstance()->m_byShowTableID = m_showTableIds;
}

std::string TableRoot(const TempDir& root)
{
    return root.File(kTableFolder);
}

void WriteEmptyTables(const TempDir& root)
{
    CGeneral::GetInstance()->m_iFileArchive = 0;
    root.Write(std::string(kTableFolder) + "/Data_c.res", MakeDataCFile(0, 0, 0));
    const std::string empty = TableFileWriter().Finish();
    for (const char* name : GameTableManager::GetTableNames())
    {
        WriteTableFile(root, name, empty);
    }
}

// With seeds = 3 each table gets three records, from seeds 1, 2 and 3; with 0 the files hold no
// records.
void WriteDistinctTables(const TempDir& root, uint32_t seeds)
{
    for (const TableRow& row : GameTableManager::GetTableRows())
    {
        TableFileWriter writer;
        for (uint32_t seed = 1; seed <= seeds; ++seed)
        {
            const auto record = row.MakeRecord();
            FillDistinct(record.get(), row.layout(), seed);
            writer.WriteFields(record.get(), row.layout());
        }
        WriteTableFile(root, row.name, writer.Finish());
    }
}

void WriteTableFile(const TempDir& root, std::string_view tableName, std::string_view contents)
{
    root.Write(std::string(kTableFolder) + "/" + TableConfig::LocalizedName(tableName) + ".res", contents);
}

void RemoveTableFile(const TempDir& root, std::string_view tableName)
{
    // A file that is not there is no error: remove then just returns false.
    std::filesystem::remove(
        root.File(std::string(kTableFolder) + "/" + TableConfig::LocalizedName(tableName) + ".res"));
}
} // namespace Testing
