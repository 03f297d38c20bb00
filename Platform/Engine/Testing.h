#pragma once
// Test hooks of the engine stand-ins. Only tests include this header.
#include <cstdint>
#include <string>
#include <vector>

namespace Vision::Testing
{
struct ScreenShot
{
    std::string path; // as written, extension included
    bool includeUI = false;
    bool operator==(const ScreenShot&) const = default;
};
// What was saved since the last call, in order.
std::vector<ScreenShot> TakeScreenShots();
} // namespace Vision::Testing

namespace Vision::Testing
{
// Loading the engine plug-in of this name fails, as when its file is missing, until the plug-ins are restored.
void RemoveEnginePlugin(const char* name);
void RestoreEnginePlugins();
} // namespace Vision::Testing
