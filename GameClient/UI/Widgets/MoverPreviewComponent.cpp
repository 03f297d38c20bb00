/*
 * Renders a character or a placed object into an off-screen texture that replaces a named image in
 * a movie. Initialize makes the targets, camera and context and ties them to the movie; SetMover
 * or SetBatchObject then picks the subject and frames it through Setup by camera mode. Each Update
 * applies the held keys, limits the zoom factors and places the camera between a near and a far
 * offset, and RenderFrame draws the background, the object and the mover under the preview's own
 * light grid. BeginRender and EndRender bracket the drawing and save and restore the helper's
 * grid.
 */
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Widgets/MoverPreviewRenderLoop.h"
#include "GameClient/UI/Widgets/VUIFakeHDRManager.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VLightGrid_cl.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"
#include "Platform/Engine/VisionVisibilityCollector_cl.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Engine values of the render set-up.
constexpr int32_t kColourFormat = 2;
constexpr int32_t kDepthStencilFormat = 68;
constexpr uint32_t kRenderFlags = 525830u;
constexpr float kNearClip = 5.0f;
constexpr float kFarClip = 30000.0f;
constexpr float kLightGridExtent = 1000.0f;

// Standing characters (mode 0) are framed by their height; the close view (mode 1) is fixed; modes 2 and 3
// frame furniture from its row's distances at a 30 degree angle.
constexpr float kStandingDistanceDefault = 1.75f;
constexpr float kCloseViewDistanceDefault = 1.3f;
constexpr float kFurnitureDistanceDefault = 1.0f;
constexpr float kFurnitureAngle = 30.0f;
// Height factor per unit of height delta: a height key held for one second adds 200 × 0.002 = 0.4.
constexpr float kHeightStep = 0.002f;
// What a held preview key does in a second: the turn in degrees, the camera's distance and height steps.
constexpr float kKeyTurnPerSecond = 180.0f;
constexpr float kKeyDistancePerSecond = 1.0f;
constexpr float kKeyHeightPerSecond = 200.0f;

// Components alive at the moment, shared by all of them: the constructor raises it and the
// destructor lowers it.
int32_t g_livePreviews = 0;

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The pointer is cleared before the release, so a second call on the same member does nothing.
template <class T> void ReleaseRef(T*& object)
{
    if (object) std::exchange(object, nullptr)->Release();
}

// Takes a reference of the component's own, to be given back through ReleaseRef; null passes
// straight through.
template <class T> T* HoldRef(T* object)
{
    if (object) object->AddRef();
    return object;
}

// The furniture row's preview columns: its kind and the far and near camera distances.
struct FurnitureFrame
{
    int32_t kind = 0;
    uint32_t farDistance = 0;
    uint32_t nearDistance = 0;
};

FurnitureFrame ReadFurnitureFrame(const tb_Myroom_Furniture& row)
{
    return {static_cast<int32_t>(row.category), row.previewFarDistance, row.previewNearDistance};
}

// SetupFurniture neither lifts the camera nor its aim for kinds 2 to 5.
bool IsFloorStandingKind(int32_t kind)
{
    return kind >= 2 && kind <= 5;
}
} // namespace

// The instance info is owned here, and its object list is what the drawing and the component's
// destructor walk.
struct MoverPreviewComponent::Background
{
    VPrefab* prefab = nullptr;
    std::unique_ptr<VPrefabInstanceInfo> instance;
};

MoverPreviewComponent::MoverPreviewComponent(int32_t componentId, int32_t componentFlags)
    : IVObjectComponent(componentId, componentFlags), m_glowManager(std::make_unique<VUIFakeHDRManager>())
{
    ++g_livePreviews;
    CMover::m_bOutlineForcedRendering = g_livePreviews > 0;
}

MoverPreviewComponent::~MoverPreviewComponent()
{
    // The context's render loop points back at this component, so it is taken out before the
    // backgrounds and light grids that a frame uses go away.
    ReleaseRenderTarget();
    --g_livePreviews;
    for (const auto& background : m_backgrounds)
    {
        for (VisTypedEngineObject_cl* object : background->instance->m_Instances)
        {
            if (object->IsOfType(VisBaseEntity_cl::GetClassTypeId()))
                Vision::Game.RemoveEntity(static_cast<VisBaseEntity_cl*>(object));
        }
    }
    m_glowManager.reset();
    ReleaseRef(m_previewLightGrid);
    // A saved grid still held here is released without being set back; EndRender has to run before
    // the destructor for that.
    ReleaseRef(m_savedLightGrid);
}

int32_t MoverPreviewComponent::GetLivePreviewCount()
{
    return g_livePreviews;
}

bool MoverPreviewComponent::Initialize(VScaleformMovieInstance* movie, const char* textureName, int32_t width,
                                       int32_t height, float fovX, float fovY, bool glow)
{
    return Initialize(movie, textureName, width, height, width, height, fovX, fovY, glow);
}

// The second pair of sizes is ignored; the shorter overload passes the same width and height
// twice.
bool MoverPreviewComponent::Initialize(VScaleformMovieInstance* movie, const char* textureName, int32_t width,
                                       int32_t height, int32_t, int32_t, float fovX, float fovY, bool glow)
{
    m_movie = movie;
    m_textureName = textureName;
    m_glow = glow;
    CreateLightGrid();
    // The colours are worked out once here and handed to the render helper for every entity that
    // is drawn.
    VLightGrid_cl::GetDirectionalLightColors(m_lightColours.data(), hkvVec3(0, 1, 0), hkvVec3(1, 1, 1),
                                             hkvVec3(1, 1, 1));
    // A preview the movie cannot show keeps no target, so it never becomes ready and renders nothing.
    if (!CreateRenderTarget(width, height, fovX, fovY) || !AttachToMovie())
    {
        ReleaseRenderTarget();
        return false;
    }
    // The glow manager is given the context, targets and camera only now, when they exist and will
    // be kept.
    if (m_glow)
    {
        m_glowManager->SetSource(m_context, m_colourTarget, m_depthTarget);
        m_glowManager->SetCamera(m_camera);
    }
    return true;
}

bool MoverPreviewComponent::IsReady() const
{
    // Update, Rotate and Zoom all test this first, which is why the code behind them can use the
    // camera and assume a batch object when there is no mover.
    return (m_mover || m_batchObject) && m_camera && m_colourTarget && m_depthTarget && m_context;
}

void MoverPreviewComponent::CreateLightGrid()
{
    // Letting go of an earlier grid first allows Initialize to be called again.
    ReleaseRef(m_previewLightGrid);
    const hkvVec3 extent(kLightGridExtent, kLightGridExtent, kLightGridExtent);
    m_previewLightGrid =
        HoldRef(VLightGrid_cl::CreateFullbrightLightGrid(hkvAlignedBBox(-extent, extent), hkvVec3(1.0f, 1.0f, 1.0f)));
}

bool MoverPreviewComponent::CreateRenderTarget(int32_t width, int32_t height, float fovX, float fovY)
{
    ReleaseRenderTarget();
    // The id names the context and both textures: component 7 gives "<7>" and "<7_ds>", while id 0
    // falls back to the class name.
    const VString id =
        GetComponentID() != 0 ? VString().Format("%d", GetComponentID()) : VString("MoverPreviewComponent");
    VisRenderableTextureConfig_t config;
    config.m_iWidth = width;
    config.m_iHeight = height;
    config.m_eFormat = kColourFormat;
    config.m_iMultiSampling = Vision::Contexts.GetRendererNodeSampleCount();
    config.m_bResolveMultiSampling = config.m_iMultiSampling > 0;
    m_colourTarget = HoldRef(VisRenderableTexture_cl::Create(VString().Format("<%s>", id.AsChar()).AsChar(), config));
    // The depth target reuses the colour target's configuration, so its size and sample count
    // match, as targets bound together need.
    config.m_eFormat = kDepthStencilFormat;
    config.m_bRenderTargetOnly = true;
    config.m_bIsDepthStencilTarget = true;
    m_depthTarget = HoldRef(VisRenderableTexture_cl::Create(VString().Format("<%s_ds>", id.AsChar()).AsChar(), config));
    if (!m_colourTarget || !m_depthTarget) return false;

    m_camera = HoldRef(new VisContextCamera_cl);
    m_context =
        HoldRef(new VisRenderContext_cl(m_camera, fovX, fovY, width, height, kNearClip, kFarClip, kRenderFlags));
    m_context->SetName(id.AsChar());
    m_context->SetRenderTarget(0, m_colourTarget);
    m_context->SetDepthStencilTarget(m_depthTarget);
    auto* collector = new VisionVisibilityCollector_cl;
    collector->SetOwnerContext(m_context);
    m_context->SetVisibilityCollector(collector);
    // The loop gets a plain pointer to this component; ReleaseRenderTarget takes the loop off the
    // context again.
    m_context->SetRenderLoop(new MoverPreviewRenderLoop(this));
    m_colourTarget->SetResourceFlag(VResourceFlag::kKeep);
    m_depthTarget->SetResourceFlag(VResourceFlag::kKeep);
    m_context->SetPriority(kRenderPriority);
    // The context is registered last, when its targets, collector, loop and priority are all in
    // place.
    Vision::Contexts.AddContext(m_context);
    return true;
}

void MoverPreviewComponent::ReleaseRenderTarget()
{
    // The loop is detached and the context unregistered before the references go, so the context
    // manager does not keep a context whose targets were dropped. With nothing made, or on a
    // second call, the whole method does nothing.
    if (m_context)
    {
        m_context->SetRenderLoop(nullptr);
        Vision::Contexts.RemoveContext(m_context);
    }
    ReleaseRef(m_context);
    ReleaseRef(m_camera);
    ReleaseRef(m_colourTarget);
    ReleaseRef(m_depthTarget);
}

bool MoverPreviewComponent::AttachToMovie()
{
    // The image is looked up by name before the texture is converted; a movie without that image
    // makes Initialize fail.
    if (!m_movie || !m_movie->HasImageResource(m_textureName.AsStringView())) return false;
    VTextureObject* image = VScaleformManager::GlobalManager().ConvertTexture(m_colourTarget);
    if (!image) return false;
    m_movie->ReplaceImage(m_textureName.AsStringView(), image);
    m_movie->RefreshImages();
    return true;
}

void MoverPreviewComponent::LoadPrefab(const char* path, const hkvVec3& position)
{
    VPrefab* prefab = VPrefabManager::GlobalManager().LoadPrefab(path);
    if (!prefab) return;
    auto instance = std::make_unique<VPrefabInstanceInfo>();
    instance->m_vInstancePos = position;
    // This asks for the list of created objects, which the clean-up, the drawing and the
    // destructor all rely on.
    instance->m_bOutputInstances = true;
    if (!prefab->Instantiate(*instance))
    {
        // A background that is not whole is not shown; what it made so far leaves the game with it.
        for (VisTypedEngineObject_cl* object : instance->m_Instances)
        {
            if (object->IsOfType(VisBaseEntity_cl::GetClassTypeId()))
                Vision::Game.RemoveEntity(static_cast<VisBaseEntity_cl*>(object));
            else
                object->Release();
        }
        return;
    }
    for (VisTypedEngineObject_cl* object : instance->m_Instances)
    {
        if (object->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()))
            static_cast<VAlphaStaticEntity_cl*>(object)->SetFrom(*instance);
    }
    auto background = std::make_unique<Background>();
    background->prefab = prefab;
    background->instance = std::move(instance);
    // Only a prefab that loaded whole gets an entry, so a failed load shifts the index of those
    // after it.
    m_backgrounds.push_back(std::move(background));
}

void MoverPreviewComponent::SelectCamera(int32_t index)
{
    // The index picks which loaded background is drawn. It is checked against the backgrounds
    // present now, so choosing 1 before the second one has loaded gives 0.
    m_selectedBackground = index >= 0 && index < GetBackgroundCount() ? index : 0;
}

const VPrefabInstanceInfo* MoverPreviewComponent::GetBackground(int32_t index) const
{
    return index >= 0 && index < GetBackgroundCount() ? m_backgrounds[static_cast<size_t>(index)]->instance.get()
                                                      : nullptr;
}

void MoverPreviewComponent::SetMover(CMoverEx* mover, int32_t cameraMode, float distanceFactor)
{
    // A mover with the id of the held one changes nothing, neither pointer nor framing, so the
    // user's zoom is kept. Setting null first forces a fresh framing. The test reads the held
    // mover, which must still exist.
    if (mover && m_mover && mover->GetID() == m_mover->GetID()) return;
    m_mover = mover;
    if (!mover) return;
    mover->Display().SetPreviewModel(1);
    // The mover is already stored at this point, which the close view needs to find its target.
    Setup(mover->GetOverheadHeight(), cameraMode, nullptr, distanceFactor);
}

void MoverPreviewComponent::SetBatchObject(CBatchObject* object, int32_t cameraMode)
{
    m_batchObject = object;
    if (!object) return;
    VisBaseEntity_cl* entity = object->GetEntity();
    if (entity && entity->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()))
        static_cast<VAlphaStaticEntity_cl*>(entity)->SetActive_Depth(true);
    // An object without an entity of its own is framed by its main entity. If neither has a mesh
    // with a valid box, the earlier framing stays and the object is only made visible.
    if (!entity) entity = object->GetMainEntity();
    if (entity && entity->HasMesh() && entity->GetMesh()->GetBoundingBox().isValid())
    {
        const hkvAlignedBBox& box = entity->GetMesh()->GetBoundingBox();
        // The height is the entity's z plus its mesh height: at z 100 with a box from -10 to 40 it
        // is 100 + 50 = 150. The -1 selects the mode's default distance.
        Setup(entity->GetPosition().z + (box.m_vMax.z - box.m_vMin.z), cameraMode, nullptr, -1.0f);
    }
    object->SetVisible(true);
}

void MoverPreviewComponent::Setup(float height, int32_t cameraMode, const tb_Myroom_Furniture* furniture,
                                  float distanceFactor)
{
    // The mode is stored even when the chosen setup returns early or the mode has no setup; the
    // offsets then stay as they were.
    m_cameraMode = cameraMode;
    switch (cameraMode)
    {
    case 0:
        SetupStanding(height, distanceFactor);
        break;
    case 1:
        SetupCloseView(distanceFactor);
        break;
    case 2:
    case 3:
        SetupFurniture(furniture, distanceFactor);
        break;
    default:
        break;
    }
}

void MoverPreviewComponent::SetupStanding(float height, float distanceFactor)
{
    if (!m_context || !m_camera) return;
    // Half the view's height at distance d is d × t, so at the far offset of 0.5 × height / t the
    // subject exactly fills the view. For a height of 180 and a 90 degree angle t is 1, which puts
    // the near offset 45 and the far offset 90 in front of the subject.
    const float t = std::tan(Radians(m_context->GetFOVY()) * 0.5f);
    m_nearOffset.set(0.0f, -0.25f * height / t, 0.0f);
    m_farOffset.set(0.0f, -0.5f * height / t, 0.0f);
    m_camera->SetDirection(hkvVec3(0.0f, 1.0f, 0.0f));
    m_distanceFactor = distanceFactor > 0.0f ? distanceFactor : kStandingDistanceDefault;
    m_framingHeight = height;
    // The camera starts at half the framing height, looking level along +y.
    m_heightFactor = 0.5f;
}

void MoverPreviewComponent::SetupCloseView(float distanceFactor)
{
    hkvVec3 target;
    float yaw = 0.0f;
    if (m_camera && TargetPosition(target, yaw))
    {
        // The camera stands 70 in front of and 70 above the target and aims at a point 10 behind
        // it, so it looks along (0, 80, -70). Update, Rotate and Zoom leave this mode alone, so
        // the position set here stays.
        const hkvVec3 position = target + hkvVec3(0.0f, -70.0f, 70.0f);
        m_camera->SetPosition(position);
        m_camera->SetDirection(target + hkvVec3(0.0f, 10.0f, 0.0f) - position);
    }
    m_distanceFactor = distanceFactor > 0.0f ? distanceFactor : kCloseViewDistanceDefault;
}

void MoverPreviewComponent::SetupFurniture(const tb_Myroom_Furniture* furniture, float distanceFactor)
{
    // Without a row, an object or a camera the offsets, camera and distance factor all stay as
    // they were.
    if (!m_batchObject || !furniture || !m_camera) return;
    const FurnitureFrame frame = ReadFurnitureFrame(*furniture);
    const float c = std::cos(Radians(kFurnitureAngle));
    const float s = std::sin(Radians(kFurnitureAngle));
    const float far = static_cast<float>(frame.farDistance);
    const float near = static_cast<float>(frame.nearDistance);
    // The camera looks down at 30 degrees: a far distance of 400 gives the offset (0, -346.4,
    // 200).
    m_farOffset.set(0.0f, -c * far, s * far);
    m_nearOffset.set(0.0f, -c * near, s * near);
    // A quarter of the object's largest diagonal, so 30 for a diagonal of 120.
    const hkvVec3 raise(0.0f, 0.0f, 0.25f * m_batchObject->GetLargestDiagonal());
    if (!IsFloorStandingKind(frame.kind))
    {
        m_farOffset += raise;
        m_nearOffset += raise;
    }
    const hkvVec3 target = m_batchObject->GetPosition();
    const hkvVec3 position = target + m_farOffset;
    // Kind 0 lifts the camera but still aims at the object's position, so it looks down more
    // steeply. The other lifted kinds raise the aim by the same amount and keep the 30 degrees.
    const hkvVec3 lookAt = frame.kind == 0 || IsFloorStandingKind(frame.kind) ? target : target + raise;
    m_camera->SetPosition(position);
    m_camera->SetDirection(lookAt - position);
    m_distanceFactor = distanceFactor > 0.0f ? distanceFactor : kFurnitureDistanceDefault;
}

bool MoverPreviewComponent::TargetPosition(hkvVec3& position, float& yaw) const
{
    // The mover wins when both subjects are set. With neither, the outputs are left untouched and
    // the answer is false.
    if (m_mover)
    {
        position = m_mover->GetPosition();
        yaw = m_mover->GetYaw();
        return true;
    }
    if (m_batchObject)
    {
        position = m_batchObject->GetPosition();
        yaw = m_batchObject->GetOrientation().x;
        return true;
    }
    return false;
}

void MoverPreviewComponent::PlaceCamera(bool withHeight)
{
    hkvVec3 target;
    float yaw = 0.0f;
    if (!TargetPosition(target, yaw)) return;
    const hkvVec3 n = target + m_nearOffset;
    const hkvVec3 f = target + m_farOffset;
    const hkvVec3 span = f - n;
    hkvVec3 position = n;
    // A factor of 0 is the near offset, 1 the far one, and larger values go on past it: from 45 to
    // 90, a factor of 1.75 gives 45 + 45 × 1.75 = 123.75. Equal offsets are skipped because a zero
    // span has no direction.
    if (!span.isZero()) position += span.getNormalized() * span.getLength() * m_distanceFactor;
    // A framing height of 180 at factor 0.5 raises the camera by 90.
    if (withHeight) position.z += m_framingHeight * m_heightFactor;
    m_camera->SetPosition(position);
}

void MoverPreviewComponent::ApplyYaw(float yaw)
{
    // Callers make sure that a mover or a batch object is set. For the object only the first angle
    // changes; the other two are written back as read.
    if (m_mover)
    {
        m_mover->SetDestYawMode(yaw, 2);
        return;
    }
    const hkvVec3 orientation = m_batchObject->GetOrientation();
    m_batchObject->SetOrientation(yaw, orientation.y, orientation.z);
}

void MoverPreviewComponent::SetKeyHeld(int32_t key, bool held)
{
    if (key >= 0 && key < kKeyCount) m_heldKeys[static_cast<size_t>(key)] = held;
}

bool MoverPreviewComponent::IsKeyHeld(int32_t key) const
{
    return key >= 0 && key < kKeyCount && m_heldKeys[static_cast<size_t>(key)];
}

void MoverPreviewComponent::ApplyHeldKeys(float frameTime)
{
    // Gives -1, 0 or 1; two opposite keys held together cancel out.
    const auto axis = [this](int32_t minus, int32_t plus)
    { return (IsKeyHeld(plus) ? 1.0f : 0.0f) - (IsKeyHeld(minus) ? 1.0f : 0.0f); };
    // Scaling by the frame time keeps the speed independent of the frame rate: key 1 held over
    // 0.05 seconds turns by 180 × 0.05 = 9 degrees.
    if (const float turn = axis(0, 1); turn != 0.0f) Rotate(turn * kKeyTurnPerSecond * frameTime);
    const float distance = axis(2, 3);
    const float height = axis(5, 4);
    if (distance != 0.0f || height != 0.0f)
        Zoom(height * kKeyHeightPerSecond * frameTime, distance * kKeyDistancePerSecond * frameTime);
}

void MoverPreviewComponent::Update(float frameTime)
{
    if (!IsReady()) return;
    ApplyHeldKeys(frameTime);
    hkvVec3 target;
    float yaw = 0.0f;
    // The yaw is read after the held keys were applied. One read earlier would be written back by
    // ApplyYaw below and undo the turn of a batch object.
    TargetPosition(target, yaw);
    // The close view keeps the camera that SetupCloseView placed.
    if (m_cameraMode == 1 || m_cameraMode > 4) return;
    if (m_cameraMode == 0)
    {
        m_distanceFactor = std::clamp(m_distanceFactor, 0.0f, 2.5f);
        m_heightFactor = std::clamp(m_heightFactor, 0.11f, 0.8f);
    }
    else
    {
        // Furniture is held to a shorter range than Zoom allows: a factor of 2.0 left by Zoom
        // becomes 1.5 here.
        m_distanceFactor = std::clamp(m_distanceFactor, 0.0f, 1.5f);
    }
    // Only standing characters get the height added; furniture offsets already carry their own
    // height.
    PlaceCamera(m_cameraMode == 0);
    ApplyYaw(yaw);
}

void MoverPreviewComponent::Rotate(float degrees)
{
    if (!IsReady() || (m_cameraMode != 0 && m_cameraMode != 2 && m_cameraMode != 3)) return;
    hkvVec3 target;
    float yaw = 0.0f;
    TargetPosition(target, yaw);
    // The turn is added to the target's present yaw, so repeated calls add up.
    ApplyYaw(yaw + degrees);
}

void MoverPreviewComponent::Zoom(float heightDelta, float distanceDelta)
{
    if (!IsReady() || (m_cameraMode != 0 && m_cameraMode != 2 && m_cameraMode != 3)) return;
    // Either delta may be 0 to change the other alone. From a distance factor of 1.75, adding 1.0
    // gives 2.75, which is held to 2.5.
    m_heightFactor = std::clamp(m_heightFactor + heightDelta * kHeightStep, 0.1f, 0.8f);
    m_distanceFactor = std::clamp(m_distanceFactor + distanceDelta, 0.0f, 2.5f);
    PlaceCamera(true);
}

void MoverPreviewComponent::BeginRender()
{
    if (m_glow) m_glowManager->Enable();
    // A second call before EndRender keeps the grid saved first, so that the original is the one
    // set back.
    if (!m_savedLightGrid) m_savedLightGrid = HoldRef(Vision::RenderLoopHelper.GetLightGrid());
}

void MoverPreviewComponent::EndRender()
{
    if (m_glow) m_glowManager->Disable();
    // Without a saved grid there is nothing to set back, so calling this twice or without
    // BeginRender leaves the helper's grid alone.
    if (!m_savedLightGrid) return;
    Vision::RenderLoopHelper.SetLightGrid(m_savedLightGrid);
    ReleaseRef(m_savedLightGrid);
}

void MoverPreviewComponent::RenderFrame()
{
    // A locked render loop skips the frame before the shared light grid is touched.
    if (GetRenderLoopLock() != 0) return;
    Vision::RenderLoopHelper.SetLightGrid(m_previewLightGrid);
    // The glow lists are emptied before any drawing, because DrawEntity fills them again as it
    // goes.
    if (m_glow) m_glowManager->ClearFrameLists();
    // All four colour channels are cleared to zero, so pixels that nothing covers keep zero alpha
    // in the movie's image.
    Vision::RenderLoopHelper.ClearScreen(VisRenderLoopHelper_cl::kClearAll, VColorRef(0, 0, 0, 0), 1.0f, 0);
    if (const VPrefabInstanceInfo* background = GetBackground(m_selectedBackground)) DrawPrefabObjects(*background);
    if (m_batchObject)
    {
        DrawEntity(m_batchObject->GetEntity());
        if (const VPrefabInstanceInfo* instance = m_batchObject->GetPrefabInstance()) DrawPrefabObjects(*instance);
    }
    DrawMover();
    // The helper is shared with the rest of the rendering, so the saved grid goes back after each
    // frame and not only in EndRender.
    if (m_savedLightGrid) Vision::RenderLoopHelper.SetLightGrid(m_savedLightGrid);
}

void MoverPreviewComponent::DrawPrefabObjects(const VPrefabInstanceInfo& instance)
{
    for (VisTypedEngineObject_cl* object : instance.m_Instances)
    {
        // Prefabs can also create objects that are not entities; the type test keeps those away
        // from the cast.
        if (object->IsOfType(VisBaseEntity_cl::GetClassTypeId())) DrawEntity(static_cast<VisBaseEntity_cl*>(object));
    }
}

void MoverPreviewComponent::DrawMover()
{
    if (!m_mover || !m_mover->IsOfType(CMoverEx::GetClassTypeId())) return;
    // A player whose furniture holds an equipment change back is shown once it is dressed as it will be.
    if (m_mover->IsOfType(CPlayer::GetClassTypeId()) && static_cast<const CPlayer*>(m_mover)->IsEquipChangePending())
        return;
    // Attached entities are separate from the mover's own mesh, so each one is drawn by itself.
    for (const auto& [key, entity] : m_mover->GetAttachedEntities())
        DrawEntity(entity);
    DrawEntity(m_mover);
}

void MoverPreviewComponent::DrawEntity(VisBaseEntity_cl* entity)
{
    if (!entity || !entity->HasMesh()) return;
    if (entity->GetMesh()->GetSurfaceCount() > 0)
    {
        // The light colours are handed over before every draw call, so each entity is lit by the
        // preview's values.
        Vision::RenderLoopHelper.TrackLightGridInfo(m_lightColours.data());
        Vision::RenderLoopHelper.RenderEntityWithSurfaceShaderList(entity);
    }
    // An entity whose mesh has no surfaces is not drawn but still joins the glow list.
    if (m_glow) m_glowManager->AddGlowEntity(entity);
}
