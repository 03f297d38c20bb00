#pragma once
// The developer console command "MazeState": logs what the client keeps of the maze the server reports,
// "MazeState>> clears(<group>:<maze id> ... , ...) notices(<kind>:<maze id> ... , ...) hidden(<event condition>/<count>
// "<text>") party(<name> <score> <rank>, ...) force(<name> <score> <rank>, ...) revivals(<used>) disabled(<box id>
// ...) moveReport(<class>)": the clear records by group, the maze-opened notices waiting to be told, the maze's hidden
// quest, both result lists in the order they came, the revivals used, the switched-off boxes of type 13 and the local
// player's movement-report class (-1 without a local player).
#include <memory>

#include "Platform/Engine/VAction.h"

class MazeStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MazeStateAction>(); }
    bool Do(const VArgList&) override;
};
