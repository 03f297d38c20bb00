#pragma once
// The game plug-in's particle data of characters: for each key (an action's or an animation's name) the effects
// that it plays and where. The record-card effect files and the characters' particle definitions ("FXs\<name>.XML")
// are XML of ours, any root element holding the keys:
//   <AkashicFX><Key name="Attack01"><Particle effect="FXs\Card.xfx" bone="Bip01 R Hand" start="0.1"/></Key></AkashicFX>
// A manager holds the definitions of one file at a time and preloads their effect files into the engine's
// particle group manager.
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

    // The file's definitions in place of those held; false (and none held) when the file is missing or is not
    // such a document.
    bool LoadFromXML(const char* path);
    void Clear() { m_data.clear(); }
    const VCharacterParticleDataDictionary& GetData() const { return m_data; }
    // Loads the effect files of every key held, or of the one key, into the engine's particle group manager (each
    // file once); a key not held preloads nothing.
    void PreloadParticles() const;
    void PreloadParticles(const std::string& key) const;

private:
    VCharacterParticleDataDictionary m_data;
};
