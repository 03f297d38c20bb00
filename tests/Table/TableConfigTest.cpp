// The tables' settings come from where start-up points them, asked afresh at each use, and have neutral values
// without a source.
#include <gtest/gtest.h>

#include <string>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/System/ProgramParts.h"
#include "GameClient/Table/TableConfig.h"

namespace
{
// TestSettings takes no arguments, so the tests hand it their values through these two globals.
// They keep their values between tests, so a test sets them before it reads.
int32_t g_openMode = 0;
bool g_showIds = false;

std::string Suffixed(std::string_view tableName)
{
    return std::string(tableName) + "_X";
}

// Builds the settings anew from the globals at each call, which is what lets a later change show.
TableSettings TestSettings()
{
    return {g_openMode, g_showIds, &Suffixed};
}

class TableConfigTest : public ::testing::Test
{
protected:
    // Every test program runs on the parts as start-up connects them.
    void TearDown() override { ConnectProgramParts(); }
};

TEST_F(TableConfigTest, TheSettingsAreAskedForAtEachUse)
{
    TableConfig::SetSource(&TestSettings);
    // Changed after the source was set, so settings copied at that moment would fail the checks
    // below.
    g_openMode = 1;
    g_showIds = true;
    EXPECT_EQ(TableConfig::OpenMode(), 1);
    EXPECT_TRUE(TableConfig::ShowTableIds());
    EXPECT_EQ(TableConfig::LocalizedName("tb_UI_String"), "tb_UI_String_X");
    g_openMode = 0;
    g_showIds = false;
    EXPECT_EQ(TableConfig::OpenMode(), 0);
    EXPECT_FALSE(TableConfig::ShowTableIds()) << "the switch changes while the program runs";
}

TEST_F(TableConfigTest, WithoutASourceTheTablesAreLooseFilesUnderTheirOwnNamesWithoutIds)
{
    TableConfig::SetSource(nullptr);
    EXPECT_EQ(TableConfig::OpenMode(), 0);
    EXPECT_FALSE(TableConfig::ShowTableIds());
    EXPECT_EQ(TableConfig::LocalizedName("tb_UI_String"), "tb_UI_String");
}

TEST_F(TableConfigTest, StartUpPointsTheTablesAtTheConfiguration)
{
    CGeneral& general = *CGeneral::GetInstance();
    // CGeneral is shared by the whole program, so its three settings are saved here and put back
    // at the end. The checks between are EXPECTs, which go on after a failure and so still reach
    // the lines that restore them.
    const int32_t openMode = general.m_iFileArchive;
    const uint8_t showIds = general.m_byShowTableID;
    const int32_t language = general.m_iLanguageIndex;
    // Connected before the settings change, so the values expected below can only come from
    // reading CGeneral at each use.
    ConnectProgramParts();
    general.m_iFileArchive = 1;
    general.m_byShowTableID = 1;
    general.m_iLanguageIndex = 5; // English
    EXPECT_EQ(TableConfig::OpenMode(), 1);
    EXPECT_TRUE(TableConfig::ShowTableIds());
    EXPECT_EQ(TableConfig::LocalizedName("tb_Help"), "tb_Help_ENG");
    EXPECT_EQ(TableConfig::LocalizedName("tb_Item"), "tb_Item") << "a table of every language";
    general.m_byShowTableID = 0;
    EXPECT_FALSE(TableConfig::ShowTableIds()) << "the developer key switches the ids while the program runs";
    general.m_iFileArchive = openMode;
    general.m_byShowTableID = showIds;
    general.m_iLanguageIndex = language;
}
} // namespace
