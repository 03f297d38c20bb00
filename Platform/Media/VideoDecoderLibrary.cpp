/*
 * Plays the part of a library loaded at run time: loading gives a handle, looking up the entry on
 * that handle gives the factory function, and the factory makes decoders. The handle is an empty
 * object of which only being non-null matters, and the caller gives it back to
 * FreeVideoDecoderLibrary.
 */
#include "Platform/Media/VideoDecoderLibrary.h"

#include "Platform/Media/IVideoFileReader.h"
#include "Platform/Media/Testing.h"
#include "Platform/Media/VideoDecoder.h"

namespace Media
{
class VideoDecoderLibrary
{
};

namespace
{
bool g_libraryPresent = true;

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "." && name != "..";
}

int32_t CreateDecoder(uint32_t version, VideoDecoder** decoder, IVideoFileReader* reader, int32_t /*reserved*/)
{
    if (!decoder) return -1;
    *decoder = nullptr;
    // The output is already null here, so a refused caller is not left with an old pointer.
    if (version != kVideoDecoderVersion || !reader) return -1;
    *decoder = new VideoDecoder(reader);
    return 0;
}
} // namespace

VideoDecoderLibrary* LoadVideoDecoderLibrary(std::string_view fileName)
{
    if (!g_libraryPresent || !IsPlainFileName(fileName) || fileName != kVideoDecoderLibraryFile) return nullptr;
    return new VideoDecoderLibrary;
}

void FreeVideoDecoderLibrary(VideoDecoderLibrary* library)
{
    // Deleting null does nothing, so the result of a refused load may be passed in.
    delete library;
}

CreateVideoDecoderFunc FindVideoDecoderFactory(const VideoDecoderLibrary* library, std::string_view entry)
{
    return library && entry == kVideoDecoderFactoryEntry ? &CreateDecoder : nullptr;
}

void Testing::SetVideoDecoderLibraryPresent(bool present)
{
    g_libraryPresent = present;
}
} // namespace Media
