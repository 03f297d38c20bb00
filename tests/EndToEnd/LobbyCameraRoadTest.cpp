// The lobby's camera on the online road: the login scene sees the lobby from a fixed camera at General.ini's
// [Lobby Info] position, looking at (0, 0, its target height), at a field of view of 60 with the renderer's lobby
// entity order; a world entered after it is seen at the worlds' field of view again (the one start-up gave the
// main view: the engine's 90 on a screen that is not wide).
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class LobbyCameraRoadTest : public Testing::OnlineRoad
{
};

TEST_F(LobbyCameraRoadTest, TheLobbyIsSeenFromItsSettingsCameraAndTheWorldAfterItAtTheWorldsFieldOfView)
{
    server.district = 2;
    server.characters.push_back(Testing::LoginRoad::CreatedCharacter());
    server.Serve(peer);
    const std::string lobby = "[Lobby Info]\r\nCameraPosX=12\r\nCameraPosY=-340\r\nCameraPosZ=130\r\nCameraTargetZ=95\r\n";
    client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 2) + lobby);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/lobby-camera.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result,
                       {{"CameraState>> mode(2) eye(12.00, -340.00, 130.00) target(0.00, 0.00, 95.00)",
                         "the lobby's fixed camera at the settings' position and target"},
                        {"CameraView>> fov(60.00, 0.00) sorting(2)", "the lobby's field of view and entity order"},
                        {"CameraView>> fov(90.00, 0.00) sorting(1)",
                         "the world after the lobby at the worlds' field of view and entity order"}});
}
} // namespace
