#pragma once
// What the maze entrance and the casual raid entrance check and show alike: the local player's FP total, the
// level text of a list row, whether a maze is cleared or unlocked by its prerequisite, the party members who
// keep the party from entering (with the one "ERROR" box that names them), the item of a district progress
// step, and the question whether to leave the arena matching first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "GameClient/UI/Framework/MessageBoxRequest.h"

struct tb_DS_Point;
struct tb_Maze_Info;

class VOnExternalInterfaceCall;

namespace EntranceRules
{
// The pop-ups and texts both entrances show.
constexpr uint16_t kInPartyPopup = 20000;
constexpr uint16_t kFpShortPopup = 20030;
constexpr uint16_t kFpShortText = 21032;
constexpr uint16_t kDifficultyNames[] = {735, 736, 737};
// The district progress has at most five steps.
constexpr int32_t kProgressSteps = 5;

// The navigation keys as the key buffer gives them (the engine's key plus 127) and the movie's function of each.
struct NavigationKey
{
    int32_t code;
    const char* function;
};
constexpr NavigationKey kNavigationKeys[] = {
    {159, "SpaceKey"}, {192, "LeftKey"}, {195, "RightKey"}, {210, "DownKey"}, {214, "UpKey"},
};
// The movie function of a navigation key; null for another key.
const char* NavigationFunction(int32_t keyCode);

// A movie argument as an integer (truncated).
int32_t ArgInt(const VOnExternalInterfaceCall& call, uint32_t index);
// A pop-up whose box id is its own id, with a button that only closes it and an optional "{0}".
void OpenPopup(uint16_t popupId, const char16_t* text = nullptr);

// The infinite tower as the server last reported it to the play scene: the chapter cleared last (0 for none) and
// the entries made.
struct TowerProgress
{
    int16_t clearedChapter = 0;
    int16_t enterCount = 0;
};

// What the entrances read of the play scene and the server clock, which start-up hands over; without them
// there is no play scene and no server time.
struct PlaySceneQueries
{
    std::function<bool()> playSceneExists;
    // The maze is in the cleared list of its clear group (the maze-clear records of the play scene).
    std::function<bool(int32_t groupKey, int32_t mazeId)> isCleared;
    // One of the play scene's newly opened maze lists holds the maze.
    std::function<bool(int32_t mazeId)> isNewMaze;
    // Seconds since 1970; 0 while the server has not told its time.
    std::function<int64_t()> serverClock;
    std::function<TowerProgress()> towerProgress;
};
void SetPlaySceneQueries(PlaySceneQueries queries);
bool PlaySceneExists();
bool IsNewMaze(int32_t mazeId);
int64_t ServerTime();
TowerProgress GetTowerProgress();

// The sum of the local player's three FP values; 0 without a local player.
int32_t LocalFpTotal();
// "Lv.<level>".
std::u16string LevelText(int32_t level);
bool IsCleared(int32_t groupKey, int32_t mazeId);
// No prerequisite, or the prerequisite maze's row exists and its group lists it cleared.
bool IsUnlocked(const tb_Maze_Info& maze);
// The party members who are offline, on another map or on another channel, named in the first of these groups
// that is not empty ("A", "A, B" or "A, B, C" and the group's text; empty past three names or without the
// text); none when every member may come along.
std::optional<std::u16string> PartyWhereaboutsRefusal();
// The "ERROR" box with one button (UI text 1, "Ok" without it) and a callback that does nothing.
void ShowEntranceError(const std::u16string& text);
// The item a progress step gives: an item id (kind 1) or the local player's class item of a quest reward
// (kind 2); 0 for another kind, a step outside 0 to 4 or a reward of 0.
uint32_t StepRewardItemId(const tb_DS_Point& row, int32_t step);
// The arena matching holds the player: pop-up 29102 asks whether to leave it. Its first button sends the
// leaving; any other runs the entrance's own answer. False when nothing was asked.
bool AskLeaveArenaMatching(MessageBoxCallback declined);
// The icon path of an item's script (its icon name and ".png") and its grade; false without the item's rows.
bool ItemIcon(uint32_t itemId, std::u16string& iconPath, uint8_t& grade);
} // namespace EntranceRules
