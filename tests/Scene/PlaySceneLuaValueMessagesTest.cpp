// The values the server hands to the game script (main 42 sub 16): each string reaches the main script's
// "OnLuaValue" once, in the order sent, as a string argument that is never run; an empty list calls nothing, and
// a script without the function is logged.
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/GameScriptManager.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Testing::Payload;

constexpr const char* kMissingHookLine = "Lua Function 'OnLuaValue' have't exist.";

STLuaValueList Values(std::initializer_list<const char*> texts)
{
    STLuaValueList list;
    for (const char* text : texts)
        list.values.push_back(STLuaValue{text});
    return list;
}

class PlaySceneLuaValueMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void TearDown() override
    {
        GameScriptManager::GetInstance().UnloadMainScript();
        PlaySceneFixture::TearDown();
    }
    // A main script that writes each value it is given, one a line, into the data root.
    void RunScript(bool withHook)
    {
        std::string script = "function InitScript(dataRoot) return true end\n";
        if (withHook)
            script += "function OnLuaValue(value)\n"
                      "    local file = io.open(\"" + root.Path() + "/values.txt\", \"a\")\n"
                      "    file:write(type(value), \":\", value, \"\\n\")\n"
                      "    file:close()\n"
                      "end\n";
        root.Write(GameScriptManager::kMainScriptPath, script);
        GameScriptManager::GetInstance().RunMainScript();
    }

    Testing::LogCapture& log = CaptureLog();
};

TEST_F(PlaySceneLuaValueMessagesTest, EachValueReachesTheHookOnceInOrderAsAStringNeverAsCode)
{
    RunScript(true);
    Payload(42, 16, Values({"first", "os.exit(1)", "third"})).Deliver();
    EXPECT_EQ(root.Read("values.txt"), "string:first\nstring:os.exit(1)\nstring:third\n");
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_EVENT_LUA_VALUES"));
    EXPECT_FALSE(log.Contains(kMissingHookLine));
}

TEST_F(PlaySceneLuaValueMessagesTest, AnEmptyListCallsNothingAndAScriptWithoutTheHookIsLogged)
{
    RunScript(true);
    Payload(42, 16, Values({})).Deliver();
    EXPECT_EQ(root.Read("values.txt"), "");
    RunScript(false);
    Payload(42, 16, Values({"first"})).Deliver();
    EXPECT_TRUE(log.Contains(kMissingHookLine));
}
} // namespace
