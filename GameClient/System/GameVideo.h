#pragma once
// One clip being played by the video system, on the screen in a rectangle or only into its texture. The decoder
// it owns says when the clip has reached its end and when a new picture is due; each new picture is copied into
// the texture "VideoTexture" of the clip's size. What the program reads back is kept here: the rectangle, the
// loop flag, the draw stage, whether it still plays and how often its screen quad was drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/OS/Cursor.h"

class VideoDecoder;
class VTextureObject;

class GameVideo
{
public:
    static constexpr uint32_t kFlagOpened = 0x1;
    static constexpr uint32_t kFlagPlaying = 0x4;
    static constexpr int32_t kEarlyDrawStage = 0x200000;
    static constexpr int32_t kLateDrawStage = 0x10000000;

    GameVideo();
    virtual ~GameVideo();
    GameVideo(const GameVideo&) = delete;
    GameVideo& operator=(const GameVideo&) = delete;

    // Opens and plays the clip in the rectangle; an all-zero rectangle fills the screen. False when the clip
    // cannot be opened.
    bool OpenToScreen(std::unique_ptr<VideoDecoder> decoder, const std::string& path, const OS::Rect& rect, bool loop);
    // Opens and plays the clip only into its texture ("VideoTexture", the clip's picture size), which the caller
    // shows. The video keeps no name. False when the clip cannot be opened or has no picture.
    bool OpenToTexture(std::unique_ptr<VideoDecoder> decoder, const std::string& path, const OS::Rect& rect, bool loop);
    // The video's texture; null before a successful open of a clip with a picture.
    VTextureObject* GetTexture() const { return m_texture.GetPtr(); }
    bool IsTextureOnly() const { return m_textureOnly; }
    void Stop();
    // One render-hook step: a new picture goes into the texture and the screen quad is drawn; nothing while the
    // decoder has no picture to show (status 4). A looping clip at its end starts again; any other clip at its
    // end shows its last picture once more and stops playing.
    void Update();
    void Pause(bool pause);
    // True without a decoder or once the clip has reached its end.
    bool IsEnded() const;
    // The clip's playing time in milliseconds; 0 without a decoder.
    int64_t GetLength() const;
    int32_t GetDrawCount() const { return m_drawCount; }
    void SetDrawOrder(bool early) { m_drawStage = early ? kEarlyDrawStage : kLateDrawStage; }
    int32_t GetDrawOrder() const { return m_drawStage; }

    // Given when the video system lists it, unique over the process's life; -1 before.
    int32_t m_id = -1;
    // Unique over the process's life, so that a holder can tell its video from a later one.
    uint32_t GetSerial() const { return m_serial; }
    uint32_t GetFlags() const { return m_flags; }
    const std::string& GetName() const { return m_name; }
    const OS::Rect& GetRect() const { return m_rect; }
    bool IsFullScreen() const { return m_fullScreen; }
    bool IsLooping() const { return m_loop; }
    const VideoDecoder* GetDecoder() const { return m_decoder.get(); }

private:
    // The picture texture and the frame buffer of the open clip's size; false when the clip has no picture.
    bool PrepareFrames();
    void UploadFrame();
    void DrawQuad();

    uint32_t m_serial;
    uint32_t m_flags = 0;
    std::unique_ptr<VideoDecoder> m_decoder;
    VSmartPtr<VTextureObject> m_texture;
    bool m_textureOnly = false;
    bool m_loop = false;
    OS::Rect m_rect;
    std::string m_name;
    bool m_fullScreen = false;
    int32_t m_drawStage = kEarlyDrawStage;
    std::vector<uint8_t> m_frameBuffer;
    int32_t m_pitch = 0;
    int32_t m_drawCount = 0;
};
