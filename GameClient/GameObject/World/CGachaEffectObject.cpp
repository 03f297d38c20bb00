/*
 * Runs a gacha display as a small state machine, driven frame by frame by the progress of the
 * model's animation. The grade is set first, then its effects are loaded, then the display is
 * started; a phase started without loaded files plays its animation with no effect. ThinkFunction
 * moves from phase to phase and, after the last one, raises the finished flag and drops the phase
 * effects with their files. A replay therefore has to load them again, while the background stays
 * until the display is cleared.
 */
#include "GameClient/GameObject/World/CGachaEffectObject.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/OS/Random.h"

#include <array>
#include <string>

V_IMPLEMENT_DYNCREATE(CGachaEffectObject, CMoverEx, &Vision::GetEngineModule())

namespace
{
// The grade is the index into this list, so the order is fixed by the grade numbers; the words are
// also parts of the effect file names.
constexpr std::array<const char*, 3> kGradeNames = {"Silver", "Gold", "Bronze"};
constexpr std::array<const char*, 3> kPhaseNames = {"Start", "Loop", "End"};
constexpr std::array<const char*, 3> kDisplayAnimations = {"Gacha_Display_Start", "Gacha_Display_Loop",
                                                            "Gacha_Display_End"};
constexpr float kEffectYaw = 45.0f;
constexpr size_t kParticleGroupCapacity = 512;

// Guards every use of phase - 1 as an array index: 0, negative values and values above 3 are
// refused.
bool IsPhase(int32_t phase)
{
    return phase >= CGachaEffectObject::kPhaseStart && phase <= CGachaEffectObject::kPhaseEnd;
}

VisParticleEffectFile_cl* Load(const std::string& file)
{
    return file.empty() ? nullptr : VisParticleGroupManager_cl::GlobalManager().LoadFromFile(file.c_str());
}
} // namespace

CGachaEffectObject::CGachaEffectObject() = default;

CGachaEffectObject::~CGachaEffectObject() = default;

void CGachaEffectObject::SetMoverMeshData(CMover& mover, const char* model, const char* animation)
{
    if (!model || !*model || !animation || !*animation) return;
    mover.SetMeshData(model, animation, 1);
    CharacterEquipmentModels::ResetMeshSurfaces(mover.GetMesh());
}

std::string CGachaEffectObject::GradeEffectFile(int32_t grade, int32_t phase)
{
    if (grade < 0 || grade >= static_cast<int32_t>(kGradeNames.size()) || !IsPhase(phase)) return {};
    // Phases count from 1 and the names from 0. Grade 1 with phase 2 gives
    // FXs\Common\EF_Common_Gacha_Gold_Loop.vpfx.
    return std::string("FXs\\Common\\EF_Common_Gacha_") + kGradeNames[static_cast<size_t>(grade)] + "_" +
           kPhaseNames[static_cast<size_t>(phase - 1)] + ".vpfx";
}

void CGachaEffectObject::InitFunction()
{
    CMoverEx::InitFunction();
    // This puts the grade back to 0, so a grade has to be set after initialisation.
    ClearDisplay();
}

void CGachaEffectObject::DeInitFunction()
{
    CMoverEx::DeInitFunction();
    ClearDisplay();
}

void CGachaEffectObject::LoadGradeEffects()
{
    for (int32_t phase = kPhaseStart; phase <= kPhaseEnd; ++phase)
        m_spPhaseFiles[phase - 1] = Load(GradeEffectFile(m_iGrade, phase));
    m_spBackgroundFile = Load(kBackgroundEffect);
    // An existing list is kept. The reserve only spares reallocation; more than 512 groups still
    // fit.
    if (!m_pParticleGroups)
    {
        m_pParticleGroups = std::make_unique<ParticleGroupCollection>();
        m_pParticleGroups->reserve(kParticleGroupCapacity);
    }
}

// The finished flag is cleared even if SetDisplayPhase then refuses the phase. Asking for the
// phase already playing does not restart it.
void CGachaEffectObject::StartDisplay(int32_t phase)
{
    if (phase == kPhaseNone) return;
    m_bFinished = false;
    SetDisplayPhase(phase);
}

void CGachaEffectObject::SetDisplayPhase(int32_t phase)
{
    if (!IsPhase(phase) || phase == m_iPhase) return;
    m_iPhase = phase;
    PlaySequenceByName(kDisplayAnimations[static_cast<size_t>(phase - 1)], 1);
    // The baseline for the end test in ThinkFunction, which needs a later frame to show a greater
    // time.
    m_fLastAnimTime = m_fAnimTime;
    PlayPhaseEffect(phase);
}

void CGachaEffectObject::ClearDisplay()
{
    m_iPhase = kPhaseNone;
    m_bFinished = false;
    m_iGrade = 0;
    ClearEffects(true);
}

void CGachaEffectObject::ClearEffects(bool all)
{
    // The list holds bare pointers to groups of the effects ended below, so it goes first. A
    // pointer that GetParticleGroups returned earlier must not be used after this.
    m_pParticleGroups.reset();
    for (size_t k = 0; k < 3; ++k)
    {
        EndParticleEffect(m_spPhaseEffects[k]);
        m_spPhaseFiles[k] = nullptr;
    }
    if (!all) return;
    EndParticleEffect(m_spBackground);
    m_spBackgroundFile = nullptr;
}

VisParticleEffect_cl* CGachaEffectObject::GetPhaseEffect() const
{
    return IsPhase(m_iPhase) ? m_spPhaseEffects[m_iPhase - 1].GetPtr() : nullptr;
}

const CGachaEffectObject::ParticleGroupCollection* CGachaEffectObject::GetParticleGroups()
{
    if (m_iPhase == kPhaseNone || !m_pParticleGroups) return nullptr;
    // The same list is refilled and returned each time, so a caller's earlier result changes with
    // the next call.
    m_pParticleGroups->clear();
    for (const VisParticleEffect_cl* effect : {GetPhaseEffect(), m_spBackground.GetPtr()})
    {
        if (!effect) continue;
        for (size_t index = 0; index < effect->GetParticleGroupCount(); ++index)
            if (VisParticleGroup_cl* group = effect->GetParticleGroup(index)) m_pParticleGroups->push_back(group);
    }
    return m_pParticleGroups.get();
}

hkvVec3 CGachaEffectObject::EffectBonePosition() const
{
    hkvVec3 position;
    hkvMat3 rotation;
    GetBoneWorldSpaceTransformation2("Fx_Bone", position, rotation);
    return position;
}

void CGachaEffectObject::PlayPhaseEffect(int32_t phase)
{
    if (!IsPhase(phase)) return;
    VisParticleEffectFile_cl* file = m_spPhaseFiles[phase - 1].GetPtr();
    if (file)
    {
        VisParticleEffect_cl* effect = file->CreateParticleEffectInstance(
            EffectBonePosition(), hkvVec3(kEffectYaw, 0.0f, 0.0f), static_cast<uint32_t>(OS::Rand() % 1000), 0);
        // The loop effect is not marked to remove itself; ClearEffects ends it.
        if (effect && phase != kPhaseLoop) effect->SetRemoveWhenFinished(true);
        m_spPhaseEffects[phase - 1] = effect;
    }
    // The background is made with the first phase played and then kept, so a change of phase does
    // not restart it.
    if (m_spBackgroundFile && !m_spBackground)
    {
        m_spBackground = m_spBackgroundFile->CreateParticleEffectInstance(hkvVec3(0.0f, 0.0f, 0.0f),
                                                                          hkvVec3(0.0f, 0.0f, 0.0f),
                                                                          static_cast<uint32_t>(OS::Rand() % 1000), 0);
        if (m_spBackground) m_spBackground->SetRemoveWhenFinished(true);
    }
}

void CGachaEffectObject::ThinkFunction()
{
    CMoverEx::ThinkFunction();
    if (m_iPhase != kPhaseNone)
    {
        // Must run before the comparison, which needs this frame's animation time. A time that
        // falls back, say from 1.9 to 0.1, counts as an end just like one that stands still.
        CheckAnimationEnd();
        // An animation whose time no longer grows has ended: the display goes on to its next phase.
        const bool ended = m_fAnimTime <= m_fLastAnimTime;
        m_fLastAnimTime = m_fAnimTime;
        if (ended)
        {
            if (m_iPhase == kPhaseEnd)
            {
                ClearEffects(false);
                m_iPhase = kPhaseNone;
                // With the phase back at none this block is skipped from the next frame on, and
                // the flag stays up until StartDisplay or ClearDisplay lowers it.
                m_bFinished = true;
            }
            else
                SetDisplayPhase(m_iPhase + 1);
        }
    }
    // Done after a possible change of phase, so it is the new phase's effect that follows the bone
    // as the model moves.
    if (VisParticleEffect_cl* effect = GetPhaseEffect()) effect->SetPosition(EffectBonePosition());
}
