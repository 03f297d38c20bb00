/*
 * Turns camera descriptions into chunk bytes and parses the line-based text that describes them.
 * ParseCameraSource fills a FileSource line by line through ParseLine; WriteCameraFile later walks
 * that structure and picks the single-camera or multi-camera layout. Both layouts share
 * WriteCamera and WriteFrame, where the version number decides which fields appear and in what
 * form. Because writing starts from the filled structure, a version line affects the whole file
 * wherever it stands in the text.
 */
#include "tools/CameraData/CameraFileWriter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Platform/Engine/VChunkFile.h"

namespace CameraData
{
namespace
{
constexpr int32_t kVersionSingleCamera = 0x20130507;
constexpr int32_t kVersionRange = 0x20130604;
constexpr int32_t kVersionTransform = 0x20150423;
constexpr uint32_t kChunkId = 0x4d414343; // "CCAM"
constexpr float kTargetDistance = 200.0f;

void WriteVector(VChunkFile& file, const hkvVec3& v)
{
    file.WriteFloat(v.x);
    file.WriteFloat(v.y);
    file.WriteFloat(v.z);
}

void WriteFrame(VChunkFile& file, int32_t version, const FrameSource& frame)
{
    file.WriteFloat(frame.time);
    file.WriteFloat(frame.fovRadians);
    // Older versions store the two points as they are and have no place for the up vector; from
    // 0x20150423 on, a frame holds three axes and the eye position.
    if (version < kVersionTransform)
    {
        WriteVector(file, frame.eye);
        WriteVector(file, frame.target);
        return;
    }
    // The viewing axis points from the target back to the eye, 200 units long in the file's convention.
    const hkvVec3 axis = (frame.eye - frame.target) * (1.0f / kTargetDistance);
    // This is the cross product up x axis, so the operand order sets the sign. With the eye at the
    // origin, the target at (200, 0, 0) and up (0, 0, 1), axis is (-1, 0, 0) and side is (0, -1,
    // 0). Nothing is normalised here: axis has length 1 when eye and target are 200 apart.
    const hkvVec3 side(frame.up.y * axis.z - frame.up.z * axis.y, frame.up.z * axis.x - frame.up.x * axis.z,
                       frame.up.x * axis.y - frame.up.y * axis.x);
    WriteVector(file, side);
    WriteVector(file, frame.up);
    WriteVector(file, axis);
    WriteVector(file, frame.eye);
}

void WriteCamera(VChunkFile& file, int32_t version, const CameraSource& camera)
{
    // The name is stored as its length followed by its six characters, without a terminator, so
    // the two sixes must change together.
    file.WriteInt(6);
    file.Write("Camera", 6);
    if (version >= kVersionRange)
    {
        file.WriteDWord(camera.flags);
        file.WriteFloat(camera.rangeStart);
        file.WriteFloat(camera.rangeEnd);
    }
    file.WriteInt(camera.kind);
    file.WriteFloat(camera.fovRadians);
    file.WriteFloat(camera.nearClip);
    file.WriteFloat(camera.farClip);
    file.WriteInt(static_cast<int32_t>(camera.frames.size()));
    // A camera without frames ends right after its zero count, so the length below is left out for
    // it even in the versions that hold one.
    if (camera.frames.empty()) return;
    if (version <= kVersionSingleCamera) file.WriteFloat(camera.length);
    for (const FrameSource& frame : camera.frames)
        WriteFrame(file, version, frame);
}

// The single-camera layout stands in a chunk whose length field holds the layout's version mark, so the
// chunk header is written by hand.
std::vector<uint8_t> SingleCameraBytes(const FileSource& source)
{
    // The body is built on its own without StartChunk, since the header put before it carries a
    // version mark where a chunk would have its length. The body holds the source's version and at
    // most the first camera, without a camera count or file length; with no cameras it is the
    // version alone.
    VChunkFile body;
    body.BeginWriting();
    body.WriteInt(source.version);
    if (!source.cameras.empty()) WriteCamera(body, source.version, source.cameras.front());
    std::vector<uint8_t> bytes(8);
    const uint32_t header[2] = {kChunkId, static_cast<uint32_t>(kVersionSingleCamera)};
    // Shifting out the lowest byte first gives little-endian order on any host: the eight bytes
    // are 43 43 41 4D 07 05 13 20.
    for (size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(header[i / 4] >> (8 * (i % 4)));
    bytes.insert(bytes.end(), body.GetBytes().begin(), body.GetBytes().end());
    return bytes;
}

bool ReadVectorWords(std::istringstream& words, hkvVec3& v)
{
    return static_cast<bool>(words >> v.x >> v.y >> v.z);
}

// Splits at the first '=' and stores the value in the field the key names; an unknown key or a
// missing '=' fails the line. Integers are read with base 0, so flags=0x10 gives 16. A range needs
// both numbers, joined by a comma without spaces, because options are split at whitespace before
// they get here.
bool ParseCameraOption(const std::string& option, CameraSource& camera)
{
    const size_t equals = option.find('=');
    if (equals == std::string::npos) return false;
    const std::string key = option.substr(0, equals);
    const char* value = option.c_str() + equals + 1;
    if (key == "flags")
        camera.flags = static_cast<uint32_t>(std::strtoul(value, nullptr, 0));
    else if (key == "range")
        return std::sscanf(value, "%f,%f", &camera.rangeStart, &camera.rangeEnd) == 2;
    else if (key == "kind")
        camera.kind = static_cast<int32_t>(std::strtol(value, nullptr, 0));
    else if (key == "fov")
        camera.fovRadians = std::strtof(value, nullptr);
    else if (key == "near")
        camera.nearClip = std::strtof(value, nullptr);
    else if (key == "far")
        camera.farClip = std::strtof(value, nullptr);
    else if (key == "length")
        camera.length = std::strtof(value, nullptr);
    else
        return false;
    return true;
}

bool ParseLine(std::istringstream& words, const std::string& keyword, FileSource& source)
{
    if (keyword == "version")
    {
        std::string value;
        if (!(words >> value)) return false;
        // Base 0 takes the number's base from its prefix, so a hexadecimal version must be written
        // with 0x; 20150423 without it is read as decimal.
        source.version = static_cast<int32_t>(std::strtoul(value.c_str(), nullptr, 0));
        return true;
    }
    if (keyword == "single")
    {
        source.singleCamera = true;
        return true;
    }
    if (keyword == "length") return static_cast<bool>(words >> source.length);
    if (keyword == "camera")
    {
        // The camera is added before its options are read, so they apply to the last element, and
        // the frame lines that follow attach to it too. A frame line before the first camera line
        // is refused.
        source.cameras.emplace_back();
        for (std::string option; words >> option;)
            if (!ParseCameraOption(option, source.cameras.back())) return false;
        return true;
    }
    if (keyword == "frame")
    {
        if (source.cameras.empty()) return false;
        FrameSource frame;
        if (!(words >> frame.time >> frame.fovRadians) || !ReadVectorWords(words, frame.eye) ||
            !ReadVectorWords(words, frame.target))
            return false;
        // The up vector is optional and read into a temporary, since a failed extraction may
        // already have changed some components. If fewer than three numbers follow, the frame
        // keeps its default of (0, 0, 1).
        hkvVec3 up;
        if (ReadVectorWords(words, up)) frame.up = up;
        source.cameras.back().frames.push_back(frame);
        return true;
    }
    return false;
}
} // namespace

std::vector<uint8_t> WriteCameraFile(const FileSource& source)
{
    if (source.singleCamera) return SingleCameraBytes(source);
    VChunkFile file;
    file.BeginWriting();
    file.StartChunk(kChunkId);
    file.WriteInt(source.version);
    file.WriteInt(static_cast<int32_t>(source.cameras.size()));
    file.WriteFloat(source.length);
    for (const CameraSource& camera : source.cameras)
        WriteCamera(file, source.version, camera);
    // The chunk must be closed before the bytes are taken, and everything from the version to the
    // last camera must be written before that.
    file.EndChunk();
    return file.GetBytes();
}

// Lines are applied to source as they are read, so after a failure it still holds what the earlier
// lines set. Blank and comment lines count towards the reported number, which therefore matches a
// text editor's; the quoted line has its comment already cut off.
bool ParseCameraSource(const std::string& text, FileSource& source, std::string& error)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        ++number;
        const size_t comment = line.find('#');
        if (comment != std::string::npos) line.resize(comment);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) continue;
        if (!ParseLine(words, keyword, source))
        {
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
    }
    return true;
}

bool SaveCameraFile(const FileSource& source, const std::string& path)
{
    const std::vector<uint8_t> bytes = WriteCameraFile(source);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream in a failed state, which the write does
    // not clear, so this test reports it as well.
    return static_cast<bool>(out);
}
} // namespace CameraData
