#pragma once
// The game plug-in's particle data of characters: for each key (an action's name) the effects that an action
// plays and where. The record-card effect files are XML of ours:
//   <AkashicFX><Key name="Attack01"><Particle effect="FXs\Card.xfx" bone="Bip01 R Hand" start="0.1"/></Key></AkashicFX>
#include <map>
#include <string>
#include <vector>

struct VCharacterParticleDataInfo_t
{
    std::string effectFile;
    std::string boneName;
    float startTime = 0.0f;
    bool operator==(const VCharacterParticleDataInfo_t&) const = default;
};

using VCharacterParticleDataDictionary = std::map<std::string, std::vector<VCharacterParticleDataInfo_t>>;

class CharacterParticleDataManager
{
public:
    // Adds every key of the file to the dictionary (a key already there takes the file's list); false when the
    // file is missing or is not such a document.
    static bool LoadAkashicParticleFromXML(const char* path, VCharacterParticleDataDictionary& dictionary);
};
