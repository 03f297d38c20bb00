#pragma once
// The animated display the gacha result screen shows in its preview: a mover whose model plays the start,
// loop and end display animations of the result while the effects of its grade (silver, gold, bronze) play
// at its effect bone over a background effect. Each phase goes on to the next when its animation has ended.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VRefCounter.h"

#include <memory>
#include <vector>

class VisParticleEffect_cl;
class VisParticleEffectFile_cl;
class VisParticleGroup_cl;

class CGachaEffectObject : public CMoverEx
{
    V_DECLARE_DYNCREATE(CGachaEffectObject)

public:
    static constexpr int32_t kPhaseNone = 0;
    static constexpr int32_t kPhaseStart = 1;
    static constexpr int32_t kPhaseLoop = 2;
    static constexpr int32_t kPhaseEnd = 3;
    static constexpr const char* kBackgroundEffect = "FXs\\Common\\EF_Common_Gacha_BG.vpfx";

    CGachaEffectObject();
    ~CGachaEffectObject() override;

    // The mover's model with its animation file; nothing unless both are given. The object manager sets up the
    // gacha display and personal shop stalls with it.
    static void SetMoverMeshData(CMover& mover, const char* model, const char* animation);
    // The effect file of a grade (0 silver, 1 gold, 2 bronze) and phase; empty for any other.
    static std::string GradeEffectFile(int32_t grade, int32_t phase);

    void InitFunction() override;
    void DeInitFunction() override;
    void ThinkFunction() override;

    void SetGrade(int32_t grade) { m_iGrade = grade; }
    int32_t GetGrade() const { return m_iGrade; }
    void LoadGradeEffects();
    void StartDisplay(int32_t phase);
    // Plays the phase's animation and effect; nothing for 0 or the phase already playing.
    void SetDisplayPhase(int32_t phase);
    void ClearDisplay();
    // Ends the phase effects; `all` also the background.
    void ClearEffects(bool all);
    int32_t GetDisplayPhase() const { return m_iPhase; }
    bool IsFinished() const { return m_bFinished; }
    VisParticleEffect_cl* GetBackgroundEffect() const { return m_spBackground.GetPtr(); }
    VisParticleEffect_cl* GetPhaseEffect() const;
    // What the preview draws: the particle groups of the current phase's effect, then those of the background,
    // gathered anew each call; null while no phase plays or before the grade's effects are loaded.
    using ParticleGroupCollection = std::vector<VisParticleGroup_cl*>;
    const ParticleGroupCollection* GetParticleGroups();

private:
    void PlayPhaseEffect(int32_t phase);
    hkvVec3 EffectBonePosition() const;

    int32_t m_iPhase = kPhaseNone;
    bool m_bFinished = false;
    int32_t m_iGrade = 0;
    float m_fLastAnimTime = 0.0f;
    VSmartPtr<VisParticleEffect_cl> m_spPhaseEffects[3];
    VSmartPtr<VisParticleEffect_cl> m_spBackground;
    VSmartPtr<VisParticleEffectFile_cl> m_spPhaseFiles[3];
    VSmartPtr<VisParticleEffectFile_cl> m_spBackgroundFile;
    std::unique_ptr<ParticleGroupCollection> m_pParticleGroups;
};
