/*
 * Opens a video through the video system and puts its texture in place of an exported image of the
 * movie. Play records the serial and the picture size before it attaches, because the attach step
 * computes its scale from that size.
 */
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"

#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

VUserInterfaceMovie::VUserInterfaceMovie(VScaleformMovieInstance* movie) : m_movie(movie) {}

VUserInterfaceMovie::~VUserInterfaceMovie() = default;

bool VUserInterfaceMovie::Play(const char* imageName, const char* videoFile, int32_t width, int32_t height, bool loop)
{
    GameVideo* video = GameVideoSystem::GetInstance().CreateTextureVideo(videoFile ? videoFile : "", {}, loop);
    if (!video) return false;
    // Stored before the attach is tried, so that Stop can still find and remove a video whose
    // image turned out to be missing.
    m_videoSerial = video->GetSerial();
    m_width = width;
    m_height = height;
    return AttachToImage(imageName, *video);
}

bool VUserInterfaceMovie::AttachToImage(const char* imageName, const GameVideo& video)
{
    m_imageName = imageName;
    if (!m_movie || !m_movie->HasImageResource(m_imageName.AsStringView())) return false;
    // With a 1280 by 720 picture in a 2048 by 1024 texture, the scale set below is 0.625 by about
    // 0.703.
    VTextureObject* picture = VScaleformManager::GlobalManager().ConvertTexture(video.GetTexture());
    if (!picture) return false;
    // The video picture fills only part of its texture.
    picture->SetTextureScale(static_cast<float>(m_width) / static_cast<float>(picture->GetTextureWidth()),
                             static_cast<float>(m_height) / static_cast<float>(picture->GetTextureHeight()));
    return m_movie->ReplaceImage(m_imageName.AsStringView(), picture);
}

GameVideo* VUserInterfaceMovie::GetVideo() const
{
    // Serial 0 stands for no video, so the system is not asked.
    return m_videoSerial == 0 ? nullptr : GameVideoSystem::GetInstance().FindVideoBySerial(m_videoSerial);
}

bool VUserInterfaceMovie::Stop()
{
    if (GameVideo* video = GetVideo()) GameVideoSystem::GetInstance().RemoveVideo(video);
    m_videoSerial = 0;
    return true;
}
