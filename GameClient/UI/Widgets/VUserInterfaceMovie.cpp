#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"

#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

bool VUserInterfaceMovie::Play(const char* imageName, const char* videoFile, int32_t width, int32_t height, bool loop)
{
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    GameVideo* video = widgets.createTextureVideo(videoFile, loop);
    if (!video)
        return false;
    m_video = video;
    m_width = width;
    m_height = height;
    return AttachToImage(imageName);
}

bool VUserInterfaceMovie::AttachToImage(const char* imageName)
{
    m_imageName = imageName;
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    if (!m_movie || !m_movie->HasImageResource(m_imageName.AsStringView()))
        return false;
    VTextureObject* picture = VScaleformManager::GlobalManager().ConvertTexture(widgets.videoTexture(m_video));
    if (!picture)
        return false;
    // The video picture fills only part of its texture.
    picture->SetTextureScale(static_cast<float>(m_width) / static_cast<float>(picture->GetTextureWidth()),
                             static_cast<float>(m_height) / static_cast<float>(picture->GetTextureHeight()));
    return m_movie->ReplaceImage(m_imageName.AsStringView(), picture);
}

bool VUserInterfaceMovie::Stop()
{
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    if (m_video) widgets.removeVideo(m_video);
    m_video = nullptr;
    return true;
}
