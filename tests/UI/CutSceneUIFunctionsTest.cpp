/*
 * Runs cutscene commands, given as a function name with text arguments, and checks what reaches
 * the in-game panel. A prologue line and a boss banner are read back from their widgets, while a
 * subtitle is read from the calls made on the panel's movie. The fixture writes a handful of table
 * rows and UI strings and loads them before it loads the panel. A second fixture swaps the panel's
 * slot builder beforehand, so that the panel is built without its prologue widget.
 */
#include "GameClient/UI/Widgets/CutSceneUIFunctions.h"

#include <gtest/gtest.h>

#include "GameClient/System/ProgramParts.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/InGamePanelSlots.h"
#include "GameClient/UI/System/PrologueStringUI_cl.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
constexpr uint32_t kBannerBoss = 10100001;

class CutSceneUIFunctionsTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        Testing::WriteEmptyTables(root);
        tb_Cutscene_String line{};
        line.id = 5;
        line.text = u"Run!";
        // Row 6 exists but has no text, which keeps a blank line apart from id 99, which has no
        // row at all.
        tb_Cutscene_String blank{};
        blank.id = 6;
        Testing::WriteTable<tb_Cutscene_String>(root, "tb_Cutscene_String", {line, blank});
        tb_Monster boss{};
        boss.id = kBannerBoss;
        // The banner takes two look-ups: monster 10100001 gives name script id 8, and row 8 of the
        // script table gives "Ember Drake".
        boss.nameScriptId = 8;
        Testing::WriteTable<tb_Monster>(root, "tb_Monster", {boss});
        tb_Monster_script name{};
        name.id = 8;
        name.name = u"Ember Drake";
        Testing::WriteTable<tb_Monster_script>(root, "tb_Monster_script", {name});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiStrings = {{700, u"Long ago"}};
        uiText.Load();
        LoadInGamePanel();
    }

    // The prologue widget's kept line as "<number>:<text>"; "(none)" while it holds none.
    std::string Prologue() const
    {
        const auto* prologue = panel->Find<PrologueStringUI_cl>();
        // A widget with an empty text also counts as "(none)", so this helper cannot tell it from
        // a missing widget.
        if (!prologue || prologue->GetText().empty()) return "(none)";
        const std::u16string& text = prologue->GetText();
        // Copying the range narrows each UTF-16 unit to a char, which keeps the text intact only
        // for ASCII such as the strings used here.
        return std::to_string(prologue->GetNumber()) + ":" + std::string(text.begin(), text.end());
    }

    // The boss banner's text; "(none)" without the widget.
    std::u16string Banner() const
    {
        const auto* banner = panel->Find<BossStringUI_cl>();
        return banner ? banner->GetBannerText() : u"(none)";
    }

    // The panel movie's subtitles, each as "sub<number>:<text>", with the seconds of the last one.
    std::vector<std::string> Subtitles()
    {
        // The list is rebuilt from the whole call log each time. As a side effect subtitleSeconds
        // takes the duration of the last match, so it has to be read after this call; with no
        // match it keeps its former value.
        std::vector<std::string> subtitles;
        for (const auto& call : MovieOf(*panel)->Invocations())
        {
            if (call.function != "SetSubtitle" || call.args.size() != 3) continue;
            subtitles.push_back("sub" + std::to_string(call.args[2].GetInt()) + ":" + call.args[0].GetString());
            subtitleSeconds = static_cast<float>(call.args[1].GetNumber());
        }
        return subtitles;
    }

    // The commands under test use at most two arguments, so the last two are passed as null.
    bool Run(const char* function, const char* first, const char* second = nullptr)
    {
        return functions.Execute(function, first, second, nullptr, nullptr);
    }

    Testing::TempDir root;
    CutSceneUIFunctions functions;
    float subtitleSeconds = 0.0f;
};

TEST_F(CutSceneUIFunctionsTest, EachFunctionReachesItsWidget)
{
    EXPECT_TRUE(Run("ShowString", "2", "700"));
    EXPECT_TRUE(Run("ShowBossString", "10100001"));
    EXPECT_EQ(Banner(), u"Ember Drake") << "the monster's name from its script row";
    // Text that is no number still counts as handled and replaces the earlier banner. The default
    // boss has no row, so "Ember Drake" gives way to an empty text.
    EXPECT_TRUE(Run("ShowBossString", "boss")) << "not a number: the default boss";
    EXPECT_EQ(Banner(), u"") << "the default boss has no monster row here";
    // The time is given in milliseconds and reaches the movie in seconds: 2500 becomes 2.5.
    EXPECT_TRUE(Run("ShowSub", "5", "2500"));
    EXPECT_EQ(Prologue(), "2:Long ago");
    EXPECT_EQ(Subtitles(), (std::vector<std::string>{"sub1:Run!"}));
    EXPECT_FLOAT_EQ(subtitleSeconds, 2.5f);
}

TEST_F(CutSceneUIFunctionsTest, RefusalsAndCallsHandledWithoutShowing)
{
    struct Case
    {
        const char* function;
        const char* first;
        const char* second;
        bool handled;
    };
    // The result says whether the command was accepted, not whether anything was shown. Names are
    // case-sensitive, a line number must be present and numeric, and a subtitle needs its time
    // argument. A time of 0, the blank row 6 and the missing row 99 are accepted but show nothing.
    const Case cases[] = {
        {"showstring", "1", "700", false},      {"ShowString", "", "700", false}, {"ShowString", "x", "700", false},
        {"ShowBossString", "", nullptr, false}, {"ShowSub", "5", nullptr, false}, {"ShowSub", "5", "0", true},
        {"ShowSub", "6", "1000", true},         {"ShowSub", "99", "1000", true},  {"Other", "1", "2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.function, c.first, c.second), c.handled) << c.function << " " << (c.first ? c.first : "");
    EXPECT_EQ(Prologue(), "(none)");
    EXPECT_TRUE(Subtitles().empty()) << "no time, a blank line or no line: no subtitle";

    // The same functions object fails while the panel is unregistered and works once it is back,
    // so the panel must be looked up at each call and not kept from an earlier one.
    UnregisterPanel("InGamePanel_cl");
    EXPECT_FALSE(Run("ShowString", "1", "700"));
    EXPECT_FALSE(Run("ShowSub", "5", "1000"));
    RegisterPanel("InGamePanel_cl", panel);
    EXPECT_TRUE(Run("ShowString", "1", "700"));
    EXPECT_EQ(Prologue(), "1:Long ago");
}

// A text id is a 16-bit id: one beyond names no text (not the text of its low bits), and a line number beyond
// 32 bits is no number.
TEST_F(CutSceneUIFunctionsTest, ATextIdBeyondSixteenBitsNamesNoText)
{
    // 70000 - 65536 is 4464, the id that 70000 would become if cut to 16 bits. Placing a text
    // there makes such a cut visible as "Wrapped".
    uiStrings[70000 - 65536] = u"Wrapped";
    uiStrings[65535] = u"Last";
    uiText.Load();
    const struct
    {
        const char* line;
        const char* id;
        bool handled;
        int32_t number;
        const char16_t* text;
    } cases[] = {
        {"3", "70000", true, 3, u""},       {"4", "65536", true, 4, u""},
        {"5", "-1", true, 5, u""},          {"6", "65535", true, 6, u"Last"},
        {"7", "700", true, 7, u"Long ago"}, {"4294967297", "700", false, 7, u"Long ago"},
    };
    // The widget is read directly because Prologue() answers "(none)" for an empty text and would
    // hide the line number.
    const auto* prologue = panel->Find<PrologueStringUI_cl>();
    ASSERT_NE(prologue, nullptr);
    for (const auto& c : cases)
    {
        EXPECT_EQ(Run("ShowString", c.line, c.id), c.handled) << c.line << " " << c.id;
        EXPECT_EQ(prologue->GetNumber(), c.number) << c.line << " " << c.id;
        EXPECT_EQ(prologue->GetText(), c.text) << c.line << " " << c.id;
    }
}

// A panel whose slot table holds no prologue widget: a numbered line is handled, and its arguments are not looked
// at, since there is nothing to write to.
QuillmarshUIBase_cl* BuildAllButThePrologue(size_t index)
{
    // Widget slots come after the dialog slots, so the widget's own index is shifted by the number
    // of dialog types. The other slots are built as usual.
    if (index == static_cast<size_t>(InGamePanel_cl::kDialogTypeCount + PrologueStringUI_cl::kWidgetIndex))
        return nullptr;
    return GetInGamePanelSlots()[index].Build();
}

class CutSceneUIFunctionsWithoutPrologueTest : public CutSceneUIFunctionsTest
{
protected:
    void SetUp() override
    {
        // The slots are replaced before the base SetUp, which loads the panel; a replacement made
        // later would come after the widgets are built.
        InGamePanel_cl::SetSlots(&BuildAllButThePrologue, GetInGamePanelDialogBuildOrder());
        CutSceneUIFunctionsTest::SetUp();
    }
    // Every other test runs on the parts as start-up connects them.
    void TearDown() override
    {
        // The slot table is shared by the whole program, so it is connected again once the base
        // fixture has finished with the panel.
        CutSceneUIFunctionsTest::TearDown();
        ConnectProgramParts();
    }
};

TEST_F(CutSceneUIFunctionsWithoutPrologueTest, ALineIsHandledWithoutLookingAtItsArguments)
{
    ASSERT_EQ(panel->Find<PrologueStringUI_cl>(), nullptr);
    EXPECT_TRUE(Run("ShowString", "1", "700")) << "no prologue widget: handled";
    // With the widget present an empty line number is refused, as the refusal cases show. Here it
    // is accepted, so the widget must be checked before the arguments are parsed.
    EXPECT_TRUE(Run("ShowString", "", "700")) << "without the widget the arguments are not looked at";
}
} // namespace
