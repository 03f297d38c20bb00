/*
 * Builds a one-camera source with two frames, the first at 0 and the last at `length`, turns it
 * into file bytes with the tools' own writer and stores them in the test's temporary root.
 */
#include "tests/Support/CameraFiles.h"

#include <string>

#include "tests/Support/TempDir.h"
#include "tools/CameraData/CameraFileWriter.h"

namespace Testing
{
void WriteCameraAnimation(const TempDir& root, std::string_view relativePath, float length)
{
    CameraData::FileSource source;
    source.length = length;
    CameraData::CameraSource camera;
    camera.frames = {{0.0f, 1.57f, hkvVec3(0, -100, 200), hkvVec3()}, {length, 1.57f, hkvVec3(0, 100, 200), hkvVec3()}};
    source.cameras.push_back(camera);
    const std::vector<uint8_t> bytes = CameraData::WriteCameraFile(source);
    root.Write(relativePath, std::string(bytes.begin(), bytes.end()));
}
} // namespace Testing
