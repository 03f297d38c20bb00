#pragma once
// The in-game panel's first HUD widget, the head-up display. What is built of it yet is the cross-hair's
// look: the type that world objects ask for under the cursor, the override the local player sets for its
// own states, and the type last sent to the "CrossHair" clip, so that a look is sent only when it changes;
// the cross-hair's place, its skill charge gauge and pointer image; the cross-hair's and the monster-target
// plates' visibility; and the list of overhead displays (plates over characters by key and list kind), which
// the plates' own code fills.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

struct tb_Buff;

class HeadUpDisplay_cl : public UIObjectOf<HeadUpDisplay_cl, QuillmarshUIBase_cl>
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
    static const MovieCallbackRows<HeadUpDisplay_cl> kCallbacks;
    void Initialize() override;
    // The two clips hand themselves over when their movies have loaded.

    // Asks for a look: a type up to kLastDefaultType becomes the default, which stays hidden behind an
    // override; the movie is told only about a change.
    void SetCrossHairType(int32_t type);
    // The cross-hair of the in-game panel's head-up display, when there is one.
    static void SetPanelCrossHairType(int32_t type);

    // An override type hides the default; 0 clears it and restores the default look.
    void SetCrossHairTypeOverride(int32_t type);

    // The cross-hair's progress circle of a timed interaction.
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
    // The circle hidden again.
    void EndInteractionGauge(bool visible, bool quiet);

    // The marker plate over the one thing the pick-up key would act on, by the thing's key: kind 0 NPC, 2
    // interactive object, furniture and door, 4 and 5 flowerpots (own room, another's); the point is on the
    // screen. Each is a call into the game container's root movie.
    void SetDropTarget(int32_t kind, float screenX, float screenY, int64_t key) const;
    void SetDropTargetPosition(int64_t key, float screenX, float screenY) const;
    void RemoveDropTarget(int64_t key) const;
    // The pop of a picked-up item over a screen point: its icon file, its text, a show time and its grade
    // ("SetDropItemInfo").
    void SetDropItemInfo(const std::u16string& icon, const std::u16string& text, float screenX, float screenY,
                         int32_t showTime, int32_t grade, int32_t kind) const;
    void RemoveAllDropTarget() const;
    // A gained buff's name popping up at a screen point in a 24-bit colour; nothing while a cut-scene plays.
    void SetBuffGetInfo(const std::u16string& text, float screenX, float screenY, uint32_t colour) const;

    // The player's own state frame: alive or dead, and the super-armour gauge.
    static constexpr const char* kHpStateClip = "HpState";
    void SetCharacterIsLife(bool alive);
    void SetSuperArmorGaugeState(int32_t state);
    void SetSuperArmorGaugeAmount(float amount);
    void SetSuperArmorGaugeBreak();
    void SetSuperArmorGaugeOn();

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
    const std::vector<BuffIcon>& GetBuffIcons(int32_t kind) const { return m_buffIcons[kind == 0 ? 0 : 1]; }

    // At once when nothing waits on the panel's updater and the clip is there; otherwise queued behind the
    // waiting changes.
    void SetCrossHairVisible(bool visible);
    void SetCrossHairHidden(bool hidden) { SetCrossHairVisible(!hidden); }
    // Puts the cross-hair at the screen centre (raised by the camera's cross-hair offset) or, not centred, under
    // the mouse; nothing without the camera or the clip.
    void UpdateCrossHairPosition(bool centred);
    // The monster-target plates of the container's "m_MonsterTargetArr" that are not idle.
    void SetMonsterTargetsVisible(bool visible);

    // The plate over a monster the local player hit, by the monster's object id.
    void CreateMonsterTarget(uint32_t monsterId, int32_t, int32_t);
    void DeleteMonsterTarget(uint32_t monsterId);
    bool HasMonsterTarget(uint32_t monsterId) const;
    // Every plate at once (no plate is pinned yet).
    void ClearMonsterTargets() { m_monsterTargets.clear(); }

    // One overhead display: a character's plate (list kind 0), speech bubble (1) and the like.
    struct OverheadDisplay
    {
        uint32_t key = 0;
        int32_t kind = 0;
        bool visible = true;
        // Displays of one mode are only ever hidden by the panel's visibility, never shown by it.
        bool hideOnly = false;
        // A character plate's texts: its title line, its name and how the character relates to the player (0
        // the player, 1 another, 2 a party member), and the height it floats at.
        std::u16string title;
        std::u16string name;
        int32_t relation = 0;
        float height = 0.0f;
        // A monster's marker (list kind 5): its type, which the marker movie draws, and the monster it marks.
        int32_t markerType = 0;
        uint32_t markedId = 0;
    };
    // The display of the key and list kind; null for none.
    OverheadDisplay* FindHeadUpDisplay(uint32_t key, int32_t kind);
    void AddHeadUpDisplay(const OverheadDisplay& display) { m_overheadDisplays.push_back(display); }
    // The marker plate over a monster, by its object id: list kind 5, floating at the height given.
    static constexpr int32_t kMonsterMarkerList = 5;
    OverheadDisplay* FindMonsterHeadUpDisplay(uint32_t key) { return FindHeadUpDisplay(key, kMonsterMarkerList); }
    OverheadDisplay& CreateMonsterHeadUpDisplay(uint32_t key, float height);
    // Takes the displays of the key and list kind away.
    void RemoveHeadUpEntry(uint32_t key, int32_t kind);
    // The portal names over a world's portal boxes (list kind 4) go with their world.
    static constexpr int32_t kPortalNameList = 4;
    void RemoveDisplaysOfKind(int32_t kind);
    // The first display with the key and list kind; nothing when there is none.
    void SetHeadUpDisplayVisible(uint32_t key, int32_t kind, bool visible);
    // Every overhead display item at once (the in-game panel shown or hidden).
    void SetOverheadDisplayItemsVisible(bool visible);
    // Shows every overhead display but those of the list kind (and those only ever hidden).
    void ShowOverheadDisplaysExceptKind(int32_t kind);
    const std::vector<OverheadDisplay>& GetOverheadDisplays() const { return m_overheadDisplays; }

    // The own character's frame ("HpState"): the leader mark waits behind the panel's queued movie orders (and
    // for the clip to arrive); the party-leave button shows at once while the player shares a party with
    // another player, or a force of more than one, and is dropped without its clip.
    void SetLeader(bool isLeader);
    void ShowPartyLeaveButton();
    static bool HasPartyToLeave();

    int32_t GetCrossHairType() const { return m_crossHairCurrentType; }
    int32_t GetDefaultCrossHairType() const { return m_crossHairDefaultType; }
    int32_t GetCrossHairTypeOverride() const { return m_crossHairOverrideType; }

private:

    void ResetCrossHairTypes();

    int32_t m_crossHairOverrideType = 0;
    int32_t m_crossHairDefaultType = 0;
    int32_t m_crossHairCurrentType = -1;
    std::vector<OverheadDisplay> m_overheadDisplays;
    std::vector<uint32_t> m_monsterTargets;
    std::array<std::vector<BuffIcon>, 2> m_buffIcons;
};
