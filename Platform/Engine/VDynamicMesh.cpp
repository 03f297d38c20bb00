/*
 * Builds a model from a text file line by line and answers lookups on its surfaces and bones.
 * LoadDynamicMesh reads the whole text, then ParseLine passes each recognised item to the mesh.
 * Surface and animation lines append in file order, while a repeated bbox or bone replaces the
 * earlier one. SetTechnique later overwrites the effect name that UsesShaderEffect searches.
 */
#include "Platform/Engine/VDynamicMesh.h"

#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"
#include "Platform/Engine/VisFile.h"

#include <sstream>
#include <string>

namespace
{
void ParseLine(VDynamicMesh& mesh, const std::string& line)
{
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "bbox")
    {
        hkvVec3 min;
        hkvVec3 max;
        // Applied only when all six numbers read; a shorter line leaves the box as it was.
        if (in >> min.x >> min.y >> min.z >> max.x >> max.y >> max.z) mesh.SetBoundingBox(hkvAlignedBBox(min, max));
    }
    else if (kind == "surface")
    {
        std::string name;
        std::string effect;
        // A surface needs a name, but its effect may be missing and then stays empty.
        if (in >> name)
        {
            in >> effect;
            // An optional transparency number, then the optional parameter text.
            std::string token;
            int transparency = 0;
            std::string parameters;
            if (in >> token)
            {
                // Only a token made wholly of digits is the transparency: "2 a=1;" gives 2 and
                // "a=1;", while "a=1;" alone gives 0 and "a=1;".
                if (!token.empty() && token.find_first_not_of("0123456789") == std::string::npos)
                {
                    // Taking three digits at most keeps stoi from throwing on a number too long
                    // for an int.
                    transparency = std::stoi(token.substr(0, 3));
                    in >> parameters;
                }
                else
                {
                    parameters = token;
                }
            }
            mesh.AddSurface(name.c_str(), effect.c_str(), static_cast<uint8_t>(transparency), parameters.c_str());
            // A surface remembers its own transparency from the start, so that a fade finds it before anything
            // else has remembered it.
            mesh.GetSurface(mesh.GetSurfaceCount() - 1).userValue = transparency;
        }
    }
    else if (kind == "bone")
    {
        std::string name;
        VDynamicMesh::Bone bone;
        // The line gives only a position, so the rotation keeps its default.
        if (in >> name >> bone.position.x >> bone.position.y >> bone.position.z) mesh.SetBone(name, bone);
    }
    else if (kind == "animation")
    {
        std::string file;
        if (in >> file)
            if (VisAnimSequenceSet_cl* set = Vision::SequenceSetManager().LoadAnimSequenceSet(file.c_str()))
                mesh.AddSequenceSet(set);
    }
}
} // namespace

VDynamicMesh* VDynamicMesh::LoadDynamicMesh(const char* fileName)
{
    if (!fileName || !*fileName) return nullptr;
    std::string text;
    if (!Vision::File.ReadText(fileName, text)) return nullptr;
    auto* mesh = new VDynamicMesh(fileName);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        ParseLine(*mesh, line);
    return mesh;
}

void VDynamicMesh::SetTechnique(int index, VCompiledTechnique* technique)
{
    // A bad index or a null technique leaves the surfaces untouched.
    if (index < 0 || index >= GetSurfaceCount() || !technique) return;
    Surface& surface = m_surfaces[static_cast<size_t>(index)];
    // Transparency and userValue are not taken from the technique and stay as they were.
    surface.technique = technique;
    surface.effectName = technique->GetEffectName();
    surface.parameters = technique->GetParameters();
}

bool VDynamicMesh::SetSurfaceVisible(const char* name, bool visible)
{
    bool found = false;
    // Goes through all surfaces without stopping at a match, since several may share the name.
    for (Surface& surface : m_surfaces)
        if (name && surface.name.CompareNoCase(name) == 0)
        {
            surface.visible = visible;
            found = true;
        }
    return found;
}

bool VDynamicMesh::UsesShaderEffect(const char* effectName) const
{
    for (const Surface& surface : m_surfaces)
    {
        // A surface without an effect matches nothing, not even an empty effectName.
        if (!surface.effectName.IsEmpty() && surface.effectName.CompareNoCase(effectName) == 0) return true;
    }
    return false;
}

const VDynamicMesh::Bone* VDynamicMesh::FindBone(const std::string& name) const
{
    const auto found = m_bones.find(name);
    return found == m_bones.end() ? nullptr : &found->second;
}
