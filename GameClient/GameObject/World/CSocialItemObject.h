#pragma once
// A social item a player has placed in a district for a while, which other players can join: a mover with
// the model and action data of its tb_Social_Item row. It keeps the place and facing it was put at, its
// owner, its users and the time it has left; it shows a start effect and sound when it first stands and an
// end effect and sound when it is taken away, after which it removes itself.
#include <cstdint>
#include <vector>

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VRefCounter.h"

struct STSocialItemInfo;
struct tb_Social_Item;
class VFmodEvent;
class VisParticleEffect_cl;

class CSocialItemObject : public CMoverEx, public IVisCallbackHandler_cl
{
    V_DECLARE_DYNCREATE(CSocialItemObject)

public:
    // Seconds the item stays after it ended, for its end effect.
    static constexpr float kEndDelay = 1.0f;
    // Farther than this from its place, it is put back.
    static constexpr float kHomeRange = 100.0f;
    static constexpr float kHomeYawTolerance = 5.0f;

    CSocialItemObject();
    ~CSocialItemObject() override;

    // The model file serves as model and animation file.
    void SetModel(const char* model);
    void SetHome(const hkvVec3& position, float yaw) { m_vHomePos = position, m_fHomeYaw = yaw; }
    const hkvVec3& GetHomePosition() const { return m_vHomePos; }
    float GetHomeYaw() const { return m_fHomeYaw; }

    // Nothing while no world is loaded; then the character's frame and UpdateUse.
    void ThinkFunction() override;
    // The end countdown, the time left and the placement, for a frame of `dt` seconds.
    void UpdateUse(float dt);
    // The first stand after the spawn motion plays the start effect and sound.
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;

    // The server's record: ids, the time left and the users; the row of its item gives radius and capacity.
    void SetSocialItemInfo(const STSocialItemInfo& info);
    bool IsUser(uint32_t playerId) const;
    // The owner may always join; others while there is room (the owner's place does not count against it).
    bool CanJoin(uint32_t playerId) const;
    int32_t GetOtherUserCount() const;
    // The item ends: its end effect and sound, hidden, and gone a second later. Only the first call counts.
    void EndUse();
    void PlayStartEffect();
    // A left click on an active item is the local player's try to join it.
    void OnPicked(int32_t kind) override;

    bool IsActive() const { return m_bActive != 0; }
    float GetEndCountdown() const { return m_fEndCountdown; }
    int64_t GetRemainingTime() const { return m_iRemainingMs; }
    uint32_t GetSocialItemId() const { return m_uSocialItemId; }
    // The tb_Item id of the item that was placed (the record's third value).
    uint32_t GetItemId() const { return m_uThirdValue; }
    const std::vector<uint32_t>& GetUsers() const { return m_users; }
    uint8_t GetMaxUsers() const { return m_byMaxUsers; }
    VisParticleEffect_cl* GetStartEffect() const { return m_spStartEffect.GetPtr(); }
    VisParticleEffect_cl* GetEndEffect() const { return m_spEndEffect.GetPtr(); }
    VFmodEvent* GetSoundEvent() const { return m_spSoundEvent.GetPtr(); }

    uint32_t m_uOwnerID = 0;
    float m_fUseRadius = 0.0f;

private:
    const tb_Social_Item* FindRow() const;
    VisParticleEffect_cl* CreateEffectAt(const char16_t* file, int16_t offset);
    void PlaySoundEvent(const char16_t* eventName);
    void StopSoundEvent();
    // The sound plug-in tells of an event that ended: the object forgets its own once it has ended.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void KeepPlacement();

    hkvVec3 m_vHomePos;
    float m_fHomeYaw = 0.0f;
    uint8_t m_bActive = 1;
    float m_fEndCountdown = 0.0f;
    uint32_t m_uSocialItemId = 0;
    uint32_t m_uThirdValue = 0;
    int64_t m_iRemainingMs = 0;
    std::vector<uint32_t> m_users;
    uint8_t m_byMaxUsers = 0;
    VSmartPtr<VisParticleEffect_cl> m_spStartEffect;
    VSmartPtr<VisParticleEffect_cl> m_spEndEffect;
    VSmartPtr<VFmodEvent> m_spSoundEvent;
};
