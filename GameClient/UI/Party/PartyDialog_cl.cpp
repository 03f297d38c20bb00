#include "GameClient/UI/Party/PartyDialog_cl.h"

#include <algorithm>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"

namespace
{
// The maze kinds whose party may look at its applications: a gathering maze anywhere in it, two more only in
// their safe areas.
constexpr uint8_t kGatheringMaze = 6;
constexpr uint8_t kSafeAreaMazes[] = {5, 11};

bool MazeAllowsPartyFind()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    if (!maze) return false;
    if (maze->kind == kGatheringMaze) return true;
    if (std::find(std::begin(kSafeAreaMazes), std::end(kSafeAreaMazes), maze->kind) == std::end(kSafeAreaMazes))
        return false;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && player->IsInSafeArea(false);
}
} // namespace

const MovieCallbackRows<PartyDialog_cl> PartyDialog_cl::kCallbacks = {
    {"onClickPartyfindBtn", MovieCallback<PartyDialog_cl>::kAnyArgs, &PartyDialog_cl::_OnClickPartyfindBtn},
};

void PartyDialog_cl::OnClickPartyfindBtn()
{
    if (CPacketParser::GetInstance().IsInMaze() && !MazeAllowsPartyFind()) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(PartySupporterDialog_cl::kDialogType, nullptr);
}
