#pragma once
// The camera-animation writer: ".CAM" files from their in-memory form or from a readable source, for the
// sample data root, the tests and the benchmarks.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/hkvVec3.h"

namespace CameraData
{
struct FrameSource
{
    float time = 0.0f;
    float fovRadians = 1.57f;
    hkvVec3 eye;
    hkvVec3 target;
    // Written by transform files (version 0x20150423 and later) only.
    hkvVec3 up{0.0f, 0.0f, 1.0f};
};

struct CameraSource
{
    uint32_t flags = 0;
    float rangeStart = 0.0f;
    float rangeEnd = 0.0f;
    int32_t kind = 1;
    float fovRadians = 1.57f;
    float nearClip = 1.0f;
    float farClip = 10000.0f;
    // Written by single-camera files of version 0x20130507 and older only.
    float length = 0.0f;
    std::vector<FrameSource> frames;
};

struct FileSource
{
    int32_t version = 0x20150423;
    // The single-camera layout (its first chunk's length field is 0x20130507) instead of the multi-camera one.
    bool singleCamera = false;
    float length = 0.0f;
    std::vector<CameraSource> cameras;
};

std::vector<uint8_t> WriteCameraFile(const FileSource& source);
// A readable source: "version <hex>", "single", "length <s>", then per camera "camera [flags=N] [range=a,b]
// [kind=N] [fov=r] [near=n] [far=f] [length=s]" followed by its "frame <time> <fov> <eye x y z> <target x y z>
// [<up x y z>]" lines; '#' starts a comment. False with the line number in error for a line it cannot read.
bool ParseCameraSource(const std::string& text, FileSource& source, std::string& error);
bool SaveCameraFile(const FileSource& source, const std::string& path);
} // namespace CameraData
