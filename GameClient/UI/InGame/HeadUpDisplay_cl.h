#pragma once
// The in-game panel's first HUD widget, the head-up display. It owns the "HpState" movie (the own character's
// frame: identity, HP with the low-HP screen effect, party marks, buff rows, class and endurance gauges) and
// the "crosshair" movie (the cross-hair's look, place, interaction circle and skill charge), and it draws into
// the game container's root movie: the monster target plates, the world markers and notices and the EXP gauge.
// Once a frame, after the scene update, it follows the local player's state and moves the plates. It also owns
// the overhead plates (textured quads over characters, bubbles, portals and monsters) and moves them every frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplay.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/VScaleformValue.h"

struct tb_Buff;
struct tb_UI_String;
class VEventBox;
class IHudSoundHost;
class CMover;
class CMoverEx;
class CMonster;
class CMyPlayer;
class CharacterHeadUpDisplay;
class MonsterHeadUpDisplay;
class PortalHeadUpDisplay;
class SpeechBubbleHeadUpDisplay;
class VisObject3D_cl;

class HeadUpDisplay_cl : public UIObjectOf<HeadUpDisplay_cl, QuillmarshUIBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kCrossHairClip = "CrossHair";
    // Looks of the cross-hair; types above kLastDefaultType are never kept as the default.
    enum CrossHairType : int32_t
    {
        kCrossHairNormal = 0,
        kCrossHairPlayer = 1,
        kCrossHairTalk = 2,
        kCrossHairInteraction = 3,
        kCrossHairInteracting = 4,
        kLastDefaultType = 5
    };

    static constexpr const char* kClassName = "HeadUpDisplay_cl";
    static constexpr int32_t kWidgetIndex = 0;
    static constexpr DialogSlot kSlot{
        {u"crosshair", u"HpState"}, {"CrossHair", "HpState"}, 0, DialogSlot::kWithContainer};
    static const MovieCallbackRows<HeadUpDisplay_cl> kCallbacks;
    ~HeadUpDisplay_cl() override;
    void Initialize() override;
    void Deinitialize() override;
    // The callbacks bound, the movies may ask for plates.
    void RegisterCallbacks() override;
    // Keeps the container's monster-target layer.
    void OnMovieReady() override;
    void UnregisterCallbacks() override;
    // The two clips hand themselves over when their movies have loaded; either one gives the pop-up its text.
    void OnValueRegistered(const char* name) override;
    // After every scene update while the play scene is current and active: the own state, the monster plates
    // and the overhead displays.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // Every plate follows its entity, in list order.
    void UpdateOverheadDisplays();
    bool IsMovieReady() const { return m_movieReady; }
    // Where the HUD's sounds play; none until start-up hands the program's host over.
    static void SetSoundHost(IHudSoundHost* host);
    static IHudSoundHost* GetSoundHost();

    // Asks for a look: a type up to kLastDefaultType becomes the default, which stays hidden behind an
    // override; the movie is told only about a change.
    void SetCrossHairType(int32_t type);
    // The cross-hair of the in-game panel's head-up display, when there is one.
    static void SetPanelCrossHairType(int32_t type);

    // An override type hides the default; 0 clears it and restores the default look.
    void SetCrossHairTypeOverride(int32_t type);

    // The cross-hair's progress circle of a timed interaction, with its start sound; its end sound.
    static const char* const kGaugeStartSound;
    static constexpr int32_t kGaugeStartVariant = 5;
    static constexpr int32_t kGaugeEndVariant = 4;
    void StartInteractionGauge(uint32_t durationMs);
    // The charge time of a charging skill on the cross-hair.
    void SetSkillKeepTime(float seconds);
    // The charge gauge of a skill charged in steps: how many steps, the time of one step in milliseconds, and
    // the gauge emptied when the charge ends.
    void SetMaxSkillCharge(int32_t steps);
    void SetSkillChargeTime(int32_t step, uint32_t timeMs);
    void ResetSkillCharge();
    // The pointer image on the cross-hair (0 none, 1 a skill aimed with the mouse, 2 a marking skill aimed with
    // the mouse).
    void SetCrossMouseImage(int32_t image);
    // The circle hidden again; its start sound stops, and unless quiet the end sound plays.
    void EndInteractionGauge(bool visible, bool quiet);
    // The target marker's kind on the cross-hair.
    void SetCrossHairTarget(int32_t kind);

    // The marker plate over the one thing the pick-up key would act on, by the thing's key: kind 0 NPC, 2
    // interactive object, furniture and door, 4 and 5 flowerpots (own room, another's); the point is on the
    // screen. Each is a call into the game container's root movie.
    void SetDropTarget(int32_t kind, float screenX, float screenY, int64_t key) const;
    // A social item's remaining time as its marker shows it: "hh:mm", or the ending text under a minute.
    static std::u16string SocialItemTimeText(int64_t remainingMs);
    void SetDropTargetPosition(int64_t key, float screenX, float screenY) const;
    void RemoveDropTarget(int64_t key) const;
    void RemoveAllDropTarget() const;
    // A gained buff's name popping up at a screen point in a 24-bit colour; nothing while a cut-scene plays.
    void SetBuffGetInfo(const std::u16string& text, float screenX, float screenY, uint32_t colour) const;
    // Notices at a screen point: picked-up coins, a picked-up item (icon, text, a count, a value and a flag),
    // and a gain over a character by kind (0 gold, 1 EXP, 2 BP, 3 ether, 4 item, 5 support companion, 6 title).
    void SetDropCoin(int32_t amount, float screenX, float screenY) const;
    void SetDropItemInfo(const std::string& iconPath, const std::u16string& text, float screenX, float screenY,
                         int32_t count, int32_t value, bool flag) const;
    void ShowGainNotice(const CMover* character, int32_t kind, int32_t value) const;
    // The markers of the personal room's cultivation plots.
    void SetCultivationTarget(int32_t plotId, float screenX, float screenY, int32_t value, bool flagA,
                              bool flagB) const;
    void RemoveCultivationTarget(int32_t plotId) const;
    void RemoveAllCultivationTarget() const;

    // The player's own state frame: identity, HP, alive or dead, and the super-armour gauge.
    static constexpr const char* kHpStateClip = "HpState";
    // The frame's class picture is the class and its promotion together (class + promotion x 6).
    void SetMyCharacter(int32_t classId, int32_t promotion, int32_t level, const char16_t* name);
    // Sent only when the pair changes; the low-HP effect follows.
    void SetHp(uint32_t hp, uint32_t maxHp);
    void SetCharacterIsLife(bool alive);
    // The super-armour gauge broken, or back on.
    void SetSuperArmorGaugeState(bool broken);
    void SetSuperArmorGaugeAmount(float amount);
    void SetSuperArmorGaugeBreak();
    void SetSuperArmorGaugeOn();
    void ShowSuperArmorGauge(bool show);
    // As the play scene starts: the plain cross-hair, shown; no drop or cultivation marker; in a player-fight area
    // the super-armour gauge shown, on and full, elsewhere hidden.
    void ResetForPlay(bool pvpMap);

    // The class resource gauge of classes 1 to 6 (each its own functions), sent when the values change; its
    // glow follows each class's rule.
    void SetSp(int32_t classId, uint32_t sp, uint32_t maxSp);
    void SetClassGaugeActive(int32_t classId, bool active);
    bool IsClassGaugeActive() const { return m_classGaugeActive; }
    // The EXP gauge on the container's root, with the percentage of the level's required EXP.
    void SetExpGauge(uint32_t exp);
    // The maze's monster skill gauge on the container's root, filled to the ratio (0 to 1).
    void ShowMonsterSkillGauge(int32_t id, int32_t kind, float ratio, const std::u16string& text) const;
    void DeleteMonsterSkillGauge(int32_t id) const;
    // The worst wear of the worn weapon and armour, by the durability bytes of what the five equipment
    // positions hold, in their order: 0 sound, 1 worn, 2 badly worn, 3 broken (with the pop-up).
    void UpdateEnduranceGrade(const std::vector<uint8_t>& durabilities);
    static int32_t EnduranceGradeOf(const std::vector<uint8_t>& durabilities);
    // The same for what the equipment window shows worn: the weapon and the four armour pieces (equip keys 1,
    // 151, 161, 171 and 181). Nothing without the window.
    void UpdateEnduranceGrade();
    // The grade last shown; 0 before the first.
    int32_t GetEnduranceGrade() const { return m_enduranceGrade; }
    // The EXP share as the gauge shows it: two decimals, cut off, never inf or NaN.
    static std::u16string ExpPercentText(uint32_t exp, int32_t required);
    void SetEnduranceGrade(int32_t grade);
    void ShowPopUp(bool show);

    // The player's buff icons, a row of buffs (kind 0) and one of debuffs (kind 1), by the buff's table row:
    // added with the row's duration, renewed, removed (the row is drawn again without it).
    struct BuffIcon
    {
        uint16_t buffId = 0;
        std::string iconName;
        uint8_t count = 0;
        float remaining = 0.0f;
        float total = 0.0f;
    };
    void AddBuffIcon(const tb_Buff& row);
    void UpdateBuffIconTime(const tb_Buff& row, uint8_t count, float seconds);
    void RemoveBuffIcon(const tb_Buff& row);
    // Both rows emptied, on the movie too.
    void ClearBuffIcons();
    const std::vector<BuffIcon>& GetBuffIcons(int32_t kind) const { return m_buffIcons[kind == 0 ? 0 : 1]; }
    // Counts a row's times down by the frame; the sweep is drawn again as an icon crosses 10 and 5 seconds.
    void TickBuffTimers(int32_t kind, float timeDelta, bool refresh);

    // At once when nothing waits on the panel's updater and the clip is there; otherwise queued behind the
    // waiting changes.
    void SetCrossHairVisible(bool visible);
    void SetCrossHairHidden(bool hidden) { SetCrossHairVisible(!hidden); }
    // Puts the cross-hair at the screen centre (raised by the camera's cross-hair offset) or, not centred, under
    // the mouse; nothing without the camera or the clip.
    void UpdateCrossHairPosition(bool centred);
    // The monster-target plates of the container's "m_MonsterTargetArr" that are not idle.
    void SetMonsterTargetsVisible(bool visible);

    // One plated object: a monster the local player fought, an escort, a summon or a companion. A boss has an
    // entry but no plate clip.
    struct MonsterTargetEntry
    {
        uint32_t objectId = 0;
        int32_t objectType = 0;
        bool noClip = false;
        int32_t cachedHp = 0;
        bool escort = false;
        // What the plate's clip was last given, so that a plate at rest costs no movie calls.
        bool placed = false;
        float shownX = 0.0f;
        float shownY = 0.0f;
        float shownAlpha = -1.0f;
    };
    // The plate over an object, by its object id; `targetType` marks plates that come with the object.
    void CreateMonsterTarget(uint32_t objectId, bool targetType, bool showHelperIcon);
    // A plate that shows a monster's remaining life time instead of its name.
    void CreateTimedMonsterTarget(const CMonster* monster, float seconds);
    void UpdateTimedMonsterTarget(uint32_t objectId, float seconds);
    void DeleteMonsterTarget(uint32_t objectId);
    bool HasMonsterTarget(uint32_t objectId) const;
    const std::vector<MonsterTargetEntry>& GetMonsterTargets() const { return m_monsterTargets; }
    // Every plate at once, or every plate but the escorts'.
    void ClearMonsterTargets(bool keepEscorts = false);
    bool RemoveMonsterTarget(uint32_t objectId) const;
    void SetShowHpText(bool show);
    bool IsShowHpText() const { return m_showHpText; }
    void SetShowHpBar(bool show);
    void SetMonsterTargetLayerVisible(bool visible) const;
    // Follows every plated object: gone or dead ones lose their plate, the others move, fade by distance and
    // show their HP.
    void UpdateMonsterTargets();
    // The text of a timed plate: hours and minutes, minutes, or seconds.
    static std::u16string TimedPlateText(float seconds);
    // The plate's alpha at a distance from the local player: full at 0, none from 3000 on.
    static float PlateAlphaAtDistance(float distance);

    // The overhead plates, drawn into their textures by the overhead renderer, by key and list kind: character
    // plates (list kind 0), speech bubbles (1), the second plate over a player's spawned object (2), portal
    // names (4) and monster markers (5). Creators return null until the movies may be asked for plates and when
    // the plate's texture or quad cannot be made; they do not look for a plate of the key (callers find first),
    // but the character creator refuses a second character plate for a key.
    static constexpr int32_t kCharacterPlateList = EntityHeadUpDisplay::kCharacterList;
    static constexpr int32_t kSpeechBubbleList = EntityHeadUpDisplay::kSpeechBubbleList;
    static constexpr int32_t kLinkedCharacterList = EntityHeadUpDisplay::kLinkedCharacterList;
    static constexpr int32_t kPortalNameList = EntityHeadUpDisplay::kPortalList;
    static constexpr int32_t kMonsterMarkerList = EntityHeadUpDisplay::kMonsterList;
    CharacterHeadUpDisplay* CreateCharacterHeadUpDisplay(uint32_t key, VisObject3D_cl* entity, float height);
    SpeechBubbleHeadUpDisplay* CreateSpeechBubbleHeadUpDisplay(uint32_t key, VisObject3D_cl* entity, float height);
    MonsterHeadUpDisplay* CreateMonsterHeadUpDisplay(uint32_t key, VisObject3D_cl* entity, float height);
    // A portal's name over its event box (list kind 4), keyed by the box's id: the box first steps 50 units to
    // its left, then the plate takes the name of the UI string row. Null before the movies may be asked for plates
    // and when the plate cannot be made.
    PortalHeadUpDisplay* CreatePortalHeadUpDisplay(const tb_UI_String& name, uint32_t key, VEventBox& eventBox,
                                                   float height);
    // The second name plate a player's spawned object carries (list kind 2).
    CharacterHeadUpDisplay* CreateLinkedCharacterHeadUpDisplay(uint32_t key, VisObject3D_cl* entity, float height);
    // The first plate of the key and list kind; null for none.
    EntityHeadUpDisplay* FindHeadUpDisplay(uint32_t key, int32_t kind) const;
    CharacterHeadUpDisplay* FindCharacterHeadUpDisplay(uint32_t key) const;
    SpeechBubbleHeadUpDisplay* FindSpeechBubbleHeadUpDisplay(uint32_t key) const;
    MonsterHeadUpDisplay* FindMonsterHeadUpDisplay(uint32_t key) const;
    CharacterHeadUpDisplay* FindLinkedCharacterHeadUpDisplay(uint32_t key) const;
    // The first plate of the key, whatever its list kind.
    EntityHeadUpDisplay* FindHeadUpDisplayByKey(uint32_t key) const;
    // What the first character plate of the key shows; nothing when the key has none.
    void SetCharacterStatInfo(uint32_t key, const std::u16string& text1, const std::u16string& text2,
                              const std::u16string& text3, const std::u16string& text4, const std::u16string& text5,
                              const std::u16string& text6, int32_t relation, const std::u16string& text7);
    // The gauge and the point of the first character plate of the key (a player's fight values in player-fight
    // areas); nothing when the key has none.
    void SetCharacterGaugeVisible(uint32_t key, bool visible);
    void SetCharacterGaugeInfo(uint32_t key, double value1, double value2);
    void SetCharacterPointInfo(uint32_t key, bool visible, int32_t value);
    // The marker type the key's monster marker draws; nothing when it has none.
    void SetMonsterMarkerType(uint32_t key, int32_t markerType);
    // Puts a made plate at the end of the list, unless that very plate is there already.
    EntityHeadUpDisplay* AddHeadUpDisplay(std::unique_ptr<EntityHeadUpDisplay> display);
    // Takes the first plate of the key and list kind away (a speech bubble is cleared first).
    void RemoveHeadUpDisplay(uint32_t key, int32_t kind);
    void RemoveDisplaysOfKind(int32_t kind);
    // The first display with the key and list kind; nothing when there is none.
    void SetHeadUpDisplayVisible(uint32_t key, int32_t kind, bool visible);
    // Every plate at once (the in-game panel shown or hidden); speech bubbles are only ever hidden by it.
    void SetOverheadDisplayItemsVisible(bool visible);
    // The own character's frame ("HpState"), shown and hidden with the HUD; nothing before its clip is there.
    void SetOwnDisplayVisible(bool visible) const;
    // Shows every plate but those of the list kind (and the speech bubbles).
    void ShowOverheadDisplaysExceptKind(int32_t kind);
    const std::vector<std::unique_ptr<EntityHeadUpDisplay>>& GetOverheadDisplays() const { return m_overheadDisplays; }
    // After the window size changed: every plate is drawn again, then the stage size is read anew.
    void RefreshHeadUpDisplays();

    // The own character's frame ("HpState"): the leader mark waits behind the panel's queued movie orders (and
    // for the clip to arrive); the party-leave button shows at once while the player shares a party with
    // another player, or a force of more than one, and is dropped without its clip.
    void SetLeader(bool isLeader);
    void ShowPartyLeaveButton();
    static bool HasPartyToLeave();

    int32_t GetCrossHairType() const { return m_crossHairCurrentType; }
    int32_t GetDefaultCrossHairType() const { return m_crossHairDefaultType; }
    int32_t GetCrossHairTypeOverride() const { return m_crossHairOverrideType; }

    // The speech bubbles the movie asked to remove, by key, in the order asked.
    const std::vector<int32_t>& GetSpeechBubbleRemovals() const { return m_speechBubbleRemovals; }

private:
    void OnSpeechBubbleRemove(const VOnExternalInterfaceCall& call);
    void OnOverBuffIcon(const VOnExternalInterfaceCall& call);
    void OnOutBuffIcon(const VOnExternalInterfaceCall& call);
    void OnLoadLeagueIconComplete(const VOnExternalInterfaceCall& call);
    void OnClickHpStatePartyLeave(const VOnExternalInterfaceCall& call);

    void ResetCrossHairTypes();
    // The local player of the object manager; null without one.
    static const CMyPlayer* FindLocalPlayer();
    // The object status bit of a dead character.
    static constexpr uint32_t kStatusDead = 2;
    // A movie call on "HpState" that keeps its place behind the panel's queued movie orders: queued while the
    // updater holds orders or the clip is not there yet, applied at once otherwise.
    void InvokeHpStateInOrder(const char* function, const VScaleformValueArg& args);
    void UpdateOwnCharacterState(float timeDelta);
    void UpdateLowHpEffect();
    void UpdateClassGaugeActivation(int32_t classId, uint32_t sp, uint32_t maxSp);
    void RefreshBuffCooldown(const BuffIcon& icon, int32_t kind, bool refresh);
    void DrawBuffIcon(const BuffIcon& icon, int32_t kind);
    void ClearBuffRow(int32_t kind);
    void RemoveQueuedSpeechBubbles();
    // The monster-target layer's clip of an object; undefined when there is none.
    VScaleformValue FindPlateClip(uint32_t objectId) const;
    bool HasMonsterTargetLayer() const;
    void WritePlateHp(const VScaleformValue& clip, const CMoverEx& character) const;

    int32_t m_crossHairOverrideType = 0;
    int32_t m_crossHairDefaultType = 0;
    int32_t m_crossHairCurrentType = -1;
    int32_t m_enduranceGrade = 0;
    template <class Plate>
    Plate* CreatePlate(uint32_t key, VisObject3D_cl* entity, float height, uint8_t kind, int32_t listKind);
    template <class Plate> Plate* FindPlate(uint32_t key, int32_t listKind) const;

    std::vector<std::unique_ptr<EntityHeadUpDisplay>> m_overheadDisplays;
    std::vector<MonsterTargetEntry> m_monsterTargets;
    VScaleformValue m_monsterTargetLayer;
    std::array<std::vector<BuffIcon>, 2> m_buffIcons;
    // What the frame shows, so that only changes are sent.
    int32_t m_cachedHp = -1;
    uint32_t m_cachedMaxHp = 0;
    uint32_t m_cachedSp = static_cast<uint32_t>(-1);
    uint32_t m_cachedMaxSp = 0;
    bool m_classGaugeActive = false;
    int64_t m_cachedExp = -1;
    bool m_showHpText = false;
    bool m_showHpBar = false;
    std::vector<int32_t> m_speechBubbleRemovals;
    bool m_movieReady = false;
    bool m_sceneCallbackRegistered = false;
};
