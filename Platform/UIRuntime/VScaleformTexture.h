#pragma once
// A movie texture: an engine texture whose picture is a Flash movie, drawn by the texture's own render
// context. The engine's texture manager makes one for a ".gfx" or ".swf" file.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"

class VisRenderContext_cl;
class VScaleformMovieInstance;

class VScaleformTexture : public VTextureObject
{
public:
    VScaleformTexture(const char* fileName, VScaleformMovieInstance* movie);
    ~VScaleformTexture() override;

    // Loads the movie; null when it cannot be loaded.
    static VTextureObject* Load(const char* fileName, uint32_t loadFlags);

    VScaleformMovieInstance* GetMovieInstance() const { return m_movie.GetPtr(); }
    VisRenderContext_cl* GetRenderContext() const { return m_context; }

private:
    // The texture keeps its movie alive: unloaded by the manager, it stays a detached movie until the texture goes.
    VSmartPtr<VScaleformMovieInstance> m_movie;
    VisRenderContext_cl* m_context;
};
