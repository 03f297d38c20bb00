/*
 * Holds what a drop needs while it plays: a position, a state with its own timer, and loop, ground
 * and follow effects along with their files. Prepare sets the position and enters the ready state,
 * and Enter restarts the timer that Update advances. After AttachToBone, FollowBone has to be
 * called again whenever the unit should catch up with the bone. ReleaseEffects ends the effects
 * and lets go of the files.
 */
#include "GameClient/GameObject/World/IVDropUnit.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Random.h"

IVDropUnit::IVDropUnit() = default;

IVDropUnit::~IVDropUnit() = default;

bool IVDropUnit::Prepare(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateReady);
    return true;
}

void IVDropUnit::Enter(int32_t state)
{
    m_iState = state;
    // Restarted on each entry, even into the same state, so m_fElapsed is the time spent in the
    // current state.
    m_fElapsed = 0.0f;
}

bool IVDropUnit::Update(float dt)
{
    m_fElapsed += dt;
    // True while time is left; reaching the duration exactly already gives false.
    return m_fElapsed < m_fDuration;
}

void IVDropUnit::AttachToBone(const VisBaseEntity_cl& entity, const char* bone)
{
    const VDynamicMesh* mesh = entity.GetMesh();
    // If the bone cannot be found, an earlier attachment and the position stay as they were.
    if (!bone || !mesh || !mesh->FindBone(bone)) return;
    m_pBoneEntity = &entity;
    m_strBone = bone;
    FollowBone();
}

void IVDropUnit::FollowBone()
{
    if (!m_pBoneEntity) return;
    const VDynamicMesh* mesh = m_pBoneEntity->GetMesh();
    const VDynamicMesh::Bone* bone = mesh ? mesh->FindBone(m_strBone) : nullptr;
    if (!bone) return;
    // The bone's position is relative to the entity, so it is rotated by the entity before its
    // position is added. The ground effect is left out below and stays where it was.
    m_vPosition = m_pBoneEntity->GetPosition() + m_pBoneEntity->GetRotationMatrix() * bone->position;
    for (VisParticleEffect_cl* effect : {m_spLoopEffect.GetPtr(), m_spFollowEffect.GetPtr()})
        if (effect) effect->SetPosition(m_vPosition);
}

void IVDropUnit::SetVisible(bool visible)
{
    for (VisParticleEffect_cl* effect : {m_spLoopEffect.GetPtr(), m_spGroundEffect.GetPtr(), m_spFollowEffect.GetPtr()})
        if (effect) effect->SetVisible(visible);
}

void IVDropUnit::ReleaseEffects()
{
    EndEffect(m_spLoopEffect);
    EndEffect(m_spGroundEffect);
    EndEffect(m_spFollowEffect);
    m_spDropFile = nullptr;
    m_spLoopFile = nullptr;
    m_spGroundFile = nullptr;
    m_spGainFile = nullptr;
}

VisParticleEffect_cl* IVDropUnit::CreateEffect(VisParticleEffectFile_cl* file, const hkvVec3& at)
{
    if (!file) return nullptr;
    // The random seed, 0 to 999, keeps drops that share an effect file from looking identical.
    VisParticleEffect_cl* effect =
        file->CreateParticleEffectInstance(at, hkvVec3(0.0f, 0.0f, 0.0f), static_cast<uint32_t>(OS::Rand() % 1000), 0);
    if (!effect)
        CDebugLog::GetInstance()->ShowLog(0, "Particle cannot Load : Line : %i, FIle : %s", __LINE__, __FILE__);
    return effect;
}

bool IVDropUnit::PlayOnce(const char* fileName, const hkvVec3& at)
{
    VisParticleEffectFile_cl* file = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(fileName);
    if (!file) return false;
    // Nobody keeps a pointer to this effect, so it has to remove itself. The result tells only
    // whether the file loaded, not whether an effect was created.
    if (VisParticleEffect_cl* effect = CreateEffect(file, at)) effect->SetRemoveWhenFinished(true);
    return true;
}

void IVDropUnit::EndEffect(VSmartPtr<VisParticleEffect_cl>& effect)
{
    if (!effect) return;
    // Set before the effect is told to finish, so that it is removed once it has run out.
    effect->SetRemoveWhenFinished(true);
    effect->SetFinished();
    effect = nullptr;
}

bool IVDropUnit::LoadInto(VSmartPtr<VisParticleEffectFile_cl>& slot, const char* fileName)
{
    VisParticleEffectFile_cl* file =
        fileName ? VisParticleGroupManager_cl::GlobalManager().LoadFromFile(fileName) : nullptr;
    // A failed load leaves the slot with the file it had.
    if (!file) return false;
    slot = file;
    return true;
}
