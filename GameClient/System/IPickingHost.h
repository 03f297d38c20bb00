#pragma once
// What the picking listener needs from the world and the scenes: whether the UI takes the click, the nearest
// interaction object on the ray through a screen point, and the in-game scene that handles a pick.
class VTypedObject;

class IPickingHost
{
public:
    virtual ~IPickingHost() = default;

    // True while the in-game panel is current, in cursor mode, and the mouse is over its movie.
    virtual bool IsMouseOverInGameUI() const = 0;
    // The nearest usable interaction object on the ray from the main camera through (x, y), or null.
    virtual VTypedObject* PickInteractionObject(float x, float y, float length) = 0;
    // Hands a pick to the current scene when it is an in-game scene.
    virtual void OnPickResult(VTypedObject* picked, bool pressed) = 0;
};
