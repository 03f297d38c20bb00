/*
 * Shows a Flash movie on a four-vertex quad that follows an entity through the world. Construction
 * enters the panel in the manager's list and subscribes it to the movies' external calls; Init
 * then loads the movie texture, builds the mesh over it and last the render object over the mesh.
 * The movie's first external call delivers the object that CallMovieFunction speaks to. From then
 * on Update only places or hides the quad, while SetVisible acts on the movie itself.
 */
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanel.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Widgets/VScaleformMovieExclusiveRenderLoop.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisMeshBufferObject_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/Engine/VisTextureManager_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformTexture.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <vector>

namespace
{
// Engine values of the quad and its texture.
constexpr uint32_t kTextureLoadFlags = 0x23u;
constexpr uint32_t kTextureResourceFlags = 0x500u;
constexpr int32_t kQuadTransparency = 2;
constexpr uint32_t kQuadStateFlags = 1u;
constexpr uint32_t kQuadRenderOrder = 0x80000u;
constexpr uint32_t kQuadObjectFlag = 0x20u;
// Five floats of 4 bytes each, three for the position and two for the texture coordinates; it has
// to change together with the vertex layout below.
constexpr int32_t kQuadVertexStride = 20;

// A quad as a triangle strip: position, then texture coordinates.
const std::vector<float> kQuadVertices = {
    0, 0, 0, 0, 1, //
    1, 0, 0, 1, 1, //
    0, 1, 0, 0, 0, //
    1, 1, 0, 1, 0, //
};

// The fourth value is the range Update compares with the camera distance. It is read from the
// options at this moment, so a panel keeps the distance it was built with.
VUserInterfaceScaleformPanel::DisplayParameters DefaultParameters(float scale)
{
    return {200.0f, 200.0f, scale, COptionManager::GetInstance().GetObjectVisibilityValue(), 1.0f, 10.0f};
}

// Gives null for a null texture as well as for one that is not a movie texture, so callers need a
// single check.
VScaleformTexture* AsMovieTexture(VTextureObject* texture)
{
    return dynamic_cast<VScaleformTexture*>(texture);
}

// Where the camera is: the logic camera's eye, else the main view's camera.
hkvVec3 ViewerPosition()
{
    if (const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) return camera->m_vEyePos;
    return VisRenderContext_cl::GetMainRenderContext()->GetCamera()->GetPosition();
}
} // namespace

VUserInterfaceScaleformPanel::VUserInterfaceScaleformPanel(const char* movieFile)
    : m_parameters(DefaultParameters(1000.0f)), m_movieFile(movieFile)
{
    // The manager takes a reference here, so a panel has to be created on the heap; it lives on
    // until that reference and any others are released.
    VUserInterfaceScaleformPanelManager::GetInstance().Add(this);
    VScaleformManager::GlobalManager().OnExternalInterfaceCallback += this;
}

VUserInterfaceScaleformPanel::~VUserInterfaceScaleformPanel()
{
    // Without this the callback would keep a pointer to a destroyed handler.
    VScaleformManager::GlobalManager().OnExternalInterfaceCallback -= this;
}

bool VUserInterfaceScaleformPanel::Init(const char* name, VisBaseEntity_cl* owner, const hkvVec3& offset)
{
    // The key is the hash of the name, so panels given the same name share a key and the manager
    // removes them together.
    return InitWithKey(static_cast<int32_t>(VHashString::GetHash(name ? name : "")), name, owner, offset);
}

bool VUserInterfaceScaleformPanel::InitWithKey(int32_t key, const char* name, VisBaseEntity_cl* owner,
                                               const hkvVec3& offset)
{
    m_key = key;
    m_name = name;
    // A plain pointer that Update reads through: remove the panel, or call DeInit, before the
    // owner is deleted. After DeInit there is no mesh object and Update returns before it touches
    // the owner.
    m_owner = owner;
    m_offset = offset;
    m_texture = LoadMovieTexture(m_movieFile.AsChar());
    // The texture must be in place before BuildQuad, which binds it to the mesh. An ordinary image
    // file loads as a texture too, but is refused here.
    if (!AsMovieTexture(m_texture.GetPtr())) return false;
    return BuildQuad(kTechnique, DefaultParameters(1.0f));
}

bool VUserInterfaceScaleformPanel::BuildQuad(const char* techniqueName, const DisplayParameters& parameters)
{
    m_parameters = parameters;
    VSmartPtr<VCompiledTechnique> technique(LoadTechnique(kShaderLibrary, techniqueName));
    if (!CreateMesh(technique.GetPtr(), m_texture.GetPtr())) return false;
    m_meshObject = new VisMeshBufferObject_cl(m_meshBuffer.GetPtr());
    m_meshObject->SetVisibleBitmask(EntityVisibility::kAllContexts);
    // Points into the panel's own array, not at the parameters argument, which InitWithKey passes
    // as a temporary.
    m_meshObject->SetUserData(m_parameters.data());
    m_meshObject->SetOrder(kQuadRenderOrder);
    m_meshObject->SetObjectFlag(kQuadObjectFlag);
    return true;
}

bool VUserInterfaceScaleformPanel::DeInit()
{
    // The handle refers to an object inside the movie, so it is dropped before the texture that
    // plays the movie; likewise the render object goes before its mesh buffer.
    m_movieHandle = VScaleformValue();
    m_texture = nullptr;
    m_meshObject = nullptr;
    m_meshBuffer = nullptr;
    return true;
}

bool VUserInterfaceScaleformPanel::CreateMesh(VCompiledTechnique* technique, VTextureObject* texture)
{
    m_meshBuffer = VisMeshBuffer_cl::Create(4, kQuadVertexStride, kQuadVertices);
    if (!m_meshBuffer) return false;
    m_meshBuffer->SetDefaultRenderState(kQuadTransparency, kQuadStateFlags);
    m_meshBuffer->SetDefaultTechnique(technique);
    for (int channel = 0; channel < VisMeshBuffer_cl::kTextureChannels; ++channel)
        m_meshBuffer->SetChannelTexture(channel, texture);
    return true;
}

VCompiledTechnique* VUserInterfaceScaleformPanel::LoadTechnique(const char* shaderLibrary, const char* technique)
{
    if (!Vision::Shaders.LoadShaderLibrary(shaderLibrary)) return nullptr;
    return Vision::Shaders.CreateTechnique(technique);
}

VTextureObject* VUserInterfaceScaleformPanel::LoadMovieTexture(const char* movieFile)
{
    VTextureObject* texture = Vision::TextureManager().Load2DTexture(movieFile, kTextureLoadFlags);
    if (!texture) return nullptr;
    texture->SetResourceFlag(kTextureResourceFlags);
    VScaleformTexture* movieTexture = AsMovieTexture(texture);
    if (!movieTexture) return texture;
    if (!movieTexture->GetRenderContext())
    {
        // The smart pointer takes the texture and leaves scope at once, which frees a texture that
        // nothing else holds.
        VSmartPtr<VTextureObject> drop(texture);
        return nullptr;
    }
    movieTexture->GetRenderContext()->SetRenderLoop(new VUserInterface_Utils::VScaleformMovieExclusiveRenderLoop);
    return texture;
}

void VUserInterfaceScaleformPanel::SetVisible(bool visible)
{
    // Recorded even when there is no movie to switch, since Update and IsVisible rely on the flag
    // alone.
    m_visible = visible;
    VScaleformTexture* texture = AsMovieTexture(m_texture.GetPtr());
    VScaleformMovieInstance* movie = texture ? texture->GetMovieInstance() : nullptr;
    if (!movie || !VScaleformManager::GlobalManager().IsLoaded(movie)) return;
    movie->SetVisible(visible);
    movie->SetPaused(!visible);
}

bool VUserInterfaceScaleformPanel::CallMovieFunction(const char* function, const int32_t* values, int32_t count)
{
    VScaleformTexture* texture = AsMovieTexture(m_texture.GetPtr());
    if (!texture || !texture->GetMovieInstance() || m_movieHandle.IsUndefined()) return false;
    // A negative count gives an empty argument list; cast directly, -1 would become 4294967295
    // arguments.
    VScaleformValueArg args(static_cast<uint32_t>(std::max(count, 0)));
    for (int32_t index = 0; index < count; ++index)
        args.Set(static_cast<uint32_t>(index), VScaleformValue(static_cast<double>(values[index])));
    return m_movieHandle.Apply(function, args);
}

void VUserInterfaceScaleformPanel::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The sender check is what makes the static_cast below valid, because a handler receives the
    // data of whichever callback it is registered with.
    if (!m_waitingForMovie || data->m_pSender != &VScaleformManager::GlobalManager().OnExternalInterfaceCallback)
        return;
    auto* call = static_cast<VOnExternalInterfaceCall*>(data);
    // Every panel hears the calls of all movies; the file name picks out its own, and the rest
    // stay unanswered for other handlers.
    if (!call->m_pMovieInstance || call->m_pMovieInstance->GetFileName() != m_movieFile.AsChar()) return;
    call->SetAnswered();
    m_movieHandle = call->Arg(0);
    m_waitingForMovie = false;
}

bool VUserInterfaceScaleformPanel::Update(float)
{
    if (!m_meshObject || !m_owner || !m_visible) return true;
    const float range = m_parameters[3];
    const hkvVec3 apart = m_owner->GetPosition() - ViewerPosition();
    // Squared lengths avoid a square root. With a range of 3000, an offset of (2000, 2000, 1000)
    // gives 9,000,000 on both sides and the quad still shows, as only a greater distance hides it.
    if (apart.getLengthSquared() > range * range || !m_owner->HasMesh())
    {
        m_meshObject->SetVisibleBitmask(0);
        return true;
    }
    // Set again on each pass, which brings the quad back after it was hidden by distance or by a
    // missing mesh.
    m_meshObject->SetVisibleBitmask(EntityVisibility::kAllContexts);
    m_meshObject->SetPosition(m_owner->GetPosition() + m_offset);
    return true;
}
