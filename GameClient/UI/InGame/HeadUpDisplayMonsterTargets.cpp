// The head-up display's monster target plates: one entry per plated object in creation order, the plate clip in
// the game container's monster-target layer, moved every frame to the object's projected head, faded with the
// distance to the local player and showing the object's HP.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// An entry of this type is listed but gets no clip from CreateMonsterTarget, which returns before
// it calls the movie.
constexpr int32_t kTypePlayer = 1;
// DeleteMonsterTarget removes an object's panels just for entries of this type.
constexpr int32_t kTypeMonster = 2;
// The monster-name option's value that puts the monsters' names on their plates.
constexpr int32_t kMonsterNamesOnPlates = 0;
// Plates float this far above the row's height.
constexpr float kMonsterPlateRaise = 15.0f;
// Beyond this distance from the local player a plate is fully faded.
constexpr float kPlateFadeDistance = 3000.0f;
// Filled with the level first and the name second.
constexpr uint16_t kPlateNameText = 8200;
// Filled with hours, then minutes; the two texts below take a single number each.
constexpr uint16_t kHoursMinutesText = 28267;
constexpr uint16_t kMinutesText = 28268;
constexpr uint16_t kSecondsText = 28269;
// A timed plate has no HP bar: it counts as full.
constexpr int32_t kTimedPlateHp = 100;
// Ordinary plates write 0 or 1 as their TargetType, so 2 sets a timed plate apart.
constexpr int32_t kTimedPlateTargetType = 2;

// Gives null for a null character as well as for one that is not a monster, so FindCharacter's
// result can be passed in unchecked.
const CMonster* AsMonster(const CMoverEx* character)
{
    return dynamic_cast<const CMonster*>(character);
}

// The character of an object id; null for none.
const CMoverEx* FindCharacter(uint32_t objectId)
{
    // A missing manager, an unknown id and an object that is not a CMoverEx all end as null, since
    // a dynamic_cast of null is null.
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<const CMoverEx*>(objects->GetMoverObject(objectId)) : nullptr;
}

// The head of the object as its table row places it: players and monsters by their rows' overhead height.
hkvVec3 RaisedPosition(const CMoverEx& character)
{
    // Stays 0 for any other character and for one whose row is missing, which leaves just the
    // fixed raise. A row height of 180 puts the point 195 above the object's position.
    float height = 0.0f;
    if (const CMonster* monster = AsMonster(&character); monster && monster->GetRow())
        height = static_cast<float>(monster->GetRow()->overheadHeight);
    else if (const auto* player = dynamic_cast<const CPlayer*>(&character); player && player->GetCharacterInfo())
        height = static_cast<float>(player->GetCharacterInfo()->overheadHeight);
    return character.GetPosition() + hkvVec3(0.0f, 0.0f, kMonsterPlateRaise + height);
}

// The stage point of a world point that lies on the screen.
bool StagePointOf(const hkvVec3& point, StagePoint& stage)
{
    // On false the stage argument is left as it was, so callers use it only after a true result.
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    if (!context || !context->Project2D(point, x, y, depth)) return false;
    stage = InGamePanel_cl::ScreenToStage(x, y);
    return true;
}

// Grade 2 gives 1, grade 3 gives 2 and everything else 0, including the -1 passed for a character
// that is not a monster.
int32_t BackgroundOfGrade(int32_t grade)
{
    return grade == 2 ? 1 : grade == 3 ? 2 : 0;
}

// Object 42 becomes "monterTarget_42". FindPlateClip finds a clip by this name alone, so the
// spelling must match the clip's name in the layer exactly.
std::string PlateName(uint32_t objectId)
{
    return "monterTarget_" + std::to_string(objectId);
}

VScaleformValue Root()
{
    return GetInGamePanelRoot();
}

// An undefined and a null value both count as absent. Root, layer and clip are tested through here
// before they are written to.
bool IsUsable(const VScaleformValue& value)
{
    return !value.IsUndefined() && !value.IsNull();
}
} // namespace

float HeadUpDisplay_cl::PlateAlphaAtDistance(float distance)
{
    // The fade is linear: distance 0 gives 1, 1500 gives 0.5, 3000 gives 0. The clamp keeps
    // anything farther at 0 instead of letting it turn negative.
    return std::clamp(100.0f - distance / kPlateFadeDistance * 100.0f, 0.0f, 100.0f) / 100.0f;
}

std::u16string HeadUpDisplay_cl::TimedPlateText(float seconds)
{
    // The fraction is cut for display, but the thresholds below compare the uncut seconds and are
    // strict: 60.0 still reads as 60 seconds, while 60.5 reads as 1 minute.
    const auto whole = static_cast<int32_t>(seconds);
    if (seconds > 3600.0f)
    {
        const std::u16string hours = OS::Utf8ToUtf16(std::to_string(whole / 3600));
        // The remainder is taken before the division: 3725 seconds leave 125 after the hour, which
        // makes 2 minutes, so the text shows 1 hour and 2 minutes.
        const std::u16string minutes = OS::Utf8ToUtf16(std::to_string(whole % 3600 / 60));
        return FormatUIString(kHoursMinutesText, {hours, minutes});
    }
    if (seconds > 60.0f) return FormatUIStringNumber(kMinutesText, whole / 60);
    return FormatUIStringNumber(kSecondsText, whole);
}

bool HeadUpDisplay_cl::HasMonsterTargetLayer() const
{
    return IsUsable(m_monsterTargetLayer);
}

// Without a layer or a clip of that name the result is a default value, so callers test it with
// IsUsable before writing.
VScaleformValue HeadUpDisplay_cl::FindPlateClip(uint32_t objectId) const
{
    VScaleformValue clip;
    if (!HasMonsterTargetLayer() || !m_monsterTargetLayer.GetMember(PlateName(objectId), clip)) return {};
    return clip;
}

// Both create methods ask this before they add an entry, which keeps the list at one entry per
// object id.
bool HeadUpDisplay_cl::HasMonsterTarget(uint32_t objectId) const
{
    return std::any_of(m_monsterTargets.begin(), m_monsterTargets.end(),
                       [objectId](const MonsterTargetEntry& entry) { return entry.objectId == objectId; });
}

void HeadUpDisplay_cl::WritePlateHp(const VScaleformValue& clip, const CMoverEx& character) const
{
    // The fraction is dropped just as it is for cachedHp, so the clip and the entry agree: 99.7 is
    // written as 99.
    clip.SetMember("CurHp", VScaleformValue(static_cast<double>(static_cast<int32_t>(character.GetHP()))));
    clip.SetMember("MaxHp", VScaleformValue(static_cast<double>(character.GetMaxHP())));
}

// The entry is listed before the movie is called. It therefore exists for objects that get no
// clip, and it stays when the root or the layer is absent.
void HeadUpDisplay_cl::CreateMonsterTarget(uint32_t objectId, bool targetType, bool showHelperIcon)
{
    const CMoverEx* character = FindCharacter(objectId);
    const CMonster* monster = AsMonster(character);
    if (!character || (monster && monster->IsTargetPlateExcluded())) return;
    if (HasMonsterTarget(objectId)) return;
    MonsterTargetEntry entry;
    entry.objectId = objectId;
    entry.objectType = character->GetType();
    // Marks a boss, which is tracked in the list but has no clip made here; the delete, clear and
    // HP-text code skips the movie for such entries.
    entry.noClip = monster && monster->IsBoss();
    entry.cachedHp = static_cast<int32_t>(character->GetHP());
    entry.escort = monster && monster->IsEscort();
    // The list stores a copy, so a change made to the local entry below this line would not reach
    // it.
    m_monsterTargets.push_back(entry);
    const double maxHp = std::trunc(character->GetMaxHP());
    if (entry.noClip || entry.objectType == kTypePlayer) return;
    const VScaleformValue root = Root();
    if (!IsUsable(root)) return;
    // The movie makes the clip during this call, and the lookup below then finds it by name. The
    // fields can't be set before that.
    root.Apply("NewCreateMonterTarget", VScaleformValueArg{VScaleformValue(objectId)});
    if (!HasMonsterTargetLayer()) return;
    if (const VScaleformValue clip = FindPlateClip(objectId); IsUsable(clip))
    {
        std::u16string name;
        // An escort carries its name whatever the option says; for others the name stays empty
        // unless the option puts names on plates.
        if (COptionManager::GetInstance().GetGameOption().m_iMonsterNameShow == kMonsterNamesOnPlates || entry.escort)
            name = FormatUIString(kPlateNameText, {OS::Utf8ToUtf16(std::to_string(character->GetLevel())),
                                                   OS::Utf8ToUtf16(character->GetName())});
        bool showHpBar = m_showHpBar;
        int32_t hpType = 0;
        if (monster)
        {
            hpType = monster->UsesAltHpBar() ? 1 : 0;
            // The order of the tests matters: an escort shows its bar even if the monster hides
            // it, then the monster's own hiding wins, and the general setting decides the rest.
            // Characters that are not monsters follow the general setting.
            showHpBar = entry.escort ? true : monster->HidesHpBar() ? false : m_showHpBar;
        }
        clip.SetMember("CurHp", VScaleformValue(entry.cachedHp));
        clip.SetMember("MaxHp", VScaleformValue(maxHp));
        clip.SetMember("CharName", VScaleformValue(name));
        clip.SetMember("ShowHpText", VScaleformValue(m_showHpText));
        clip.SetMember("BgType", VScaleformValue(BackgroundOfGrade(monster ? monster->GetGrade() : -1)));
        clip.SetMember("TargetType", VScaleformValue(targetType ? 1 : 0));
        clip.SetMember("ShowHelperIcon", VScaleformValue(showHelperIcon));
        clip.SetMember("HpType", VScaleformValue(hpType));
        clip.SetMember("ShowHpBar", VScaleformValue(showHpBar));
        clip.SetMember("IsEscort", VScaleformValue(entry.escort));
        if (StagePoint stage; StagePointOf(RaisedPosition(*character), stage))
        {
            clip.SetMember("x", VScaleformValue(static_cast<double>(stage.x)));
            clip.SetMember("y", VScaleformValue(static_cast<double>(stage.y)));
        }
    }
    // cachedHp has lost its fraction, so a character with 0.4 HP counts as 0 here and is blackened
    // too.
    if (entry.cachedHp == 0)
        root.Apply("SetMonsterTargetBlack", VScaleformValueArg{VScaleformValue(objectId), VScaleformValue(true)});
}

void HeadUpDisplay_cl::CreateTimedMonsterTarget(const CMonster* monster, float seconds)
{
    if (!monster || HasMonsterTarget(monster->GetID())) return;
    MonsterTargetEntry entry;
    entry.objectId = monster->GetID();
    entry.objectType = monster->GetType();
    entry.noClip = monster->IsBoss();
    // UpdateMonsterTargets compares this value with the monster's real HP, as it does for other
    // entries.
    entry.cachedHp = kTimedPlateHp;
    m_monsterTargets.push_back(entry);
    const VScaleformValue root = Root();
    if (!IsUsable(root)) return;
    root.Apply("NewCreateMonterTarget", VScaleformValueArg{VScaleformValue(entry.objectId)});
    const VScaleformValue clip = FindPlateClip(entry.objectId);
    if (!IsUsable(clip)) return;
    // The remaining time takes the place of the name; UpdateTimedMonsterTarget rewrites this same
    // member as time runs down.
    clip.SetMember("CharName", VScaleformValue(TimedPlateText(seconds)));
    clip.SetMember("ShowHpText", VScaleformValue(false));
    clip.SetMember("BgType", VScaleformValue(BackgroundOfGrade(monster->GetGrade())));
    clip.SetMember("TargetType", VScaleformValue(kTimedPlateTargetType));
    clip.SetMember("ShowHelperIcon", VScaleformValue(false));
    clip.SetMember("HpType", VScaleformValue(0));
    clip.SetMember("ShowHpBar", VScaleformValue(false));
    clip.SetMember("IsEscort", VScaleformValue(false));
    if (StagePoint stage; StagePointOf(RaisedPosition(*monster), stage))
    {
        clip.SetMember("x", VScaleformValue(static_cast<double>(stage.x)));
        clip.SetMember("y", VScaleformValue(static_cast<double>(stage.y)));
    }
}

// Nothing here checks that the plate is a timed one, so the id of an ordinary plate would have its
// name replaced by the time. An id without a clip is ignored.
void HeadUpDisplay_cl::UpdateTimedMonsterTarget(uint32_t objectId, float seconds)
{
    if (!IsUsable(Root())) return;
    if (const VScaleformValue clip = FindPlateClip(objectId); IsUsable(clip))
        clip.SetMember("CharName", VScaleformValue(TimedPlateText(seconds)));
}

// Touches the movie alone and leaves the list entry in place; DeleteMonsterTarget and
// ClearMonsterTargets drop the entry themselves. False means there was no root or the call failed.
bool HeadUpDisplay_cl::RemoveMonsterTarget(uint32_t objectId) const
{
    const VScaleformValue root = Root();
    return IsUsable(root) && root.Apply("RemoveMonsterTarget", VScaleformValueArg{VScaleformValue(objectId)});
}

void HeadUpDisplay_cl::DeleteMonsterTarget(uint32_t objectId)
{
    const auto it = std::find_if(m_monsterTargets.begin(), m_monsterTargets.end(),
                                 [objectId](const MonsterTargetEntry& entry) { return entry.objectId == objectId; });
    if (it == m_monsterTargets.end()) return;
    if (!it->noClip)
    {
        RemoveMonsterTarget(objectId);
        if (it->objectType == kTypeMonster) VUserInterfaceScaleformPanelManager::GetInstance().RemovePanelsOf(objectId);
    }
    // Erased last, because the entry is read through the iterator up to here. The remaining
    // entries keep their order.
    m_monsterTargets.erase(it);
}

void HeadUpDisplay_cl::ClearMonsterTargets(bool keepEscorts)
{
    // The clips go first, since their ids are known only from the entries that are dropped below.
    for (const MonsterTargetEntry& entry : m_monsterTargets)
        if (!entry.noClip && !(keepEscorts && entry.escort)) RemoveMonsterTarget(entry.objectId);
    // Kept escorts keep their entries; every other entry goes with its clip, so that its object can be plated
    // again.
    if (keepEscorts)
        std::erase_if(m_monsterTargets, [](const MonsterTargetEntry& entry) { return !entry.escort; });
    else
        m_monsterTargets.clear();
}

void HeadUpDisplay_cl::SetShowHpText(bool show)
{
    if (show == m_showHpText) return;
    // Stored before the layer is checked, so plates created later pick up the setting even if
    // there is no layer now.
    m_showHpText = show;
    if (!HasMonsterTargetLayer()) return;
    for (MonsterTargetEntry& entry : m_monsterTargets)
    {
        const CMoverEx* character = entry.noClip ? nullptr : FindCharacter(entry.objectId);
        if (!character) continue;
        // The current HP is cached along with being written, so the next frame does not send the
        // same HP again.
        entry.cachedHp = static_cast<int32_t>(character->GetHP());
        const VScaleformValue clip = FindPlateClip(entry.objectId);
        if (!IsUsable(clip)) continue;
        WritePlateHp(clip, *character);
        clip.SetMember("ShowHpText", VScaleformValue(show));
    }
}

void HeadUpDisplay_cl::SetShowHpBar(bool show)
{
    m_showHpBar = show;
    VScaleformValue plates;
    // The plates come from the movie's own array, not from m_monsterTargets, so no object or entry
    // is looked up here.
    if (!Root().GetMember("m_MonsterTargetArr", plates) || !plates.IsArray()) return;
    for (uint32_t i = 0; i < plates.GetArraySize(); ++i)
        if (VScaleformValue plate; plates.GetElement(i, plate) && plate.IsDisplayObject())
            plate.SetMember("ShowHpBar", VScaleformValue(show));
}

void HeadUpDisplay_cl::SetMonsterTargetLayerVisible(bool visible) const
{
    // Hides or shows the layer as a whole. UpdateMonsterTargets does not ask about this, so the
    // clips keep following their objects while hidden.
    if (HasMonsterTargetLayer()) m_monsterTargetLayer.SetDisplayVisible(visible);
}

void HeadUpDisplay_cl::UpdateMonsterTargets()
{
    // With no plate listed and no bubble queued there is nothing to place: the root is not even looked up.
    if ((m_monsterTargets.empty() && m_speechBubbleRemovals.empty()) || !IsUsable(Root())) return;
    // May be null; plates are then still moved and their HP kept current, but their alpha is left
    // alone.
    const CMyPlayer* player = FindLocalPlayer();
    // Ids are gathered here and deleted after the loop, because DeleteMonsterTarget erases from
    // the list being walked.
    std::vector<uint32_t> gone;
    for (MonsterTargetEntry& entry : m_monsterTargets)
    {
        const CMoverEx* character = FindCharacter(entry.objectId);
        // Tested before the boss check, so that entries without a clip are also dropped once their
        // object dies or vanishes.
        if (!character || character->IsStatus(kStatusDead))
        {
            gone.push_back(entry.objectId);
            continue;
        }
        const CMonster* monster = AsMonster(character);
        if (!HasMonsterTargetLayer() || (monster && monster->IsBoss())) continue;
        const hkvVec3 raised = RaisedPosition(*character);
        StagePoint stage;
        // While the point can't be projected the entry keeps its last shown values, and any HP
        // change is picked up when the point projects again.
        if (!StagePointOf(raised, stage)) continue;
        // The distance runs to the raised head point, not to the object's feet. The -1 lies
        // outside the range of a real alpha and is never written, as fading requires a player.
        const float alpha = player ? PlateAlphaAtDistance((player->GetPosition() - raised).getLength()) : -1.0f;
        const auto hp = static_cast<int32_t>(character->GetHP());
        // Exact comparison is enough: the point is compared with the stored copy of the last one,
        // so a standing object under a still camera costs no movie call.
        const bool moved = !entry.placed || stage.x != entry.shownX || stage.y != entry.shownY;
        const bool faded = player && (!entry.placed || alpha != entry.shownAlpha);
        // Leaves before the lookup by name, so an unchanged plate does not search the layer each
        // frame.
        if (!moved && !faded && hp == entry.cachedHp) continue;
        // The entry follows the HP even while its clip is missing.
        const VScaleformValue clip = FindPlateClip(entry.objectId);
        const bool hasClip = IsUsable(clip);
        if (hasClip && moved)
        {
            clip.SetMember("PosX", VScaleformValue(static_cast<double>(stage.x)));
            clip.SetMember("PosY", VScaleformValue(static_cast<double>(stage.y)));
        }
        if (hasClip && faded)
            clip.SetMember("alpha", VScaleformValue(static_cast<double>(alpha)));
        if (hp != entry.cachedHp)
        {
            entry.cachedHp = hp;
            if (hasClip) WritePlateHp(clip, *character);
        }
        // A missing clip is looked for again next frame and given everything once it is there.
        entry.placed = hasClip;
        // Recorded even without a clip; the cleared placed flag still forces position and alpha to
        // be written when a clip is found.
        entry.shownX = stage.x;
        entry.shownY = stage.y;
        // Without a player the old value stays, so the next frame with one compares against the
        // last alpha recorded.
        if (player) entry.shownAlpha = alpha;
    }
    for (uint32_t id : gone) DeleteMonsterTarget(id);
    // Reached only with a usable root; until then the queued keys wait for a later frame.
    RemoveQueuedSpeechBubbles();
}

void HeadUpDisplay_cl::RemoveQueuedSpeechBubbles()
{
    // The key is cast to unsigned because RemoveHeadUpDisplay compares it that way. A key whose
    // bubble is already gone is passed over.
    for (int32_t key : m_speechBubbleRemovals) RemoveHeadUpDisplay(static_cast<uint32_t>(key), kSpeechBubbleList);
    m_speechBubbleRemovals.clear();
}
