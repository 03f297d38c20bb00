/*
 * Checks the test helpers that compare movie descriptions registered by tests with the shipped
 * ones. Tests register a script with the global movie manager, either built by hand or started
 * from SampleMovie, and then ask which shipped movies were hand-built or had functions added. The
 * last three tests run the helpers that turn such findings into test failures and match the
 * message. Registrations are global state, so they are reset around each test and between the
 * cases of a loop.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/SampleMovies.h"

namespace
{
// A movie built in the test, as a test that copies a shipped movie builds it.
ScaleformMovieScript HandBuiltContainer()
{
    // The description does not start from SampleMovie, which is what the check looks for. The path
    // it is registered under decides whether it stands for a shipped movie.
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
    // Movies are matched by file name without regard to folder or case, and the result uses the
    // shipped spelling: "gui/gamecontainer.GFX" is reported as "GameContainer.gfx".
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
        // Without this reset, the hand-built movie of an earlier case would still be registered
        // and would show up where a later case expects an empty list.
        UIRuntime::Testing::Reset();
        VScaleformManager::GlobalManager().RegisterMovieScript(c.path, c.script());
        EXPECT_EQ(Testing::HandBuiltShippedMovies(), c.flagged);
    }
}

TEST_F(ShippedMovieCheckTest, NamesAFunctionAddedToWhatAShippedDescriptionDeclares)
{
    struct Case
    {
        const char* clip;
        const char* function;
        std::vector<std::string> flagged;
    };
    // An added function is reported as file, clip and function name. The root clip has an empty
    // name, so its function is listed without a leading dot.
    const Case cases[] = {
        {"InGamePanel", "SetTestOnly", {"GameContainer.gfx: InGamePanel.SetTestOnly"}},
        {"", "rootTestOnly", {"GameContainer.gfx: rootTestOnly"}},
        {"InGamePanel", "SetSize", {}},                // the description has it: the test only changes what it does
        {"TestOnlyClip", "SetTestOnly", {}},           // a clip of the test's own
        {"TestOnlyClip.Inner", "SetTestOnly", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.clip) + "." + c.function);
        UIRuntime::Testing::Reset();
        ScaleformMovieScript script = Testing::SampleMovie("GameContainer");
        script.Define(c.clip, c.function).Fails();
        VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\GameContainer.gfx", script);
        EXPECT_EQ(Testing::FunctionsAddedToShippedMovies(), c.flagged);
    }
}

TEST_F(ShippedMovieCheckTest, AFunctionTheShippedMovieLacksFailsTheTest)
{
    VScaleformManager& manager = VScaleformManager::GlobalManager();
    manager.RegisterMovieScript("GUI\\GameContainer.gfx", Testing::SampleMovie("GameContainer"));
    VScaleformMovieInstance* movie = manager.LoadMovie("GUI\\GameContainer.gfx");
    ASSERT_NE(movie, nullptr);
    VScaleformValue panel;
    ASSERT_TRUE(movie->GetVariable("InGamePanel", panel));
    // The call fails because the description has no such function, and the failed name is
    // remembered for the check below.
    EXPECT_FALSE(panel.Apply("SetNothingShipped"));
    // The macro catches the failure raised inside it and passes only if there is exactly one
    // non-fatal failure containing this text. Called directly, the helper would fail this test.
    EXPECT_NONFATAL_FAILURE(Testing::ExpectNoMissingMovieNames(),
                            "the movie description lacks what the test used: GUI\\GameContainer.gfx: "
                            "InGamePanel.SetNothingShipped()");
}

TEST_F(ShippedMovieCheckTest, AFunctionAddedToAShippedMovieFailsTheTest)
{
    ScaleformMovieScript script = Testing::SampleMovie("GameContainer");
    // Defining the function is enough to be flagged; nothing has to load the movie or call the
    // function.
    script.Define("InGamePanel", "SetTestOnly");
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\GameContainer.gfx", script);
    EXPECT_NONFATAL_FAILURE(Testing::ExpectShippedMoviesDescribed(),
                            "a function its description lacks (GameContainer.gfx: InGamePanel.SetTestOnly)");
}

TEST_F(ShippedMovieCheckTest, FailsTheTestNamingTheMovieAndTheRemedy)
{
    // The movie is only registered, never loaded, so the check works on registrations alone.
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\GameContainer.gfx", HandBuiltContainer());
    EXPECT_NONFATAL_FAILURE(Testing::ExpectShippedMoviesDescribed(),
                            "the shipped movie GameContainer.gfx itself, so it tests a movie the program does not "
                            "ship; start from Testing::SampleMovie(\"GameContainer\") and change only what the test "
                            "needs");
}
} // namespace
