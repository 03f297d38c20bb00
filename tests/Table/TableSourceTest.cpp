#include "tools/TableWriter/TableSource.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
using Testing::TempDir;

TEST(TableSource, BuildsADataRootThatLoads)
{
    Testing::LooseTableConfig config;
    TempDir sources;
    sources.Write("Data_c.tsv", "2\t5\t9\n");
    sources.Write("tb_UI_String.tsv", "# id\tkind\ttext\n120\t1\tH\xc3\xa9llo\\tworld\n7\t0\t\n");
    sources.Write("tb_district.tsv", "-1\t100\t0\t0\tTown\tTown_Batch\t0\t0\t0\t\t\t0\t0\t\t0\t1\n");
    TempDir root;
    std::string error;
    ASSERT_TRUE(BuildTableDataRoot(sources.Path(), Testing::TableRoot(root), error)) << error;

    GameTableManager tables;
    ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
    EXPECT_EQ(tables.GetDataVersion(), (std::array<int32_t, 3>{2, 5, 9}));
    ASSERT_NE(tables.FindUIString(120), nullptr);
    EXPECT_EQ(tables.FindUIString(120)->text, u"H\u00e9llo\tworld");
    ASSERT_NE(tables.FindUIString(7), nullptr);
    EXPECT_EQ(tables.FindUIString(7)->text, u"");
    const tb_district* town = tables.GetDistrict(-1);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->sceneName, u"Town");
    EXPECT_EQ(town->forceDisabled, 1);
}

TEST(TableSource, TheSampleDataRootLoads)
{
    Testing::LooseTableConfig config;
    TempDir root;
    std::string error;
    ASSERT_TRUE(BuildTableDataRoot(QM_SAMPLE_TABLE_SOURCES, Testing::TableRoot(root), error)) << error;
    GameTableManager tables;
    ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
    ASSERT_NE(tables.FindUIString(1), nullptr);
    EXPECT_EQ(tables.FindUIString(1)->text, u"OK");
    ASSERT_NE(tables.GetDistrict(1), nullptr);
    EXPECT_EQ(tables.GetDistrict(1)->sceneName, u"Town_Rivermouth");
}

TEST(TableSource, ALineThatDoesNotFitItsRecordIsRefusedWithItsNumber)
{
    struct Case
    {
        const char* name;
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"too few columns", "120\t1\n", "line 1: 2 columns, the record has 3 fields"},
        {"too many columns", "\n120\t1\tx\ty\n", "line 2: 4 columns, the record has 3 fields"},
        {"number too wide", "70000\t1\tx\n", "line 1: column 1 (\"70000\") does not fit its field"},
        {"not a number", "12a\t1\tx\n", "line 1: column 1 (\"12a\") does not fit its field"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string file;
        std::string error;
        EXPECT_FALSE(MakeTableFileFromSource("tb_UI_String", c.source, file, error));
        EXPECT_EQ(error, c.error);
    }
}
} // namespace
