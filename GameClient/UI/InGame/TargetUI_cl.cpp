/*
 * Keeps up to three target frames in step with the movers they show. SetTargetMover picks a slot,
 * fills its record and sends the whole state to the movie; later calls for HP, buffs or removal
 * find the slot again by object id. Two clocks run beside this: Update reopens the HP throttle
 * that SendHp closes, and the scene callback sends defence changes and clears frames whose time is
 * up. A slot whose targetId is kEmpty is free, and hiding a frame is what frees it.
 */
#include "GameClient/UI/InGame/TargetUI_cl.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <utility>

namespace
{
// "Lv.{0} {1}": the frame's name line.
constexpr uint16_t kNameLineText = 8200;
constexpr uint8_t kPlayerType = 1;
constexpr uint8_t kMonsterType = 2;
constexpr int32_t kDefenceSuperArmor = 2;

// The slots' lastRefresh and removalTime are taken from this clock and compared with it. In both a
// value of 0 means not set, so it starts no countdown.
float TimerNow()
{
    return Vision::GetTimer()->GetTime();
}

VScaleformValue Id(int32_t objectId)
{
    return VScaleformValue(static_cast<uint32_t>(objectId));
}

// The name is empty when the tables or the buff's script row are missing, and AddTargetBuff then
// shows no icon.
std::string IconNameOf(const tb_Buff& row)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff_Script* script = tables ? tables->FindBuffScript(row.scriptId) : nullptr;
    if (!script) return {};
    return OS::Utf16ToUtf8(std::u16string(script->iconName));
}
} // namespace

TargetUI_cl::~TargetUI_cl()
{
    // If the object is destroyed without Deinitialize, the engine's list would otherwise keep a
    // dangling pointer to it.
    Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(this);
}

void TargetUI_cl::Initialize()
{
    UIObjectOf::Initialize();
    Vision::Callbacks.OnUpdateSceneBegin.RegisterCallback(this);
}

void TargetUI_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(this);
}

void TargetUI_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    m_fThrottleTime += timeDelta;
    // The clock runs freely and is not restarted when HP is sent, so the wait varies: HP sent when
    // it stands at 0.15 s blocks the next one for little more than 0.05 s.
    if (m_fThrottleTime > kHpThrottleSeconds)
    {
        m_bHpThrottle = false;
        m_fThrottleTime = 0.0f;
    }
    DrawSuperArmorNumbers();
}

int32_t TargetUI_cl::SuperArmorNumbersSlot() const
{
    // One frame's numbers are drawn at most, so the first filled slot in this order wins, even if
    // its mover has no super armour and a later slot's mover has.
    for (const int32_t slot : {1, 0, 2})
        if (m_aSlots[slot].targetId != kEmpty) return slot;
    return kEmpty;
}

// The boss frame's numbers sit lower left of the others'; each is outlined in black.
void TargetUI_cl::DrawSuperArmorNumbers() const
{
    if (!ShowsHpText()) return;
    const int32_t slot = SuperArmorNumbersSlot();
    if (slot == kEmpty) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The mover is looked up by id each time instead of through the slot's pointer, which is null
    // once the mover was removed while its frame still stands.
    const CMover* mover = objects ? objects->GetMoverObject(static_cast<uint32_t>(m_aSlots[slot].targetId)) : nullptr;
    if (!mover || mover->GetMaxSuperArmorGage() <= 0.0f) return;
    const int32_t current = static_cast<int32_t>(mover->GetCurSuperArmorGage());
    const int32_t maximum = static_cast<int32_t>(mover->GetMaxSuperArmorGage());
    const int32_t halfWidth = Vision::Video::GetXRes() / 2;
    // On a screen 1920 wide the boss frame's text starts at 941, 62 and that of the others at 960,
    // 58.
    const int32_t x = slot == 1 ? halfWidth - 19 : halfWidth;
    const int32_t y = slot == 1 ? 62 : 58;
    Vision::Message.SetTextColor(V_RGBA_BLACK);
    // The four black copies, each one pixel off diagonally, have to be printed before the white
    // text, which would otherwise be covered by them.
    for (const auto& [dx, dy] : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{1, 1}})
        Vision::Message.Print(x + dx, y + dy, "%d/%d", current, maximum);
    Vision::Message.SetTextColor(V_RGBA_WHITE);
    Vision::Message.Print(x, y, "%d/%d", current, maximum);
}

// True means the mover gets no frame. The null test has to stay first, since the later tests read
// the mover.
bool TargetUI_cl::IsRejected(const CMoverEx* mover) const
{
    if (!mover) return true;
    if (const auto* monster = dynamic_cast<const CMonster*>(mover))
        if (monster->IsTargetPlateExcluded() || monster->IsKind7()) return true;
    // While the throttle is closed a living mover is turned away here, so SetTargetMover neither
    // opens a frame for it nor renews lastRefresh until Update reopens it. A mover at 0 HP goes on
    // to the status test.
    if (mover->GetHP() > 0.0f && m_bHpThrottle) return true;
    if (mover->IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH) != 0) return true;
    // Nobody the local player counts as its own side gets a frame.
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a local player nobody counts as an ally and the mover is accepted.
    return me && me->IsAlly(mover);
}

// The frames show HP as text when the monster plates do.
bool TargetUI_cl::ShowsHpText()
{
    const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    return hud && hud->IsShowHpText();
}

// The grade gives a first slot and the row's value can then change it. Grade 2 with value 1 goes
// from slot 0 to 1, grade 1 with value 2 from slot 2 to 0, and grade 4 with value 2 stays in slot
// 1. Other values keep the grade's slot.
int32_t TargetUI_cl::ChooseSlot(const CMoverEx& mover)
{
    if (mover.GetType() != kMonsterType) return 2;
    const auto* monster = dynamic_cast<const CMonster*>(&mover);
    if (!monster || !monster->GetRow()) return -1;
    int32_t slot = 2;
    switch (monster->GetGrade())
    {
    // Returns before the row's value is read, so that value cannot give such a monster a frame.
    case -1: return -1;
    case 4:
    case 5: slot = 1; break;
    case 2:
    case 3: slot = 0; break;
    default: break;
    }
    // The row's frame type overrides the grade. The frame type is taken to be the row's column 112: of the two
    // 16-bit values the frame takes from a monster's row, the plate value is column 111 (copied into the monster),
    // and column 112 is the one the monster answers from its row; no column is named the frame type.
    switch (monster->GetTableValue112())
    {
    case 1:
    case 3: return 1;
    case 2: return slot == 1 ? 1 : 0;
    default: return slot;
    }
}

// Looks at slot 2 alone: a filled slot 2 gives false even for a mover that would go to another
// slot, and filled slots 0 and 1 do not matter.
bool TargetUI_cl::CanShowTarget(const CMoverEx* mover) const
{
    return !IsRejected(mover) && m_aSlots[2].targetId == kEmpty;
}

// The id must not be kEmpty, which would match a free slot.
bool TargetUI_cl::IsTargetShown(int32_t objectId) const
{
    return std::any_of(m_aSlots.begin(), m_aSlots.end(), [&](const TargetSlot& slot) { return slot.targetId == objectId; });
}

// The slot's targetId must be set before the call, because the id sent to the movie is read from
// the slot and not from the mover.
void TargetUI_cl::SendHp(int32_t slot, CMoverEx& mover)
{
    const std::u16string name = OS::Utf8ToUtf16(mover.GetName());
    const std::u16string level = OS::Utf8ToUtf16(std::to_string(mover.GetLevel()));
    const int32_t maxArmor = static_cast<int32_t>(mover.GetMaxSuperArmorGage());
    // Both gauges are cut to whole numbers first: 0.6 left of 500 counts as broken, while a
    // maximum below 1 means there is no armour to break.
    const bool armorBroken = maxArmor >= 1 && static_cast<int32_t>(mover.GetCurSuperArmorGage()) == 0;
    const auto* monster = dynamic_cast<const CMonster*>(&mover);
    VScaleformValueArg args{VScaleformValue(slot),
                            Id(m_aSlots[slot].targetId),
                            VScaleformValue(FormatUIString(kNameLineText, {level, name})),
                            VScaleformValue(monster ? monster->GetTargetPlateValue() : 0),
                            VScaleformValue(mover.GetHP()),
                            VScaleformValue(mover.GetMaxHP()),
                            VScaleformValue(mover.GetType() == kPlayerType),
                            VScaleformValue(ShowsHpText()),
                            VScaleformValue(0),
                            VScaleformValue(armorBroken)};
    InvokeRoot("SetHp", args);
    // The throttle's clock runs on: it is only cleared by the frame step every 0.2 s.
    m_bHpThrottle = true;
}

// The movie numbers the part gauges the other way round.
void TargetUI_cl::SendPartGauges(int32_t slot, const CMoverEx& mover, bool onlyChanges)
{
    // Gauge 0 goes to the movie as part 1 and gauge 1 as part 0; partGaugeShown keeps this side's
    // numbering.
    for (int32_t gauge = 0; gauge < 2; ++gauge)
    {
        const CharacterBreakableParts::PartState& part = mover.BreakableParts().GetPart(gauge);
        const VScaleformValue moviePart(1 - gauge);
        // A reference into the slot, so the assignments below record what the movie was last told.
        bool& shown = m_aSlots[slot].partGaugeShown[gauge];
        if (part.maxHp < 1)
        {
            // For a new frame the hide is sent although shown is false, because the movie may
            // still display the gauges of the slot's previous mover.
            if (!onlyChanges || shown)
                InvokeRoot("ShowPartGauge", VScaleformValueArg{VScaleformValue(slot), moviePart, VScaleformValue(false)});
            shown = false;
            continue;
        }
        if (!onlyChanges || !shown)
            InvokeRoot("ShowPartGauge", VScaleformValueArg{VScaleformValue(slot), moviePart, VScaleformValue(true)});
        // maxHp is at least 1 here, so the division is defined: 30 of 120 gives 0.25. The rate is
        // sent on each call, also when it did not change.
        const float rate = static_cast<float>(part.hp) / static_cast<float>(part.maxHp);
        InvokeRoot("SetPartGaugeRate", VScaleformValueArg{VScaleformValue(slot), moviePart, VScaleformValue(rate)});
        shown = true;
    }
}

// Frees the record alone. The slot's buff lists stay as they are until SetTargetMover clears them
// for the next target.
void TargetUI_cl::EmptySlot(int32_t slot)
{
    m_aSlots[slot] = TargetSlot{};
}

// Fills a frame in a fixed order: settle which slot is free, write the record, then send HP,
// visibility, buffs and gauges, which all rely on the record's id.
void TargetUI_cl::SetTargetMover(CMoverEx* mover, bool replace)
{
    if (IsRejected(mover)) return;
    const int32_t slot = ChooseSlot(*mover);
    if (slot < 0) return;
    TargetSlot& target = m_aSlots[slot];
    const int32_t id = static_cast<int32_t>(mover->GetID());
    // A mover already in its slot just has its stale countdown restarted; nothing is sent, and its
    // buffs and gauges stay.
    if (target.targetId == id)
    {
        target.lastRefresh = TimerNow();
        return;
    }
    // Without replace a filled slot keeps its target. The flag does not protect the other slot of
    // the pair, which is cleared below in either case.
    if (!replace && target.targetId != kEmpty) return;
    // Slots 0 and 2 exclude each other, while slot 1 has no counterpart: a grade 2 monster
    // entering slot 0 clears slot 2 and leaves the boss frame alone.
    const int32_t other = slot == 0 ? 2 : slot == 2 ? 0 : -1;
    if (other >= 0 && m_aSlots[other].targetId != kEmpty) SetTargetVisible(m_aSlots[other].targetId, false);
    // The full reset drops the previous mover's defence type, gauge percentage and removal time;
    // an old removal time would clear the new frame early.
    target = TargetSlot{};
    target.targetId = id;
    target.mover = mover;
    target.lastRefresh = TimerNow();
    SendHp(slot, *mover);
    InvokeRoot("SetType", VScaleformValueArg{Id(id), VScaleformValue(2), VScaleformValue(1)});
    SetTargetVisible(id, true);
    // The lists are emptied before the buffs are added again, because AddTargetBuff skips an id it
    // finds in them and its icon would stay away.
    m_aBuffs[slot].clear();
    m_aDebuffs[slot].clear();
    InvokeRoot("ClearAllBuff", VScaleformValueArg{VScaleformValue(slot)});
    // Display 0 agrees with the defence type 0 of the fresh record. If the mover's type differs,
    // UpdateDefenseDisplay sees a change at its next step and sends it.
    InvokeRoot("SetGuardArmorType", VScaleformValueArg{Id(id), VScaleformValue(slot), VScaleformValue(0)});
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const tagBUFF_STATE& state : mover->GetBuffSlots())
    {
        // A buff slot with no time left is skipped, as are buffs whose displayKind is above 1.
        if (state.remainTime <= 0.0f) continue;
        const tb_Buff* row = tables ? tables->FindBuff(state.buffId) : nullptr;
        if (row && row->displayKind <= 1) AddTargetBuff(id, *row);
    }
    SendPartGauges(slot, *mover, false);
    QuillmarshUIBase_cl::SetVisible(true);
}

void TargetUI_cl::SetTargetById(int32_t objectId, bool replace)
{
    if (objectId == kEmpty) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMover* mover = objects ? objects->GetMoverObject(static_cast<uint32_t>(objectId)) : nullptr;
    // The cast gives null both for an object that was not found and for a mover that is no
    // CMoverEx, so either is ignored.
    if (auto* character = dynamic_cast<CMoverEx*>(mover)) SetTargetMover(character, replace);
}

void TargetUI_cl::UpdateTargetHp(CMoverEx* mover)
{
    // The throttle is tested once, before the loop: SendHp closes it, and a test inside would cut
    // off the part gauges or a further slot.
    if (!mover || (mover->GetHP() > 0.0f && m_bHpThrottle)) return;
    const int32_t id = static_cast<int32_t>(mover->GetID());
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        if (m_aSlots[slot].targetId != id) continue;
        SendHp(slot, *mover);
        SendPartGauges(slot, *mover, true);
        m_aSlots[slot].lastRefresh = TimerNow();
    }
}

void TargetUI_cl::RemoveTarget(int32_t objectId)
{
    for (TargetSlot& slot : m_aSlots)
    {
        if (slot.targetId != objectId) continue;
        // The pointer is dropped at once, as the mover may be destroyed before the frame goes; the
        // id stays so that the frame can still be found and hidden.
        slot.mover = nullptr;
        // The first call sets the time, so repeated calls do not put off the clearing.
        if (slot.removalTime == 0.0f) slot.removalTime = TimerNow();
    }
}

// The id is taken by value on purpose: callers pass a slot's own targetId, which EmptySlot
// overwrites before the movie is told.
void TargetUI_cl::SetTargetVisible(int32_t objectId, bool visible)
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        if (m_aSlots[slot].targetId != objectId) continue;
        if (!visible) EmptySlot(slot);
        InvokeRoot("SetVisible", VScaleformValueArg{Id(objectId), VScaleformValue(slot), VScaleformValue(visible)});
    }
}

void TargetUI_cl::HideAllTargets()
{
    for (const TargetSlot& slot : m_aSlots)
        if (slot.targetId != kEmpty) SetTargetVisible(slot.targetId, false);
}

void TargetUI_cl::ShowBuff(const TargetBuffEntry& entry, int32_t kind) const
{
    const std::u16string icon = OS::Utf8ToUtf16(entry.iconName + ".png");
    InvokeRoot("AddBuff", VScaleformValueArg{VScaleformValue(entry.slot), Id(entry.targetId), VScaleformValue(entry.buffId),
                                             VScaleformValue(icon), VScaleformValue(entry.stackCount),
                                             VScaleformValue(kind)});
}

void TargetUI_cl::AddTargetBuff(int32_t objectId, const tb_Buff& row)
{
    const std::string icon = IconNameOf(row);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        if (m_aSlots[slot].targetId != objectId) continue;
        // Buffs without an icon name, or with one that begins with the character 0, are not shown.
        if (icon.empty() || icon[0] == '0') continue;
        // An id already in either list is left untouched; its stacks and time change through
        // UpdateTargetBuff. So an id stands in one list of a slot at most.
        const auto sameBuff = [&](const TargetBuffEntry& entry) { return entry.buffId == row.id; };
        if (std::any_of(m_aBuffs[slot].begin(), m_aBuffs[slot].end(), sameBuff) ||
            std::any_of(m_aDebuffs[slot].begin(), m_aDebuffs[slot].end(), sameBuff))
            continue;
        if (row.displayKind == 2 || row.scriptId == 0) continue;
        // Kept in seconds and sent in milliseconds: a durationMs of 15000 is stored as 15 and goes
        // to the movie as 15000 again.
        const float seconds = static_cast<float>(row.durationMs) / 1000.0f;
        const int32_t kind = row.displayKind == 1 ? 1 : 0;
        const TargetBuffEntry entry{objectId, static_cast<int16_t>(slot), row.id, icon, 1, seconds, seconds};
        BuffsOf(slot, kind).push_back(entry);
        ShowBuff(entry, kind);
        InvokeRoot("SetAddEff", VScaleformValueArg{VScaleformValue(slot), Id(objectId), VScaleformValue(row.id),
                                                   VScaleformValue(kind)});
        InvokeRoot("BuffCoolStart", VScaleformValueArg{VScaleformValue(slot), Id(objectId), VScaleformValue(row.id),
                                                       VScaleformValue(seconds * 1000.0f), VScaleformValue(0),
                                                       VScaleformValue(kind)});
    }
}

void TargetUI_cl::UpdateTargetBuff(int32_t objectId, const tb_Buff& row, uint8_t stackCount, float seconds)
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        for (int32_t kind = 0; kind < 2; ++kind)
        {
            // Buffs that are not listed are passed over, so this never adds an icon.
            std::vector<TargetBuffEntry>& entries = BuffsOf(slot, kind);
            const auto found = std::find_if(entries.begin(), entries.end(), [&](const TargetBuffEntry& entry)
                                            { return entry.targetId == objectId && entry.buffId == row.id; });
            if (found == entries.end()) continue;
            found->stackCount = stackCount;
            // Setting both times restarts the cooldown from its beginning, which matches the
            // elapsed time of 0 sent below.
            found->totalTime = found->remainingTime = seconds;
            InvokeRoot("SetBuffCount", VScaleformValueArg{VScaleformValue(slot), Id(objectId), VScaleformValue(row.id),
                                                          VScaleformValue(stackCount), VScaleformValue(kind)});
            InvokeRoot("BuffCoolStart", VScaleformValueArg{VScaleformValue(slot), Id(objectId), VScaleformValue(row.id),
                                                           VScaleformValue(seconds * 1000.0f), VScaleformValue(0),
                                                           VScaleformValue(kind)});
            // Leaves the loop over kinds: the id cannot be in the slot's other list too.
            break;
        }
}

void TargetUI_cl::RemoveTargetBuff(int32_t objectId, const tb_Buff& row)
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        for (int32_t kind = 0; kind < 2; ++kind)
        {
            std::vector<TargetBuffEntry>& entries = BuffsOf(slot, kind);
            const auto found = std::find_if(entries.begin(), entries.end(),
                                            [&](const TargetBuffEntry& entry) { return entry.buffId == row.id; });
            if (found == entries.end()) continue;
            entries.erase(found);
            // The call names a slot, a target and a kind but no buff, so the entries that remain
            // are sent again afterwards. The erase has to come first, or the removed buff would
            // return with them.
            InvokeRoot("ClearBuff", VScaleformValueArg{VScaleformValue(slot), Id(objectId), VScaleformValue(kind)});
            for (const TargetBuffEntry& entry : entries)
            {
                ShowBuff(entry, kind);
                // The cooldown resumes where it stood: with a total of 10 s and 4 s remaining,
                // 6000 of 10000 ms are sent as elapsed.
                InvokeRoot("BuffCoolStart",
                           VScaleformValueArg{VScaleformValue(slot), Id(entry.targetId), VScaleformValue(entry.buffId),
                                              VScaleformValue(entry.totalTime * 1000.0f),
                                              VScaleformValue((entry.totalTime - entry.remainingTime) * 1000.0f),
                                              VScaleformValue(kind)});
            }
        }
}

namespace
{
// The display type "SetGuardArmorType" gets when the mover's defence type changes from `shown` to `now`; -1 for
// none. A super-armour type that is not there (no maximum) is not sent.
int32_t GuardArmorDisplay(int32_t shown, int32_t now, int32_t currentArmor, int32_t maxArmor)
{
    // Leaving super armour with none left gives 4: from 2 to 0 with 0 of 500. With 100 still left
    // the change falls through to the switch and gives 0.
    if (shown == kDefenceSuperArmor && now != 2 && now != 3 && currentArmor <= 0) return maxArmor > 0 ? 4 : -1;
    if (shown == 1 && now == 0) return 2;
    switch (now)
    {
    case 1: return 1;
    case 2: return maxArmor > 0 ? 3 : -1;
    case 5: return 5;
    default: return 0;
    }
}
} // namespace

void TargetUI_cl::UpdateDefenseDisplay()
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        TargetSlot& target = m_aSlots[slot];
        if (target.targetId == kEmpty || !target.mover) continue;
        const int32_t maxArmor = static_cast<int32_t>(target.mover->GetMaxSuperArmorGage());
        const int32_t currentArmor = static_cast<int32_t>(target.mover->GetCurSuperArmorGage());
        // Tests the type already recorded, so when a mover turns to type 2 this step sends the
        // type and the gauge follows from the next step on.
        if (target.defenceType == kDefenceSuperArmor && maxArmor > 0)
        {
            // Multiplying before the cut to a whole number keeps the fraction: 125.5 of 500 gives
            // 12550 / 500 = 25.
            const int32_t percent =
                std::clamp(static_cast<int32_t>(target.mover->GetCurSuperArmorGage() * 100.0f) / maxArmor, 0, 100);
            if (percent != target.superArmorPercent)
            {
                InvokeRoot("SetSuperArmorGauge",
                           VScaleformValueArg{Id(target.targetId), VScaleformValue(slot), VScaleformValue(percent)});
                target.superArmorPercent = percent;
            }
        }
        const int32_t now = target.mover->GetDefenseType();
        if (now == target.defenceType) continue;
        const int32_t display = GuardArmorDisplay(target.defenceType, now, currentArmor, maxArmor);
        if (display >= 0)
            InvokeRoot("SetGuardArmorType",
                       VScaleformValueArg{Id(target.targetId), VScaleformValue(slot), VScaleformValue(display)});
        // Recorded even when nothing was sent, so that one change is judged once and not at each
        // step.
        target.defenceType = now;
    }
}

void TargetUI_cl::ClearExpiredTargets()
{
    UpdateDefenseDisplay();
    const float now = TimerNow();
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        // A reference, not a copy: if the first test clears the frame, the second sees kEmpty and
        // does not hide it again.
        const TargetSlot& target = m_aSlots[slot];
        if (target.targetId != kEmpty && target.removalTime > 0.0f && now - target.removalTime >= kRemovedSeconds)
            SetTargetVisible(target.targetId, false);
        // The earlier limit wins: refreshed at 97 s and removed at 100 s, a frame goes at 102 s,
        // not at 103 s.
        if (target.targetId != kEmpty && target.lastRefresh > 0.0f && now - target.lastRefresh >= kStaleSeconds)
            SetTargetVisible(target.targetId, false);
    }
}

void TargetUI_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The in-game panel is current exactly while the play scene runs.
    if (data && data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin && IsInGamePanelCurrent())
        ClearExpiredTargets();
}
