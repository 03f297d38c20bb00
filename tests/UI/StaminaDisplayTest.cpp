// The stamina circle over the local player: a world-space panel keyed by the player's id, sized 2.3 times half
// the diagonal of the owner's box (200 without a valid box), drawn flat with its own effect, its progress sent
// to the movie's root. Showing again only updates the panel; hiding removes every panel of the id.
#include "GameClient/UI/InGame/StaminaDisplay_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VisMeshBuffer_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMeshBufferObject_cl.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformTexture.h"

#include "tests/Support/LocalPlayer.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kStaminaVisibility = 1500.0f;
constexpr int32_t kStaminaPlayerId = 41;

class StaminaDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Leaves the temporary directory as the only place where the models and the shader library
        // can be found.
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // The corners are (0, 0, 0) and (60, 80, 0), which gives a diagonal of exactly 100 units.
        // In the second model the minimum x of 10 lies above the maximum of 0.
        root.Write("Models/Box.model", "bbox 0 0 0 60 80 0\n");
        root.Write("Models/Flat.model", "bbox 10 0 0 0 80 0\n");
        // The panel's mesh takes its technique from this effect, so the library has to be in place
        // before a panel is attached.
        root.Write("shaders/GameSystem.ShaderLib", "effect TexturePlanEffect\n");
        // An easily recognised value, since the panel must pass it on as its fourth display
        // parameter.
        SystemOption::GetInstance().SetObjectVisibilityValue(kStaminaVisibility);
        Testing::RegisterSampleMovie("GUI\\stamina.gfx", "stamina");
    }
    void TearDown() override
    {
        // Panels go first, because they are attached to the player and the entities removed after
        // them. The check for missing movie names has to run before the reset, which clears the
        // movie state it reads.
        manager.Clear();
        objects.DestroyMyPlayer();
        Vision::Game.RemoveAllEntities();
        Vision::Game.FreeRemovedEntities();
        Vision::Shaders.UnloadAll();
        Testing::ExpectNoMissingMovieNames();
        UIRuntime::Testing::Reset();
        Vision::File.RemoveAllDataDirectories();
    }
    static VScaleformMovieInstance* MovieOf(const VUserInterfaceScaleformPanel& panel)
    {
        // The cast is unchecked, so the panel must already have its texture and that texture must
        // be a Scaleform one. The tests call this only after the panel is attached.
        return static_cast<VScaleformTexture*>(panel.GetTexture())->GetMovieInstance();
    }

    Testing::TempDir root;
    // The manager is a singleton shared by the tests, which is why TearDown empties it.
    VUserInterfaceScaleformPanelManager& manager = VUserInterfaceScaleformPanelManager::GetInstance();
    CObjectMng objects;
};

TEST_F(StaminaDisplayTest, TheQuadIsSizedFromTheOwnersBox)
{
    struct Case
    {
        const char* model;
        float size;
    };
    // Without a valid box, 200 stands in for half the diagonal, and 200 times 2.3 gives 460.
    const Case cases[] = {
        {"Models/Box.model", 115.0f},  // half of the 100-unit diagonal, times 2.3
        {"Models/Flat.model", 460.0f}, // a minimum corner above the maximum: no valid box
        {nullptr, 460.0f},             // no model at all
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.model ? c.model : "no model");
        VisBaseEntity_cl* owner = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(), c.model);
        // The test keeps a plain pointer and never deletes the panel. It must not be used after
        // manager.Clear at the end of the round.
        auto* display = new StaminaDisplay_cl;
        ASSERT_TRUE(display->Attach(7, owner, hkvVec3(0, 0, 40)));
        EXPECT_EQ(display->GetKey(), 7);
        const auto& p = display->GetDisplayParameters();
        EXPECT_NEAR(p[0], c.size, 0.01f);
        EXPECT_NEAR(p[1], c.size, 0.01f);
        // These four values do not depend on the owner's box and are the same in the three cases.
        EXPECT_EQ((std::array<float, 4>{p[2], p[3], p[4], p[5]}),
                  (std::array<float, 4>{1000.0f, kStaminaVisibility, 1.0f, -30.0f}));
        ASSERT_NE(display->GetMeshBuffer(), nullptr);
        const VCompiledTechnique* technique = display->GetMeshBuffer()->GetDefaultTechnique();
        ASSERT_NE(technique, nullptr) << "the flat effect";
        EXPECT_STREQ(technique->GetEffectName(), "TexturePlanEffect");
        ASSERT_NE(display->GetMeshObject(), nullptr);
        EXPECT_EQ(display->GetMeshObject()->GetOrder(), 0x80000u);
        // The next round attaches a panel under the same key 7, so this one has to go first.
        manager.Clear();
    }
}

TEST_F(StaminaDisplayTest, TheProgressGoesToTheMoviesRoot)
{
    VisBaseEntity_cl* owner = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(), "Models/Box.model");
    auto* display = new StaminaDisplay_cl;
    ASSERT_TRUE(display->Attach(7, owner, hkvVec3()));
    display->SetProgressCircle(30.0f, 120.0f);
    // The empty name stands for the movie's root clip. Both numbers are passed on as they are, not
    // as a ratio.
    EXPECT_EQ(MovieOf(*display)->InvocationsOn(""),
              (std::vector<ScaleformInvocation>{{"SetProgressCircle", {30.0, 120.0}}}));
}

TEST_F(StaminaDisplayTest, ThePlayerMakesItsPanelOnceUpdatesItAndRemovesIt)
{
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kStaminaPlayerId, "me");
    const auto show = [&](bool on, float value) { player.ShowStaminaDisplay(on, value, 100.0f); };
    show(true, 10.0f);
    // The result is null both when no panel has this id and when the panel is of another type, so
    // the next line covers both.
    auto* display = dynamic_cast<StaminaDisplay_cl*>(manager.Find(kStaminaPlayerId));
    ASSERT_NE(display, nullptr);
    show(true, 20.0f);
    EXPECT_EQ(manager.GetPanelCount(), 1) << "showing again only updates";
    // Both calls are found on the movie of the first panel, which shows that the second call
    // reused it. The first call already sends its progress as well as creating the panel.
    EXPECT_EQ(MovieOf(*display)->InvocationsOn(""),
              (std::vector<ScaleformInvocation>{{"SetProgressCircle", {10.0, 100.0}},
                                                {"SetProgressCircle", {20.0, 100.0}}}));

    // Puts a second panel under the same id, so hiding fails the count below if it stops after the
    // first match. Neither pointer may be used after the hide.
    auto* other = new StaminaDisplay_cl;
    other->Attach(kStaminaPlayerId, &player, hkvVec3());
    show(false, 0.0f);
    EXPECT_EQ(manager.GetPanelCount(), 0) << "every panel of the id goes";
}
} // namespace
