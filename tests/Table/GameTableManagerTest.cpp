/*
 * Writes table files into a temporary folder, loads them with GameTableManager and compares the
 * stored records, the look-ups and the shown messages with what was written. The fixture starts
 * from a full set of empty tables, because a load stops at the first table that fails; a test then
 * replaces the files it is about and calls Load, or loads a manager of its own from a root of its
 * own. Two pieces of state are shared across the program: the CGeneral instance, whose language
 * and id switch some tests change, and the list of shown messages, which TakeShownMessages empties
 * as it returns it.
 */
#include "GameClient/Table/GameTableManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableRow.h"
#include "GameClient/Table/TableView.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>
#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using Testing::TempDir;

class GameTableManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        // Drops what an earlier test left in the list, so that an exact count such as one message
        // for one failed load belongs to the test that checks it.
        OS::Testing::TakeShownMessages();
        // Has to come before a test's own WriteTable calls: those replace the empty file of the
        // same table, and the reverse order would blank them.
        Testing::WriteEmptyTables(m_root);
    }

    // Reads the files as they stand at the time of the call, so they must be written first. Tests
    // that need several loads use a new manager for each.
    bool Load() { return m_tables.LoadAll(Testing::TableRoot(m_root)); }

    // Copies the records out in the table's own iteration order, which is ascending by key, so a
    // test can compare a whole table with one literal vector.
    template <class Record> std::vector<Record> Stored() const
    {
        std::vector<Record> records;
        for (const Record& record : m_tables.GetTable<Record>())
        {
            records.push_back(record);
        }
        return records;
    }

    // The program's own instance, not a copy: a language or id switch set through it is what the
    // next load or text look-up acts on.
    CGeneral* m_general = CGeneral::GetInstance();
    // Members are built in this order and destroyed in reverse, so the configuration is in place
    // before the folder and the manager exist, and the folder outlives the manager that read from
    // it.
    Testing::LooseTableConfig m_config;
    TempDir m_root;
    GameTableManager m_tables;
};

// This thread's crypto library context holds OpenSSL's base provider alone, which has no MD5, while it lives.
class BaseProviderOnly
{
public:
    // Initialisers run in the order in which the members are declared, and that order matters: the
    // provider is loaded into the new context, and only then does the context become the thread's
    // default.
    BaseProviderOnly()
        : m_context(OSSL_LIB_CTX_new()), m_base(OSSL_PROVIDER_load(m_context, "base")),
          m_previous(OSSL_LIB_CTX_set0_default(m_context))
    {
    }
    // Undoes the constructor backwards. The earlier default goes back first; freeing the context
    // while it is still the default would leave the thread pointing at released memory.
    ~BaseProviderOnly()
    {
        OSSL_LIB_CTX_set0_default(m_previous);
        OSSL_PROVIDER_unload(m_base);
        OSSL_LIB_CTX_free(m_context);
    }
    // A copy would unload the same provider and free the same context a second time.
    BaseProviderOnly(const BaseProviderOnly&) = delete;
    BaseProviderOnly& operator=(const BaseProviderOnly&) = delete;

private:
    OSSL_LIB_CTX* m_context;
    OSSL_PROVIDER* m_base;
    // The default that set0_default replaced. It is only borrowed: the destructor hands it back
    // and does not free it.
    OSSL_LIB_CTX* m_previous;
};

// A record's key, its first field, widened to 64 bits as the table's map holds it.
int64_t MapKeyOf(const void* record, const TableFields::FieldLayout& layout)
{
    using TableFields::FieldAt;
    using TableFields::FieldKind;
    const TableFields::FieldSlot& key = layout.front();
    // Width and sign both decide the key: the bytes FF FF widen to 65535 as a Short but to -1 as a
    // SignedShort, and the map would look in a different place.
    switch (key.kind)
    {
    case FieldKind::Byte: return FieldAt<uint8_t>(record, key);
    case FieldKind::SignedByte: return FieldAt<int8_t>(record, key);
    case FieldKind::Short: return FieldAt<uint16_t>(record, key);
    case FieldKind::SignedShort: return FieldAt<int16_t>(record, key);
    case FieldKind::Int: return FieldAt<uint32_t>(record, key);
    case FieldKind::SignedInt: return FieldAt<int32_t>(record, key);
    // ADD_FAILURE marks the test as failed without leaving the function, so a value still has to
    // be returned.
    default: ADD_FAILURE() << "a key that is not a number"; return 0;
    }
}

// Every field of a record in its file form: two records with the same bytes hold the same values.
std::string FieldBytes(const void* record, const TableFields::FieldLayout& layout)
{
    // Going through the layout rather than comparing raw memory keeps padding between the fields
    // from making equal records look different.
    TableFileWriter writer;
    writer.WriteFields(record, layout);
    return writer.Finish();
}

// The key is set after the distinct values are filled in, so it replaces the one that came from
// the seed. WithKey(5, 1) and WithKey(5, 3) therefore share a key and differ elsewhere, which the
// duplicate test relies on.
template <class Record> Record WithKey(TableKeyType<Record> key, uint32_t seed = 1)
{
    Record record = Testing::DistinctRecord<Record>(seed);
    record.id = key;
    return record;
}

// The table tests set the configuration object up, which writes "General.ini" in its data root: that is the
// test's own temporary folder, never the folder the tests were started from.
TEST(GameTableManagerConfiguration, GeneralIniIsWrittenInTheTestsOwnTemporaryFolder)
{
    const std::filesystem::path ini = CGeneral::GetInstance()->GetDataPath("General.ini");
    EXPECT_TRUE(std::filesystem::exists(ini));
    const char* base = std::getenv("QM_TEST_TMPDIR");
    // The environment variable wins over the system's temporary folder when it is set.
    const std::filesystem::path temporary = base ? base : std::filesystem::temp_directory_path();
    // Both paths are resolved first, since a symbolic link in just one of them would make the
    // relative path climb out with "..".
    const std::filesystem::path inside = std::filesystem::weakly_canonical(ini).lexically_relative(
        std::filesystem::weakly_canonical(temporary));
    // For a root /tmp and a file /tmp/qmtest-a/General.ini the relative path is
    // qmtest-a/General.ini, and its first part has the prefix. A file outside the root would give
    // ".." there. Searching with rfind from position 0 accepts a match at the start alone.
    EXPECT_EQ(inside.begin()->string().rfind("qmtest-", 0), 0u) << ini;
}

// The failure tests depend on this order: they take tb_Achievement as the first table loaded and
// tb_world_event_reward as the last.
TEST(GameTableManagerNames, LoadOrderIsAscendingByLowerCaseName)
{
    const auto names = GameTableManager::GetTableNames();
    // An ASSERT, because front and back must not be called on an empty list.
    ASSERT_EQ(names.size(), 203u);
    EXPECT_STREQ(names.front(), "tb_Achievement");
    EXPECT_STREQ(names.back(), "tb_world_event_reward");
    auto lower = [](std::string text)
    {
        // The parameter is an unsigned char because std::tolower is undefined for a negative char
        // value.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    for (size_t i = 1; i < names.size(); ++i)
    {
        // Strictly less, so two names that differ in case alone fail here as well as a wrong
        // order.
        EXPECT_LT(lower(names[i - 1]), lower(names[i])) << names[i];
    }
}

// Two records with values of their own in every field, through the writer and the loader, for every table.
TEST_F(GameTableManagerTest, EveryTableKeepsEveryFieldInPlace)
{
    Testing::WriteDistinctTables(m_root, 2);
    // Three different numbers, one of them negative, show that the version keeps both its order
    // and its sign.
    m_root.Write("Table/Data_c.res", MakeDataCFile(7, 1, -2));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(OS::Testing::TakeShownMessages().empty());
    EXPECT_EQ(m_tables.GetDataVersion(), (std::array<int32_t, 3>{7, 1, -2}));
    const auto rows = GameTableManager::GetTableRows();
    // The position of a row in GetTableRows is also the index that GetRecords takes.
    for (size_t table = 0; table < rows.size(); ++table)
    {
        const TableRow& row = rows[table];
        SCOPED_TRACE(row.name);
        const TableRecordMap& stored = m_tables.GetRecords(table);
        for (uint32_t seed : {1u, 2u})
        {
            // The record type is not known here: the row makes the record and its layout drives
            // the filling, the key and the comparison. A table added to the rows is thus covered
            // without a change to this test.
            const auto expected = row.MakeRecord();
            Testing::FillDistinct(expected.get(), row.layout(), seed);
            const void* found = stored.Find(MapKeyOf(expected.get(), row.layout()));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(FieldBytes(found, row.layout()), FieldBytes(expected.get(), row.layout()));
        }
        // Both seeds were found above, so a size of 2 leaves no room for an extra record.
        EXPECT_EQ(stored.size(), 2u);
    }
}

TEST_F(GameTableManagerTest, WideRecordsKeepTheirNamedFields)
{
    tb_Item item = WithKey<tb_Item>(1001);
    item.Item_Script_ID = 70001;
    item.optionValues = {-1, 2, -3, 4, -5};
    item.slotCoverMask = u"0100";
    item.rollup = 1;
    item.Alter = 1002;
    // This key has its top bit set. Taken as a signed 32-bit number it would be -2147483647, so
    // the look-up shows that monster keys stay unsigned.
    tb_Monster monster = WithKey<tb_Monster>(0x80000001u);
    monster.actionDataName = u"Mob_Wolf";
    monster.rimLightId = 12;
    monster.overheadHeight = 210;
    tb_Skill skill = WithKey<tb_Skill>(50101);
    skill.actionType = 5;
    skill.chargeStepTimes = {100, 200, 300, 400};
    skill.animationNames[3] = u"Skill_End";
    skill.facingMode = 2;
    Testing::WriteTable(m_root, "tb_Item", std::vector<tb_Item>{item});
    Testing::WriteTable(m_root, "tb_Monster", std::vector<tb_Monster>{monster});
    Testing::WriteTable(m_root, "tb_Skill", std::vector<tb_Skill>{skill});
    ASSERT_TRUE(Load());
    ASSERT_NE(m_tables.GetItem(1001), nullptr);
    EXPECT_TRUE(*m_tables.GetItem(1001) == item);
    ASSERT_NE(m_tables.FindMonster(0x80000001u), nullptr);
    EXPECT_TRUE(*m_tables.FindMonster(0x80000001u) == monster);
    ASSERT_NE(m_tables.FindSkill(50101), nullptr);
    EXPECT_TRUE(*m_tables.FindSkill(50101) == skill);
}

// Files written field by field to their format, with the 32-bit fields that the format sums unsigned at their
// top value: each passes its check, and the fields hold the value written.
TEST_F(GameTableManagerTest, UnsignedFieldsAtTheirTopValuePassTheCheckAndKeepTheirValue)
{
    // All 32 bits set. Read as signed, the same bits are -1, a different number to add to the sum.
    constexpr uint32_t kTop = 0xFFFFFFFFu;
    struct Case
    {
        const char* table;
        // Plain function pointers, which lambdas convert to only while they capture nothing. They
        // can still name kTop because it is a compile-time constant.
        void (*write)(TableFileWriter&);
        bool (*holdsTop)(const GameTableManager&);
    };
    const Case cases[] = {
        {"tb_Achievement",
         [](TableFileWriter& w)
         {
             // The type of each argument sets how many bytes are written, so these types spell out
             // the record's layout. One wrong width would shift every field after it.
             w.Write(uint32_t{501});
             w.Write(uint8_t{1});
             w.Write(uint16_t{5});
             w.Write(uint8_t{3});
             w.Write(uint16_t{0});
             w.Write(std::u16string_view(u"Reach 10"));
             w.Write(uint16_t{0});
             // The fields checked below, nextId and targetValue, must come from this run, as the
             // rest of the record is written with small values.
             for (int i = 0; i < 8; ++i)
                 w.Write(kTop);
             w.Write(uint8_t{0});
             w.Write(uint8_t{0});
             w.Write(uint32_t{0});
             w.Write(uint32_t{0});
             w.Write(uint8_t{0});
             w.Write(uint8_t{0});
         },
         [](const GameTableManager& t)
         {
             const tb_Achievement* row = t.Find<tb_Achievement>(501);
             return row && row->nextId == kTop && row->targetValue == kTop;
         }},
        {"tb_Help",
         [](TableFileWriter& w)
         {
             w.Write(uint32_t{7});
             w.Write(uint16_t{0});
             w.Write(uint16_t{0});
             w.Write(kTop);
             w.Write(kTop);
             w.Write(std::u16string_view(u"Pick things up with F"));
             w.Write(kTop);
         },
         [](const GameTableManager& t)
         {
             const tb_Help* row = t.Find<tb_Help>(7);
             return row && row->kind == kTop && row->alarmSlot == kTop && row->dialog == kTop;
         }},
        {"tb_Myroom_Greed",
         [](TableFileWriter& w)
         {
             w.Write(uint32_t{313});
             for (int i = 0; i < 26; ++i)
                 w.Write(kTop);
         },
         [](const GameTableManager& t)
         {
             const tb_Myroom_Greed* row = t.Find<tb_Myroom_Greed>(313);
             return row && row->gridWidth == kTop && row->cutOuts[15] == kTop && row->defaultCeiling == kTop &&
                    row->eventBoxId == kTop;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        TempDir root;
        Testing::WriteEmptyTables(root);
        TableFileWriter writer;
        c.write(writer);
        // The fields went in one by one rather than as a record, so the writer has to be told that
        // together they make one.
        writer.SetRecordCount(1);
        Testing::WriteTableFile(root, c.table, writer.Finish());
        GameTableManager tables;
        ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
        EXPECT_TRUE(OS::Testing::TakeShownMessages().empty());
        EXPECT_TRUE(c.holdsTop(tables));
    }
}

TEST_F(GameTableManagerTest, TheLastRecordWithAKeyWins)
{
    // Key 5 comes twice with different seeds. The table ends with two records, and the one under 5
    // has the values of seed 3, not of seed 1.
    Testing::WriteTable(m_root, "tb_Item",
                        std::vector<tb_Item>{WithKey<tb_Item>(5, 1), WithKey<tb_Item>(9, 2), WithKey<tb_Item>(5, 3)});
    // Given by their keys alone, these records cannot show which 5 was kept. They show that the
    // repeat adds no entry and does not change the order 5, 9.
    Testing::WriteTable(m_root, "tb_Disassemble", std::vector<tb_Disassemble>{{5}, {9}, {5}});
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_tables.GetTable<tb_Item>().size(), 2u);
    EXPECT_TRUE(*m_tables.GetItem(5) == WithKey<tb_Item>(5, 3));
    EXPECT_EQ(Stored<tb_Disassemble>(), (std::vector<tb_Disassemble>{{5}, {9}}));
}

// A text holds its units up to the first terminator the file gives it, is itself terminated, and its bytes
// all count in the file's sum however short it is kept.
TEST_F(GameTableManagerTest, TextsEndAtTheirFirstTerminatorAndKeepTheirUnits)
{
    struct TextCase
    {
        const char* name;
        std::u16string written;
        std::u16string kept;
    };
    // The lengths 4 and 2 are passed because a string built from a bare literal ends at the first
    // \0, and the units behind it would not reach the file.
    const TextCase cases[] = {
        {"whole", u"Sword of \u00e9\u4e00", u"Sword of \u00e9\u4e00"},
        {"cut at a terminator", std::u16string(u"AB\0C", 4), u"AB"},
        {"a terminator first", std::u16string(u"\0x", 2), u""},
        {"the longest", std::u16string(2047, u'\u4e01'), std::u16string(2047, u'\u4e01')},
        {"one unit", u"Z", u"Z"},
    };
    std::vector<tb_UI_String> rows;
    for (const TextCase& c : cases)
    {
        tb_UI_String row;
        // Keys count from 1, so the case at index i is the record with key i + 1; the look-ups
        // below use the same sum.
        row.id = static_cast<uint16_t>(rows.size() + 1);
        row.text = c.written;
        rows.push_back(row);
    }
    Testing::WriteTable(m_root, "tb_UI_String", rows);
    ASSERT_TRUE(Load());
    // The cases after a cut text matter too. Of AB\0C two units are kept, yet the reader must move
    // past all four, or the next record would be read from the wrong place.
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        const tb_UI_String* row = m_tables.Find<tb_UI_String>(static_cast<uint16_t>(i + 1));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::u16string(row->text), cases[i].kept);
        EXPECT_EQ(row->text.size(), cases[i].kept.size());
        EXPECT_EQ(row->text.c_str()[row->text.size()], u'\0');
    }
}

TEST_F(GameTableManagerTest, KeysOrderAtTheirOwnWidthAndSignedness)
{
    Testing::WriteTable(m_root, "tb_district",
                        std::vector<tb_district>{WithKey<tb_district>(1), WithKey<tb_district>(-1)});
    Testing::WriteTable(m_root, "tb_Time",
                        std::vector<tb_Time>{WithKey<tb_Time>(5), WithKey<tb_Time>(-1), WithKey<tb_Time>(0)});
    // In a signed 16-bit key 40000 would be -25536 and come before 5; the order 5, 40000 shows
    // that this key is unsigned.
    Testing::WriteTable(m_root, "tb_Maze_Info",
                        std::vector<tb_Maze_Info>{WithKey<tb_Maze_Info>(40000), WithKey<tb_Maze_Info>(5)});
    // The same at 32 bits: 2147483648 taken as signed would be the lowest key of all and come
    // before 1.
    Testing::WriteTable(m_root, "tb_Make", std::vector<tb_Make>{WithKey<tb_Make>(2147483648u), WithKey<tb_Make>(1)});
    ASSERT_TRUE(Load());

    auto keys = [](const auto& table)
    {
        std::vector<int64_t> ids;
        for (const auto& record : table)
        {
            // Each id widens to 64 bits by its own signedness, so tables with different key types
            // can be compared with the same kind of vector.
            ids.push_back(record.id);
        }
        return ids;
    };
    EXPECT_EQ(keys(m_tables.GetTable<tb_district>()), (std::vector<int64_t>{-1, 1}));
    EXPECT_EQ(keys(m_tables.GetTable<tb_Time>()), (std::vector<int64_t>{-1, 0, 5}));
    EXPECT_EQ(keys(m_tables.GetTable<tb_Maze_Info>()), (std::vector<int64_t>{5, 40000}));
    EXPECT_EQ(keys(m_tables.GetTable<tb_Make>()), (std::vector<int64_t>{1, 2147483648}));

    // Look-ups compare only as many low bits as the key has.
    ASSERT_NE(m_tables.GetDistrict(65535), nullptr);
    // 65535 is 0xFFFF, and those 16 bits in a signed key are -1.
    EXPECT_EQ(m_tables.GetDistrict(65535)->id, -1);
    ASSERT_NE(m_tables.GetMazeInfo(65541), nullptr);
    // 65541 is 65536 + 5, so its low 16 bits are 5.
    EXPECT_EQ(m_tables.GetMazeInfo(65541)->id, 5);
    ASSERT_NE(m_tables.GetTime(-1), nullptr);
    EXPECT_EQ(m_tables.GetTime(7), nullptr);
    EXPECT_EQ(m_tables.GetTable<tb_Time>().size(), 3u);
}

// A missing or damaged table stops the load there: earlier tables are loaded, later ones stay empty.
TEST_F(GameTableManagerTest, LoadStopsAtTheFirstTableThatFailsItsCheck)
{
    struct Case
    {
        const char* name;
        const char* failing;
        bool missing;
    };
    const Case cases[] = {
        {"first table missing", "tb_Achievement", true},
        {"item table damaged", "tb_Item", false},
        {"last table missing", "tb_world_event_reward", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir root;
        Testing::WriteEmptyTables(root);
        // One record in each table lets the size tell a table that was read, 1, from one that was
        // not reached, 0.
        Testing::WriteDistinctTables(root, 1);
        if (c.missing)
        {
            Testing::RemoveTableFile(root, c.failing);
        }
        else
        {
            // The damaged file is built from tb_Item records whatever c.failing says, so a further
            // damaged case needs a file of its own record type.
            std::string file = MakeTableFile(std::vector<tb_Item>{Testing::DistinctRecord<tb_Item>(1)});
            // Flipping one bit keeps the file's length and its record count. The loader still
            // reads one record, and only the check at the end can tell that the file is damaged.
            file[10] = static_cast<char>(file[10] ^ 0x01);
            Testing::WriteTableFile(root, c.failing, file);
        }
        GameTableManager tables;
        EXPECT_FALSE(tables.LoadAll(Testing::TableRoot(root)));
        const auto shown = OS::Testing::TakeShownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, std::string("Failed loading table file.(") + c.failing + ")");

        bool reached = false;
        const auto rows = GameTableManager::GetTableRows();
        for (size_t table = 0; table < rows.size(); ++table)
        {
            const bool failing = std::string(rows[table].name) == c.failing;
            // Stays true from the failing table onwards, which works because the rows come in load
            // order.
            reached = reached || failing;
            // With tb_Item damaged, tb_Achievement before it has 1 record, tb_Item itself has 1,
            // since records are stored before the check and stay there, and tb_world_event_reward
            // after it has 0. A missing file leaves its own table at 0.
            const size_t expected = failing ? (c.missing ? 0u : 1u) : reached ? 0u : 1u;
            EXPECT_EQ(tables.GetRecords(table).size(), expected) << rows[table].name;
        }
    }
}

// A damaged record count: the loader reads no further than the end of the file, so it makes no records that
// are not there, and the file fails its check like any other damaged file.
TEST_F(GameTableManagerTest, ARecordCountBeyondTheEndOfTheFileStopsThere)
{
    struct Case
    {
        const char* name;
        int32_t count;
        bool withRecord;
    };
    const Case cases[] = {
        {"count 1000 over one record", 1000, true},
        {"count 0x7FFFFFFF over the trailer alone", 0x7FFFFFFF, false},
    };
    const tb_Monster wolf = WithKey<tb_Monster>(7);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableFileWriter writer;
        if (c.withRecord)
        {
            writer.WriteRecord(wolf);
        }
        // Set after the record is written, so that the false count is the one that stands.
        writer.SetRecordCount(c.count);
        // Each pass overwrites the same file in the fixture's root; the other tables stay empty
        // and pass, so the single message has to be about tb_Monster.
        Testing::WriteTableFile(m_root, "tb_Monster", writer.Finish());
        GameTableManager tables;
        EXPECT_FALSE(tables.LoadAll(Testing::TableRoot(m_root)));
        const auto shown = OS::Testing::TakeShownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Failed loading table file.(tb_Monster)");
        // A reader that ran on past the end and made records of zeros would store one under key 0.
        EXPECT_EQ(tables.FindMonster(0), nullptr) << "a record read past the end of the file";
        // The real record was read before the end of the file was met, and it stays in the table
        // although the load fails.
        if (c.withRecord)
        {
            ASSERT_NE(tables.FindMonster(7), nullptr);
            EXPECT_TRUE(*tables.FindMonster(7) == wolf);
        }
    }
}

// Without MD5 no digest can be made, and an empty digest proves nothing: a missing table, or one cut before its
// trailer, fails as it does when the digest is wrong.
TEST_F(GameTableManagerTest, NoTablePassesItsCheckWhenNoDigestCanBeMade)
{
    struct Case
    {
        const char* name;
        bool onlyDataC;
    };
    const Case cases[] = {
        {"a data root with only Data_c", true},
        {"tb_Achievement without its trailer", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir root;
        if (c.onlyDataC)
        {
            // With no table files at all, the load fails at the first one in its order, which is
            // why both cases expect the name tb_Achievement.
            root.Write("Table/Data_c.res", MakeDataCFile(0, 0, 0));
        }
        else
        {
            Testing::WriteEmptyTables(root);
            // Four bytes hold a record count of 0 and nothing else, so there is no stored digest
            // to compare with.
            Testing::WriteTableFile(root, "tb_Achievement", std::string(4, '\0'));
        }
        GameTableManager tables;
        {
            // The inner block limits the replaced context to the load itself; the thread has its
            // earlier default back before the results are checked.
            BaseProviderOnly noMd5;
            EXPECT_FALSE(tables.LoadAll(Testing::TableRoot(root)));
        }
        const auto shown = OS::Testing::TakeShownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Failed loading table file.(tb_Achievement)");
    }
}

// Data_c gives the version numbers and no records, so the load goes on without it: it succeeds,
// shows no message and leaves the version at three zeros.
TEST_F(GameTableManagerTest, AMissingDataCStopsNothing)
{
    Testing::RemoveTableFile(m_root, "Data_c");
    EXPECT_TRUE(Load());
    EXPECT_EQ(m_tables.GetDataVersion(), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(OS::Testing::TakeShownMessages().empty());
}

TEST_F(GameTableManagerTest, ALookUpOfAnAbsentKeyGivesNothingAndAddsNothing)
{
    Testing::WriteTable(m_root, "tb_UI_String", std::vector<tb_UI_String>{WithKey<tb_UI_String>(120)});
    ASSERT_TRUE(Load());
    // One look-up misses in a table that has the neighbouring key 120, the next in an empty table.
    // The size checked last would be 2 if a miss inserted a record, as operator[] of a standard
    // map does.
    EXPECT_EQ(m_tables.FindUIString(121), nullptr);
    EXPECT_EQ(m_tables.GetItem(1), nullptr);
    EXPECT_EQ(m_tables.GetTable<tb_UI_String>().size(), 1u);
}

TEST_F(GameTableManagerTest, LinkedItemFollowsTheRollupRules)
{
    auto item = [](uint32_t id, uint8_t rollup, uint32_t alter)
    {
        tb_Item record{};
        record.id = id;
        record.rollup = rollup;
        record.Alter = alter;
        return record;
    };
    // Id 8 is left out on purpose for the two cases without a record. Item 7 is a rollup item that
    // links to the plain item 9, while item 3 is plain and links to the rollup item 4.
    Testing::WriteTable(m_root, "tb_Item",
                        std::vector<tb_Item>{item(1, 1, 2), item(2, 0, 0), item(3, 0, 4), item(4, 1, 0), item(5, 1, 0),
                                             item(6, 0, 0), item(7, 1, 9), item(9, 0, 0)});
    ASSERT_TRUE(Load());
    struct Case
    {
        const char* name;
        uint32_t item;
        uint32_t related;
        bool resolved;
        uint32_t output;
    };
    // With related 0 the item's own rollup decides: set gives its Alter, even when that is 0, and
    // clear gives the item's own id and false. With a plain related item the item's own rollup
    // must be set, as for 1 with 2. With a rollup related item the linked item must be a rollup
    // item: 3 with 4 gives 4, but 7 with 4 gives 7 back, as item 9 is plain.
    const Case cases[] = {
        {"no related item, rollup set", 1, 0, true, 2},
        {"no related item, rollup set, link 0", 5, 0, true, 0},
        {"no related item, rollup clear", 6, 0, false, 6},
        {"plain related item, linked plain item", 1, 2, true, 2},
        {"plain related item, own rollup clear", 3, 2, false, 3},
        {"rollup related item, linked rollup item", 3, 4, true, 4},
        {"rollup related item, linked plain item", 7, 4, false, 7},
        {"related item without record", 1, 8, false, 12345},
        {"item without record", 8, 0, false, 12345},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No record has this id, so finding it unchanged afterwards shows that the output was not
        // written when a record is absent.
        uint32_t output = 12345;
        EXPECT_EQ(m_tables.ResolveLinkedItemId(c.item, c.related, output), c.resolved);
        EXPECT_EQ(output, c.output);
    }
}
TEST_F(GameTableManagerTest, LocalisedTablesAreReadFromTheFileOfTheLanguage)
{
    struct Case
    {
        const char* name;
        int32_t language;
        const char* helpFile;
    };
    // Indexes 5 and 0 have a suffix of their own; 10 and -1 have none and fall back to the plain
    // name.
    const Case cases[] = {
        {"English", 5, "tb_Help_ENG"},
        {"Korean", 0, "tb_Help_KOR"},
        {"index 10", 10, "tb_Help"},
        {"negative index", -1, "tb_Help"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Has to be set before the files are written, because the helpers name the localised files
        // by the current language, just as the loader does.
        m_general->m_iLanguageIndex = c.language;
        TempDir root;
        Testing::WriteEmptyTables(root);
        EXPECT_TRUE(std::filesystem::exists(root.File(std::string("Table/") + c.helpFile + ".res")));
        // This table keeps its plain name in every one of these languages, unlike tb_Help.
        EXPECT_TRUE(std::filesystem::exists(root.File("Table/tb_Talk_String.res")));
        Testing::WriteTableFile(root, "tb_Help", MakeTableFile(std::vector<tb_Help>{WithKey<tb_Help>(42)}));
        GameTableManager tables;
        ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
        EXPECT_NE(tables.Find<tb_Help>(42), nullptr);

        // Without the file of the language the table fails, under its name without the suffix.
        std::filesystem::remove(root.File(std::string("Table/") + c.helpFile + ".res"));
        // A valid file under the plain name shows that the loader does not fall back to it. Where
        // the plain name is the right one, writing it would bring back the file just removed, so
        // those cases skip this.
        if (std::string(c.helpFile) != "tb_Help")
        {
            // Written by its path, since WriteTableFile would turn tb_Help into the localised name
            // again.
            root.Write("Table/tb_Help.res", TableFileWriter().Finish());
        }
        GameTableManager withoutFile;
        EXPECT_FALSE(withoutFile.LoadAll(Testing::TableRoot(root)));
        const auto shown = OS::Testing::TakeShownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Failed loading table file.(tb_Help)");
    }
}

TEST_F(GameTableManagerTest, TextLookUpsCarryTheRecordIdWhileTheSwitchIsOn)
{
    tb_UI_String tagged = WithKey<tb_UI_String>(120);
    tagged.text = u"Close";
    tb_UI_String marked = WithKey<tb_UI_String>(121);
    // A mark in the middle of a text shows what taking a mark off removes: everything from the
    // mark to the end, not the bracket alone.
    marked.text = u"Open[ID:9] later";
    tb_item_script script = WithKey<tb_item_script>(70001);
    script.itemName = u"Sword";
    Testing::WriteTable(m_root, "tb_UI_String", std::vector<tb_UI_String>{tagged, marked});
    Testing::WriteTable(m_root, "tb_item_script", std::vector<tb_item_script>{script});
    ASSERT_TRUE(Load());

    m_general->m_byShowTableID = 1;
    EXPECT_EQ(m_tables.FindUIString(120)->text, u"Close[ID:120]");
    // The same look-up again: the mark must not be added a second time to a text that has one.
    EXPECT_EQ(m_tables.FindUIString(120)->text, u"Close[ID:120]");
    const tb_item_script* found = m_tables.FindItemScript(70001);
    EXPECT_EQ(found->itemName, u"Sword[ID:70001]");
    // Only the item's name is marked; the script's other texts keep the values they were written
    // with.
    EXPECT_EQ(found->texts, script.texts);
    EXPECT_EQ(found->iconName, script.iconName);
    EXPECT_EQ(found->description, script.description);

    m_general->m_byShowTableID = 0;
    // The look-up itself takes the mark off once the switch is off, so no reload is needed.
    EXPECT_EQ(m_tables.FindUIString(120)->text, u"Close");
    EXPECT_EQ(m_tables.FindUIString(121)->text, u"Open");
    // A look-up without the text rule leaves the record as it is.
    m_general->m_byShowTableID = 1;
    EXPECT_EQ(m_tables.Find<tb_UI_String>(120)->text, u"Close");
}

TEST_F(GameTableManagerTest, CinemaTextsAreMarkedTogether)
{
    tb_Cinema_String cinema{};
    cinema.id = 3;
    // Empty texts lie between the filled ones and the last place is filled, so stopping at the
    // first empty text would leave Three and Eight unmarked.
    cinema.texts = {u"One", u"", u"Three", u"", u"", u"", u"", u"Eight"};
    Testing::WriteTable(m_root, "tb_Cinema_String", std::vector<tb_Cinema_String>{cinema});
    ASSERT_TRUE(Load());

    m_general->m_byShowTableID = 1;
    // The result is not used: this look-up puts the marks on, and the next one shows that they are
    // not doubled.
    m_tables.FindCinemaString(3);
    const auto& texts = m_tables.FindCinemaString(3)->texts;
    EXPECT_EQ(texts[0], u"One[ID:3]");
    // An empty text stays empty rather than turning into a bare mark.
    EXPECT_EQ(texts[1], u"");
    EXPECT_EQ(texts[2], u"Three[ID:3]");
    EXPECT_EQ(texts[7], u"Eight[ID:3]");
    m_general->m_byShowTableID = 0;
    EXPECT_EQ(m_tables.FindCinemaString(3)->texts, cinema.texts);
}
} // namespace
