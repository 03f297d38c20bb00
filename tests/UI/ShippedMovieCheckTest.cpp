#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "tests/Support/SampleMovies.h"

namespace
{
// A movie built in the test, as a test that copies a shipped movie builds it.
ScaleformMovieScript HandBuiltContainer()
{
    ScaleformMovieScript script;
    script.Clip("InGamePanel").Define("InGamePanel", "SetSize");
    return script;
}

// The shipped container with a function only the test needs.
ScaleformMovieScript ShippedContainerWithAFunction()
{
    ScaleformMovieScript script = Testing::SampleMovie("GameContainer");
    script.Define("InGamePanel", "SetTestOnly").Fails();
    return script;
}

class ShippedMovieCheckTest : public testing::Test
{
protected:
    void SetUp() override { UIRuntime::Testing::Reset(); }
    void TearDown() override { UIRuntime::Testing::Reset(); }
};

TEST_F(ShippedMovieCheckTest, NamesAShippedMovieOnlyWhenTheTestBuiltItByHand)
{
    struct Case
    {
        const char* path;
        std::function<ScaleformMovieScript()> script;
        std::vector<std::string> flagged;
    };
    const Case cases[] = {
        {"GUI\\GameContainer.gfx", HandBuiltContainer, {"GameContainer.gfx"}},
        {"gui/gamecontainer.GFX", HandBuiltContainer, {"GameContainer.gfx"}}, // paths compare in any case
        {"totalmap.gfx", HandBuiltContainer, {"totalmap.gfx"}},               // a child movie, by its file name
        {"GUI\\GameContainer.gfx", ShippedContainerWithAFunction, {}},
        {"GUI\\TestOnlyDialog.gfx", HandBuiltContainer, {}}, // a movie the program does not ship
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        UIRuntime::Testing::Reset();
        VScaleformManager::GlobalManager().RegisterMovieScript(c.path, c.script());
        EXPECT_EQ(Testing::HandBuiltShippedMovies(), c.flagged);
    }
}

TEST_F(ShippedMovieCheckTest, FailsTheTestNamingTheMovieAndTheRemedy)
{
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\GameContainer.gfx", HandBuiltContainer());
    EXPECT_NONFATAL_FAILURE(Testing::ExpectShippedMoviesDescribed(),
                            "the shipped movie GameContainer.gfx itself, so it tests a movie the program does not "
                            "ship; start from Testing::SampleMovie(\"GameContainer\") and change only what the test "
                            "needs");
}
} // namespace
