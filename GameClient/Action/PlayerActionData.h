#pragma once
// The local player's class's action data for the three kinds of world, each file shared through the action
// resource manager and holding the players' jump curves. Start-up loads the test class in the offline mode; the
// lumps stay until shutdown, so a character of the class that asks for a file later gets the loaded one.
#include "Platform/Engine/VRefCounter.h"

#include <array>
#include <cstdint>
#include <string>

class VActionResourceLump;

class PlayerActionData
{
public:
    // The world kinds, as the characters' action modes number them.
    enum eActionMode : int32_t
    {
        eMODE_LOBBY = 0,
        eMODE_DISTRICT = 1,
        eMODE_MAZE = 2,
        eMODE_COUNT = 3,
    };
    static constexpr const char* kJumpDataFile = "Character\\ActionData\\PC_Jump.jdf";
    static constexpr const char* kJumpCurveName = "JumpLine";

    ~PlayerActionData();
    static PlayerActionData& GetInstance();

    // "Character\ActionData\<base name>" with the mode's ending ("_Lobby", "_District", none in a maze) and ".adf".
    static std::string GetActionFileName(const std::string& baseName, int32_t actionMode);

    // Loads the class's three files and the jump curves into each; false when the class has no tb_Character_Info
    // row, the action resource manager is not registered or a file does not load.
    bool Load(int32_t classId);
    // The lump of a mode, or null.
    VActionResourceLump* GetLump(int32_t actionMode) const;
    void Release();

private:
    std::array<VSmartPtr<VActionResourceLump>, eMODE_COUNT> m_aspLump;
};
