#pragma once
// Plays a video inside a Flash movie: the video runs into a texture, which replaces the picture of one of the
// movie's exported images, scaled so that the image shows exactly the video picture. The owner stops the
// video before the element goes away.
#include "Platform/Engine/VString.h"

#include <cstdint>

class GameVideo;
class VScaleformMovieInstance;

class VUserInterfaceMovie
{
public:
    explicit VUserInterfaceMovie(VScaleformMovieInstance* movie) : m_movie(movie) {}

    // Opens the video and shows it in the image; true when both worked (a video that opened stays open
    // until Stop even when it cannot be shown).
    bool Play(const char* imageName, const char* videoFile, int32_t width, int32_t height, bool loop);
    bool Stop();

    GameVideo* GetVideo() const { return m_video; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }

private:
    bool AttachToImage(const char* imageName);

    VScaleformMovieInstance* m_movie;
    VString m_imageName;
    GameVideo* m_video = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
