// The count the combo widget shows, kept with its time for the next one.
#include "GameClient/GameObject/Player/LocalPlayerComboCount.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"

namespace
{
const char* const kComboEffect = "FXs/Common/Eff_DMG_Soul_01";
const char* const kComboEffectBone = "Fx_Middle";
} // namespace

void LocalPlayerComboCount::Shown(uint16_t count, float now)
{
    m_previous = count;
    m_lastTime = now;
}

// A class whose row names a combo effect plays its own; the others the common link effect.
void LocalPlayerComboCount::PlayComboEffect()
{
    const tb_Character_Info* info = m_owner.GetCharacterInfo();
    if (info && info->comboEffectId != 0)
        m_owner.CreateBuffEffect(info->comboEffectId, 0, 0);
    else
        m_owner.CreateLinkEffect(kComboEffect, kComboEffectBone, 1, 7, 0.0f, 0.0f, hkvVec3());
}
