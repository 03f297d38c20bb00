#pragma once
// A named group of cut-scenes played one after another; it owns its cut-scenes and hands them out in the
// order they were added, each once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CutScene;

class CutSceneGroup_cl
{
public:
    explicit CutSceneGroup_cl(std::string name);
    virtual ~CutSceneGroup_cl();

    // Finds the cut-scene of that file or appends a new one, and (re)loads it from the file either way.
    void AddCut(const char* fileName);
    CutScene* FindCut(const char* fileName) const;
    bool Contains(const CutScene* cut) const;
    // Deletes every cut-scene; the index stays where it was.
    void ClearCuts();
    void StopSounds();
    std::string GetLastCutFileName() const;
    // The next cut-scene (the index moves on), null past the end.
    CutScene* NextCut();
    CutScene* PeekNextCut() const;
    void PreLoadAll();

    const std::string& GetName() const { return m_sName; }
    size_t GetCutCount() const { return m_vecCuts.size(); }

private:
    std::string m_sName;
    std::vector<std::unique_ptr<CutScene>> m_vecCuts;
    int32_t m_iIndex = -1;
};
