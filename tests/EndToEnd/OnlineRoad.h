#pragma once
// An online road: the login road's server on the protocol peer serves the world the road names, and the client's
// general settings point at the peer with the log's information lines shown.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Testing
{
class OnlineRoad : public ::testing::Test
{
protected:
    // Starts the server on the world (a district, or a maze where the road set the server's world kind) and writes
    // the settings that point the client at it, with the log's lines up to the level shown. A road sets the
    // server's other fields before.
    void Serve(int16_t world, int32_t logLevel = 2)
    {
        server.district = world;
        server.Serve(peer);
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), logLevel));
    }

    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    LoginRoad::Server server;
    ProtocolPeer peer;
    SampleClient client;
};
} // namespace Testing
