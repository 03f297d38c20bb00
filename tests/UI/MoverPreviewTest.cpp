/*
 * Checks the component that renders a character or a piece of furniture into a texture shown by a
 * Scaleform movie. The fixture puts small models and shader libraries into a temporary directory
 * and loads a sample movie; Open then creates the preview, and the tests hand it a mover or batch
 * object. Camera tests compare positions worked out from the model's height or the furniture's
 * row, while drawing tests render a frame and read the render loop's recorded calls. The engine's
 * managers are global, so the fixture resets them at both ends, destroying the preview before the
 * entities and contexts it works with.
 */
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Widgets/VUIFakeHDRManager.h"
#include "GameClient/UI/Widgets/VUIFakeHDRPostProcess.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include "Platform/GamePlugin/CItem.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/TempDir.h"
#include "tests/Support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
constexpr float kFovX = 90.0f;
constexpr float kFovY = 60.0f; // tan(30 degrees) = 0.57735
// Movers stand here at height 0, so a camera's z is also its height above their feet.
const hkvVec3 kParking(-10000.0f, -10000.0f, 0.0f);

class MoverPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetWidgetEnvironment() = WidgetEnvironment{};
        UIManager::GetInstance().SetRenderLoopLock(0);
        // Leaves the temporary directory as the single place the engine finds the files written
        // below.
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // The two heights, 180 and 90, drive the framing. The surface effects drive the glow: a
        // GlowToonEffect surface is collected for it, a Toon surface is not.
        root.Write("Models/Tall.model", "bbox -20 -20 0 20 20 180\nsurface body GlowToonEffect\n");
        root.Write("Models/Short.model", "bbox -10 -10 0 10 10 90\nsurface body Toon\n");
        root.Write("shaders/QMCellShading.ShaderLib", "effect GlowToonEffect\n");
        root.Write(
            "Shaders/PostProcess.ShaderLib",
            "effect Blur\neffect GlowDownsample4x4\neffect GlowDownsample2x2\neffect PositionTextureEmulateBilinear\n");
        Testing::RegisterSampleMovie("equip.gfx", "equip");
        movie = VScaleformManager::GlobalManager().LoadMovie("equip.gfx");
        // TakeCalls hands over the recorded calls and empties the record. The result is dropped
        // here so that a test starts from nothing.
        Vision::RenderLoopHelper.TakeCalls();
    }

    void TearDown() override
    {
        // Goes first because the preview still refers to a mover and to its render contexts, which
        // the next lines remove.
        preview.reset();
        Vision::Game.RemoveAllEntities();
        Vision::Contexts.RemoveAllContexts();
        Vision::Shaders.UnloadAll();
        VPrefabManager::GlobalManager().UnloadAll();
        Vision::RenderLoopHelper.SetLightGrid(nullptr);
        Vision::RenderLoopHelper.TakeCalls();
        UIRuntime::Testing::Reset();
        Vision::File.RemoveAllDataDirectories();
        GetWidgetEnvironment() = WidgetEnvironment{};
    }

    // The engine owns the entity and TearDown removes it, so the pointer must not be deleted.
    // Instant turning lets the yaw be read right after Rotate, without frames in between.
    CMoverEx* MakeMover(uint32_t id, const char* model)
    {
        auto* mover = static_cast<CMoverEx*>(Vision::Game.CreateEntity("CMoverEx", kParking, model));
        mover->InitialObjectInfo(id, 0, "preview");
        mover->Turn().SetInstantTurn(1);
        return mover;
    }

    // Opening again replaces the previous preview, so a reference from an earlier call is no
    // longer valid. EXPECT is used because a fatal ASSERT can't return from a function with a
    // result.
    MoverPreviewComponent& Open(int32_t width = 429, int32_t height = 532, bool glow = true)
    {
        preview = std::make_unique<MoverPreviewComponent>();
        EXPECT_TRUE(preview->Initialize(movie, "equip_preview", width, height, kFovX, kFovY, glow));
        return *preview;
    }

    hkvVec3 CameraPosition() const { return preview->GetCamera()->GetPosition(); }

    Testing::TempDir root;
    VScaleformMovieInstance* movie = nullptr;
    std::unique_ptr<MoverPreviewComponent> preview;
};

// The preview's camera is placed to the hundredth.
void ExpectPlacedNear(const hkvVec3& actual, const hkvVec3& expected)
{
    Testing::ExpectNear(actual, expected, 0.01f);
}

TEST_F(MoverPreviewTest, StandingCharactersOfTwoSizesAreFramedByTheirHeight)
{
    struct Case
    {
        const char* model;
        // A negative factor selects the default of 1.75. For the tall model that gives 0.25 + 0.25
        // x 1.75 = 0.6875, and 0.6875 x 180 / 0.57735 is about 214.3 units; the short one at 1.4
        // gives 0.6 x 90 / 0.57735, about 93.5.
        float distanceFactor;
        float expectedDistance; // camera distance in front of the character
        float expectedHeight;   // camera height above its feet
    };
    // near = 0.25 h / t, far = 0.5 h / t; camera = near + (far - near) x factor, raised by h x 0.5.
    const Case cases[] = {
        {"Models/Tall.model", -1.0f, 0.6875f * 180.0f / 0.577350f, 90.0f}, // default factor 1.75
        {"Models/Short.model", 1.4f, 0.6f * 90.0f / 0.577350f, 45.0f},     // the cash shop's factor
    };
    Open();
    uint32_t id = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.model);
        CMoverEx* mover = MakeMover(id++, c.model);
        preview->SetMover(mover, 0, c.distanceFactor);
        preview->Update(0.016f);
        // The camera stands on the negative y side of the character and looks along positive y, so
        // the distance is subtracted.
        ExpectPlacedNear(CameraPosition(), kParking + hkvVec3(0.0f, -c.expectedDistance, c.expectedHeight));
        EXPECT_TRUE(preview->GetCamera()->GetDirection().isEqual(hkvVec3(0, 1, 0), 1e-5f));
        EXPECT_EQ(mover->Display().IsPreviewModel(), 1);
    }
}

TEST_F(MoverPreviewTest, TheSameMoverAgainChangesNothingAndNullKeepsTheCamera)
{
    Open();
    CMoverEx* mover = MakeMover(7, "Models/Tall.model");
    preview->SetMover(mover, 0, 2.0f);
    // Another mode and factor for the mover already shown: both are ignored, so a caller can't use
    // SetMover to change the view of the same character.
    preview->SetMover(mover, 1, 1.0f);
    EXPECT_EQ(preview->GetCameraMode(), 0);
    EXPECT_EQ(preview->GetDistanceFactor(), 2.0f);
    preview->Update(0.0f);
    const hkvVec3 before = CameraPosition();
    // Null lets go of the mover and ends readiness, but the camera stays where the last Update put
    // it.
    preview->SetMover(nullptr, 0, -1.0f);
    EXPECT_EQ(preview->GetMover(), nullptr);
    EXPECT_EQ(CameraPosition(), before);
    EXPECT_FALSE(preview->IsReady());
}

TEST_F(MoverPreviewTest, ZoomAndRotateMoveTheStandingViewWithinTheirLimits)
{
    Open();
    CMoverEx* mover = MakeMover(1, "Models/Tall.model");
    preview->SetMover(mover, 0, -1.0f);
    // A large downward drag, far more than the height allows, stops at the lower limit of 0.1.
    // With a model of 180 the camera then stands at 0.1 x 180 = 18.
    preview->Zoom(-18.0f * 30.0f, 0.0f);
    EXPECT_FLOAT_EQ(preview->GetHeightFactor(), 0.1f);
    EXPECT_NEAR(CameraPosition().z, 18.0f, 1e-3f) << "zoom places the camera with the height term";
    preview->Update(0.0f);
    // Update itself moves the height factor on from the limit, from 0.1 to 0.11, even with a time
    // step of 0.
    EXPECT_FLOAT_EQ(preview->GetHeightFactor(), 0.11f);
    preview->Zoom(0.0f, 5.0f);
    // The default 1.75 plus 5 would be 6.75; the distance factor is held at 2.5.
    EXPECT_FLOAT_EQ(preview->GetDistanceFactor(), 2.5f);

    preview->Rotate(18.0f);
    preview->Rotate(18.0f);
    // Rotation adds up: two steps of 18 degrees make 36.
    EXPECT_NEAR(mover->GetYaw(), 36.0f, 1e-4f);
}

TEST_F(MoverPreviewTest, TheCloseViewIsFixed)
{
    Open();
    CMoverEx* mover = MakeMover(1, "Models/Tall.model");
    preview->SetMover(mover, 1, -1.0f);
    // Mode 1 takes no account of the model's height: 70 in front and 70 up. The direction (0, 80,
    // -70) leads from there to a point 10 units behind the character's position, at foot level.
    const hkvVec3 camera = kParking + hkvVec3(0.0f, -70.0f, 70.0f);
    ExpectPlacedNear(CameraPosition(), camera);
    EXPECT_TRUE(preview->GetCamera()->GetDirection().isEqual(hkvVec3(0, 80, -70).getNormalized(), 1e-5f));
    EXPECT_FLOAT_EQ(preview->GetDistanceFactor(), 1.3f);
    // In the close view rotating, zooming and updating all leave the camera in place, and the
    // character keeps its yaw of 0.
    preview->Rotate(30.0f);
    preview->Zoom(10.0f, 1.0f);
    preview->Update(0.0f);
    ExpectPlacedNear(CameraPosition(), camera);
    EXPECT_EQ(mover->GetYaw(), 0.0f);
}

TEST_F(MoverPreviewTest, FurnitureIsFramedFromItsRowAtThirtyDegrees)
{
    Open(358, 244, false);
    // A flat box of 30 by 40 has a diagonal of 50, so the quarter used for raising it is 12.5.
    root.Write("Chair.model", "bbox 0 0 0 30 40 0\n");
    CBatchObject chair;
    chair.Create(0, "Chair");
    chair.SetPosition(kParking);
    tb_Myroom_Furniture row;
    row.category = 1; // not standing on the floor: raised by a quarter of the diagonal (50)
    row.previewFarDistance = 200;
    row.previewNearDistance = 100;
    preview->SetMover(nullptr, 0, -1.0f);
    preview->SetBatchObject(&chair, 3);
    preview->Setup(0.0f, 3, &row, -1.0f);
    // 0.5235988 is 30 degrees in radians. At the far distance of 200 the camera sits cos 30 x 200,
    // about 173.2, in front and sin 30 x 200 = 100 up, plus the 12.5, and looks at the point 12.5
    // above the object's position.
    const hkvVec3 far(0.0f, -std::cos(0.5235988f) * 200.0f, 100.0f + 12.5f);
    ExpectPlacedNear(preview->GetFarOffset(), far);
    ExpectPlacedNear(CameraPosition(), kParking + far);
    EXPECT_TRUE(preview->GetCamera()->GetDirection().isEqual((hkvVec3(0, 0, 12.5f) - far).getNormalized(), 1e-5f));

    preview->Setup(0.0f, 2, nullptr, -1.0f);
    EXPECT_EQ(preview->GetCameraMode(), 2);
    ExpectPlacedNear(CameraPosition(), kParking + far); // without a row only the mode changes
}

TEST_F(MoverPreviewTest, TheTargetIsShownByTheMovieAndRenderedAtItsPriority)
{
    // Set before Open, because the render targets take their sample count when they are created.
    // The setting is global and goes back to 0 below.
    Vision::Contexts.SetRendererNodeMultisampling(2);
    Open(1200, 1080);
    VisRenderableTexture_cl* colour = preview->GetColourTarget();
    EXPECT_EQ(colour->GetTextureWidth(), 1200);
    EXPECT_EQ(colour->GetConfig().m_iMultiSampling, 4);
    EXPECT_STREQ(colour->GetFilename(), "<MoverPreviewComponent>");
    EXPECT_STREQ(preview->GetDepthStencilTarget()->GetFilename(), "<MoverPreviewComponent_ds>");
    EXPECT_TRUE(preview->GetDepthStencilTarget()->GetConfig().m_bIsDepthStencilTarget);
    EXPECT_EQ(movie->GetImage("equip_preview"), colour);
    EXPECT_EQ(movie->GetImageRefreshCount(), 1);
    EXPECT_EQ(preview->GetRenderContext()->GetPriority(), 100000.0f);
    EXPECT_TRUE(Vision::Contexts.IsRegistered(preview->GetRenderContext()));
    Vision::Contexts.SetRendererNodeMultisampling(0);

    MoverPreviewComponent missing;
    // The movie has no image of this name, so Initialize fails, and handing the component a mover
    // afterwards doesn't make it ready.
    EXPECT_FALSE(missing.Initialize(movie, "cashshop_preview", 1200, 1080, kFovX, kFovY, false));
    missing.SetMover(MakeMover(2, "Models/Tall.model"), 0, -1.0f);
    EXPECT_FALSE(missing.IsReady());
    preview.reset();
    // The failed component is still alive here, so a count of 0 also shows that it left no context
    // registered.
    EXPECT_EQ(Vision::Contexts.GetContextCount(), 0) << "the destroyed preview leaves the engine's contexts";
}

TEST_F(MoverPreviewTest, AFrameDrawsTheBackgroundThenTheMoverUnlessLockedOrLoading)
{
    root.Write("Room.vprefab", "entity VisBaseEntity_cl Models/Short.model 0 0 0\n");
    Open();
    preview->LoadPrefab("Room.vprefab", kParking);
    // The same prefab at the same place a second time. The room is still expected just once in the
    // frame's calls.
    preview->LoadPrefab("Room.vprefab", kParking);
    // 5 lies beyond the loaded backgrounds, and the selection ends up at 0.
    preview->SelectCamera(5);
    EXPECT_EQ(preview->GetSelectedBackground(), 0);
    auto* room = static_cast<VisBaseEntity_cl*>(preview->GetBackground(0)->m_Instances[0]);
    CMoverEx* mover = MakeMover(1, "Models/Tall.model");
    VisBaseEntity_cl* sword = Vision::Game.CreateEntity("VisBaseEntity_cl", kParking, "Models/Short.model");
    mover->AttachEntity(3, sword);
    preview->SetMover(mover, 0, -1.0f);
    preview->BeginRender();

    Vision::Contexts.RenderFrame();
    // Keeps the calls of one context, because the glow passes record theirs in the same list.
    auto drawn = [](const std::vector<VisRenderCall>& calls, VisRenderContext_cl* context)
    {
        std::vector<std::pair<std::string, const void*>> out;
        for (const VisRenderCall& call : calls)
            if (call.context == context) out.emplace_back(call.what, call.object);
        return out;
    };
    using Drawn = std::vector<std::pair<std::string, const void*>>;
    // Order matters here: the clear, then the background, then the attached sword ahead of the
    // mover that carries it.
    EXPECT_EQ(drawn(Vision::RenderLoopHelper.TakeCalls(), preview->GetRenderContext()),
              (Drawn{{"Clear", nullptr}, {"Entity", room}, {"Entity", sword}, {"Entity", mover}}));

    // While the lock is set a frame records nothing for the preview, not even the clear. The
    // previous TakeCalls emptied the record, so nothing older can show up.
    UIManager::GetInstance().SetRenderLoopLock(1);
    Vision::Contexts.RenderFrame();
    EXPECT_TRUE(drawn(Vision::RenderLoopHelper.TakeCalls(), preview->GetRenderContext()).empty());
    UIManager::GetInstance().SetRenderLoopLock(0);
}

// A player whose bed holds an equipment load back is not drawn (the background still is) until it gets up.
TEST_F(MoverPreviewTest, APlayerWhoseFurnitureHoldsALoadBackIsDrawnOnlyOnceItGetsUp)
{
    constexpr uint32_t kBedItem = 11;
    constexpr uint32_t kBedFurniture = 101;
    // Ties the guest to the bed: the item is placed under this serial, and the guest's used room
    // item id is set to the same number.
    constexpr int64_t kBedSerial = 9;
    constexpr uint32_t kSword = 200100;
    Testing::CharacterTableRows rows = Testing::WeaponItemRows(kSword);
    tb_Item bed;
    bed.id = kBedItem;
    bed.furnitureId = kBedFurniture;
    rows.items.push_back(bed);
    tb_Myroom_Furniture hiding;
    hiding.id = kBedFurniture;
    hiding.hideEquipment = 1;
    rows.furniture.push_back(hiding);
    Testing::CharacterTables tables{rows};
    // Registered again after the tables are set up, so that the guest's model can still be found
    // under root.
    Vision::File.AddDataDirectory(root.Path());
    CObjectMng objects;
    Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
    Testing::MakeLocalPlayer(objects, 7, "me").MyRoom().SetLayoutCount(1);
    // The layout has to be applied before the placement layer is fetched; the bed can't be placed
    // without that layer.
    play.ApplyMyRoomLayout();
    CBatchLayer* layer = play.GetPlacementLayer();
    ASSERT_NE(layer, nullptr);
    layer->PlaceItem(kBedSerial, kBedItem, 0, 0);

    Open();
    auto* guest = static_cast<CPlayer*>(Vision::Game.CreateEntity("CPlayer", kParking, "Models/Tall.model"));
    guest->InitPlayer(42, u"Guest", 1);
    const CItem sword(0, kSword, 0, 77);
    ASSERT_TRUE(guest->EquipChange(&sword, 0, 0));
    guest->FurnitureUse().SetUsedRoomItemId(static_cast<uint64_t>(kBedSerial));
    preview->SetMover(guest, 0, -1.0f);
    preview->BeginRender();
    // Renders one frame and takes its calls, so each use reports its own frame alone. The clear is
    // checked too, since a preview that didn't render at all would also show no guest.
    auto guestDrawn = [&]
    {
        Vision::Contexts.RenderFrame();
        bool clear = false, drawnGuest = false;
        for (const VisRenderCall& call : Vision::RenderLoopHelper.TakeCalls())
            if (call.context == preview->GetRenderContext())
            {
                clear = clear || call.what == "Clear";
                drawnGuest = drawnGuest || (call.what == "Entity" && call.object == guest);
            }
        EXPECT_TRUE(clear) << "the preview itself is drawn";
        return drawnGuest;
    };
    // Lying in the bed with a sword equipped isn't enough to hide the guest; nothing is waiting to
    // load yet.
    EXPECT_TRUE(guestDrawn());
    guest->GetDynamicLoadingSet().LoadEquip(0, kSword, 78, 1);
    EXPECT_FALSE(guestDrawn()) << "held back by the bed";
    // Getting up ends the hold of the bed's hideEquipment row on the load, and the guest is drawn
    // again in the next frame.
    guest->ReleaseUsedFurniture(layer, static_cast<uint32_t>(kBedSerial), 0, hkvVec3(), 0.0f);
    EXPECT_TRUE(guestDrawn());

    // The preview goes while its guest still exists, then the placed bed and the local player, and
    // the scene last because the layer was taken from it.
    preview.reset();
    layer->ClearPlacedObjects();
    objects.DestroyMyPlayer();
    Testing::CurrentPlayScene::End();
}

TEST_F(MoverPreviewTest, GlowCollectsGlowingEntitiesAndComposesAboveThePreview)
{
    Open(429, 532);
    CMoverEx* mover = MakeMover(1, "Models/Tall.model");
    preview->SetMover(mover, 0, -1.0f);
    preview->BeginRender();
    VUIFakeHDRManager& glow = *preview->GetGlowManager();
    VUIFakeHDRPostProcess& post = *glow.GetPostProcess();
    // A quarter of the size rounded down to a multiple of 4: 429 / 4 = 107 becomes 104, and 532 /
    // 4 = 133 becomes 132.
    EXPECT_EQ(post.GetSmallWidth(), 104);
    EXPECT_EQ(post.GetSmallHeight(), 132);
    // Contexts with a higher priority render later: the preview at 100000, then the glow pass at
    // 10001990, then the composition at 10002000 into the preview's own colour target.
    EXPECT_EQ(post.GetTargetContext()->GetPriority(), 10002000.0f);
    EXPECT_EQ(post.GetGlowContext()->GetPriority(), 10001990.0f);
    EXPECT_EQ(post.GetTargetContext()->GetRenderTarget(0), preview->GetColourTarget());
    EXPECT_TRUE(post.IsValid());

    Vision::Contexts.RenderFrame();
    const std::vector<VisRenderCall> calls = Vision::RenderLoopHelper.TakeCalls();
    ASSERT_EQ(glow.GetGlowEntities().size(), 1u);
    EXPECT_EQ(glow.GetGlowEntities()[0], mover);
    EXPECT_FALSE(glow.AddGlowEntity(mover)) << "listed once per frame";
    VisBaseEntity_cl* plain = Vision::Game.CreateEntity("VisBaseEntity_cl", kParking, "Models/Short.model");
    // The return value doesn't mean the entity was listed. A repeated entity gives false, while
    // one without a glowing surface gives true and still leaves the list at one.
    EXPECT_TRUE(glow.AddGlowEntity(plain));
    EXPECT_EQ(glow.GetGlowEntities().size(), 1u) << "no glowing surface";

    // preview (100000), glow pass, then the downsample, ten blur pairs and the composite.
    size_t preview_calls = 0, glowDraws = 0, masks = 0;
    for (const VisRenderCall& call : calls)
    {
        preview_calls += call.context == preview->GetRenderContext();
        glowDraws += call.what == "GlowEntity" && call.object == mover;
        masks += call.what == "Mask";
    }
    EXPECT_EQ(glowDraws, 1u);
    // One downsample, ten blur pairs of two masks and one composite: 1 + 20 + 1 = 22.
    EXPECT_EQ(masks, 22u);
    EXPECT_EQ(calls.back().context, post.GetTargetContext());
    EXPECT_EQ(calls.back().object, post.GetMask(3));

    post.SetDownsampleMode(2);
    // Mode 2 halves instead of quartering: 429 / 2 is 214 and 532 / 2 is 266.
    EXPECT_EQ(post.GetSmallWidth(), 214);
    EXPECT_EQ(post.GetSmallHeight(), 266);

    Testing::LogCapture log;
    CDebugLog::GetInstance()->SetNormalLogLv(1);
    // The end of a world switches the glow off and logs it. The component survives this, and the
    // next BeginRender switches the glow on again.
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_FALSE(post.IsActive());
    EXPECT_TRUE(log.Contains("VUIFakeHDRManager Object Remove All ( OnWorldDeInit )"));
    preview->BeginRender();
    EXPECT_TRUE(post.IsActive());
}

TEST_F(MoverPreviewTest, GlowTexturesShrinkByTheDownsampleFactor)
{
    struct Case
    {
        int32_t width, height, smallWidth, smallHeight;
    };
    // The quarter sizes 300 x 270, 89 x 61 and 215 x 121 each drop to the next multiple of 4, as
    // in 270 to 268 and 215 to 212.
    for (const Case& c : {Case{1200, 1080, 300, 268}, Case{358, 244, 88, 60}, Case{860, 484, 212, 120}})
    {
        Open(c.width, c.height);
        preview->BeginRender();
        EXPECT_EQ(preview->GetGlowManager()->GetPostProcess()->GetSmallWidth(), c.smallWidth);
        EXPECT_EQ(preview->GetGlowManager()->GetPostProcess()->GetSmallHeight(), c.smallHeight);
        preview->EndRender();
    }
}

TEST_F(MoverPreviewTest, LivePreviewsAreCountedAndForceOutlines)
{
    // Cleared first, so that finding it set inside the block proves that constructing a preview
    // sets it; no Initialize is needed for that.
    CMover::m_bOutlineForcedRendering = false;
    // The count is static and shared by all previews, so the test compares with the value before
    // and not with zero. Leaving the block destroys the preview and brings the count back.
    const int32_t before = MoverPreviewComponent::GetLivePreviewCount();
    {
        MoverPreviewComponent one;
        EXPECT_EQ(MoverPreviewComponent::GetLivePreviewCount(), before + 1);
        EXPECT_TRUE(CMover::m_bOutlineForcedRendering);
    }
    EXPECT_EQ(MoverPreviewComponent::GetLivePreviewCount(), before);
}
} // namespace
