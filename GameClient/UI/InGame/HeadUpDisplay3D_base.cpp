#include "GameClient/UI/InGame/HeadUpDisplay3D_base.h"

#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VisShaders_cl.h"

#include <vector>

namespace
{
constexpr const char* kShaderLibrary = "shaders\\GameSystem.ShaderLib";
constexpr const char* kTechnique = "Texture3DEffect";
constexpr int32_t kTextureFormat = 2;
constexpr uint32_t kResourceFlags = 0x200;
constexpr int32_t kVertexStride = 20;
// Position, then texture coordinate: a unit square in the x-z plane with the texture upright.
const std::vector<float> kQuadVertices = {
    0, 0, 0, 0, 1, //
    1, 0, 0, 1, 1, //
    0, 0, 1, 0, 0, //
    1, 0, 1, 1, 0, //
};
constexpr int32_t kQuadTransparency = 9;
constexpr uint32_t kQuadStateFlags = 1;
constexpr uint32_t kRenderOrder = 0x20020;
constexpr uint32_t kObjectFlag = 0x20;
} // namespace

HeadUpDisplay3D_base::~HeadUpDisplay3D_base()
{
    m_Speech.texture = nullptr;
    m_Marker.texture = nullptr;
    m_Stat.texture = nullptr;
}

bool HeadUpDisplay3D_base::CreateRenderResources(SizeRecord& size)
{
    int32_t width = static_cast<int32_t>(size[0]);
    int32_t height = static_cast<int32_t>(size[1]);
    EntityHeadUpDisplayMgr::GetInstance().GetMovieSize(m_byKind, width, height);
    size[0] = static_cast<float>(width);
    size[1] = static_cast<float>(height);

    VisRenderableTextureConfig_t config;
    config.m_iWidth = width;
    config.m_iHeight = height;
    config.m_eFormat = kTextureFormat;
    VSmartPtr<VisRenderableTexture_cl> texture(VisRenderableTexture_cl::Create("RenderTexture", config));
    if (!texture) return false;
    texture->SetResourceFlag(kResourceFlags);
    if (m_byKind == EntityHeadUpDisplayMgr::kSpeechBubble) m_Speech.texture = texture;
    else if (m_byKind == EntityHeadUpDisplayMgr::kMonsterMarker) m_Marker.texture = texture;
    else m_Stat.texture = texture;

    if (!Vision::Shaders.LoadShaderLibrary(kShaderLibrary)) return false;
    VSmartPtr<VCompiledTechnique> technique(Vision::Shaders.CreateTechnique(kTechnique));

    m_spMeshBuffer = VisMeshBuffer_cl::Create(4, kVertexStride, kQuadVertices);
    if (!m_spMeshBuffer) return false;
    m_spMeshBuffer->SetResourceFlag(kResourceFlags);
    m_spMeshBuffer->SetDefaultRenderState(kQuadTransparency, kQuadStateFlags);
    m_spMeshBuffer->SetDefaultTechnique(technique.GetPtr());
    for (int channel = 0; channel < VisMeshBuffer_cl::kTextureChannels; ++channel)
        m_spMeshBuffer->SetChannelTexture(channel, texture.GetPtr());

    m_spMeshObject = new VisMeshBufferObject_cl(m_spMeshBuffer.GetPtr());
    m_spMeshObject->SetVisibleBitmask(EntityVisibility::kAllContexts);
    m_spMeshObject->SetUserData(size.data());
    m_spMeshObject->SetOrder(kRenderOrder);
    m_spMeshObject->SetObjectFlag(kObjectFlag);
    return true;
}
