#pragma once
// A set of animation sequences from an animation file ("<model>.anim"). The file is a text file of ours: one
// `sequence <name> <length in seconds> [loop] [vertex]` line per sequence ("vertex" for a sequence that moves
// the model's vertices rather than its skeleton). A set only named (as a resource snapshot makes them) holds no
// sequence until it is loaded.
#include "Platform/Engine/VManagedResource.h"
#include "Platform/Engine/VisAnimSequence_cl.h"

#include <vector>

class VisAnimSequenceSet_cl : public VManagedResource
{
public:
    explicit VisAnimSequenceSet_cl(const char* fileName) { SetFilename(fileName ? fileName : ""); }

    // The sequence of that name (compared without regard to case); null for none or no name.
    VisAnimSequence_cl* GetSequence(const char* name) const;
    int GetSequenceCount() const { return static_cast<int>(m_sequences.size()); }
    // The sequences in file order; null past the end.
    VisAnimSequence_cl* GetSequenceAt(int index) const;

    void AddMemorySize(size_t& uniqueSize, size_t& dependentSize) override;

protected:
    bool Reload() override;
    bool Unload() override;

private:
    std::vector<VSmartPtr<VisAnimSequence_cl>> m_sequences;
};
