/*
 * Checks that the UI takes its content from loaded tables and its settings from a configuration
 * object. Rows are written as table files into a temporary folder, loaded through the program-wide
 * table manager, and then seen in the message box call, the text lookup and the name filter. The
 * configuration test applies a CGeneral and reads the movie path and the UI environment back. Rows
 * have to be written before LoadTables, and the manager is emptied again after each test.
 */
#include <gtest/gtest.h>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIConfigurationBinding.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/UITestFixture.h"

namespace
{
using Testing::UITestFixture;

class UITableBindingTest : public UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        Testing::WriteEmptyTables(root);
    }

    void TearDown() override
    {
        // The manager outlives the fixture, so loading empty tables here keeps this test's rows
        // from reaching the next one.
        Testing::TempDir empty;
        Testing::WriteEmptyTables(empty);
        tables.LoadAll(Testing::TableRoot(empty));
        UITestFixture::TearDown();
    }

    // The program's own table manager: the message box, the texts and the name filter read it directly.
    bool LoadTables() { return tables.LoadAll(Testing::TableRoot(root)); }

    Testing::TempDir root;
    GameTableManager& tables = *GameTableManager::GetInstance();
};

TEST_F(UITableBindingTest, MessageBoxAndTextsReadTheGameTables)
{
    tb_UI_String title{};
    title.id = 1;
    title.text = u"Notice";
    tb_UI_String body{};
    body.id = 2;
    body.text = u"{0} left";
    tb_UI_String ok{};
    ok.id = 3;
    ok.text = u"OK";
    Testing::WriteTable<tb_UI_String>(root, "tb_UI_String", {title, body, ok});
    tb_UI_PopUp popup{};
    popup.id = 49003;
    popup.buttonCount = 1;
    // Only text 3 has a row; the two zero ids come out as empty button texts in the call below.
    popup.buttonTextIds = {3, 0, 0};
    popup.messageTextId = 2;
    popup.titleTextId = 1;
    Testing::WriteTable<tb_UI_PopUp>(root, "tb_UI_PopUp", {popup});
    tb_NameFilter banned{};
    banned.id = 1;
    banned.matchType = 0;
    banned.word = u"gm";
    Testing::WriteTable<tb_NameFilter>(root, "tb_NameFilter", {banned});
    ASSERT_TRUE(LoadTables());
    LoginPanel_cl* panel = OpenLoginPanel();
    ASSERT_NE(panel, nullptr);

    // The argument fills the message text, so "{0} left" becomes "Ria left".
    GetMessageBox()->OpenPopup(49003, 49003, nullptr, u"Ria");

    EXPECT_EQ(GetUIString(3), u"OK");
    EXPECT_EQ(MovieOf(*panel)->InvocationsOn("LoginPanel").back(),
              (ScaleformInvocation{"OpenMessageBox", {u"Notice", u"Ria left", 49003, u"OK", u"", u"", 49003}}));
    // Match type 0 finds the word anywhere and ignores case, so "gm" refuses "theGM".
    EXPECT_FALSE(PassesNameFilter(u"theGM"));
    EXPECT_TRUE(PassesNameFilter(u"Ria"));
}
} // namespace

namespace
{
TEST_F(UITableBindingTest, ConfigurationDecidesTheMovieFolderAndExtension)
{
    CGeneral general(root.Path());
    general.m_iFileArchive = 1;
    general.m_byGfxFlashLoad = 0;
    general.m_iScreenWidth = 1600;

    ApplyUIConfiguration(general);

    EXPECT_EQ(GetMovieFolder() + "message" + GetMovieExtension(), "GUI\\message.swf");
    EXPECT_EQ(GetUIEnvironment().screenWidth, 1600);
    EXPECT_EQ(GetUIEnvironment().startupDirectory, root.Path());
    GetUIEnvironment() = UIEnvironment{};
}
} // namespace
