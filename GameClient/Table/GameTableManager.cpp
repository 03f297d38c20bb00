#include "GameClient/Table/GameTableManager.h"

#include "GameClient/Table/MD5HexString.h"
#include "GameClient/Table/ReadRecordAllocator.h"
#include "GameClient/Table/TableConfig.h"
#include "GameClient/Table/TableFields.h"
#include "GameClient/Table/TableFileReader.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableRow.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/OS/MessageBox.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
#define TABLE(Name, Key)                                                                                               \
    static_assert(std::is_same_v<decltype(Name::id), Key>, "the key type is the type of the first field");
#include "GameClient/Table/TableList.inc"
#undef TABLE

template <class Record> void DestroyRecord(void* record)
{
    delete static_cast<Record*>(record);
}

template <class Record> void* CreateRecord()
{
    return new Record{};
}

// The fewest bytes a record of the layout takes in a file (each text at least its count), which bounds how many
// records a file's remaining bytes can hold whatever its record count claims.
size_t SmallestFileRecord(const TableFields::FieldLayout& layout)
{
    using TableFields::FieldKind;
    size_t bytes = 0;
    for (const TableFields::FieldSlot& slot : layout)
    {
        switch (slot.kind)
        {
        case FieldKind::Byte:
        case FieldKind::SignedByte: bytes += 1; break;
        case FieldKind::Short:
        case FieldKind::SignedShort:
        case FieldKind::WideText: bytes += 2; break;
        default: bytes += 4; break;
        }
    }
    return std::max<size_t>(bytes, 1);
}

// The places of the keys in ascending order, stable, and of a run of equal keys only the last, as a later row of a
// file replaces an earlier one. One function for every record type: only the keys are sorted, not the records.
std::vector<size_t> KeyOrder(const std::vector<int64_t>& keys)
{
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](size_t left, size_t right) { return keys[left] < keys[right]; });
    std::vector<size_t> kept;
    kept.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (i + 1 < order.size() && keys[order[i + 1]] == keys[order[i]])
            continue;
        kept.push_back(order[i]);
    }
    return kept;
}

// The records of a table as they are read, each made by its read.
template <class Record> using ReadRecords = std::vector<Record, ReadRecordAllocator<Record>>;

// A file's records are nearly always in key order already (the read finds it out, record by record) and are then
// kept as read; otherwise they are put in order once.
template <class Record> ReadRecords<Record> InKeyOrder(ReadRecords<Record> records, bool ascending)
{
    if (ascending)
        return records;
    std::vector<int64_t> keys;
    keys.reserve(records.size());
    for (const Record& record : records)
        keys.push_back(TableRecordMap::KeyOf(record));
    const std::vector<size_t> order = KeyOrder(keys);
    ReadRecords<Record> sorted;
    sorted.reserve(order.size());
    for (const size_t place : order)
        sorted.push_back(std::move(records[place]));
    return sorted;
}

template <class Record>
bool LoadTable(TableRecordMap& records, TableFileReader& reader, const std::string& root, int32_t mode,
               const char* name)
{
    reader.Open(root, name, mode, false);
    const int32_t count = reader.GetRecordCount();
    const TableFields::FieldLayout& layout = TableFields::LayoutOf<Record>();
    static_assert(std::is_aggregate_v<Record>, "a record is made by its read (ReadRecordAllocator.h)");
    static_assert(sizeof(Record::id) <= sizeof(int32_t), "no key is the lowest 64-bit value (the order test below)");
    ReadRecords<Record> read;
    const size_t room = reader.GetRemainingBytes() / SmallestFileRecord(layout);
    read.reserve(std::min(static_cast<size_t>(std::max(count, 0)), room));
    // Every text of the table in one block, made after the records so that its cut gives its rest back at the
    // heap's end; the records point into it.
    reader.BeginTexts();
    // The count comes from the file: records past its end are not there, and the trailer check then fails.
    // A key is at most 32 bits wide, so that no key is the lowest of 64 bits.
    bool ascending = true;
    int64_t lastKey = std::numeric_limits<int64_t>::min();
    for (int32_t i = 0; i < count && !reader.IsAtEnd(); ++i)
    {
        Record& record = read.emplace_back();
        reader.ReadFields(record);
        const int64_t key = TableRecordMap::KeyOf(record);
        ascending &= key > lastKey;
        lastKey = key;
    }
    std::ptrdiff_t moved = 0;
    TableFileReader::TextBlock texts = reader.TakeTexts(moved);
    if (moved != 0)
    {
        for (Record& record : read)
        {
            TableFields::ForEach(record,
                                 [moved](auto& field)
                                 {
                                     if constexpr (TableFields::KindOf<std::remove_cvref_t<decltype(field)>>::value ==
                                                   TableFields::FieldKind::WideText)
                                         field.Move(moved);
                                 });
        }
    }
    records.Assign(InKeyOrder(std::move(read), ascending), std::move(texts));
    return GameTableManager::VerifyTrailer(reader);
}

using Loader = bool (*)(TableRecordMap&, TableFileReader&, const std::string&, int32_t, const char*);

struct LoaderRow
{
    const char* name;
    Loader load;
};

constexpr LoaderRow kLoaders[] = {
#define TABLE(Name, Key) {#Name, &LoadTable<Name>},
#include "GameClient/Table/TableList.inc"
#undef TABLE
};

constexpr TableRow kTableRows[] = {
#define TABLE(Name, Key) {#Name, &TableFields::LayoutOf<Name>, &CreateRecord<Name>, &DestroyRecord<Name>},
#include "GameClient/Table/TableList.inc"
#undef TABLE
};

constexpr auto kTableNames = []
{
    std::array<const char*, std::size(kLoaders)> names{};
    for (size_t i = 0; i < names.size(); ++i)
    {
        names[i] = kLoaders[i].name;
    }
    return names;
}();

constexpr std::u16string_view kIdTag = u"[ID:";

std::u16string IdTag(uint32_t id)
{
    std::u16string tag(kIdTag);
    for (char digit : std::to_string(id))
    {
        tag.push_back(static_cast<char16_t>(digit));
    }
    tag.push_back(u']');
    return tag;
}

// Marks a text with its record's id while the switch is on, and cuts the mark (and whatever follows it)
// once the switch is off, so a text carries the mark at most once.
void ApplyIdTag(TableText& text, uint32_t id, bool showIds)
{
    const size_t tag = text.find(kIdTag);
    if (showIds && tag == TableText::npos)
    {
        text = text + IdTag(id);
    }
    else if (!showIds && tag != TableText::npos)
    {
        text = text.substr(0, tag);
    }
}
} // namespace

GameTableManager* GameTableManager::GetInstance()
{
    return &KeptInstance<GameTableManager>::Get();
}

GameTableManager::GameTableManager() : m_tables(static_cast<size_t>(TableId::Count)) {}

// The tables go in the reverse of their load order.
GameTableManager::~GameTableManager()
{
    for (auto table = m_tables.rbegin(); table != m_tables.rend(); ++table)
        table->clear();
}

const TableRecordMap& GameTableManager::GetRecords(size_t tableIndex) const
{
    return m_tables[tableIndex];
}

const void* GameTableManager::FindRecord(size_t tableIndex, int64_t key) const
{
    return m_tables[tableIndex].Find(key);
}

std::span<const char* const> GameTableManager::GetTableNames()
{
    return kTableNames;
}

std::span<const TableRow> GameTableManager::GetTableRows()
{
    return kTableRows;
}

bool GameTableManager::LoadAll(std::string_view tableRoot)
{
    // Counted where the records are freed and again once the tables stand as loaded, so that a record looked up
    // while they were being filled is not kept past the load.
    ++s_loadCount;
    const bool loaded = FillTables(tableRoot);
    ++s_loadCount;
    return loaded;
}

bool GameTableManager::FillTables(std::string_view tableRoot)
{
    m_tableRoot.assign(tableRoot);
    for (TableRecordMap& records : m_tables)
    {
        records.clear();
    }
    LoadDataC();
    const int32_t mode = TableConfig::OpenMode();
    // One reader for every file, so that its buffer is allocated once for the largest.
    TableFileReader reader;
    for (size_t i = 0; i < std::size(kLoaders); ++i)
    {
        if (!kLoaders[i].load(m_tables[i], reader, m_tableRoot, mode, kLoaders[i].name))
        {
            return false;
        }
    }
    return true;
}

void GameTableManager::LoadDataC()
{
    TableFileReader reader;
    reader.Open(m_tableRoot, "Data_c", TableConfig::OpenMode(), true);
    m_dataVersion = reader.GetHeaderValues();
    reader.Close();
}

bool GameTableManager::VerifyTrailer(TableFileReader& reader)
{
    const int64_t sum = reader.GetSum();
    std::string trailer;
    reader.ReadString(trailer, 32);
    // A digest that could not be made is empty, and so is a missing trailer: neither proves a file whole.
    const std::string digest = MD5HexString(OS::Format("%I64d", sum));
    if (!digest.empty() && trailer == digest)
    {
        return true;
    }
    OS::MessageBox(OS::Format("Failed loading table file.(%s)", reader.GetTableName().c_str()), "Error", OS::kMbOk);
    return false;
}

#define LOOKUP(Name, Record)
#define TEXT_LOOKUP(Name, Record, Text)                                                                                \
    const Record* GameTableManager::Name(TableLookupKey<Record> id)                                                    \
    {                                                                                                                  \
        Record* record = FindMutable<Record>(id);                                                                      \
        if (record)                                                                                                    \
        {                                                                                                              \
            ApplyIdTag(record->Text, record->id, TableConfig::ShowTableIds());                                         \
        }                                                                                                              \
        return record;                                                                                                 \
    }
#include "GameClient/Table/TableLookups.inc"
#undef LOOKUP
#undef TEXT_LOOKUP

const tb_Cinema_String* GameTableManager::FindCinemaString(uint32_t id)
{
    tb_Cinema_String* record = FindMutable<tb_Cinema_String>(id);
    if (!record)
    {
        return nullptr;
    }
    bool anyTagged = false;
    for (const auto& text : record->texts)
    {
        anyTagged = anyTagged || text.find(kIdTag) != TableText::npos;
    }
    const bool showIds = TableConfig::ShowTableIds();
    if (showIds == anyTagged)
    {
        return record;
    }
    for (auto& text : record->texts)
    {
        if (!text.empty())
        {
            ApplyIdTag(text, record->id, showIds);
        }
    }
    return record;
}

std::u16string GameTableManager::GetItemName(uint32_t itemId)
{
    const tb_Item* item = GetItem(itemId);
    const tb_item_script* script = item ? FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string();
}

bool GameTableManager::ResolveLinkedItemId(uint32_t itemId, uint32_t relatedItemId, uint32_t& resolvedItemId) const
{
    const tb_Item* item = Find<tb_Item>(itemId);
    const tb_Item* related = relatedItemId != 0 ? Find<tb_Item>(relatedItemId) : nullptr;
    if (!item || (relatedItemId != 0 && !related))
    {
        return false;
    }
    resolvedItemId = itemId;
    const tb_Item* linked = item->Alter != 0 ? Find<tb_Item>(item->Alter) : nullptr;
    if (related && related->rollup == 0)
    {
        if (linked && linked->rollup == 0 && item->rollup != 0)
        {
            resolvedItemId = item->Alter;
            return true;
        }
    }
    else if (related && item->Alter != 0)
    {
        if (linked && linked->rollup != 0)
        {
            resolvedItemId = item->Alter;
            return true;
        }
    }
    if (relatedItemId == 0 && item->rollup != 0)
    {
        resolvedItemId = item->Alter;
        return true;
    }
    return false;
}
