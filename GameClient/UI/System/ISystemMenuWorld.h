#pragma once
// What the system menu asks of the world, which lies above the UI: whether a maze has loaded since the last
// district, whether a cut-scene plays, the flag of the sector that holds the player, and the release of the
// player's input lock that a cut-scene or a ride set. Start-up installs it; until then the player counts as in a
// district with nothing playing.
class ISystemMenuWorld
{
public:
    virtual ~ISystemMenuWorld() = default;
    virtual bool IsInMaze() const = 0;
    virtual bool IsCutScenePlaying() const = 0;
    virtual bool GetCurrentSectorFlag() const = 0;
    virtual void ReleasePlayerInputLock() = 0;

    static void Install(ISystemMenuWorld* world);
    static ISystemMenuWorld* Get();
};
