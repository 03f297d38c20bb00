#pragma once
// The video decoder library, loaded at run time. It is looked for only in the program's own folder, by a plain
// file name: a name with a folder part or a drive is refused, so that neither a search path nor a path written
// in data can put another library in its place. The stand-in's library is part of the program and is found
// under kVideoDecoderLibraryFile; its one entry, kVideoDecoderFactoryEntry, makes decoders of our clip format
// (VideoDecoder) that read their clip through the reader they are given.
#include <cstdint>
#include <string_view>

class IVideoFileReader;
class VideoDecoder;

namespace Media
{
constexpr const char* kVideoDecoderLibraryFile = "videodecoder32.dll";
constexpr const char* kVideoDecoderFactoryEntry = "CreateVideoDecoder2";
constexpr uint32_t kVideoDecoderVersion = 0x2010411;

class VideoDecoderLibrary;

// 0 with the decoder set (the caller owns it); non-zero for another version or without a reader. The decoder
// keeps a reference to the reader.
using CreateVideoDecoderFunc = int32_t (*)(uint32_t version, VideoDecoder** decoder, IVideoFileReader* reader,
                                           int32_t reserved);

// Null when the name is refused or no such library is in the program's folder.
VideoDecoderLibrary* LoadVideoDecoderLibrary(std::string_view fileName);
void FreeVideoDecoderLibrary(VideoDecoderLibrary* library);
// Null for an entry the library does not have.
CreateVideoDecoderFunc FindVideoDecoderFactory(const VideoDecoderLibrary* library, std::string_view entry);
} // namespace Media
