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
#include "GameClient/GameObject/Player/PlayerPermission.h"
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
class VPublicTransport_cl;
class PlayerDynamicLoadingSet;
struct STCharInfo;
struct STCharBuffInfo;
struct STCharInfoEx;
struct STCharStatInfo;
struct tb_Character_Info;

class CPlayer : public CMoverEx
{
    V_DECLARE_DYNCREATE(CPlayer)

public:
    static constexpr int32_t kLobbyPoseMotion = 42;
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
    // The identity of a new player: object id, display name, class.
    void InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId);

    uint8_t GetClassId() const { return m_classId; }
    void SetClassId(uint8_t classId) { m_classId = classId; }
    // The class's character row (null before one is set).
    void SetCharacterInfo(const tb_Character_Info* row);
    const tb_Character_Info* GetCharacterInfo() const { return m_pCharacterInfo; }
    std::u16string GetNameW() const;


    // ---- cut-scene double: a plain entity the cut-scenes place and turn instead of the character ----
    // Creates the double on first use and shows it.
    void ShowCutsceneDouble();
    void HideCutsceneDouble();
    void RemoveCutsceneDouble();
    // Each does nothing without a double.
    void SetCutsceneDoublePosition(const hkvVec3& position);
    void SetCutsceneDoubleYaw(float degrees);
    void PlayCutsceneDoubleAnimation(const char* name, bool loop);
    VisBaseEntity_cl* GetCutsceneDouble() const { return m_spCutsceneDouble.GetPtr(); }
    // ---- end cut-scene double ----

    // The my-room item the player uses (sits on); all ones when none.
    static constexpr uint64_t kNoRoomItem = PlayerFurnitureUse::kNoRoomItem;
    uint64_t GetUsedRoomItemId() const { return m_furnitureUse.GetRoomItemId(); }
    void SetUsedRoomItemId(uint64_t itemId) { m_furnitureUse.SetRoomItemId(itemId); }
    // The maze kind of the arenas, where players fight players.
    static constexpr int32_t kArenaMazeKind = 5;

    // One engine think step.
    void ThinkFunction() override;
    // Points the weapon of slot 1 at the linked entity while the action asks it to aim.
    void PreThinkFunction() override;
    // The shared animations, then every motion of the player's own.
    int32_t RegisterAnimations() override;
    int32_t GetThinkFrameCount() const { return m_thinkFrames; }
    void SetThinkFrameCount(int32_t frames) { m_thinkFrames = frames; }

    // Appearance as the character record carries it.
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
    static constexpr uint8_t kSocksSlot = 10;
    static constexpr uint8_t kLinkedGearSlot = 11;
    static constexpr uint8_t kFaceSlot = 13;
    static constexpr uint8_t kBodyLinkedSlot = 15;
    static constexpr int32_t kHairBasePart = 1;
    static constexpr int32_t kBodyBasePart = 3;
    static constexpr int32_t kLowerBasePart = 6;
    static constexpr uint8_t kFirstCoverKind = 11;
    // From this account age on the characters wear the alternative underwear; below it the age cover.
    static constexpr int32_t kAdultAge = 15;
    static constexpr uint32_t kRebuildDetached = 0x1;
    static constexpr uint32_t kRebuildMotionBlur = 0x2;
    static constexpr uint32_t kRebuildRimLight = 0x4;
    static constexpr uint32_t kRebuildFakeHdr = 0x8;
    static constexpr uint32_t kRebuildUnderwear = 0x10000;
    static constexpr uint32_t kRebuildSocks = 0x20000;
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
    // -1 for an empty slot.
    int32_t GetEquippedItem(int32_t slot) const;
    uint8_t GetEquippedUpgrade(int32_t slot) const;
    bool IsEquip(int32_t slot) const { return GetEquippedItem(slot) > 0; }
    // Slot to item id of every filled slot (borrowed ids not counted).
    std::map<int32_t, int32_t> GetEquipment() const;
    // One item list of a character record (0 equipment, 1 costume), position by position into the equipment
    // slots of the positions.
    void EquipCharInfoItems(const STCharInfo& character, int32_t list);
    // The record's weapon and second weapon, into slots 0 and 1.
    void EquipCharInfoWeapons(const STCharInfo& character);
    // The items of a sub-model row: with an owner each is equipped as a set part of the owner; without one the
    // slots are emptied (only those holding the only-if id, or empty, when one is given).
    void EquipSubModels(uint32_t subModelId, uint32_t ownerItemId, uint64_t ownerServerId = 0,
                        uint32_t onlyIfItemId = 0);
    // Loads a character part as base part 1..6 for the item type; a part id of 0 empties the base part.
    bool ChangePartsBaseEquip(int32_t partId, int32_t basePart, int32_t itemType);
    // The class's default part of the base part (the hair follows the applied hair appearance).
    int32_t GetBasePartId(int32_t basePart) const;
    // The part id loaded as the base part of the item type; 0 for none.
    int32_t GetBasePart(int32_t itemType) const;
    void ShowBaseItem(int32_t slot, bool show);
    bool IsBaseItemHidden(int32_t slot) const;
    void ChangeHairStyle(int32_t partId) { ChangePartsBaseEquip(partId, 1, kHairSlot); }
    void LoadDefaultItems();
    // Shows the worn items and hides the base parts they cover (slots they cover borrow the covering item's
    // id); hiding hides every item.
    void SetVisibleEquipItem(bool show);
    // The item in the slot, else the first worn item whose cover mask covers it; null for none.
    const CItem* FindEquipItemCovering(uint8_t type) const;
    // Render effects are taken off around every equipment rebuild and put back at its end.
    void DetachRenderEffects();
    void ReattachRenderEffects();
    bool AreRenderEffectsAttached() const { return (m_rebuildFlags & kRebuildDetached) == 0; }
    uint32_t GetRebuildFlags() const { return m_rebuildFlags; }
    // Appends the effects of the sets of which enough different items are worn or pending.
    void RefreshSetItemEffects(std::vector<uint32_t>& effects) const;
    const std::array<PendingEquip, CEquipItem::kSlotCount>& GetPendingEquipment() const { return m_pendingEquip; }
    // Whether the player uses furniture that holds equipment changes back.
    bool IsEquipmentHeldByFurniture() const;
    // The set through which item messages change this player's equipment; made on first use.
    PlayerDynamicLoadingSet& GetDynamicLoadingSet();
    // ---- end equipment ----

    // ---- customisation and body textures (CPlayerCustomize.cpp) ----
    // Applies an appearance id of the kind (hair style, hair colour, eyes, skin); an id without a row, or 0,
    // falls back to the player's base id of the kind; nothing when that gives nothing either.
    void ChangeCustomize(int32_t appearanceId, int32_t kind);
    void ApplyHairStyle(int32_t partId);
    bool ChangeEyeTexture(int32_t partId);
    // Socks and underwear items put textures on the body; 0 takes them off.
    void ChangeSocks(int32_t itemId, int32_t index);
    void ChangeUnderwear(int32_t itemId, int32_t index);
    virtual void ReapplySocksTextures();
    virtual void ReapplyUnderwearTextures();
    // ---- end customisation ----
    // tb_Color rows onto the equipment's body and hair colours; the body always remembers its id.
    void ChangeBodyColor(int32_t colourId);
    void ChangeHairColor(int32_t colourId, int32_t remember);

    // ---- motions (CPlayerMotion.cpp) ----
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    MotionType GetNextMotion() override;
    int32_t GetMotionAnimKey(MotionType motion) override;
    float CalcMoveSpeed() override;
    // The special motion (lobby poses and their transitions) at a sub-index.
    void StartSpecialMotion(int32_t subIndex);
    uint8_t GetSpecialMotionIndex() const { return m_specialMotionIndex; }
    void SetSpecialMotionCompanion(uint8_t companion) { m_specialMotionCompanion = companion; }
    void SetLobbyPose(int32_t pose);
    int32_t GetLobbyPose() const { return m_lobbyPose; }
    void JumpStart(int32_t fly);
    void ChangeBattlePose(uint8_t pose) override { ChangeBattlePose(pose, 0); }
    virtual void ChangeBattlePose(uint8_t pose, int32_t withMotion);
    bool IsBattleMode() const { return Stance().GetBattlePose() != 0; }
    void SetBattleMode(bool on) { Stance().SetBattlePose(on ? 1 : 0); }
    int32_t GetMotionType() const { return m_sMotion; }
    float GetRunStartTime() const { return m_fRunStartTime; }
    void SetDashSpeedOverride(float speed) { m_fDashSpeedOverride = speed; }
    // Plays the named animation (and remembers the name).
    void PlayAnimationByName(const std::string& name, int32_t reset, int32_t mode);
    const std::vector<std::string>& GetPlayedAnimations() const { return m_playedAnimations; }
    // ---- end motions ----

    // ---- animation keys, idles and loop motions (CPlayerAnimations.cpp) ----
    void CheckIdleTime() override;
    // Animation keys, -1 for none.
    void StartLoopMotion(int32_t start, int32_t loop, int32_t end, int32_t idle);
    virtual void SetLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                               const std::string& specialIdle);
    virtual bool AdvanceLoopMotion();
    void StopLoopMotion();
    void ResetLoopMotionState();
    bool IsLoopMotionActive() const { return m_loopMotion.IsActive(); }
    uint8_t GetLoopMotionStage() const { return m_loopMotion.GetStage(); }
    // ---- end animation keys ----

    // Extra particle effects by effect id; the handle is -1 when the id is 0.
    int32_t AttachExtraParticle(uint16_t effectId);
    void RemoveExtraParticle(int32_t handle) { m_extraParticles.erase(handle); }
    const std::map<int32_t, uint16_t>& GetExtraParticles() const { return m_extraParticles; }

    void SetLanded(bool landed) { m_landed = landed; }
    bool IsLanded() const { return m_landed; }
    void SetRandomIdleVoiceOff(bool off) { m_randomIdleVoiceOff = off; }
    bool IsRandomIdleVoiceOff() const { return m_randomIdleVoiceOff; }
    uint32_t GetMoverStateFlags() const { return m_moverStateFlags; }
    void AddMoverStateFlags(uint32_t flags) { m_moverStateFlags |= flags; }
    // The outline of a previewed character: inner and outer thickness and the two distances.
    void InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance);
    const std::array<float, 2>& GetOutlineThickness() const { return m_outline; }

    // ---- the received character record (CPlayerCharInfo.cpp) ----
    // Identity and status values, then the visible character; always in this order.
    void ApplyCharInfoStatus(const STCharInfoEx& info);
    void CreatePlayer(const STCharInfoEx& info);
    void ApplyCharInfoEquipment(const STCharInfo& info, bool costumes);
    // True when a costume of the record covers the gear item's position or one of its cover slots, or when
    // the item has no item or script row: such gear is not put on.
    bool IsCoveredByCostume(const STCharInfo& info, int32_t itemId, int32_t position) const;
    void SetStats(const STCharStatInfo& stats);
    void ApplyCharInfoBuffs(const STCharInfo& info);
    // The last record applied; null before the first.
    const STCharInfoEx* GetCharInfo() const { return m_charInfo.get(); }
    // One worn gear (or, with the costume flag, costume) item id of the last record, as another player's equipment
    // message changes it; false before the first record or for a position outside 0 to 12.
    bool SetCharInfoWornItem(bool costume, int32_t position, int32_t itemId);
    bool IsAppearanceApplied() const { return m_appearanceApplied; }
    // ---- end record ----

    // ---- name plate (CPlayerNameTag.cpp) ----
    // Display modes of the league name, the titles and the echelon icon: 0 for everyone, 1 only for the local
    // player's own side, 2 never. Process-wide, set by the options.
    struct NameTagModes
    {
        int32_t league = 0;
        int32_t title = 0;
        int32_t echelon = 0;
    };
    static void SetNameTagModes(const NameTagModes& modes);
    struct NameTag
    {
        std::u16string name;
        // 0 the local player, 2 its party, 1 anyone else.
        int32_t relation = 1;
        std::array<std::u16string, 2> titles;
        std::string echelonIcon;
        std::u16string league;
        std::array<std::u16string, 2> marks;
    };
    NameTag BuildNameTag() const;
    // The player's league as its plate shows it: the league id and name (from the received record, then from the
    // league messages) and the image names of the league's symbol and background marks.
    void SetLeagueInfo(int32_t leagueId, const std::u16string& leagueName, const std::u16string& symbolImage,
                       const std::u16string& backgroundImage);
    int32_t GetLeagueId() const { return m_leagueId; }
    const std::u16string& GetLeagueName() const { return m_leagueName; }
    const std::array<std::u16string, 2>& GetLeagueMarks() const { return m_leagueMarks; }
    // The image names of a league's two marks from its mark word: the low 16 bits name the symbol's
    // tb_League_Mark row, the high 16 bits the background's, each image with ".png"; a missing row gives no name.
    static std::array<std::u16string, 2> LeagueMarkImages(uint32_t markWord);
    // The name, followed by " (number)" in the mazes that number their players.
    static std::u16string NameTagText(const std::u16string& name, int32_t number, bool numbered);
    // Rebuilds the plate the head-up display draws for the player: its league marks, titles, name, league name,
    // relation and echelon icon.
    void UpdateNameTag();
    // Another player's name plate, made once the class row is known while the in-game HUD can make plates.
    void CreateNamePlate();
    // The player's plates go with it.
    void DeInitFunction() override;
    // The player's echelon (a tb_Echelon id, 0 for none), shown on its plate; a new echelon flashes like a level
    // rise.
    void SetEchelon(uint8_t echelon);
    uint8_t GetEchelon() const { return m_echelonGrade; }
    // In a player-fight arena (maze kind 5) a stranger's name is hidden, the local player's, its party's and its
    // league's shown; elsewhere nothing changes.
    void RefreshHeadUpNameVisibility();
    const NameTag& GetNameTag() const { return m_nameTag; }
    // What the player's overhead entry shows in player-fight areas: the flag (1 there, 0 elsewhere) and the pair
    // of values of the fight.
    // Each also reaches the player's plate: the flag shows its gauge, the values are its point (shown when the
    // first is not 0, with the second), the gauges fill it.
    void SetHeadUpFlag(uint8_t flag);
    uint8_t GetHeadUpFlag() const { return m_headUpFlag; }
    void SetHeadUpValues(int32_t first, int32_t second);
    const std::array<int32_t, 2>& GetHeadUpValues() const { return m_headUpValues; }
    // The two gauges of the overhead entry (full at 1.0).
    void SetHeadUpGauges(float first, float second);
    // The plate's gauges: the HP share and the super-armour share (0 without a maximum).
    void UpdateHeadUpGauges();
    // In player-fight areas a change of either value redraws the plate's gauges.
    void SetHP(float hp) override;
    void SetCurSuperArmorGage(float gauge) override;
    const std::array<float, 2>& GetHeadUpGauges() const { return m_headUpGauges; }
    // The flag and values as the area asks; the last step of applying a record.
    void ApplyPvPHeadUp();
    void SetTitle(int32_t titleId, int32_t secondTitle);
    int32_t GetTitleId() const { return m_titleId; }
    int32_t GetSecondTitle() const { return m_secondTitle; }
    void SetNameNumber(int32_t number) { m_nameNumber = number; }
    // Overhead displays (speech bubbles, hit numbers) sit at the class row's overhead height; a player without a
    // row falls back to its model's height.
    float GetOverheadHeight() const override;
    // ---- end name plate ----

    // ---- public transport and ride monsters (CPlayerTransport.cpp) ----
    // Boards the line of the transport row (nothing while riding one or without the row): the character is
    // hidden, invisible, flying and collision-free on the vehicle; a fresh ride waits 0.5 s at the stop, one
    // joined under way (elapsed above 0) moves at once. A line without a path only keeps that state.
    virtual void TakeTransport(uint16_t transportId, float elapsed);
    // Off at the line's destination, the vehicle gone, the character shown and walking again.
    virtual void GetOffTransport();
    // Each frame while riding: the pause at the stop, then along the path; at its end other players get off.
    void UpdateTransport();
    // Creates (id not 0) or removes (id 0) the vehicle monster that carries the player.
    void RideTransportVehicle(const hkvVec3& position, uint32_t monsterId, const char* animation);
    // Mounts the monster of the table id under the object id (0: dismounts).
    virtual void RideMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, float alpha,
                             float fadeTime, const char* animation, bool fadePlayer);
    bool IsOnTransport() const { return m_transport.IsOnTransport(); }
    // The ride, its pause at the stop, the vehicle and the ride monster.
    const PlayerTransport& Transport() const { return m_transport; }
    CMonster* GetVehicle() const;
    CMonster* GetRideMonster() const;
    bool IsLocalPlayer() const;
    // ---- end public transport and ride monsters ----

    // ---- using my-room furniture (CPlayerFurniture.cpp) ----
    // Sits on (or lies on) the placed piece of the key at the seat with the seat variant's animations; an
    // undressing use takes the equipment off and remembers it. Nothing for a key without a furniture piece.
    virtual void UseFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, uint8_t seat, int32_t variant);
    // Up again at the position and yaw, dressed again; nothing for a key without a furniture piece.
    virtual void ReleaseUsedFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, const hkvVec3& position,
                                      float yaw);
    // The camera value of the piece in use; 0 when none.
    virtual float GetUsedFurnitureCameraValue() const;
    // The seat, the bone, the equipment taken off and the waiting loop sound of the use.
    const PlayerFurnitureUse& FurnitureUse() const { return m_furnitureUse; }
    // Starts the loop sound that waits for the use sound.
    void UpdateFurnitureSound(float dt);
    // ---- end using my-room furniture ----

    // ---- personal shop stall look (CPlayerShopStall.cpp) ----
    // The received shop block; an open stall (state 2) shows at once.
    void SetPersonalShopInfo(uint8_t state, const std::u16string& title);
    // Mode 1 shows the stall in the player's place (made once, kept when the shop closes); any other mode the
    // player again. Both cross-fade over 0.1 s.
    void ShowAsShopStall(int32_t mode);
    void CreateShopStallObject(const hkvVec3& position, const char* model, const std::u16string& name);
    // The object manager forgets the stall with its player.
    void ClearShopStallObject() { m_shopStall.ForgetStall(); }
    // The stall's plate: the shop title while selling, UI text 3072 while preparing; otherwise the title goes.
    void UpdateShopStallPlate();
    bool IsPersonalShopOpen() const { return m_shopStall.IsOpen(); }
    bool IsPersonalShopSelling() const { return m_shopStall.IsSelling(); }
    // The shop's state and title and whether its stall stands.
    const PlayerShopStall& ShopStall() const { return m_shopStall; }
    CMoverEx* GetShopStall() const;
    // ---- end personal shop stall look ----

    // ---- the object's own steps (CPlayer.cpp) ----
    // Move and attack speeds back to 100 percent; in the offline mode the fixed maxima of a test character.
    void CalcAbility();
    // Once a second the local player is told of this player when the server has declared it out of view but it
    // is still here, made from a record: the local player's think then destroys it.
    void CheckOutOfViewPresence(float dt);
    float GetOutOfViewCheckTime() const { return m_fOutOfViewCheckTime; }
    // Another player's particles, with the reduced effects on, show outside mazes and hide in them.
    void ApplyReducedEffects();
    // A world change: the attachments come off, a running skill ends, the transport and the summons go.
    virtual void ResetWorldState();
    // The player is placed elsewhere (a warp): a running skill ends.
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
    // Also the mover's attack-speed percent.
    void SetAttackSpeed(float speed);
    uint8_t GetTeam() const { return m_byTeam; }
    void SetTeam(uint8_t team) { m_byTeam = team; }
    uint8_t GetReady() const { return m_byReady; }
    void SetReady(uint8_t ready) { m_byReady = ready; }
    uint8_t GetGender() const { return m_byGender; }
    void SetGender(uint8_t gender) { m_byGender = gender; }
    // ---- end own steps ----

    // ---- class resources shared by every player of a class (CPlayerClassResources.cpp) ----
    // Loads the meshes, animation sets and transition tables of the base parts of every open class once per
    // process; later calls return at once until the release. Always true.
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
    // ---- end class resources ----

    // ---- combat hooks (CPlayerCombat.cpp) ----
    // In an arena of kind 5 with its player fight switched on, every other player but an ally is an enemy.
    bool IsEnemy(const CMover* other) const override;
    bool IsAlly(const CMover* other) const override;
    bool IsCanAttack() override;
    // Kind 15 waits while a cut-scene plays; kind 16 always waits.
    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override;
    void JoinMotionBlur(const tagACTION_BUFFER& entry);
    // A player dies only in mazes.
    void Die(MotionType motion, int32_t) override;
    // Back on its feet with full health, fading in when it was faded.
    virtual void Revive();
    float GetLinkEffectScale() const override;
    float GetLinkEffectOffsetZ() const override;
    // The class's start time of the record-card triggers; 0 without the class row.
    float GetRecordCardValue() const override;
    // The hits of a skill's damage frame (the attack-target arrays) shown on their targets; a record card's skill
    // goes to the card's creature.
    void ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position,
                               float yaw, int32_t combo, uint8_t finalHit) override;
    // The end skill of a buff: judged and applied here in the offline mode, the server's business otherwise.
    void ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position) override;
    virtual void SetComboCount(uint16_t count);
    // The combo count and the highest it reached.
    const PlayerCombo& Combo() const { return m_combo; }
    // ---- end combat hooks ----

    // ---- level-up, accessories and timed effects (CPlayerTimedEffects.cpp) ----
    // A level or promotion change: the flash plays within the next half second.
    virtual void OnLevelChanged();
    // A level or promotion reached while the player is in the world: stored, and the level-up flash plays on the
    // player's next frame. A received character record stores both through the mover's setters: a player that
    // comes into view does not flash.
    void SetLevel(uint8_t level);
    void SetPromotionLevel(uint8_t level);
    // The flash of a level change less than half a second old (sound, then the effect); the flag stays until
    // the effect could be made.
    virtual void PlayLevelUpEffect();
    // The level-up flash itself: the sound at the player, then the effect on its middle bone following only the
    // bone's place; false when the player has no particle component to make the effect.
    bool PlayLevelUpFlash();
    // Worn items with an accessory animation play "ACC_Active" (alive) or "ACC_Death".
    void SetAccessoryAnimation(bool active);
    // The effect and the sound of a finished item craft at the player.
    void PlayCraftEffect(const char* effectFile, const char* soundEvent);
    // The dust of a special landing, once the fall has begun.
    void PlaySpecialLandingEffect();
    // The level-up flash due and the special landing armed.
    const PlayerTimedEffects& TimedEffects() const { return m_timedEffects; }
    // ---- end timed effects ----

    // ---- evade, roll, dash, gestures and turning (CPlayerMovement.cpp) ----
    void StartEvade(int32_t direction, bool special);
    void StartRoll(int32_t direction);
    void StartDash();
    // A fall that lands with dust.
    void StartSpecialFall();
    int32_t GetEvadeDirection() const { return m_iEvadeDirection; }
    // The battle pose asked for while the pose lock held it back; 0 for none.
    uint8_t GetPendingBattlePose() const { return m_pendingBattlePose; }
    void OnEvadeEnd(MotionType motion) override;
    void OnDashEnd(MotionType motion) override;
    void StopMoving() override;
    void SetDirectionTo(const hkvVec3& point) override;
    // Mode 1 turns at once; otherwise, unless an action's hold fixes the facing, a rider turns its mount and
    // anyone else keeps the yaw and, for modes other than 3, turns to it at once.
    void SetDestYawMode(float yaw, uint8_t mode) override;
    // Kind 1 rows play one animation as the gesture's motion; other rows loop their start, loop and end.
    void PlayGesture(uint16_t gestureId);
    // The gesture's row and motion, and the pose that holds the movement keys while it plays.
    PlayerGesture& Gesture() { return m_gesture; }
    const PlayerGesture& Gesture() const { return m_gesture; }
    // The end of a social item or gesture: the item is forgotten, a loop motion ends, otherwise the player stands.
    void ResetMotionState();
    // The player uses the placed social item `objectId` of kind `socialItemId`; once its appearance is applied the
    // use starts.
    void SetSocialItem(uint16_t socialItemId, uint32_t objectId);
    // The kind and placed object of the item in use and whether its use started.
    const PlayerSocialItem& SocialItem() const { return m_socialItem; }
    // An event takes the player over: no flight and no movement left.
    void EventStartedClearValue();
    // Players can be picked outside mazes and in mazes of kind 6; in arenas (5, 11) inside an event box of type 18.
    virtual bool CanBePicked() const;
    virtual bool IsInsideEventBox18() const;
    // ---- end movement ----

    // ---- stance, picking and skill hooks (CPlayerStance.cpp) ----
    static constexpr int32_t kNoStance = -1;
    // The classes from this one on have stances.
    static constexpr uint8_t kFirstStanceClass = 4;
    int32_t GetStance() const { return m_iStance; }
    virtual void SetStance(int32_t stance);
    virtual void ToggleStance();
    // ---- transformation into a monster (CPlayerTransform.cpp) ----
    // With a table id: the player (faded out over the time when asked) gives way to a monster of that table, made
    // at the position under the object id, of the player's nation, running the named animation and fading in from
    // the fade value; the player keeps out of collisions and cannot be hit. Table id 0 ends it: the monster goes
    // and the player fades back in.
    virtual void SetTransformMonster(const hkvVec3& position, uint32_t monsterId, uint32_t tableId, float fadeValue,
                                     float fadeTime, const std::string& animationName, uint8_t fadePlayer);
    uint32_t GetTransformMonsterID() const { return m_uTransformMonsterID; }
    // The value the server gives with a stance, kept as it comes.
    virtual void SetStanceValue(int32_t value) { m_iStanceValue = value; }
    int32_t GetStanceValue() const { return m_iStanceValue; }
    void ChangeStanceForAction(int32_t stance, int32_t action);
    // Classes 4 and 5 in their second stance.
    bool IsInClassStance() const;
    // A left click on another player near the local player opens the interaction menu.
    void OnPicked(int32_t kind) override;
    const tb_Skill* StartSkillAction(int32_t skillId, int32_t option) override;
    void EndSkillAction() override;
    // ---- end stance ----

    // ---- weapon effects (CPlayerWeaponEffects.cpp) ----
    // The glow of the drawn weapon (and effect id + 1 on a second hand's item); hiding removes it.
    void ShowWeaponItemEffect(bool show);
    // The glow of the promotion sub-weapon; null or false removes it.
    void ShowPromotionWeaponEffect(const char* show) { ShowPromotionWeaponEffect(show != nullptr); }
    void ShowPromotionWeaponEffect(bool show);
    // The costume weapon when one is worn, else the weapon; null without either.
    CItem* GetWeaponItem() const;
    // The two trails of the weapon in slot 0 shown or hidden; one of them (the second for a flag other than 0)
    // drawing or not. Nothing without that weapon.
    void SetVisibleWeaponTrajectory(bool visible) override;
    void ActivateWeaponTrajectory(int32_t active, int32_t secondTrail) override;
    // Drawing the weapon starts its glow (not while the battle pose is still coming), sheathing it ends the glow;
    // outside the pose changes the class's overlap surface shows while the weapon is away.
    void OnWeaponVisibilityChanged(bool visible) override;
    // Class 4 only: the "MT_OVERLAP" surface of the body and of the top (its base part when none is worn).
    void ShowOverlapSurface(bool show);
    // The local player's flash takes its own flag (for kind 1); another player's shows only for kind 1.
    void SetDamageEffect(int32_t kind) override;
    // The class row's hit effect; 0 without a class row.
    uint16_t GetHitVFXID() const override;
    // Every player is of the player kind: its upper body takes the player layout and its summons are pooled
    // apart from the monsters'.
    int32_t GetCharacterKind() const override { return kCharacterKindPlayer; }
    // A step's sound and dust by the ground material under the player (1 to 9); an invisible player makes none
    // unless its state flags allow it.
    static constexpr uint32_t kFootstepsWhenInvisible = 0x2;
    void PlayFootstep();
    // ---- end weapon effects ----

    // The character's authority level from its record; developer keys, overlays and commands act only above 0.
    PlayerPermission& Permission() { return m_permission; }
    const PlayerPermission& Permission() const { return m_permission; }

private:
    // ---- public transport and ride monsters ----
    void FlyWithoutCollision(bool on);
    void TakeTransportOrientation(const VPublicTransport_cl& transport);
    void HideCrowdedVehicle();
    void ReloadMissingBaseParts();
    void SetRiderInvincible(bool on);
    PlayerTransport m_transport;
    PlayerShopStall m_shopStall;
    // ---- furniture ----
    void Undress();
    void Redress();
    void PlayUseSounds(const tb_Myroom_Furniture& row, const hkvVec3& position);
    PlayerFurnitureUse m_furnitureUse;
    VSmartPtr<VFmodEvent> m_useSound;
    VSmartPtr<VFmodEvent> m_loopSound;
    int32_t RelationToLocalPlayer() const;

    std::unique_ptr<STCharInfoEx> m_charInfo;
    bool m_appearanceApplied = false;
    int32_t m_personalRoomId = 0;
    uint8_t m_echelonGrade = 0;
    int32_t m_echelonValue = 0;
    int32_t m_titleId = 0;
    int32_t m_secondTitle = 0;
    int32_t m_nameNumber = 0;
    int32_t m_leagueId = 0;
    std::u16string m_leagueName;
    std::array<std::u16string, 2> m_leagueMarks;
    NameTag m_nameTag;
    void RefreshPvPHeadUpGauges();
    uint8_t m_headUpFlag = 0;
    std::array<int32_t, 2> m_headUpValues{};
    std::array<float, 2> m_headUpGauges{};
    uint8_t m_classId = 0;
    const tb_Character_Info* m_pCharacterInfo = nullptr;
    int32_t m_thinkFrames = 0;
    bool HoldEquipChange(uint8_t type, const CItem* item, int32_t subModelIndex);
    void ApplyUnderwearParts(bool equipping);
    bool EquipItem(const CItem& item, int32_t subModelIndex);
    void RemoveItem(uint8_t type);
    void FinishSlotChange(uint8_t type, bool equipped);
    void RestoreBody();
    void RememberRenderMemberships();
    void RestoreRenderMemberships();

    std::array<PendingEquip, CEquipItem::kSlotCount> m_pendingEquip{};
    VSmartPtr<PlayerDynamicLoadingSet> m_spDynamicLoadingSet;
    uint32_t m_rebuildFlags = 0;
    std::map<int32_t, bool> m_hiddenBaseItems;
    static int32_t CustomizeValueOf(int32_t appearanceId, int32_t kind);
    void RemoveItemEffect(CItem* item);

    PlayerCustomize m_customize;
    float RowJumpSpeed() const;
    MotionType NextSpecialMotion();

    int32_t m_lobbyPose = 0;
    std::vector<std::string> m_playedAnimations;
    float m_fRunStartTime = 0.0f;
    float m_fDashSpeedOverride = 0.0f;
    bool HasReceivedMoveSpeed() const;
    uint8_t m_specialMotionIndex = 0;
    uint8_t m_specialMotionCompanion = 0;
    PlayerLoopMotion m_loopMotion;
    PlayerPermission m_permission;
    PlayerGesture m_gesture;
    // Starts the item set (or, without one, the one queued for this player at the object manager) once per item.
    void StartSocialItem();
    PlayerSocialItem m_socialItem;
    std::map<int32_t, uint16_t> m_extraParticles;
    int32_t m_nextParticleHandle = 1;
    bool m_landed = false;
    bool m_randomIdleVoiceOff = false;
    uint32_t m_moverStateFlags = 0;
    std::array<float, 2> m_outline{};
    std::array<int32_t, 2> m_outlineDistances{};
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
    void CopyBuffToGroups(const STCharBuffInfo& buff) const;
    void PassDamageFrameToRecordCard(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position,
                                     float yaw, int32_t combo, uint8_t finalHit);
    // Engine time of the last damage frame: its hit sound plays once a time step.
    float m_fLastDamageFrameTime = -1.0f;
    void CreateCutsceneDouble();
    void UseWaitingFurniture();
};
