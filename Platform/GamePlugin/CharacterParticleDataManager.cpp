/*
 * Reads particle definitions from XML into a dictionary and hands their effect files to the
 * engine's particle group manager. The static loader merges a file into whatever dictionary it is
 * given; LoadFromXML empties the manager's own dictionary first, so there the merge amounts to a
 * replacement. Preloading works on what is held at that moment, so it has to follow a load.
 */
#include "Platform/GamePlugin/CharacterParticleDataManager.h"

#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool CharacterParticleDataManager::LoadAkashicParticleFromXML(const char* path,
                                                              VCharacterParticleDataDictionary& dictionary)
{
    TiXmlDocument document;
    // Fails without a log line; only a document that has no root element is logged. In both cases
    // the dictionary is left untouched.
    if (!document.LoadFile(path))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root)
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoadAkashicParticleFromXML>> No root element : %s", path);
        return false;
    }
    for (const TiXmlElement* key = root->FirstChildElement("Key"); key; key = key->NextSiblingElement("Key"))
    {
        const char* name = key->Attribute("name");
        // A key without a name is skipped and the rest of the file still loads.
        if (!name)
            continue;
        std::vector<VCharacterParticleDataInfo_t> particles;
        for (const TiXmlElement* particle = key->FirstChildElement("Particle"); particle;
             particle = particle->NextSiblingElement("Particle"))
        {
            VCharacterParticleDataInfo_t info;
            info.effectFile = particle->Attribute("effect") ? particle->Attribute("effect") : "";
            info.boneName = particle->Attribute("bone") ? particle->Attribute("bone") : "";
            // Without a start attribute the time keeps its default of 0.
            particle->QueryFloatAttribute("start", &info.startTime);
            particles.push_back(std::move(info));
        }
        // Replaces the whole list, not single particles: a key holding two particles has one
        // afterwards if the file gives one, and none if its element is empty. A name repeated
        // within the file ends with its last list.
        dictionary[name] = std::move(particles);
    }
    return true;
}

namespace
{
void PreloadEffects(const std::vector<VCharacterParticleDataInfo_t>& particles)
{
    for (const VCharacterParticleDataInfo_t& particle : particles)
        VisParticleGroupManager_cl::GlobalManager().LoadFromFile(particle.effectFile.c_str());
}
} // namespace

bool CharacterParticleDataManager::LoadFromXML(const char* path)
{
    // Cleared before the path is checked, so a null path also leaves nothing held.
    m_data.clear();
    return path && LoadAkashicParticleFromXML(path, m_data);
}

void CharacterParticleDataManager::PreloadParticles() const
{
    for (const auto& [key, particles] : m_data)
        PreloadEffects(particles);
}

void CharacterParticleDataManager::PreloadParticles(const std::string& key) const
{
    if (const auto found = m_data.find(key); found != m_data.end()) PreloadEffects(found->second);
}
