#pragma once
// Shows one character or one placed object inside a movie: the object (with an optional background prefab)
// is drawn into an off-screen target through the preview's own camera, light grid, render context and render
// loop, and the movie shows that target in place of one of its exported images. The player turns the object
// and moves the camera closer, farther, higher or lower.
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CBatchObject;
class CMoverEx;
class VisBaseEntity_cl;
class VisContextCamera_cl;
class VisRenderContext_cl;
class VisRenderableTexture_cl;
class VLightGrid_cl;
class VPrefab;
class VScaleformMovieInstance;
class VUIFakeHDRManager;
struct VPrefabInstanceInfo;
struct tb_Myroom_Furniture;

class MoverPreviewComponent : public IVObjectComponent
{
public:
    static constexpr float kRenderPriority = 100000.0f;

    MoverPreviewComponent(int32_t componentId = 0, int32_t componentFlags = 0);
    ~MoverPreviewComponent() override;

    // While any preview lives, the object manager's visibility pass does nothing.
    static int32_t GetLivePreviewCount();

    bool Initialize(VScaleformMovieInstance* movie, const char* textureName, int32_t width, int32_t height, float fovX,
                    float fovY, bool glow);
    bool Initialize(VScaleformMovieInstance* movie, const char* textureName, int32_t width, int32_t height,
                    int32_t displayWidth, int32_t displayHeight, float fovX, float fovY, bool glow);
    bool IsReady() const;

    void LoadPrefab(const char* path, const hkvVec3& position);
    void SelectCamera(int32_t index);
    void SetMover(CMoverEx* mover, int32_t cameraMode, float distanceFactor);
    void SetBatchObject(CBatchObject* object, int32_t cameraMode);
    void Setup(float height, int32_t cameraMode, const tb_Myroom_Furniture* furniture, float distanceFactor);
    void BeginRender();
    void EndRender();
    void Update(float frameTime);
    void Rotate(float degrees);
    void Zoom(float heightDelta, float distanceDelta);
    // The held keys of the movie's preview buttons, applied by the per-frame update: 0 and 1 turn left and
    // right, 2 and 3 move the camera closer and farther, 4 and 5 raise and lower it. Other keys are ignored.
    static constexpr int32_t kKeyCount = 6;
    void SetKeyHeld(int32_t key, bool held);
    bool IsKeyHeld(int32_t key) const;

    // Drawing one frame into the target; run by the preview's render loop.
    void RenderFrame();

    VisRenderContext_cl* GetRenderContext() const { return m_context; }
    VisContextCamera_cl* GetCamera() const { return m_camera; }
    VisRenderableTexture_cl* GetColourTarget() const { return m_colourTarget; }
    VisRenderableTexture_cl* GetDepthStencilTarget() const { return m_depthTarget; }
    VUIFakeHDRManager* GetGlowManager() const { return m_glowManager.get(); }
    CMoverEx* GetMover() const { return m_mover; }
    CBatchObject* GetBatchObject() const { return m_batchObject; }
    int32_t GetCameraMode() const { return m_cameraMode; }
    float GetDistanceFactor() const { return m_distanceFactor; }
    float GetHeightFactor() const { return m_heightFactor; }
    float GetFramingHeight() const { return m_framingHeight; }
    const hkvVec3& GetNearOffset() const { return m_nearOffset; }
    const hkvVec3& GetFarOffset() const { return m_farOffset; }
    int32_t GetBackgroundCount() const { return static_cast<int32_t>(m_backgrounds.size()); }
    int32_t GetSelectedBackground() const { return m_selectedBackground; }
    const VPrefabInstanceInfo* GetBackground(int32_t index) const;

private:
    struct Background;

    bool CreateRenderTarget(int32_t width, int32_t height, float fovX, float fovY);
    void CreateLightGrid();
    bool AttachToMovie();
    void ReleaseRenderTarget();
    bool TargetPosition(hkvVec3& position, float& yaw) const;
    void PlaceCamera(bool withHeight);
    void ApplyYaw(float yaw);
    void ApplyHeldKeys(float frameTime);
    void SetupStanding(float height, float distanceFactor);
    void SetupCloseView(float distanceFactor);
    void SetupFurniture(const tb_Myroom_Furniture* furniture, float distanceFactor);
    void DrawEntity(VisBaseEntity_cl* entity);
    void DrawPrefabObjects(const VPrefabInstanceInfo& instance);
    void DrawMover();

    VScaleformMovieInstance* m_movie = nullptr;
    VString m_textureName;
    VisRenderContext_cl* m_context = nullptr;
    VisContextCamera_cl* m_camera = nullptr;
    VisRenderableTexture_cl* m_colourTarget = nullptr;
    VisRenderableTexture_cl* m_depthTarget = nullptr;
    std::array<hkvVec3, 6> m_lightColours{};
    std::vector<std::unique_ptr<Background>> m_backgrounds;
    hkvVec3 m_nearOffset;
    hkvVec3 m_farOffset;
    CMoverEx* m_mover = nullptr;
    CBatchObject* m_batchObject = nullptr;
    float m_distanceFactor = 1.0f;
    float m_heightFactor = 1.0f;
    float m_framingHeight = 0.0f;
    int32_t m_cameraMode = 0;
    bool m_glow = false;
    int32_t m_selectedBackground = 0;
    std::array<bool, kKeyCount> m_heldKeys{};
    VLightGrid_cl* m_previewLightGrid = nullptr;
    VLightGrid_cl* m_savedLightGrid = nullptr;
    std::unique_ptr<VUIFakeHDRManager> m_glowManager;
};
