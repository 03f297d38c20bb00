#pragma once
// The root of the fixtures that run the program's parts in the test process: the process-wide managers and the
// movie runtime stand-in as they were before the test, put back after it, and a test that made the program call
// a movie name its shipped description lacks fails. The UI fixture and the scene fixture derive from it, so every
// dialog and scene test starts from the same state.
#include <gtest/gtest.h>

#include "Platform/UIRuntime/Testing.h"
#include "tests/Support/ProcessStateGuard.h"
#include "tests/Support/SampleMovies.h"

namespace Testing
{
class ClientStateFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        processState.Save();
        UIRuntime::Testing::Reset();
    }

    // A derived fixture shuts its own parts down first, then calls this.
    void TearDown() override
    {
        ExpectNoMissingMovieNames();
        ExpectShippedMoviesDescribed();
        UIRuntime::Testing::Reset();
        processState.Restore();
    }

    ProcessStateGuard processState;
};
} // namespace Testing
