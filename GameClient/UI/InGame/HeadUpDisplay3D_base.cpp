/*
 * Builds what a world-space plate needs to be drawn: a render texture, a four-corner mesh buffer
 * that shows it, and the mesh object that places the buffer in the scene. CreateRenderResources
 * works in that order because each step uses the one before, and it stops with false at the first
 * resource it checks and finds missing. The texture is kept in the record that matches the plate's
 * kind, while the mesh parts are shared members.
 */
#include "GameClient/UI/InGame/HeadUpDisplay3D_base.h"

#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VisShaders_cl.h"

#include <vector>

namespace
{
constexpr const char* kPlateShaderLibrary = "shaders\\GameSystem.ShaderLib";
constexpr const char* kPlateTechnique = "Texture3DEffect";
constexpr int32_t kPlateTextureFormat = 2;
constexpr uint32_t kPlateResourceFlags = 0x200;
// Five floats of four bytes each: three for the position and two for the texture coordinate. It
// has to change together with the layout of kPlateQuadVertices.
constexpr int32_t kPlateVertexStride = 20;
// Position, then texture coordinate: a unit square in the x-z plane with the texture upright.
const std::vector<float> kPlateQuadVertices = {
    0, 0, 0, 0, 1, //
    1, 0, 0, 1, 1, //
    0, 0, 1, 0, 0, //
    1, 0, 1, 1, 0, //
};
constexpr int32_t kPlateQuadTransparency = 9;
constexpr uint32_t kPlateQuadStateFlags = 1;
constexpr uint32_t kPlateRenderOrder = 0x20020;
constexpr uint32_t kPlateObjectFlag = 0x20;
} // namespace

HeadUpDisplay3D_base::~HeadUpDisplay3D_base()
{
    // CreateRenderResources fills one of these three by kind; clearing all of them needs no look
    // at the kind.
    m_Speech.texture = nullptr;
    m_Marker.texture = nullptr;
    m_Stat.texture = nullptr;
}

bool HeadUpDisplay3D_base::CreateRenderResources(SizeRecord& size)
{
    int32_t width = static_cast<int32_t>(size[0]);
    int32_t height = static_cast<int32_t>(size[1]);
    // The caller's size goes in as the starting value, and whatever stands in width and height
    // afterwards is written back, so the caller sees the size the texture is really made with.
    EntityHeadUpDisplayMgr::GetInstance().GetMovieSize(m_byKind, width, height);
    size[0] = static_cast<float>(width);
    size[1] = static_cast<float>(height);

    VisRenderableTextureConfig_t config;
    config.m_iWidth = width;
    config.m_iHeight = height;
    config.m_eFormat = kPlateTextureFormat;
    VSmartPtr<VisRenderableTexture_cl> texture(VisRenderableTexture_cl::Create("RenderTexture", config));
    if (!texture) return false;
    texture->SetResourceFlag(kPlateResourceFlags);
    // The texture is stored before the later steps, so a false result from the shader library or
    // the mesh buffer still leaves it set. Kinds other than the two named ones fall to the stat
    // record.
    if (m_byKind == EntityHeadUpDisplayMgr::kSpeechBubble) m_Speech.texture = texture;
    else if (m_byKind == EntityHeadUpDisplayMgr::kMonsterMarker) m_Marker.texture = texture;
    else m_Stat.texture = texture;

    if (!Vision::Shaders.LoadShaderLibrary(kPlateShaderLibrary)) return false;
    VSmartPtr<VCompiledTechnique> technique(Vision::Shaders.CreateTechnique(kPlateTechnique));

    m_spMeshBuffer = VisMeshBuffer_cl::Create(4, kPlateVertexStride, kPlateQuadVertices);
    if (!m_spMeshBuffer) return false;
    m_spMeshBuffer->SetResourceFlag(kPlateResourceFlags);
    m_spMeshBuffer->SetDefaultRenderState(kPlateQuadTransparency, kPlateQuadStateFlags);
    m_spMeshBuffer->SetDefaultTechnique(technique.GetPtr());
    // Every channel gets the same texture, so the technique finds it whichever channel it samples.
    for (int channel = 0; channel < VisMeshBuffer_cl::kTextureChannels; ++channel)
        m_spMeshBuffer->SetChannelTexture(channel, texture.GetPtr());

    m_spMeshObject = new VisMeshBufferObject_cl(m_spMeshBuffer.GetPtr());
    m_spMeshObject->SetVisibleBitmask(EntityVisibility::kAllContexts);
    // The array already holds the final width and height by now; its other two values are passed
    // on as the caller set them.
    m_spMeshObject->SetUserData(size.data());
    m_spMeshObject->SetOrder(kPlateRenderOrder);
    m_spMeshObject->SetObjectFlag(kPlateObjectFlag);
    return true;
}
