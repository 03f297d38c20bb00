#pragma once
// A player character as far as it is built yet: a mover entity (id, name, place and heading) with what the
// out-game previews dress, turn and pose kept as plain state (class, equipment slots and base parts,
// customisation, pose and motion, think frames, attached effects) that the rest of the program reads back.
// Models, animation and rendering come with the player subsystem; their calls here only record what was asked.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/PlayerCombo.h"
#include "GameClient/GameObject/Player/PlayerCustomize.h"
#include "GameClient/GameObject/Player/PlayerFurnitureUse.h"
#include "GameClient/GameObject/Player/PlayerGesture.h"
#include "GameClient/GameObject/Player/PlayerLoopMotion.h"
#include "GameClient/GameObject/Player/PlayerNamePlate.h"
#include "GameClient/GameObject/Player/PlayerPermission.h"
#include "GameClient/GameObject/Player/PlayerPreview.h"
#include "GameClient/GameObject/Player/PlayerShopStall.h"
#include "GameClient/GameObject/Player/PlayerSocialItem.h"
#include "GameClient/GameObject/Player/PlayerTimedEffects.h"
#include "GameClient/GameObject/Player/PlayerTransport.h"
#include "Platform/GamePlugin/CEquipItem.h"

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
    static constexpr int32_t kMotionStand = 1;
    static constexpr uint32_t kPreviewStateFlag = 0x08;
    enum CustomizeKind : int32_t
    {
        kCustomizeHairStyle = 0,
        kCustomizeHairColour = 1,
        kCustomizeEyes = 2,
        kCustomizeSkin = 3
    };
    // Base part slot of the hair.
    static constexpr int32_t kHairSlot = 12;

    CPlayer();
    ~CPlayer() override;
    void InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId);

    uint8_t GetClassId() const { return m_classId; }
    void SetClassId(uint8_t classId) { m_classId = classId; }
    void SetCharacterInfo(const tb_Character_Info* row);
    const tb_Character_Info* GetCharacterInfo() const { return m_pCharacterInfo; }
    std::u16string GetNameW() const;


    // ---- cut-scene double: a plain entity the cut-scenes place and turn instead of the character ----
    void ShowCutsceneDouble();
    void HideCutsceneDouble();
    void RemoveCutsceneDouble();
    void SetCutsceneDoublePosition(const hkvVec3& position);
    void SetCutsceneDoubleYaw(float degrees);
    void PlayCutsceneDoubleAnimation(const char* name, bool loop);
    VisBaseEntity_cl* GetCutsceneDouble() const { return m_spCutsceneDouble.GetPtr(); }

    // The my-room item the player uses (sits on); all ones when none.
    uint64_t GetUsedRoomItemId() const { return m_furnitureUse.GetRoomItemId(); }
    void SetUsedRoomItemId(uint64_t itemId) { m_furnitureUse.SetRoomItemId(itemId); }
    // The maze kind of the arenas, where players fight players.
    static constexpr int32_t kArenaMazeKind = 5;

    void ThinkFunction() override;
    void PreThinkFunction() override;
    int32_t RegisterAnimations() override;

    void SetAppearance(const std::array<int16_t, 4>& custom, const std::array<int16_t, 4>& customOverride);
    void SetAppearanceVariant(uint8_t variant) { m_customize.SetAppearanceVariant(variant); }
    // The appearance ids, the values applied, the body's texture items and the remembered colours.
    const PlayerCustomize& Customize() const { return m_customize; }

    // ---- equipment and base parts (CPlayerEquipment.cpp) ----
    // The equipment slot types of the gear and the costumes (beside the character's weapon, left-hand, body and
    // costume weapon slots and the hair's above), the base parts (1 to 6) of the hair, the body and the lower
    // body, and the item-table slot kind of a cover mask's first position.
    static constexpr uint8_t kHeadGearSlot = 3;
    static constexpr uint8_t kLowerGearSlot = 6;
    static constexpr uint8_t kUnderwearSlot = 7;
    static constexpr uint8_t kLinkedGearSlot = 11;
    static constexpr uint8_t kFaceSlot = 13;
    static constexpr uint8_t kBodyLinkedSlot = 15;
    static constexpr int32_t kHairBasePart = 1;
    static constexpr int32_t kBodyBasePart = 3;
    static constexpr int32_t kLowerBasePart = 6;
    static constexpr uint8_t kFirstCoverKind = 11;
    // From this account age on the characters wear the alternative underwear; below it the age cover.
    static constexpr int32_t kAdultAge = 15;
    // A change held back while the player uses furniture that hides equipment.
    struct PendingEquip
    {
        uint64_t serverId = 0;
        uint32_t itemId = 0;
        uint8_t upgrade = 0;
        bool operator==(const PendingEquip&) const = default;
    };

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
    bool IsBaseItemHidden(int32_t slot) const;
    void ChangeHairStyle(int32_t partId) { ChangePartsBaseEquip(partId, 1, kHairSlot); }
    void LoadDefaultItems();
    void SetVisibleEquipItem(bool show);
    const CItem* FindEquipItemCovering(uint8_t type) const;
    void DetachRenderEffects();
    void ReattachRenderEffects();
    bool AreRenderEffectsAttached() const;
    uint32_t GetRebuildFlags() const { return m_rebuildFlags; }
    void RefreshSetItemEffects(std::vector<uint32_t>& effects) const;
    const std::array<PendingEquip, CEquipItem::kSlotCount>& GetPendingEquipment() const { return m_pendingEquip; }
    bool IsEquipmentHeldByFurniture() const;
    PlayerDynamicLoadingSet& GetDynamicLoadingSet();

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
    uint8_t GetSpecialMotionIndex() const { return m_specialMotionIndex; }
    void SetSpecialMotionCompanion(uint8_t companion) { m_specialMotionCompanion = companion; }
    void SetLobbyPose(int32_t pose);
    int32_t GetLobbyPose() const { return m_lobbyPose; }
    void JumpStart(int32_t fly);
    void ChangeBattlePose(uint8_t pose) override { ChangeBattlePose(pose, 0); }
    virtual void ChangeBattlePose(uint8_t pose, int32_t withMotion);
    int32_t GetMotionType() const { return m_sMotion; }
    float GetRunStartTime() const { return m_fRunStartTime; }
    void SetDashSpeedOverride(float speed) { m_fDashSpeedOverride = speed; }
    void PlayAnimationByName(const std::string& name, int32_t reset, int32_t mode);
    const std::vector<std::string>& GetPlayedAnimations() const { return m_playedAnimations; }

    // ---- animation keys, idles and loop motions (CPlayerAnimations.cpp) ----
    void CheckIdleTime() override;
    void StartLoopMotion(int32_t start, int32_t loop, int32_t end, int32_t idle);
    virtual void SetLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                               const std::string& specialIdle);
    virtual bool AdvanceLoopMotion();
    void StopLoopMotion();
    void ResetLoopMotionState();
    const PlayerLoopMotion& LoopMotion() const { return m_loopMotion; }

    int32_t AttachExtraParticle(uint16_t effectId);
    void RemoveExtraParticle(int32_t handle) { m_extraParticles.erase(handle); }
    const std::map<int32_t, uint16_t>& GetExtraParticles() const { return m_extraParticles; }

    uint32_t GetMoverStateFlags() const { return m_moverStateFlags; }
    void AddMoverStateFlags(uint32_t flags) { m_moverStateFlags |= flags; }
    // The think frames, the marks and the outline the out-game previews set.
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
    // The seat, the bone, the equipment taken off and the waiting loop sound of the use.
    const PlayerFurnitureUse& FurnitureUse() const { return m_furnitureUse; }
    void UpdateFurnitureSound(float dt);

    // ---- personal shop stall look (CPlayerShopStall.cpp) ----
    void SetPersonalShopInfo(uint8_t state, const std::u16string& title);
    void ShowAsShopStall(int32_t mode);
    void CreateShopStallObject(const hkvVec3& position, const char* model, const std::u16string& name);
    // The object manager forgets the stall with its player.
    void ClearShopStallObject() { m_shopStall.ForgetStall(); }
    void UpdateShopStallPlate();
    bool IsPersonalShopOpen() const { return m_shopStall.IsOpen(); }
    bool IsPersonalShopSelling() const { return m_shopStall.IsSelling(); }
    // The shop's state and title and whether its stall stands.
    const PlayerShopStall& ShopStall() const { return m_shopStall; }
    CMoverEx* GetShopStall() const;

    // ---- the object's own steps (CPlayer.cpp) ----
    void CalcAbility();
    void CheckOutOfViewPresence(float dt);
    float GetOutOfViewCheckTime() const { return m_fOutOfViewCheckTime; }
    void ApplyReducedEffects();
    virtual void ResetWorldState();
    virtual void ResetActionState();
    // Offline mode only: while positive it runs down, and at its end a stance other than 0 is toggled.
    float GetTestCountdown() const { return m_fTestCountdown; }
    void SetTestCountdown(float seconds) { m_fTestCountdown = seconds; }
    // Values scripts read and write; only the client's copy changes, nothing is sent.
    uint32_t GetExp() const { return m_uExp; }
    void SetExp(uint32_t exp) { m_uExp = exp; }
    uint64_t GetGold() const { return m_uGold; }
    void SetGold(uint64_t gold) { m_uGold = gold; }
    float GetAttackSpeed() const { return m_fAttackSpeed; }
    void SetAttackSpeed(float speed);
    uint8_t GetTeam() const { return m_byTeam; }
    void SetTeam(uint8_t team) { m_byTeam = team; }
    uint8_t GetReady() const { return m_byReady; }
    void SetReady(uint8_t ready) { m_byReady = ready; }
    uint8_t GetGender() const { return m_byGender; }
    void SetGender(uint8_t gender) { m_byGender = gender; }

    // ---- class resources shared by every player of a class (CPlayerClassResources.cpp) ----
    static bool PreloadCharacterClassResources(bool fromXmlLists);
    static void LoadClassPartResources(int32_t partId, int32_t classId, int32_t basePart);
    static void ReleaseCharacterClassResources();
    static bool AreClassResourcesPreloaded();
    // What a class's base part (1..6) holds; empty names for none.
    struct ClassPartResources
    {
        std::string mesh;
        std::string animations;
        std::string transitions;
    };
    static ClassPartResources GetClassPartResources(int32_t classId, int32_t basePart);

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
    uint16_t GetComboCount() const { return m_combo.GetCount(); }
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
    int32_t GetEvadeDirection() const { return m_iEvadeDirection; }
    // The battle pose asked for while the pose lock held it back; 0 for none.
    uint8_t GetPendingBattlePose() const { return m_pendingBattlePose; }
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
    static constexpr int32_t kNoStance = -1;
    // The classes from this one on have stances.
    static constexpr uint8_t kFirstStanceClass = 4;
    int32_t GetStance() const { return m_iStance; }
    virtual void SetStance(int32_t stance);
    virtual void ToggleStance();
    // ---- transformation into a monster (CPlayerTransform.cpp) ----
    virtual void SetTransformMonster(const hkvVec3& position, uint32_t monsterId, uint32_t tableId, float fadeValue,
                                     float fadeTime, const std::string& animationName, uint8_t fadePlayer);
    uint32_t GetTransformMonsterID() const { return m_uTransformMonsterID; }
    // The value the server gives with a stance, kept as it comes.
    virtual void SetStanceValue(int32_t value) { m_iStanceValue = value; }
    int32_t GetStanceValue() const { return m_iStanceValue; }
    void ChangeStanceForAction(int32_t stance, int32_t action);
    bool IsInClassStance() const;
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
    void Undress();
    void Redress();
    void PlayUseSounds(const tb_Myroom_Furniture& row, const hkvVec3& position);
    PlayerFurnitureUse m_furnitureUse;
    VSmartPtr<VFmodEvent> m_useSound;
    VSmartPtr<VFmodEvent> m_loopSound;

    std::unique_ptr<STCharInfoEx> m_charInfo;
    bool m_appearanceApplied = false;
    int32_t m_personalRoomId = 0;
    int32_t m_echelonValue = 0;
    PlayerNamePlate m_namePlate;
    uint8_t m_classId = 0;
    const tb_Character_Info* m_pCharacterInfo = nullptr;
    bool HoldEquipChange(uint8_t type, const CItem* item, int32_t subModelIndex);
    bool EquipItem(const CItem& item, int32_t subModelIndex);
    void RemoveItem(uint8_t type);
    void RememberRenderMemberships();
    void RestoreRenderMemberships();

    std::array<PendingEquip, CEquipItem::kSlotCount> m_pendingEquip{};
    VSmartPtr<PlayerDynamicLoadingSet> m_spDynamicLoadingSet;
    uint32_t m_rebuildFlags = 0;
    std::map<int32_t, bool> m_hiddenBaseItems;
    static int32_t CustomizeValueOf(int32_t appearanceId, int32_t kind);

    PlayerCustomize m_customize;
    MotionType NextSpecialMotion();

    int32_t m_lobbyPose = 0;
    std::vector<std::string> m_playedAnimations;
    float m_fRunStartTime = 0.0f;
    float m_fDashSpeedOverride = 0.0f;
    uint8_t m_specialMotionIndex = 0;
    uint8_t m_specialMotionCompanion = 0;
    PlayerLoopMotion m_loopMotion;
    PlayerPermission m_permission;
    PlayerGesture m_gesture;
    void StartSocialItem();
    PlayerSocialItem m_socialItem;
    std::map<int32_t, uint16_t> m_extraParticles;
    int32_t m_nextParticleHandle = 1;
    uint32_t m_moverStateFlags = 0;
    PlayerPreview m_preview;
    VSmartPtr<VisBaseEntity_cl> m_spCutsceneDouble;
    float m_fTestCountdown = 0.0f;
    float m_fOutOfViewCheckTime = 0.0f;
    uint32_t m_uExp = 0;
    uint64_t m_uGold = 0;
    float m_fAttackSpeed = 1.0f;
    uint8_t m_byTeam = 2;
    uint8_t m_byReady = 0;
    uint8_t m_byGender = 0;
    PlayerCombo m_combo;
    PlayerTimedEffects m_timedEffects;
    int32_t m_iEvadeDirection = 0;
    uint8_t m_pendingBattlePose = 0;
    int32_t m_iStance = kNoStance;
    int32_t m_iStanceAction = 0;
    int32_t m_iStanceValue = 0;
    uint32_t m_uTransformMonsterID = kNoObjectID;
    // Only the first reaction window waits for its arming.
    bool IsReactionArmingNeeded(size_t window) const override { return window == 0; }
    // Engine time of the last damage frame: its hit sound plays once a time step.
    float m_fLastDamageFrameTime = -1.0f;
    void CreateCutsceneDouble();
    void UseWaitingFurniture();
};
