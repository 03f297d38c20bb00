// The display state's timers and switches, and what is shown on and over the character passed in: the main
// camera's field of view, the shader effects of its actions, the boss death directing, its particles during
// cut-scenes, its buff popups and the animated meshes on its bones.
#include "GameClient/GameObject/Character/CharacterDisplay.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/IForceMembersHost.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <vector>

namespace
{
// The force's members in this world, its master last; none without the program's host.
std::vector<uint32_t> ForceMembersHere()
{
    const IForceMembersHost* host = IForceMembersHost::Get();
    return host ? host->GetForceMembersHere() : std::vector<uint32_t>{};
}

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
    float Value(int32_t n) const { return std::bit_cast<float>(n == 1 ? t.m_aValue[0] : t.m_aValueB[n - 2]); }
    VColorRef Colour() const
    {
        return VColorRef(static_cast<uint8_t>(t.m_aValue[1]), static_cast<uint8_t>(t.m_aValueB[5]),
                         static_cast<uint8_t>(t.m_aValueB[4]), static_cast<uint8_t>(t.m_aValue[2]));
    }
    uint8_t Flag() const { return t.m_aByte[0]; }
};

float ShaderEffectLimit()
{
    const int32_t level = SystemOption::GetInstance().GetObjectVisibility();
    const int32_t last = static_cast<int32_t>(std::size(kShaderEffectLimits)) - 1;
    return kShaderEffectLimits[static_cast<size_t>(std::clamp(level, 0, last))];
}

constexpr uint32_t kBossDirectingPostProcess = 1;
constexpr float kBuffPopupRise = 50.0f;
constexpr uint32_t kDebuffPopupColour = 16536660;
constexpr uint32_t kBuffPopupColour = 6420174;
constexpr uint8_t kDebuffKind = 1;

// The height above its position at which the character's own table row puts overhead displays.
float RowOverheadHeight(const CMoverEx& mover)
{
    if (const auto* monster = dynamic_cast<const CMonster*>(&mover); monster && monster->GetRow())
        return static_cast<float>(monster->GetRow()->overheadHeight);
    if (const auto* player = dynamic_cast<const CPlayer*>(&mover); player && player->GetCharacterInfo())
        return static_cast<float>(player->GetCharacterInfo()->overheadHeight);
    return 0.0f;
}

bool ProjectToScreen(const hkvVec3& point, float& x, float& y)
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    float depth = 0.0f;
    return context && context->Project2D(point, x, y, depth);
}

float CameraDistance(const hkvVec3& position)
{
    const VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    return camera ? camera->GetPosition().getDistanceTo(position) : 0.0f;
}
} // namespace

bool CharacterDisplay::RunShadowCheck(float dt)
{
    m_shadowCheckTime += dt;
    if (m_shadowCheckTime <= kShadowCheckInterval) return false;
    m_shadowCheckTime = 0.0f;
    return true;
}

bool CharacterDisplay::StartZoom()
{
    if (m_zoomApplied) return false;
    m_zoomApplied = 1;
    return true;
}

bool CharacterDisplay::EndZoom()
{
    if (!m_zoomApplied) return false;
    m_zoomApplied = 0;
    return true;
}

bool CharacterDisplay::StopSkillVideo()
{
    if (!m_skillVideoPlaying) return false;
    m_skillVideoPlaying = 0;
    return true;
}

// A change of the field of view by `change` over `time`, or (change 0) back to the default; a character whose
// change is in force makes no second one, and none starts while one runs.
void CharacterDisplay::ApplyCameraFov(float change, float time)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* look = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!look || look->m_fFovTime > 0.0f) return;
    if (change != 0.0f)
    {
        if (!StartZoom()) return;
        look->StartFovTransition(look->m_fDefaultFov + change, time);
        return;
    }
    if (EndZoom()) look->RestoreFov();
}

// The skill-quarter, moving-object or rim-light effect of a shader-effect trigger, when the character is seen.
void CharacterDisplay::PlayShaderEffect(const ShaderEffectTrigger* trigger)
{
    if (!trigger || m_owner.IsStatus(OBJ_STATUS_INVISIBLE) || m_owner.IsStatus(OBJ_STATUS_VIEW_LIMIT)) return;
    if (CameraDistance(m_owner.GetPosition()) >= ShaderEffectLimit()) return;
    if (g_Process.IsCutScenePlaying() || !m_owner.IsParticleVisible()) return;
    const ShaderEffectFields fields{*trigger};
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    switch (trigger->m_nShort)
    {
    case kSkillQuarter:
        scene.AddSkillQuarter(&m_owner, fields.Value(1), fields.Value(4), fields.Value(5), fields.Colour(),
                              fields.Flag(), false);
        break;
    case kMovingObject:
        scene.MovementObject(&m_owner, fields.Value(1), fields.Value(2), fields.Value(3), fields.Colour(),
                             fields.Flag());
        break;
    case kAddRimLight:
        scene.AddPostProcessCustomRimLightingMover(&m_owner, fields.Value(1), fields.Value(4), fields.Colour(), 0.0f);
        break;
    case kRemoveRimLight:
        if (!m_owner.m_bCustomRimLight) break;
        scene.DeletePostProcessCustomRimLightingMover(&m_owner);
        m_owner.m_bCustomRimLight = 0;
        break;
    default:
        break;
    }
}

// The boss death directing of the plug-in's post-process: on for the time with the local player's party in this
// world (its leader in any case), else its force in this world (its master in any case), or the local player alone,
// and every monster taking part; off again once the think has counted the time down.
void CharacterDisplay::SetBossDepthDirecting(bool on, float time)
{
    if ((m_owner.m_bBossDirecting != 0) == on) return;
    m_owner.m_bBossDirecting = on ? 1 : 0;
    m_owner.m_fBossDirectingTime = time;
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.ShowBossDeathDirection(on);
    // The character's own particles take the directing's post-process while it lasts.
    if (auto* particles = m_owner.GetComponentOfType<VCharacterParticleComponent>())
    {
        if (on)
            particles->SetPostProcessEffect(kBossDirectingPostProcess);
        else
            particles->RemovePostProcessEffect(kBossDirectingPostProcess);
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!on || !objects) return;
    const auto join = [&](uint32_t objectId)
    {
        if (CMover* member = objects->GetMoverObject(objectId)) scene.AddBossDepthDirection(member);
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
    else if (const std::vector<uint32_t> force = ForceMembersHere(); !force.empty())
    {
        for (const uint32_t id : force)
            join(id);
    }
    else if (const CPlayer* me = objects->GetMyPlayer())
        join(me->GetID());
    const auto monsters = objects->GetMonsters();
    for (const auto& [id, monster] : monsters)
        scene.AddBossDepthDirection(monster.GetPtr());
}

// While a cut-scene plays, the particles of players and monsters whose kind the cut-scene does not keep.
void CharacterDisplay::HideParticlesInCutScene()
{
    const CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (!cutScenes || !cutScenes->IsPlay()) return;
    const bool hidden = (m_owner.GetType() == TYPE_OBJ_MONSTER && !cutScenes->IsKeepMonsterEffects()) ||
                        (m_owner.GetType() == TYPE_OBJ_PLAYER && !cutScenes->IsKeepPlayerEffects());
    if (!hidden) return;
    if (auto* particles = m_owner.GetComponentOfType<VCharacterParticleComponent>())
        particles->SetParticleVisibleByCutScene(false);
}

// The queued buff names pop up over the character one every 0.5 s.
void CharacterDisplay::UpdateOverheadTexts(float dt)
{
    uint16_t buffId = 0;
    if (!m_owner.Buffs().TakeDuePopup(dt, buffId)) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff* row = tables ? tables->FindBuff(buffId) : nullptr;
    const tb_Buff_Script* script = row ? tables->FindBuffScript(row->scriptId) : nullptr;
    if (!script || row->popupFlag == 0) return;
    hkvVec3 point = m_owner.GetPosition();
    const uint8_t type = m_owner.GetType();
    if (type == TYPE_OBJ_PLAYER || type == TYPE_OBJ_MONSTER || type == TYPE_OBJ_NPC)
        point.z += RowOverheadHeight(m_owner) + kBuffPopupRise;
    float x = 0.0f;
    float y = 0.0f;
    if (!ProjectToScreen(point, x, y)) return;
    const uint32_t colour = row->buffKind == kDebuffKind ? kDebuffPopupColour : kBuffPopupColour;
    if (const HeadUpDisplay_cl* hud = m_owner.GetHeadUpDisplay()) hud->SetBuffGetInfo(script->name, x, y, colour);
}

// An animated mesh on one of the character's bones under the id; an id it already has keeps its entity, whose
// animation starts again, and takes the new place. True when a new attachment was made.
bool CharacterDisplay::CreateAttachmentEntity(int32_t id, const hkvVec3& offset, const hkvVec3& rotation,
                                              const hkvVec3& scale, const char* bone, const char* meshFile,
                                              const char* animationFile)
{
    MeshAttachmentManager& attachments = MeshAttachmentManager::GetInstance();
    const uint32_t flags = m_owner.GetCurrentSequenceFlags();
    VisBaseEntity_cl* entity = attachments.GetAttachedMesh(&m_owner, id);
    if (!entity)
    {
        entity = Vision::Game.CreateEntity("VisBaseEntity_cl", offset);
        if (!entity) return false;
        entity->SetMesh(meshFile);
        entity->SetScaling(scale);
        VGamePlugInSceneManager::GetInstance().AddFakeHDREntity(entity);
        entity->SetCastShadows(m_owner.GetCastShadows());
        if (g_Process.IsCutScenePlaying()) entity->SetVisibleBitmask(0);
    }
    VisAnimConfig_cl::StartSkeletalAnimation(entity, animationFile, flags, 1.0f);
    return attachments.AttachMesh(&m_owner, id, offset, rotation, bone ? bone : "", entity);
}
