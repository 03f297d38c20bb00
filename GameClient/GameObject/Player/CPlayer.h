#pragma once
// A player character as far as it is built yet: a mover entity (id, name, place and heading) with what the
// out-game previews dress, turn and pose kept as plain state (class, equipment slots and base parts,
// customisation, pose and motion, think frames, attached effects) that the rest of the program reads back.
// Models, animation and rendering come with the player subsystem; their calls here only record what was asked.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/PlayerClassStance.h"
#include "GameClient/GameObject/Player/PlayerCombo.h"
#include "GameClient/GameObject/Player/PlayerCustomize.h"
#include "GameClient/GameObject/Player/PlayerCutsceneDouble.h"
#include "GameClient/GameObject/Player/PlayerEquipment.h"
#include "GameClient/GameObject/Player/PlayerFurnitureUse.h"
#include "GameClient/GameObject/Player/PlayerGesture.h"
#include "GameClient/GameObject/Player/PlayerLoopMotion.h"
#include "GameClient/GameObject/Player/PlayerMotionState.h"
#include "GameClient/GameObject/Player/PlayerNamePlate.h"
#include "GameClient/GameObject/Player/PlayerPermission.h"
#include "GameClient/GameObject/Player/PlayerPreview.h"
#include "GameClient/GameObject/Player/PlayerScriptValues.h"
#include "GameClient/GameObject/Player/PlayerShopStall.h"
#include "GameClient/GameObject/Player/PlayerSocialItem.h"
#include "GameClient/GameObject/Player/PlayerTimedEffects.h"
#include "GameClient/GameObject/Player/PlayerTransport.h"

class CItem;
class CBatchLayer;
class VFmodEvent;
struct tb_Myroom_Furniture;
class CMonster;
class PlayerDynamicLoadingSet;
struct STCharInfo;
struct STCharInfoEx;
struct STCharStatInfo;
struct tb_Character_Info;

class CPlayer : public CMoverEx
{
    V_DECLARE_DYNCREATE(CPlayer)

public:
    static constexpr uint32_t kPreviewStateFlag = 0x08;

    CPlayer();
    ~CPlayer() override;
    void InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId);

    uint8_t GetClassId() const { return m_classId; }
    void SetClassId(uint8_t classId) { m_classId = classId; }
    void SetCharacterInfo(const tb_Character_Info* row);
    const tb_Character_Info* GetCharacterInfo() const { return m_pCharacterInfo; }
    std::u16string GetNameW() const;

    // The cut-scene double: a plain entity the cut-scenes place and turn instead of the character.
    PlayerCutsceneDouble& CutsceneDouble() { return m_cutsceneDouble; }
    const PlayerCutsceneDouble& CutsceneDouble() const { return m_cutsceneDouble; }

    // The maze kind of the arenas, where players fight players.
    static constexpr int32_t kArenaMazeKind = 5;

    void ThinkFunction() override;
    void PreThinkFunction() override;
    int32_t RegisterAnimations() override;

    // The appearance ids, the values applied, the body's texture items and the remembered colours.
    PlayerCustomize& Customize() { return m_customize; }
    const PlayerCustomize& Customize() const { return m_customize; }

    // ---- equipment and base parts (CPlayerEquipment.cpp) ----
    // The slot types and base parts, the changes held back, the hidden base parts and the rebuild's marks.
    PlayerEquipment& Equipment() { return m_equipment; }
    const PlayerEquipment& Equipment() const { return m_equipment; }
    // Puts the item into the slot of its own type, or, for a null or invalid item, empties the slot of the given
    // type. False when the item was refused (type 17 or more) or its table rows are missing.
    bool EquipChange(const CItem* item, int32_t subModelIndex, uint8_t type);
    // The item of the id (0 or less empties the slot) into the slot.
    bool EquipChange(int32_t slot, int32_t itemId, uint8_t upgrade = 0);
    int32_t GetEquippedItem(int32_t slot) const;
    uint8_t GetEquippedUpgrade(int32_t slot) const;
    bool IsEquip(int32_t slot) const { return GetEquippedItem(slot) > 0; }
    std::map<int32_t, int32_t> GetEquipment() const;
    void EquipCharInfoItems(const STCharInfo& character, int32_t list);
    void EquipCharInfoWeapons(const STCharInfo& character);
    void EquipSubModels(uint32_t subModelId, uint32_t ownerItemId, uint64_t ownerServerId = 0,
                        uint32_t onlyIfItemId = 0);
    bool ChangePartsBaseEquip(int32_t partId, int32_t basePart, int32_t itemType);
    int32_t GetBasePartId(int32_t basePart) const;
    int32_t GetBasePart(int32_t itemType) const;
    void ShowBaseItem(int32_t slot, bool show);
    void ChangeHairStyle(int32_t partId) { ChangePartsBaseEquip(partId, 1, PlayerEquipment::kHairSlot); }
    void LoadDefaultItems();
    void SetVisibleEquipItem(bool show);
    const CItem* FindEquipItemCovering(uint8_t type) const;
    void DetachRenderEffects();
    void ReattachRenderEffects();
    void RefreshSetItemEffects(std::vector<uint32_t>& effects) const;
    bool IsEquipmentHeldByFurniture() const;
    PlayerDynamicLoadingSet& GetDynamicLoadingSet();
    // Whether a load of the set waits for the furniture in use (no set: none).
    bool IsEquipChangePending() const;

    // ---- customisation and body textures (CPlayerCustomize.cpp) ----
    void ChangeCustomize(int32_t appearanceId, int32_t kind);
    void ApplyHairStyle(int32_t partId);
    bool ChangeEyeTexture(int32_t partId);
    void ChangeSocks(int32_t itemId, int32_t index);
    void ChangeUnderwear(int32_t itemId, int32_t index);
    virtual void ReapplySocksTextures();
    virtual void ReapplyUnderwearTextures();
    void ChangeBodyColor(int32_t colourId);
    void ChangeHairColor(int32_t colourId, int32_t remember);

    // ---- motions (CPlayerMotion.cpp) ----
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    MotionType GetNextMotion() override;
    int32_t GetMotionAnimKey(MotionType motion) override;
    float CalcMoveSpeed() override;
    void StartSpecialMotion(int32_t subIndex);
    void SetLobbyPose(int32_t pose);
    void JumpStart(int32_t fly);
    void ChangeBattlePose(uint8_t pose) override { ChangeBattlePose(pose, 0); }
    virtual void ChangeBattlePose(uint8_t pose, int32_t withMotion);
    int32_t GetMotionType() const { return m_sMotion; }
    void PlayAnimationByName(const std::string& name, int32_t reset, int32_t mode);
    // The special motion, lobby pose, run start, dash speed, evade, held-back pose and animations played.
    PlayerMotionState& MotionState() { return m_motionState; }
    const PlayerMotionState& MotionState() const { return m_motionState; }

    // ---- animation keys, idles and loop motions (CPlayerAnimations.cpp) ----
    void CheckIdleTime() override;
    void StartLoopMotion(int32_t start, int32_t loop, int32_t end, int32_t idle);
    virtual void SetLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                               const std::string& specialIdle);
    virtual bool AdvanceLoopMotion();
    void StopLoopMotion();
    void ResetLoopMotionState();
    const PlayerLoopMotion& LoopMotion() const { return m_loopMotion; }

    uint32_t GetMoverStateFlags() const { return m_moverStateFlags; }
    void AddMoverStateFlags(uint32_t flags) { m_moverStateFlags |= flags; }
    // The think frames, the marks, the outline and the extra particles the out-game previews set.
    PlayerPreview& Preview() { return m_preview; }
    const PlayerPreview& Preview() const { return m_preview; }

    // ---- the received character record (CPlayerCharInfo.cpp) ----
    void ApplyCharInfoStatus(const STCharInfoEx& info);
    void CreatePlayer(const STCharInfoEx& info);
    void ApplyCharInfoEquipment(const STCharInfo& info, bool costumes);
    bool IsCoveredByCostume(const STCharInfo& info, int32_t itemId, int32_t position) const;
    void SetStats(const STCharStatInfo& stats);
    void ApplyCharInfoBuffs(const STCharInfo& info);
    // The last record applied; null before the first.
    const STCharInfoEx* GetCharInfo() const { return m_charInfo.get(); }
    bool SetCharInfoWornItem(bool costume, int32_t position, int32_t itemId);
    bool IsAppearanceApplied() const { return m_appearanceApplied; }

    // ---- name plate (CPlayerNameTag.cpp) ----
    PlayerNamePlate::NameTag BuildNameTag() const;
    void SetLeagueInfo(int32_t leagueId, const std::u16string& leagueName, const std::u16string& symbolImage,
                       const std::u16string& backgroundImage);
    void UpdateNameTag();
    void CreateNamePlate();
    void DeInitFunction() override;
    void SetEchelon(uint8_t echelon);
    void RefreshHeadUpNameVisibility();
    void SetHeadUpFlag(uint8_t flag);
    void SetHeadUpValues(int32_t first, int32_t second);
    void SetHeadUpGauges(float first, float second);
    void UpdateHeadUpGauges();
    void SetHP(float hp) override;
    void SetCurSuperArmorGage(float gauge) override;
    void ApplyPvPHeadUp();
    void SetTitle(int32_t titleId, int32_t secondTitle);
    // The league, titles, echelon, name number and overhead entry the plate shows, and the plate last built.
    PlayerNamePlate& NamePlate() { return m_namePlate; }
    const PlayerNamePlate& NamePlate() const { return m_namePlate; }
    float GetOverheadHeight() const override;

    // ---- public transport and ride monsters (CPlayerTransport.cpp) ----
    virtual void TakeTransport(uint16_t transportId, float elapsed);
    virtual void GetOffTransport();
    void UpdateTransport();
    void RideTransportVehicle(const hkvVec3& position, uint32_t monsterId, const char* animation);
    virtual void RideMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, float alpha,
                             float fadeTime, const char* animation, bool fadePlayer);
    // The ride, its pause at the stop, the vehicle and the ride monster.
    const PlayerTransport& Transport() const { return m_transport; }
    CMonster* GetVehicle() const;
    CMonster* GetRideMonster() const;
    bool IsLocalPlayer() const;

    // ---- using my-room furniture (CPlayerFurniture.cpp) ----
    virtual void UseFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, uint8_t seat, int32_t variant);
    virtual void ReleaseUsedFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, const hkvVec3& position,
                                      float yaw);
    virtual float GetUsedFurnitureCameraValue() const;
    // The room item in use, the seat, the bone, the equipment taken off and the waiting loop sound of the use.
    PlayerFurnitureUse& FurnitureUse() { return m_furnitureUse; }
    const PlayerFurnitureUse& FurnitureUse() const { return m_furnitureUse; }
    void UpdateFurnitureSound(float dt);

    // ---- personal shop stall look (CPlayerShopStall.cpp) ----
    void SetPersonalShopInfo(uint8_t state, const std::u16string& title);
    void ShowAsShopStall(int32_t mode);
    void CreateShopStallObject(const hkvVec3& position, const char* model, const std::u16string& name);
    void UpdateShopStallPlate();
    // The shop's state and title and whether its stall stands (forgotten with its player).
    PlayerShopStall& ShopStall() { return m_shopStall; }
    const PlayerShopStall& ShopStall() const { return m_shopStall; }
    CMoverEx* GetShopStall() const;

    // ---- the object's own steps (CPlayer.cpp) ----
    void CalcAbility();
    void CheckOutOfViewPresence(float dt);
    float GetOutOfViewCheckTime() const { return m_fOutOfViewCheckTime; }
    void ApplyReducedEffects();
    virtual void ResetWorldState();
    virtual void ResetActionState();
    // The experience, gold, attack speed, team, ready mark and gender that scripts read and write.
    PlayerScriptValues& ScriptValues() { return m_scriptValues; }
    const PlayerScriptValues& ScriptValues() const { return m_scriptValues; }

    // ---- combat hooks (CPlayerCombat.cpp) ----
    bool IsEnemy(const CMover* other) const override;
    bool IsAlly(const CMover* other) const override;
    bool IsCanAttack() override;
    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override;
    void Die(MotionType motion, int32_t) override;
    virtual void Revive();
    float GetLinkEffectScale() const override;
    float GetLinkEffectOffsetZ() const override;
    float GetRecordCardValue() const override;
    void ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position,
                               float yaw, int32_t combo, uint8_t finalHit) override;
    void ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position) override;
    virtual void SetComboCount(uint16_t count);
    // The combo count and the highest it reached.
    const PlayerCombo& Combo() const { return m_combo; }

    // ---- level-up, accessories and timed effects (CPlayerTimedEffects.cpp) ----
    virtual void OnLevelChanged();
    void SetLevel(uint8_t level);
    void SetPromotionLevel(uint8_t level);
    virtual void PlayLevelUpEffect();
    bool PlayLevelUpFlash();
    void SetAccessoryAnimation(bool active);
    void PlayCraftEffect(const char* effectFile, const char* soundEvent);
    void PlaySpecialLandingEffect();
    // The level-up flash due and the special landing armed.
    const PlayerTimedEffects& TimedEffects() const { return m_timedEffects; }

    // ---- evade, roll, dash, gestures and turning (CPlayerMovement.cpp) ----
    void StartEvade(int32_t direction, bool special);
    void StartRoll(int32_t direction);
    void StartDash();
    void StartSpecialFall();
    void OnEvadeEnd(MotionType motion) override;
    void OnDashEnd(MotionType motion) override;
    void StopMoving() override;
    void SetDirectionTo(const hkvVec3& point) override;
    void SetDestYawMode(float yaw, uint8_t mode) override;
    void PlayGesture(uint16_t gestureId);
    // The gesture's row and motion, and the pose that holds the movement keys while it plays.
    PlayerGesture& Gesture() { return m_gesture; }
    const PlayerGesture& Gesture() const { return m_gesture; }
    void ResetMotionState();
    void SetSocialItem(uint16_t socialItemId, uint32_t objectId);
    // The kind and placed object of the item in use and whether its use started.
    const PlayerSocialItem& SocialItem() const { return m_socialItem; }
    void EventStartedClearValue();
    virtual bool CanBePicked() const;
    virtual bool IsInsideEventBox18() const;

    // ---- stance, picking and skill hooks (CPlayerStance.cpp) ----
    // The stance, the server's value with it and the offline mode's test countdown.
    PlayerClassStance& ClassStance() { return m_classStance; }
    const PlayerClassStance& ClassStance() const { return m_classStance; }
    virtual void SetStance(int32_t stance);
    virtual void ToggleStance();
    // ---- transformation into a monster (CPlayerTransform.cpp) ----
    virtual void SetTransformMonster(const hkvVec3& position, uint32_t monsterId, uint32_t tableId, float fadeValue,
                                     float fadeTime, const std::string& animationName, uint8_t fadePlayer);
    uint32_t GetTransformMonsterID() const { return m_uTransformMonsterID; }
    // The value the server gives with a stance, kept as it comes.
    virtual void SetStanceValue(int32_t value) { m_classStance.SetStanceValue(value); }
    void ChangeStanceForAction(int32_t stance, int32_t action);
    void OnPicked(int32_t kind) override;
    const tb_Skill* StartSkillAction(int32_t skillId, int32_t option) override;
    void EndSkillAction() override;

    // ---- weapon effects (CPlayerWeaponEffects.cpp) ----
    void ShowWeaponItemEffect(bool show);
    // The glow of the promotion sub-weapon; null or false removes it.
    void ShowPromotionWeaponEffect(const char* show) { ShowPromotionWeaponEffect(show != nullptr); }
    void ShowPromotionWeaponEffect(bool show);
    CItem* GetWeaponItem() const;
    void SetVisibleWeaponTrajectory(bool visible) override;
    void ActivateWeaponTrajectory(int32_t active, int32_t secondTrail) override;
    void OnWeaponVisibilityChanged(bool visible) override;
    void ShowOverlapSurface(bool show);
    void SetDamageEffect(int32_t kind) override;
    uint16_t GetHitVFXID() const override;
    // Every player is of the player kind: its upper body takes the player layout and its summons are pooled
    // apart from the monsters'.
    int32_t GetCharacterKind() const override { return CharacterIdentity::kCharacterKindPlayer; }
    void PlayFootstep();

    // The character's authority level from its record; developer keys, overlays and commands act only above 0.
    PlayerPermission& Permission() { return m_permission; }
    const PlayerPermission& Permission() const { return m_permission; }

private:
    // ---- public transport and ride monsters ----
    PlayerTransport m_transport;
    PlayerShopStall m_shopStall;
    // ---- furniture ----
    void PlayUseSounds(const tb_Myroom_Furniture& row, const hkvVec3& position);
    PlayerFurnitureUse m_furnitureUse;
    VSmartPtr<VFmodEvent> m_useSound;
    VSmartPtr<VFmodEvent> m_loopSound;
    std::unique_ptr<STCharInfoEx> m_charInfo;
    bool m_appearanceApplied = false;
    int32_t m_personalRoomId = 0;
    PlayerNamePlate m_namePlate;
    uint8_t m_classId = 0;
    const tb_Character_Info* m_pCharacterInfo = nullptr;
    bool EquipItem(const CItem& item, int32_t subModelIndex);
    void RemoveItem(uint8_t type);
    // A player filed for picking files the entities of its worn items and base parts with it, so that a ray
    // through its sword picks the player; an item taken off is struck off first.
    void FileItemForPicking(const CItem* item, bool file);
    PlayerEquipment m_equipment;
    VSmartPtr<PlayerDynamicLoadingSet> m_spDynamicLoadingSet;
    PlayerCustomize m_customize;
    PlayerMotionState m_motionState;
    PlayerLoopMotion m_loopMotion;
    PlayerPermission m_permission;
    PlayerGesture m_gesture;
    void StartSocialItem();
    PlayerSocialItem m_socialItem;
    uint32_t m_moverStateFlags = 0;
    PlayerPreview m_preview;
    PlayerCutsceneDouble m_cutsceneDouble;
    float m_fOutOfViewCheckTime = 0.0f;
    PlayerScriptValues m_scriptValues;
    PlayerCombo m_combo;
    PlayerTimedEffects m_timedEffects;
    PlayerClassStance m_classStance;
    uint32_t m_uTransformMonsterID = kNoObjectID;
    // Only the first reaction window waits for its arming.
    bool IsReactionArmingNeeded(size_t window) const override { return window == 0; }
    // Engine time of the last damage frame: its hit sound plays once a time step.
    float m_fLastDamageFrameTime = -1.0f;
    void UseWaitingFurniture();
};
