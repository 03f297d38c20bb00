#include "Platform/Media/VideoDecoder.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/Media/Testing.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t kOpenFailed = -1;

// Never destroyed: decoders owned by other process-wide objects still leave it at process exit.
std::vector<VideoDecoder*>& LiveDecoders()
{
    static auto* decoders = new std::vector<VideoDecoder*>;
    return *decoders;
}
} // namespace

VideoDecoder::VideoDecoder()
{
    LiveDecoders().push_back(this);
}

VideoDecoder::~VideoDecoder()
{
    std::erase(LiveDecoders(), this);
}

int32_t VideoDecoder::Open(const std::string& path)
{
    Close();
    if (!Vision::File.Exists(path.c_str())) return kOpenFailed;
    m_path = path;
    m_open = true;
    return 0;
}

void VideoDecoder::Close()
{
    m_path.clear();
    m_open = false;
    m_paused = false;
    m_status = kStatusClosed;
}

void VideoDecoder::Play()
{
    if (m_open) m_status = kStatusPlaying;
}

void VideoDecoder::SeekToStart()
{
    if (m_open) m_status = kStatusPlaying;
}

void EndVideoClipForTesting(const std::string& path)
{
    for (VideoDecoder* decoder : LiveDecoders())
        if (decoder->m_open && decoder->m_path == path) decoder->m_status = VideoDecoder::kStatusEnded;
}

void Media::Testing::EndVideoClip(const std::string& path)
{
    EndVideoClipForTesting(path);
}
