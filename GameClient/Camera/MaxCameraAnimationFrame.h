#pragma once
// One key frame of a camera-animation file: its time on the file's time line, the field of view in degrees,
// the eye, the up direction ((0, 0, 0) in files that carry none) and the look-at point.
#include "Platform/Engine/hkvVec3.h"

class MaxCameraAnimationFrame
{
public:
    virtual ~MaxCameraAnimationFrame() = default;

    float m_fTime = 0.0f;
    float m_fFov = 0.0f;
    hkvVec3 m_vEyePos;
    hkvVec3 m_vUpDir;
    hkvVec3 m_vTargetPos;
};
