// The out-game option dialog in the shipped program, against the protocol peer: the character select screen's
// option button opens the graphic settings over it; an applied change is saved in the common option file (window
// mode puts the gamma back to 50), the preset follows the edited values, close keeps an edit for the next opening
// and cancel discards it.
#include "tests/EndToEnd/OnlineRoad.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class OutGameOptionRoadTest : public Testing::OnlineRoad
{
protected:
    // The out-game screens log their steps at level 1; the server's own world serves.
    void SetUp() override { Serve(server.district, 1); }
};

// The lines of each "print calls" block, in order.
std::vector<std::vector<std::string>> PrintedCallBlocks(const std::string& console, const std::string& function)
{
    std::vector<std::vector<std::string>> blocks;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find("[player] calls outgameOptionSetting " + function + " ") != std::string::npos)
            blocks.emplace_back();
        else if (!blocks.empty() && line.find("[player] outgameOptionSetting: " + function + "(") != std::string::npos)
            blocks.back().push_back(line.substr(line.find(function + "(")));
    }
    return blocks;
}

bool Holds(const std::vector<std::string>& calls, const std::string& call)
{
    for (const std::string& line : calls)
        if (line == call) return true;
    return false;
}

TEST_F(OutGameOptionRoadTest, TheOptionButtonOpensTheGraphicSettingsWhoseAppliedEditsAreSaved)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/outgame-option.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Console(result);

    const auto sliders = PrintedCallBlocks(text, "SetGraphicSettingSlider");
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_TRUE(Holds(sliders[0], "SetGraphicSettingSlider(2, u\"\", 50, 0)"))
        << "the gamma slider is off in window mode";
    EXPECT_TRUE(Holds(sliders[1], "SetGraphicSettingSlider(0, u\"\", 70, 1)")) << "the applied brightness";
    EXPECT_TRUE(Holds(sliders[1], "SetGraphicSettingSlider(2, u\"\", 50, 0)")) << "window mode puts the gamma back";

    const std::string common = client.ReadDataFile("UserData/GameCommonOption.ini");
    EXPECT_NE(common.find("Brightness=70"), std::string::npos) << common;
    EXPECT_NE(common.find("Gamma=50"), std::string::npos) << common;
    EXPECT_EQ(common.find("ShadowQuality=0"), std::string::npos) << "closed, then cancelled: never applied";

    const auto presets = PrintedCallBlocks(text, "SelectedGraphicSettingDropdownMenu");
    ASSERT_EQ(presets.size(), 1u);
    ASSERT_FALSE(presets[0].empty());
    EXPECT_EQ(presets[0].back(), "SelectedGraphicSettingDropdownMenu(8, 3)")
        << "a lower shadow quality matches no preset";

    const auto steps = PrintedCallBlocks(text, "SelectedGraphicSettingStepSlider");
    ASSERT_EQ(steps.size(), 1u);
    ASSERT_FALSE(steps[0].empty());
    std::string lastShadow;
    for (const std::string& call : steps[0])
        if (call.rfind("SelectedGraphicSettingStepSlider(1, ", 0) == 0) lastShadow = call;
    EXPECT_EQ(lastShadow, "SelectedGraphicSettingStepSlider(1, 0)") << "the closed dialog kept its edit";
}
} // namespace
