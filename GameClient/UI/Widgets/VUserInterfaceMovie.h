#pragma once
// Plays a video inside a Flash movie: the video runs into a texture, which replaces the picture of one of the
// movie's exported images, scaled so that the image shows exactly the video picture. The video belongs to the
// video system, which deletes it whenever another video starts; the element keeps its serial and asks again.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"

#include <cstdint>

class GameVideo;
class VScaleformMovieInstance;

class VUserInterfaceMovie
{
public:
    explicit VUserInterfaceMovie(VScaleformMovieInstance* movie);
    ~VUserInterfaceMovie();
    VUserInterfaceMovie(const VUserInterfaceMovie&) = delete;
    VUserInterfaceMovie& operator=(const VUserInterfaceMovie&) = delete;

    // Opens the video and shows it in the image; true when both worked (a video that opened stays open
    // until Stop even when it cannot be shown).
    bool Play(const char* imageName, const char* videoFile, int32_t width, int32_t height, bool loop);
    bool Stop();

    // The running video; null when none runs or the video system has let it go.
    GameVideo* GetVideo() const;
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }

private:
    bool AttachToImage(const char* imageName, const GameVideo& video);

    VSmartPtr<VScaleformMovieInstance> m_movie;
    VString m_imageName;
    uint32_t m_videoSerial = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
