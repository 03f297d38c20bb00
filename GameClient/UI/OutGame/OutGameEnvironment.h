#pragma once
// The state that the login scene, the out-game panels and the world manager share.

struct OutGameEnvironment
{
    // The engine's out-game switch: raised by the login scene and the out-game panels when they activate,
    // lowered when the login scene is left (and by the world manager once a world has loaded).
    bool appEngineFlag = false;
};

OutGameEnvironment& GetOutGameEnvironment();
