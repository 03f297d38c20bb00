#pragma once
// A map view that shows a whole district at once, as the world map and the travel map do: its picture is drawn at
// scale 1 and always counts as zoomed in, everything lies within its radius, and it keeps the transform into its
// icon layers' coordinates and the player's map position of its last refresh. Whether icons send their label
// data is the view's own choice.
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/ScaleformMatrix2x4.h"

class VUserInterfaceWholeMapView : public VUserInterfaceMapViewBase
{
public:
    static constexpr float kWholeMapRadius = 1.0e6f;

    float GetMapScale() const override { return 1.0f; }
    bool IsZoomedIn() const override { return true; }
    void SetZoomedIn(bool) override {}
    const Scaleform::Render::Matrix2x4& GetMapTransform() const override { return m_mapTransform; }
    const Scaleform::Render::Point& GetCenterPosition() const override { return m_lastPlayerPos; }
    float GetViewRadius() const override { return kWholeMapRadius; }
    float GetViewRadiusSquared() const override { return kWholeMapRadius * kWholeMapRadius; }

protected:
    Scaleform::Render::Matrix2x4 m_mapTransform;
    Scaleform::Render::Point m_lastPlayerPos;
};
