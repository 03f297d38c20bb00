#pragma once
// The sound plug-in's loader of sound event files (the sounds an action data plays). Loading sound is an effect:
// the stand-in keeps the files it was given, once each, and the sound banks asked to preload, in order.
#include <string>
#include <vector>

class FmodEventLoader
{
public:
    static FmodEventLoader& GetInstance();

    // Whether the file was loaded already.
    bool IsLoad(const std::string& file) const;
    // Loads the file's sound events; false when the engine's file system does not find it.
    bool LoadFromXML(const std::string& file);
    // Preloads the sounds of the loaded events of the name; the name joins the list of preloaded banks once.
    void PreLoadSound(const std::string& name, std::vector<std::string>& preloaded);

    const std::vector<std::string>& GetLoadedFiles() const { return m_loaded; }
    void Reset() { m_loaded.clear(); }

private:
    std::vector<std::string> m_loaded;
};
