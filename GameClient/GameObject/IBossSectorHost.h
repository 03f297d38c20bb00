#pragma once
// What the object manager tells the maze sectors, which sit above the characters: a boss monster has been
// created at a position. Start-up installs the sector handler; until then nothing is told.
class hkvVec3;

class IBossSectorHost
{
public:
    virtual ~IBossSectorHost() = default;
    // The sector holding the position becomes a boss sector; when the player stands in a boss sector then, the
    // boss music starts.
    virtual void OnBossCreated(const hkvVec3& position) = 0;

    static void Install(IBossSectorHost* host);
    static IBossSectorHost* Get();
};
