#pragma once
// An item that lies on the ground: gold, ether or an ordinary item, made by the object manager from the drop
// handler's record and filed under the server's 64-bit drop serial. Its object id is the item's table id, so
// two drops of one item are told apart only by their serials. It keeps what its creation gave it: the item
// row, the amount and value, its name, its model, its effects and sounds and the drop mesh's animation file.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/GamePlugin/CGameObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class IVDropUnit;
class VisParticleEffect_cl;
namespace MathHelper
{
class BezirLerp;
}
class VDirectingOfDropMeshComponent;
struct tb_Item;
struct tb_Item_Classify;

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

// The drops of one record block: each next entry is made where the one before was picked up. An entry whose
// item id is 0 is empty.
struct DropGroupEntry
{
    uint32_t itemId = 0;
    uint16_t amount = 0;
    uint64_t serial = 0;
    hkvVec3 position;
    float appearDelay = 0.0f;
};
struct DropGroup
{
    std::array<DropGroupEntry, 3> entries{};
};

class CDropObject : public VisBaseEntity_cl, public CGameObject
{
    V_DECLARE_DYNCREATE(CDropObject)

public:
    static constexpr uint32_t kGoldId = 800000001;
    static constexpr uint32_t kSoulVapourId = 800000002;
    static constexpr uint32_t kEtherId = 800000004;
    // Bits of the engine object flags.
    static constexpr uint32_t kFlagPickupRequested = 0x10000;
    static constexpr uint32_t kFlagPickingUp = 0x20000;
    static constexpr uint32_t kFlagPickupDone = 0x40000;
    static constexpr uint32_t kFlagWaitingForCreation = 0x80000;
    static constexpr float kPickupRequestLock = 3.0f;

    CDropObject();
    ~CDropObject() override;

    void InitFunction() override;
    void DeInitFunction() override;
    void ThinkFunction() override;
    // 0 created, 1 drop started, 2 landed, 4 pick-up started; any other message is ignored.
    void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB) override;

    // The item row, and the unit that shows the drop, by the item's id.
    void SetItemRow(const tb_Item* row);
    const tb_Item* GetItemRow() const { return m_pItemRow; }
    // Its classification row: automatic pick-up, inventory tab and the room-test flags.
    void SetClassifyRow(const tb_Item_Classify* row) { m_pClassifyRow = row; }
    const tb_Item_Classify* GetClassifyRow() const { return m_pClassifyRow; }
    void SetItemCount(int32_t amount);
    // An item of auto pick-up classification is picked up without the player's key.
    void SetAutoPickup(bool autoPickup) { m_bAutoPickup = autoPickup; }
    bool IsAutoPickup() const { return m_bAutoPickup; }
    IVDropUnit* GetUnit() const { return m_pUnit.get(); }
    VDirectingOfDropMeshComponent* GetDirecting() const;
    bool IsDirectingStatus(int32_t status) const;
    bool IsSpecialKind() const;

    // The spawn handler has placed the drop at its landing position: it appears after its delay.
    void SetCreation();
    // The server gave the drop to the local player: the next drop of its group is made where it lies, and the
    // pick-up directing starts.
    void SetPickup();
    // The group the drop was made from, with the index of its own entry; the drop owns it until the next drop
    // of the group takes it over.
    void SetGroup(std::unique_ptr<DropGroup> group, int32_t index);
    const DropGroup* GetGroup() const { return m_pGroup.get(); }
    int32_t GetGroupIndex() const { return m_iGroupIndex; }
    // The pick-up was asked for: no second request for 3 s.
    void LockPickupRequest();
    // The server refused the pick-up: the drop may be asked for again at once.
    void ClearPickupRequest();
    float GetPickupRequestLock() const { return m_fPickupLock; }
    // Shown or hidden; soul-point and ether drops keep their mesh hidden and show only their effect.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_bVisible; }
    // Lets the unit and its effects go before the drop is destroyed.
    void ClearDirecting();
    bool HasLanded() const { return m_bLanded; }
    // The effect that flies from the drop to the local player while it is picked up by hand.
    void SetPickupEffectName(const std::string& file) { m_pickupEffectFile = file; }
    // The effect put on the local player once the pick-up has ended.
    void SetLinkEffectName(const std::string& name) { m_linkEffectName = name; }
    const MathHelper::BezirLerp* GetPickupCurve() const { return m_pPickupCurve.get(); }
    VisParticleEffect_cl* GetPickupEffect() const { return m_spPickupEffect.GetPtr(); }

    float m_fAppearDelay = 0.0f;
    uint32_t m_uSourceKey = 0;
    hkvVec3 m_vSpawnPos;
    hkvVec3 m_vLandingPos;
    std::string m_soundEvent;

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
    void PlaySoundEvent(float materialAction, const char* failureFormat, const char* failureName);
    void OnPhaseEnded(int32_t state);
    void Fly();
    // The curve from above the landing point to the local player, and the flying effect when one is named.
    void StartPickupCurve();
    void FollowPickupCurve(float dt);
    void EndPickupEffect();
    // The next entry of the group becomes a drop of its own; false when there is none.
    bool CreateNextGroupDrop();
    uint32_t ItemId() const { return GetID(); }

    const tb_Item* m_pItemRow = nullptr;
    const tb_Item_Classify* m_pClassifyRow = nullptr;
    std::unique_ptr<IVDropUnit> m_pUnit;
    int32_t m_iAmount = 0;
    bool m_bAutoPickup = false;
    bool m_bLanded = false;
    bool m_bVisible = true;
    float m_fPickupLock = 0.0f;
    std::unique_ptr<DropGroup> m_pGroup;
    int32_t m_iGroupIndex = 0;
    std::unique_ptr<MathHelper::BezirLerp> m_pPickupCurve;
    std::string m_pickupEffectFile;
    std::string m_linkEffectName;
    VSmartPtr<VisParticleEffect_cl> m_spPickupEffect;
};
