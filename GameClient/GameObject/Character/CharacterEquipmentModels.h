#pragma once
// What a character wears, in the world: each item's model attached to the hand, a bone or the body, or the
// body's own mesh; the item entities' surfaces, render settings and animation set; the body's and the equipment's
// animations set up again; the weapons' visibility by stance and the items' particle effects. The worn items are
// the character's equipment, so nothing is kept here: each operation is given the character it works on.
#include <cstdint>

class CItem;
class CMoverEx;
class VDynamicMesh;
struct tb_Item;
struct tb_item_model;

class CharacterEquipmentModels
{
public:
    // The equipment slots of the weapon, the left hand (a shield, or the second weapon of a class that carries
    // two), the body and the costume weapon.
    static constexpr uint8_t kWeaponSlot = 0;
    static constexpr uint8_t kLeftHandSlot = 1;
    static constexpr uint8_t kBodySlot = 8;
    static constexpr uint8_t kCostumeWeaponSlot = 14;
    static constexpr const char* kLeftWeaponBone = "LeftWeapon_Bone01";

    static void LoadItem(CMoverEx& mover, CItem* item, int32_t setIndex);
    // A promotion reached while the weapon is worn: a two-handed weapon, whose model holds the promotion weapon,
    // is loaded again; another weapon takes the promotion weapon as its sub-weapon. False when nothing was attached.
    static bool AttachPromotionWeapon(CMoverEx& mover, CItem& weapon);
    static void UpdateWeaponVisibility(CMoverEx& mover);
    static void SyncEquipAnimation(CMoverEx& mover);
    static void SetEquipAnimationsAlwaysUpdated(CMoverEx& mover, bool always);
    static void ReloadAnimations(CMoverEx& mover);

    // ---- item entities ----
    static void ResetMeshSurfaces(VDynamicMesh* mesh);
    static void GenerateItemEntity(CMoverEx& mover, CItem* item);
    static void ApplyItemRendering(CMoverEx& mover, CItem* item);
    static void SyncItemAnimation(CMoverEx& mover, CItem* item);
    static void ApplyItemAnimationSet(CMoverEx& mover, CItem* item, int32_t animSetType);

    // ---- item effects ----
    static bool IsWholeBodyEffect(uint8_t slot, const tb_Item& item, const tb_item_model& model);
    static void AttachEquipEffect(CMoverEx& mover, uint8_t slot);
};
