#include "Platform/OS/Window.h"

#include <csignal>
#include <gtest/gtest.h>

namespace
{
TEST(WindowTest, TerminationSignalArrivesAsTheCloseMessageBeforeQueuedMessages)
{
    OS::WindowMessage message;
    while (OS::PeekWindowMessage(message)) {} // the queue is the process's: a test before may have left input in it
    OS::InstallCloseSignalHandlers();
    OS::PostWindowMessage({0x0113, 1, 2, nullptr});
    std::raise(SIGTERM);
    ASSERT_TRUE(OS::PeekWindowMessage(message));
    EXPECT_EQ(message.message, OS::kWmClose);
    ASSERT_TRUE(OS::PeekWindowMessage(message));
    EXPECT_EQ(message.message, 0x0113u);
    EXPECT_EQ(message.wParam, 1u);
    EXPECT_FALSE(OS::PeekWindowMessage(message));
}
} // namespace
