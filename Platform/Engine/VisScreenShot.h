#pragma once
// The engine's screenshot writer. Headless, it saves a blank picture in the format it chooses (a bitmap,
// ".bmp" appended) so that a folder that cannot be written fails as it would; tests read what was saved
// (Platform/Engine/Testing.h).
#include <cstdint>

namespace Vision
{
// The name is given without extension, in Windows form. False when the file cannot be written.
bool SaveScreenShot(const char* fileName, bool includeUI, bool waitForFrame);
} // namespace Vision
