// How a character is presented, beyond what it does: its turn animations and the animations set up again; the
// shader effects, the boss death directing, the particles during cut-scenes and the buff popups are its display's.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/LocalSimulation.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <string>

namespace
{
constexpr int32_t kTurnVariant = 0;
constexpr int32_t kBigTurnVariant = 1;
// The world kind whose characters set their animations up without the animation file.
constexpr int32_t kWorldKindWithoutAnimation = 3;

// A mesh's file name as the animation set-up takes it: one leading slash or backslash goes, unless the name is a
// network path (two backslashes).
std::string MeshFileName(const char* name)
{
    std::string file = name ? name : "";
    if (file.starts_with("\\\\")) return file;
    if (!file.empty() && (file.front() == '/' || file.front() == '\\')) file.erase(0, 1);
    return file;
}
} // namespace

// Whether the character has a turn and a big-turn animation; only ever switched on.
void CMoverEx::CheckTurnAnimations()
{
    if (m_bTurnAnimHold) return;
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kTurnVariant, CharacterStance::kBattleStance))) m_turn.SetTurnAnim(1);
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kBigTurnVariant, CharacterStance::kBattleStance)))
        m_turn.SetBigTurnAnim(1);
}

// In the local simulation only: the body's and the equipment's animations set up again from their files, and the motion
// starts afresh.
void CMoverEx::ReloadAnimations()
{
    if (!IsLocalSimulation()) return;
    const VDynamicMesh* mesh = GetMesh();
    SetupAnimation(mesh ? MeshFileName(mesh->GetFilename()) : std::string(), GetMeshAnimPath(),
                   g_nActionDataSet != kWorldKindWithoutAnimation);
    if (CEquipItem* equip = GetEquip()) equip->ReloadAnimation();
    SetCurrentAnimKey(-1);
    ClearMotion();
}
