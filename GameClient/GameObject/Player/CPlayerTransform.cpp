// A player's transformation into a monster: while it lasts the monster stands in for the player, who keeps out
// of collisions and cannot be hit.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint32_t kEndTransformation = 0;
constexpr int32_t kFadeBody = 0;
constexpr float kReturnFadeTime = 0.2f;
} // namespace

// With a table id: the player (faded out over the time when asked) gives way to a monster of that table, made
// at the position under the object id, of the player's nation, running the named animation and fading in from
// the fade value; the player keeps out of collisions and cannot be hit. Table id 0 ends it: the monster goes
// and the player fades back in.
void CPlayer::SetTransformMonster(const hkvVec3& position, uint32_t monsterId, uint32_t tableId, float fadeValue,
                                  float fadeTime, const std::string& animationName, uint8_t fadePlayer)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // A player is one monster at a time: the monster of the last transformation goes first.
    if (m_uTransformMonsterID != kNoObjectID) objects->DestroyMonster(m_uTransformMonsterID);
    m_uTransformMonsterID = kNoObjectID;
    if (tableId == kEndTransformation)
    {
        Fade().SetAlphaFade(GetAlpha(), 1.0f, kReturnFadeTime, kFadeBody);
        SetCollisionEnable(1);
        SetInvincibleActor(0);
        return;
    }
    if (fadePlayer) Fade().SetAlphaFade(GetAlpha(), 0.0f, fadeTime, kFadeBody);
    SetCollisionEnable(0);
    SetInvincibleActor(1);
    CMonster* monster = objects->CreateMonster(position, monsterId, tableId, nullptr, nullptr);
    if (!monster)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't create monster>> %d.", static_cast<int32_t>(tableId));
        return;
    }
    m_uTransformMonsterID = monsterId;
    monster->SetNation(GetNation());
    monster->SetStatus(OBJ_STATUS_RUN);
    monster->PlaySequenceByName(animationName, 1);
    monster->Fade().SetAlphaFade(fadeValue, 1.0f, fadeTime, kFadeBody);
}
