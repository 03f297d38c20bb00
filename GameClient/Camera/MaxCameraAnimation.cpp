#include "GameClient/Camera/MaxCameraAnimation.h"

#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisRenderContext.h"

namespace
{
// The single-camera layout is told apart by the raw length field of its first chunk.
constexpr uint32_t kSingleCameraLengthField = 0x20130507;

// A zero span (two keys at one time) holds the first key instead of dividing by zero.
float Fraction(float numerator, float span)
{
    return span != 0.0f ? numerator / span : 0.0f;
}
} // namespace

MaxCameraAnimation::MaxCameraAnimation(MaxCameraAnimationModifier* owner, int32_t nameHash, std::string name,
                                       std::string filePath)
    : m_pOwner(owner), m_iNameHash(nameHash), m_sName(std::move(name)), m_sFilePath(std::move(filePath))
{
}

bool MaxCameraAnimation::Load()
{
    VChunkFile file;
    uint32_t lengthField = 0;
    if (!file.Open(m_sFilePath) || !file.OpenChunk(nullptr, &lengthField))
    {
        file.Close();
        return false;
    }
    int32_t version = 0;
    if (lengthField == kSingleCameraLengthField)
    {
        m_pCameras.emplace_back();
        m_iCameraCount = 1;
        if (!file.ReadInt(version) || !m_pCameras.back().Read(file, version))
        {
            file.Close();
            return false;
        }
        m_fLength = m_pCameras.back().m_fLength;
        file.Close();
        return true;
    }
    int32_t count = 0;
    if (!file.ReadInt(version) || version < MaxCamera::kVersionRange || !file.ReadInt(count) || count <= 0 ||
        !file.ReadFloat(m_fLength))
    {
        file.Close();
        return false;
    }
    // A damaged count is believed only as far as the chunk holds that many of the smallest camera record.
    constexpr size_t kSmallestCameraRecord = 36;
    if (!file.HasRoomFor(count, kSmallestCameraRecord))
    {
        file.Close();
        return false;
    }
    m_iCameraCount = count;
    m_pCameras.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        m_pCameras.emplace_back();
        if (!m_pCameras.back().Read(file, version)) return false;
    }
    file.Close();
    return true;
}

void MaxCameraAnimation::Rewind(float startFraction, bool reverse)
{
    m_fTime = m_fLength * startFraction;
    m_bReverse = reverse ? 1 : 0;
    for (MaxCamera& camera : m_pCameras)
        camera.SetReverse(reverse);
}

bool MaxCameraAnimation::Advance(float dt)
{
    m_fTime += dt;
    if (m_fTime >= m_fLength)
    {
        SampleEnd();
        return false;
    }
    return SampleSegment() || SampleOutside();
}

// The last pose of the track that ends last (forwards) or the first pose of the track that starts first.
bool MaxCameraAnimation::SampleEnd()
{
    if (m_pCameras.empty()) return false;
    const MaxCamera* end = &m_pCameras.front();
    for (const MaxCamera& camera : m_pCameras)
    {
        if (m_bReverse ? camera.m_fRangeStart < end->m_fRangeStart : camera.m_fRangeEnd > end->m_fRangeEnd)
            end = &camera;
    }
    if (end->m_pFrames.empty()) return false;
    const MaxCameraAnimationFrame& frame = m_bReverse ? end->m_pFrames.front() : end->m_pFrames.back();
    m_Pose.eye = frame.m_vEyePos;
    m_Pose.target = frame.m_vTargetPos;
    m_Pose.fov = frame.m_fFov;
    m_Pose.hasUp = end->m_bLegacyUp == 0;
    if (m_Pose.hasUp) m_Pose.up = frame.m_vUpDir;
    Deliver(*end);
    return true;
}

bool MaxCameraAnimation::SampleSegment()
{
    for (const MaxCamera& camera : m_pCameras)
    {
        int32_t key = 0;
        if (!camera.FindSegment(m_fTime, key)) continue;
        const MaxCameraAnimationFrame& a = camera.m_pFrames[static_cast<size_t>(key)];
        const MaxCameraAnimationFrame& b = camera.m_pFrames[static_cast<size_t>(m_bReverse ? key - 1 : key + 1)];
        const float f = m_bReverse ? Fraction(a.m_fTime - (m_fLength - m_fTime), a.m_fTime - b.m_fTime)
                                   : Fraction(m_fTime - a.m_fTime, b.m_fTime - a.m_fTime);
        m_Pose.eye = hkvLerp(a.m_vEyePos, b.m_vEyePos, f);
        m_Pose.target = hkvLerp(a.m_vTargetPos, b.m_vTargetPos, f);
        m_Pose.fov = a.m_fFov + (b.m_fFov - a.m_fFov) * f;
        m_Pose.hasUp = camera.m_bLegacyUp == 0;
        if (m_Pose.hasUp) m_Pose.up = hkvLerp(a.m_vUpDir, b.m_vUpDir, f);
        Deliver(camera);
        return true;
    }
    return false;
}

// Before the first key, after the last or between camera ranges: the first camera's first two keys,
// extrapolated; a first camera with a single key holds it, one without keys gives nothing.
bool MaxCameraAnimation::SampleOutside()
{
    if (m_pCameras.empty() || m_pCameras.front().m_pFrames.empty()) return false;
    const MaxCamera& camera = m_pCameras.front();
    const MaxCameraAnimationFrame& a = camera.m_pFrames[0];
    const MaxCameraAnimationFrame& b = camera.m_pFrames.size() > 1 ? camera.m_pFrames[1] : a;
    const float f = Fraction(m_fTime - a.m_fTime, b.m_fTime - a.m_fTime);
    m_Pose.eye = hkvLerp(a.m_vEyePos, b.m_vEyePos, f);
    m_Pose.target = hkvLerp(a.m_vTargetPos, b.m_vTargetPos, f);
    m_Pose.fov = a.m_fFov + (b.m_fFov - a.m_fFov) * f;
    m_Pose.up = hkvVec3(0.0f, 0.0f, 1.0f);
    m_Pose.hasUp = true;
    Deliver(camera);
    return true;
}

void MaxCameraAnimation::Deliver(const MaxCamera& camera)
{
    m_Pose.nearClip = camera.m_fNearClip;
    m_Pose.farClip = camera.m_fFarClip;
    VisRenderContext_cl::GetMainRenderContext()->SetClipPlanes(camera.m_fNearClip, camera.m_fFarClip);
    if (!m_pOwner) return;
    m_pOwner->m_vEyePos = m_Pose.eye;
    m_pOwner->m_vTargetPos = m_Pose.target;
    m_pOwner->m_fFov = m_Pose.fov;
    if (m_Pose.hasUp) m_pOwner->m_vUpDir = m_Pose.up;
}
