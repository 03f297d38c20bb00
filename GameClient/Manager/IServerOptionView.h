#pragma once
// What the server option manager asks of the layers above it, handed in by start-up: the in-game panel, its
// dialogs and HUD widgets that listen to a switch, and the current scene. Each call does nothing while its window
// is absent.
#include <cstdint>

class IServerOptionView
{
public:
    virtual ~IServerOptionView() = default;

    virtual bool HasPanel() const = 0;
    virtual bool IsPlaySceneCurrent() const = 0;
    // The in-game dialog of the type, or the HUD widget of the index, enables or disables its part of the contents.
    virtual void EnableDialogContents(int32_t dialogType, int32_t optionId, uint8_t value) = 0;
    virtual void EnableHudContents(int32_t widgetIndex, int32_t optionId, uint8_t value) = 0;
};
