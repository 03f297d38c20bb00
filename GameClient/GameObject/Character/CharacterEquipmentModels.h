#pragma once
// What a character wears, in the world: each item's model attached to the hand, a bone or the body, or the
// body's own mesh; the item entities' surfaces, render settings and animation set; the body's and the equipment's
// animations set up again; the weapons' visibility by stance and the items' particle effects. The worn items are
// the character's equipment, so nothing is kept here but the character they are worn by.
#include <cstdint>

class CItem;
class CMoverEx;
class VDynamicMesh;
struct tb_Item;
struct tb_item_model;

class CharacterEquipmentModels
{
public:
    explicit CharacterEquipmentModels(CMoverEx& owner) : m_owner(owner) {}

    // The equipment slots of the weapon, the left hand (a shield, or the second weapon of a class that carries
    // two), the body and the costume weapon.
    static constexpr uint8_t kWeaponSlot = 0;
    static constexpr uint8_t kLeftHandSlot = 1;
    static constexpr uint8_t kBodySlot = 8;
    static constexpr uint8_t kCostumeWeaponSlot = 14;
    static constexpr const char* kLeftWeaponBone = "LeftWeapon_Bone01";

    void LoadItem(CItem* item, int32_t setIndex);
    // A promotion reached while the weapon is worn: a two-handed weapon, whose model holds the promotion weapon,
    // is loaded again; another weapon takes the promotion weapon as its sub-weapon. False when nothing was attached.
    bool AttachPromotionWeapon(CItem& weapon);
    void UpdateWeaponVisibility();
    void SyncEquipAnimation();
    void SetEquipAnimationsAlwaysUpdated(bool always);
    void ReloadAnimations();

    // ---- item entities ----
    static void ResetMeshSurfaces(VDynamicMesh* mesh);
    void GenerateItemEntity(CItem* item);
    void ApplyItemRendering(CItem* item);
    void SyncItemAnimation(CItem* item);
    void ApplyItemAnimationSet(CItem* item, int32_t animSetType);

    // ---- item effects ----
    static bool IsWholeBodyEffect(uint8_t slot, const tb_Item& item, const tb_item_model& model);
    void AttachEquipEffect(uint8_t slot);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
};
