// The action-data set in force and the renaming of a character's two files for the set of a world kind.
#include "GameClient/GameObject/Character/CharacterActionDataSet.h"

#include "Platform/OS/TextConvert.h"

int32_t g_nActionDataSet = 0;

namespace
{
// File names compare without case ("FXs\\Warrior.XML" ends in ".xml").
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = OS::LowerCase(text).find(OS::LowerCase(from));
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

const char* SetSuffix(int32_t worldKind)
{
    if (worldKind == 1) return "_District";
    if (worldKind == 0) return "_Lobby";
    return "";
}
} // namespace

ActionDataNames RenameActionDataSet(const ActionDataNames& current, int32_t worldKind)
{
    const std::string& particle = current.particleFile;
    const std::string oldSuffix = particle.find("_District") != std::string::npos ? "_District"
                                  : particle.find("_Lobby") != std::string::npos  ? "_Lobby"
                                                                                  : "";
    const std::string newSuffix = SetSuffix(worldKind);
    ActionDataNames renamed = current;
    ReplaceFirst(renamed.particleFile, oldSuffix + ".xml", newSuffix + ".xml");
    if (OS::LowerCase(renamed.triggerFile).find(OS::LowerCase(oldSuffix + ".adf")) != std::string::npos)
        ReplaceFirst(renamed.triggerFile, oldSuffix + ".adf", newSuffix);
    else
        ReplaceFirst(renamed.triggerFile, ".adf", "");
    return renamed;
}
