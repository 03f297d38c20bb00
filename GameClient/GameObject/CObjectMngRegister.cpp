// The object manager's filing of created objects and the creations that start from data: the monster the
// server announces in a monster-info record, the monster or NPC a script spawns from a spawn box, and the hit
// shapes a character reads from its hit-collision file.
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Monster/AiConstants.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
// Files created movers in one map per type and builds monsters, NPCs and hit shapes from data. For
// an announced monster, CreateMonsterFromInfo first asks the spawn box for an object key, creates
// the monster, writes the record onto it in ApplyMonsterInfo, and then sees to the chat message,
// target plate and map icon. SpawnFromSpawnBox is the shorter route for scripts and draws its own
// object ids. The maps that AppendEntity fills are the ones that PlayMotionOnSummons and
// ReloadAllActionTriggerFiles walk. The default part names are a separate table, loaded once per
// call and read by class id.
constexpr uint8_t kSupporterKind = 10;
constexpr float kSpawnBoxEffectRange = 10.0f;
constexpr uint8_t kSpawnKindMonster = 0;
constexpr uint8_t kSpawnKindNpc = 1;
constexpr uint8_t kSpawnYawMode = 2;
constexpr uint8_t kInfoYawMode = 0;
// The supporter's shown name "<monster>(<supporter>)" fits this many wide characters with its terminator.
constexpr size_t kSupporterNameCapacity = 128;
constexpr int32_t kSummonAutoWord = 6;
constexpr size_t kPartNameCapacity = 260;

// Where the monster-info record keeps the fields creation uses.
struct MonsterInfoFields
{
    uint32_t objectId;
    hkvVec3 position;
    float yaw;
    uint32_t tableId;
    int32_t stat1;
    int32_t sectorId;
    uint8_t level;
    // kNoObjectID here means that the monster has no summoner.
    uint32_t ownerId;
    int32_t spawnBoxId;
    uint16_t motion;
    uint8_t battlePose;
    float curSuperArmor;
    float maxSuperArmor;
    float timerValue;
};
MonsterInfoFields FieldsOf(const STMonsterInOutInfo& r)
{
    // The values are matched to the struct by position alone, so a field added or moved there must
    // be added or moved here too; two swapped fields of one type would still compile. The place
    // array holds x, y, z and then the yaw. The casts keep the bits of a negative id, so -1
    // becomes 4294967295.
    return {r.npc.objectId,
            hkvVec3(r.npc.place[0], r.npc.place[1], r.npc.place[2]),
            r.npc.place[3],
            static_cast<uint32_t>(r.npc.value),
            r.npc.values[0],
            r.npc.values[2],
            r.npc.byteValue,
            static_cast<uint32_t>(r.values[0]),
            r.values[1],
            static_cast<uint16_t>(r.values[2]),
            r.byteValue,
            r.floats[0],
            r.floats[1],
            r.lastValue};
}

// The summon of a party or force companion that holds a buff on the local player is announced in the chat,
// when the player has switched its auto words on.
void AnnounceCompanySummon(uint32_t ownerId, uint32_t summonId)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // A force id of 0 means no force, so a player in neither a party nor a force stops here.
    if (!me || (!CParty::GetInstance().IsParty() && CForceMgr::GetInstance().GetForceID() == 0)) return;
    // The player's own summons are not announced, nor are those of owners outside the party and
    // force.
    if (ownerId == me->GetID() || !CParty::IsPartyOrForceMember(ownerId)) return;
    const auto& slots = me->GetBuffSlots();
    // The caster compared is the summon itself, not its owner, so the buff must already be on the
    // local player when this runs. A slot not in use does not count, whatever caster id it still
    // carries.
    if (std::none_of(slots.begin(), slots.end(), [summonId](const tagBUFF_STATE& slot)
                     { return slot.IsUsed() && slot.casterId == summonId; }))
        return;
    COptionManager::GetInstance().SendAutoWordMessage(kSummonAutoWord);
}

// Monsters of kind 6 carry their marker and a target plate from the start, those of kind 8 the plate.
void ShowTargetPlates(CMonster& monster)
{
    constexpr int32_t kKind6Marker = 4;
    if (monster.IsKind6()) monster.UpdateHeadUpDisplay(kKind6Marker);
    // Kind 6 has its marker by now and goes on to the plate along with kind 8; other kinds leave
    // here. Without a head-up display no plate is made.
    if (!monster.IsKind6() && !monster.IsKind8()) return;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->CreateMonsterTarget(monster.GetID(), 1, 0);
}

} // namespace

// Sorts the entity by its dynamic type, and the first cast that succeeds decides the map. emplace
// keeps an entry that already exists under the id, so an id has to be freed before another object
// of that type is filed with it.
void CObjectMng::AppendEntity(uint32_t objectId, CMoverEx* entity)
{
    if (!entity) return;
    // The local player's character is held apart and raises no spawn event.
    if (entity == m_spMyPlayer.GetPtr())
    {
        AddToEntityOfAll(entity);
        return;
    }
    // Doubles as a flag: it stays null for the types that raise no spawn event.
    const char* event = nullptr;
    NoteFilingChange();
    if (auto* monster = dynamic_cast<CMonster*>(entity))
        m_mapMonster.emplace(objectId, monster), event = "OnSpawnMonster";
    else if (auto* npc = dynamic_cast<CNpc*>(entity))
    {
        m_mapNpc.emplace(objectId, npc);
        CNpc::NoteQuestMarkChange();
        event = "OnSpawnNpc";
    }
    else if (auto* player = dynamic_cast<CPlayer*>(entity))
        m_mapPlayer.emplace(objectId, player), event = "OnSpawnPlayer";
    else if (auto* summon = dynamic_cast<CAkashicObject*>(entity))
        m_mapAkashicObject.emplace(objectId, summon);
    else if (auto* stall = dynamic_cast<CPersonalShopObject*>(entity))
        m_mapPersonalShopObject.emplace(objectId, stall);
    else if (auto* display = dynamic_cast<CGachaEffectObject*>(entity))
        m_mapGachaEffectObject.emplace(objectId, display);
    else if (auto* interactive = dynamic_cast<CInteractiveObject*>(entity))
        m_mapInteractiveObject.emplace(objectId, interactive);
    else if (auto* item = dynamic_cast<CSocialItemObject*>(entity))
        m_mapSocialItemObject.emplace(objectId, item);
    // Akashic objects, shops, gacha displays, interactive objects and social items end here: they
    // are in their own map, but neither the script nor AddToEntityOfAll gets them.
    if (!event) return;
    // The script is called after the map entry is made but before AddToEntityOfAll, so a handler
    // can't yet count on the latter.
    RaiseSpawnEvent(event, objectId, entity);
    AddToEntityOfAll(entity);
}

// The scene script hears of every player, monster and NPC once it is filed, with the id as it is (the ids
// that scripts create start above 2^31).
void CObjectMng::RaiseSpawnEvent(const char* function, uint32_t objectId, CMoverEx* entity) const
{
    IVScriptManager* scripts = Vision::GetScriptManager();
    VScriptInstance* scene = scripts ? scripts->GetSceneScript() : nullptr;
    // A scene without a script is normal, and the event is then dropped silently.
    if (!scene) return;
    // The string "io" describes the arguments in order, an integer and an object, and must change
    // along with the list.
    scene->ExecuteFunctionArg(function, "io", {objectId, static_cast<VTypedObject*>(entity)});
}

// The spawn box of the record lends its object key; one close to the monster also plays its creation effect.
void CObjectMng::ApplySpawnBox(const STMonsterInOutInfo& record, std::string& objectKey) const
{
    const MonsterInfoFields r = FieldsOf(record);
    // An id of 0 or below means that the monster came from no spawn box; objectKey then keeps what
    // the caller put in it.
    if (r.spawnBoxId <= 0) return;
    const VMonsterSpawnBox* box = VGamePlugInSceneManager::GetInstance().SearchMonsterSpawnBoxID(r.spawnBoxId);
    if (!box) return;
    // Set before the distance test, so that a distant box still lends its key.
    objectKey = box->GetMonsterObjectKey();
    // The limit itself counts as too far: a monster offset by (6, 8, 0) is exactly 10 away and
    // gets no effect, while (6, 7, 0) is about 9.2 away and does. The box's map icon depends on
    // the same test.
    if ((box->GetPosition() - r.position).getLength() >= kSpawnBoxEffectRange) return;
    CMapDataManager::GetInstance().AddMapIcon(*box);
    CreateParticleEffect(box->GetCreationEffectFileName(), box->GetPosition(), hkvVec3());
}

CMonster* CObjectMng::CreateMonsterFromInfo(const STMonsterInOutInfo& record)
{
    std::string objectKey;
    // Has to come before CreateMonster, which takes the object key as an argument.
    ApplySpawnBox(record, objectKey);
    const MonsterInfoFields r = FieldsOf(record);
    // An empty key is passed as null, the same value SpawnFromSpawnBox passes for a monster
    // without a key.
    CMonster* monster =
        CreateMonster(r.position, r.objectId, r.tableId, nullptr, objectKey.empty() ? nullptr : objectKey.c_str());
    if (!monster) return nullptr;
    ApplyMonsterInfo(*monster, record);
    // The owner must be known to the manager as well as named in the record; a summon whose owner
    // is not present is not announced.
    if (r.ownerId != kNoObjectID && GetMoverObject(r.ownerId)) AnnounceCompanySummon(r.ownerId, r.objectId);
    ShowTargetPlates(*monster);
    // A supporter gets its icon from the supporters' list.
    if (monster->GetMonsterKind() != kSupporterKind) CMapDataManager::GetInstance().AddMapIcon(*monster);
    return monster;
}

// Writes the record onto a monster that already exists. The order matters in places: the
// supporter's data must settle the level before SetLevel, and the stats must be in before the
// attack speed is read from them.
void CObjectMng::ApplyMonsterInfo(CMonster& monster, const STMonsterInOutInfo& record)
{
    const MonsterInfoFields r = FieldsOf(record);
    // The record's level stands unless the monster is a supporter found among the summoned
    // helpers, whose own level then replaces it.
    uint8_t level = r.level;
    if (monster.GetMonsterKind() == kSupporterKind)
        if (const auto* helper = CHelperDatacontroller::GetInstance().FindSummonedHelper(r.objectId))
        {
            char16_t name[kSupporterNameCapacity] = {};
            const std::u16string own = OS::Utf8ToUtf16(monster.GetName());
            // A monster named "Wolf" with the helper "Ann" is shown as "Wolf(Ann)".
            OS::FormatWideTo(name, kSupporterNameCapacity, u"%s(%s)", own.c_str(), helper->name.c_str());
            monster.SetNameW(name);
            level = helper->level;
            if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->CreateMonsterTarget(monster.GetID(), 1, 0);
            CParty::GetInstance().AddHelperMember(monster);
            // Refreshed after the helper has joined, so that the party display includes it.
            CParty::GetInstance().RefreshPartyUI();
        }
    monster.SetLevel(level);
    monster.m_iStat1 = r.stat1;
    monster.SetDestYawMode(r.yaw, kInfoYawMode);
    monster.Stance().SetBattlePose(r.battlePose);
    monster.SetSectorID(r.sectorId);
    monster.SetMaxSuperArmorGage(r.maxSuperArmor);
    monster.SetCurSuperArmorGage(r.curSuperArmor);
    monster.ChangeMotion(static_cast<MotionType>(r.motion), 1, 1);
    monster.m_fTimerValue = r.timerValue;
    // If the owner is not present, this function sets neither the owner id nor the target. The
    // target is copied once, as it is now, and does not follow later changes by the owner.
    if (r.ownerId != kNoObjectID)
        if (CMover* owner = GetMoverObject(r.ownerId))
        {
            monster.Summons().SetOwnerID(r.ownerId);
            monster.SetTargetID(owner->GetTargetID());
            // A summon takes over its summoner's target and goes into battle at once.
            if (monster.HasAi()) monster.ChangeAiState(FSMSTATES_SELECT_ACTION);
        }
    for (const STHelperStatInfo& stat : record.stats)
    {
        // An index from the server outside the 77 stats would write past them.
        if (stat.kind >= CharacterStats::kCount)
        {
            CDebugLog::GetInstance()->ShowLog(0, "CreateMonsterFromInfo>> Wrong stat index(%d) of %d", stat.kind,
                                              static_cast<int32_t>(r.objectId));
            // Only the bad entry is dropped; the stats after it are still applied.
            continue;
        }
        monster.Stats().Set(stat.kind, stat.value);
    }
    // Read after the loop, because the rate comes from the stats just written. A rate of 0 leaves
    // the animation speed alone instead of stopping the animation.
    if (const float rate = monster.Stats().GetAttackSpeedRate(); rate != 0.0f) monster.SetAnimSpeed(rate);
}

CMoverEx* CObjectMng::SpawnFromSpawnBox(uint8_t kind, int32_t tableId, const hkvVec3& position, float yaw,
                                        int32_t waypoint, int32_t sectorId)
{
    // Checked before an id is drawn, so a refused call uses none up. A creation that fails later
    // does use one.
    if (tableId <= 0 || (kind != kSpawnKindMonster && kind != kSpawnKindNpc)) return nullptr;
    const uint32_t objectId = static_cast<uint32_t>(CMover::m_sCreateMonsterID++);
    if (kind == kSpawnKindNpc)
    {
        // NPCs take no waypoint; the argument matters for monsters only.
        CNpc* npc = CreateNpc(position, objectId, static_cast<uint32_t>(tableId), nullptr);
        if (!npc) return nullptr;
        npc->SetDestYawMode(yaw, kSpawnYawMode);
        npc->SetSectorID(sectorId);
        return npc;
    }
    CMonster* monster = CreateMonster(position, objectId, static_cast<uint32_t>(tableId), nullptr, nullptr);
    if (!monster) return nullptr;
    monster->SetDestYawMode(yaw, kSpawnYawMode);
    // A waypoint of 0 or below means none, and the monster's waypoint is then left as created.
    if (waypoint > 0) monster->SetWaypointID(waypoint);
    monster->SetSectorID(sectorId);
    return monster;
}

// Returns false only when there is no file name, the file can't be loaded or it has no root
// element. A file without a single shape still counts as loaded.
bool CObjectMng::LoadHitCollisionData(CMover& mover, const char* fileName)
{
    TiXmlDocument document;
    if (!fileName || !document.LoadFile(fileName, &Vision::File)) return false;
    const TiXmlElement* root = document.RootElement();
    if (!root) return false;
    const TiXmlElement* element = root->FirstChildElement();
    // The cylinder is recognised only as the first child of the root. The null test covers a root
    // without children, for which the loop below does not run either.
    if (element && std::string_view(element->Value()) == "HitCollisionCylinder")
    {
        float radius = 0.0f, height = 0.0f;
        // Both sizes must be present and above 0. If not, the mover keeps the cylinder it had, and
        // the spheres are read all the same.
        if (element->QueryFloatAttribute("CylinderRadius", &radius) == TIXML_SUCCESS &&
            element->QueryFloatAttribute("CylinderHeight", &height) == TIXML_SUCCESS && radius > 0.0f && height > 0.0f)
            mover.SetHitCylinder(radius, height);
        // Steps past the cylinder so that it is not read as a sphere: a cylinder followed by two
        // HitCollisionData elements gives one SetHitCylinder call and two registered spheres.
        element = element->NextSiblingElement("HitCollisionData");
    }
    for (; element; element = element->NextSiblingElement("HitCollisionData"))
    {
        // A sphere without its radius or its parts takes 0 for them, as for a missing offset.
        float radius = 0.0f;
        // The query calls leave their target untouched when the attribute is missing, so this
        // starting value is what gets registered.
        int parts = 0;
        hkvVec3 offset;
        element->QueryFloatAttribute("Radius", &radius);
        element->QueryIntAttribute("HitParts", &parts);
        element->QueryFloatAttribute("BoneX", &offset.x);
        element->QueryFloatAttribute("BoneY", &offset.y);
        element->QueryFloatAttribute("BoneZ", &offset.z);
        // Attribute returns null when the name is missing, which is why an empty string stands in
        // for it below.
        const char* bone = element->Attribute("BoneName");
        mover.RegisterHitCollision(bone ? bone : "", radius, parts, offset);
    }
    return true;
}

void CObjectMng::PlayMotionOnSummons(uint32_t tableId, uint32_t ownerId, const char* name, bool keepLife)
{
    const std::string animation = name ? name : "";
    for (const auto& [id, monster] : m_mapMonster)
    {
        // Both must match, so other summons of the same owner and the same monsters of other
        // owners are left alone.
        if (static_cast<uint32_t>(monster->GetTableID()) != tableId || monster->Summons().GetOwnerID() != ownerId)
            continue;
        monster->ForcedComponentParticleVisible(false);
        monster->EndUpperBodyAction();
        monster->PlaySequenceByName(animation, 1);
        // Must follow PlaySequenceByName, because the length is that of the sequence now playing.
        // Without keepLife, a motion of 2.5 seconds sets the summon's life to 2.5, in place of
        // whatever was left of it.
        if (!keepLife) monster->m_summon.life = monster->GetCurrentSequenceLength();
    }
}

void CObjectMng::ReloadAllActionTriggerFiles()
{
    // Movers without the trigger component are passed over.
    const auto reload = [](CMover& mover)
    {
        if (auto* triggers = mover.GetComponentOfType<AnimationTriggerDetectorComponent>())
            triggers->SetVariable("OnReload", "True");
    };
    // The local player alone has its animations set up again.
    if (CPlayer* character = GetMyPlayer())
    {
        // The local character is held outside m_mapPlayer, so the loops below would miss it.
        reload(*character);
        character->EquipmentModels().ReloadAnimations();
    }
    for (const auto& [id, player] : m_mapPlayer)
        reload(*player);
    for (const auto& [id, monster] : m_mapMonster)
        reload(*monster);
    for (const auto& [id, npc] : m_mapNpc)
        reload(*npc);
}

void CObjectMng::LoadDefaultPartNames()
{
    // Emptied first, so that a class that is closed, or has no rows, ends up with an empty name
    // and not one from an earlier load.
    m_szDefaultPartName = {};
    CGeneral* general = CGeneral::GetInstance();
    if (!general) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    // Starts at 1 and so leaves slot 0 empty, which GetDefaultPartName relies on for its fallback.
    for (uint8_t classId = 1; classId < m_szDefaultPartName.size(); ++classId)
    {
        if (!general->IsClassOpen(classId)) continue;
        // Character rows are keyed by class id times 1000, so class 3 reads row 3000. The key is
        // 16 bits wide, which holds class ids up to 65.
        const tb_Character_Info* row = tables->FindCharacterInfo(static_cast<uint16_t>(classId * 1000));
        if (!row) continue;
        const tb_Character_Parts* part = tables->FindCharacterParts(static_cast<uint16_t>(row->defaultParts[0]));
        // The first default part has priority; the row's partsId is tried only when that part has
        // no row. If neither is found, the name stays empty.
        if (!part) part = tables->FindCharacterParts(static_cast<uint16_t>(row->partsId));
        // The name keeps within its buffer of 260 characters with the terminator.
        if (part)
            m_szDefaultPartName[classId] = WideToStdString(part->modelFile.c_str()).substr(0, kPartNameCapacity - 1);
    }
}

const std::string& CObjectMng::GetDefaultPartName(uint8_t classId) const
{
    // A class id beyond the table falls back to slot 0, which is empty. The result refers to the
    // member itself, so its text changes with the next LoadDefaultPartNames.
    return m_szDefaultPartName[classId < m_szDefaultPartName.size() ? classId : 0];
}
