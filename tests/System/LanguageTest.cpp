#include "GameClient/Core/CGeneral.h"

#include "GameClient/Core/TextBuffer.h"
#include "GameClient/System/LanguageDialog.h"
#include "Platform/OS/Locale.h"
#include "tests/System/GeneralFixture.h"

namespace Testing
{
namespace
{
class LanguageTest : public GeneralTest
{
protected:
    LanguageTest()
    {
        WriteIni("");
        OS::Testing::TakeShownDialogs();
    }
    ~LanguageTest() override { OS::Testing::TakeShownDialogs(); }

    CGeneral& WithLanguage(const char* name)
    {
        CGeneral& g = general ? *general : Build();
        g.SetLanguageName(name);
        g.ApplyLocale();
        g.ResolveLanguageIndex();
        return g;
    }
};

TEST_F(LanguageTest, NamesGiveIndexCodePageAndSuffixes)
{
    const struct
    {
        const char* name;
        int32_t index;
        uint32_t codePage;
        const char* uiStringFile;
        const char* keyOptionFile;
    } cases[] = {
        {"Korean", 0, 949, "tb_UI_String_KOR", "DefaultKeyOption.ini"},
        {"Japanese", 1, 932, "tb_UI_String_JPN", "DefaultKeyOption.ini"},
        {"Chinese", 2, 936, "tb_UI_String_CHN", "DefaultKeyOption.ini"},
        {"Taiwan", 3, 950, "tb_UI_String_TWN", "DefaultKeyOption.ini"},
        {"German", 4, 850, "tb_UI_String_GER", "DefaultKeyOption_DE.ini"},
        {"english", 5, 949, "tb_UI_String_ENG", "DefaultKeyOption_EN.ini"},
        {"FRENCH", 6, 850, "tb_UI_String_FRE", "DefaultKeyOption_FR.ini"},
        {"Spanish", 7, 850, "tb_UI_String_ESP", "DefaultKeyOption_ES.ini"},
        {"Polish", 8, 852, "tb_UI_String_POL", "DefaultKeyOption_PL.ini"},
        {"Italian", 9, 850, "tb_UI_String_ITL", "DefaultKeyOption_IT.ini"},
        {"Klingon", 0, 949, "tb_UI_String_KOR", "DefaultKeyOption.ini"},
        {"", 0, 949, "tb_UI_String_KOR", "DefaultKeyOption.ini"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CGeneral& g = WithLanguage(c.name);
        EXPECT_EQ(g.m_iLanguageIndex, c.index);
        EXPECT_EQ(g.GetCodePage(), c.codePage);
        std::string table = "tb_UI_String";
        g.GetLocalizedTableName(table);
        EXPECT_EQ(table, c.uiStringFile);
        EXPECT_EQ(g.GetDefaultKeyOptionFileName(), c.keyOptionFile);
    }
}

TEST_F(LanguageTest, OnlyLocalisedTablesGetTheSuffix)
{
    CGeneral& g = WithLanguage("English");
    const std::pair<const char*, const char*> cases[] = {
        {"tb_Help", "tb_Help_ENG"},
        {"TB_UI_STRING", "TB_UI_STRING_ENG"},
        {"tb_item_script", "tb_item_script_ENG"},
        {"tb_Talk_String", "tb_Talk_String"},
        {"tb_UI_String.res", "tb_UI_String.res"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
    {
        std::string table = name;
        g.GetLocalizedTableName(table);
        EXPECT_EQ(table, expected);
    }
    for (const int32_t index : {10, -1, 1000})
    {
        g.m_iLanguageIndex = index;
        std::string table = "tb_Help";
        g.GetLocalizedTableName(table);
        EXPECT_EQ(table, "tb_Help") << index;
    }
}

TEST_F(LanguageTest, UserOptionFileNamesCarryTheOptionSuffix)
{
    EXPECT_EQ(WithLanguage("German").GetUserOptionFileName(3), "User_3_Option_DE.ini");
    EXPECT_EQ(WithLanguage("Korean").GetUserOptionFileName(3), "User_3_Option.ini");
    EXPECT_EQ(WithLanguage("Polish").GetUserOptionFileName(-7), "User_-7_Option_PL.ini");
}

TEST_F(LanguageTest, OnlyTheSixOfferedLanguagesAreSelectable)
{
    const std::pair<const char*, bool> cases[] = {
        {"German", true}, {"english", true}, {"FRENCH", true},  {"Spanish", true},
        {"Polish", true}, {"Italian", true}, {"Korean", false}, {"Japanese", false},
        {"", false},      {nullptr, false},  {"Englis", false},
    };
    for (const auto& [name, selectable] : cases)
        EXPECT_EQ(CGeneral::IsSupportedLanguage(name), selectable) << (name ? name : "(null)");
}

TEST_F(LanguageTest, OfferedListAnswersByPositionAndIndex)
{
    const CGeneral& g = Build();
    std::vector<std::u16string> names{u"kept"};
    g.GetLanguageNames(names);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"kept", u"German", u"English", u"French", u"Spanish", u"Polish",
                                                  u"Italian"}));
    const std::pair<int32_t, int32_t> positions[] = {{4, 0}, {9, 5}, {-1, 0}, {2, 0}, {42, 0}};
    for (const auto& [index, position] : positions)
        EXPECT_EQ(g.GetLanguageListPosition(index), position) << index;
    const std::pair<int32_t, int32_t> entries[] = {{0, 4}, {5, 9}, {6, -1}, {12, 4}, {-1, 4}};
    for (const auto& [position, index] : entries)
        EXPECT_EQ(g.GetLanguageAt(position), index) << position;
}

TEST_F(LanguageTest, SetLanguageIgnoresAnEmptyName)
{
    CGeneral& g = Build();
    g.SetLanguage("");
    g.SetLanguage(nullptr);
    EXPECT_TRUE(g.NeedsLanguageSelection());
    g.SetLanguageName(nullptr);
    EXPECT_STREQ(g.m_szLanguage, "German");
    g.SetLanguageName("AVeryLongLanguageNameThatDoesNotFitTheBuffer");
    EXPECT_EQ(std::string(g.m_szLanguage).size(), 34u);
}

TEST_F(LanguageTest, LocaleAnswersReplaceTheSeparatorsAndFailuresKeepTheDefaults)
{
    OS::Testing::SetThreadLocaleInfo(OS::LocaleInfo::DecimalSeparator, u",");
    OS::Testing::SetThreadLocaleInfo(OS::LocaleInfo::ThousandSeparator, u".");
    OS::Testing::SetThreadLocaleInfo(OS::LocaleInfo::Grouping, u"3");
    CGeneral& g = WithLanguage("German");
    EXPECT_EQ(g.m_strDecimalSeparator, u",");
    EXPECT_EQ(g.m_strThousandSeparator, u".");
    EXPECT_EQ(g.m_strGrouping, u"3");

    for (const auto kind :
         {OS::LocaleInfo::DecimalSeparator, OS::LocaleInfo::ThousandSeparator, OS::LocaleInfo::Grouping})
        OS::Testing::SetThreadLocaleInfo(kind, std::nullopt);
    g.ApplyLocale();
    EXPECT_EQ(g.m_strDecimalSeparator, u".");
    EXPECT_EQ(g.m_strThousandSeparator, u",");
    EXPECT_EQ(g.m_strGrouping, u"3;0");
}

// The dialog is asked exactly when neither the command line nor Steam chose a language, whatever the file says.
TEST_F(LanguageTest, DialogIsShownWithoutLanguageOrSteamOnTheCommandLine)
{
    const struct
    {
        const char* fileLanguage;
        const char* commandLine;
        bool shown;
    } cases[] = {
        {"", "qm.exe", true},
        {"English", "qm.exe", true},
        {"Korean", "qm.exe IP:1.2.3.4", true},
        {"English", "qm.exe --language German", false},
        {"", "qm.exe --steam", false},
        {"", "qm.exe --language", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.commandLine);
        WriteIni(std::string("[Locale Info]\nLanguage=") + c.fileLanguage + "\n");
        CGeneral& g = Build();
        g.ParseCommandLineText(c.commandLine);
        OS::Testing::QueueDialogAnswer({OS::kIdOk});
        EXPECT_TRUE(EnsureLanguageChosen(g));
        EXPECT_EQ(OS::Testing::TakeShownDialogs(),
                  c.shown ? std::vector<uint32_t>{kLanguageDialogResource} : std::vector<uint32_t>{});
    }
}

TEST_F(LanguageTest, DialogAnswersChooseOrCancel)
{
    const struct
    {
        const char* name;
        std::vector<OS::Testing::DialogAnswer> answers;
        intptr_t result;
        const char* language; // nullptr: still to be chosen
    } cases[] = {
        {"OK takes the first entry", {{OS::kIdOk}}, OS::kIdOk, "English"},
        {"OK takes the chosen entry", {{OS::kIdOk, kLanguageDialogList, 4}}, OS::kIdOk, "Polish"},
        {"cancel leaves the question open", {{OS::kIdCancel}}, OS::kIdCancel, nullptr},
        {"closing the window cancels", {}, OS::kIdCancel, nullptr},
        {"OK without an entry waits for another answer",
         {{OS::kIdOk, kLanguageDialogList, 99}, {OS::kIdOk, kLanguageDialogList, 1}},
         OS::kIdOk,
         "German"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGeneral& g = Build();
        for (const auto& answer : c.answers)
            OS::Testing::QueueDialogAnswer(answer);
        EXPECT_EQ(RunLanguageDialog(g), c.result);
        EXPECT_EQ(g.NeedsLanguageSelection(), c.language == nullptr);
        if (c.language)
        {
            EXPECT_STREQ(g.m_szLanguage, c.language);
            EXPECT_EQ(Value("Locale Info", "Language"), c.language);
        }
        OS::Testing::TakeShownDialogs();
    }
}
} // namespace
} // namespace Testing
