#pragma once
// The plug-in's component that runs a character's action triggers from its action-data file
// ("Character\ActionData\<name>"). The stand-in keeps the file name, the jump-data files loaded into its
// action list and the variables set on it ("OnReload" = "True" asks for the file to be read again).
#include "Platform/Engine/IVObjectComponent.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class AnimationTriggerDetectorComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(AnimationTriggerDetectorComponent)

public:
    explicit AnimationTriggerDetectorComponent(const char* actionDataName)
        : m_actionDataName(actionDataName ? actionDataName : "")
    {
    }

    const std::string& GetActionDataName() const { return m_actionDataName; }
    void LoadJumpData(const char* fileName) { m_jumpData.emplace_back(fileName ? fileName : ""); }
    const std::vector<std::string>& GetJumpData() const { return m_jumpData; }
    void SetVariable(const char* name, const char* value) { m_variables[name ? name : ""] = value ? value : ""; }
    std::string GetVariable(const char* name) const;
    // The notice to every detector that the scene is about to change, so that no trigger of the old scene
    // runs in the new one; the stand-in counts the notices.
    static void OnBeforeSceneChange() { ++s_sceneChangeNotices; }
    static int32_t GetSceneChangeNoticeCount() { return s_sceneChangeNotices; }

private:
    static inline int32_t s_sceneChangeNotices = 0;
    std::string m_actionDataName;
    std::vector<std::string> m_jumpData;
    std::map<std::string, std::string> m_variables;
};
