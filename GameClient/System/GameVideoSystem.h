#pragma once
// Video playback: the list of playing clips. At most one clip plays at a time: a new clip removes every
// listed one first. The engine's render hook advances the clips at their draw stage; a world's end removes
// them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/VisCallback.h"
#include "Platform/OS/Cursor.h"

class GameVideo;

class GameVideoSystem : public IVisCallbackHandler_cl
{
public:
    GameVideoSystem();
    ~GameVideoSystem() override;

    static GameVideoSystem& GetInstance();

    void Release();

    // A new screen video, kept by the system; null when the clip cannot be played, and also when the same
    // clip already plays in the same rectangle (that request ends it).
    GameVideo* CreateScreenVideo(const std::string& path, const OS::Rect& rect, bool loop);
    // A new video shown only in its texture (GameVideo::GetTexture), kept by the system like a screen video;
    // null when the clip cannot be played. Like every new video it removes the listed ones first.
    GameVideo* CreateTextureVideo(const std::string& path, const OS::Rect& rect, bool loop);
    GameVideo* FindVideo(const std::string& path, const OS::Rect& rect) const;
    // The listed video of that serial; null once it has been removed.
    GameVideo* FindVideoBySerial(uint32_t serial) const;
    void RemoveVideo(const GameVideo* video);
    void RemoveAllVideos();
    size_t GetVideoCount() const { return m_videos.size(); }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    std::vector<std::unique_ptr<GameVideo>> m_videos;
};
