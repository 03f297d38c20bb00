#include "Platform/Engine/VisParticle.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"

#include <sstream>

namespace
{
std::vector<VisParticleGroupDescriptor> ParseEffectFile(const std::string& text)
{
    std::vector<VisParticleGroupDescriptor> descriptors;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        VisParticleGroupDescriptor descriptor;
        if (!(words >> descriptor.name) || descriptor.name[0] == '#')
            continue;
        VisParticleVisibility visibility;
        if (words >> visibility.fadeStart)
        {
            words >> visibility.farDistance >> visibility.presetDistance;
            descriptor.visibility = visibility;
        }
        descriptors.push_back(std::move(descriptor));
    }
    return descriptors;
}
} // namespace

VisParticleEffect_cl::VisParticleEffect_cl(const std::vector<VisParticleGroupDescriptor>& descriptors,
                                           const hkvVec3& position, const hkvVec3& orientation, uint32_t seed,
                                           int32_t detail)
    : m_position(position), m_orientation(orientation), m_seed(seed), m_detail(detail)
{
    for (const auto& descriptor : descriptors)
        m_groups.push_back(std::make_unique<VisParticleGroup_cl>(descriptor));
}

void VisParticleEffect_cl::AddComponent(std::unique_ptr<IVisParticleComponent> component)
{
    m_components.push_back(std::move(component));
}

VisParticleEffect_cl* VisParticleEffectFile_cl::CreateParticleEffectInstance(const hkvVec3& position,
                                                                             const hkvVec3& orientation,
                                                                             uint32_t seed, int32_t detail)
{
    auto* effect = new VisParticleEffect_cl(m_descriptors, position, orientation, seed, detail);
    VisParticleGroupManager_cl::GlobalManager().Instances().Add(effect);
    return effect;
}

void VisParticleEffectCollection_cl::Add(VisParticleEffect_cl* effect)
{
    m_effects.emplace_back(effect);
}

size_t VisParticleEffectCollection_cl::CountParticleGroups() const
{
    size_t groups = 0;
    for (const auto& effect : m_effects)
    {
        for (size_t i = 0; i < effect->GetParticleGroupCount(); ++i)
            groups += effect->GetParticleGroup(i) ? 1 : 0;
    }
    return groups;
}

void VisParticleEffectCollection_cl::Purge()
{
    m_effects.clear();
}

VisParticleGroupManager_cl& VisParticleGroupManager_cl::GlobalManager()
{
    static VisParticleGroupManager_cl manager;
    return manager;
}

VisParticleEffectFile_cl* VisParticleGroupManager_cl::LoadFromFile(const char* fileName, int32_t)
{
    if (!fileName || !*fileName)
        return nullptr;
    for (const auto& file : m_files)
    {
        if (OS::EqualsIgnoreCase(file->GetFileName(), fileName))
            return file.GetPtr();
    }
    auto stream = Vision::File.Open(fileName);
    if (!stream)
        return nullptr;
    std::string text(static_cast<size_t>(stream->GetSize()), '\0');
    text.resize(stream->Read(text.data(), text.size()));
    m_files.emplace_back(new VisParticleEffectFile_cl(fileName, ParseEffectFile(text)));
    return m_files.back().GetPtr();
}
