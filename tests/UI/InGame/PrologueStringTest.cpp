// The prologue text widget over the shipped "prologuestring" movie: the first text loads the movie and shows once
// it is there; of two texts given before the load only the later one shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/System/PrologueStringUI_cl.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
class PrologueStringTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("prologuestring.gfx", Testing::SampleMovie("prologuestring"));
        Activate();
        PumpAndUpdate();
    }
};

TEST_F(PrologueStringTest, OnlyTheLastTextBeforeTheLoadShowsOnceTheMovieIsThere)
{
    auto* prologue = panel->Find<PrologueStringUI_cl>();
    ASSERT_NE(prologue, nullptr);
    prologue->ShowString(1, u"Long ago");
    prologue->ShowString(2, u"In the marsh");
    EXPECT_TRUE(Calls("PrologueString_cl", "ShowString").empty()) << "the movie is still loading";
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_EQ(Calls("PrologueString_cl", "ShowString"),
              (std::vector<std::vector<std::string>>{{"2", "In the marsh"}}));
    EXPECT_EQ(Calls("PrologueString_cl", "SetSize").size(), 1u);
    prologue->ShowString(3, nullptr);
    EXPECT_EQ(Calls("PrologueString_cl", "ShowString").back(), (std::vector<std::string>{"3", ""}));
}
} // namespace
