/*
 * Wires the entrance rules and the scene environment to the running game by handing them lambdas.
 * InstallEntranceServices fills in two sets: queries that EntranceRules asks about the play scene
 * and the server clock, and actions that the world and the pad use to reach the entrance dialogs.
 * The lambdas capture nothing and look up their scene or dialog on each call, so installing needs
 * neither to exist yet. When the lookup finds nothing, they answer false or default progress.
 */
#include "GameClient/System/EntranceServices.h"

#include <algorithm>

#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"

namespace
{
// The cast leaves null both when no scene is registered under the name and when the one found is
// of another type, so callers have a single case to test.
const PlayScene* FindEntrancePlayScene()
{
    return dynamic_cast<const PlayScene*>(SceneManager::GetInstance().GetScene(PlayScene::kName));
}
} // namespace

void InstallEntranceServices()
{
    EntranceRules::SetPlaySceneQueries(
        {.playSceneExists = [] { return FindEntrancePlayScene() != nullptr; },
         .isCleared =
             [](int32_t groupKey, int32_t mazeId)
         {
             const PlayScene* scene = FindEntrancePlayScene();
             const MazeClearInfo* record = scene ? scene->FindMazeClearRecord(groupKey) : nullptr;
             // A group without a clear record counts as not cleared, the same as having no play
             // scene.
             return record && record->HasMaze(mazeId);
         },
         .isNewMaze =
             [](int32_t mazeId)
         {
             const PlayScene* scene = FindEntrancePlayScene();
             if (!scene) return false;
             const auto& lists = scene->GetMazeClearInfos();
             // One list holding the id is enough; null entries in the scene's lists are passed
             // over.
             return std::any_of(lists.begin(), lists.end(),
                                [mazeId](const PlayScene::STMazeClearInfo* list)
                                {
                                    return list && std::find(list->mazeIds.begin(), list->mazeIds.end(), mazeId) !=
                                                       list->mazeIds.end();
                                });
         },
         .serverClock = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); },
         .towerProgress =
             []
         {
             const PlayScene* scene = FindEntrancePlayScene();
             return scene ? EntranceRules::TowerProgress{scene->GetTowerClearedChapter(), scene->GetTowerEnterCount()}
                          : EntranceRules::TowerProgress{};
         }});
    SceneEnvironment& scene = GetSceneEnvironment();
    scene.openMazeEntrance = [](int32_t guiId, int32_t boxId)
    {
        // The result tells the caller whether the gate was opened: false covers a missing dialog
        // as well as a refusal by OpenGate.
        MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>();
        return entrance && entrance->OpenGate(guiId, boxId);
    };
    scene.openCasualRaidEntrance = [](int32_t kind, int32_t guiId, int32_t boxId)
    {
        CasualRaidEnterUI_cl* entrance = FindDialog<CasualRaidEnterUI_cl>();
        return entrance && entrance->OpenPortal(kind, guiId, boxId);
    };
    scene.confirmMazeEntranceByPad = []
    {
        MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>();
        return entrance && entrance->EnterSelectedMaze();
    };
}
