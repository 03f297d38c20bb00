#pragma once
// What the local player's death asks of the infinite tower's panel, which sits above the characters: the stage
// failed. The panel installs itself when it is set up; until then a death in the tower shows no result.
class IInfiniteTowerHost
{
public:
    virtual ~IInfiniteTowerHost() = default;
    virtual void ShowStageFailed() = 0;

    static void Install(IInfiniteTowerHost* host) { Installed() = host; }
    static IInfiniteTowerHost* Get() { return Installed(); }

private:
    static IInfiniteTowerHost*& Installed()
    {
        static IInfiniteTowerHost* host = nullptr;
        return host;
    }
};
