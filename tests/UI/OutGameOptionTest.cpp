// The out-game graphic settings over a scripted movie: the working copy, the resolution list of each screen
// mode, and what apply, confirm, cancel and close do with the option model and the common option file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/OutGame/OutGameOption.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/UITestFixture.h"

namespace
{
constexpr const char* kOutGameRoot = "OutGameOption";

// Every test starts with window mode at 1600x900 applied to the option model, and with the dialog
// shown and its movie loaded. The option model, the simulated desktop and the working directory
// outlive a test, so SetUp changes them and TearDown puts them back.
class OutGameOptionTest : public Testing::UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        // The working directory belongs to the whole process, so the old one is kept for TearDown.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        OS::Testing::SetPrimaryDisplaySize(1920, 1080);
        OS::Testing::SetDisplayModes({{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}});
        folder.Write("GameEtc/SupportWindowResolutionList.ini",
                     "[0]\nWidth=1280\nHeight=720\n[1]\nWidth=1600\nHeight=900\n");
        // Built only once the display modes and the ini file are in place, since both feed the
        // lists. The tests then see two window sizes, and three full-screen choices out of the
        // four modes.
        Options().BuildResolutionLists();
        std::filesystem::create_directories(folder.Path() + "/UserData");
        // Copied before SetDefault overwrites the model, so that TearDown can write the earlier
        // values back.
        saved = Options().GetGraphicOption();
        Options().GetGraphicOption().SetDefault();
        Options().GetGraphicOption().m_iScreenMode = 0;
        Options().GetGraphicOption().m_iScreenWidth = 1600;
        Options().GetGraphicOption().m_iScreenHeight = 900;
        // Index 1 is the second section of the ini file, 1600x900, so index and size agree from
        // the start.
        Options().GetGraphicOption().m_iResolutionIndex = 1;

        // The sample has to be known under its path before ShowPanel asks for the movie.
        Testing::RegisterSampleMovie(GetMovieFolder() + "outgameOptionSetting.gfx", "outgameOptionSetting");
        option = FindPanel<OutGameOption>();
        ASSERT_NE(option, nullptr);
        option->ShowPanel(true);
        movies.Advance(0.0f);
        ASSERT_NE(MovieOf(*option), nullptr);
    }
    void TearDown() override
    {
        option->ShowPanel(false);
        Options().GetGraphicOption() = saved;
        // The process leaves the temporary folder here, because the folder member is destroyed
        // after TearDown.
        std::filesystem::current_path(previous);
        Options().BuildResolutionLists();
        OS::Testing::ResetDesktop();
        OS::Testing::SetDisplayModes({{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}});
        UITestFixture::TearDown();
    }
    static COptionManager& Options() { return COptionManager::GetInstance(); }
    // Plays the movie's part by raising the external call that a click or a slider would send, so
    // the tests go through the dialog's own handlers. It dereferences the movie and so needs one
    // to be loaded.
    void Call(const std::string& method, std::vector<ScaleformScriptArg> args = {})
    {
        MovieOf(*option)->CallExternal(method, args);
    }
    // The last "SelectedGraphicSettingDropdownMenu" of a dropdown, -1 without one.
    int32_t Selected(int32_t dropdown) const
    {
        int32_t selected = -1;
        // The record holds every call so far, oldest first, so overwriting the result leaves the
        // latest one.
        for (const auto& call : MovieOf(*option)->InvocationsOn(kOutGameRoot))
            if (call.function == "SelectedGraphicSettingDropdownMenu" && call.args[0].GetInt() == dropdown)
                selected = call.args[1].GetInt();
        return selected;
    }
    // The choices of the last "SetGraphicSettingDropdownMenu" of a dropdown.
    size_t ChoiceCount(int32_t dropdown) const
    {
        size_t count = 0;
        // In this call the dropdown is the second argument and the choices are the third, while
        // the selection call above has the dropdown first.
        for (const auto& call : MovieOf(*option)->InvocationsOn(kOutGameRoot))
            if (call.function == "SetGraphicSettingDropdownMenu" && call.args[1].GetInt() == dropdown)
                count = call.args[2].GetArraySize();
        return count;
    }
    // A file that does not exist reads as an empty string.
    std::string CommonFile() const
    {
        std::ifstream file(OptionFiles::CommonFilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The order of these members matters: general is built from the folder's path and
    // configuration from general, and destruction runs the other way round.
    Testing::TempDir folder;
    std::filesystem::path previous;
    CGeneral general{folder.Path()};
    OptionFiles::ScopedConfiguration configuration{general};
    CGraphicOption saved;
    OutGameOption* option = nullptr;
};

TEST_F(OutGameOptionTest, EachScreenModeTakesItsResolutionList)
{
    // Modes 0 and 1 offer the two sizes of the ini file, mode 2 the display modes. In the last
    // case the desktop is 1600x900, the second window size, so the index becomes 1 although the
    // working copy still says 1024x500.
    const struct
    {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t mode;
        size_t choices;
        int32_t index;
    } kCases[] = {
        {"a window size the list lacks selects the first", 1024, 500, 0, 2, 0},
        {"a window size of the list", 1600, 900, 0, 2, 1},
        {"full screen uses the modes though sizes are listed", 1920, 1080, 2, 3, 2},
        {"a borderless window takes the desktop's size where listed", 1024, 500, 1, 2, 1},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Back to window mode and its first entry, so that no case inherits the selection of the
        // one before.
        Call("onOutgameGraphicSettingDropdownMenuChange", {0, 0});
        Call("onOutgameGraphicSettingDropdownMenuChange", {1, 0});
        // Written past the const accessor because 1024x500 is in no list, so no dropdown choice
        // could produce it.
        CGraphicOption& working = const_cast<CGraphicOption&>(option->GetWorkingCopy());
        working.m_iScreenWidth = c.width;
        working.m_iScreenHeight = c.height;
        // With 0 as the start, an expected index of 1 or 2 can only come from the mode change
        // below.
        working.m_iResolutionIndex = 0;
        // Only the borderless case sees a 1600x900 desktop, and only during the mode change. The
        // usual 1920x1080 is not among the window sizes and would match nothing.
        OS::Testing::SetPrimaryDisplaySize(c.mode == 1 ? 1600 : 1920, c.mode == 1 ? 900 : 1080);
        Call("onOutgameGraphicSettingDropdownMenuChange", {0, c.mode});
        OS::Testing::SetPrimaryDisplaySize(1920, 1080);
        EXPECT_EQ(ChoiceCount(1), c.choices);
        EXPECT_EQ(option->GetWorkingCopy().m_iResolutionIndex, c.index);
        EXPECT_EQ(Selected(1), c.index);
        EXPECT_EQ(option->GetWorkingCopy().m_iScreenWidth, c.width) << "the size itself stays";
    }
}

TEST_F(OutGameOptionTest, ApplyingInWindowModePutsTheGammaBackAndSavesWhatChanged)
{
    // Slider 0 moves the brightness and slider 2 the gamma. In window mode the gamma of 20 does
    // not survive apply: both the model and the working copy end at 50, while the brightness of 70
    // is kept and saved.
    Call("onOutgameGraphicSettingSliderChange", {0, 70});
    Call("onOutgameGraphicSettingSliderChange", {2, 20});
    Call("onOutgameApplyClick");
    EXPECT_EQ(Options().GetGraphicOption().m_iBrightness, 70);
    EXPECT_EQ(Options().GetGraphicOption().m_iGamma, 50);
    EXPECT_EQ(option->GetWorkingCopy().m_iGamma, 50);
    const std::string common = CommonFile();
    EXPECT_NE(common.find("Brightness=70"), std::string::npos) << common;
    EXPECT_TRUE(option->GetVisible()) << "apply keeps the dialog open";
}

TEST_F(OutGameOptionTest, ConfirmingWithNothingChangedNeitherAppliesNorSaves)
{
    const CGraphicOption before = Options().GetGraphicOption();
    Call("onOutgameConfirmClick");
    EXPECT_EQ(Options().GetGraphicOption(), before);
    // SetUp writes no common file, so its presence would mean that confirm had saved.
    EXPECT_FALSE(std::filesystem::exists(OptionFiles::CommonFilePath()));
    EXPECT_FALSE(option->GetVisible());
}

TEST_F(OutGameOptionTest, CloseKeepsTheEditsForTheNextOpeningAndCancelDiscardsThem)
{
    // Step slider 1 is the shadow quality. Its 0 differs from the default, which the later checks
    // against the model rely on.
    Call("onOutgameGraphicSettingStepSliderChange", {1, 0});
    EXPECT_EQ(Selected(8), 3) << "the values match no preset";
    Call("onOutgameCloseClick");
    EXPECT_FALSE(option->GetVisible());
    // A value other than 0 is sent, so that a handler which still listened would show in the next
    // check.
    Call("onOutgameGraphicSettingStepSliderChange", {1, 2});
    EXPECT_EQ(option->GetWorkingCopy().m_iShadowQuality, 0) << "a hidden dialog changes nothing";
    option->ShowPanel(true);
    EXPECT_EQ(option->GetWorkingCopy().m_iShadowQuality, 0) << "close kept the edit";
    EXPECT_NE(Options().GetGraphicOption().m_iShadowQuality, 0) << "without applying it";
    Call("onOutgameCancelClick");
    EXPECT_EQ(option->GetWorkingCopy(), Options().GetGraphicOption()) << "cancel took the model's values back";
    // The model is still not 0, so the equality above came from the working copy going back and
    // not from the edit being applied.
    EXPECT_NE(Options().GetGraphicOption().m_iShadowQuality, 0);
}
} // namespace
