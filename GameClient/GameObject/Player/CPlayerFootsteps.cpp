// A player's footsteps: the sound and the dust of a step, chosen by the ground material under the player from
// the class's two ground-material rows.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr int32_t kFirstMaterial = 1;
constexpr int32_t kLastMaterial = 9;
constexpr uint32_t kFootstepsWhenInvisible = 0x2;
} // namespace

// A step's sound and dust by the ground material under the player (1 to 9); an invisible player makes none
// unless its state flags allow it.
void CPlayer::PlayFootstep()
{
    if (!m_pCharacterInfo) return;
    if (IsStatus(OBJ_STATUS_INVISIBLE) && !(m_moverStateFlags & kFootstepsWhenInvisible)) return;
    hkvVec3 position = GetPosition();
    int32_t material = -1;
    if (!GameWorldManager::GetInstance().GetGroundMaterial(position, material)) return;
    const int32_t index = std::clamp(material, kFirstMaterial, kLastMaterial) - kFirstMaterial;
    GameTableManager& tables = *GameTableManager::GetInstance();
    if (const tb_SFX_GroundMaterial* sound = tables.FindSFXGroundMaterial(
            static_cast<uint8_t>(m_pCharacterInfo ? m_pCharacterInfo->footstepSoundRow : 0)))
        GameSoundSystem::GetInstance().PlayMaterialSound(GameSoundSystem::kProject,
                                                         OS::Utf16ToUtf8(std::u16string(sound->soundEvent)).c_str(),
                                                         index, sound->f3, position, -1.0f);
    if (const tb_VFX_GroundMaterial* dust = tables.FindVFXGroundMaterial(
            static_cast<uint8_t>(m_pCharacterInfo ? m_pCharacterInfo->footstepEffectRow : 0)))
        CreateParticleEffect(OS::Utf16ToUtf8(std::u16string(dust->effectFiles[static_cast<size_t>(index)])).c_str(),
                             position, hkvVec3());
}
