/*
 * Takes a snapshot of the local player and writes it as a single log line, changing nothing. The
 * small helpers turn buffs, rigid body, forced move and input state into text or numbers, while
 * the rest is read straight from the character, the sound system and the damage visualizer.
 * Without a local player it logs "none" and still returns true.
 */
#include "GameClient/Console/MoverEffectStateAction.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagBUFF_STATE.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokRigidBody.h"

#include <string>

namespace
{
// Walks the slots by index and skips missing or unused ones. Buff 12 with 3.5 seconds left and
// buff 40 with 10 give "12:3.5 40:10.0"; no buffs give an empty string.
std::string BuffsOf(const CPlayer& character)
{
    std::string buffs;
    for (int32_t i = 0; i < CMover::kBuffSlotCount; ++i)
        if (const tagBUFF_STATE* slot = character.GetBuffSlot(i); slot && slot->IsUsed())
            buffs += OS::Format("%s%d:%.1f", buffs.empty() ? "" : " ", static_cast<int32_t>(slot->buffId),
                                slot->remainTime);
    return buffs;
}

// The body is an optional component, so its absence is a normal answer here. Any shape other than
// a cylinder is reported by its mesh file.
std::string BodyOf(const CPlayer& character)
{
    const auto* body = character.GetComponentOfType<vHavokRigidBody>();
    if (!body) return "none";
    // The height is the distance in z from the second end point up to the first: ends at 90 and
    // -90 give h=180.
    if (body->GetShape() == vHavokRigidBody::Shape::Cylinder)
        return OS::Format("cylinder r=%.0f h=%.0f", body->GetRadius(),
                          body->GetCylinderFrom().z - body->GetCylinderTo().z);
    return "mesh " + body->GetMeshFile();
}

// Approaching is tested first, so it wins if both states should be set.
const char* ForcedMoveOf(const CPlayer& character)
{
    if (character.ForcedMove().IsApproaching()) return "lure";
    return character.ForcedMove().IsWandering() ? "wander" : "none";
}

int32_t InputOf()
{
    return LocalPlayerView::IsInputEnabled() ? 1 : 0;
}
} // namespace

bool MoverEffectStateAction::Do(const VArgList&)
{
    CPlayer* character = LocalPlayerView::Player();
    if (!character)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MoverEffectState>> none");
        return true;
    }
    const vHavokCharacterController* controller = character->GetPhysicsControl();
    const GameSoundSystem& sound = GameSoundSystem::GetInstance();
    // The strings built by the helpers are temporaries that live until this whole call ends, which
    // keeps their c_str() pointers valid while the line is formatted. A missing controller prints
    // an empty shape name.
    CDebugLog::GetInstance()->ShowLog(
        0,
        "MoverEffectState>> buffs(%s) pending(%d) body(%s) shape(%s) capsule(%.0f/%.0f) bgm(%s) muted(%d) "
        "forced(%s) input(%d) defence(%d) flash(%d) slow bonus(%.2f) actions(%s) damage numbers(%d)",
        BuffsOf(*character).c_str(), static_cast<int32_t>(character->GetActionBuffer().GetCount()),
        BodyOf(*character).c_str(), controller ? controller->GetShapeName().c_str() : "",
        character->GetHavokCapsuleRadius(), character->GetHavokCapsuleHeight(), sound.GetBGMName().c_str(),
        sound.IsBGMMuted() ? 1 : 0, ForcedMoveOf(*character), InputOf(), character->GetDefenseType(),
        character->GetDamageEffectKind(), character->SlowTime().GetSlowMotionBonus(),
        character->ActionData().GetActionDataNames().triggerFile.c_str(),
        static_cast<int32_t>(VDamageVisualizer::GetInstance().GetNumberCount()));
    return true;
}
