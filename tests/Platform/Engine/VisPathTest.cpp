/*
 * Feeds a path four nodes and checks that the smooth curve meets them in turn at evenly spaced
 * parameters.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/VisPath_cl.h"

namespace
{
TEST(VisPathTest, TheSmoothCurvePassesThroughEveryNodeInOrder)
{
    VisPath_cl path;
    EXPECT_EQ(path.EvalPointSmooth(0.5f), hkvVec3());
    const hkvVec3 nodes[] = {{0, 0, 0}, {10, 40, 0}, {30, 40, 10}, {40, 0, 10}};
    path.AddPathNode(nodes[0]);
    // One node is the whole curve, so the parameter does not matter.
    EXPECT_EQ(path.EvalPointSmooth(0.7f), nodes[0]);
    for (size_t i = 1; i < std::size(nodes); ++i)
        path.AddPathNode(nodes[i]);
    // Four nodes make three equal spans, so node i lies at t = i / 3: 1/3 gives nodes[1].
    // Parameters below 0 or above 1 stay at the end nodes.
    const struct
    {
        float t;
        hkvVec3 point;
    } cases[] = {{-1.0f, nodes[0]},       {0.0f, nodes[0]}, {1.0f / 3.0f, nodes[1]},
                 {2.0f / 3.0f, nodes[2]}, {1.0f, nodes[3]}, {2.0f, nodes[3]}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(path.EvalPointSmooth(c.t).isEqual(c.point, 1e-4f));
    }
    // Between two nodes the curve bows out along its neighbours rather than running straight.
    const hkvVec3 middle = path.EvalPointSmooth(0.5f);
    EXPECT_NEAR(middle.x, 20.0f, 1e-4f);
    EXPECT_GT(middle.y, 40.0f);
    path.DeleteAllPathNodes();
    EXPECT_EQ(path.GetPathNodeCount(), 0);
}
} // namespace
