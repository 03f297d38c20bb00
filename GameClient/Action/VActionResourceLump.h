#pragma once
// One loaded action-data file (".adf"): the character's actions in file order, the file's value list, the jump
// curves appended to it and every attack judgment of the file by its number. Shared through the action resource
// manager; users hold references.
#include "GameClient/Action/JumpDataCurve.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Action/VBaseResourceLump.h"

#include <cstdint>
#include <map>
#include <vector>

class AttackJudgmentTrigger;
class VChunkFile;

class VActionResourceLump : public VBaseResourceLump
{
public:
    ~VActionResourceLump() override;

    // Reads the file; false when it cannot be opened, holds no chunk, is of version 200 or lower (with the
    // engine warning) or a count cannot be read (the actions read so far stay).
    bool LoadFromFile(const char* path);
    // Appends the curve of one ".jdf" file; false when the file cannot be read.
    bool LoadJumpData(const char* path);
    // The first curve of that name, without regard to case; null when there is none.
    const JumpDataCurve* FindJumpCurve(const char* name) const;

    int GetActionCount() const { return static_cast<int>(m_aActions.size()); }
    VAnimationInfo* GetFirstAction() { return m_aActions.empty() ? nullptr : &m_aActions.front(); }
    const std::vector<VAnimationInfo>& GetActions() const { return m_aActions; }
    std::vector<VAnimationInfo>& GetActions() { return m_aActions; }
    const std::vector<uint32_t>& GetValues() const { return m_aValues; }
    int16_t GetVersion() const { return m_nVersion; }
    // The attack judgment of that number, or null.
    AttackJudgmentTrigger* FindAttackJudgment(int16_t number) const;
    const std::map<int16_t, AttackJudgmentTrigger*>& GetAttackJudgments() const { return m_mapAttackJudgment; }

    void AddMemorySize(size_t& uniqueSize, size_t& dependentSize) override;

    // 1: the two extra lists of every action are read; any other value: their chunks are skipped. The owner sets
    // it before the lump loads.
    int32_t m_bLoadExtraLists = 0;

protected:
    bool Reload() override;
    bool Unload() override;

private:
    bool ReadAction(VChunkFile& file, VAnimationInfo& action);
    bool ReadTriggers(VChunkFile& file, VAnimationInfo& action);
    bool ReadExtraLists(VChunkFile& file, VAnimationInfo& action);
    void NumberAttackJudgments();

    int16_t m_nVersion = 0;
    std::vector<VAnimationInfo> m_aActions;
    std::vector<uint32_t> m_aValues;
    std::vector<JumpDataCurve> m_aJumpCurves;
    // Does not own the triggers: the actions do.
    std::map<int16_t, AttackJudgmentTrigger*> m_mapAttackJudgment;
};
