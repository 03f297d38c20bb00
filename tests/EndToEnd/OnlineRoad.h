#pragma once
// An online road: the login road's server on the protocol peer serves the world the road names, and the client's
// general settings point at the peer with the log's information lines shown.
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Testing
{
// The server's move of the player into a district it serves itself, on the given port.
inline STWorldEnterReply DistrictEntry(int16_t district, uint16_t port)
{
    STWorldEnterReply reply;
    STServerEnterInfo& server = reply.enter.head;
    server.worldKey = (int64_t{district} << 32) | (int64_t{4} << 24);
    server.serverAddress = "127.0.0.1";
    server.serverPort = port;
    server.position = {district, server.worldKey, {1.0f, 2.0f, 3.0f}, 0.0f};
    return reply;
}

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
