// The key guide over the shipped "operatingguide" movie: its three texts and its two pictures in the player's
// language, set once per load of the movie, and the close key that closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Help/KeyInfoDialog_cl.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The name is stored without an ending: the language's suffix brings the ".png" along, so
// "Guide_Keys" becomes "Guide_Keys_EN.png".
tb_UI_Img Picture(uint16_t id, const std::u16string& name)
{
    tb_UI_Img row;
    row.id = id;
    row.imageName = name;
    return row;
}

// The tables and the language index live in singletons and outlast a test, so SetUp notes the
// language and TearDown puts it back and loads empty tables.
class KeyInfoDialogTest : public Testing::DialogFixture<KeyInfoDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // LoadAll reads the whole table set, so empty files are written first and the picture
        // table is then written with its two rows.
        Testing::WriteEmptyTables(tables);
        Testing::WriteTable<tb_UI_Img>(tables, "tb_UI_Img", {Picture(1, u"Guide_Keys"), Picture(2, u"Guide_Mouse")});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
        uiStrings = {{49625, u"Move"}, {49626, u"Aim"}, {49627, u"Pad"}};
        uiText.Load();
        m_language = CGeneral::GetInstance()->m_iLanguageIndex;
    }
    void TearDown() override
    {
        CGeneral::GetInstance()->m_iLanguageIndex = m_language;
        // A second directory with empty tables is loaded, so that the two pictures do not stay
        // behind for later tests.
        Testing::TempDir empty;
        Testing::WriteEmptyTables(empty);
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(empty));
        DialogFixture::TearDown();
    }
    // Gathers the arguments of one function's calls since the movie's record began; without a
    // movie the list is empty.
    std::vector<std::vector<std::string>> GuideCalls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        if (const VScaleformMovieInstance* movie = Dialog()->GetMovieValue(KeyInfoDialog_cl::kRootClip).GetMovie())
            for (const auto& call : movie->InvocationsOn(KeyInfoDialog_cl::kRootClip))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    Testing::TempDir tables;
    int32_t m_language = 0;
};

// The languages 4 to 9 have a suffix. Others, among them -1 and 10 just outside that range, give
// an empty text with no ".png" either.
TEST_F(KeyInfoDialogTest, ThePicturesTakeTheLanguagesSuffix)
{
    const struct
    {
        int32_t language;
        const char16_t* suffix;
    } cases[] = {{0, u""}, {3, u""}, {4, u"_DE.png"}, {5, u"_EN.png"}, {6, u"_FR.png"},
                 {7, u"_ES.png"}, {8, u"_PL.png"}, {9, u"_IT.png"}, {10, u""}, {-1, u""}};
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(KeyInfoDialog_cl::PictureSuffix(c.language)), c.suffix) << c.language;
}

TEST_F(KeyInfoDialogTest, TheTextsAndPicturesAreSetOncePerLoadAndTheCloseKeyClosesIt)
{
    // Set before the window opens, because the picture names are built when the movie is first
    // filled.
    CGeneral::GetInstance()->m_iLanguageIndex = 5;
    Open();
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(GuideCalls("SetText"), (std::vector<std::vector<std::string>>{{"Move", "Aim", "Pad"}}));
    EXPECT_EQ(GuideCalls("SetOperatingGuideImage"),
              (std::vector<std::vector<std::string>>{{"Guide_Keys_EN.png", "Guide_Mouse_EN.png"}}));
    EXPECT_TRUE(Dialog()->OnEscapeEvent());
    EXPECT_FALSE(Dialog()->IsOpen());
    // The result tells whether the key was used up: true while the window was open, false now that
    // there is nothing to close.
    EXPECT_FALSE(Dialog()->OnEscapeEvent()) << "closed: the key goes on";
    Open();
    EXPECT_EQ(GuideCalls("SetText").size(), 1u) << "the texts stay until the movie loads again";
    // Registering the callbacks anew stands for a reload of the movie. The two toggles then close
    // the open window and open it again, which is when the texts are sent a second time.
    Dialog()->UnregisterCallbacks();
    Dialog()->RegisterCallbacks();
    panel->Toggle(KeyInfoDialog_cl::kDialogType, nullptr);
    panel->Toggle(KeyInfoDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(GuideCalls("SetText").size(), 2u) << "after a reload they are set again";
}
} // namespace
