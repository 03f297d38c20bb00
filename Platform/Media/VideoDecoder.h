#pragma once
// The video decoder library: one decoder plays one clip. Decoded pictures are an effect; the stand-in keeps
// what the program reads back: whether a clip is open, playing, paused or at its end. A clip is any file that
// the engine file system finds (Windows paths, any case); it plays until it reaches its end, which only the
// test hook decides.
#include <cstdint>
#include <string>

class VideoDecoder
{
public:
    static constexpr int32_t kStatusClosed = 0;
    static constexpr int32_t kStatusPlaying = 3;
    static constexpr int32_t kStatusEnded = 5;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // 0 when the clip was opened; non-zero when the file does not exist.
    int32_t Open(const std::string& path);
    void Close();
    void Play();
    // Back to the clip's beginning; a clip at its end plays again.
    void SeekToStart();
    void Pause(bool pause) { m_paused = pause; }
    bool IsPaused() const { return m_paused; }
    int32_t GetStatus() const { return m_status; }
    const std::string& GetPath() const { return m_path; }

private:
    friend void EndVideoClipForTesting(const std::string& path);

    std::string m_path;
    int32_t m_status = kStatusClosed;
    bool m_open = false;
    bool m_paused = false;
};
