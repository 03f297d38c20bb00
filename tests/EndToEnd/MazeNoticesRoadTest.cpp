// Two maze notices on the online maze road: the server's script sync (main 17, sub 96) reaches the scene script,
// which names the function it lacks, and the maze's end notice (main 17, sub 105) opens the maze-exit prompt.
#include "GameClient/Network/Records/CommonRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class MazeNoticesRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(MazeNoticesRoadTest, AScriptSyncReachesTheSceneScriptAndTheMazesEndOpensTheExitPrompt)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(17, 96, Testing::PeerRecord(STTwoIntInfo{3, 4}));
                       to.Send(17, 105, Testing::PeerFields());
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-notices.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"Lua Function 'OnClientSync' have't exist.",
                                 "the sync is handed to the scene script, which has no such function"},
                                {"The maze is over. Leave it now?", "the maze-exit prompt"}});
    EXPECT_FALSE(Contains(result, "OpenMazeExitPrompt>> no pop-up"));
}
} // namespace
