/*
 * Plays a named animation on an entity by finding sequences for it and giving the entity a new
 * animation configuration. PlayEntityAnimation drives the search: the sets the model already has,
 * then a set file named after model and animation, then the model's first sequence. Each search
 * yields up to two sequences, one skeletal and one vertex, and Play puts both into the same
 * configuration. Nothing is kept between calls except a loaded set, which stays with the mesh.
 */
#include "GameClient/GameObject/EntityAnimation.h"

#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/WinFormat.h"

#include <string>

namespace
{
using Kind = VisAnimSequence_cl::Kind;

struct FoundSequences
{
    VisAnimSequence_cl* skeletal = nullptr;
    VisAnimSequence_cl* vertex = nullptr;
};

// Names match without regard to case, and the first match of each kind wins, so set order decides
// between duplicates. A sequence that is not skeletal goes into the vertex slot.
FoundSequences FindByName(const VDynamicMesh& mesh, const char* name)
{
    FoundSequences found;
    for (int set = 0; set < mesh.GetSequenceSetCount(); ++set)
        for (int index = 0; index < mesh.GetSequenceSet(set)->GetSequenceCount(); ++index)
        {
            VisAnimSequence_cl* sequence = mesh.GetSequenceSet(set)->GetSequenceAt(index);
            if (!OS::EqualsIgnoreCase(sequence->GetName(), name)) continue;
            VisAnimSequence_cl*& slot = sequence->GetKind() == Kind::Skeletal ? found.skeletal : found.vertex;
            if (!slot) slot = sequence;
        }
    return found;
}

// "<model path without a leading separator and without .model>_<name>.anim".
std::string SequenceFileOf(const VDynamicMesh& mesh, const char* name)
{
    // For example, "/Models/Wolf.model" with "Run" gives "Models/Wolf_Run.anim". A name without
    // the extension is used whole.
    std::string model = mesh.GetFilename();
    if (!model.empty() && (model.front() == '/' || model.front() == '\\')) model.erase(0, 1);
    const std::string extension = ".model";
    if (model.size() >= extension.size() &&
        OS::EqualsIgnoreCase(model.substr(model.size() - extension.size()).c_str(), extension.c_str()))
        model.resize(model.size() - extension.size());
    return OS::Format("%s_%s.anim", model.c_str(), name);
}

// A vertex sequence with a length plays through a vertex control; one without a length is a morph target.
VisAnimControl_cl* AddVertexSequence(VisAnimConfig_cl& config, VisAnimSequence_cl& sequence, bool loop)
{
    if (sequence.GetLength() <= 0.0f)
    {
        // A morph target has no control, so the null return tells Play to keep the skeletal
        // control it may already have.
        config.AddMorphTarget(&sequence);
        return nullptr;
    }
    auto* control = new VisAnimControl_cl(&sequence, loop);
    config.AddVertexControl(control);
    return control;
}

VisAnimControl_cl* Play(VisBaseEntity_cl& entity, const FoundSequences& found, bool loop)
{
    // The smart pointer holds the configuration while it is filled, until the entity receives it.
    VSmartPtr<VisAnimConfig_cl> config = new VisAnimConfig_cl();
    VisAnimControl_cl* last = nullptr;
    if (found.skeletal)
    {
        last = new VisAnimControl_cl(found.skeletal, loop);
        config->SetSkeletalInput(last);
    }
    if (found.vertex)
        if (VisAnimControl_cl* control = AddVertexSequence(*config, *found.vertex, loop)) last = control;
    entity.SetAnimConfig(config.GetPtr());
    return last;
}

// The first sequence of the first set, whichever kind it is.
FoundSequences FirstSequence(const VDynamicMesh& mesh)
{
    FoundSequences found;
    VisAnimSequence_cl* first = mesh.GetSequenceSet(0)->GetSequenceAt(0);
    if (first) (first->GetKind() == Kind::Skeletal ? found.skeletal : found.vertex) = first;
    return found;
}
} // namespace

VisAnimControl_cl* PlayEntityAnimation(VisBaseEntity_cl* entity, const char* name, bool loop)
{
    VDynamicMesh* mesh = entity ? entity->GetMesh() : nullptr;
    if (!mesh || mesh->GetSequenceSetCount() == 0 || !name) return nullptr;
    FoundSequences found = FindByName(*mesh, name);
    // A vertex match alone does not stop the file from being tried, because the skeletal part may
    // be in it. The search is then repeated over all the sets to fill both slots.
    if (!found.skeletal)
    {
        const std::string file = SequenceFileOf(*mesh, name);
        if (VisAnimSequenceSet_cl* set = Vision::SequenceSetManager().LoadAnimSequenceSet(file.c_str()))
        {
            mesh->AddSequenceSet(set);
            found = FindByName(*mesh, name);
        }
    }
    if (!found.skeletal && !found.vertex) found = FirstSequence(*mesh);
    if (!found.skeletal && !found.vertex) return nullptr;
    return Play(*entity, found, loop);
}
