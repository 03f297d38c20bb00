#pragma once
// Video playback: loads the decoder library (only from the program's own folder), makes decoders and keeps the
// list of playing clips. At most one clip plays at a time: every new decoder removes every listed clip first.
// The engine's render hook advances the clips at their draw stage; a world's end removes them and unloads the
// library, which the next request loads again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/VisCallback.h"
#include "Platform/Media/VideoDecoderLibrary.h"
#include "Platform/OS/Cursor.h"

class GameVideo;
class VideoDecoder;
class VideoReceiverManager;

class GameVideoSystem : public IVisCallbackHandler_cl
{
public:
    GameVideoSystem();
    ~GameVideoSystem() override;

    static GameVideoSystem& GetInstance();

    // Loads the decoder library of that plain file name from the program's folder; true when it is (or already
    // was) loaded with its factory.
    bool Init(const char* libraryFileName);
    // Removes every listed video and unloads the library.
    void DeInit();
    bool IsLibraryLoaded() const { return m_library != nullptr; }
    // A new decoder reading through a new file reader, owned by the caller; null without the library. Every
    // listed video is removed first.
    std::unique_ptr<VideoDecoder> CreateVideoClip();
    // The clip's picture size; width and height stay as they are when the clip cannot be opened. Removes every
    // listed video, like every new decoder.
    void GetVideoSize(const std::string& path, int32_t& width, int32_t& height);

    // A new screen video, kept by the system; null when the clip cannot be played, and also when the same
    // clip already plays in the same rectangle (that request ends it).
    GameVideo* CreateScreenVideo(const std::string& path, const OS::Rect& rect, bool loop);
    // A new video shown only in its texture (GameVideo::GetTexture), kept by the system like a screen video;
    // null when the clip cannot be played. Like every new video it removes the listed ones first.
    GameVideo* CreateTextureVideo(const std::string& path, const OS::Rect& rect, bool loop);
    GameVideo* FindVideo(const std::string& path, const OS::Rect& rect) const;
    // The listed video of that serial; null once it has been removed.
    GameVideo* FindVideoBySerial(uint32_t serial) const;
    // Whether the video of that serial has played to its end. A video that a later creation or a removal took
    // away reads as ended, so that its holder goes on; serial 0 (no video was made) reads as not ended.
    bool IsVideoEnded(uint32_t serial) const;
    void RemoveVideo(const GameVideo* video);
    void RemoveAllVideos();
    size_t GetVideoCount() const { return m_videos.size(); }

    // The receivers of in-world video displays, from the UI's start to its end (null outside).
    void CreateReceiverManager();
    void DestroyReceiverManager();
    VideoReceiverManager* GetReceiverManager() const { return m_receivers.get(); }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    GameVideo* AddVideo(std::unique_ptr<GameVideo> video);

    Media::VideoDecoderLibrary* m_library = nullptr;
    Media::CreateVideoDecoderFunc m_createDecoder = nullptr;
    std::vector<std::unique_ptr<GameVideo>> m_videos;
    std::unique_ptr<VideoReceiverManager> m_receivers;
};
