#pragma once
// The engine's screenshot writer and its on-screen message line. Headless, the writer saves a blank picture
// in the format it chooses (a bitmap, ".bmp" appended) so that a folder that cannot be written fails as it
// would; the message line keeps its lines for tests (Platform/Engine/Testing.h).
#include <cstdint>

namespace Vision
{
// The name is given without extension, in Windows form. False when the file cannot be written.
bool SaveScreenShot(const char* fileName, bool includeUI, bool waitForFrame);
void AddScreenMessage(const char* text, uint32_t colour);
} // namespace Vision
