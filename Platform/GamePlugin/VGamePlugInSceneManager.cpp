/*
 * Reads scene batches into event boxes, event points and monster spawn boxes, answers look-ups on
 * them, and raises a collision notification when the watched position crosses a box's border.
 * LoadBatch empties the box and point lists, then hands each line to ParseBatchLine, which builds
 * one object and adds it through the matching Add method. Tick compares the boxes with the ids
 * remembered in m_inside and fires the differences through FireCollision. The manager owns boxes
 * and points, so the pointers it hands out last until their list is cleared; gates and blur, rim
 * light or HDR entities are plain pointers that have to be taken out before the entity goes. Most
 * effect calls just record their arguments for later reading.
 */
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include "Platform/Engine/KeptInstance.h"
#include "Platform/GamePlugin/VEscortPoint.h"

#include "Platform/GamePlugin/CMover.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VEscortPoint.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/GamePlugin/VMazeEscapeBox.h"
#include "Platform/GamePlugin/VSectorBox.h"
#include "Platform/GamePlugin/VWayPoint.h"
#include "Platform/Physics/VisCollisionToolkit.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{
// The mode of ShowScreenFocusing that ends the focusing and empties the focus list.
constexpr int32_t kScreenFocusEnd = 2;
// Accepts a decimal number only when it uses up the whole text: "12" gives 12, while "12x" stops
// at the x and is refused. On refusal value keeps what it had.
bool ParseInt(const std::string& text, int32_t& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // strtol also stops at the terminator for an empty text, so emptiness needs its own test.
    if (text.empty() || *end != '\0') return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

// Same whole-text rule as ParseInt, but value is written even when the text is refused; callers
// have to go by the result.
bool ParseFloat(const std::string& text, float& value)
{
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

// Interaction boxes: their table row and the mesh they carry.
bool ApplyInteractionKey(VEventBox& box, const std::string& key, const std::string& value, bool& known)
{
    // The cast is null for a box of another class, which leaves known false and lets ApplyKey try
    // the key elsewhere. The two results differ: known says the key belongs to this class, the
    // return value says its text was accepted.
    auto* interaction = dynamic_cast<VInterActionBox*>(&box);
    known = interaction && (key == "interaction" || key == "model");
    if (!known) return false;
    if (key == "model")
    {
        interaction->m_meshFile = value;
        return true;
    }
    int32_t number = 0;
    // The id is stored unsigned, so a negative number is refused before the cast could turn -1
    // into 4294967295.
    if (!ParseInt(value, number) || number < 0) return false;
    interaction->m_interactionId = static_cast<uint32_t>(number);
    return true;
}

// Maze escape boxes: the district the way out leads to.
bool ApplyEscapeKey(VEventBox& box, const std::string& key, const std::string& value, bool& known)
{
    // Follows the protocol of ApplyInteractionKey: known claims the key, and the result tells
    // whether the number was read straight into m_field.
    auto* escape = dynamic_cast<VMazeEscapeBox*>(&box);
    known = escape && key == "field";
    return known && ParseInt(value, escape->m_field);
}

// Claims the keys that only a sector box understands. On a box of another class they stay
// unclaimed, reach the end of ApplyKey's chain and fail the line.
bool ApplySectorKey(VEventBox& box, const std::string& key, const std::string& value, bool& known)
{
    auto* sector = dynamic_cast<VSectorBox*>(&box);
    known = sector &&
            (key == "sectortype" || key == "title" || key == "sectorportal" || key == "generate" || key == "layers");
    int32_t number = 0;
    // All sector keys are whole numbers, so one parse serves the branches below. For layers the
    // number is a bit mask: layers=5 sets bits 0 and 2, so IsLayerBitmask(4) is then true.
    if (!known || !ParseInt(value, number)) return false;
    if (key == "sectortype")
        sector->m_sectorType = number;
    else if (key == "title")
        sector->m_sectorTitle = number;
    else if (key == "sectorportal")
        sector->m_sectorPortalId = number;
    else if (key == "generate")
        sector->m_generateId = number;
    else
        sector->m_layerBitmask = static_cast<uint32_t>(number);
    return true;
}

// Stores one key=value pair in the box and returns false for an unknown key or an unusable value,
// which makes the whole batch fail. The class-specific helpers get the key first; once one claims
// it, its verdict is final and the general keys are not tried.
bool ApplyKey(VEventBox& box, const std::string& key, const std::string& value)
{
    bool interactionKey = false;
    const bool applied = ApplyInteractionKey(box, key, value, interactionKey);
    if (interactionKey) return applied;
    bool escapeKey = false;
    const bool escapeApplied = ApplyEscapeKey(box, key, value, escapeKey);
    if (escapeKey) return escapeApplied;
    bool sectorKey = false;
    const bool sectorApplied = ApplySectorKey(box, key, value, sectorKey);
    if (sectorKey) return sectorApplied;
    int32_t number = 0;
    // The number is parsed early but judged late. The text keys and yaw come before the isNumber
    // test, because a function name or a yaw of 22.5 is valid without being a whole number; a key
    // that needs an integer belongs after that test. loop=3 sets both the total and the count
    // still left to 3, and a negative episode falls through to the refusal at the end.
    const bool isNumber = ParseInt(value, number);
    if (key == "function")
        box.m_functionName = value, box.m_hasFunctionName = true;
    else if (key == "cutscene")
        box.m_cutSceneName = value;
    else if (key == "yaw")
        return ParseFloat(value, box.m_rotation.x);
    else if (!isNumber)
        return false;
    else if (key == "effect")
        box.m_effectType = number;
    else if (key == "jump")
        box.m_jumpType = number;
    else if (key == "map")
        box.m_jumpMap = number;
    else if (key == "target")
        box.m_jumpEventObject = number;
    else if (key == "gui")
        box.m_gui = number;
    else if (key == "showgui")
        box.m_showGUI = number != 0;
    else if (key == "callscript")
        box.m_callScript = number != 0;
    else if (key == "uistring")
        box.m_uiString = static_cast<uint16_t>(number);
    else if (key == "nextsector")
        box.m_nextSectorId = number;
    else if (key == "kind")
        box.m_luaKind = number;
    else if (key == "entitytype")
        box.m_entityType = number;
    else if (key == "entityid")
        box.m_entityId = number;
    else if (key == "checkid")
        box.m_checkId = number;
    else if (key == "group")
        box.m_group = number;
    else if (key == "loop")
        box.m_loopCount = box.m_currentCount = number;
    else if ((key == "openepisode" || key == "completeepisode") && number >= 0)
        (key == "openepisode" ? box.m_openEpisode : box.m_completeEpisode) = static_cast<uint32_t>(number);
    else
        return false;
    return true;
}
// The boxes of a type with fields of their own have a class of their own.
std::unique_ptr<VEventBox> MakeEventBox(int32_t type)
{
    // The class must match the type number, since the Apply helpers recognise their boxes by
    // dynamic_cast. A type without a class of its own, even an unlisted number, becomes a plain
    // VEventBox.
    if (type == VEventBox::kInteraction) return std::make_unique<VInterActionBox>();
    if (type == VEventBox::kMazeEscape) return std::make_unique<VMazeEscapeBox>();
    if (type == VEventBox::kSector) return std::make_unique<VSectorBox>();
    return std::make_unique<VEventBox>();
}

// The key=value words after a line's fixed fields; a word without '=', or one the caller refuses, fails the line.
template <class Apply> bool ReadKeyValues(std::istringstream& words, Apply&& apply)
{
    std::string word;
    // Words are split at white space, so a value cannot contain a blank. Running out of words is
    // the normal end and counts as success, also when there were none.
    while (words >> word)
    {
        // Only the first '=' separates, so "function=a=b" gives the key "function" and the value
        // "a=b".
        const size_t equals = word.find('=');
        if (equals == std::string::npos || !apply(word.substr(0, equals), word.substr(equals + 1))) return false;
    }
    return true;
}
} // namespace

VGamePlugInSceneManager& VGamePlugInSceneManager::GetInstance()
{
    return KeptInstance<VGamePlugInSceneManager>::Get();
}

// Returns 1 on success. The layer and mask are only recorded with the request here; they do not
// filter what is read.
int32_t VGamePlugInSceneManager::LoadBatch(const char* path, int32_t layer, int32_t mask)
{
    // Recorded before the file is opened, so requests for missing or malformed batches are listed
    // too.
    m_batchRequests.push_back({path ? path : "", layer, mask});
    // The old content goes before the file is opened, so a missing file leaves no boxes or points
    // from the previous batch.
    ClearEventBoxes();
    ClearEventPoints();
    std::unique_ptr<IVFileInStream> file = Vision::File.Open(path ? path : "");
    if (!file)
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoadBatch>> Missing batch(%s)", path ? path : "");
        return 0;
    }
    std::string text(static_cast<size_t>(file->GetSize()), '\0');
    // Shrinks the text to the bytes really read, so that a short read leaves no zero characters at
    // its end for the parser.
    text.resize(file->Read(text.data(), text.size()));
    std::istringstream lines(text);
    std::string line;
    int32_t lineNumber = 0;
    while (std::getline(lines, line))
    {
        // Counted from 1 and including blank and comment lines, so the logged number matches a
        // text editor's.
        ++lineNumber;
        if (!ParseBatchLine(line))
        {
            CDebugLog::GetInstance()->ShowLog(0, "LoadBatch>> Bad line %d in %s", lineNumber, path);
            ClearEventBoxes();
            return 0;
        }
    }
    return 1;
}

// Reads one line and adds its object only after every word has been accepted; on a failure the
// half-built object is freed on return and the lists stay as they were.
bool VGamePlugInSceneManager::ParseBatchLine(const std::string& line)
{
    // Without a '#' find gives npos and substr keeps the whole line. A carriage return at the end
    // does no harm, as the stream reads it as white space.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    // A blank or comment-only line has no first word and counts as good.
    if (!(words >> word)) return true;
    if (word == "waypoint") return ParseWayPoint(words);
    if (word == "escortpoint") return ParseEscortPoint(words);
    if (word == "spawnbox") return ParseMonsterSpawnBox(words);
    if (word != "box") return false;
    int32_t type = 0;
    int32_t id = 0;
    if (!(words >> type >> id)) return false;
    // The type has to be read before the box is made, because it selects the class that the later
    // keys are applied to.
    std::unique_ptr<VEventBox> box = MakeEventBox(type);
    box->m_type = type;
    box->m_id = id;
    float bounds[6] = {};
    for (float& bound : bounds)
        if (!(words >> bound)) return false;
    box->m_box.set({bounds[0], bounds[1], bounds[2]}, {bounds[3], bounds[4], bounds[5]});
    // Bounds that do not form a valid box are refused before the centre is taken from them. For
    // the bounds 0 0 0 10 20 4 the position becomes (5, 10, 2).
    if (!box->m_box.isValid()) return false;
    box->m_position = box->m_box.getCenter();
    if (!ReadKeyValues(words, [&box](const std::string& key, const std::string& value)
                       { return ApplyKey(*box, key, value); }))
        return false;
    AddEventBox(std::move(box));
    return true;
}

// Reads "waypoint <id> <x> <y> <z>" and its optional keys; the point is added only when all of
// them were accepted.
bool VGamePlugInSceneManager::ParseWayPoint(std::istringstream& words)
{
    auto point = std::make_unique<VWayPoint>();
    if (!(words >> point->m_id >> point->m_position.x >> point->m_position.y >> point->m_position.z)) return false;
    const bool read = ReadKeyValues(words, [&point](const std::string& key, const std::string& value)
    {
        // The animation name is text, so it is taken before the remaining keys are parsed as
        // numbers.
        if (key == "idle")
        {
            point->m_strIdleAnimation = value;
            return true;
        }
        int32_t number = 0;
        if (!ParseInt(value, number)) return false;
        // The digit at the end of next1 to next3 picks the array slot: for "next2", '2' - '1' is
        // slot 1. Plain "next" is a separate field. A negative wait matches no branch and is
        // refused, as the time is stored unsigned.
        if (key == "link")
            point->m_iLinkType = number;
        else if (key == "run")
            point->m_iRun = number;
        else if (key == "prev")
            point->m_iPrevID = number;
        else if (key == "next")
            point->m_iNextID = number;
        else if (key == "next1" || key == "next2" || key == "next3")
            point->m_arrNextIDs[static_cast<size_t>(key[4] - '1')] = number;
        else if (key == "idlechance")
            point->m_iIdleChance = number;
        else if (key == "wait" && number >= 0)
            point->m_uWaitTime = static_cast<uint32_t>(number);
        else
            return false;
        return true;
    });
    if (!read) return false;
    AddEventPoint(std::move(point));
    return true;
}

// Reads "escortpoint <id> <x> <y> <z>" with the keys function, value and next. The point joins the
// same list as the waypoints, so both kinds share one id space in SearchEventPointID.
bool VGamePlugInSceneManager::ParseEscortPoint(std::istringstream& words)
{
    auto point = std::make_unique<VEscortPoint>();
    if (!(words >> point->m_id >> point->m_position.x >> point->m_position.y >> point->m_position.z)) return false;
    const bool read = ReadKeyValues(words, [&point](const std::string& key, const std::string& value)
    {
        if (key == "function")
        {
            point->m_functionName = value;
            return true;
        }
        int32_t number = 0;
        if (!ParseInt(value, number)) return false;
        if (key == "value")
            point->m_value = number;
        else if (key == "next")
            point->m_nextId = number;
        else
            return false;
        return true;
    });
    if (!read) return false;
    AddEventPoint(std::move(point));
    return true;
}

// spawnbox <id> <x y z> key=<object key>: a monster spawn box without slots of its own, whose monsters the
// server spawns.
bool VGamePlugInSceneManager::ParseMonsterSpawnBox(std::istringstream& words)
{
    auto box = std::make_unique<VMonsterSpawnBox>();
    if (!(words >> box->m_id >> box->m_position.x >> box->m_position.y >> box->m_position.z)) return false;
    const bool read = ReadKeyValues(words, [&box](const std::string& key, const std::string& value)
    {
        // The object key is kept as text and not checked; another key fails the line.
        if (key != "key") return false;
        box->m_objectKey = value;
        return true;
    });
    if (!read) return false;
    AddMonsterSpawnBox(std::move(box));
    return true;
}

// Takes ownership and returns the plain pointer for further use, or null when given null. Growing
// the vector moves only the owning pointers, so the points themselves stay where they are.
VEventPoint* VGamePlugInSceneManager::AddEventPoint(std::unique_ptr<VEventPoint> point)
{
    if (!point) return nullptr;
    m_eventPoints.push_back(std::move(point));
    return m_eventPoints.back().get();
}

// Searches in list order, so the first of several points with one id is returned.
VEventPoint* VGamePlugInSceneManager::SearchEventPointID(int32_t id) const
{
    for (const auto& point : m_eventPoints)
        if (point->GetID() == id) return point.get();
    return nullptr;
}

VEventBox* VGamePlugInSceneManager::AddEventBox(std::unique_ptr<VEventBox> box)
{
    m_boxes.push_back(std::move(box));
    // Whoever keeps a found box compares this count to learn that the look-up has to be repeated,
    // so every change of the list must raise it.
    ++s_boxListChanges;
    return m_boxes.back().get();
}

void VGamePlugInSceneManager::ClearEventBoxes()
{
    m_boxes.clear();
    ++s_boxListChanges;
    // Forgetting the ids makes the next Tick treat the position as outside everything, so a new
    // box that already contains it raises an enter notification.
    m_inside.clear();
}

std::vector<VEventBox*> VGamePlugInSceneManager::GetSortedEventBoxes(int32_t type) const
{
    std::vector<VEventBox*> sorted;
    for (const auto& box : m_boxes)
        if (box->GetType() == type) sorted.push_back(box.get());
    // The stable sort keeps boxes with equal ids in list order, which makes the result repeatable.
    // The list is built anew on each call and owns nothing.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const VEventBox* a, const VEventBox* b) { return a->GetID() < b->GetID(); });
    return sorted;
}

// Goes by type and area alone; the event state bits play no part in the answer.
bool VGamePlugInSceneManager::IsInsideEventBox(int32_t type, const hkvVec3& position) const
{
    for (const auto& box : m_boxes)
        if (box->GetType() == type && box->GetBox().contains(position)) return true;
    return false;
}

// The first box with the id wins; FindLastEventBox walks the same list backwards for the opposite
// choice. With ids 7, 9, 7 this one returns the first box and the other the third.
VEventBox* VGamePlugInSceneManager::FindEventBox(int32_t id) const
{
    for (const auto& box : m_boxes)
        if (box->GetID() == id) return box.get();
    return nullptr;
}

VEventBox* VGamePlugInSceneManager::FindLastEventBox(int32_t id) const
{
    for (auto box = m_boxes.rbegin(); box != m_boxes.rend(); ++box)
        if ((*box)->GetID() == id) return box->get();
    return nullptr;
}

std::vector<VEventBox*> VGamePlugInSceneManager::FindEventBoxes(int32_t id) const
{
    std::vector<VEventBox*> found;
    for (const auto& box : m_boxes)
        if (box->GetID() == id) found.push_back(box.get());
    return found;
}

// The call data lives on the stack, so a handler may use it only during the call and must copy
// what it wants to keep.
void VGamePlugInSceneManager::FireCollision(VEventBox* box, bool enter)
{
    VEventObjectCallData data(&OnCollisionEventObjectCallBack, box, enter);
    OnCollisionEventObjectCallBack.TriggerCallbacks(&data);
}

// Works in two passes: the first collects the boxes whose inside state changed, the second updates
// m_inside and notifies. The time step is not used.
void VGamePlugInSceneManager::Tick(float, const hkvVec3& position)
{
    m_lastTickPosition = position;
    ++m_tickCount;
    // Ids, not pointers: a handler may load another batch while it is called.
    std::vector<std::pair<int32_t, bool>> changes;
    for (const auto& box : m_boxes)
    {
        const bool wasInside = std::find(m_inside.begin(), m_inside.end(), box->GetID()) != m_inside.end();
        const bool isInside = box->GetBox().contains(position);
        // Only a difference is noted, so standing still inside a box raises nothing after the
        // first enter.
        if (wasInside != isInside) changes.emplace_back(box->GetID(), isInside);
    }
    // m_inside is brought up to date before the handler runs, so the change is already recorded
    // when it is notified.
    for (const auto& [id, enter] : changes)
    {
        if (enter)
            m_inside.push_back(id);
        else
            m_inside.erase(std::remove(m_inside.begin(), m_inside.end(), id), m_inside.end());
        // Looked up again because an earlier handler may have cleared the list; when the id is
        // gone, its notification is dropped.
        if (VEventBox* box = FindEventBox(id)) FireCollision(box, enter);
    }
}

// Spawn boxes have their own list, so their ids do not collide with those of the event boxes.
VMonsterSpawnBox* VGamePlugInSceneManager::SearchMonsterSpawnBoxID(int32_t id) const
{
    for (const auto& box : m_spawnBoxes)
        if (box->GetID() == id) return box.get();
    return nullptr;
}

VMonsterSpawnBox* VGamePlugInSceneManager::AddMonsterSpawnBox(std::unique_ptr<VMonsterSpawnBox> box)
{
    if (!box) return nullptr;
    m_spawnBoxes.push_back(std::move(box));
    return m_spawnBoxes.back().get();
}

std::vector<VMonsterSpawnBox*> VGamePlugInSceneManager::GetSortedMonsterSpawnBoxes() const
{
    std::vector<VMonsterSpawnBox*> boxes;
    for (const auto& box : m_spawnBoxes)
        boxes.push_back(box.get());
    // Unlike the event boxes' stable sort, this one promises no order between spawn boxes with
    // equal ids.
    std::sort(boxes.begin(), boxes.end(),
              [](const VMonsterSpawnBox* a, const VMonsterSpawnBox* b) { return a->GetID() < b->GetID(); });
    return boxes;
}

// Goes through ClearEventBoxes rather than clearing the vector directly, so the change count rises
// and the remembered inside ids go too. Handlers registered with the three callbacks stay
// registered.
void VGamePlugInSceneManager::Reset()
{
    m_moverShadowChecks = 0;
    ClearEventBoxes();
    ClearEventPoints();
    m_spawnBoxes.clear();
    m_batchRequests.clear();
    m_lastTickPosition = hkvVec3();
    m_tickCount = 0;
    m_renderLoopLock = false;
    m_visibleLayerBitmask = -1;
    m_state = 0;
    // Only the pointers to the gates are dropped; the entities are not owned here. The target gate
    // goes with them so that it cannot outlast its entry.
    m_gates.clear();
    m_targetGate = nullptr;
    m_fakeHDREntities.clear();
    m_fakeHDRVisible = true;
    m_motionBlurEntities.clear();
    m_rimLightEntities.clear();
    m_criticalBlurShown = false;
    m_screenBlurKind = 0;
    m_screenBlurDuration = 0.0f;
    m_radialBlurTime = 0.0f;
    m_radialBlurShows = 0;
    m_cinematic = false;
    m_characterEffects.clear();
    m_bossDirection = false;
    m_bossDirectionMembers.clear();
    m_bossDirectionEffects.clear();
}

// Showing leaves the lists alone, so members may be added before or after it; hiding empties both,
// which also drops the references that kept the effects alive.
void VGamePlugInSceneManager::ShowBossDeathDirection(bool show)
{
    m_bossDirection = show;
    if (show) return;
    m_bossDirectionMembers.clear();
    m_bossDirectionEffects.clear();
}

void VGamePlugInSceneManager::AddBossDepthDirection(CMover* mover)
{
    // Stores the unique id instead of the pointer, so the list stays harmless when the mover is
    // destroyed first.
    if (mover) m_bossDirectionMembers.push_back(mover->GetUniqueID());
}

void VGamePlugInSceneManager::AddBossDepthDirection(VisParticleEffect_cl* effect)
{
    // Effects are held by smart pointer, so a listed effect stays alive until the directing ends
    // or the manager is reset.
    if (effect) m_bossDirectionEffects.emplace_back(effect);
}

// Appends a record of kind 0; a null mover records nothing. The last argument is ignored.
void VGamePlugInSceneManager::AddSkillQuarter(CMover* mover, float radius, float time, float fade, VColorRef colour,
                                              uint8_t flag, bool)
{
    if (mover) m_characterEffects.push_back({0, mover->GetUniqueID(), radius, time, fade, colour, flag});
}

void VGamePlugInSceneManager::MovementObject(CMover* mover, float a, float b, float c, VColorRef colour, uint8_t flag)
{
    if (mover) m_characterEffects.push_back({1, mover->GetUniqueID(), a, b, c, colour, flag});
}

void VGamePlugInSceneManager::AddPostProcessCustomRimLightingMover(CMover* mover, float width, float time,
                                                                   VColorRef colour, float)
{
    if (!mover) return;
    // Marks the mover itself besides recording the call, so the flag can be read without searching
    // the records.
    mover->m_bCustomRimLight = 1;
    m_characterEffects.push_back({2, mover->GetUniqueID(), width, time, 0.0f, colour, 0});
}

void VGamePlugInSceneManager::DeletePostProcessCustomRimLightingMover(CMover* mover)
{
    // The records are a log of calls: a removal is appended as kind 3 and the earlier kind 2 entry
    // stays.
    if (mover) m_characterEffects.push_back({3, mover->GetUniqueID(), 0.0f, 0.0f, 0.0f, VColorRef(), 0});
}

void VGamePlugInSceneManager::ShowCriticalShotedBlur(bool show, int32_t)
{
    m_criticalBlurShown = show;
}

void VGamePlugInSceneManager::ShowScreenBlur(int32_t kind, float duration)
{
    m_screenBlurKind = kind;
    m_screenBlurDuration = duration;
}

// Mode and fade time are replaced by each call, whereas the focused entities survive every mode
// except the ending one.
void VGamePlugInSceneManager::ShowScreenFocusing(int32_t mode, float fadeTime)
{
    m_screenFocusMode = mode;
    m_screenFocusFadeTime = fadeTime;
    if (mode == kScreenFocusEnd) m_screenFocus.clear();
}

void VGamePlugInSceneManager::AddScreenFocusing(const VisBaseEntity_cl* entity, float strength, VColorRef colour)
{
    // Duplicates are not merged: adding an entity twice gives two entries with its id.
    if (entity) m_screenFocus.push_back({entity->GetUniqueID(), strength, colour});
}

void VGamePlugInSceneManager::AddCollisionGate(VisBaseEntity_cl* gate, const hkvAlignedBBox& box)
{
    if (!gate) return;
    const auto found =
        std::find_if(m_gates.begin(), m_gates.end(), [gate](const auto& entry) { return entry.first == gate; });
    // A known gate keeps its place in the list and only its box changes, so no gate is tested
    // twice by CollisionGateEntity.
    if (found != m_gates.end())
        found->second = box;
    else
        m_gates.emplace_back(gate, box);
}

void VGamePlugInSceneManager::RemoveCollisionGate(VisBaseEntity_cl* gate)
{
    std::erase_if(m_gates, [gate](const auto& entry) { return entry.first == gate; });
    // The target is a plain pointer, so it must not outlive the gate's removal. The argument is
    // only compared here, never dereferenced.
    if (m_targetGate == gate) m_targetGate = nullptr;
}

// Tests each gate's box against the segment and keeps the hit with the smallest fraction of the
// way from the start. With hits at 0.6 and 0.25 the second gate is returned. hitPoint is written
// only on a hit and otherwise keeps the caller's value.
VisBaseEntity_cl* VGamePlugInSceneManager::CollisionGateEntity(const hkvVec3& from, const hkvVec3& to,
                                                               hkvVec3& hitPoint) const
{
    VisBaseEntity_cl* nearest = nullptr;
    // Starts beyond 1, the segment's end, so that a first hit right at the end point still counts.
    float nearestFraction = 2.0f;
    for (const auto& [gate, box] : m_gates)
    {
        float fraction = 0.0f;
        hkvVec3 point;
        if (!box.getLineSegmentIntersection(from, to, &fraction, &point)) continue;
        // On equal fractions the gate added earlier stays the answer.
        if (fraction >= nearestFraction) continue;
        nearest = gate;
        nearestFraction = fraction;
        hitPoint = point;
    }
    return nearest;
}

bool VGamePlugInSceneManager::CheckMoverVisibleLastFrame(const hkvVec3& from, const hkvVec3& to) const
{
    VisTraceLineInfo_t hit;
    return VisCollisionToolkit_cl::GetInstance().TraceLine(from, to, -1, hit);
}

bool VGamePlugInSceneManager::WasVisibleLastFrame(const VisBaseEntity_cl* entity) const
{
    // Visible means that at least one bit of the entity's visible mask is set; a null entity
    // counts as not visible.
    return entity && entity->GetVisibleBitmask() != 0;
}

void VGamePlugInSceneManager::CheckMoverShadow(const CMover* mover)
{
    if (mover) ++m_moverShadowChecks;
}

void VGamePlugInSceneManager::AddFakeHDREntity(VisBaseEntity_cl* entity)
{
    // The test keeps each entity in the list once, however often it is added.
    if (entity && !IsFakeHDREntity(entity)) m_fakeHDREntities.push_back(entity);
}

void VGamePlugInSceneManager::DeleteFakeHDREntity(VisBaseEntity_cl* entity)
{
    // Compares pointers only and does nothing for an entity that is not listed.
    std::erase(m_fakeHDREntities, entity);
}

bool VGamePlugInSceneManager::IsFakeHDREntity(const VisBaseEntity_cl* entity) const
{
    return std::find(m_fakeHDREntities.begin(), m_fakeHDREntities.end(), entity) != m_fakeHDREntities.end();
}

namespace
{
using EntityStrengths = std::vector<std::pair<VisBaseEntity_cl*, float>>;

// Shared by the motion blur and rim light lists; returns the list's end when the entity is not in
// it.
EntityStrengths::const_iterator FindEntity(const EntityStrengths& list, const VisBaseEntity_cl* entity)
{
    return std::find_if(list.begin(), list.end(), [entity](const auto& entry) { return entry.first == entity; });
}

void AddEntity(EntityStrengths& list, VisBaseEntity_cl* entity, float strength)
{
    if (!entity) return;
    // Removing the old entry first makes a repeated add replace the strength: adding 0.3 and then
    // 0.8 leaves one entry with 0.8, now at the end of the list.
    std::erase_if(list, [entity](const auto& entry) { return entry.first == entity; });
    list.emplace_back(entity, strength);
}

void DeleteEntity(EntityStrengths& list, const VisBaseEntity_cl* entity)
{
    std::erase_if(list, [entity](const auto& entry) { return entry.first == entity; });
}
} // namespace

// The fade time is accepted but not stored; only the strength can be read back.
void VGamePlugInSceneManager::AddMotionBlurEntity(VisBaseEntity_cl* entity, float strength, float)
{
    AddEntity(m_motionBlurEntities, entity, strength);
}

void VGamePlugInSceneManager::AddMotionBlurMover(CMover* mover)
{
    constexpr float kMoverBlurStrength = 1.0f;
    constexpr float kMoverBlurFadeTime = 0.5f;
    AddMotionBlurEntity(mover, kMoverBlurStrength, kMoverBlurFadeTime);
}

void VGamePlugInSceneManager::DeleteMotionBlurEntity(VisBaseEntity_cl* entity)
{
    DeleteEntity(m_motionBlurEntities, entity);
}

bool VGamePlugInSceneManager::IsMotionBlurEntity(const VisBaseEntity_cl* entity) const
{
    return FindEntity(m_motionBlurEntities, entity) != m_motionBlurEntities.end();
}

float VGamePlugInSceneManager::GetMotionBlurStrength(const VisBaseEntity_cl* entity) const
{
    const auto found = FindEntity(m_motionBlurEntities, entity);
    // An entity outside the list reads as 0, the same as one added with strength 0;
    // IsMotionBlurEntity tells the two apart.
    return found == m_motionBlurEntities.end() ? 0.0f : found->second;
}

void VGamePlugInSceneManager::AddRimLightEntity(VisBaseEntity_cl* entity, float strength)
{
    AddEntity(m_rimLightEntities, entity, strength);
}

void VGamePlugInSceneManager::DeleteRimLightEntity(VisBaseEntity_cl* entity)
{
    DeleteEntity(m_rimLightEntities, entity);
}

bool VGamePlugInSceneManager::IsRimLightEntity(const VisBaseEntity_cl* entity) const
{
    return FindEntity(m_rimLightEntities, entity) != m_rimLightEntities.end();
}

uint8_t VGamePlugInSceneManager::GenerateCItemType(uint8_t kind)
{
    return CEquipItem::ItemTableIDToItemType(kind);
}
