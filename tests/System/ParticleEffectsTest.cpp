#include "GameClient/Core/ParticleEffects.h"

#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
class ParticleEffectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::File.AddDataDirectory(root.Path());
        root.Write("FXs/hit.vpfx", "sparks 100 0 0\n# a comment\nsmoke\n");
        root.Write("FXs/ground.vpfx", "glow\nfire_decal 50 0 800\n");
        root.Write("FXs/decalfirst.vpfx", "decal_ring\n");
        camera()->SetPosition(hkvVec3(0, 0, 0));
        options.SetParticleVisibility(2);
        options.SetParticleVisibilityValue(3000.0f);
        options.SetObjectVisibilityValue(5000.0f);
    }
    void TearDown() override
    {
        PurgeParticleEffects();
        particles.PurgeFiles();
        Vision::File.RemoveDataDirectory(root.Path());
    }

    static VisContextCamera_cl* camera() { return VisRenderContext_cl::GetMainRenderContext()->GetCamera(); }

    Testing::TempDir root;
    SystemOption& options = SystemOption::GetInstance();
    VisParticleGroupManager_cl& particles = VisParticleGroupManager_cl::GlobalManager();
};

TEST(ParticleDetailTest, DetailFollowsTheVisibilityLevelsLimits)
{
    struct Case
    {
        int32_t visibility;
        float distance;
        int32_t detail;
    };
    const Case cases[] = {{0, 1000, 1}, {0, 0, 1}, {0, 1500, 2}, {1, 1000, 0}, {1, 2499, 1},
                          {2, 1999, 0}, {2, 3000, 1}, {2, 4000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(GetParticleDetailIndex(c.distance, c.visibility), c.detail) << c.visibility << " " << c.distance;
}

TEST_F(ParticleEffectsTest, CreatesAnInstanceWithItsKeyAndFadesTowardsTheCullDistance)
{
    VisParticleEffect_cl* effect = CreateParticleEffect("FXs\\Hit.vpfx", hkvVec3(100, 0, 0), hkvVec3(), "Hit01");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetObjectKey(), "Hit01");
    EXPECT_TRUE(effect->GetRemoveWhenFinished());
    EXPECT_EQ(effect->GetDetailIndex(), 0);
    ASSERT_EQ(effect->GetParticleGroupCount(), 2u);
    VisParticleGroup_cl* sparks = effect->GetParticleGroup(0);
    EXPECT_EQ(sparks->GetFadeMode(), 2);
    EXPECT_EQ(sparks->GetFadeStart(), 100.0f);
    EXPECT_EQ(sparks->GetFadeEnd(), 3000.0f);
    EXPECT_EQ(sparks->GetVisibility()->farDistance, 3000.0f);
    EXPECT_EQ(sparks->GetVisibility()->flags, 0x40u);
    EXPECT_EQ(effect->GetParticleGroup(1)->GetVisibility(), nullptr);
    EXPECT_TRUE(effect->GetComponents().empty());
    EXPECT_EQ(particles.LoadFromFile("FXs\\Hit.vpfx")->GetFlags() & 0x0F00, 0x0F00);
}

TEST_F(ParticleEffectsTest, RefusesEmptyNamesMissingFilesAndEffectsBeyondTheCullDistance)
{
    EXPECT_EQ(CreateParticleEffect("", hkvVec3(), hkvVec3()), nullptr);
    EXPECT_EQ(CreateParticleEffect("0", hkvVec3(), hkvVec3()), nullptr);
    EXPECT_EQ(CreateParticleEffect("FXs\\none.vpfx", hkvVec3(), hkvVec3()), nullptr);
    options.SetObjectVisibilityValue(1000.0f); // the smaller of the two distances culls
    EXPECT_EQ(CreateParticleEffect("FXs\\hit.vpfx", hkvVec3(1001, 0, 0), hkvVec3()), nullptr);
    EXPECT_NE(CreateParticleEffect("FXs\\hit.vpfx", hkvVec3(999, 0, 0), hkvVec3()), nullptr);
}

TEST_F(ParticleEffectsTest, MoreThanAThousandLiveGroupsRefuseANewEffect)
{
    std::string thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += "g\n";
    root.Write("FXs/crowd.vpfx", thousand);
    ASSERT_NE(CreateParticleEffect("FXs\\crowd.vpfx", hkvVec3(), hkvVec3()), nullptr);
    EXPECT_EQ(particles.GetCurrentParticleGroupCount(), 1000u);
    ASSERT_NE(CreateParticleEffect("FXs\\hit.vpfx", hkvVec3(), hkvVec3()), nullptr); // exactly 1000 live
    EXPECT_EQ(CreateParticleEffect("FXs\\hit.vpfx", hkvVec3(), hkvVec3()), nullptr); // 1002 live
}

TEST_F(ParticleEffectsTest, ADecalWordAfterTheFirstCharacterAddsADecalComponent)
{
    VisParticleEffect_cl* ground = CreateParticleEffect("FXs\\ground.vpfx", hkvVec3(), hkvVec3());
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->GetComponents().size(), 1u);
    EXPECT_STREQ(ground->GetComponents()[0]->GetTypeName(), "DecalParticleComponent");
    EXPECT_EQ(ground->GetParticleGroup(1)->GetVisibility()->farDistance, 800.0f); // its own preset distance

    VisParticleEffect_cl* first = CreateParticleEffect("FXs\\decalfirst.vpfx", hkvVec3(), hkvVec3());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetComponents().empty());
}
} // namespace
