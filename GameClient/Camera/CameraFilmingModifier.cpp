/*
 * Flies a free camera with no bounds or obstacles: input changes a position and a set of angles,
 * and Update turns these into the logic camera's eye and target. The rotation is rebuilt after the
 * input has been read, so movement follows the axes of the previous frame. Init creates the input
 * map and measures the screen, and Start supplies the opening view.
 */
#include "GameClient/Camera/CameraFilmingModifier.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/FreeCameraControls.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisionApp.h"

namespace
{
// The look-at point lies far along the view.
constexpr float kLookAtDistance = 100000.0f;
} // namespace

CameraFilmingModifier::CameraFilmingModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera) {}

CameraFilmingModifier::~CameraFilmingModifier() = default;

void CameraFilmingModifier::Init()
{
    m_pInputMap = std::make_unique<VInputMap>(kInputTriggers, kInputAlternatives);
    FreeCameraControls::MapControls(*m_pInputMap, false);
    OnScreenResize();
}

void CameraFilmingModifier::DeInit()
{
    m_pInputMap.reset();
}

void CameraFilmingModifier::OnScreenResize()
{
    // Cached for the mouse pinning in Update, so it has to be refreshed whenever the resolution
    // changes.
    m_fScreenCenterX = static_cast<float>(Vision::Video::GetXRes()) * 0.5f;
    m_fScreenCenterY = static_cast<float>(Vision::Video::GetYRes()) * 0.5f;
}

void CameraFilmingModifier::Start(const hkvVec3& position, const hkvVec3& angles)
{
    m_vPosition = position;
    m_vAngles = angles;
}

float CameraFilmingModifier::Trigger(int32_t trigger) const
{
    return m_pInputMap ? m_pInputMap->GetTrigger(trigger) : 0.0f;
}

// Movement keys are tested one by one along last frame's axes, so opposite keys cancel and diagonals add.
void CameraFilmingModifier::Update(float dt)
{
    // Without an input map the normal speed applies, though no trigger can then move the camera.
    const float step =
        (m_pInputMap ? FreeCameraControls::Speed(*m_pInputMap, m_fFastSpeed, m_fSlowSpeed, m_fSpeed) : m_fSpeed) * dt;
    const hkvVec3 side = m_mRotation.getColumn(0);
    const hkvVec3 view = m_mRotation.getColumn(1);
    const hkvVec3 level = FreeCameraControls::LevelForward(view);
    if (Trigger(FreeCameraControls::kForward) > 0.0f) m_vPosition += level * step;
    if (Trigger(FreeCameraControls::kBackward) > 0.0f) m_vPosition -= level * step;
    if (Trigger(FreeCameraControls::kUp) > 0.0f) m_vPosition += hkvVec3(0.0f, 0.0f, step);
    if (Trigger(FreeCameraControls::kDown) > 0.0f) m_vPosition -= hkvVec3(0.0f, 0.0f, step);
    if (Trigger(FreeCameraControls::kLeft) > 0.0f) m_vPosition -= side * step;
    if (Trigger(FreeCameraControls::kRight) > 0.0f) m_vPosition += side * step;
    if (Trigger(FreeCameraControls::kWheelForward) > 0.0f) m_vPosition += view * step;
    if (Trigger(FreeCameraControls::kWheelBackward) > 0.0f) m_vPosition -= view * step;
    if (Trigger(FreeCameraControls::kTurnButton) > 0.0f)
    {
        const float turnX = Trigger(FreeCameraControls::kTurnX);
        const float turnY = Trigger(FreeCameraControls::kTurnY);
        if (turnX != 0.0f) m_vAngles.z -= turnX * dt * m_fFastSpeed;
        if (turnY != 0.0f) m_vAngles.x -= turnY * dt * m_fFastSpeed;
        // Putting the mouse back each frame keeps a long turn from ending at the screen edge. The
        // comparison uses whole pixels: a width of 1365 gives a centre of 682.5, cut to 682, and a
        // mouse already there is not moved again.
        VMousePC& mouse = VInputManagerPC::GetMouse();
        const auto x = static_cast<int32_t>(m_fScreenCenterX);
        const auto y = static_cast<int32_t>(m_fScreenCenterY);
        if (mouse.GetX() != x || mouse.GetY() != y) mouse.SetPosition(x, y);
    }
    m_mRotation = FreeCameraControls::RotationZXY(m_vAngles.z, m_vAngles.x, m_vAngles.y);
    // Column 1 of the rotation is the view direction, column 0 the sideways one.
    m_vLookAt = m_vPosition + m_mRotation.getColumn(1) * kLookAtDistance;
    m_pCamera->m_vEyePos = m_vPosition;
    m_pCamera->m_vTargetPos = m_vLookAt;
}
