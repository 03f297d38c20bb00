#pragma once
// One camera of a camera-animation file: its key frames, clip planes and the part of the file's time line it
// answers. The cameras of one file take turns on a shared time line.
#include <cstdint>
#include <vector>

#include "GameClient/Camera/MaxCameraAnimationFrame.h"
#include "Platform/Engine/VTypedObject.h"

class VChunkFile;

class MaxCamera : public VTypedObject
{
public:
    // The camera only answers times inside [range start, range end).
    static constexpr uint32_t MAXCAMERA_CLIP_RANGE = 0x1;
    // The camera is sampled backwards.
    static constexpr uint32_t MAXCAMERA_REVERSE = 0x2;

    // The file versions the reader tells apart.
    static constexpr int32_t kVersionSingleCamera = 0x20130507;
    static constexpr int32_t kVersionNoRange = 0x20130603;
    static constexpr int32_t kVersionRange = 0x20130604;
    static constexpr int32_t kVersionTransform = 0x20150423;
    // Radians to degrees with a quarter turn taken as 1.57, as the exporter writes them.
    static constexpr float kFovToDegrees = 90.0f / 1.57f;
    static constexpr float kMinNearClip = 0.01f;
    static constexpr int32_t kMaxNameLength = 80;

    // Reads one camera record of a file of that version; false (the file closed) when the camera kind is
    // wrong for the version or the record is cut short.
    bool Read(VChunkFile& file, int32_t version);
    // The key index of the segment holding the time: forwards the earlier key, backwards the later one.
    bool FindSegment(float time, int32_t& keyIndex) const;
    void SetReverse(bool reverse);

    uint32_t m_uFlags = 0;
    int32_t m_iFrameCount = 0;
    std::vector<MaxCameraAnimationFrame> m_pFrames;
    int32_t m_bLegacyUp = 0;
    float m_fFov = 0.0f;
    float m_fNearClip = kMinNearClip;
    float m_fFarClip = 0.0f;
    float m_fRangeStart = 0.0f;
    float m_fRangeEnd = 0.0f;
    float m_fLength = 0.0f;

private:
    bool ReadFrames(VChunkFile& file, int32_t version);
    bool InRange(float time) const;
};
