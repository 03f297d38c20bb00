#pragma once
// Owns every game table for the whole run: one sorted store per table, filled once at start-up from the
// table files and read-only afterwards, so a pointer to a record stays valid until the process ends.
// The records themselves are declared in GameClient/Table/Records/ (all of them: TableRecords.h), and the
// storage of a table and the view of a whole table in TableView.h; this header only names them, so including
// it stays cheap.
#include "GameClient/Table/Fwd.h"
#include "GameClient/Table/TableKeys.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TableRecordMap;
struct TableRow;
template <class Record> class TableView;

class GameTableManager
{
public:
    static GameTableManager* GetInstance();

    GameTableManager();
    ~GameTableManager();
    GameTableManager(const GameTableManager&) = delete;
    GameTableManager& operator=(const GameTableManager&) = delete;

    // Loads "Data_c" and then every table in load order; false at the first table whose file is missing or
    // fails its digest (the later tables stay empty). Start-up calls it once; a second call starts from empty
    // tables, which invalidates every record pointer handed out before.
    bool LoadAll(std::string_view tableRoot);
    // Counts the loads, in any manager, at their start and at their end: a record kept across frames is looked up
    // again once it moved.
    static uint32_t GetLoadCount() { return s_loadCount; }
    void LoadDataC();
    // Reads the trailer after the last record and compares it with the digest of the running sum; on a
    // mismatch shows "Failed loading table file.(name)" and returns false.
    static bool VerifyTrailer(TableFileReader& reader);

    // The table names (which are also the file names) in load order.
    static std::span<const char* const> GetTableNames();
    // Every table as a row without its record type, in load order (TableRow.h).
    static std::span<const TableRow> GetTableRows();
    // The records of the table at the index of the load order, keyed by their key widened to 64 bits.
    const TableRecordMap& GetRecords(size_t tableIndex) const;

    const std::string& GetTableRoot() const { return m_tableRoot; }
    // The three numbers of "Data_c": the version of the table data.
    const std::array<int32_t, 3>& GetDataVersion() const { return m_dataVersion; }

    // The record with the key, the id cut to the key's width; null when there is none.
    template <class Record> const Record* Find(TableLookupKey<Record> id) const
    {
        return static_cast<const Record*>(FindRecord(TableKey<Record>::kIndex, TableMapKey<Record>(id)));
    }
    // A whole table in ascending key order (signed order for tb_district and tb_Time); the caller includes
    // TableView.h.
    template <class Record> TableView<Record> GetTable() const
    {
        return TableView<Record>(GetRecords(TableKey<Record>::kIndex));
    }

#define LOOKUP(Name, Record)                                                                                           \
    const Record* Name(TableLookupKey<Record> id) const                                                                \
    {                                                                                                                  \
        return Find<Record>(id);                                                                                       \
    }
#define TEXT_LOOKUP(Name, Record, Text) const Record* Name(TableLookupKey<Record> id);
#include "GameClient/Table/TableLookups.inc"
#undef LOOKUP
#undef TEXT_LOOKUP
    // Marks or unmarks all eight texts of the record together.
    const tb_Cinema_String* FindCinemaString(uint32_t id);

    // The display name of an item (its script row's name); empty when the item or its script row is missing.
    std::u16string GetItemName(uint32_t itemId);

    // Which of two linked items the equipment display shows for an item, given a related item (0 for none).
    // False when the item, or a related item that is not 0, has no record: the output is then unchanged.
    bool ResolveLinkedItemId(uint32_t itemId, uint32_t relatedItemId, uint32_t& resolvedItemId) const;

private:
    // Empties every table and loads them again from the root, as LoadAll says.
    bool FillTables(std::string_view tableRoot);
    // The record under the widened key in the table at the index of the load order; null when there is none.
    const void* FindRecord(size_t tableIndex, int64_t key) const;
    template <class Record> Record* FindMutable(TableLookupKey<Record> id)
    {
        return const_cast<Record*>(Find<Record>(id));
    }

    static inline uint32_t s_loadCount = 0;
    std::string m_tableRoot;
    std::array<int32_t, 3> m_dataVersion{};
    // One per table, in load order; destroyed in the reverse order.
    std::vector<TableRecordMap> m_tables;
};
