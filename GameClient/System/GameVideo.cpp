/*
 * Plays one clip by pulling pictures from a decoder it owns into a frame buffer and from there
 * into a texture. One of the two open calls must succeed first, since it sizes the buffer, starts
 * the decoder and sets the playing flag. Update then does the work step by step, and without that
 * flag it does nothing. Start and end are announced through the video event callbacks, with the
 * clip's rectangle.
 */
#include "GameClient/System/GameVideo.h"

#include "GameClient/System/VGameVideoDataObject_cl.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Media/VideoDecoder.h"

namespace
{
constexpr float kFullScreenShare = 0.9f;

uint32_t NextSerial()
{
    // Counting starts at 1, so 0 is not handed out until the counter wraps.
    static uint32_t serial = 0;
    return ++serial;
}

bool CoversScreen(const OS::Rect& rect)
{
    const int32_t width = Vision::Video::GetXRes();
    const int32_t height = Vision::Video::GetYRes();
    // Both sides must exceed the share. On a 1920x1080 screen, 1800x1000 counts as covering (0.94
    // and 0.93), while 1920x960 does not, because its height share is 0.89.
    return width > 0 && height > 0 &&
           static_cast<float>(rect.right - rect.left) / static_cast<float>(width) > kFullScreenShare &&
           static_cast<float>(rect.bottom - rect.top) / static_cast<float>(height) > kFullScreenShare;
}

void RaiseVideoEvent(int32_t kind, const std::string& name, const OS::Rect& rect, bool fullScreen)
{
    // The data object lives on the stack, so a handler must copy what it needs after the call.
    VGameVideoDataObject_cl data(kind, name, rect, fullScreen);
    GameCallbacks::OnVideoEvent.TriggerCallbacks(&data);
}
} // namespace

GameVideo::GameVideo() : m_serial(NextSerial()) {}

GameVideo::~GameVideo()
{
    Stop();
}

bool GameVideo::OpenToScreen(std::unique_ptr<VideoDecoder> decoder, const std::string& path, const OS::Rect& rect,
                             bool loop)
{
    m_decoder = std::move(decoder);
    m_flags |= kFlagOpened;
    // On failure the opened flag stays set but the playing flag does not, and no start event is
    // raised.
    if (!m_decoder || m_decoder->Open(path) != 0) return false;
    const bool hasPicture = PrepareFrames();
    const int32_t width = Vision::Video::GetXRes();
    const int32_t height = Vision::Video::GetYRes();
    const bool wholeScreen = rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0;
    m_rect = wholeScreen ? OS::Rect{0, 0, width, height} : rect;
    m_decoder->Play();
    // A clip without a picture still plays here, just with no texture to fill.
    if (hasPicture) UploadFrame();
    m_flags |= kFlagPlaying;
    m_loop = loop;
    m_name = path;
    m_fullScreen = CoversScreen(m_rect);
    RaiseVideoEvent(VGameVideoDataObject_cl::kStarted, path, m_rect, m_fullScreen);
    return true;
}

bool GameVideo::OpenToTexture(std::unique_ptr<VideoDecoder> decoder, const std::string& path, const OS::Rect& rect,
                              bool loop)
{
    m_decoder = std::move(decoder);
    m_textureOnly = true;
    m_flags |= kFlagOpened;
    if (!m_decoder || m_decoder->Open(path) != 0) return false;
    if (!PrepareFrames())
    {
        CDebugLog::GetInstance()->ShowLog(0, "GameVideo::OpenToTexture>> No picture size(%s)", path.c_str());
        return false;
    }
    m_decoder->Play();
    UploadFrame();
    m_flags |= kFlagPlaying;
    m_loop = loop;
    m_rect = rect;
    m_fullScreen = CoversScreen(m_rect);
    RaiseVideoEvent(VGameVideoDataObject_cl::kStarted, path, m_rect, m_fullScreen);
    return true;
}

void GameVideo::Stop()
{
    m_loop = false;
    if (m_decoder) m_decoder->Close();
    m_flags &= ~kFlagPlaying;
    RaiseVideoEvent(VGameVideoDataObject_cl::kEnded, m_name, m_rect, false);
}

bool GameVideo::PrepareFrames()
{
    const int32_t width = m_decoder->GetWidth();
    const int32_t height = m_decoder->GetHeight();
    m_texture = nullptr;
    if (width <= 0 || height <= 0) return false;
    m_texture = new VTextureObject("VideoTexture", width, height, 0);
    // Four bytes per pixel: a 640x360 clip has a pitch of 2560 and a buffer of 921600 bytes.
    m_pitch = width * 4;
    m_frameBuffer.resize(static_cast<size_t>(m_pitch) * static_cast<size_t>(height));
    return true;
}

void GameVideo::UploadFrame()
{
    // When the decoder delivers no frame, the texture keeps its previous picture.
    if (!m_texture || !m_decoder->GetFrame(m_frameBuffer.data(), static_cast<uint32_t>(m_frameBuffer.size()), m_pitch))
        return;
    m_texture->UpdateRect(m_frameBuffer.data(), m_pitch);
}

void GameVideo::DrawQuad()
{
    if (!m_textureOnly) ++m_drawCount;
}

void GameVideo::Update()
{
    if (!m_decoder || (m_flags & kFlagPlaying) == 0) return;
    const int32_t status = m_decoder->GetStatus();
    if (status == VideoDecoder::kStatusBuffering) return;
    if (status != VideoDecoder::kStatusEnded)
    {
        if (m_decoder->IsNewFrameReady()) UploadFrame();
        DrawQuad();
        return;
    }
    CDebugLog::GetInstance()->ShowLog(0, "video end [time:%d][name:%s]", static_cast<int32_t>(GetLength()),
                                      m_name.c_str());
    // A restart keeps the playing flag and raises no end event; this step draws nothing.
    if (m_loop)
    {
        m_decoder->SeekToStart();
        m_decoder->Play();
        return;
    }
    // The buffer still holds the last decoded picture, so the decoder is not asked again.
    if (m_texture) m_texture->UpdateRect(m_frameBuffer.data(), m_pitch);
    DrawQuad();
    // With the flag cleared, the next Update returns at once and does not repeat this end event.
    m_flags &= ~kFlagPlaying;
    RaiseVideoEvent(VGameVideoDataObject_cl::kEnded, m_name, m_rect, m_fullScreen);
}

void GameVideo::Pause(bool pause)
{
    if (m_decoder) m_decoder->Pause(pause);
}

bool GameVideo::IsEnded() const
{
    return !m_decoder || m_decoder->GetStatus() == VideoDecoder::kStatusEnded;
}

int64_t GameVideo::GetLength() const
{
    // The division drops the remainder: 1999 microseconds give 1 millisecond.
    return m_decoder ? static_cast<int64_t>(m_decoder->GetDurationMicroseconds() / 1000u) : 0;
}
