/*
 * Sends message boxes and an engine warning through the platform layer and checks that one list
 * records them in call order, with scripted answers instead of a user.
 */
#include "Platform/OS/MessageBox.h"

#include "Platform/Engine/VisError.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
using OS::Testing::ShownMessage;

TEST(MessageBoxTest, BoxesAndWarningsReachOneSinkInOrderAndTakeQueuedAnswers)
{
    // Empties the list of whatever earlier tests left in it.
    OS::Testing::TakeShownMessages();
    OS::Testing::QueueMessageBoxAnswer(OS::kIdNo);
    EXPECT_EQ(OS::MessageBox("Quit?", "Error", OS::kMbYesNo), OS::kIdNo);
    Vision::Error.Warning("Fail to load table data (%s)!", "Data_c.res");
    // The single queued answer went to the first box, so this one falls back to kIdOk.
    EXPECT_EQ(OS::MessageBox("Steam Login Please!", "Error", OS::kMbOk), OS::kIdOk);
    EXPECT_EQ(OS::Testing::TakeShownMessages(),
              (std::vector<ShownMessage>{{OS::ShownKind::MessageBox, "Quit?", "Error", OS::kMbYesNo},
                                         {OS::ShownKind::EngineWarning, "Fail to load table data (Data_c.res)!", "", 0},
                                         {OS::ShownKind::MessageBox, "Steam Login Please!", "Error", OS::kMbOk}}));
    EXPECT_TRUE(OS::Testing::TakeShownMessages().empty());
}
} // namespace
