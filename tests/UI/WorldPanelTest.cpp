/*
 * Exercises world-space UI panels against a small data root that the fixture rebuilds for each
 * test. A test usually gets its panel from MakePanel, which initialises it over the shared owner
 * entity, and can look it up in the panel manager under the hash of its name. Updates are driven
 * by calling the manager's callback by hand. The manager, file system, shaders and movie registry
 * are global, so TearDown empties them before the next test.
 */
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanel.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"

#include "Platform/Engine/IVisRenderLoop_cl.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMeshBufferObject_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformTexture.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kVisibility = 1000.0f;

// Keeps the entry constant of the last render hook it receives; 0 means none arrived. The downcast
// is unchecked, so attach it to OnRenderHook and to no other callback.
class HookWatcher : public IVisCallbackHandler_cl
{
public:
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        entry = static_cast<VisRenderHookDataObject_cl*>(data)->m_iEntryConst;
    }
    uint32_t entry = 0;
};

class WorldPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Earlier directories go first so that lookups resolve in this test's temporary root. The
        // files below must exist before CreateEntity asks for the model.
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        root.Write("Models/Orc.model", "bbox -10 -10 0 10 10 100\n");
        root.Write("shaders/GameSystem.ShaderLib", "effect Texture3DHorizontalEffect\n");
        root.Write("Ring.dds", "");
        SystemOption::GetInstance().SetObjectVisibilityValue(kVisibility);
        ScaleformMovieScript ring;
        ring.Clip("ring").Define("ring", "SetProgressCircle");
        VScaleformManager::GlobalManager().RegisterMovieScript("MonsterRing.gfx", ring);
        VScaleformManager::GlobalManager().RegisterMovieScript("Other.gfx", ScaleformMovieScript().Clip("other"));
        // The distances in the visibility cases are measured from here; the owner starts 100 away,
        // well inside the limit of 1000.
        VisRenderContext_cl::GetMainRenderContext()->GetCamera()->SetPosition(hkvVec3());
        owner = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(100, 0, 0), "Models/Orc.model");
    }
    void TearDown() override
    {
        // Panels follow the owner entity, so they are cleared while it still exists.
        manager.Clear();
        Vision::Game.RemoveAllEntities();
        Vision::Shaders.UnloadAll();
        UIRuntime::Testing::Reset();
        Vision::File.RemoveAllDataDirectories();
    }

    // The tests do not delete the returned panel; it stays registered until RemovePanelsOf or
    // Clear. The result of Init is dropped, so a test that needs it calls Init itself.
    VUserInterfaceScaleformPanel* MakePanel(const char* name, const char* movie = "MonsterRing.gfx")
    {
        auto* panel = new VUserInterfaceScaleformPanel(movie);
        panel->Init(name, owner, hkvVec3(0, 0, 120));
        return panel;
    }

    // The cast is unchecked: use this for a panel playing a movie, not for one made from a plain
    // texture such as Ring.dds.
    VScaleformMovieInstance* MovieOf(const VUserInterfaceScaleformPanel& panel) const
    {
        return static_cast<VScaleformTexture*>(panel.GetTexture())->GetMovieInstance();
    }

    Testing::TempDir root;
    VUserInterfaceScaleformPanelManager& manager = VUserInterfaceScaleformPanelManager::GetInstance();
    VisBaseEntity_cl* owner = nullptr;
};

TEST_F(WorldPanelTest, InitPlaysTheMovieIntoATextureOnAQuad)
{
    VUserInterfaceScaleformPanel* panel = MakePanel("Ring");
    EXPECT_EQ(manager.Find(static_cast<int32_t>(VHashString::GetHash("Ring"))), panel);
    auto* texture = dynamic_cast<VScaleformTexture*>(panel->GetTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetResourceFlags() & 0x500u, 0x500u);
    ASSERT_NE(panel->GetMeshBuffer(), nullptr);
    EXPECT_EQ(panel->GetMeshBuffer()->GetVertexCount(), 4);
    EXPECT_EQ(panel->GetMeshBuffer()->GetVertexStride(), 20);
    EXPECT_EQ(panel->GetMeshBuffer()->GetChannelTexture(15), texture);
    ASSERT_NE(panel->GetMeshBuffer()->GetDefaultTechnique(), nullptr);
    const VisMeshBufferObject_cl* quad = panel->GetMeshObject();
    ASSERT_NE(quad, nullptr);
    // Compares addresses, not contents: the quad points at the panel's own parameter array, so
    // that array must outlive the quad's use of it.
    EXPECT_EQ(quad->GetUserData(), panel->GetDisplayParameters().data());
    EXPECT_EQ(quad->GetOrder(), 0x80000u);
    EXPECT_EQ(panel->GetDisplayParameters(),
              (VUserInterfaceScaleformPanel::DisplayParameters{200, 200, 1, kVisibility, 1, 10}));

    HookWatcher hook;
    // The watcher lives on the stack, so it is detached below before a fatal assertion can leave
    // the test.
    Vision::Callbacks.OnRenderHook += &hook;
    Vision::RenderLoopHelper.TakeCalls();
    texture->GetRenderContext()->GetRenderLoop()->OnDoRenderLoop(nullptr);
    Vision::Callbacks.OnRenderHook -= &hook;
    const std::vector<VisRenderCall> calls = Vision::RenderLoopHelper.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "Clear");
    EXPECT_EQ(calls[1].what, "Quad");
    EXPECT_EQ(hook.entry, 0x400000u);
}

// Ring.dds gives no movie, so Init returns false and there is no quad. The panel is registered all
// the same, which lets TearDown clear it.
TEST_F(WorldPanelTest, APanelWithoutAMovieTextureStaysInTheManagerAndDoesNothing)
{
    auto* panel = new VUserInterfaceScaleformPanel("Ring.dds");
    EXPECT_FALSE(panel->Init("Plain", owner, hkvVec3()));
    EXPECT_EQ(panel->GetMeshObject(), nullptr);
    EXPECT_EQ(manager.Find(panel->GetKey()), panel);
    EXPECT_TRUE(panel->Update(0.1f));
    int32_t values[] = {1, 2};
    EXPECT_FALSE(panel->CallMovieFunction("SetProgressCircle", values, 2));
}

// The cases run in order on one panel and one owner. The third shows that a hidden quad comes
// back; the last removes the model and nothing restores it, so a case that needs a model must come
// earlier.
TEST_F(WorldPanelTest, PanelsShowWithinTheVisibilityDistanceOfAnOwnerWithAModel)
{
    VUserInterfaceScaleformPanel* panel = MakePanel("Ring");
    VisMeshBufferObject_cl* quad = panel->GetMeshObject();
    struct Case
    {
        hkvVec3 ownerAt;
        bool model;
        uint32_t mask;
    };
    const Case cases[] = {
        {{900, 400, 0}, true, 0xFFFFFFFFu}, // 984.9 away
        {{900, 500, 0}, true, 0u},          // 1029.6 away
        {{100, 0, 0}, true, 0xFFFFFFFFu},   // back within the distance
        {{100, 0, 0}, false, 0u},           // near, but without a model
    };
    for (const Case& c : cases)
    {
        owner->SetPosition(c.ownerAt);
        if (!c.model) owner->SetMesh(static_cast<VDynamicMesh*>(nullptr));
        manager.OnHandleCallback(nullptr);
        EXPECT_EQ(quad->GetVisibleBitmask(), c.mask);
        // The position is checked for a shown quad alone: an owner at (900, 400, 0) puts it at
        // (900, 400, 120).
        if (c.mask)
        {
            EXPECT_EQ(quad->GetPosition(), c.ownerAt + hkvVec3(0, 0, 120));
        }
    }
}

TEST_F(WorldPanelTest, HidingPausesTheMovieAndFreezesTheQuad)
{
    VUserInterfaceScaleformPanel* panel = MakePanel("Ring");
    panel->SetVisible(false);
    EXPECT_FALSE(MovieOf(*panel)->IsVisible());
    EXPECT_TRUE(MovieOf(*panel)->IsPaused());
    // At 5000 the owner is past the limit, so an update would set the mask to 0. The mask staying
    // full shows that a hidden panel's quad is left alone.
    owner->SetPosition(hkvVec3(5000, 0, 0));
    manager.OnHandleCallback(nullptr);
    EXPECT_EQ(panel->GetMeshObject()->GetVisibleBitmask(), 0xFFFFFFFFu) << "left as it was";
    panel->SetVisible(true);
    EXPECT_FALSE(MovieOf(*panel)->IsPaused());
}

// A panel cannot call into its movie until the movie has called out once, because that call
// carries the clip to invoke on. The steps cover the state before it, a call from another movie,
// the right call, and a second one that must not replace the handle.
TEST_F(WorldPanelTest, TheMovieHandleIsTheFirstArgumentOfTheMoviesFirstCall)
{
    VUserInterfaceScaleformPanel* panel = MakePanel("Ring");
    const int32_t values[] = {30, 100};
    EXPECT_FALSE(panel->CallMovieFunction("SetProgressCircle", values, 2)) << "no call from the movie yet";

    VScaleformMovieInstance* other = VScaleformManager::GlobalManager().LoadMovie("Other.gfx");
    other->CallExternal("onLoad", {ClipArg("other")});
    EXPECT_TRUE(panel->IsWaitingForMovie()) << "another movie's call";
    MovieOf(*panel)->CallExternal("onLoad", {ClipArg("ring")});
    EXPECT_FALSE(panel->IsWaitingForMovie());
    MovieOf(*panel)->CallExternal("onLoad", {ClipArg("other")});
    MovieOf(*panel)->ClearCallLog();
    EXPECT_TRUE(panel->CallMovieFunction("SetProgressCircle", values, 2));
    // The integers 30 and 100 reach the clip as doubles, in the order they were passed.
    EXPECT_EQ(MovieOf(*panel)->InvocationsOn("ring"),
              (std::vector<ScaleformInvocation>{{"SetProgressCircle", {30.0, 100.0}}}));
}

// Both panels named B share one key, and removing it has to take both: four panels become two.
TEST_F(WorldPanelTest, PanelsAreFoundAndRemovedByKey)
{
    VUserInterfaceScaleformPanel* a = MakePanel("A");
    MakePanel("B");
    MakePanel("B");
    VUserInterfaceScaleformPanel* c = MakePanel("C");
    const int32_t keyB = static_cast<int32_t>(VHashString::GetHash("B"));
    manager.RemovePanelsOf(keyB);
    EXPECT_EQ(manager.GetPanelCount(), 2);
    EXPECT_EQ(manager.Find(keyB), nullptr);
    EXPECT_EQ(manager.Find(a->GetKey()), a);
    EXPECT_EQ(manager.Find(c->GetKey()), c);
    manager.Clear();
    EXPECT_EQ(manager.GetPanelCount(), 0);
}
} // namespace
