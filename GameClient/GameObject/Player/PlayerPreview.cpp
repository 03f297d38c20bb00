// What the out-game previews set on the player they show.
#include "GameClient/GameObject/Player/PlayerPreview.h"

void PlayerPreview::InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance)
{
    m_outline = {inner, outer};
    m_outlineDistances = {nearDistance, farDistance};
}

int32_t PlayerPreview::AttachExtraParticle(uint16_t effectId)
{
    if (effectId == 0) return -1;
    const int32_t handle = m_nextParticleHandle++;
    m_extraParticles[handle] = effectId;
    return handle;
}
