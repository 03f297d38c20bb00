#pragma once
// What the option model asks of the in-game panel's other windows when options arrive: the minimap's compass
// follows "MiniMapRotation", and the quick menu names the keys anew. The windows lie above the option model, so
// start-up hands the model this view; each call looks its window up again and does nothing while there is none.
class IOptionWidgetView
{
public:
    virtual ~IOptionWidgetView() = default;
    virtual void LockMinimapCompass(bool locked) = 0;
    virtual void RefreshQuickMenuKeys() = 0;
};
