/*
 * Checks how VDamageVisualizer loads its XML configuration and how it keeps, ages and draws the
 * damage numbers. The first fixture writes a configuration into a temporary data directory and
 * looks at what LoadConfig accepts, logs and stores. The second adds particle files, glyph
 * textures and a fixed camera; its tests show numbers, raise the render hook and read the quads
 * left in the overlay. Render context, timer, overlay and particle files are global state, so that
 * fixture saves or empties them around each test.
 */
#include "GameClient/GameObject/VDamageVisualizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/DamageNumberEntry.h"
#include "Platform/Engine/IVRender2DInterface.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/ClientStateFixture.h"
#include "tests/Support/TempDir.h"

namespace
{
// A complete particle section. Tests join it with AllTexturesBut, or leave one of the two out, to
// make a single section fail.
constexpr const char* kAllParticles = R"(<damagebehavior>
    <particle type="DS_NORMAL_CONTEXT" path="P/Context.xml"/>
    <particle type="DS_NORMAL_NORMAL" path="P/Normal.xml"/>
    <particle type="DS_NORMAL_SMALL" path="P/Small.xml"/>
    <particle type="DS_NORMAL_PLAYER" path="P/Player.xml"/>
</damagebehavior>)";

// Builds a texture section with a path for each listed kind except `left`; an empty `left` drops
// none. `extra` goes in after the list, so a test can leave out DTS_Green and supply its own
// DTS_Green element with offsets and a font size.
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

class DamageVisualizerTest : public Testing::ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        Vision::File.AddDataDirectory(root.Path());
    }
    void TearDown() override
    {
        // The engine's list of data directories outlives the fixture, so the temporary path has to
        // be taken out again.
        Vision::File.RemoveDataDirectory(root.Path());
        ClientStateFixture::TearDown();
    }
    // Each call overwrites the same Damage.xml, so a test can load several bodies in turn.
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
    // Each case after the first spoils one thing in a complete configuration and names the log
    // line that must follow. With a path for DS_NORMAL_CONTEXT alone, the line names
    // DS_NORMAL_NORMAL, the next kind without one. In the last case an element for DTS_MAX does
    // not make up for the missing DTS_DownHit.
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
        // A new display for each case, because paths read by a failed load stay in place and could
        // hide a gap in the next case.
        VDamageVisualizer fresh;
        root.Write("Damage.xml", "<Damage>" + c.body + "</Damage>");
        Testing::LogCapture& log = CaptureLog();
        EXPECT_EQ(fresh.LoadConfig("Damage.xml"), c.loaded);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(DamageVisualizerTest, AMissingFileOrPathFailsWithoutALogLine)
{
    Testing::LogCapture& log = CaptureLog();
    EXPECT_FALSE(display.LoadConfig("Missing.xml"));
    EXPECT_FALSE(display.LoadConfig(""));
    EXPECT_FALSE(display.LoadConfig(nullptr));
    // Tells a file that could not be read from one that was read but has no particle section: the
    // first fails silently, the second logs.
    EXPECT_FALSE(log.Contains("VDamageVisualizer >> do not load damage particle files."));
}

TEST_F(DamageVisualizerTest, ALaterTextureElementWinsWithItsOwnDefaults)
{
    // The second element gives no OffsetX, FontSize or Scale. These must come out as the defaults
    // and not as the 4, 30 and 2 of the first element, so a repeated element replaces the earlier
    // one as a whole.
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
    // The load fails at the textures, but the particle paths read before that are not rolled back.
    EXPECT_FALSE(Load(kAllParticles));
    EXPECT_EQ(display.GetParticleKind(DS_NORMAL_PLAYER).path, "P/Player.xml");
}

TEST_F(DamageVisualizerTest, TheOldestHitEffectIsFinishedBeyondTheCap)
{
    SystemOption::GetInstance().SetParticleVisibility(0);
    // An ASSERT, since the loop below counts on a cap of exactly 10: its eleventh effect must push
    // out the first.
    ASSERT_EQ(VDamageVisualizer::GetMaxHitEffectCount(), 10);
    EXPECT_EQ(VDamageVisualizer::GetMaxNumberCount(), 30);
    const std::vector<VisParticleGroupDescriptor> groups{{"spark", std::nullopt}};
    // The test holds its own references, so it can still ask effects[0] and effects[10] for their
    // state after the display has let go of them.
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
    // DeInit finishes the effects that are still listed and does not just forget them.
    EXPECT_TRUE(effects[10]->IsFinished());
}
} // namespace

namespace
{
// A display set up from a data root: the numbers' effect has one group of two particle slots of size 20, and
// the green digits and plus sign and the miss word have textures.
class DamageNumbersTest : public DamageVisualizerTest
{
protected:
    void SetUp() override
    {
        DamageVisualizerTest::SetUp();
        // The configuration, particle files and textures must all be on disk before Init, which
        // loads from them.
        root.Write(VDamageVisualizer::kConfigPath,
                   "<Damage>" + std::string(kAllParticles) +
                       AllTexturesBut("DTS_Green", "<texture type=\"DTS_Green\" path=\"T/Green\" OffsetX=\"3\" "
                                                   "OffsetY=\"-4\" FontSize=\"10\" Scale=\"2\"/>") +
                       "</Damage>");
        root.Write("P/Normal.xml", "digits count=2 size=20\n");
        root.Write("P/Context.xml", "word count=1 size=30\n");
        // Digit textures are the base path plus "Num_" and the digit, and the sign is the base
        // path plus "+". A word such as DTS_Miss has a single texture at the base path itself.
        for (int digit = 0; digit < 10; ++digit)
            root.Write("T/GreenNum_" + std::to_string(digit) + ".dds", "texture");
        root.Write("T/Green+.dds", "texture");
        root.Write("T/DTS_Miss.dds", "texture");
        // Drops particle files loaded earlier under the same paths, so that Init picks up the ones
        // just written.
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        display.Init();
        context = VisRenderContext_cl::GetMainRenderContext();
        // The main context is shared, so its flags, size and field of view are kept here for
        // TearDown to restore.
        savedFlags = context->GetRenderFlags();
        savedWidth = context->GetWidth();
        savedHeight = context->GetHeight();
        savedFov = context->GetFOVX();
        // With a width of 1000 and 90 degrees across, a point 100 units ahead moves 5 pixels for
        // each unit sideways. The camera sits at the origin and looks along +y, so (0, 100, 0)
        // lands on the centre, (500, 250).
        context->SetSize(1000, 500);
        context->SetFOV(90.0f, 0.0f);
        context->SetRenderFlags(VDamageVisualizer::kOverlayContextFlag);
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
        Vision::RenderLoopHelper.GetOverlay().TakeQuads();
        // With a time step of 0 the render hook draws without ageing the numbers; a test that
        // wants ageing sets its own step.
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    void TearDown() override
    {
        // Comes first, so that the display has left the render hook and finished its effects
        // before the context and the data directory are put back.
        display.DeInit();
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        context->SetSize(savedWidth, savedHeight);
        context->SetFOV(savedFov, 0.0f);
        context->SetRenderFlags(savedFlags);
        Vision::RenderLoopHelper.TakeCalls();
        Vision::RenderLoopHelper.GetOverlay().TakeQuads();
        Vision::GetTimer()->SetTimeDifference(0.0f);
        DamageVisualizerTest::TearDown();
    }
    // Returns the raw pointer held by the display, so tests compare textures by identity; it is
    // valid as long as the display keeps the glyph.
    const VTextureObject* Glyph(int32_t kind, size_t index) const
    {
        return display.GetTextureKind(kind).glyphs[index].GetPtr();
    }
    std::vector<const VTextureObject*> GlyphsOf(const DamageNumberEntry& entry) const
    {
        std::vector<const VTextureObject*> glyphs;
        for (const auto& glyph : entry.m_aGlyphs)
            glyphs.push_back(glyph.GetPtr());
        return glyphs;
    }
    // Raises the hook the way a frame would. The default is the stage at which the display draws;
    // a test passes another one to see it ignored.
    void RenderHook(uint32_t stage = VDamageVisualizer::kOverlayRenderHook)
    {
        VisRenderHookDataObject_cl data(&Vision::Callbacks.OnRenderHook, stage);
        Vision::Callbacks.OnRenderHook.TriggerCallbacks(&data);
    }

    VisRenderContext_cl* context = nullptr;
    uint32_t savedFlags = 0;
    int32_t savedWidth = 0;
    int32_t savedHeight = 0;
    float savedFov = 90.0f;
};

TEST_F(DamageNumbersTest, ANumberIsItsSignAndDigitsOnAPausedHiddenEffect)
{
    // Not const, because ShowNumber takes the position by reference and writes a scattered
    // position back to it.
    hkvVec3 at(0, 100, 0);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 105, true, false, false);
    // Zero must still give one glyph, the digit 0, and not an empty row.
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 0, false, false, false);
    ASSERT_EQ(display.GetNumberCount(), 2u);
    const DamageNumberEntry& first = display.GetNumber(0);
    EXPECT_EQ(GlyphsOf(first),
              (std::vector<const VTextureObject*>{Glyph(DTS_Green, VDamageVisualizer::kSignGlyph), Glyph(DTS_Green, 1),
                                                  Glyph(DTS_Green, 0), Glyph(DTS_Green, 5)}));
    EXPECT_EQ(GlyphsOf(display.GetNumber(1)), (std::vector<const VTextureObject*>{Glyph(DTS_Green, 0)}));
    const VisParticleEffect_cl& effect = *first.m_spEffect;
    // The effect is never seen itself: it supplies the particle positions, and the overlay draws
    // the glyphs there.
    EXPECT_FALSE(effect.IsVisible());
    EXPECT_TRUE(effect.IsPaused());
    EXPECT_TRUE(effect.GetRemoveWhenFinished());
    EXPECT_EQ(effect.GetObjectFlags(), VDamageVisualizer::kNumberObjectFlags);
    const Particle_t& particle = effect.GetParticleGroup(0)->GetParticle(0);
    EXPECT_TRUE(particle.valid);
    EXPECT_EQ(particle.position, hkvVec3(0, 100, 0));
    // Font size 10 and scale 2 come from the DTS_Green element, not from the size=20 of the
    // particle file.
    EXPECT_EQ(first.fontSize, 10);
    EXPECT_FLOAT_EQ(first.scale, 2.0f);
}

TEST_F(DamageNumbersTest, AScatteredNumberMovesByUpToThreeFontSizesAndSaysWhere)
{
    OS::SeedRand(7);
    // Maps a random value from 0..32767 to -1..1: 0 gives -1 and 32767 gives 1.
    const float r1 = static_cast<float>(OS::Rand()) * (2.0f / 32767.0f) - 1.0f;
    const float r2 = static_cast<float>(OS::Rand()) * (2.0f / 32767.0f) - 1.0f;
    // Seeding with 7 again makes ShowNumber draw the same two values as above. The order matters:
    // the first one moves z and the second moves x.
    OS::SeedRand(7);
    hkvVec3 at(10, 100, 20);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 7, false, true, false);
    // The reach is 30, three times the font size of 10. Only x and z move, so y keeps its 100.
    EXPECT_FLOAT_EQ(at.x, 10 + 30 * r2);
    EXPECT_FLOAT_EQ(at.y, 100);
    EXPECT_FLOAT_EQ(at.z, 20 + 30 * r1);
    // `at` now holds the scattered place, so the word appears where the number went; ShowText does
    // not scatter it again.
    display.ShowText(DS_NORMAL_CONTEXT, DTS_Miss, at);
    ASSERT_EQ(display.GetNumberCount(), 2u);
    EXPECT_EQ(GlyphsOf(display.GetNumber(1)), (std::vector<const VTextureObject*>{Glyph(DTS_Miss, 0)}));
    EXPECT_EQ(display.GetNumber(1).m_spEffect->GetParticleGroup(0)->GetParticle(0).position, at);
}

TEST_F(DamageNumbersTest, AGroupWithoutAFreeParticleLeavesThePositionAlone)
{
    root.Write("P/Small.xml", "digits count=0\n");
    // The display is already set up, so it has to go through DeInit and Init to take in the new
    // particle file.
    display.DeInit();
    display.Init();
    hkvVec3 at(0, 100, 0);
    display.ShowNumber(DS_NORMAL_SMALL, DTS_Green, at, 1, false, true, false);
    // The number is listed even though no particle could be placed, and the scatter asked for is
    // not applied to `at`.
    EXPECT_EQ(display.GetNumberCount(), 1u);
    EXPECT_EQ(at, hkvVec3(0, 100, 0));
}

TEST_F(DamageNumbersTest, TheOldestNumberGoesBeyondTheCap)
{
    SystemOption::GetInstance().SetParticleVisibility(0);
    hkvVec3 at(0, 100, 0);
    // Shows 0 to 30, one more than the cap of 30, so the 0 drops out and the 1 becomes the oldest
    // entry.
    for (int i = 0; i < 31; ++i)
        display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, i, false, false, false);
    ASSERT_EQ(display.GetNumberCount(), 30u);
    EXPECT_EQ(GlyphsOf(display.GetNumber(0)), (std::vector<const VTextureObject*>{Glyph(DTS_Green, 1)}));
}

TEST_F(DamageNumbersTest, TheOverlayDrawsOneCentredGlyphRowPerParticle)
{
    hkvVec3 at(0, 100, 0);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 12, false, false, false);
    // At another render stage the display must leave the overlay empty.
    RenderHook(0x400000);
    EXPECT_TRUE(Vision::RenderLoopHelper.GetOverlay().GetQuads().empty());
    RenderHook();
    // Centre (500, 250); advance 10 x 2 = 20, two glyphs: the row starts 20 left of the centre, plus offset 3.
    const std::vector<VisOverlayQuad> quads = Vision::RenderLoopHelper.GetOverlay().TakeQuads();
    // The group has two particle slots but one number fills just one of them, so there is a single
    // row with one quad for each digit.
    ASSERT_EQ(quads.size(), 2u);
    const VColorRef white;
    EXPECT_FLOAT_EQ(quads[0].left, 483.0f);
    // Vertically the row starts at the centre, moved only by the offset: 250 - 4 = 246.
    EXPECT_FLOAT_EQ(quads[0].top, 246.0f);
    // A glyph is 40 wide, the particle size 20 times the scale 2. The advance is only 20, so
    // neighbouring quads overlap by half.
    EXPECT_FLOAT_EQ(quads[0].right, 523.0f);
    EXPECT_FLOAT_EQ(quads[0].bottom, 286.0f);
    EXPECT_EQ(quads[0].texture, Glyph(DTS_Green, 1));
    EXPECT_EQ(quads[0].color, white);
    EXPECT_FLOAT_EQ(quads[0].depth, 100.0f);
    EXPECT_FLOAT_EQ(quads[1].left, 503.0f);
    EXPECT_EQ(quads[1].texture, Glyph(DTS_Green, 2));
}

// Nothing here raises the render hook by hand: the engine's own frames age the numbers until they go.
TEST_F(DamageNumbersTest, TheEnginesFramesAgeTheNumbersUntilTheyGo)
{
    VisionApp_cl app;
    ASSERT_TRUE(app.InitEngine());
    // Sets a starting point for the clock, so that the first frame measures the 600 ms added below
    // and not the time since some earlier test.
    OS::Testing::SetTickCount(1000);
    Vision::GetTimer()->Update();
    hkvVec3 at(0, 100, 0);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 3, false, false, false);
    OS::Testing::AdvanceTickCount(600);
    EXPECT_TRUE(app.Run(false));
    ASSERT_EQ(display.GetNumberCount(), 1u);
    EXPECT_LT(display.GetNumber(0).m_fLife, 1.0f);
    // Life starts at 1: one frame of 0.6 seconds leaves some of it, and the second uses up the
    // rest.
    OS::Testing::AdvanceTickCount(600);
    EXPECT_TRUE(app.Run(false));
    EXPECT_EQ(display.GetNumberCount(), 0u);
}

TEST_F(DamageNumbersTest, HiddenNumbersKeepTheirLifeAndOldOnesGo)
{
    hkvVec3 at(0, 100, 0);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 3, false, false, false);
    Vision::GetTimer()->SetTimeDifference(0.6f);
    // While hidden, the hook neither draws the numbers nor takes the 0.6 seconds off their life.
    display.m_bHidden = true;
    RenderHook();
    EXPECT_FLOAT_EQ(display.GetNumber(0).m_fLife, 1.0f);
    display.m_bHidden = false;
    RenderHook();
    EXPECT_EQ(display.GetNumberCount(), 1u);
    RenderHook();
    EXPECT_EQ(display.GetNumberCount(), 0u);
    // One quad from three hooks: the hidden one draws nothing, the next draws the digit 3, and the
    // last removes the number without drawing it.
    EXPECT_EQ(Vision::RenderLoopHelper.GetOverlay().TakeQuads().size(), 1u);
}

TEST_F(DamageNumbersTest, ANumberOnThePlayerMovesWithThePlayer)
{
    CObjectMng objects;
    CMyPlayer* player = &Testing::MakeLocalPlayer(objects, 7, "me");
    player->SetPosition(hkvVec3(0, 100, 0));
    hkvVec3 onPlayer(0, 100, 0);
    hkvVec3 onMonster(0, 100, 0);
    // Both numbers start at the same point and differ in the last argument alone, which ties the
    // first one to the player.
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, onPlayer, 1, false, false, true);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, onMonster, 1, false, false, false);
    player->SetPosition(hkvVec3(50, 100, 0));
    RenderHook();
    const std::vector<VisOverlayQuad> quads = Vision::RenderLoopHelper.GetOverlay().TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    // 50 units right at 100 ahead is a quarter of the width right of the centre.
    EXPECT_FLOAT_EQ(quads[0].left, 750.0f - 10.0f + 3.0f);
    EXPECT_FLOAT_EQ(quads[1].left, 500.0f - 10.0f + 3.0f);
}

TEST_F(DamageNumbersTest, AfterDeInitNothingIsShownOrDrawn)
{
    hkvVec3 at(0, 100, 0);
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 3, false, false, false);
    // An extra reference keeps the effect alive past DeInit, so that its finished state can still
    // be read.
    const VSmartPtr<VisParticleEffect_cl> effect = display.GetNumber(0).m_spEffect;
    display.DeInit();
    EXPECT_EQ(display.GetNumberCount(), 0u);
    EXPECT_TRUE(effect->IsFinished());
    // Without a new Init this call is ignored and adds no entry.
    display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, at, 3, false, false, false);
    EXPECT_EQ(display.GetNumberCount(), 0u);
    EXPECT_FALSE(Vision::Callbacks.OnRenderHook.IsRegistered(&display));
}
} // namespace
