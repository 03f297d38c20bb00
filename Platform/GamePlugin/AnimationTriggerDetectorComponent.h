#pragma once
// The plug-in's component that runs a character's action triggers from its action-data file
// ("Character\ActionData\<name>"). The stand-in keeps the file name, the jump-data files loaded into its
// action list and the variables set on it ("OnReload" = "True" asks for the file to be read again).
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VRefCounter;
class VisBaseEntity_cl;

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
    // The monsters the summon triggers of the detectors' action data name, which the scene preloading loads
    // ahead; the stand-in keeps the ids put into it.
    static std::vector<int32_t>& GetPreloadSummonMobList() { return s_preloadSummonMobs; }

    // The hit scopes the plug-in builds for attack judgments, recorded in order: the judgment and its range, or
    // for a scope at a bone its place and yaw; the trap areas drawn by the scope visualiser carry the trap's index.
    struct ScopeRequest
    {
        const VRefCounter* trigger = nullptr;
        float range = 0.0f;
        bool atBone = false;
        hkvVec3 position;
        float yaw = 0.0f;
        int32_t trapIndex = -1;
    };
    // A scope around the character reports at once what it touches: one report (message 11) to the character,
    // naming the nearest other character within the range, with the character's current skill; a scope that
    // touches no one, or of a character without a skill, reports nothing. A scope at a bone is only recorded.
    void BuildScopeObject(const VRefCounter* trigger, int32_t, bool, float range);
    void BuildExtraScopeObject(const hkvVec3& position, float yaw, const VRefCounter* trigger, VisBaseEntity_cl*);
    void BuildExtraScopeObjectForTrap(const hkvVec3& position, float yaw, const VRefCounter* trigger,
                                      VisBaseEntity_cl* owner, int32_t index);
    const std::vector<ScopeRequest>& GetScopeRequests() const { return m_scopeRequests; }

    // The condition masks the plug-in tests triggers with: a trigger is filtered out when one of its condition
    // words is set and shares no bit with its mask. Every bit passes until the character's masks are set.
    void SetFilterMasks(uint32_t maskA, uint32_t maskB) { m_filterMaskA = maskA, m_filterMaskB = maskB; }
    bool IsFiltering(uint32_t condition1, uint32_t condition2) const;

    // Runs the triggers of the given name (the break-apart's "Destruction"); the stand-in records the names.
    void RunTriggersNamed(const char* name) { m_namedTriggerRuns.emplace_back(name ? name : ""); }
    const std::vector<std::string>& GetNamedTriggerRuns() const { return m_namedTriggerRuns; }

    // The sequence whose events the component runs; a refresh names it again.
    void RefreshEvents(const char* sequenceName) { m_eventSequence = sequenceName ? sequenceName : ""; }
    const std::string& GetEventSequence() const { return m_eventSequence; }

private:
    static inline int32_t s_sceneChangeNotices = 0;
    static inline std::vector<int32_t> s_preloadSummonMobs;
    std::vector<std::string> m_namedTriggerRuns;
    std::string m_actionDataName;
    std::vector<std::string> m_jumpData;
    std::map<std::string, std::string> m_variables;
    std::vector<ScopeRequest> m_scopeRequests;
    uint32_t m_filterMaskA = 0xFFFFFFFFu;
    uint32_t m_filterMaskB = 0xFFFFFFFFu;
    std::string m_eventSequence;
};
