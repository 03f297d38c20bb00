#pragma once
// Camera-animation files for tests: a plain flight of a given length written into a temporary data root.
#include <string_view>

namespace Testing
{
class TempDir;

// A one-camera file of that length whose eye flies from (0, -100, 200) to (0, 100, 200) looking at the origin.
void WriteCameraAnimation(const TempDir& root, std::string_view relativePath, float length = 1.0f);
} // namespace Testing
