#pragma once
// Renders a Flash movie onto an in-world display: loads the movie the display names, reports the movie's size
// to the display and attaches the movie to the display's render context.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/GamePlugin/IVMovieReceiver_cl.h"

#include <cstdint>

class VScaleformMovieInstance;

class VGamePluginScaleformReceiver : public IVMovieReceiver_cl
{
public:
    explicit VGamePluginScaleformReceiver(VisBaseEntity_cl* owner);
    // Lets go of the movie without unloading it (CloseMovie unloads) and of the texture.
    ~VGamePluginScaleformReceiver() override;

    void OpenMovie(const char* fileName) override;
    // Displays that show one movie share its one instance; the last of them to close unloads it.
    void CloseMovie() override;
    VTextureObject* GetTexture() const override { return m_texture; }
    void SetTexture(VTextureObject* texture) override;
    void SetRenderContext(VisRenderContext_cl* context) override;

    VScaleformMovieInstance* GetMovie() const { return m_movie.GetPtr(); }
    const char* GetMovieFileName() const { return m_fileName.AsChar(); }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }

private:
    VSmartPtr<VScaleformMovieInstance> m_movie;
    int32_t m_width = 0;
    int32_t m_height = 0;
    VTextureObject* m_texture = nullptr;
    VString m_fileName;
};
