// What a request costs the heap: nothing, while none of its lines is logged.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "tests/Network/HeapWatch.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
bool AnyLineStartsWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}
} // namespace

// A sender that logs nothing allocates nothing and logs nothing even with every level on; a logged sender whose
// level is off formats nothing and allocates nothing either. (No connection: the request ends at the transport.)
TEST(RequestHeapTest, ARequestAllocatesNothingWhileNoneOfItsLinesIsLogged)
{
    CQMSocket socket;
    CMoverEx mover;
    struct Case
    {
        const char* name;
        int32_t level;
        std::function<void()> send;
        const char* sender;
    };
    const Case kCases[] = {
        {"a position report with every level on", 3, [&] { socket.SendMovePosition(mover); }, "SendMovePosition"},
        {"a channel change with every level on", 3, [&] { socket.send_eSUB_CMD_CHANNEL_CHANGE(2); },
         "send_eSUB_CMD_CHANNEL_CHANGE"},
        {"a title update below the log level", 1,
         [&] { socket.send_eSUB_CMD_CHARACTER_UPDATE_TITLE(100000, 200000, 300000, 400000); },
         "send_eSUB_CMD_CHARACTER_UPDATE_TITLE"},
    };
    Testing::LogCapture log;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CDebugLog::GetInstance()->SetNormalLogLv(c.level);
        c.send();
        log.Clear();
        const size_t before = Testing::HeapWatch::AllocationsOnThisThread();
        for (int i = 0; i < 10; ++i)
            c.send();
        const size_t allocations = Testing::HeapWatch::AllocationsOnThisThread() - before;
        EXPECT_EQ(allocations, 0u);
        EXPECT_FALSE(AnyLineStartsWith(log.Lines(), c.sender));
    }
    CDebugLog::GetInstance()->SetNormalLogLv(2);
}
