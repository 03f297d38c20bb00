// The skill target point's marker on its own: none at first; the one placed is kept until the finish ends its
// effect and forgets it.
#include "GameClient/GameObject/Player/LocalPlayerSkillTargetPoint.h"

#include "Platform/Engine/VisParticle.h"

#include <gtest/gtest.h>

TEST(LocalPlayerSkillTargetPointStateTest, ThePlacedMarkerIsKeptUntilTheFinishEndsItsEffect)
{
    LocalPlayerSkillTargetPoint point;
    EXPECT_FALSE(point.HasMarker());
    point.Finish();
    EXPECT_FALSE(point.HasMarker()) << "nothing to finish";
    VSmartPtr<VisParticleEffect_cl> marker = new VisParticleEffect_cl({}, hkvVec3(), hkvVec3(0.0f, 0.0f, -1.0f), 0, 0);
    point.Marker() = marker;
    EXPECT_TRUE(point.HasMarker());
    EXPECT_EQ(point.GetMarker(), marker.GetPtr());
    EXPECT_FALSE(marker->IsFinished());
    point.Finish();
    EXPECT_TRUE(marker->IsFinished());
    EXPECT_FALSE(point.HasMarker());
}
