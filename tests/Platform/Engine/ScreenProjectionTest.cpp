#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"

#include <gtest/gtest.h>

namespace
{
// A point on the ray through a screen pixel projects back onto that pixel, at its distance along the view.
TEST(ScreenProjectionTest, ProjectionUndoesTheScreenRay)
{
    VSmartPtr<VisRenderContext_cl> context(new VisRenderContext_cl);
    context->SetCamera(new VisContextCamera_cl);
    context->SetSize(1280, 720);
    context->SetFOV(70.0f, 0.0f);
    VisContextCamera_cl& camera = *context->GetCamera();
    camera.SetPosition(hkvVec3(100, -50, 30));
    ASSERT_TRUE(camera.SetDirection(hkvVec3(1, 1, -0.2f)));
    const struct
    {
        float x;
        float y;
    } pixels[] = {{640, 360}, {0, 0}, {1280, 720}, {100, 600}, {1000, 50}};
    for (const auto& pixel : pixels)
    {
        SCOPED_TRACE(testing::Message() << pixel.x << ", " << pixel.y);
        hkvVec3 ray;
        ASSERT_TRUE(context->GetTraceDirFromScreenPos(pixel.x, pixel.y, ray, 500.0f));
        const hkvVec3 point = camera.GetPosition() + ray;
        float x = 0.0f;
        float y = 0.0f;
        float depth = 0.0f;
        ASSERT_TRUE(context->Project2D(point, x, y, depth));
        EXPECT_NEAR(x, pixel.x, 0.05f);
        EXPECT_NEAR(y, pixel.y, 0.05f);
        EXPECT_NEAR(depth, ray.dot(camera.GetDirection()), 0.01f);
    }
}

TEST(ScreenProjectionTest, PointsBehindTheNearPlaneOrWithoutACameraDoNotProject)
{
    VSmartPtr<VisRenderContext_cl> context(new VisRenderContext_cl);
    context->SetSize(800, 600);
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    EXPECT_FALSE(context->Project2D(hkvVec3(0, 100, 0), x, y, depth));
    context->SetCamera(new VisContextCamera_cl);
    context->SetClipPlanes(5.0f, 1000.0f);
    EXPECT_FALSE(context->Project2D(hkvVec3(0, -100, 0), x, y, depth));
    EXPECT_FALSE(context->Project2D(hkvVec3(0, 2, 0), x, y, depth));
    EXPECT_TRUE(context->Project2D(hkvVec3(0, 100, 0), x, y, depth));
    EXPECT_FLOAT_EQ(x, 400.0f);
    EXPECT_FLOAT_EQ(y, 300.0f);
}
} // namespace
