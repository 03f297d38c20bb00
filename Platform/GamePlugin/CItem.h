#pragma once
// An item a character wears: a value record (type, id, upgrade, server id, model and animation paths, its own
// options) and the engine entities the plug-in makes of it when it is put on: the main entity, a second entity
// (the other hand of a two-handed weapon), a promotion sub item, and a sub item (the second model of a set).
// Copying an item copies the record only; entities are made by the attach operations and dropped by
// ReleaseResource. Type 255 is none.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAttachItem;
class CMover;
struct tb_Item;
struct tb_item_script;
class VCharacterParticleComponent;
class VisBaseEntity_cl;
class WeaponTrajectoryComponent;

class CItem
{
public:
    static constexpr uint8_t kNoType = 255;
    static constexpr int32_t kNoEffect = -1;
    // The hand bone a weapon hangs on when no bone is named.
    static constexpr const char* kWeaponBone = "RightWeapon_Bone01";

    CItem();
    CItem(uint8_t type, uint32_t id, uint8_t upgrade = 0, uint64_t serverId = 0);
    CItem(const CItem& other);
    CItem& operator=(const CItem& other);
    ~CItem();

    // An item with an id and a type.
    bool IsValid() const { return m_id != 0 && m_type != kNoType; }
    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }
    uint32_t GetID() const { return m_id; }
    uint8_t GetUpgrade() const { return m_upgrade; }
    void SetUpgrade(uint8_t upgrade) { m_upgrade = upgrade; }
    uint64_t GetServerID() const { return m_serverId; }
    bool GetHasFakeID() const { return m_fakeId; }
    void SetHasFakeID(bool fake) { m_fakeId = fake; }

    const std::string& GetModelPath() const { return m_modelPath; }
    void SetModelPath(const std::string& path) { m_modelPath = path; }
    // The animation path as the table gives it; the one in use may differ by the animation set.
    const std::string& GetOriginAnimPath() const { return m_originAnimPath; }
    void SetOriginAnimPath(const std::string& path) { m_originAnimPath = path; }
    const std::string& GetAnimPath() const { return m_animPath; }
    int32_t GetAnimSetType() const { return m_animSetType; }
    void SetAnimPath(const std::string& path, int32_t animSetType);

    // A set part (one model of a set item).
    void InitSetItem(bool setItem) { m_setItem = setItem; }
    bool IsSetItem() const { return m_setItem; }

    // Drops the entities and sub items.
    void ReleaseResource();
    // The weapon's entity at the bone (the hand when none is named) with its two trails; a two-handed weapon also
    // gets its second entity, and a promotion weapon its sub item.
    void WeaponAttach(CMover& owner, const char* bone, const std::string& animPath, bool twoHanded, bool, const CItem* promotion);
    void SubWeaponAttach(CMover& owner, const CItem& promotion);
    // The item's entity in the character's own frame.
    void GenerateRenderingEntity(CMover& owner);
    void AttachItem(CMover& owner, const char* bone, const char*, const char*, int32_t);
    // 1 when the sub item's model was made.
    int32_t GenerateSubItem(const std::string& modelPath, const std::string& animPath, CMover& owner, int32_t animSetType);
    void AnimPlay(bool play) { m_animPlaying = play; }
    bool IsAnimPlaying() const { return m_animPlaying; }

    VisBaseEntity_cl* GetEntity() const;
    VisBaseEntity_cl* GetSecondEntity() const;
    // Trail 0 or 1 of a weapon's entity; null for an item that is no attached weapon.
    WeaponTrajectoryComponent* GetWeaponTrajectory(int32_t trail) const;
    CItem* GetPromoSubItem() const { return m_promoSubItem.get(); }
    CItem* GetSubItem() const { return m_subItem.get(); }
    CMover* GetParent() const { return m_parent; }
    void SetParent(CMover* parent) { m_parent = parent; }
    // The item's animation machine: there is one while the item has an entity and an animation path.
    bool HasTransitionMachine() const;

    // The health the item's entity displays (a shield's points).
    void UpdateHealth(int32_t health) { m_health = health; }
    int32_t GetHealth() const { return m_health; }
    void ShowEntity(bool show, bool);
    bool GetVisible() const { return m_visible; }
    // Rebuilds the entity from the model path; counted.
    void ReloadRenderingEntity();
    int32_t GetReloadCount() const { return m_reloads; }

    void ShowUpgradeEffect(CMover*, uint8_t) { m_upgradeEffectShown = true; }
    void HideUpgradeEffect() { m_upgradeEffectShown = false; }
    bool IsUpgradeEffectShown() const { return m_upgradeEffectShown; }

    int32_t GetItemEffect() const { return m_itemEffect; }
    void SetItemEffect(int32_t handle) { m_itemEffect = handle; }
    // The effect plays on the character's particle component at the attachment the text names.
    void AttachItemEffect(VCharacterParticleComponent*, int32_t handle, const std::string& attachment);
    const std::string& GetItemEffectAttachment() const { return m_effectAttachment; }
    void ChangeAccAnimation(const std::string& name) { m_accAnimation = name; }
    const std::string& GetAccAnimation() const { return m_accAnimation; }
    void ChangeAnimation(const std::string& name, int32_t) { m_animation = name; }
    const std::string& GetAnimation() const { return m_animation; }

    // The item's rows of the game's item tables, attached by the game; not owned, null until attached.
    const tb_Item* GetTblItem() const { return m_tblItem; }
    void SetTblItem(const tb_Item* row) { m_tblItem = row; }
    const tb_item_script* GetTblScript() const { return m_tblScript; }
    void SetTblScript(const tb_item_script* row) { m_tblScript = row; }

    // The item's own options (their types come from the table).
    int32_t GetOptionCount() const { return static_cast<int32_t>(m_options.size()); }
    int32_t GetOptionValue(int32_t index) const;
    void SetOptions(std::vector<int32_t> values) { m_options = std::move(values); }

private:
    void CopyRecord(const CItem& other);

    uint8_t m_type = kNoType;
    uint32_t m_id = 0;
    uint8_t m_upgrade = 0;
    uint64_t m_serverId = 0;
    bool m_fakeId = false;
    std::string m_modelPath;
    std::string m_originAnimPath;
    std::string m_animPath;
    int32_t m_animSetType = -1;
    bool m_setItem = false;
    std::vector<int32_t> m_options;
    const tb_Item* m_tblItem = nullptr;
    const tb_item_script* m_tblScript = nullptr;

    VSmartPtr<CAttachItem> m_spEntity;
    VSmartPtr<CAttachItem> m_spSecondEntity;
    std::unique_ptr<CItem> m_promoSubItem;
    std::unique_ptr<CItem> m_subItem;
    CMover* m_parent = nullptr;
    bool m_visible = true;
    int32_t m_health = 0;
    bool m_animPlaying = false;
    bool m_upgradeEffectShown = false;
    int32_t m_reloads = 0;
    int32_t m_itemEffect = kNoEffect;
    std::string m_effectAttachment;
    std::string m_accAnimation;
    std::string m_animation;
};
