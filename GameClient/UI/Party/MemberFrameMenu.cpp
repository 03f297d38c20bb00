#include "GameClient/UI/Party/MemberFrameMenu.h"

#include <utility>

#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/ISystemMenuWorld.h"

namespace MemberFrameMenu
{
bool HasIconManager()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->HasMovieValue(InGamePanel_cl::kIconManagerClip);
}

void MarkShown()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->ContextMenu().SetShown(true);
}

bool Open(int32_t menuType, const std::vector<std::optional<Entry>>& entries)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    std::vector<VScaleformValue> values;
    for (const auto& entry : entries) values.push_back(entry ? VScaleformValue(entry->label) : VScaleformValue());
    for (const auto& entry : entries) values.push_back(entry ? VScaleformValue(entry->choice) : VScaleformValue());
    for (const auto& entry : entries) values.push_back(entry ? VScaleformValue(entry->enabled) : VScaleformValue());
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{menuType});
    return panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen", VScaleformValueArg(std::move(values)));
}

void WhisperTo(const std::u16string& name)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat || name.empty()) return;
    if (!chat->IsWriteMode()) chat->ToggleChatInput();
    chat->SetDropdownSelected(ChattingDialog_cl::kWhisperChannel, name);
}

bool InMazeOfKind(uint8_t kind)
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    return world.IsInMaze() && world.GetMazeKind() == kind;
}

bool CurrentSectorFlagged()
{
    const ISystemMenuWorld* world = ISystemMenuWorld::Get();
    return world && world->GetCurrentSectorFlag();
}
} // namespace MemberFrameMenu
