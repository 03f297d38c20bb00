/*
 * Creates and releases a hidden full-screen mask; the per-frame update is empty.
 */
#include "GameClient/Camera/CameraVisPathModifier.h"

#include "Platform/Engine/VisScreenMask_cl.h"
#include "Platform/Engine/VisionApp.h"

CameraVisPathModifier::CameraVisPathModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera) {}

CameraVisPathModifier::~CameraVisPathModifier() = default;

void CameraVisPathModifier::Init()
{
    // Set here and not in the constructor: before Init the type reads 0 and the priority -1.
    m_iType = CAMERA_MODIFIER_VIS_PATH;
    m_iPriority = CAMERA_MODIFIER_VIS_PATH;
    m_spFadeMask = new VisScreenMask_cl(kMaskTexture);
    m_spFadeMask->SetPos(0.0f, 0.0f);
    m_spFadeMask->SetTargetSize(Vision::Video::GetXRes(), Vision::Video::GetYRes());
    m_spFadeMask->SetVisible(false);
}

void CameraVisPathModifier::DeInit()
{
    // Gives up this modifier's reference to the mask.
    m_spFadeMask = nullptr;
}

// No sequence is ever current, so there is nothing to fly.
void CameraVisPathModifier::Update(float) {}
