// A character's trace data on its own: nothing before the server's first word, a trace that replaces the route
// whole with its target, and a target or hit point given apart that leaves the route alone.
#include "GameClient/GameObject/Character/CharacterTrace.h"

#include <gtest/gtest.h>

namespace
{
// The two arrays share no number and no list is empty, so an exchanged or forgotten field shows up
// when the tests compare it.
CharacterTrace::Route TwoPointRoute()
{
    CharacterTrace::Route route;
    route.points = {hkvVec3(10.0f, 0.0f, 0.0f), hkvVec3(20.0f, 5.0f, 1.0f)};
    route.mode = 4;
    route.firstValues = {1, 2, 3, 4};
    route.secondValues = {5, 6, 7, 8, 9, 10, 11};
    route.value = 600;
    route.keys = {31, 32};
    route.amounts = {0.25f, 0.75f};
    return route;
}
} // namespace

TEST(CharacterTraceStateTest, ANewCharacterHasNoTraceTargetOrHitPoint)
{
    const CharacterTrace trace;
    EXPECT_EQ(trace.GetTarget(), hkvVec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(trace.GetHitPoint(), hkvVec3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(trace.GetRoute().points.empty());
    EXPECT_EQ(trace.GetRoute().mode, 0);
    EXPECT_EQ(trace.GetRoute().value, 0);
    EXPECT_TRUE(trace.GetRoute().keys.empty());
    EXPECT_TRUE(trace.GetRoute().amounts.empty());
}

TEST(CharacterTraceStateTest, ATraceReplacesTheRouteWholeAndGivesItsTarget)
{
    CharacterTrace trace;
    trace.TakeTrace(TwoPointRoute(), hkvVec3(40.0f, 50.0f, 3.0f));
    // Serves the checks before the second TakeTrace only. The later checks ask GetRoute again, so
    // they do not rely on this reference following the replacement.
    const CharacterTrace::Route& route = trace.GetRoute();
    // An assertion that stops the test, because points[1] is read next.
    ASSERT_EQ(route.points.size(), 2u);
    EXPECT_EQ(route.points[1], hkvVec3(20.0f, 5.0f, 1.0f));
    EXPECT_EQ(route.mode, 4);
    EXPECT_EQ(route.firstValues, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(route.secondValues, (std::array<int32_t, 7>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(route.value, 600);
    EXPECT_EQ(route.keys, (std::vector<uint32_t>{31, 32}));
    EXPECT_EQ(route.amounts, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(trace.GetTarget(), hkvVec3(40.0f, 50.0f, 3.0f));

    // Points and mode stay at their defaults on purpose. Were the new route merged into the old
    // one, the two points and mode 4 would survive. Replaced whole, the points are empty and the
    // mode is 0.
    CharacterTrace::Route shorter;
    shorter.keys = {33};
    shorter.amounts = {1.0f};
    trace.TakeTrace(shorter, hkvVec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(trace.GetRoute().points.empty()) << "nothing of the last trace's lists is left";
    EXPECT_EQ(trace.GetRoute().keys, (std::vector<uint32_t>{33}));
    EXPECT_EQ(trace.GetRoute().mode, 0);
}

TEST(CharacterTraceStateTest, ATargetOrAHitPointGivenApartLeavesTheRouteAlone)
{
    CharacterTrace trace;
    trace.TakeTrace(TwoPointRoute(), hkvVec3(40.0f, 50.0f, 3.0f));
    // The setters must come after TakeTrace, which stores a target of its own. Here (5, 6, 7) has
    // to win over the (40, 50, 3) that came with the trace, while the two points and the keys 31
    // and 32 stay.
    trace.SetTarget(hkvVec3(5.0f, 6.0f, 7.0f));
    trace.SetHitPoint(hkvVec3(8.0f, 9.0f, 0.0f));
    EXPECT_EQ(trace.GetTarget(), hkvVec3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(trace.GetHitPoint(), hkvVec3(8.0f, 9.0f, 0.0f));
    EXPECT_EQ(trace.GetRoute().points.size(), 2u);
    EXPECT_EQ(trace.GetRoute().keys, (std::vector<uint32_t>{31, 32}));
}
