#include "Platform/GamePlugin/CharacterParticleDataManager.h"

#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool CharacterParticleDataManager::LoadAkashicParticleFromXML(const char* path,
                                                              VCharacterParticleDataDictionary& dictionary)
{
    TiXmlDocument document;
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
        if (!name)
            continue;
        std::vector<VCharacterParticleDataInfo_t> particles;
        for (const TiXmlElement* particle = key->FirstChildElement("Particle"); particle;
             particle = particle->NextSiblingElement("Particle"))
        {
            VCharacterParticleDataInfo_t info;
            info.effectFile = particle->Attribute("effect") ? particle->Attribute("effect") : "";
            info.boneName = particle->Attribute("bone") ? particle->Attribute("bone") : "";
            particle->QueryFloatAttribute("start", &info.startTime);
            particles.push_back(std::move(info));
        }
        dictionary[name] = std::move(particles);
    }
    return true;
}
