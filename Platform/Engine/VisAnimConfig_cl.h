#pragma once
// The engine's animation set-up of an entity: a skeletal control as its skeletal input, vertex controls, and the
// morph targets of a morphing set-up. The stand-in plays nothing: it keeps what was set up, so that the program
// can read back which sequence an entity plays. `StartSkeletalAnimation` is the short form that gives the entity
// an animation file and restarts its animation control at time 0.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisAnimSequence_cl.h"

#include <cstdint>
#include <vector>

class VisBaseEntity_cl;

// A control playing one sequence.
class VisAnimControl_cl : public VRefCounter
{
public:
    VisAnimControl_cl(VisAnimSequence_cl* sequence, bool looping) : m_sequence(sequence), m_looping(looping) {}
    VisAnimSequence_cl* GetSequence() const { return m_sequence.GetPtr(); }
    bool IsLooping() const { return m_looping; }

private:
    VSmartPtr<VisAnimSequence_cl> m_sequence;
    bool m_looping = false;
};

class VisAnimConfig_cl : public VRefCounter
{
public:
    // False without an entity or an animation file.
    static bool StartSkeletalAnimation(VisBaseEntity_cl* entity, const char* animationFile, uint32_t flags,
                                       float speed);

    void SetSkeletalInput(VisAnimControl_cl* control) { m_skeletal = control; }
    VisAnimControl_cl* GetSkeletalInput() const { return m_skeletal.GetPtr(); }
    void AddVertexControl(VisAnimControl_cl* control) { m_vertex.emplace_back(control); }
    const std::vector<VSmartPtr<VisAnimControl_cl>>& GetVertexControls() const { return m_vertex; }
    void AddMorphTarget(VisAnimSequence_cl* sequence) { m_morphTargets.emplace_back(sequence); }
    const std::vector<VSmartPtr<VisAnimSequence_cl>>& GetMorphTargets() const { return m_morphTargets; }

private:
    VSmartPtr<VisAnimControl_cl> m_skeletal;
    std::vector<VSmartPtr<VisAnimControl_cl>> m_vertex;
    std::vector<VSmartPtr<VisAnimSequence_cl>> m_morphTargets;
};
