// How a character is presented, beyond what it does: its turn animations, the shader effects its actions put on
// it and the boss death directing.
#include "GameClient/GameObject/CMoverEx.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace
{
constexpr int32_t kTurnVariant = 0;
constexpr int32_t kBigTurnVariant = 1;
constexpr int32_t kBattleStance = 1;
// How far away a shader effect is still shown, by the object-visibility level.
constexpr float kShaderEffectLimits[] = {5000.0f, 10000.0f, 100000.0f};

enum ShaderEffectKind : int16_t
{
    kSkillQuarter = 0,
    kMovingObject = 1,
    kAddRimLight = 2,
    kRemoveRimLight = 3,
};

// The trigger's fields by their meaning: five values stored as float bits, then blue, green, red and alpha.
struct ShaderEffectFields
{
    const ShaderEffectTrigger& t;
    // Value numbers run from 1 to 5: number 1 is m_aValue[0], numbers 2 to 5 are m_aValueB[0] to
    // m_aValueB[3], so Value(4) reads m_aValueB[2]. The bits are reinterpreted, not converted: an
    // integer 0x3F800000 becomes 1.0.
    float Value(int32_t n) const { return std::bit_cast<float>(n == 1 ? t.m_aValue[0] : t.m_aValueB[n - 2]); }
    VColorRef Colour() const
    {
        // Red and alpha sit in m_aValue, green and blue in m_aValueB. The casts keep the low byte,
        // so 300 would become 44.
        return VColorRef(static_cast<uint8_t>(t.m_aValue[1]), static_cast<uint8_t>(t.m_aValueB[5]),
                         static_cast<uint8_t>(t.m_aValueB[4]), static_cast<uint8_t>(t.m_aValue[2]));
    }
    uint8_t Flag() const { return t.m_aByte[0]; }
};

float ShaderEffectLimit()
{
    const int32_t level = SystemOption::GetInstance().GetObjectVisibility();
    const int32_t last = static_cast<int32_t>(std::size(kShaderEffectLimits)) - 1;
    // Levels outside the table use its nearest end: -1 gives 5000 and 7 gives 100000.
    return kShaderEffectLimits[static_cast<size_t>(std::clamp(level, 0, last))];
}

float CameraDistance(const hkvVec3& position)
{
    const VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    // Without a camera the distance is 0, so an effect passes the distance test instead of being
    // dropped.
    return camera ? camera->GetPosition().getDistanceTo(position) : 0.0f;
}
} // namespace

// Notes which turn animations the character has, judged by the left turn alone. The flags are only
// raised here, so a later call cannot take one back, and a hold leaves both untouched.
void CMoverEx::CheckTurnAnimations()
{
    if (m_bTurnAnimHold) return;
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kTurnVariant, kBattleStance))) m_bTurnAnim = 1;
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kBigTurnVariant, kBattleStance))) m_bBigTurnAnim = 1;
}

// Turns an action's trigger into a call on the plug-in's scene manager. The tests come first, so a
// hidden or distant character, a playing cut-scene or invisible particles drop the trigger before
// its fields are read.
void CMoverEx::PlayShaderEffect(const ShaderEffectTrigger* trigger)
{
    if (!trigger || IsStatus(OBJ_STATUS_INVISIBLE) || IsStatus(OBJ_STATUS_VIEW_LIMIT)) return;
    // The limit itself is already too far: at the lowest level an effect at exactly 5000 is
    // dropped.
    if (CameraDistance(GetPosition()) >= ShaderEffectLimit()) return;
    if ((g_Process.cutSceneManager && g_Process.cutSceneManager->IsPlay()) || !IsParticleVisible()) return;
    const ShaderEffectFields fields{*trigger};
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    switch (trigger->m_nShort)
    {
    case kSkillQuarter:
        scene.AddSkillQuarter(this, fields.Value(1), fields.Value(4), fields.Value(5), fields.Colour(), fields.Flag(),
                              false);
        break;
    case kMovingObject:
        scene.MovementObject(this, fields.Value(1), fields.Value(2), fields.Value(3), fields.Colour(), fields.Flag());
        break;
    case kAddRimLight:
        scene.AddPostProcessCustomRimLightingMover(this, fields.Value(1), fields.Value(4), fields.Colour(), 0.0f);
        break;
    case kRemoveRimLight:
        // Removal is asked for only while the flag is up, and lowering it makes a second removal
        // trigger do nothing until the flag is raised again.
        if (!m_bCustomRimLight) break;
        scene.DeletePostProcessCustomRimLightingMover(this);
        m_bCustomRimLight = 0;
        break;
    default: break;
    }
}

// The boss death directing of the plug-in's post-process: the local player's party in this world (its leader in
// any case), or the local player alone, and every monster take part.
void CMoverEx::SetBossDepthDirecting(bool on, float time)
{
    // A call that does not change the state ends here, so the time given with a repeated request
    // is not stored either.
    if ((m_bBossDirecting != 0) == on) return;
    m_bBossDirecting = on ? 1 : 0;
    m_fBossDirectingTime = time;
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.ShowBossDeathDirection(on);
    CObjectMng* objects = CObjectMng::GetInstance();
    // Switching off needs no participants; they are gathered when the directing is switched on.
    if (!on || !objects) return;
    // Resolves an id to a mover and skips one the object manager does not find, so ids can be
    // passed in without a check.
    const auto join = [&](uint32_t objectId)
    {
        if (CMover* mover = objects->GetMoverObject(objectId)) scene.AddBossDepthDirection(mover);
    };
    const CParty& party = CParty::GetInstance();
    if (party.IsParty())
    {
        for (size_t i = 0; i < party.GetMemberCount(); ++i)
            if (const SPartyInfo* member = party.GetMember(i);
                member && member->login && member->mapId == party.GetOwnMapId())
                join(member->memberId);
        join(party.GetPartyLeaderID());
    }
    else if (const CPlayer* me = objects->GetMyPlayer())
        join(me->GetID());
    const auto monsters = objects->GetMonsters();
    for (const auto& [id, monster] : monsters) scene.AddBossDepthDirection(monster.GetPtr());
}
