#pragma once
// The action-data sets of the characters: the world kind their particle events and animation triggers are made
// for, and the names of a character's two files in the set of a world kind.
#include <cstdint>
#include <string>

// The action-data set the characters' files are chosen by and the world kind their action data was last made for:
// 0 before any world (the lobby), 1 in a district, 2 in a maze. The local player's scene activation and the end of
// a cut-scene set it, after giving the local player the set.
extern int32_t g_nActionDataSet;
inline constexpr int32_t kLobbyActionDataSet = 0;
inline constexpr int32_t kDistrictActionDataSet = 1;
inline constexpr int32_t kMazeActionDataSet = 2;
// Worlds of this kind give the body's equipment no animation.
inline constexpr int32_t kNoAnimationWorldKind = 3;

// A character's particle file and the action data of its trigger component.
struct ActionDataNames
{
    std::string particleFile;
    std::string triggerFile;
    bool operator==(const ActionDataNames&) const = default;
};

// The names of the set for the world kind; the trigger name loses its extension.
ActionDataNames RenameActionDataSet(const ActionDataNames& current, int32_t worldKind);
