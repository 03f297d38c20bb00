/*
 * Simulates the playing of a clip by keeping time instead of decoding. Open reads the clip's text
 * description, through the file reader if there is one and otherwise through the engine file
 * system, and takes the duration and picture size from it. Playing, pausing and seeking change
 * only the stored status and time counters; the due frame and the clip's end are worked out from
 * the clock whenever they are asked for, so no update call is needed. Decoders also enter
 * themselves in a process-wide list, where the test hooks find them by path.
 */
#include "Platform/Media/VideoDecoder.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Media/IVideoFileReader.h"
#include "Platform/Media/Testing.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace
{
constexpr int32_t kOpenFailed = -1;
// A clip description is a few lines; a larger file is no clip of ours.
constexpr int64_t kMaxDescriptionBytes = 64 * 1024;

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
    // A path without a leading slash (start 0) has already been tried as given, and one made of
    // slashes alone leaves nothing to look for.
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
        // Without a '#', find returns npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        double seconds = 0.0;
        std::string rest;
        // A further word spoils the line: "duration 2.5" gives 2500000, while "duration 2.5 s" is
        // passed over and the search goes on with the next line.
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

// Delegates to the default constructor so that decoders with a reader join the live list too.
VideoDecoder::VideoDecoder(IVideoFileReader* reader) : VideoDecoder()
{
    m_reader = reader;
    if (m_reader) m_reader->AddRef();
}

VideoDecoder::~VideoDecoder()
{
    // Leaving the list here keeps the test hooks from meeting a destroyed decoder.
    std::erase(LiveDecoders(), this);
    if (m_reader) m_reader->Release();
}

bool VideoDecoder::ReadDescription(const std::string& path, std::string& description, std::string& source)
{
    source = path;
    if (!m_reader)
    {
        const std::string clip = FindClip(path);
        if (clip.empty() || !Vision::File.ReadText(clip, description)) return false;
        source = Vision::File.Find(clip);
        return true;
    }
    if (m_reader->Open(OS::Utf8ToUtf16(path)) != Media::kResultOk) return false;
    const int64_t size = m_reader->GetSize();
    // The upper bound also keeps the size within the 32 bits that Read takes. An empty file passes
    // and gives an empty description, so the clip opens with no duration and no picture.
    const bool readable = size >= 0 && size <= kMaxDescriptionBytes && m_reader->SetPosition(0) == 0;
    if (readable)
    {
        description.resize(static_cast<size_t>(size));
        // Cuts the text to the bytes actually read, which may be fewer than the size.
        description.resize(m_reader->Read(description.data(), static_cast<uint32_t>(size)));
    }
    // The reader is closed whether or not the text was readable; playing needs nothing more from
    // the file.
    m_reader->Close();
    return readable;
}

int32_t VideoDecoder::Open(const std::string& path)
{
    // Closing first means that a failed open leaves the decoder closed, not still on the previous
    // clip.
    Close();
    std::string description;
    std::string source;
    if (!ReadDescription(path, description, source)) return kOpenFailed;
    m_path = path;
    // The status stays kStatusClosed until Play; until then only m_open tells that there is a
    // clip.
    m_open = true;
    m_durationMicroseconds = ReadDuration(description);
    // Close keeps the old size and ReadPictureSize changes nothing when it finds no valid line, so
    // the previous clip's size must be cleared here.
    m_width = m_height = 0;
    ReadPictureSize(description, m_width, m_height);
    if (m_durationMicroseconds == 0)
        CDebugLog::GetInstance()->ShowLog(0, "VideoDecoder::Open>> No duration in the clip description(%s)",
                                          source.c_str());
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
    m_buffering = false;
    m_lastFrame = -1;
}

void VideoDecoder::Stop()
{
    if (m_open) m_status = kStatusStopped;
}

int64_t VideoDecoder::DueFrame() const
{
    // Multiplying before dividing keeps the fractions of a second: 500000 microseconds x 30 /
    // 1000000 is frame 15.
    return static_cast<int64_t>(PlayedMicroseconds() * kFramesPerSecond / OS::kMicrosecondsPerSecond);
}

bool VideoDecoder::IsNewFrameReady() const
{
    // Only a difference from the last frame given counts: a caller that comes late skips the
    // frames between, and frame 0 is new after a start because m_lastFrame is then -1.
    return GetStatus() == kStatusPlaying && m_width > 0 && m_height > 0 && DueFrame() != m_lastFrame;
}

bool VideoDecoder::GetFrame(uint8_t* buffer, uint32_t bufferSize, int32_t pitch)
{
    const uint64_t row = static_cast<uint64_t>(m_width) * 4u;
    // The last row needs only its own bytes, not a full pitch: 320 x 240 with a pitch of 1344
    // needs 1344 x 239 + 1280 = 322496 bytes. The 64-bit arithmetic keeps large sizes from
    // overflowing.
    if (!m_open || m_width <= 0 || m_height <= 0 || !buffer || pitch < 0 || static_cast<uint64_t>(pitch) < row ||
        static_cast<uint64_t>(pitch) * static_cast<uint64_t>(m_height - 1) + row > bufferSize)
        return false;
    m_lastFrame = DueFrame();
    // The shade is the low byte of the frame number, so frame 300 fills the picture with 44.
    const auto shade = static_cast<uint8_t>(m_lastFrame & 0xFF);
    for (int32_t y = 0; y < m_height; ++y)
        std::fill_n(buffer + static_cast<size_t>(pitch) * static_cast<size_t>(y), row, shade);
    return true;
}

void VideoDecoder::SetVolume(int32_t volume)
{
    m_volume = std::clamp(volume, 0, kMaxVolume);
}

void VideoDecoder::Play()
{
    // A clip that has run out its duration still has kStatusPlaying stored, so Play leaves it at
    // its end; SeekToStart is what restarts it.
    if (!m_open || m_status == kStatusPlaying) return;
    StartFromBeginning();
}

void VideoDecoder::SeekToStart()
{
    if (m_open) StartFromBeginning();
}

// m_paused is left as it is: a clip started while paused stays at 0 until Pause(false) sets
// m_resumedAt.
void VideoDecoder::StartFromBeginning()
{
    m_status = kStatusPlaying;
    m_playedMicroseconds = 0;
    m_lastFrame = -1;
    m_resumedAt = OS::GetMonotonicMicroseconds();
}

void VideoDecoder::Pause(bool pause)
{
    // Without this return a second Pause(true) would add the same stretch of playing twice.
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
    if (m_status != kStatusPlaying) return m_status;
    // The end is derived and not stored in m_status. It is tested before buffering, so a clip that
    // has run out reports 5 even while buffering is set.
    if (m_durationMicroseconds > 0 && PlayedMicroseconds() >= m_durationMicroseconds) return kStatusEnded;
    return m_buffering ? kStatusBuffering : kStatusPlaying;
}

void EndVideoClipForTesting(const std::string& path)
{
    // Storing the ended status directly also ends clips without a duration; the path must equal
    // the one given to Open.
    for (VideoDecoder* decoder : LiveDecoders())
        if (decoder->m_open && decoder->m_path == path) decoder->m_status = VideoDecoder::kStatusEnded;
}

void SetVideoClipBufferingForTesting(const std::string& path, bool buffering)
{
    for (VideoDecoder* decoder : LiveDecoders())
        if (decoder->m_open && decoder->m_path == path) decoder->m_buffering = buffering;
}

// The hooks forward to global functions because those are the ones VideoDecoder names as friends.
void Media::Testing::EndVideoClip(const std::string& path)
{
    EndVideoClipForTesting(path);
}

void Media::Testing::SetVideoClipBuffering(const std::string& path, bool buffering)
{
    SetVideoClipBufferingForTesting(path, buffering);
}
