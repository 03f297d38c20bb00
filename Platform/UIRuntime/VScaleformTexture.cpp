#include "Platform/UIRuntime/VScaleformTexture.h"

#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
int32_t AuthoredWidth(VScaleformMovieInstance* movie)
{
    int32_t width = 0;
    int32_t height = 0;
    movie->GetAuthoredSize(width, height);
    return width;
}

int32_t AuthoredHeight(VScaleformMovieInstance* movie)
{
    int32_t width = 0;
    int32_t height = 0;
    movie->GetAuthoredSize(width, height);
    return height;
}
} // namespace

VScaleformTexture::VScaleformTexture(const char* fileName, VScaleformMovieInstance* movie)
    : VTextureObject(fileName, AuthoredWidth(movie), AuthoredHeight(movie), 0), m_movie(movie),
      m_context(new VisRenderContext_cl(new VisContextCamera_cl, 90.0f, 0.0f, AuthoredWidth(movie),
                                        AuthoredHeight(movie), 5.0f, 30000.0f, 0))
{
    m_context->AddRef();
    m_movie->SetRenderContext(m_context);
}

VScaleformTexture::~VScaleformTexture()
{
    m_movie->SetRenderContext(nullptr);
    m_context->Release();
}

VTextureObject* VScaleformTexture::Load(const char* fileName, uint32_t)
{
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().LoadMovie(fileName);
    return movie ? new VScaleformTexture(fileName, movie) : nullptr;
}
