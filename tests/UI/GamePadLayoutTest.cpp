/*
 * Checks how the game pad manager turns a layout XML into panels, button groups and a focus point.
 * Each test starts with an empty manager and a temporary data directory holding one good and one
 * cut-off layout, and loads through the engine's file system. Activating a panel picks the current
 * group, and the focus point is the centre of that group's first default button, so a layout must
 * be loaded before the focus means anything.
 */
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"

#include <gtest/gtest.h>

#include "Platform/Engine/VisFile.h"
#include "tests/Support/TempDir.h"

namespace
{
// Buttons without "GroupID" or "DefaultFocusd" take the values of the button read before them.
constexpr const char* kInventoryLayout = R"(<GamePad>
  <ScaleformPanel OriginalName="Inv" PanelName="Inventory" BoundsLeft="100" BoundsTop="50" BoundsRight="500"
                  BoundsBottom="650" OffsetX="4" OffsetY="6" GroupID="1">
    <Button OriginalName="Close" GroupID="0" DefaultFocusd="1" BoundsLeft="480" BoundsTop="50" BoundsRight="500"
            BoundsBottom="70"/>
    <Button OriginalName="Sort" GroupID="1" DefaultFocusd="0" BoundsLeft="100" BoundsTop="600" BoundsRight="200"
            BoundsBottom="650"/>
    <Button OriginalName="Split" DefaultFocusd="1" BoundsLeft="200" BoundsTop="600" BoundsRight="300"
            BoundsBottom="640"/>
    <Button OriginalName="Trash" BoundsLeft="300" BoundsTop="600" BoundsRight="400" BoundsBottom="640"/>
  </ScaleformPanel>
  <Other PanelName="Ignored"/>
  <ScaleformPanel PanelName="Empty" GroupID="-3" BoundsLeft="0" BoundsTop="0" BoundsRight="200" BoundsBottom="100"/>
</GamePad>)";

class GamePadLayoutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        root.Write("GUI/GamePad/GamePadData.xml", kInventoryLayout);
        root.Write("GUI/GamePad/Broken.xml", "<GamePad><ScaleformPanel");
        Vision::File.AddDataDirectory(root.Path());
    }
    // The search path is global, so the directory is taken off it here, while root still exists;
    // root is destroyed with the fixture, after TearDown.
    void TearDown() override { Vision::File.RemoveDataDirectory(root.Path()); }

    Testing::TempDir root;
    VScaleformGamePadManager pad;
};

TEST_F(GamePadLayoutTest, LayoutFileGivesPanelsGroupsAndTheBuiltInPanels)
{
    ASSERT_TRUE(pad.LoadLayout(VScaleformGamePadManager::kLayoutFile));
    // Two panels come from the XML, Inventory and Empty, and LoadLayout adds five of its own; the
    // Other element makes none.
    EXPECT_EQ(pad.GetPanelCount(), 7u);
    const GamePadPanelDesc* inventory = pad.FindPanel("Inventory");
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->givenName, "Inv");
    EXPECT_FLOAT_EQ(inventory->bounds.left, 100.0f);
    EXPECT_FLOAT_EQ(inventory->offsetY, 6.0f);
    // Close alone is in group 0. Sort names group 1, and Split and Trash take it over, so group 1
    // holds three buttons in file order.
    ASSERT_EQ(inventory->groups.size(), 2u);
    const auto& group = inventory->groups.at(1);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[1].name, "Split");
    EXPECT_TRUE(group[1].defaultFocus);
    EXPECT_TRUE(group[2].defaultFocus) << "Trash inherits the flag of the button before it";
    EXPECT_EQ(pad.FindPanel("Empty")->groupId, 0) << "a negative group id is stored as 0";
    EXPECT_EQ(pad.FindPanel("Ignored"), nullptr);
    EXPECT_EQ(pad.FindPanel("inventory"), nullptr) << "names compare with case";

    const GamePadPanelDesc* cashShop = pad.FindPanel("CashShop");
    ASSERT_NE(cashShop, nullptr);
    EXPECT_EQ(cashShop->dynamicMaxGroupId, 12);
    EXPECT_FLOAT_EQ(pad.FindPanel("MessageBox")->bounds.right, 1295.0f);
}

TEST_F(GamePadLayoutTest, BadPathsFailAndAnExtensionIsAdded)
{
    EXPECT_FALSE(pad.LoadLayout(nullptr));
    EXPECT_FALSE(pad.LoadLayout(""));
    EXPECT_FALSE(pad.LoadLayout("GUI/GamePad/Missing.xml"));
    EXPECT_FALSE(pad.LoadLayout("GUI/GamePad/Broken.xml"));
    // A failed load leaves not even the built-in panels behind.
    EXPECT_EQ(pad.GetPanelCount(), 0u);
    EXPECT_TRUE(pad.LoadLayout("GUI\\GamePad\\GamePadData"));
}

TEST_F(GamePadLayoutTest, FocusIsTheFirstDefaultButtonOfTheCurrentGroup)
{
    ASSERT_TRUE(pad.LoadLayout(VScaleformGamePadManager::kLayoutFile));
    pad.ActivatePanel("Inventory");
    EXPECT_EQ(pad.GetCurrentGroupId(), 1);
    EXPECT_EQ(pad.GetCurrentPanelName(), "Inventory");
    // Sort comes first in group 1 but is no default; Split spans 200 to 300 and 600 to 640, so its
    // centre is (250, 620).
    EXPECT_EQ(pad.GetFocusPosition("Inventory"), (GamePadPoint{250.0f, 620.0f})) << "the earlier of two defaults";
}

TEST_F(GamePadLayoutTest, EdgesOfActivationAndFocus)
{
    ASSERT_TRUE(pad.LoadLayout(VScaleformGamePadManager::kLayoutFile));
    // GroupID -3 became 0, and Empty has no buttons in group 0, so no group is current afterwards.
    pad.ActivatePanel("Empty");
    EXPECT_EQ(pad.GetCurrentGroupId(), -1) << "its focus group has no button";
    EXPECT_EQ(pad.GetFocusPosition("Empty"), (GamePadPoint{100.0f, 50.0f})) << "no button: the panel's centre";

    pad.ActivatePanel("Inventory");
    pad.ActivatePanel("Nowhere");
    EXPECT_EQ(pad.GetCurrentGroupId(), -1);
    EXPECT_EQ(pad.GetFocusPosition("Nowhere"), (GamePadPoint{960.0f, 540.0f}));

    // Group 0 of Inventory holds only Close, with its centre at (490, 60); that Nowhere was
    // activated last does not matter.
    pad.SetCurrentGroupId(0);
    EXPECT_EQ(pad.GetFocusPosition("Inventory"), (GamePadPoint{490.0f, 60.0f}))
        << "any panel is answered with the current group id";
}

TEST_F(GamePadLayoutTest, RunTimeButtonsAreNumberedAndTheDefaultIndexFocused)
{
    ASSERT_TRUE(pad.LoadLayout(VScaleformGamePadManager::kLayoutFile));
    // Group 1, default index 2 counted from 0, then left, top, width and height. The third button
    // has top 200, so its centre is (100 + 200 / 2, 200 + 40 / 2) = (200, 220).
    for (int32_t i = 0; i < 4; ++i)
        pad.AddButtonGroup("InfiniteTower", 1, 2, 100.0f, 100.0f + 50.0f * i, 200.0f, 40.0f);
    pad.AddButtonGroup("Nowhere", 1, 0, 0, 0, 1, 1);
    const auto& group = pad.FindPanel("InfiniteTower")->groups.at(1);
    ASSERT_EQ(group.size(), 4u);
    EXPECT_EQ(group[2].name, "Button3");
    EXPECT_FALSE(group[1].defaultFocus);
    EXPECT_TRUE(group[2].defaultFocus);
    pad.SetCurrentGroupId(1);
    EXPECT_EQ(pad.GetFocusPosition("InfiniteTower"), (GamePadPoint{200.0f, 220.0f}));

    pad.RemoveButtonGroup("InfiniteTower", 1);
    pad.RemoveButtonGroup("Nowhere", 1);
    // Removal drops the group's entry from the map, not just its buttons.
    EXPECT_TRUE(pad.FindPanel("InfiniteTower")->groups.empty());
}

TEST_F(GamePadLayoutTest, LoadingTwiceAppendsAndUnloadEmpties)
{
    ASSERT_TRUE(pad.LoadLayout(VScaleformGamePadManager::kLayoutFile));
    const GamePadPanelDesc* first = pad.FindPanel("Inventory");
    // The second load adds seven more panels under the same names; lookup still finds the first at
    // its old address, so a pointer taken earlier survives a load.
    ASSERT_TRUE(pad.LoadLayout(VScaleformGamePadManager::kLayoutFile));
    EXPECT_EQ(pad.GetPanelCount(), 14u);
    EXPECT_EQ(pad.FindPanel("Inventory"), first);
    pad.Unload();
    EXPECT_EQ(pad.GetPanelCount(), 0u);
    EXPECT_EQ(pad.FindPanel("Inventory"), nullptr);
}
} // namespace
