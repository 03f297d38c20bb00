#pragma once
// The video decoder library: one decoder plays one clip. Decoded pictures are an effect; the stand-in keeps
// what the program reads back: whether a clip is open, playing, paused or at its end. A decoder made with a
// file reader reads its clip through it; one made without reads any file that the engine file system finds
// (Windows paths, any case; a leading backslash is the data root). Its content is a clip description of ours,
// one word and a number per line:
//
//   duration 2.5        # seconds of playing time
//   size 320 240        # the picture's width and height in pixels (none: 0 x 0)
//
// The clip reaches its end (status 5) once it has played for its duration on the program's clock, time spent
// paused not counted. A file without a readable duration is logged and plays until the test hook ends it.
// While it plays, a new picture is due 30 times a second of playing time; a picture is the frame's number in
// every byte.
#include <cstdint>
#include <string>

class IVideoFileReader;

class VideoDecoder
{
public:
    static constexpr int32_t kStatusClosed = 0;
    static constexpr int32_t kStatusStopped = 1;
    static constexpr int32_t kStatusPlaying = 3;
    // Decoding has fallen behind: no picture is to be shown.
    static constexpr int32_t kStatusBuffering = 4;
    static constexpr int32_t kStatusEnded = 5;
    static constexpr int32_t kFramesPerSecond = 30;
    static constexpr int32_t kMaxVolume = 256;

    VideoDecoder();
    // Reads its clips through the reader, holding a reference to it until the decoder goes.
    explicit VideoDecoder(IVideoFileReader* reader);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // 0 when the clip was opened; non-zero when the file does not exist.
    int32_t Open(const std::string& path);
    void Close();
    void Play();
    // Back to the clip's beginning; a clip at its end plays again.
    void SeekToStart();
    void Pause(bool pause);
    bool IsPaused() const { return m_paused; }
    // Decoding stops; the clip stays open and plays again from its start on the next Play.
    void Stop();
    // True when the playing time has reached a picture that GetFrame has not given yet.
    bool IsNewFrameReady() const;
    // Writes the due picture, rows of width x 4 bytes pitch bytes apart; false when no clip with a picture is
    // open or the buffer is too small for it.
    bool GetFrame(uint8_t* buffer, uint32_t bufferSize, int32_t pitch);
    // 0 (silent) to 256; other values are clamped.
    void SetVolume(int32_t volume);
    int32_t GetVolume() const { return m_volume; }
    int32_t GetStatus() const;
    const std::string& GetPath() const { return m_path; }
    // The playing time the clip's description gives; 0 when it gives none.
    uint64_t GetDurationMicroseconds() const { return m_durationMicroseconds; }
    // The picture size the clip's description gives; 0 x 0 when it gives none.
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }

private:
    friend void EndVideoClipForTesting(const std::string& path);
    friend void SetVideoClipBufferingForTesting(const std::string& path, bool buffering);

    uint64_t PlayedMicroseconds() const;
    int64_t DueFrame() const;
    void StartFromBeginning();
    // The clip's text and where it was found (the file, or the path given to the reader).
    bool ReadDescription(const std::string& path, std::string& description, std::string& source);

    std::string m_path;
    int32_t m_status = kStatusClosed;
    bool m_open = false;
    bool m_paused = false;
    uint64_t m_durationMicroseconds = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint64_t m_playedMicroseconds = 0; // before the last resume
    uint64_t m_resumedAt = 0;
    IVideoFileReader* m_reader = nullptr;
    bool m_buffering = false;
    int64_t m_lastFrame = -1;
    int32_t m_volume = kMaxVolume;
};
