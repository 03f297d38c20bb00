#include "Platform/Media/VideoDecoder.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Media/Testing.h"
#include "Platform/OS/Clock.h"

#include <algorithm>
#include <cmath>
#include <sstream>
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

// The path the file system finds the clip under: as given, or below the data directories when it is written
// from the data root ("\Movie\Logo2.avi").
std::string FindClip(const std::string& path)
{
    if (Vision::File.Exists(path)) return path;
    const size_t start = path.find_first_not_of("\\/");
    if (start == 0 || start == std::string::npos) return {};
    const std::string relative = path.substr(start);
    return Vision::File.Exists(relative) ? relative : std::string();
}

// The "duration" line of a clip description in microseconds; 0 when there is none above zero.
uint64_t ReadDuration(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        double seconds = 0.0;
        std::string rest;
        if (words >> word && word == "duration" && words >> seconds && !(words >> rest) && std::isfinite(seconds) &&
            seconds > 0.0)
            return static_cast<uint64_t>(std::llround(seconds * OS::kMicrosecondsPerSecond));
    }
    return 0;
}

// The "size" line of a clip description: two whole numbers above zero, or nothing.
void ReadPictureSize(const std::string& text, int32_t& width, int32_t& height)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        int32_t w = 0;
        int32_t h = 0;
        std::string rest;
        if (words >> word && word == "size" && words >> w >> h && !(words >> rest) && w > 0 && h > 0)
        {
            width = w;
            height = h;
            return;
        }
    }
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
    const std::string clip = FindClip(path);
    std::string description;
    if (clip.empty() || !Vision::File.ReadText(clip, description)) return kOpenFailed;
    m_path = path;
    m_open = true;
    m_durationMicroseconds = ReadDuration(description);
    m_width = m_height = 0;
    ReadPictureSize(description, m_width, m_height);
    if (m_durationMicroseconds == 0)
        CDebugLog::GetInstance()->ShowLog(0, "VideoDecoder::Open>> No duration in the clip description(%s)",
                                          Vision::File.Find(clip).c_str());
    return 0;
}

void VideoDecoder::Close()
{
    m_path.clear();
    m_open = false;
    m_paused = false;
    m_status = kStatusClosed;
    m_durationMicroseconds = 0;
    m_playedMicroseconds = 0;
}

void VideoDecoder::Play()
{
    if (!m_open || m_status == kStatusPlaying) return;
    StartFromBeginning();
}

void VideoDecoder::SeekToStart()
{
    if (m_open) StartFromBeginning();
}

void VideoDecoder::StartFromBeginning()
{
    m_status = kStatusPlaying;
    m_playedMicroseconds = 0;
    m_resumedAt = OS::GetMonotonicMicroseconds();
}

void VideoDecoder::Pause(bool pause)
{
    if (pause == m_paused) return;
    const uint64_t now = OS::GetMonotonicMicroseconds();
    if (pause)
        m_playedMicroseconds += now - m_resumedAt;
    else
        m_resumedAt = now;
    m_paused = pause;
}

uint64_t VideoDecoder::PlayedMicroseconds() const
{
    return m_playedMicroseconds + (m_paused ? 0 : OS::GetMonotonicMicroseconds() - m_resumedAt);
}

int32_t VideoDecoder::GetStatus() const
{
    const bool played = m_durationMicroseconds > 0 && PlayedMicroseconds() >= m_durationMicroseconds;
    return m_status == kStatusPlaying && played ? kStatusEnded : m_status;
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
