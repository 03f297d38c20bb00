// The names of a character's two files in the action-data set of a world kind.
#include "GameClient/GameObject/Character/CharacterActionDataSet.h"

#include <gtest/gtest.h>

#include <string>

TEST(CharacterActionDataSetTest, TheSetFollowsTheWorldKindBySuffix)
{
    struct Case
    {
        ActionDataNames from;
        int32_t kind;
        ActionDataNames expected;
    };
    // Kind 0 takes _Lobby, 1 takes _District and 2 no suffix. An old suffix goes first, or X_Lobby
    // would become X_Lobby_District. The trigger name loses its extension, and one that has none
    // is accepted.
    const Case cases[] = {
        {{"X.xml", "X.adf"}, 1, {"X_District.xml", "X_District"}},
        {{"X.xml", "X.adf"}, 0, {"X_Lobby.xml", "X_Lobby"}},
        {{"X_District.xml", "X_District.adf"}, 2, {"X.xml", "X"}},
        {{"X_Lobby.xml", "X_Lobby.adf"}, 1, {"X_District.xml", "X_District"}},
        {{"X.xml", "X"}, 2, {"X.xml", "X"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.from.particleFile + " / " + c.from.triggerFile + " kind " + std::to_string(c.kind));
        EXPECT_EQ(RenameActionDataSet(c.from, c.kind), c.expected);
    }
    {
        SCOPED_TRACE("the particle file's extension in capitals");
        // The folder stays, the old suffix is found in front of the capital extension too, and the
        // new extension is written small.
        EXPECT_EQ(RenameActionDataSet({"FXs\\W_Lobby.XML", "W_Lobby.adf"}, 2), (ActionDataNames{"FXs\\W.xml", "W"}));
    }
}
