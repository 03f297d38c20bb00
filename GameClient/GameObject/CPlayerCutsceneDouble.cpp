// The cut-scene double: the engine entity that stands in for the player while a cut-scene places and turns a
// "player" actor, so that the real character (its movement, equipment and server state) stays untouched.
#include "GameClient/GameObject/CPlayer.h"

#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CMover.h"

namespace
{
constexpr uint32_t kVisibleEverywhere = 0xFFFFFFFFu;
} // namespace

void CPlayer::ShowCutsceneDouble()
{
    if (!m_spCutsceneDouble) m_spCutsceneDouble = Vision::Game.CreateEntity("CMover", hkvVec3());
    if (m_spCutsceneDouble) m_spCutsceneDouble->SetVisibleBitmask(kVisibleEverywhere);
}

void CPlayer::HideCutsceneDouble()
{
    if (m_spCutsceneDouble) m_spCutsceneDouble->SetVisibleBitmask(0);
}

void CPlayer::RemoveCutsceneDouble()
{
    if (!m_spCutsceneDouble) return;
    Vision::Game.RemoveEntity(m_spCutsceneDouble.GetPtr());
    m_spCutsceneDouble = nullptr;
}

void CPlayer::SetCutsceneDoublePosition(const hkvVec3& position)
{
    if (m_spCutsceneDouble) m_spCutsceneDouble->SetPosition(position);
}

void CPlayer::SetCutsceneDoubleYaw(float degrees)
{
    if (!m_spCutsceneDouble) return;
    const hkvVec3& current = m_spCutsceneDouble->GetOrientation();
    m_spCutsceneDouble->SetOrientation(degrees, current.y, current.z);
}

// The double plays the named animation when its model knows it.
void CPlayer::PlayCutsceneDoubleAnimation(const char* name, bool)
{
    auto* mover = dynamic_cast<CMover*>(m_spCutsceneDouble.GetPtr());
    if (!mover || !name) return;
    const int32_t key = mover->GetAnimIndex(name);
    if (key >= 0) mover->ChangeSequence(mover->GetCurrentAnimKey(), key, 1, 0);
}
