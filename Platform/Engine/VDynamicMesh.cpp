#include "Platform/Engine/VDynamicMesh.h"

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
        if (in >> min.x >> min.y >> min.z >> max.x >> max.y >> max.z) mesh.SetBoundingBox(hkvAlignedBBox(min, max));
    }
    else if (kind == "surface")
    {
        std::string name;
        std::string effect;
        std::string parameters;
        if (in >> name)
        {
            in >> effect >> parameters;
            mesh.AddSurface(name.c_str(), effect.c_str(), parameters.c_str());
        }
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
    if (index < 0 || index >= GetSurfaceCount() || !technique) return;
    Surface& surface = m_surfaces[static_cast<size_t>(index)];
    surface.technique = technique;
    surface.effectName = technique->GetEffectName();
    surface.parameters = technique->GetParameters();
}

bool VDynamicMesh::UsesShaderEffect(const char* effectName) const
{
    for (const Surface& surface : m_surfaces)
    {
        if (!surface.effectName.IsEmpty() && surface.effectName.CompareNoCase(effectName) == 0) return true;
    }
    return false;
}
