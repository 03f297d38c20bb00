#pragma once
// The online roads into the test maze: the login road's server on the protocol peer serves the sample's test maze
// with the Warrior's test weapon, and the client's general settings point at the peer with the log's information
// lines shown.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Testing
{
// The test maze of the sample tables and the Warrior's test weapon.
constexpr int16_t kSampleTestMaze = 10001;
constexpr int32_t kSampleWarriorWeapon = 111000001;

class OnlineMazeRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.district = kSampleTestMaze;
        server.worldKind = 1;
        server.weaponItemId = kSampleWarriorWeapon;
        server.Serve(peer);
        client.WriteGeneralIni("[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=1\r\n"
                               "AUTO=0\r\nIP=127.0.0.1\r\nPORT=" +
                               std::to_string(peer.Port()) + "\r\n[Test Info]\r\nTestClient=0\r\nNormalLogShowLv=2\r\n");
    }

    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    LoginRoad::Server server;
    ProtocolPeer peer;
    SampleClient client;
};
} // namespace Testing
