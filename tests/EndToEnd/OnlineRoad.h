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
        client.WriteGeneralIni("[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=1\r\n"
                               "AUTO=0\r\nIP=127.0.0.1\r\nPORT=" +
                               std::to_string(peer.Port()) +
                               "\r\n[Test Info]\r\nTestClient=0\r\nNormalLogShowLv=" + std::to_string(logLevel) +
                               "\r\n");
    }

    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    LoginRoad::Server server;
    ProtocolPeer peer;
    SampleClient client;
};
} // namespace Testing
