// The maze's leave prompt on its own: a request waits until it is taken, once, and the prompt opens once until
// its answer closes it.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerMazeExit.h"

#include <gtest/gtest.h>

TEST(LocalPlayerMazeExitStateTest, ARequestWaitsUntilItIsTakenOnce)
{
    CMyPlayer owner;
    LocalPlayerMazeExit exit(owner);
    EXPECT_FALSE(exit.IsRequested());
    EXPECT_FALSE(exit.TakeRequest()) << "nothing asked";
    exit.Request();
    exit.Request();
    EXPECT_TRUE(exit.IsRequested());
    EXPECT_TRUE(exit.TakeRequest());
    EXPECT_FALSE(exit.IsRequested());
    EXPECT_FALSE(exit.TakeRequest()) << "two requests before the update are one";
}

TEST(LocalPlayerMazeExitStateTest, ThePromptOpensOnceUntilItsAnswerClosesIt)
{
    CMyPlayer owner;
    LocalPlayerMazeExit exit(owner);
    EXPECT_FALSE(exit.IsOpen());
    EXPECT_TRUE(exit.Open());
    EXPECT_TRUE(exit.IsOpen());
    EXPECT_FALSE(exit.Open()) << "already open";
    EXPECT_TRUE(exit.IsOpen());
    exit.Close();
    EXPECT_FALSE(exit.IsOpen());
    EXPECT_TRUE(exit.Open()) << "a later maze asks again";
}
