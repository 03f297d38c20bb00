/*
 * Keeps a ground drop's item row and decides whether its mesh is drawn.
 */
#include "GameClient/GameObject/CDropObject.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CDropObject, VisBaseEntity_cl, &Vision::GetEngineModule())

namespace
{
constexpr uint32_t kSoulPointItem = 800000002;
constexpr uint32_t kEtherItem = 800000004;
constexpr uint32_t kShownEverywhere = 0xFFFFFFFFu;
} // namespace

void CDropObject::SetVisible(bool visible)
{
    m_bVisible = visible;
    // The id is the item's table id. For these two items IsVisible can answer true while the
    // mesh's mask is 0.
    const bool effectOnly = GetID() == kSoulPointItem || GetID() == kEtherItem;
    SetVisibleBitmask(visible && !effectOnly ? kShownEverywhere : 0u);
}

void CDropObject::SetItemRow(const tb_Item* row)
{
    m_pItemRow = row;
}
