#pragma once
// The reader the video decoder library reads clips through: files come from the engine's file system (data
// directories and archives). Made with no reference; the library's last release deletes it, closing its file.
// Positions and sizes are 64-bit throughout, so a clip past 4 GiB is read where asked, never at a wrapped
// offset.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Media/IVideoFileReader.h"

class IVFileInStream;

class VideoFileReader final : public IVideoFileReader
{
public:
    VideoFileReader();
    VideoFileReader(const VideoFileReader&) = delete;
    VideoFileReader& operator=(const VideoFileReader&) = delete;

    int32_t QueryInterface(const void* interfaceId, void** out) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    // Closes any open file first; the path goes to the file system as UTF-8.
    int32_t Open(const std::u16string& path) override;
    void Close() override;
    uint32_t Read(void* buffer, uint32_t size) override;
    // The requested position when the stream moved there; -1 when it could not or no file is open.
    int64_t SetPosition(int64_t position) override;
    int64_t GetPosition() override;
    int64_t GetSize() override;

    bool IsOpen() const { return m_stream != nullptr; }
    uint32_t GetReferenceCount() const { return m_references.load(); }

private:
    ~VideoFileReader() override;

    std::atomic<uint32_t> m_references{0};
    std::unique_ptr<IVFileInStream> m_stream;
};
