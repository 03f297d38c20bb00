#pragma once
// The marker over a monster: its marker type, shown within 4000 units of the camera while the monster is
// visible.
#include "GameClient/UI/InGame/HeadUpDisplay3D_base.h"

class MonsterHeadUpDisplay : public HeadUpDisplay3D_base
{
public:
    using HeadUpDisplay3D_base::HeadUpDisplay3D_base;

    virtual bool Create();
    bool Update() override;

    void SetMarkerType(int32_t markerType, int32_t objectId);
    int32_t GetMarkerType() const { return m_iMarkerType; }

private:
    int32_t m_iMarkerType = 0;
};
