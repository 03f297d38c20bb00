// The marks change only to another value, and the in-game panel shows a mark that changed; the charge targets leave
// in the order they came; a mark stands at the character's middle on the screen.
#include "GameClient/GameObject/Character/CharacterTargetMarks.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CMover.h"

bool CharacterTargetMarks::ChangeTargetingMark(int32_t on)
{
    if (on == m_targetingMark) return false;
    m_targetingMark = on;
    return true;
}

bool CharacterTargetMarks::ChangeAutoTargetMarker(int32_t on)
{
    if (on == m_autoTargetMarker) return false;
    m_autoTargetMarker = on;
    return true;
}

void CharacterTargetMarks::AddChargeTargets(const std::vector<uint32_t>& ids)
{
    m_chargeTargets.insert(m_chargeTargets.end(), ids.begin(), ids.end());
}

bool CharacterTargetMarks::TakeChargeTarget(uint32_t& id)
{
    if (m_chargeTargets.empty()) return false;
    id = m_chargeTargets.front();
    m_chargeTargets.pop_front();
    return true;
}

// The screen point of a mark over the character: its middle bone's world position, else half the capsule above the
// feet, projected by the main camera; false when it does not project.
bool CharacterTargetMarks::ProjectMarkerPoint(const CMover& mover, int32_t& x, int32_t& y)
{
    hkvVec3 point;
    if (!mover.GetBoneWorldPosition("fx_middle", point))
        point = mover.GetPosition() + hkvVec3(0.0f, 0.0f, mover.GetHavokCapsuleHeight() * 0.5f);
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    float screenX = 0.0f;
    float screenY = 0.0f;
    float depth = 0.0f;
    if (!context || !context->Project2D(point, screenX, screenY, depth)) return false;
    x = static_cast<int32_t>(screenX);
    y = static_cast<int32_t>(screenY);
    return true;
}

void CharacterTargetMarks::OnChargeTargets()
{
    if (!HasChargeTargets())
        m_owner.CurrentAction().SetStage(1);
    else
        m_owner.Charge().SetHeld(1);
    m_owner.ClearMotion();
}

// Shows (on != 0) or removes the player's targeting mark over the character on the in-game panel.
void CharacterTargetMarks::SetTargetingMark(const CMover& mover, int32_t on)
{
    if (!ChangeTargetingMark(on)) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (on == 0)
    {
        panel->Targeting().RemoveTargeting(mover.GetID());
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (ProjectMarkerPoint(mover, x, y)) panel->Targeting().SetAddTargeting(mover.GetID(), x, y);
}

// The auto-target marker over the character on or off, at its middle on the screen; the same value again does nothing.
void CharacterTargetMarks::SetAutoTargetMarker(const CMover& mover, int32_t on)
{
    if (!ChangeAutoTargetMarker(on)) return;
    int32_t x = 0;
    int32_t y = 0;
    if (!ProjectMarkerPoint(mover, x, y)) return;
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (m_autoTargetMarker)
        panel->Targeting().SetMonsterAutoTargeting(mover.GetID(), x, y);
    else
        panel->Targeting().RemoveMonsterAutoTargeting(mover.GetID(), x, y);
}

// Each frame: the targeting mark and the auto-target marker shown over the character follow it on the screen.
void CharacterTargetMarks::UpdateHudMarkers(const CMover& mover) const
{
    if (!HasScreenMark()) return;
    const InGamePanel_cl* panel = GetInGamePanel();
    int32_t x = 0;
    int32_t y = 0;
    if (!panel || !ProjectMarkerPoint(mover, x, y)) return;
    if (m_targetingMark) panel->Targeting().SetPosTargeting(mover.GetID(), x, y);
    if (m_autoTargetMarker) panel->Targeting().SetMonsterAutoTargetingPosition(mover.GetID(), x, y);
}
