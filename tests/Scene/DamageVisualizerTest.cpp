#include "GameClient/GameObject/VDamageVisualizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

namespace
{
constexpr const char* kAllParticles = R"(<damagebehavior>
    <particle type="DS_NORMAL_CONTEXT" path="P/Context.xml"/>
    <particle type="DS_NORMAL_NORMAL" path="P/Normal.xml"/>
    <particle type="DS_NORMAL_SMALL" path="P/Small.xml"/>
    <particle type="DS_NORMAL_PLAYER" path="P/Player.xml"/>
</damagebehavior>)";

std::string AllTexturesBut(const std::string& left, const std::string& extra = "")
{
    const char* kinds[] = {
        "DTS_White", "DTS_Gray",       "DTS_Green",     "DTS_LargeRed_My", "DTS_LargeRed",   "DTS_Red",
        "DTS_Party", "DTS_Critical",   "DTS_Fail",      "DTS_Miss",        "DTS_GuardBreak", "DTS_SuperArmorBreak",
        "DTS_Guard", "DTS_SuperArmor", "DTS_HardArmor", "DTS_Invincible",  "DTS_AerialHit",  "DTS_DownHit"};
    std::string text = "<damagetextures>";
    for (const char* kind : kinds)
        if (left != kind) text += std::string("<texture type=\"") + kind + "\" path=\"T/" + kind + "\"/>";
    return text + extra + "</damagetextures>";
}

class DamageVisualizerTest : public testing::Test
{
protected:
    void SetUp() override { Vision::File.AddDataDirectory(root.Path()); }
    void TearDown() override
    {
        Vision::File.RemoveDataDirectory(root.Path());
        SystemOption::GetInstance().SetParticleVisibility(2);
    }
    bool Load(const std::string& body)
    {
        root.Write("Damage.xml", "<Damage>" + body + "</Damage>");
        return display.LoadConfig("Damage.xml");
    }

    Testing::TempDir root;
    VDamageVisualizer display;
};

TEST_F(DamageVisualizerTest, TheConfigurationNeedsBothSectionsAndEveryPath)
{
    const struct
    {
        const char* name;
        std::string body;
        bool loaded;
        std::vector<std::string> lines;
    } cases[] = {
        {"complete", kAllParticles + AllTexturesBut(""), true, {}},
        {"no particle section", AllTexturesBut(""), false, {"VDamageVisualizer >> do not load damage particle files."}},
        {"a particle kind without a path",
         "<damagebehavior><particle type=\"DS_NORMAL_CONTEXT\" path=\"P/Context.xml\"/></damagebehavior>",
         false,
         {"VDamageVisualizer >> do not load damage particle file(DS_NORMAL_NORMAL)."}},
        {"no texture section", kAllParticles, false, {"VDamageVisualizer >> do not load damage texture files."}},
        {"a texture kind without a path",
         kAllParticles + AllTexturesBut("DTS_Guard"),
         false,
         {"VDamageVisualizer >> do not load damage particle file(DTS_Guard)."}},
        {"the count's name is no kind",
         kAllParticles + AllTexturesBut("DTS_DownHit", "<texture type=\"DTS_MAX\" path=\"T/Max\"/>"),
         false,
         {"VDamageVisualizer >> do not load damage particle file(DTS_DownHit)."}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        VDamageVisualizer fresh;
        root.Write("Damage.xml", "<Damage>" + c.body + "</Damage>");
        Testing::LogCapture log;
        EXPECT_EQ(fresh.LoadConfig("Damage.xml"), c.loaded);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(DamageVisualizerTest, AMissingFileOrPathFailsWithoutALogLine)
{
    Testing::LogCapture log;
    EXPECT_FALSE(display.LoadConfig("Missing.xml"));
    EXPECT_FALSE(display.LoadConfig(""));
    EXPECT_FALSE(display.LoadConfig(nullptr));
    EXPECT_FALSE(log.Contains("VDamageVisualizer >> do not load damage particle files."));
}

TEST_F(DamageVisualizerTest, ALaterTextureElementWinsWithItsOwnDefaults)
{
    const std::string twice = "<texture type=\"DTS_Red\" path=\"T/First\" OffsetX=\"4\" OffsetY=\"5\" FontSize=\"30\""
                              " Scale=\"2\"/><texture type=\"DTS_Red\" path=\"T/Second\" OffsetY=\"7\"/>";
    ASSERT_TRUE(Load(kAllParticles + AllTexturesBut("DTS_Red", twice)));
    const VDamageVisualizer::TextureKind& red = display.GetTextureKind(DTS_Red);
    EXPECT_EQ(red.basePath, "T/Second");
    EXPECT_FLOAT_EQ(red.offsetX, 0.0f);
    EXPECT_FLOAT_EQ(red.offsetY, 7.0f);
    EXPECT_EQ(red.fontSize, VDamageVisualizer::kDefaultFontSize);
    EXPECT_FLOAT_EQ(red.scale, 1.0f);
}

TEST_F(DamageVisualizerTest, ParticlePathsStayWhenTheTexturesAreMissing)
{
    EXPECT_FALSE(Load(kAllParticles));
    EXPECT_EQ(display.GetParticleKind(DS_NORMAL_PLAYER).path, "P/Player.xml");
}

TEST_F(DamageVisualizerTest, TheOldestHitEffectIsFinishedBeyondTheCap)
{
    SystemOption::GetInstance().SetParticleVisibility(0);
    ASSERT_EQ(VDamageVisualizer::GetMaxHitEffectCount(), 10);
    EXPECT_EQ(VDamageVisualizer::GetMaxNumberCount(), 30);
    const std::vector<VisParticleGroupDescriptor> groups{{"spark", std::nullopt}};
    std::vector<VSmartPtr<VisParticleEffect_cl>> effects;
    for (int i = 0; i < 11; ++i)
    {
        effects.emplace_back(new VisParticleEffect_cl(groups, hkvVec3(), hkvVec3(), 0, 0));
        display.AddHitEffect(effects.back().GetPtr());
    }
    EXPECT_EQ(display.GetHitEffectCount(), 10u);
    EXPECT_TRUE(effects[0]->IsFinished());
    EXPECT_FALSE(effects[1]->IsFinished());
    display.DeInit();
    EXPECT_EQ(display.GetHitEffectCount(), 0u);
    EXPECT_TRUE(effects[10]->IsFinished());
}
} // namespace
