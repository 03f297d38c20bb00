// The screen-mode change of the option manager on the running engine: a window as large as the desktop is made
// smaller by the window's frame (the usual 8 x 30 when it has none), a window changes only when something changed
// and leaving the borderless window takes two changes, full screen always changes, a size beyond the desktop is
// refused with a box, and a failed change or an empty mode list keeps everything as it was. Applied graphic options
// change the screen when its mode, size or vertical sync differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/IOptionDialogView.h"
#include "GameClient/Manager/IScreenModeView.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

namespace
{
// The mode also decides which list a resolution index refers to: the window takes the sizes of the
// supported list, full screen those of the adapter's modes.
constexpr int32_t kWindowMode = 0;
constexpr int32_t kBorderlessMode = 1;
constexpr int32_t kFullScreenMode = 2;

// Stands in for the option dialog and keeps what it was asked to do, each box as its title, text
// and button number in that order.
struct BoxRecorder : IOptionDialogView
{
    void RefreshPage(int32_t page, const CGraphicOption&) override { pages.push_back(page); }
    std::vector<int32_t> pages;
    void OpenNoticeBox(uint16_t title, uint16_t text, uint16_t button) override
    {
        boxes.push_back({title, text, button});
    }
    std::vector<std::vector<uint16_t>> boxes;
};

// What the layers above were asked after each screen-mode request.
struct ScreenRecorder : IScreenModeView
{
    void CloseLoginOptionPanel() override { ++closeRequests; }
    bool HasChatWindow() const override { return chatWindow; }
    void PlaceChatWindow() override { ++chatPlacements; }
    // The answer given by HasChatWindow; a test clears it to play a screen change without a chat
    // window.
    bool chatWindow = true;
    int32_t closeRequests = 0;
    int32_t chatPlacements = 0;
};

// Runs a real engine instance, whose video configuration the tests read back, on a simulated
// desktop of 1600 x 900. Working directory, window, display modes and application are shared by
// the process, so TearDown has to restore each of them.
class OptionScreenModeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        folder.Write("GameEtc/SupportWindowResolutionList.ini",
                     "[0]\nWidth=1280\nHeight=720\n[1]\nWidth=1600\nHeight=900\n");
        OS::Testing::SetPrimaryDisplaySize(1600, 900);
        OS::Testing::SetDisplayModes({{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}});
        // The outer size of a window: an inner area of 1024 x 768 plus a frame of 16 x 39.
        OS::SetWindowRect(OS::Rect{0, 0, 1024 + 16, 768 + 39});
        Vision::SetApplication(&app);
        // The application has to be registered before the engine starts. A failure here is fatal,
        // so the test body is not run without an engine; TearDown still is.
        ASSERT_TRUE(app.InitEngine());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the engine stops while its application is still
        // registered.
        app.DeInitEngine();
        Vision::SetApplication(nullptr);
        std::filesystem::current_path(previous);
        OS::Testing::SetWindowFrame(0, 0);
        OS::SetWindowRect(OS::Rect{0, 0, 1280, 720});
        OS::Testing::ResetDesktop();
        OS::Testing::SetDisplayModes({{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}});
    }
    // The screen as stored: the mode and the size, with the vertical sync off.
    void Store(COptionManager& options, int32_t mode, int32_t width, int32_t height) const
    {
        // With one argument SetScreenMode only stores the mode; the form with mode, index and
        // vertical sync is the one that changes the screen.
        options.SetScreenMode(mode);
        // Stores the given width and height as well as the index of the matching entry.
        options.FindResolutionIndex(width, height);
        options.SetVSync(false);
    }
    // The counter belongs to the engine, not to a test, so the tests compare it with a value read
    // shortly before.
    int32_t Changes() const { return Vision::Testing::GetScreenResolutionChangeCount(); }

    Testing::TempDir folder;
    std::filesystem::path previous;
    VisionApp_cl app;
};

// The size asked for is that of the inner area, so a window as large as the desktop would not fit
// with its frame. 1600 x 900 less 16 x 39 gives 1584 x 861, and less the usual 8 x 30 gives 1592 x
// 870.
TEST_F(OptionScreenModeTest, AWindowAsLargeAsTheDesktopIsMadeSmallerByItsFrame)
{
    struct Case
    {
        const char* why;
        int32_t frameWidth;
        int32_t frameHeight;
        int32_t index;
        int32_t width;
        int32_t height;
    };
    // The supported sizes serve the window: 1280 x 720 (index 0) and the desktop's 1600 x 900 (index 1).
    const Case cases[] = {
        {"the window's own frame", 16, 39, 1, 1584, 861},
        {"no frame: the usual one", 0, 0, 1, 1592, 870},
        {"smaller than the desktop: as it is", 16, 39, 0, 1280, 720},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        COptionManager options;
        // 1024 x 768 differs from every size requested below, so each case really causes a change.
        Store(options, kWindowMode, 1024, 768);
        OS::Testing::SetWindowFrame(c.frameWidth, c.frameHeight);
        // The outer rectangle grows with the case's frame, so the inner area stays at 1024 x 768.
        OS::SetWindowRect(OS::Rect{0, 0, 1024 + c.frameWidth, 768 + c.frameHeight});
        const int32_t before = Changes();
        options.SetScreenMode(kWindowMode, c.index, 0);
        EXPECT_EQ(Changes(), before + 1);
        EXPECT_EQ(Vision::Video::GetXRes(), c.width);
        EXPECT_EQ(Vision::Video::GetYRes(), c.height);
        // The reduced size is also what the options keep, not the 1600 x 900 of the chosen entry.
        EXPECT_EQ(options.GetWidth(), c.width);
        EXPECT_EQ(options.GetHeight(), c.height);
        EXPECT_EQ(options.GetScreenMode(), kWindowMode);
        EXPECT_FALSE(app.m_appConfig.m_videoConfig.m_bBorderlessWindow);
    }
}

TEST_F(OptionScreenModeTest, AWindowChangesOnlyWhenSomethingChangedAndLeavingTheBorderlessOneTakesTwoChanges)
{
    COptionManager options;
    Store(options, kWindowMode, 1280, 720);
    int32_t before = Changes();
    // Mode, size and vertical sync all equal what Store set, so this request must not reach the
    // engine.
    options.SetScreenMode(kWindowMode, 0, 0);
    EXPECT_EQ(Changes(), before) << "the same window";

    options.SetScreenMode(kBorderlessMode, 0, 0);
    EXPECT_EQ(Changes(), before + 1);
    EXPECT_TRUE(app.m_appConfig.m_videoConfig.m_bBorderlessWindow);
    EXPECT_EQ(options.GetScreenMode(), kBorderlessMode);

    // Read again, so the two changes of the way back are counted apart from the one that led into
    // the borderless window.
    before = Changes();
    options.SetScreenMode(kWindowMode, 0, 0);
    EXPECT_EQ(Changes(), before + 2);
    EXPECT_FALSE(app.m_appConfig.m_videoConfig.m_bBorderlessWindow);
    EXPECT_EQ(options.GetScreenMode(), kWindowMode);
}

TEST_F(OptionScreenModeTest, FullScreenAlwaysChangesTheResolutionFromTheModeList)
{
    COptionManager options;
    // Already the state requested below, so the first pass also shows that full screen does not
    // skip an unchanged request.
    Store(options, kFullScreenMode, 1600, 900);
    options.SetVSync(true);
    // The adapter's modes serve full screen (1280 x 720 is too low for them): 1600 x 900 is index 1.
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        const int32_t before = Changes();
        options.SetScreenMode(kFullScreenMode, 1, 1);
        EXPECT_EQ(Changes(), before + 1) << "even when nothing differs";
        EXPECT_TRUE(app.m_appConfig.m_videoConfig.m_bFullScreen);
        // Full screen sets the borderless flag too, so that flag alone does not tell the two modes
        // apart.
        EXPECT_TRUE(app.m_appConfig.m_videoConfig.m_bBorderlessWindow);
        EXPECT_EQ(app.m_appConfig.m_videoConfig.m_iRefreshRate, 60) << "the vertical sync was on";
        EXPECT_EQ(options.GetResolutionIndex(), 1);
    }
    // The refresh rate follows the vertical sync stored before the request. It was just switched
    // off, so the rate is 0, although the same call stores it as on.
    options.SetVSync(false);
    options.SetScreenMode(kFullScreenMode, 1, 1);
    EXPECT_EQ(app.m_appConfig.m_videoConfig.m_iRefreshRate, 0) << "the vertical sync was off before";
    EXPECT_TRUE(options.IsVSync());
}

TEST_F(OptionScreenModeTest, ASizeBeyondTheDesktopIsRefusedWithABoxAndChangesNothing)
{
    COptionManager options;
    BoxRecorder view;
    options.SetOptionDialogView(&view);
    Store(options, kWindowMode, 1280, 720);
    const int32_t before = Changes();
    // Index 2 of the adapter's modes is 1920 x 1080, as 1280 x 720 is left out of that list; it is
    // larger than the 1600 x 900 desktop.
    options.SetScreenMode(kFullScreenMode, 2, 1);
    EXPECT_EQ(view.boxes, (std::vector<std::vector<uint16_t>>{{49600, 49623, 1}}));
    EXPECT_EQ(Changes(), before);
    EXPECT_EQ(options.GetScreenMode(), kWindowMode);
    // The request asked for vertical sync, so its staying off shows that the check comes before
    // anything is stored.
    EXPECT_FALSE(options.IsVSync()) << "not even the vertical sync";
}

TEST_F(OptionScreenModeTest, AFailedChangeAnEmptyModeListOrAnIndexOutsideTheListKeepsTheScreen)
{
    COptionManager options;
    Store(options, kWindowMode, 1280, 720);
    // Makes the engine refuse the next change, so the request below passes the manager's own
    // checks and fails only at the last step. Mode, size and index must then still be the old
    // ones.
    Vision::Testing::FailNextScreenResolutionChange();
    options.SetScreenMode(kBorderlessMode, 1, 0);
    EXPECT_EQ(options.GetScreenMode(), kWindowMode);
    EXPECT_EQ(options.GetWidth(), 1280);
    EXPECT_EQ(options.GetResolutionIndex(), 0);

    int32_t before = Changes();
    // The valid indices are 0 and 1, so 2 is just past the end and -1 just before the start.
    options.SetScreenMode(kWindowMode, 2, 0);
    options.SetScreenMode(kWindowMode, -1, 0);
    EXPECT_EQ(Changes(), before) << "the supported list has two sizes";

    OS::Testing::SetDisplayModes({});
    // A new manager is built after the modes are taken away. Its supported list still has a size
    // at index 0, but without any adapter mode even a window request does nothing, and the
    // vertical sync asked for is not stored.
    COptionManager empty;
    Store(empty, kWindowMode, 1024, 768);
    before = Changes();
    empty.SetScreenMode(kWindowMode, 0, 1);
    EXPECT_EQ(Changes(), before);
    EXPECT_FALSE(empty.IsVSync());
}
TEST_F(OptionScreenModeTest, AppliedGraphicOptionsChangeTheScreenOnlyWhenItsModeSizeOrVerticalSyncDiffers)
{
    COptionManager options;
    Store(options, kWindowMode, 1280, 720);
    CGraphicOption edited = options.GetGraphicOption();
    int32_t before = Changes();
    // The copy equals the stored options, so applying it must leave the engine's screen alone.
    options.ApplyChangedGraphicOptions(edited);
    EXPECT_EQ(Changes(), before) << "nothing of the screen differs";
    // Only the mode is edited; size and vertical sync stay equal, so this one difference is enough
    // for a change.
    edited.m_iScreenMode = kBorderlessMode;
    options.ApplyChangedGraphicOptions(edited);
    EXPECT_EQ(Changes(), before + 1);
    EXPECT_EQ(options.GetScreenMode(), kBorderlessMode);
    EXPECT_TRUE(app.m_appConfig.m_videoConfig.m_bBorderlessWindow);
}

// The login panel is asked to close once for each request, even for one that is refused. The chat
// window moves only if the screen changed and a chat window exists; in all other cases its saved
// position (300, 200) stays.
TEST_F(OptionScreenModeTest, EveryRequestClosesTheLoginOptionPanelAndAChangedScreenPutsTheChatWindowBackAtTheLeft)
{
    struct Case
    {
        const char* why;
        int32_t mode;
        int32_t index;
        bool chatWindow;
        int32_t placements;
        float chatY;
    };
    // Stored: a window of 1280 x 720; the chat window saved at (300, 200).
    const Case cases[] = {
        {"the same window: nothing changed", kWindowMode, 0, true, 0, 200.0f},
        {"beyond the desktop: refused", kFullScreenMode, 2, true, 0, 200.0f},
        {"a borderless window", kBorderlessMode, 0, true, 1, 580.0f},
        {"changed without a chat window", kBorderlessMode, 0, false, 0, 200.0f},
    };
    for (const Case& c : cases)
    {
        // Manager and recorders are new for each case, so the counts below start at zero and can
        // be compared directly.
        SCOPED_TRACE(c.why);
        COptionManager options;
        BoxRecorder boxes;
        ScreenRecorder view;
        view.chatWindow = c.chatWindow;
        options.SetOptionDialogView(&boxes);
        options.SetScreenModeView(&view);
        Store(options, kWindowMode, 1280, 720);
        options.GetChatOption().SetWindowPosition(300.0f, 200.0f);
        options.SetScreenMode(c.mode, c.index, 0);
        EXPECT_EQ(view.closeRequests, 1);
        EXPECT_EQ(view.chatPlacements, c.placements);
        // A placement also rewrites the stored position: x becomes 0 and y becomes 580, so (300,
        // 200) is lost.
        EXPECT_FLOAT_EQ(options.GetChatOption().GetWindowX(), c.placements ? 0.0f : 300.0f);
        EXPECT_FLOAT_EQ(options.GetChatOption().GetWindowY(), c.chatY);
    }
}

TEST_F(OptionScreenModeTest, APendingScreenChangeAppliesTheStoredScreenAndGammaAndShowsTheGraphicPage)
{
    COptionManager options;
    BoxRecorder view;
    options.SetOptionDialogView(&view);
    Store(options, kWindowMode, 1280, 720);
    options.SetScreenMode(kBorderlessMode);
    // Written straight into the option object, so the plug-in does not hear of it until the
    // settings are reapplied.
    options.GetGraphicOption().m_iGamma = 70;
    // The plug-in's log is shared and this fixture does not clear it in SetUp, so calls from
    // earlier tests are dropped here.
    SystemOption::GetInstance().ClearRecordedCalls();
    const int32_t before = Changes();
    options.ReapplyScreenSettings();
    EXPECT_EQ(Changes(), before) << "the stored screen is the one the window has";
    EXPECT_EQ(SystemOption::GetInstance().GetSetting("SetGamma"), 70);
    // Reapplying ends with the dialog showing page 3 once, so that it displays the stored graphic
    // values.
    EXPECT_EQ(view.pages, std::vector<int32_t>{3});
}

TEST_F(OptionScreenModeTest, ADesktopSmallerThanTheWindowFallsBackToFullScreenAt1024By768WithGamma50)
{
    COptionManager options;
    Store(options, kWindowMode, 1600, 900);
    // A value other than 50, so the check at the end shows that the gamma is replaced along with
    // the screen.
    options.GetGraphicOption().m_iGamma = 80;
    options.SetFullScreenDefaults();
    EXPECT_EQ(options.GetScreenMode(), kFullScreenMode);
    EXPECT_EQ(options.GetWidth(), 1024);
    EXPECT_EQ(options.GetHeight(), 768);
    // The index now refers to the adapter's modes; the supported list of this fixture has no 1024
    // x 768 at all.
    EXPECT_EQ(options.GetResolutionIndex(), 0) << "1024 x 768 is the first of the adapter's modes";
    EXPECT_EQ(options.GetGraphicOption().m_iGamma, 50);
}
} // namespace
