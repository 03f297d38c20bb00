#pragma once
// What tests read back of the game plug-in's effect-only services.
#include <string>
#include <vector>

namespace Platform::Testing
{
// The paths of the character pictures saved since the last call, in order.
std::vector<std::string> TakeSavedMoverPictures();
} // namespace Platform::Testing
