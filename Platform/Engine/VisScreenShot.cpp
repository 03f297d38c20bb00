/*
 * Writes a fixed blank bitmap for a screenshot request and remembers each successful save until a
 * test collects the list.
 */
#include "Platform/Engine/VisScreenShot.h"

#include "Platform/Engine/Testing.h"
#include "Platform/OS/PathResolve.h"

#include <array>
#include <fstream>

namespace Vision
{
namespace
{
// A 1 x 1 black 24-bit bitmap.
constexpr std::array<unsigned char, 58> kBlankBitmap = {
    'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24,
    0,   0,   0,  0, 0, 4, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The list is created on first use, so it does not depend on the initialization order of other
// globals.
std::vector<Testing::ScreenShot>& TheShots()
{
    static std::vector<Testing::ScreenShot> shots;
    return shots;
}
} // namespace

bool SaveScreenShot(const char* fileName, bool includeUI, bool)
{
    if (!fileName || !*fileName) return false;
    // The extension is appended unconditionally: "shot" gives "shot.bmp", and "shot.bmp" gives
    // "shot.bmp.bmp".
    const std::string path = OS::ResolvePath(std::string(fileName) + ".bmp");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(kBlankBitmap.data()), kBlankBitmap.size());
    // One check covers open, write and flush, because a stream that failed earlier stays failed. A
    // failed save is not listed.
    if (!out.flush()) return false;
    TheShots().push_back({path, includeUI});
    return true;
}

namespace Testing
{
std::vector<ScreenShot> TakeScreenShots()
{
    std::vector<ScreenShot> shots;
    // Swapping with an empty vector hands over the list and clears it, so a second call returns
    // only newer shots.
    shots.swap(TheShots());
    return shots;
}
} // namespace Testing
} // namespace Vision
