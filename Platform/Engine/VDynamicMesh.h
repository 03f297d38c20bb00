#pragma once
// An entity's model. The model format is the middleware's; the stand-in reads a text file of ours under the
// model's name, one item per line, unknown lines ignored:
//     bbox <min x y z> <max x y z>      the model's bounding box (invalid when absent)
//     surface <name> <shader effect> [transparency] [parameters]
//                                       a surface, the shader effect its technique comes from, its
//                                       transparency type (0 opaque by default, 2 alpha blending) and the
//                                       technique's parameter text ("a=1;b=2;", which has no number before it)
//     bone <name> <x y z>               a bone of the skeleton at its place relative to the model
//     animation <file>                  an animation sequence set the model comes with (VisAnimSequenceSet_cl)
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisAnimSequenceSet_cl.h"
#include "Platform/Engine/VisPlacementChanges.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvQuat.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VDynamicMesh : public VRefCounter
{
public:
    static constexpr uint8_t kTransparencyAlphaBlend = 2;

    struct Surface
    {
        VString name;
        VString effectName;
        uint8_t transparency = 0;
        // A spare integer of the surface that the program keeps for itself (the transparency to restore).
        int32_t userValue = 0;
        VString parameters;
        // The technique set on the surface since the model was read; null until then.
        VSmartPtr<VCompiledTechnique> technique;
        // Whether the surface is drawn.
        bool visible = true;
    };
    struct Bone
    {
        hkvVec3 position;
        hkvQuat rotation;
    };

    explicit VDynamicMesh(const char* fileName) : m_fileName(fileName) {}

    // Reads the model file through the engine file system; null for an empty name or a file found nowhere.
    static VDynamicMesh* LoadDynamicMesh(const char* fileName);

    const char* GetFilename() const { return m_fileName.AsChar(); }
    const hkvAlignedBBox& GetBoundingBox() const { return m_boundingBox; }
    void SetBoundingBox(const hkvAlignedBBox& box)
    {
        VisPlacementChanges::Note();
        m_boundingBox = box;
    }

    int GetSurfaceCount() const { return static_cast<int>(m_surfaces.size()); }
    const Surface& GetSurface(int index) const { return m_surfaces[static_cast<size_t>(index)]; }
    Surface& GetSurface(int index) { return m_surfaces[static_cast<size_t>(index)]; }
    void AddSurface(const char* name, const char* effectName, uint8_t transparency = 0, const char* parameters = "")
    {
        m_surfaces.push_back({name, effectName, transparency, 0, parameters, nullptr});
    }
    // Shows or hides the surfaces of that name (compared without case); false when the model has none.
    bool SetSurfaceVisible(const char* name, bool visible);
    // The renderer takes the surfaces' changed settings; counted, as drawing is not done here.
    void UpdateMaterialFlags() { ++m_materialUpdates; }
    int32_t GetMaterialUpdateCount() const { return m_materialUpdates; }

    // The skeleton: null for a bone the model does not have.
    const Bone* FindBone(const std::string& name) const;
    void SetBone(const std::string& name, const Bone& bone) { m_bones[name] = bone; }
    bool HasSkeleton() const { return !m_bones.empty(); }
    // The surface takes the technique: its effect and parameter text are the technique's from now on.
    void SetTechnique(int index, VCompiledTechnique* technique);
    // Whether any surface's technique comes from the named shader effect (names compared without case).
    bool UsesShaderEffect(const char* effectName) const;

    // The animation sequence sets of the model, in the order they were added.
    int GetSequenceSetCount() const { return static_cast<int>(m_sequenceSets.size()); }
    VisAnimSequenceSet_cl* GetSequenceSet(int index) const
    {
        return index >= 0 && index < GetSequenceSetCount() ? m_sequenceSets[static_cast<size_t>(index)].GetPtr()
                                                           : nullptr;
    }
    void AddSequenceSet(VisAnimSequenceSet_cl* set)
    {
        if (set) m_sequenceSets.emplace_back(set);
    }

    // The model's flag word of the content tools (0x80 on a gate: it stops the cameras).
    uint32_t GetMeshFlags() const { return m_meshFlags; }
    void SetMeshFlags(uint32_t flags) { m_meshFlags = flags; }

private:
    uint32_t m_meshFlags = 0;
    VString m_fileName;
    hkvAlignedBBox m_boundingBox;
    std::vector<Surface> m_surfaces;
    std::map<std::string, Bone> m_bones;
    std::vector<VSmartPtr<VisAnimSequenceSet_cl>> m_sequenceSets;
    int32_t m_materialUpdates = 0;
};
