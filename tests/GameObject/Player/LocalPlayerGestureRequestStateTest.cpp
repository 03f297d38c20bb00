// A gesture asked of the server on its own: the keys wait from the request until it is settled, and the place
// asked at stays until the next request.
#include "GameClient/GameObject/Player/LocalPlayerGestureRequest.h"

#include <gtest/gtest.h>

TEST(LocalPlayerGestureRequestStateTest, ARequestWaitsUntilItIsSettledAndKeepsItsPlace)
{
    LocalPlayerGestureRequest request;
    EXPECT_FALSE(request.IsWaiting());
    request.Ask(hkvVec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(request.IsWaiting());
    EXPECT_EQ(request.GetAskedPosition(), hkvVec3(1.0f, 2.0f, 3.0f));
    request.Settle();
    EXPECT_FALSE(request.IsWaiting());
    request.Settle();
    EXPECT_FALSE(request.IsWaiting()) << "an answer without a request changes nothing";
    EXPECT_EQ(request.GetAskedPosition(), hkvVec3(1.0f, 2.0f, 3.0f));
    request.Ask(hkvVec3(-4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(request.IsWaiting());
    EXPECT_EQ(request.GetAskedPosition(), hkvVec3(-4.0f, 0.0f, 0.0f));
}
