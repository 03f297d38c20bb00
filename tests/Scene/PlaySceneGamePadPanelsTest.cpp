/*
 * Checks which game pad panel the play scene activates, where the cursor lands on it, and which
 * screen origin it answers for a panel name. A small XML layout is loaded into the global pad
 * manager, and dialogs with chosen class names are put into the slots of a registered in-game
 * panel; the scene matches the two by class name. SelectGamePadPanel makes the choice and
 * CheckGamePadPanel looks at it again after dialogs have closed. The layout, the panel registry,
 * the screen size and the input state are shared between tests, so they are set up before each
 * test and largely undone after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/InGamePanelSlots.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisInput.h"
#include "tests/Support/TempDir.h"

namespace
{
// A dialog of the named class; counts the times it lays out its own pad buttons.
class NamedDialog : public QuillmarshDialogBase_cl
{
public:
    explicit NamedDialog(const char* className) : m_className(className) {}
    const char* GetClassName() const override { return m_className; }
    // Counts instead of laying anything out, which shows whether the scene left the buttons to
    // this dialog.
    void RefreshGamePadButtons() override { ++refreshes; }
    int32_t refreshes = 0;

private:
    // Only the pointer is kept, so the text passed in has to outlive the dialog.
    const char* m_className;
};

// The bounds are given for a 1920 x 1080 screen. MyRoomSetup is 600 x 300 and centred there: (1920
// - 600) / 2 = 660 and (1080 - 300) / 2 = 390. Equip and MyRoomSetup each have one button that
// takes the focus by default; menu and NpcTalk have none.
constexpr const char* kLayout = R"(<GamePad>
    <ScaleformPanel PanelName="Equip" BoundsLeft="100" BoundsTop="100" BoundsRight="500" BoundsBottom="400" GroupID="0">
        <Button OriginalName="Ok" BoundsLeft="200" BoundsTop="200" BoundsRight="240" BoundsBottom="220" GroupID="0" DefaultFocusd="1"/>
    </ScaleformPanel>
    <ScaleformPanel PanelName="menu" BoundsLeft="0" BoundsTop="980" BoundsRight="1920" BoundsBottom="1080" GroupID="0"/>
    <ScaleformPanel PanelName="MyRoomSetup" BoundsLeft="660" BoundsTop="390" BoundsRight="1260" BoundsBottom="690" GroupID="0">
        <Button OriginalName="Ok" BoundsLeft="700" BoundsTop="400" BoundsRight="740" BoundsBottom="420" GroupID="0" DefaultFocusd="1"/>
    </ScaleformPanel>
    <ScaleformPanel PanelName="NpcTalk" BoundsLeft="0" BoundsTop="0" BoundsRight="1920" BoundsBottom="1080" GroupID="0"/>
</GamePad>
)";

class PlaySceneGamePadPanelsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetSceneEnvironment() = SceneEnvironment{};
        Vision::Testing::ResetInput();
        root.Write("GUI/GamePad/GamePadData.xml", kLayout);
        Vision::File.AddDataDirectory(root.Path());
        // The manager is global and may still hold a layout from an earlier test. The file is
        // written and its directory added before this point, since LoadLayout has to find it; if
        // loading fails, the ASSERT keeps the test body from running.
        manager.Unload();
        ASSERT_TRUE(manager.LoadLayout(VScaleformGamePadManager::kLayoutFile));
        // The panel is registered without its own dialogs, so that the test's dialogs take their slots.
        RegisterPanel(InGamePanel_cl::kClassName, panel.GetPtr());
        // Called for its effect on the current resolution, not for the index it returns. The
        // centred origins in the tests hold for 1280 x 720 only.
        COptionManager::GetInstance().FindResolutionIndex(1280, 720);
    }

    // The panel leaves the registry while the fixture still holds it, and the data directory is
    // taken off the search list before the temporary folder goes away with the fixture.
    void TearDown() override
    {
        UnregisterPanel(InGamePanel_cl::kClassName);
        manager.Unload();
        Vision::File.RemoveDataDirectory(root.Path());
        GetSceneEnvironment() = SceneEnvironment{};
        Vision::Testing::ResetInput();
    }

    // An open dialog of that type and class; with the cursor flag it puts the panel in UI mode.
    NamedDialog* OpenDialog(int32_t type, const char* className, bool cursor = true)
    {
        auto* dialog = new NamedDialog(className);
        dialog->SetDialogFlags(cursor ? QuillmarshDialogBase_cl::kDialogKeepsUIMode : 0);
        dialog->Open(nullptr);
        EXPECT_TRUE(panel->SetDialog(type, dialog));
        return dialog;
    }

    // Members are destroyed in reverse order: the scene goes first, then the panel, and the folder
    // last.
    Testing::TempDir root;
    VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    VSmartPtr<InGamePanel_cl> panel{new InGamePanel_cl("GameContainer.gfx")};
    PlayScene scene;
};

// Both dialogs ask for the cursor, and the one in slot 0 is preferred to the one in slot 2. Its
// class builds its own buttons, so the scene calls it once and leaves the current panel name
// empty.
TEST_F(PlaySceneGamePadPanelsTest, TheLowestCursorDialogWinsAndBuildsItsOwnButtons)
{
    NamedDialog* inventory = OpenDialog(0, "InventoryDialog_cl");
    NamedDialog* bank = OpenDialog(2, "BankDialog_cl");
    scene.SelectGamePadPanel();
    EXPECT_EQ(inventory->refreshes, 1);
    EXPECT_EQ(bank->refreshes, 0);
    EXPECT_TRUE(manager.GetCurrentPanelName().empty()) << "a dialog with its own buttons activates no panel";
}

TEST_F(PlaySceneGamePadPanelsTest, ThePanelIsActivatedAndTheCursorPutOnItsFocusedButton)
{
    NamedDialog* equip = OpenDialog(1, "EquipmentDialog_cl");
    // The button lies 120 and 110 inside the panel, so the cursor is expected at 300 + 120 = 420
    // and 150 + 110 = 260. The offset is used as it is, without scaling it down to 1280 x 720.
    equip->SetPosition(300, 150);
    scene.SelectGamePadPanel();
    EXPECT_EQ(manager.GetCurrentPanelName(), "Equip");
    // The focused button's centre (220, 210) keeps its offset from the panel's corner (100, 100).
    EXPECT_EQ(VInputManagerPC::GetMouse().GetX(), 420);
    EXPECT_EQ(VInputManagerPC::GetMouse().GetY(), 260);
}

// The room's setting window (600 x 300, centred on the 1280 x 720 screen at 340, 210) takes the focus: the
// cursor goes to its focused button, 60 and 20 into the panel.
TEST_F(PlaySceneGamePadPanelsTest, TheRoomSettingWindowTakesTheFocusCentredOnTheScreen)
{
    scene.FocusCentredGamePadPanel("MyRoomSetup");
    EXPECT_EQ(manager.GetCurrentPanelName(), "MyRoomSetup");
    // The button's centre is (720, 410) and the panel's corner (660, 390), which gives the offset
    // of 60 and 20 that is added to the centred origin.
    EXPECT_EQ(VInputManagerPC::GetMouse().GetX(), 400);
    EXPECT_EQ(VInputManagerPC::GetMouse().GetY(), 230);
}

TEST_F(PlaySceneGamePadPanelsTest, ACursorDialogWithoutPanelBlocksTheFallbacks)
{
    OpenDialog(4, "QuickSlotDialog_cl");
    // The quick menu is present so that a fallback would be possible; without it, an empty panel
    // name would not show that the dialog in slot 4 blocked it.
    OpenDialog(32, "QuickMenuDialog_cl", false);
    scene.SelectGamePadPanel();
    EXPECT_TRUE(manager.GetCurrentPanelName().empty());
}

TEST_F(PlaySceneGamePadPanelsTest, ClosingTheCurrentDialogFallsBackToTheQuickMenu)
{
    NamedDialog* equip = OpenDialog(1, "EquipmentDialog_cl");
    // Opened and closed at once: the quick menu then exists in its slot but is not open, which is
    // the state the last expectation depends on.
    OpenDialog(32, "QuickMenuDialog_cl", false)->Close();
    scene.SelectGamePadPanel();
    ASSERT_EQ(manager.GetCurrentPanelName(), "Equip");
    // With the equipment dialog still open this check must change nothing; only after Close does
    // the same call move on to the fallback.
    scene.CheckGamePadPanel();
    EXPECT_EQ(manager.GetCurrentPanelName(), "Equip") << "still open";
    equip->Close();
    scene.CheckGamePadPanel();
    EXPECT_EQ(manager.GetCurrentPanelName(), "menu") << "the quick menu counts as open whenever it exists";
}

TEST_F(PlaySceneGamePadPanelsTest, OriginsFollowTheirPanels)
{
    struct Case
    {
        const char* name;
        bool open;
        int32_t x;
        int32_t y;
    };
    OpenDialog(1, "EquipmentDialog_cl")->SetPosition(30, 40);
    OpenDialog(3, "SkillDialog_cl");
    NamedDialog* help = OpenDialog(40, "HelpDialog_cl");
    help->SetPosition(5, 6);
    help->Close();
    panel->CountBoxes().PlaceDivideBox(70.0f, 80.0f);
    // The room's set-up window (600 x 300) sits centred on the 1280 x 720 screen; its menu is not shown.
    panel->RoomHud().SetSetupMode(true);
    // The rows cover a name in other letter case, a closed dialog that still answers its position
    // (Help), an empty slot (Bank), an unknown name and an empty one. MyRoomSetup comes to (1280 -
    // 600) / 2 = 340 and (720 - 300) / 2 = 210.
    const Case cases[] = {
        {"Equip", true, 30, 40},        {"equip", true, 30, 40},        {"Skill", true, 0, 0},
        {"Help", false, 5, 6},          {"DivideBox", true, 70, 80},    {"Bank", false, 0, 0},
        {"InfiniteTower", false, 0, 0}, {"MyRoomSetup", true, 340, 210}, {"MyRoomMenu", false, 0, 0},
        {"Nothing", false, 0, 0},       {"", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Starting at -1 shows that the call writes both values even when it answers false: a row
        // that expects 0, 0 would fail if they were left alone.
        int32_t x = -1;
        int32_t y = -1;
        EXPECT_EQ(scene.GetGamePadPanelOrigin(c.name, x, y), c.open) << c.name;
        EXPECT_EQ(x, c.x) << c.name;
        EXPECT_EQ(y, c.y) << c.name;
    }
}

// Every panel of a dialog is found by the class name that the panel's slot of that type answers: a panel that
// names another class would never count as open.
TEST_F(PlaySceneGamePadPanelsTest, EachDialogsPanelFindsTheClassItsSlotHolds)
{
    struct Case
    {
        const char* name;
        int32_t type;
    };
    const Case cases[] = {
        {"Inventory", 0},         {"Equip", 1},           {"Bank", 2},          {"Shop", 5},
        {"Upgrade", 7},           {"Quest", 8},           {"Status", 16},       {"Production", 21},
        {"Community", 23},        {"Socket", 27},         {"PostBox", 28},      {"Memorial", 34},
        {"SystemMenu", 36},       {"LeagueManager", 37},  {"Achievement", 38},  {"Option", 41},
        {"PackageBox", 44},       {"RegionalMovement", 49}, {"AkashicManager", 50}, {"CubeInventory", 52},
        {"Helper", 54},           {"LeagueInfo", 55},
        {"LeagueList", 56},       {"AnotherLeagueInfo", 57}, {"LeagueApplicant", 58}, {"AttendanceCheck", 59},
    };
    // The sub-views of the inventory and the league window count as open only while the real dialogs show them:
    // TradePasswordGateTest and LeagueWindowTest find them there.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The slot's real dialog is created only to ask for its class name, and a dialog with that
        // name is then placed in the slot. The check for an empty slot comes first because create
        // is called right after it.
        const InGamePanelSlot& slot = GetInGamePanelSlots()[static_cast<size_t>(c.type)];
        ASSERT_FALSE(slot.IsEmpty());
        const VSmartPtr<QuillmarshUIBase_cl> held(slot.create());
        // The league window's three views share its one dialog.
        if (!panel->GetDialog(c.type)) OpenDialog(c.type, held->GetClassName())->SetPosition(c.type, c.type + 1);
        int32_t x = 0;
        int32_t y = 0;
        EXPECT_TRUE(scene.GetGamePadPanelOrigin(c.name, x, y));
        // Each slot's dialog sits at (type, type + 1), for example (1, 2) for Equip. As the
        // dialogs of earlier rows stay open, a name that led to the wrong slot would show up as
        // wrong coordinates.
        EXPECT_EQ(x, c.type);
        EXPECT_EQ(y, c.type + 1);
    }
}

// The same point is converted twice, with only the active panel changed. On 1280 x 800 it becomes
// 960 * 1280 / 1920 = 640 and 486 * 800 / 1080 = 360; the talk panel adds 10 to the second value.
TEST_F(PlaySceneGamePadPanelsTest, FullScreenPanelsScaleWithTheScreen)
{
    COptionManager::GetInstance().FindResolutionIndex(1280, 800);
    struct Case
    {
        const char* panel;
        float y;
    };
    const Case cases[] = {{"NpcTalk", 370.0f}, {"Equip", 360.0f}};
    for (const Case& c : cases)
    {
        manager.ActivatePanel(c.panel);
        GamePadPoint position{960.0f, 486.0f};
        scene.PanelToScreenPosition(&position, 0, 0);
        EXPECT_FLOAT_EQ(position.x, 640.0f) << c.panel;
        EXPECT_FLOAT_EQ(position.y, c.y) << c.panel << ": 10 more on a 16:10 screen for the talk panel only";
    }
    // The option manager outlives the test, so the usual size is put back.
    COptionManager::GetInstance().FindResolutionIndex(1280, 720);
}

// The guide takes its context from the current panel, so a panel has to be selected before the
// first update. Turning the second argument to false then hides the guide and empties the context.
TEST_F(PlaySceneGamePadPanelsTest, LeavingTheUIModeHidesTheButtonGuide)
{
    auto* guide = new GamePadHelperUI_cl;
    ASSERT_TRUE(panel->SetHudWidget(14, guide));
    guide->SetVisible(true);
    OpenDialog(1, "EquipmentDialog_cl");
    scene.SelectGamePadPanel();
    scene.UpdateGamePadHelper(true, true);
    EXPECT_EQ(guide->GetContext(), "Equip");
    scene.UpdateGamePadHelper(true, false);
    EXPECT_FALSE(guide->GetVisible());
    EXPECT_EQ(guide->GetContext(), "") << "hiding forgets the context";
}
} // namespace
