/*
 * Checks which character classes count as open, what they are called and how remaining times are
 * worded, all against small tables written under a test data root. The fixture writes the rows and
 * loads them into the process's single table manager before a test body runs. The tests then build
 * a configuration and ask it about classes, or call the text functions directly. Manager and class
 * source both outlive a single test: the fixture loads the tables anew, and the test that takes
 * the source away connects it again.
 */
#include "GameClient/Core/CGeneral.h"

#include "GameClient/System/ProgramParts.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/System/GeneralFixture.h"

#include <algorithm>

namespace Testing
{
namespace
{
// The thousands of a row id give the class: 1000 is the main row of class 1, while 3100 belongs to
// class 3 without being its main row.
tb_Character_Info ClassRow(uint16_t id, uint32_t nameTextId, uint8_t open)
{
    tb_Character_Info row;
    row.id = id;
    row.nameTextId = nameTextId;
    row.classOpen = open;
    return row;
}

// Classes 1, 2 and 4 open; 3 is closed, though a sub-row of it is open.
std::vector<tb_Character_Info> ClassRows()
{
    // Name id 70002 does not fit into the 16-bit id of a text row. Its low 16 bits are 70002 -
    // 65536 = 4466, the id that holds "Mage". Id 5009 has no text row, so class 4 has a row but no
    // name.
    return {ClassRow(1000, 5001, 1), ClassRow(2000, 70002, 1), ClassRow(3000, 5003, 0), ClassRow(3100, 5003, 1),
            ClassRow(4000, 5009, 1)};
}

tb_UI_String Text(uint16_t id, const char16_t* text)
{
    tb_UI_String row;
    row.id = id;
    row.text = text;
    return row;
}

// The process's table manager over a data root whose class rows open classes 1 and 2 (and a sub-row of 3).
class CharacterClassTest : public GeneralTest
{
protected:
    CharacterClassTest()
    {
        WriteIni("");
        // The empty tables go first, since the two filled ones below replace their files, and the
        // load goes last so that it reads the final state.
        WriteEmptyTables(root);
        WriteTable(root, "tb_Character_Info", ClassRows());
        WriteTable(root, "tb_UI_String",
                   std::vector<tb_UI_String>{Text(99, u"Unknown"), Text(5001, u"Warrior"), Text(4466, u"Mage"),
                                             Text(5003, u"Archer"), Text(7, u"h"), Text(8, u"m"), Text(9, u"s"),
                                             Text(6, u"d")});
        loaded = GameTableManager::GetInstance()->LoadAll(TableRoot(root));
    }

    // Stored for the test bodies to assert, because gtest's ASSERT macros return from the function
    // and cannot be used in a constructor.
    bool loaded = false;
};

TEST_F(CharacterClassTest, OpenClassesComeFromTheClassRows)
{
    ASSERT_TRUE(loaded);
    CGeneral& g = Build();
    // Only the low five bits of the number count in the 32-bit mask: 33 is 32 + 1 and answers like
    // class 1, and -1 lands on bit 31, which is not set.
    const std::pair<int32_t, bool> cases[] = {{1, true},  {2, true},  {3, false}, {4, true},
                                              {5, false}, {0, false}, {33, true}, {-1, false}};
    for (const auto& [characterClass, open] : cases)
        EXPECT_EQ(g.IsClassOpen(characterClass), open) << characterClass;
    EXPECT_EQ(g.m_uiOpenClassBits, (1u << 1) | (1u << 2) | (1u << 4));
}

// A first question before the class table is loaded keeps nothing: the table is asked again while no class is open.
TEST_F(CharacterClassTest, ClassesOpenOnceTheClassTableIsLoaded)
{
    // The constructor has already loaded open classes, so this second load must replace those
    // rows; if they lingered, class 1 would be open below.
    WriteTable(root, "tb_Character_Info", std::vector<tb_Character_Info>{});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
    CGeneral& g = Build();
    EXPECT_FALSE(g.IsClassOpen(1));
    EXPECT_EQ(g.m_uiOpenClassBits, 0u);

    WriteTable(root, "tb_Character_Info", ClassRows());
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
    EXPECT_TRUE(g.IsClassOpen(1));
    EXPECT_FALSE(g.IsClassOpen(3));
    EXPECT_EQ(g.m_uiOpenClassBits, (1u << 1) | (1u << 2) | (1u << 4));
}

// The configuration cannot read the tables itself: without a source no class is open, which is told once however
// often it is asked, and start-up hands in the class table.
TEST_F(CharacterClassTest, WithoutASourceNoClassIsOpenAndStartUpHandsInTheClassTable)
{
    ASSERT_TRUE(loaded);
    CGeneral& g = Build();
    // The source belongs to the class, not to g, so it stays unset until ConnectProgramParts below
    // hands one in again.
    CGeneral::SetOpenClassSource(nullptr);
    LogCapture log;
    EXPECT_FALSE(g.IsClassOpen(1));
    EXPECT_FALSE(g.IsClassOpen(2));
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "IsClassOpen>> No source of the open classes was handed in (class 1)"),
        1);
    // Counts by prefix as well, so that a second message naming class 2 would be noticed, which
    // the exact comparison above would miss.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("IsClassOpen>>", 0) == 0; }),
              1);

    ConnectProgramParts();
    EXPECT_TRUE(g.IsClassOpen(1));
    EXPECT_FALSE(g.IsClassOpen(3));
}

TEST_F(CharacterClassTest, ClassNamesComeFromTheRowsTextOrText99)
{
    ASSERT_TRUE(loaded);
    const struct
    {
        uint8_t characterClass;
        const char16_t* name; // nullptr: no text
    } cases[] = {
        {1, u"Warrior"}, {2, u"Mage"}, {4, nullptr}, {6, u"Unknown"}, {66, u"Unknown"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.characterClass));
        const tb_UI_String* name = GetCharacterClassName(c.characterClass);
        // Starts with old text to show that a class without a name empties the buffer instead of
        // leaving it as it was.
        char16_t buffer[80] = u"old";
        EXPECT_EQ(CopyCharacterClassName(c.characterClass, buffer), c.name != nullptr);
        if (c.name)
        {
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(std::u16string(name->text), c.name);
            EXPECT_EQ(std::u16string(buffer), c.name);
        }
        else
        {
            EXPECT_EQ(name, nullptr);
            EXPECT_EQ(std::u16string(buffer), u"");
        }
    }
}

TEST_F(CharacterClassTest, RemainingTimesTakeTheirUnitWordsFromTheUITexts)
{
    ASSERT_TRUE(loaded);
    std::u16string out;
    // 3723000 milliseconds are 3723 seconds: 3600 + 2 * 60 + 3, each part padded to two digits and
    // followed by a space.
    FormatRemainTime(out, 3723000, 7, 8, 9);
    EXPECT_EQ(out, u"01h 02m 03s ");
    out.clear();
    // Text 12345 does not exist, so the minutes keep their digits and space and lose only the unit
    // word.
    FormatRemainTime(out, 3723000, 7, 12345, 9);
    EXPECT_EQ(out, u"01h 02 03s ");
    out.clear();
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit; the day count is not padded.
    FormatRemainTimeWithDays(out, 90061000, 6, 7, 8, 9);
    EXPECT_EQ(out, u"1d 01h 01m 01s ");
}
} // namespace
} // namespace Testing
