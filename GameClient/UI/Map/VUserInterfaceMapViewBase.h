#pragma once
// What a map view tells the icons drawn on it: the scale of its picture positions, the transform into the
// coordinates of its icon layers, its visible radius and whether icons send their label data. The minimap, the
// world map and the travel map implement it.
#include "Platform/UIRuntime/ScaleformMatrix2x4.h"

class VUserInterfaceMapViewBase
{
public:
    virtual ~VUserInterfaceMapViewBase() = default;
    virtual float GetMapScale() const = 0;
    virtual bool IsZoomedIn() const = 0;
    virtual void SetZoomedIn(bool zoomedIn) = 0;
    virtual const Scaleform::Render::Matrix2x4& GetMapTransform() const = 0;
    // The player's map position at the view's last refresh.
    virtual const Scaleform::Render::Point& GetCenterPosition() const = 0;
    virtual float GetViewRadius() const = 0;
    virtual float GetViewRadiusSquared() const = 0;
    virtual bool IsIconDataEnabled() const = 0;
};
