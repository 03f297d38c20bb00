// The bound of every call into a script: a call that runs past the instruction limit, or while a close signal
// waits, ends with a Lua error naming the script and the function.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/LogCapture.h"

#include "Platform/Engine/VScriptCallLimit.h"
#include "Platform/OS/Window.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <csignal>
#include <limits>
#include <thread>
#include <unistd.h>

namespace
{
using Testing::LogCapture;

// Low enough for endless scripts to end quickly. The expected log texts contain this number, so
// changing it means changing them too.
constexpr uint32_t kSmallLimit = 100'000;

// Runs each test under the small limit. The limit is a static setting shared by the whole process,
// so the earlier value is saved and put back.
class ScriptCallLimitTest : public Testing::ScriptTestFixture
{
protected:
    void SetUp() override
    {
        // The base setup comes first, so whatever it runs still has the usual limit.
        ScriptTestFixture::SetUp();
        m_limitBefore = VScriptCallLimit::GetInstructionLimit();
        VScriptCallLimit::SetInstructionLimit(kSmallLimit);
    }

    void TearDown() override
    {
        // The limit is restored before the base teardown, for the same reason in reverse.
        VScriptCallLimit::SetInstructionLimit(m_limitBefore);
        ScriptTestFixture::TearDown();
    }

    // Gives a null pointer when the script's top level fails, so callers assert on the result
    // before using it.
    static VSmartPtr<VScriptInstance> Make(const char* name, const std::string& text)
    {
        return Vision::GetScriptManager()->CreateScriptInstanceFromText(name, text);
    }

private:
    uint32_t m_limitBefore = 0;
};

struct EndlessCase
{
    const char* name;
    const char* script;
    // Looked for as a part of a log line. Two cases leave out the position because the loop may be
    // stopped at different places in the script.
    const char* line;
};

TEST_F(ScriptCallLimitTest, AFunctionThatNeverReturnsEndsAtTheLimitWithALineNamingTheScriptAndTheFunction)
{
    const EndlessCase cases[] = {
        {"a plain loop", "function Run()\n  while true do end\nend\n",
         "Lua Error : Scripts/Endless.lua:2: 'Run' of Scripts/Endless.lua ended after 100000 instructions "
         "(ScriptInstructionLimit)"},
        {"the script's own pcall round the loop",
         "function Run()\n  while true do\n    pcall(function() while true do end end)\n  end\nend\n",
         "'Run' of Scripts/Endless.lua ended after 100000 instructions (ScriptInstructionLimit)"},
        {"a coroutine that loops, resumed again and again",
         "function Run()\n  local spin = coroutine.create(function() while true do end end)\n"
         "  while true do coroutine.resume(spin) end\nend\n",
         "'Run' of Scripts/Endless.lua ended after 100000 instructions (ScriptInstructionLimit)"},
        {"a loop in a helper it calls",
         "local function Deeper(n) while true do end end\n"
         "function Run()\n  Deeper(1)\nend\n",
         "Lua Error : Scripts/Endless.lua:1: 'Run' of Scripts/Endless.lua ended after 100000 instructions "
         "(ScriptInstructionLimit)"},
    };
    for (const EndlessCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Answer() is added to the same script, so calling it afterwards shows that the stopped
        // call left this instance usable.
        VSmartPtr<VScriptInstance> script =
            Make("Scripts/Endless.lua", std::string(c.script) + "function Answer() return 'still here' end\n");
        ASSERT_TRUE(script);
        EXPECT_FALSE(script->ExecuteFunctionArg("Run", "", {}));
        bool found = false;
        for (const std::string& line : log.Lines())
            found = found || line.find(c.line) != std::string::npos;
        EXPECT_TRUE(found) << c.line;
        std::string answer;
        EXPECT_TRUE(script->ExecuteFunctionArg("Answer", ">s", {&answer})) << "the next call runs as usual";
        EXPECT_EQ(answer, "still here");
    }
}

TEST_F(ScriptCallLimitTest, AScriptThatNeverReturnsAtItsTopIsNotInstalled)
{
    LogCapture log;
    // The top level of a script is under the limit as well and is named 'main chunk'. The result
    // is null, so no half-run script is handed out.
    EXPECT_FALSE(Make("Scripts/Top.lua", "while true do end\nfunction Never() end\n"));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Top.lua:1: 'main chunk' of Scripts/Top.lua ended after 100000 "
                             "instructions (ScriptInstructionLimit)"));
}

TEST_F(ScriptCallLimitTest, EachCallCountsItsOwnInstructions)
{
    VSmartPtr<VScriptInstance> script =
        Make("Scripts/Work.lua", "function Work()\n  local sum = 0\n  for i = 1, 10000 do sum = sum + i end\n"
                                 "  return tostring(sum)\nend\n");
    ASSERT_TRUE(script);
    // One call takes at least two instructions for each of its 10000 rounds, about 20000 and under
    // the limit. Ten calls together pass 100000, so a count carried from call to call would end
    // one of them. The sum is 10000 * 10001 / 2 = 50005000.
    for (int call = 0; call < 10; ++call)
    {
        std::string sum;
        EXPECT_TRUE(script->ExecuteFunctionArg("Work", ">s", {&sum})) << "call " << call;
        EXPECT_EQ(sum, "50005000");
    }
}

TEST_F(ScriptCallLimitTest, AModuleCommandThatNeverReturnsEndsAtTheLimit)
{
    // The class and function names given to LUA_CallStaticFunction are joined with '_', so the
    // endless function is stored in the module table as Endless_Cast.
    ASSERT_EQ(Eval("Quillmarsh.Endless_Cast = function() while true do end end return 'set'"), "set");
    LogCapture log;
    lua_State* state = Vision::GetScriptManager()->GetMasterState();
    const int top = lua_gettop(state);
    EXPECT_EQ(
        LUA_CallStaticFunction(state, "Quillmarsh", "Endless", "Cast", "E>E", {static_cast<VTypedObject*>(nullptr)}),
        0);
    // The ended call must leave the stack as it found it, since the master state is shared by
    // later calls.
    EXPECT_EQ(lua_gettop(state), top);
    EXPECT_TRUE(log.Contains(
        "Lua Error : 'Endless_Cast' of Quillmarsh ended after 100000 instructions (ScriptInstructionLimit)"));
}

TEST_F(ScriptCallLimitTest, ACloseSignalEndsTheCallAndIsLeftForTheFrameLoop)
{
    // With the largest limit the count should not run out first, so the signal is what ends the
    // loop.
    VScriptCallLimit::SetInstructionLimit(std::numeric_limits<uint32_t>::max());
    struct sigaction before = {};
    // The present SIGINT action is saved before the handlers are installed, so it can be put back
    // for the tests that follow.
    sigaction(SIGINT, nullptr, &before);
    OS::InstallCloseSignalHandlers();
    VSmartPtr<VScriptInstance> script = Make("Scripts/Signal.lua", "function Run()\n  while true do end\nend\n");
    ASSERT_TRUE(script);
    LogCapture log;
    std::thread user(
        []
        {
            // The pause lets Run() get into its loop before the signal arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::kill(::getpid(), SIGINT);
        });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(script->ExecuteFunctionArg("Run", "", {}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The thread is joined before the old action returns; a signal arriving after that could end
    // the test process.
    user.join();
    sigaction(SIGINT, &before, nullptr);

    EXPECT_LT(seconds, 2.0) << "the signal, not the limit, ended it";
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Signal.lua:2: 'Run' of Scripts/Signal.lua ended by a close signal"));
    OS::WindowMessage message;
    // Ending the script must not use up the signal. It is still delivered as one close message,
    // and once that is taken nothing remains pending.
    ASSERT_TRUE(OS::PeekWindowMessage(message));
    EXPECT_EQ(message.message, OS::kWmClose) << "the frame loop still closes the window";
    EXPECT_FALSE(OS::IsCloseSignalPending());
}
} // namespace
