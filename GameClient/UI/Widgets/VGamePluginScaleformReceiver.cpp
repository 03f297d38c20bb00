/*
 * Loads a movie for its owner, reports the authored size if the owner is an electronic display,
 * and later binds the movie to a render context at that same size. SetRenderContext does nothing
 * until OpenMovie has loaded a movie. The movie is held through a smart pointer, while the
 * texture's references are counted by hand in SetTexture.
 */
#include "GameClient/UI/Widgets/VGamePluginScaleformReceiver.h"

#include "Platform/Engine/VTextureObject.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// The manager's reference while the movie is loaded, and this receiver's.
constexpr int32_t kReferencesOfTheLastHolder = 2;
} // namespace

VGamePluginScaleformReceiver::VGamePluginScaleformReceiver(VisBaseEntity_cl* owner) : IVMovieReceiver_cl(owner) {}

VGamePluginScaleformReceiver::~VGamePluginScaleformReceiver()
{
    SetTexture(nullptr);
}

void VGamePluginScaleformReceiver::OpenMovie(const char* fileName)
{
    if (!fileName || !*fileName) return;
    m_movie = VScaleformManager::GlobalManager().LoadMovie(fileName, nullptr, nullptr, 0, 0, -1, -1);
    if (!m_movie) return;
    m_fileName = fileName;
    m_movie->SetHandleInput(false);
    m_movie->GetAuthoredSize(m_width, m_height);
    VisBaseEntity_cl* owner = GetOwner();
    if (!owner || !owner->IsOfType(VElectronicDisplay_cl::GetClassTypeId())) return;
    auto* display = static_cast<VElectronicDisplay_cl*>(owner);
    display->SetTextureWidth(m_width);
    display->SetTextureHeight(m_height);
    display->OnTextureSizeChanged();
}

void VGamePluginScaleformReceiver::CloseMovie()
{
    if (!m_movie) return;
    // Read while this receiver still holds its own reference. With two displays on one movie the
    // count is 3, so the first to close leaves it loaded; the second sees 2 and unloads it.
    if (m_movie->GetRefCount() <= kReferencesOfTheLastHolder)
        VScaleformManager::GlobalManager().UnloadMovie(m_movie.GetPtr());
    m_movie = nullptr;
}

void VGamePluginScaleformReceiver::SetTexture(VTextureObject* texture)
{
    if (texture == m_texture) return;
    // The equal case has already returned, so each change takes one reference and gives one back.
    // Null only releases, which is how the destructor uses it.
    if (texture) texture->AddRef();
    if (m_texture) m_texture->Release();
    m_texture = texture;
}

void VGamePluginScaleformReceiver::SetRenderContext(VisRenderContext_cl* context)
{
    VisBaseEntity_cl* owner = GetOwner();
    if (!m_movie || !owner || !owner->IsOfType(VElectronicDisplay_cl::GetClassTypeId())) return;
    m_movie->SetRenderContext(context);
    m_movie->SetDimensions(0, 0, m_width, m_height);
    m_movie->SetHandleInput(false);
}
