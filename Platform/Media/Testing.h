#pragma once
// Test hooks of the video decoder stand-in. Only tests include this header.
#include <string>

namespace Media::Testing
{
// Every decoder playing the clip of that path (as it was opened) reaches the clip's end.
void EndVideoClip(const std::string& path);
} // namespace Media::Testing
