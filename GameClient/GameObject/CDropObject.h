#pragma once
// An item that lies on the ground: gold, ether or an ordinary item, made by the object manager from the drop
// handler's record and filed under the server's 64-bit drop serial. Its object id is the item's table id, so
// two drops of one item are told apart only by their serials. It keeps what its creation gave it: the item
// row, the amount and value, its name, its model, its effects and sounds and the drop mesh's animation file.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/CGameObject.h"

#include <cstdint>
#include <string>

struct tb_Item;

// The record the drop handler passes by value to the object manager.
struct DropObjectInfo
{
    uint32_t itemId = 0;
    int16_t count = 0;
    uint64_t serial = 0;
    hkvVec3 position;
    float value = 0.0f;
    int32_t reserved = 0;
    int32_t big = 0;
};

class CDropObject : public VisBaseEntity_cl, public CGameObject
{
    V_DECLARE_DYNCREATE(CDropObject)

public:
    void SetItemRow(const tb_Item* row);
    const tb_Item* GetItemRow() const { return m_pItemRow; }
    // Shown or hidden; soul-point and ether drops keep their mesh hidden and show only their effect.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_bVisible; }

    uint64_t m_serial = 0;
    int16_t m_count = 0;
    float m_value = 0.0f;
    std::string m_modelFile;
    std::string m_animationFile;
    // The drop directing plays its own default animation (an item without a drop symbol).
    bool m_bDefaultAnimation = false;
    std::string m_pickupSound;
    std::string m_appearEffect;
    std::string m_loopEffect;
    std::string m_gainEffect;
    std::string m_groundEffect;
    std::string m_sound1;
    std::string m_sound2;

private:
    const tb_Item* m_pItemRow = nullptr;
    bool m_bVisible = true;
};
