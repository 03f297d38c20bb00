#pragma once
// Test hooks of the video decoder stand-in. Only tests include this header.
#include <string>

namespace Media::Testing
{
// Every decoder playing the clip of that path (as it was opened) reaches the clip's end.
void EndVideoClip(const std::string& path);
// Every decoder playing that clip reports status 4 (no picture to show) until called again with false.
void SetVideoClipBuffering(const std::string& path, bool buffering);
// Whether the decoder library is in the program's folder (true by default).
void SetVideoDecoderLibraryPresent(bool present);
} // namespace Media::Testing
