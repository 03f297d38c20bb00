#pragma once
// What the game scenes' picking listeners work on in the running program: the in-game panel taking the
// click while its cursor is over it, the ray from the main camera through the mouse into the interaction
// manager's pick, and the current scene, which handles a pick when it is a game scene.
#include "GameClient/System/IPickingHost.h"

class ScenePickingHost : public IPickingHost
{
public:
    static ScenePickingHost& GetInstance();

    bool IsMouseOverInGameUI() const override;
    VTypedObject* PickInteractionObject(float x, float y, float length) override;
    void OnPickResult(VTypedObject* picked, bool pressed) override;
};
