/*
 * Loads particle effect files and creates effects from them. LoadFromFile parses the text into one
 * descriptor per group and keeps the file in the manager's list. CreateParticleEffectInstance then
 * builds an effect with a group for each descriptor and adds it to the global manager's instances,
 * which hold it until purged.
 */
#include "Platform/Engine/VisParticle.h"

#include <algorithm>

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"

#include <cstdlib>
#include <sstream>

V_IMPLEMENT_DYNAMIC(VisParticleEffect_cl, VisTypedEngineObject_cl, &Vision::GetEngineModule())

namespace
{
// "count=8", "size=24" and "factor=2" settings; other words are ignored.
void ReadGroupSetting(const std::string& word, VisParticleGroupDescriptor& descriptor)
{
    // The caller passes only words containing '='. For "count=8" it is found at 5, giving key
    // "count" and value "8".
    const size_t equals = word.find('=');
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (key == "count")
        descriptor.particleCount = std::atoi(value.c_str());
    else if (key == "size")
        descriptor.particleSize = static_cast<float>(std::atof(value.c_str()));
    else if (key == "factor")
        descriptor.sizeFactor = static_cast<float>(std::atof(value.c_str()));
}

// Each line is a group name followed by numbers and settings in any order. "sparks 10 50 count=8"
// gives visibility {10, 50, 0} and a particle count of 8.
std::vector<VisParticleGroupDescriptor> ParseEffectFile(const std::string& text)
{
    std::vector<VisParticleGroupDescriptor> descriptors;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        VisParticleGroupDescriptor descriptor;
        // Blank lines have no first word and are skipped, as are lines whose first word starts
        // with '#'.
        if (!(words >> descriptor.name) || descriptor.name[0] == '#') continue;
        std::vector<float> numbers;
        std::string word;
        while (words >> word)
        {
            char* end = nullptr;
            const float number = std::strtof(word.c_str(), &end);
            // A plain word counts only if strtof consumed it whole, so "12m" is ignored, as is a
            // fourth number.
            if (word.find('=') != std::string::npos)
                ReadGroupSetting(word, descriptor);
            else if (*end == '\0' && numbers.size() < 3)
                numbers.push_back(number);
        }
        // Without numbers the descriptor keeps its default visibility; with one or two, the rest
        // become 0.
        if (!numbers.empty())
        {
            numbers.resize(3, 0.0f);
            descriptor.visibility = VisParticleVisibility{numbers[0], numbers[1], numbers[2]};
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

// Scans from the start and returns null when all particles are in use. The slot is not reserved:
// it stays free until its `valid` flag is set.
Particle_t* VisParticleGroup_cl::GetFreeParticle()
{
    for (Particle_t& particle : m_particles)
        if (!particle.valid) return &particle;
    return nullptr;
}

// Overwrites the whole particle, so nothing of its previous use remains, and marks it valid so
// that GetFreeParticle passes it over.
void VisParticleGroup_cl::InitRandomParticle(Particle_t& particle) const
{
    particle = Particle_t{true, hkvVec3(), m_particleSize, VColorRef()};
}

bool VisParticleEffect_cl::IsDead() const
{
    // Without this flag an effect never counts as dead, even with its groups gone. With it, an
    // effect that has no groups is dead at once.
    if (!m_removeWhenFinished) return false;
    for (const auto& group : m_groups)
        if (group) return false;
    return true;
}

// The effect takes ownership of the component.
void VisParticleEffect_cl::AddComponent(std::unique_ptr<IVisParticleComponent> component)
{
    m_components.push_back(std::move(component));
}

VisParticleEffect_cl* VisParticleEffectFile_cl::CreateParticleEffectInstance(const hkvVec3& position,
                                                                             const hkvVec3& orientation, uint32_t seed,
                                                                             int32_t detail)
{
    auto* effect = new VisParticleEffect_cl(m_descriptors, position, orientation, seed, detail);
    // The collection's smart pointer keeps the effect; a caller that needs it beyond a purge must
    // hold a reference of its own.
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
        // Group entries can be null, so they are tested one by one instead of adding up the entry
        // count.
        for (size_t i = 0; i < effect->GetParticleGroupCount(); ++i)
            groups += effect->GetParticleGroup(i) ? 1 : 0;
    }
    return groups;
}

void VisParticleEffectCollection_cl::Purge()
{
    // Drops only the collection's references; an effect held elsewhere lives on.
    m_effects.clear();
}

VisParticleGroupManager_cl& VisParticleGroupManager_cl::GlobalManager()
{
    // Constructed on first use, then shared by all callers.
    static VisParticleGroupManager_cl manager;
    return manager;
}

bool VisParticleGroupManager_cl::IsFileLoaded(const char* fileName) const
{
    return fileName && std::any_of(m_files.begin(), m_files.end(), [fileName](const auto& file)
                                   { return OS::EqualsIgnoreCase(file->GetFileName(), fileName); });
}

VisParticleEffectFile_cl* VisParticleGroupManager_cl::LoadFromFile(const char* fileName, int32_t)
{
    if (!fileName || !*fileName) return nullptr;
    // Names match without regard to case, so "A.txt" and "a.txt" share one file object and the
    // text is read and parsed once.
    for (const auto& file : m_files)
    {
        if (OS::EqualsIgnoreCase(file->GetFileName(), fileName)) return file.GetPtr();
    }
    auto stream = Vision::File.Open(fileName);
    // A failed open is not remembered, so a later call tries again.
    if (!stream) return nullptr;
    std::string text(static_cast<size_t>(stream->GetSize()), '\0');
    // Cuts the buffer to what was actually read, so a short read leaves no zero bytes for the
    // parser.
    text.resize(stream->Read(text.data(), text.size()));
    m_files.emplace_back(new VisParticleEffectFile_cl(fileName, ParseEffectFile(text)));
    return m_files.back().GetPtr();
}
