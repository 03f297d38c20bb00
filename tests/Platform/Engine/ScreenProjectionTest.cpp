#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"

#include "Platform/Engine/hkvMathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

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

// The ray through the middle of the screen's right edge leaves at half the horizontal field from the view, and the
// one through the top edge's middle at half the vertical field, whichever way the field was given: the default,
// the context's making, a field set later and set again.
TEST(ScreenProjectionTest, TheScreenEdgesRaysFollowTheFieldOfViewHoweverItWasSet)
{
    const auto edgeAngles = [](VisRenderContext_cl& context, float& across, float& up)
    {
        VisContextCamera_cl& camera = *context.GetCamera();
        ASSERT_TRUE(camera.SetDirection(hkvVec3(1, 0, 0)));
        hkvVec3 right;
        hkvVec3 top;
        ASSERT_TRUE(context.GetTraceDirFromScreenPos(800.0f, 200.0f, right, 1.0f));
        ASSERT_TRUE(context.GetTraceDirFromScreenPos(400.0f, 0.0f, top, 1.0f));
        across = std::acos(right.dot(camera.GetDirection())) * 2.0f * hkvMath::kRadiansToDegrees;
        up = std::acos(top.dot(camera.GetDirection())) * 2.0f * hkvMath::kRadiansToDegrees;
    };
    VSmartPtr<VisRenderContext_cl> byDefault(new VisRenderContext_cl);
    byDefault->SetCamera(new VisContextCamera_cl);
    byDefault->SetSize(800, 400);
    VSmartPtr<VisRenderContext_cl> made(
        new VisRenderContext_cl(new VisContextCamera_cl, 60.0f, 40.0f, 800, 400, 5.0f, 1000.0f, 0));
    struct Case
    {
        const char* what;
        VisRenderContext_cl* context;
        float fovX;
        float fovY;
        bool set;
    };
    const Case cases[] = {
        {"the default field", byDefault.GetPtr(), 90.0f, 0.0f, false},
        {"the field the context was made with", made.GetPtr(), 60.0f, 40.0f, false},
        {"a field set", byDefault.GetPtr(), 70.0f, 50.0f, true},
        {"the field set again, the vertical by the aspect", byDefault.GetPtr(), 100.0f, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.set) c.context->SetFOV(c.fovX, c.fovY);
        float across = 0.0f;
        float up = 0.0f;
        edgeAngles(*c.context, across, up);
        const float halfUp = std::atan(std::tan(c.fovX * 0.5f * hkvMath::kDegreesToRadians) * 0.5f);
        const float expectedUp = c.fovY > 0.0f ? c.fovY : 2.0f * halfUp * hkvMath::kRadiansToDegrees;
        EXPECT_NEAR(across, c.fovX, 0.01f);
        EXPECT_NEAR(up, expectedUp, 0.01f);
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
