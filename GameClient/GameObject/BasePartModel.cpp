/*
 * Rebuilds one base part of a character in place: a body puts its model on the character's mesh,
 * another part gets an item entity, and both end by applying the item's rendering.
 */
#include "GameClient/GameObject/BasePartModel.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/CEquipItem.h"

namespace
{
// Parts of these characters keep one animation set whatever the world.
constexpr int32_t kNoAnimationSet = -1;
} // namespace

CItem* DressBasePart(CMoverEx& mover, uint8_t basePart, uint8_t itemType, uint32_t id, const std::string& model,
                     const std::string& animation)
{
    CItem* part = mover.CreateEquip().GetBaseEquipItem(basePart);
    if (!part) return nullptr;
    *part = CItem(itemType, id);
    // Set after the assignment above, which replaces the whole item and with it an earlier path.
    part->SetModelPath(model);
    if (itemType == kBasePartBodyItemType)
    {
        mover.SetMeshData(model, animation, 1);
        CharacterEquipmentModels::ResetMeshSurfaces(mover.GetMesh());
    }
    else
    {
        if (!animation.empty()) part->SetAnimPath(animation, kNoAnimationSet);
        mover.EquipmentModels().GenerateItemEntity(part);
    }
    mover.EquipmentModels().ApplyItemRendering(part);
    return part;
}
