/*
 * Turns a class id into three action files, one for each world kind, and holds a reference on each
 * lump. Load goes from the class's character row to a base name, builds the file names from it,
 * asks the action resource manager for the lumps and sees to it that the jump curve is in each.
 * GetLump hands them out by mode and answers null before Load has filled the slot and again after
 * Release.
 */
#include "GameClient/Action/PlayerActionData.h"

#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Indexed by eActionMode, so the order has to follow that enum.
constexpr const char* kModeEndings[PlayerActionData::eMODE_COUNT] = {"_Lobby", "_District", ""};
} // namespace

PlayerActionData::~PlayerActionData() = default;

PlayerActionData& PlayerActionData::GetInstance()
{
    static PlayerActionData instance;
    return instance;
}

std::string PlayerActionData::GetActionFileName(const std::string& baseName, int32_t actionMode)
{
    // A mode out of range gets the maze's name: base "X" gives "X_District.adf" for mode 1 and
    // "X.adf" for both 2 and 7.
    const char* ending = actionMode >= 0 && actionMode < eMODE_COUNT ? kModeEndings[actionMode] : "";
    return "Character\\ActionData\\" + baseName + ending + ".adf";
}

bool PlayerActionData::Load(int32_t classId)
{
    // The table key is 16 bits wide, so a larger product is refused; the cast would cut it down to
    // some other row's key.
    const tb_Character_Info* row = classId > 0 && classId * tb_Character_Info::kClassRowStep <= UINT16_MAX
                                       ? GameTableManager::GetInstance()->FindCharacterInfo(
                                             static_cast<uint16_t>(classId * tb_Character_Info::kClassRowStep))
                                       : nullptr;
    VActionResourceManager* manager = VActionResourceManager::Find();
    if (!row || !manager)
    {
        CDebugLog::GetInstance()->ShowLog(0, "PlayerActionData::Load>> No %s. Class:%d",
                                          row ? "action resource manager" : "character info", classId);
        return false;
    }
    const std::string baseName = WideToStdString(row->resourceName.c_str());
    bool all = true;
    for (int32_t mode = 0; mode < eMODE_COUNT; ++mode)
    {
        const std::string name = GetActionFileName(baseName, mode);
        VActionResourceLump* lump = manager->CreateActionLump(name.c_str());
        m_aspLump[mode] = lump;
        // LoadJumpData appends without looking for duplicates, so the file is read only when the
        // lump lacks the curve.
        const bool jump = lump->FindJumpCurve(kJumpCurveName) || lump->LoadJumpData(kJumpDataFile);
        // One bad file does not end the loop: the other modes still load, and only the result
        // tells of the failure.
        all = all && lump->GetActionCount() > 0 && jump;
        CDebugLog::GetInstance()->ShowLog(1, "PlayerActionData::Load>> %s: version %d, %d actions, %d attack judgments, %s %s",
                                          name.c_str(), lump->GetVersion(), lump->GetActionCount(),
                                          static_cast<int>(lump->GetAttackJudgments().size()), kJumpCurveName,
                                          lump->FindJumpCurve(kJumpCurveName) ? "found" : "missing");
    }
    return all;
}

VActionResourceLump* PlayerActionData::GetLump(int32_t actionMode) const
{
    return actionMode >= 0 && actionMode < eMODE_COUNT ? m_aspLump[actionMode].GetPtr() : nullptr;
}

void PlayerActionData::Release()
{
    for (VSmartPtr<VActionResourceLump>& lump : m_aspLump)
        lump = nullptr;
}
