/*
 * Reads one camera record from a chunk file and finds the pair of key frames that surrounds a
 * given time. Read takes the header fields in file order, with the version deciding which of them
 * exist, and hands over to ReadFrames for the keys. FindSegment depends on the flags, range,
 * length and keys loaded there, and SetReverse changes how it interprets the time.
 */
#include "GameClient/Camera/MaxCamera.h"

#include <algorithm>

#include "Platform/Engine/VChunkFile.h"

namespace
{
// Eight floats of 4 bytes: time, field of view, eye and target. The transform layout has fourteen:
// time, field of view and four vectors.
constexpr size_t kFrameBytesWithoutUp = 32;
constexpr size_t kFrameBytesWithTransform = 56;
// A transform frame looks along minus its viewing axis; its target lies this far ahead.
constexpr float kTransformTargetDistance = 200.0f;

bool ReadVector(VChunkFile& file, hkvVec3& v)
{
    return file.ReadFloat(v.x) && file.ReadFloat(v.y) && file.ReadFloat(v.z);
}

bool SkipBytes(VChunkFile& file, int32_t count)
{
    // Checked before the buffer is allocated, so a damaged length cannot request a huge one.
    if (count < 0 || static_cast<size_t>(count) > file.GetRemaining()) return false;
    std::vector<uint8_t> skipped(static_cast<size_t>(count));
    return count == 0 || file.Read(skipped.data(), skipped.size());
}

bool ReadFrame(VChunkFile& file, int32_t version, MaxCameraAnimationFrame& frame)
{
    if (!file.ReadFloat(frame.m_fTime) || !file.ReadFloat(frame.m_fFov)) return false;
    frame.m_fFov *= MaxCamera::kFovToDegrees;
    if (version < MaxCamera::kVersionTransform)
        return ReadVector(file, frame.m_vEyePos) && ReadVector(file, frame.m_vTargetPos);
    hkvVec3 side;
    hkvVec3 viewAxis;
    if (!ReadVector(file, side) || !ReadVector(file, frame.m_vUpDir) || !ReadVector(file, viewAxis) ||
        !ReadVector(file, frame.m_vEyePos))
        return false;
    // With the eye at the origin and a viewing axis of (0, 0, 1), the target becomes (0, 0, -200).
    frame.m_vTargetPos = frame.m_vEyePos - viewAxis * kTransformTargetDistance;
    return true;
}
} // namespace

bool MaxCamera::Read(VChunkFile& file, int32_t version)
{
    const bool hasRange = version >= kVersionRange;
    int32_t nameLength = 0;
    int32_t kind = 0;
    bool ok = file.ReadInt(nameLength) && SkipBytes(file, nameLength);
    if (ok && hasRange) ok = file.ReadDWord(m_uFlags) && file.ReadFloat(m_fRangeStart) && file.ReadFloat(m_fRangeEnd);
    // Up to kVersionRange only kind 1 is accepted; later versions may carry any kind.
    ok = ok && file.ReadInt(kind) && (version > kVersionRange || kind == 1);
    ok = ok && file.ReadFloat(m_fFov) && file.ReadFloat(m_fNearClip) && file.ReadFloat(m_fFarClip) &&
         file.ReadInt(m_iFrameCount);
    if (!ok)
    {
        file.Close();
        return false;
    }
    m_fFov *= kFovToDegrees;
    m_fNearClip = std::max(m_fNearClip, kMinNearClip);
    m_bLegacyUp = version <= kVersionRange ? 1 : 0;
    // A camera without keys is valid: the count becomes 0 and FindSegment finds nothing in it.
    if (m_iFrameCount <= 0)
    {
        m_iFrameCount = 0;
        return true;
    }
    if (!ReadFrames(file, version))
    {
        file.Close();
        return false;
    }
    return true;
}

bool MaxCamera::ReadFrames(VChunkFile& file, int32_t version)
{
    if (version <= kVersionSingleCamera && !file.ReadFloat(m_fLength)) return false;
    // A damaged count is believed only as far as the chunk can hold that many frames.
    const size_t frameBytes = version < kVersionTransform ? kFrameBytesWithoutUp : kFrameBytesWithTransform;
    if (!file.HasRoomFor(m_iFrameCount, frameBytes)) return false;
    m_pFrames.resize(static_cast<size_t>(m_iFrameCount));
    for (MaxCameraAnimationFrame& frame : m_pFrames)
        if (!ReadFrame(file, version, frame)) return false;
    // These versions store no length per camera, so the latest key time supplies it.
    if (version >= kVersionRange)
        for (const MaxCameraAnimationFrame& frame : m_pFrames)
            m_fLength = std::max(m_fLength, frame.m_fTime);
    return true;
}

bool MaxCamera::InRange(float time) const
{
    // The end is exclusive, so of two ranges meeting at 5.0 only the later one answers 5.0.
    return (m_uFlags & MAXCAMERA_CLIP_RANGE) == 0 || (time >= m_fRangeStart && time < m_fRangeEnd);
}

bool MaxCamera::FindSegment(float time, int32_t& keyIndex) const
{
    const bool reverse = (m_uFlags & MAXCAMERA_REVERSE) != 0;
    // With length 10, reversed time 3 looks up 7; between keys at 6 and 8 the result is the index
    // of the key at 8, and the caller blends towards the one before it.
    const float t = reverse ? m_fLength - time : time;
    if (!InRange(t)) return false;
    // Writing i + 1 on the left avoids the unsigned wrap that size() - 1 would give for an empty
    // list.
    for (size_t i = 0; i + 1 < m_pFrames.size(); ++i)
    {
        if (m_pFrames[i].m_fTime <= t && t < m_pFrames[i + 1].m_fTime)
        {
            keyIndex = static_cast<int32_t>(reverse ? i + 1 : i);
            return true;
        }
    }
    return false;
}

void MaxCamera::SetReverse(bool reverse)
{
    if (reverse)
        m_uFlags |= MAXCAMERA_REVERSE;
    else
        m_uFlags &= ~MAXCAMERA_REVERSE;
}
