// The target screenshot command's furniture preview in the shipped program: in the test maze online the player
// types the command with the bench's item into the chat box, and the common scene's preview places the bench's
// model where he stands; an item that names no furniture places nothing.
#include "tests/EndToEnd/OnlineMazeRoad.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>

namespace
{
class FurniturePreviewRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(FurniturePreviewRoadTest, TheBenchsItemPlacesTheBenchWhereThePlayerStandsAndAPlainItemPlacesNothing)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/furniture-preview.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    std::smatch player;
    ASSERT_TRUE(std::regex_search(text, player, std::regex(R"(MoverState>> id\(\d+\) pos\(([-\d.]+), ([-\d.]+), ([-\d.]+)\))")));
    EXPECT_NE(text.find("PreviewObjectHolder::PlaceFurniture>> World/Models/MyRoom_Bench (0) at (" + player[1].str() +
                        ", " + player[2].str() + ", " + player[3].str() + ")"),
              std::string::npos)
        << "the bench's model (kind 0) where the player stands";
    const std::regex placed("PreviewObjectHolder::PlaceFurniture>>");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), placed), std::sregex_iterator()), 1)
        << "the plain item placed nothing";
    EXPECT_NE(text.find("CChatCommandManager::TargetScreenShot>> no furniture preview (610000001)"), std::string::npos);
}
} // namespace
