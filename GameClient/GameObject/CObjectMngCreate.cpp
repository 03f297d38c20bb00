// The object manager's creation of characters from their table rows: players, monsters and NPCs, the
// despawn lists that refuse a table id, the monsters that turn into other monsters, the records of objects
// announced but not created yet and the social actions that wait for their player.
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/IBossSectorHost.h"
#include "GameClient/GameObject/IMonsterQuestHost.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VDestructionComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
// Added to the class's normal row id to reach the row the character screens use, so each class
// needs a second row 100 ids above its first.
constexpr int32_t kOutGameRowOffset = 100;
// Monsters of this kind load their AI script and run under local control on any client, not just a
// configured test client.
constexpr uint8_t kKindLocalAi = 9;
// Bit of a monster row's flags that makes CreateMonster force the far clip distance.
constexpr uint8_t kDisplayFarClip = 0x20;
// The four mesh categories are separate single bits (2, 4, 8, 16), so a new one should take an
// unused bit.
constexpr int32_t kMeshCategoryLocalPlayer = 2;
constexpr int32_t kMeshCategoryPlayer = 4;
constexpr int32_t kMeshCategoryNpc = 8;
constexpr int32_t kMeshCategoryMonster = 16;
// In this maze kind players share one layer but are split into groups by side; in the next kind
// all of them get the same group.
constexpr int32_t kMazeKindPartyLayer = 5;
constexpr int32_t kMazeKindSharedLayer = 6;
constexpr int32_t kMazeLayer = 16;
constexpr int32_t kWorldLayer = 15;
constexpr int32_t kOwnGroup = 1;
// Another player's capsule outside the mazes belongs to the world's subsystem and does not collide with it.
constexpr int32_t kWorldSubsystem = 1;
constexpr int32_t kStrangerGroup = 2;
// Wide names of monsters and NPCs are kept in buffers of this many characters with their terminator.
constexpr size_t kNameCapacity = 32;
// The characters' collision layer in the physics: aimed rays (a bullet, the target marking) meet the capsules
// on it, while the movement, follow and camera casts filter it out.
constexpr uint32_t kCharacterColliderBits = 0x02u;
// Monster kinds that receive a destruction component when they are created.
constexpr uint8_t kDestructibleKinds[] = {1, 2, 7};
constexpr float kDefaultBreakLoopTime = 5.0f;
// No monster row carries a loop flag for the break, so a break does not loop.
constexpr uint8_t kNoBreakLoop = 0;
constexpr float kOtherPlayerGroundSearch = 250.0f;
// Nine low bits set, one for each member field to be redrawn.
constexpr uint32_t kAllMemberFields = 0x1ff;
constexpr uint8_t kSoulMetryKind = 1;
// Shared by every manager, as the quests speak for the whole world.
IMonsterQuestHost* g_monsterQuestHost = nullptr;

// A soul-metry object is named by the first soul-metry row that lists its interaction, "nameless" without one.
std::u16string SoulMetryName(uint32_t interactionId)
{
    // Walks the whole table row by row, so the cost grows with the table; it runs once for each
    // soul-metry object created.
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const tb_soul_metry& row : tables->GetTable<tb_soul_metry>())
        for (size_t pair = 0; pair < row.partIds.size(); ++pair)
            if (row.partIds[pair] == interactionId)
            {
                // partIds and f15_19 run in parallel: a match at index 2 of partIds takes its text
                // from index 2 of f15_19. The first match decides, so a match whose text row is
                // missing gives "nameless" and later rows are not tried.
                const tb_soul_metry_string* text = tables->FindSoulMetryString(row.f15_19[pair]);
                return text ? std::u16string(text->text.c_str()) : u"nameless";
            }
    return u"nameless";
}

// A test client by the configuration, when there is one.
bool IsConfiguredTestClient()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general && general->m_iTestClient != 0;
}

// The effect file and the action-data file of a resource name for the current action-data set.
CharacterFiles FilesFor(const std::string& resource, int32_t set)
{
    // Set 1 takes the district files and set 0 the lobby files; any other value, such as the -1
    // passed for monsters, NPCs and the character screens, takes the files without a suffix.
    const char* suffix = set == 1 ? "_District" : set == 0 ? "_Lobby" : "";
    // Resource "Wolf" with set 1 gives "FXs\Wolf_District.XML" and
    // "Character\ActionData\Wolf_District". The action-data name carries no extension here, while
    // the callers build the hit-collision path themselves with ".xml" and without a suffix.
    return {OS::Format("FXs\\%s%s.XML", resource.c_str(), suffix),
            OS::Format("Character\\ActionData\\%s%s", resource.c_str(), suffix)};
}

// Converts a name through a fixed buffer of 32 characters, which leaves room for 31 and the
// terminator. The buffer starts zeroed, so an empty name comes back as an empty string.
std::u16string BoundedWideName(const std::string& name)
{
    char16_t wide[kNameCapacity] = {};
    MultiByteToWide(wide, kNameCapacity, name.c_str());
    return wide;
}

// Finds the first record whose id matches, or the list's end. The id is read through idOf because
// player and monster records keep it in different fields, which lets both lists share this search.
template <class List> auto FindPending(List& list, uint32_t objectId, auto idOf)
{
    return std::find_if(list.begin(), list.end(), [&](const auto& record) { return idOf(record) == objectId; });
}
} // namespace

// ---- creation through the engine ----

bool CObjectMng::IsDespawned(const std::list<uint32_t>& list, uint32_t tableId) const
{
    // A linear search, run at the start of every monster and NPC creation, so the lists are meant
    // to stay short.
    return std::find(list.begin(), list.end(), tableId) != list.end();
}

CMover* CObjectMng::CreateMoverEntity(const char* className, const hkvVec3& position, uint32_t objectId)
{
    // The cast gives null both when the engine returns no entity and when the class made is not a
    // CMover, so one test covers both cases.
    auto* object = dynamic_cast<CMover*>(Vision::Game.CreateEntity(className, position));
    if (!object)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateWorldEntity>> Cannot create %s(%u)", className, objectId);
        return nullptr;
    }
    // The id is set here, but the object is not yet in the manager's maps. The callers do that
    // with AppendEntity once they are ready for lookups to find it.
    object->SetID(objectId);
    return object;
}

// ---- players ----

// A member of the local player's party, or of its force while one is active.
bool CObjectMng::IsOwnSide(uint32_t objectId) const
{
    // The party is asked first, so a party member counts as own side whether or not a force
    // exists. A force id of 0 means that no force is active.
    const CParty& party = CParty::GetInstance();
    if (party.IsParty() && party.IsPartyMember(objectId, GetMyPlayerID())) return true;
    const CForceMgr& force = CForceMgr::GetInstance();
    return force.GetForceID() != 0 && force.FindMember(objectId);
}

// A new party member shows in the party display; another player of the force on the map, and the local player
// gives the force its own place to see the members from; a force member is drawn anew in the force window.
void CObjectMng::ShowNewMember(const CPlayer& player, bool localPlayer) const
{
    CParty& party = CParty::GetInstance();
    if (party.IsParty() && party.IsPartyMember(player.GetID(), GetMyPlayerID())) party.RefreshPartyUI();
    CForceMgr& force = CForceMgr::GetInstance();
    // Runs for the local player even without a force, because it stands before the test that
    // returns early.
    if (localPlayer) force.UpdateMyLocation();
    if (force.GetForceID() == 0 || !force.FindMember(player.GetID())) return;
    if (!localPlayer) CMapDataManager::GetInstance().AddMapIcon(player);
    // The force window draws every field of the member again.
    force.AddMemberFlags(player.GetID(), kAllMemberFields);
}

// Makes a player in the game world, or moves the one that already has this id and returns it with
// nothing else changed. A new player is registered first, then given its table data, components,
// physics, collision layer, motion and display. The last parameter is not used.
VSmartPtr<CPlayer> CObjectMng::CreatePlayer(const hkvVec3& position, const char* name, uint8_t classId,
                                            uint32_t objectId, bool localPlayer, int32_t)
{
    if (CPlayer* existing = GetPlayer(objectId))
    {
        existing->SetPosition(position);
        return existing;
    }
    // The class is checked before anything is destroyed or made, so a wrong class returns null and
    // leaves the current local player in place.
    if (classId < tb_Character_Info::kFirstClass || classId > tb_Character_Info::kLastClass)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Wrong class info.(%d)", classId);
        return nullptr;
    }
    // A null name is treated as an empty one.
    char16_t wideName[64] = {};
    MultiByteToWide(wideName, name ? name : "");
    // There is one local player at a time: the previous one goes before its successor is made and
    // registered.
    if (localPlayer) DestroyMyPlayer();
    VSmartPtr<CPlayer> player = MakePlayerEntity(position, wideName, classId, objectId, localPlayer);
    // Registered before the table row is looked up, so a player without a row is still returned
    // and can still be found by id, but it has none of the components, physics or display set up
    // below.
    AppendEntity(objectId, player.GetPtr());
    const int32_t rowId = classId * tb_Character_Info::kClassRowStep;
    const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(rowId));
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "TB_CHARACTER_INFO not found!! (%d)", rowId);
        return player;
    }
    player->SetCharacterInfo(row);
    player->SetNation(row->nation);
    const std::string resourceName = WideToStdString(row->resourceName.c_str());
    // Unlike monsters and NPCs, players follow the current action-data set, so their effect and
    // action-data files differ between the lobby, the district and elsewhere.
    const CharacterFiles files = FilesFor(resourceName, g_nActionDataSet);
    AddCharacterComponents(*player, files);
    // The detector is used without a null test, so AddCharacterComponents has to attach it before
    // this line.
    player->GetComponentOfType<AnimationTriggerDetectorComponent>()->LoadJumpData(kPlayerJumpData);
    player->LoadDefaultItems();
    // Other players have base slots 1 to 6 hidden once the default items are loaded; the local
    // player keeps them shown.
    if (!localPlayer)
        for (int32_t slot = 1; slot <= 6; ++slot)
            player->ShowBaseItem(slot, false);
    player->SetupPhysicsAndBound(row->boundRadius, row->boundHeight, 1.0f);
    player->RegisterPhysicsCollider(kCharacterColliderBits);
    player->CalcAbility();
    // The layer decides who blocks whom. In maze kind 5 a party or force member gets layer 16,
    // group 1 and a stranger layer 16, group 2; in kind 6 every other player gets layer 16, group
    // 1; anywhere else it is layer 15, group 1. The local player's layer is changed here in kind 5
    // alone and is otherwise left as it was.
    const int32_t mazeKind = GameWorldManager::GetInstance().GetCurrentMazeType();
    if (localPlayer)
    {
        if (mazeKind == kMazeKindPartyLayer) player->SetCollisionLayer(kMazeLayer, kOwnGroup);
    }
    else if (mazeKind == kMazeKindPartyLayer)
    {
        player->SetCollisionLayer(kMazeLayer, IsOwnSide(objectId) ? kOwnGroup : kStrangerGroup);
    }
    else if (mazeKind == kMazeKindSharedLayer)
        player->SetCollisionLayer(kMazeLayer, kOwnGroup);
    else
    {
        player->SetCollisionLayer(kWorldLayer, kOwnGroup);
        // The controller needs the subsystem values as well as the layer and group. A player may
        // have no controller, hence the test.
        if (vHavokCharacterController* controller = player->GetPhysicsControl())
            controller->SetCollisionInfo(kWorldLayer, kOwnGroup, kWorldSubsystem, kWorldSubsystem);
    }
    player->SetCollisionEnable(1);
    player->SetLightInfluenceBitMask(1);
    player->SetResourceIndex(0);
    player->ChangeMotion(eMotion_Stand, 0, 0);
    player->EquipmentModels().SyncEquipAnimation();
    // Always the file without a suffix, whatever action-data set chose the files above.
    LoadHitCollisionData(*player, OS::Format("Character\\ActionData\\%s.xml", resourceName.c_str()).c_str());
    // The key follows the local control flag of the player itself, not the localPlayer argument.
    if (player->Identity().IsLocalControl()) player->SetObjectKey("MyPlayer");
    // In the world another player stands on the ground under where the server put it.
    hkvVec3 placed = position;
    // Without a presentation host, or while another panel is current, the player stays at exactly
    // the position passed in.
    const IObjectPresentationHost* host = IObjectPresentationHost::Get();
    if (!localPlayer && host && host->IsWorldPanelCurrent())
        player->GetHeight(placed, kOtherPlayerGroundSearch, nullptr, 0);
    // Uses the adjusted copy; position itself keeps the server's value.
    player->SetLocationPos(placed);
    player->m_iMeshCategory = localPlayer ? kMeshCategoryLocalPlayer : kMeshCategoryPlayer;
    ApplyShadowOption(*player);
    InitParticles(*player);
    // Comes after AppendEntity, so party, force and map code that looks the player up by id can
    // already find it.
    ShowNewMember(*player, localPlayer);
    // Sent once for each newly made player that has a row, local or not. A repeated create for an
    // existing id returned at the top and sends nothing.
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(
        static_cast<int32_t>(objectId));
    return player;
}

// A player of the character screens and previews: plain files, base parts hidden, nothing of the world.
CPlayer* CObjectMng::CreateOutGamePlayer(const hkvVec3& position, const char16_t* name, uint8_t classId,
                                         uint32_t objectId)
{
    // An id already in use is moved and returned before the class is checked, so the class and
    // name passed with it are ignored.
    if (CPlayer* existing = GetPlayer(objectId))
    {
        existing->SetPosition(position);
        return existing;
    }
    if (classId < tb_Character_Info::kFirstClass || classId > tb_Character_Info::kLastClass)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateOutGamePlayer : Wrong class info.(%d)", classId);
        return nullptr;
    }
    VSmartPtr<CPlayer> player = MakePlayerEntity(position, name ? name : u"", classId, objectId);
    // As in CreatePlayer, a player whose row is missing below stays registered and is returned
    // without components or physics.
    AppendEntity(objectId, player.GetPtr());
    // The same class arithmetic as in the game world, shifted by 100 to the row for the character
    // screens.
    const int32_t rowId = classId * tb_Character_Info::kClassRowStep + kOutGameRowOffset;
    const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(rowId));
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateOutGamePlayer : TB_CHARACTER_INFO not found!! (%d)", rowId);
        return player.GetPtr();
    }
    player->SetNation(row->nation);
    const std::string resourceName = WideToStdString(row->resourceName.c_str());
    // The -1 matches neither named set, so the files have no suffix whatever g_nActionDataSet
    // holds.
    const CharacterFiles files = FilesFor(resourceName, -1);
    // The two components are added directly, without the jump data a player in the world gets. The
    // effects component is attached before InitParticles runs.
    player->AddComponent(new VCharacterParticleComponent(files.effects.c_str()));
    InitParticles(*player);
    player->AddComponent(new AnimationTriggerDetectorComponent(files.actionData.c_str()));
    for (int32_t slot = 1; slot <= 6; ++slot)
        player->ShowBaseItem(slot, false);
    player->SetupPhysicsAndBound(row->boundRadius, row->boundHeight, 1.0f);
    player->SetCollisionEnable(1);
    player->SetLightInfluenceBitMask(1);
    player->ChangeMotion(eMotion_Stand, 0, 0);
    LoadHitCollisionData(*player, OS::Format("Character\\ActionData\\%s.xml", resourceName.c_str()).c_str());
    player->m_iMeshCategory = kMeshCategoryPlayer;
    ApplyShadowOption(*player);
    // The smart pointer ends with this function, so the caller gets a plain pointer and holds no
    // reference of its own.
    return player.GetPtr();
}

// ---- monsters ----

void CObjectMng::AddDespawnMonster(uint32_t tableId)
{
    // Each table id is kept once. The entry stops later CreateMonster calls for that id; a monster
    // already standing is not removed here.
    if (!IsDespawned(m_listDespawnMonster, tableId)) m_listDespawnMonster.push_back(tableId);
}

// NPC ids have a list of their own, so an NPC and a monster with the same table id are refused
// independently.
void CObjectMng::AddDespawnNpc(uint32_t tableId)
{
    if (!IsDespawned(m_listDespawnNpc, tableId)) m_listDespawnNpc.push_back(tableId);
}

// Without a break-table record the break loops 5 s; the defence stays off for the break's start and end
// motions and the loop between them.
void CObjectMng::SetBreakTimes(CMonster& monster)
{
    // Sums the start and end motions in the battle stance. With a start of 0.8 s and an end of 1.2
    // s the sum is 2.0, and the defence stays off for 2.0 + 5.0 = 7.0 s.
    float motions = 0.0f;
    for (const MotionType motion : {eMotion_SABreakStart, eMotion_SABreakEnd})
        motions += monster.GetAnimLength(monster.GetAnimIndex(motion, 0, CharacterStance::kBattleStance));
    monster.SuperArmorBreak().Configure(kNoBreakLoop, kDefaultBreakLoopTime, motions + kDefaultBreakLoopTime);
}

void CObjectMng::ApplyShadowOption(VisBaseEntity_cl& entity)
{
    // Does nothing while no presentation host is set, so entities can be created without one.
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->ApplyShadowOption(entity);
}

// A monster with a rim-light row is lit by it for as long as it lives.
void CObjectMng::AddRimLight(CMonster& monster, uint32_t rimLightId)
{
    // 365 days in seconds: the effect takes a duration, and this one outlasts any session.
    constexpr float kOneYear = 31536000.0f;
    // An id of 0 means no rim light and is not looked up; an unknown id is passed over without a
    // log line.
    if (rimLightId == 0) return;
    const tb_Monster_RimLight* row = GameTableManager::GetInstance()->FindMonsterRimLight(rimLightId);
    if (!row) return;
    // The row stores blue first while VColorRef takes red first, so the parts are swapped: a row
    // of {10, 20, 30} becomes red 30, green 20, blue 10 with full alpha.
    const auto& [blue, green, red] = row->color;
    VGamePlugInSceneManager::GetInstance().AddPostProcessCustomRimLightingMover(
        &monster, kOneYear, row->parameter, VColorRef(red, green, blue, 255), 0.0f);
}

void CObjectMng::SetMonsterQuestHost(IMonsterQuestHost* host)
{
    // A plain pointer is kept and nothing is owned, so the host has to clear it with null before
    // it goes away. With null, new monsters get no quest mark.
    g_monsterQuestHost = host;
}

// Makes a monster from its table row and returns null when it is refused. The row and parts are
// checked before an entity exists, and the monster is registered only after its AI has loaded, so
// no lookup by id can find a half-made one.
CMonster* CObjectMng::CreateMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, const char* name,
                                    const char* objectKey)
{
    // Stands before the search for an existing object, so a listed table id gives null even when a
    // monster with this object id is already there.
    if (IsDespawned(m_listDespawnMonster, tableId)) return nullptr;
    // An existing id is moved and returned as it is, even if tableId names another kind of
    // monster. To change the kind, the old monster must be destroyed first, as
    // ProcessMonsterChanges does.
    if (CMonster* existing = GetMonster(objectId))
    {
        existing->SetPosition(position);
        return existing;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Monster* row = tables->FindMonster(tableId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateMonster>> Wrong table ID(%d)", static_cast<int32_t>(tableId));
        return nullptr;
    }
    const std::string resourceName = WideToStdString(row->actionDataName.c_str());
    // Checks just the first default part, the least a monster needs to be made at all.
    if (!tables->FindMonsterParts(row->defaultPartIds[0]))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateMonster>> Wrong monter parts table ID(%d / %d)",
                                          static_cast<int32_t>(tableId), static_cast<int32_t>(row->defaultPartIds[0]));
        return nullptr;
    }
    // Only a null name is replaced by the script name; an empty string passed in stays empty.
    // CreateNpc replaces both.
    std::string shownName = name ? name : "";
    if (!name)
        if (const tb_Monster_script* script = tables->FindMonsterScript(row->nameScriptId))
            shownName = WideToStdString(script->name.c_str());
    // A row of the defensive weapon kind gets the derived engine class, but is handled through
    // CMonster from here on.
    CMonster* monster = CreateWorldEntity<CMonster>(
        row->kind == CMonster::kKindDefensiveWeapon ? "CDefensiveWeaponObject" : "CMonster", position, objectId);
    if (!monster) return nullptr;
    // The reference held here lets a refused monster go again with nothing left behind.
    VSmartPtr<CMonster> hold = monster;
    // The object info gets the whole name, while the wide name set next is bounded by its
    // 32-character buffer.
    monster->InitialObjectInfo(objectId, static_cast<int32_t>(tableId), shownName.c_str());
    monster->SetNameW(BoundedWideName(shownName).c_str());
    AddCharacterComponents(*monster, FilesFor(resourceName, -1));
    monster->InitFromTable(row);
    monster->LoadDefaultItems();
    // Monsters take their scale from the row, where players and NPCs pass 1.0.
    monster->SetupPhysicsAndBound(row->boundRadius, row->boundHeight, row->scale);
    monster->SetupCollision();
    monster->RegisterPhysicsCollider(kCharacterColliderBits);
    monster->SetCollisionEnable(1);
    if (objectKey) monster->SetObjectKey(objectKey);
    monster->SetWeightRank(row->weightRank);
    if (std::find(std::begin(kDestructibleKinds), std::end(kDestructibleKinds), row->kind) !=
        std::end(kDestructibleKinds))
        monster->AddComponent(new VDestructionComponent(0));
    LoadHitCollisionData(*monster, OS::Format("Character\\ActionData\\%s.xml", resourceName.c_str()).c_str());
    monster->SetLightInfluenceBitMask(1);
    monster->SetResourceIndex(static_cast<int32_t>(tableId));
    monster->PlaySpawnMotion();
    const std::string aiScriptName = WideToStdString(row->aiScriptName.c_str());
    // The script name must be longer than one character, so a single placeholder character in the
    // table counts as no script. Other monsters skip this block and do not get local control here.
    if ((IsConfiguredTestClient() || row->kind == kKindLocalAi) && aiScriptName.size() > 1)
    {
        if (!monster->LoadAiScript(OS::Format(CMonster::kAiScriptPath, aiScriptName.c_str()).c_str()))
        {
            // Nothing of a monster whose AI does not load stays in the engine.
            CDebugLog::GetInstance()->ShowLog(0, "CreateMonster>> AI script failed(%s) of %d", aiScriptName.c_str(),
                                              static_cast<int32_t>(tableId));
            // The monster is not in the maps yet, so there is no entry to undo. The smart pointer
            // above keeps the object alive through the removal until the function returns.
            RemoveFromEngine(monster);
            return nullptr;
        }
        monster->Identity().SetLocalControl(1);
    }
    monster->SetLocationPos(position);
    monster->m_iMeshCategory = kMeshCategoryMonster;
    // From here on GetMonster finds it. Any new step that can refuse the monster belongs above
    // this line.
    AppendEntity(objectId, monster);
    ApplyShadowOption(*monster);
    // A boss is reported to the sector host and skips the quest test, so it gets no quest mark
    // here even when it is a quest's target.
    if (row->grade == CMonster::kGradeBoss)
    {
        if (IBossSectorHost* sectors = IBossSectorHost::Get()) sectors->OnBossCreated(position);
    }
    else if (g_monsterQuestHost && g_monsterQuestHost->IsQuestTarget(*row))
    {
        monster->UpdateHeadUpDisplay(CMonster::kQuestMarkDisplay);
    }
    InitParticles(*monster);
    // A monster that appears while a cut-scene plays is not part of it.
    if (g_Process.IsCutScenePlaying()) monster->SetVisiblePlayer(0);
    monster->CheckZoneLoaded();
    SetBreakTimes(*monster);
    AddRimLight(*monster, row->rimLightId);
    if (row->flags & kDisplayFarClip) monster->SetForcedMoverFarClipDist(kForcedFarClip);
    return monster;
}

void CObjectMng::ProcessMonsterChanges()
{
    // The list is swapped for an empty one before the loop, so an id queued while monsters are
    // destroyed and created waits for the next call and does not disturb this iteration.
    for (const uint32_t id : std::exchange(m_vecMonsterChange, {}))
    {
        CMonster* old = GetMonster(id);
        // The monster may have gone between being queued and now; its change is then dropped.
        if (!old) continue;
        // Everything the successor needs is copied out now, because old must not be used once
        // DestroyMonster has run.
        const float gauge = old->GetCurSuperArmorGage();
        const float destYaw = old->Turn().GetDestYaw();
        const float yaw = old->GetOrientationYaw();
        const int32_t sector = old->GetSectorID();
        const int32_t waypoint = old->m_iWaypointID;
        const hkvVec3 position = old->GetPosition();
        const float hp = old->Stats().GetHP();
        // The successor's object id and table id come from the old monster's breakable parts, so
        // they too must be read before it is destroyed.
        const uint32_t targetId = old->BreakableParts().GetChangeObjectID();
        const uint32_t targetTable = static_cast<uint32_t>(old->BreakableParts().GetChangeTableID());
        // Destroying comes first so that a successor with the same object id is really created;
        // otherwise CreateMonster would find the old monster and return it. If the creation is
        // then refused, the old monster is gone all the same.
        DestroyMonster(id);
        // The null name makes the successor take the script name of its own row.
        CMonster* monster = CreateMonster(position, targetId, targetTable, nullptr, nullptr);
        if (!monster) continue;
        monster->SetOrientationYaw(yaw);
        monster->SetDestYawMode(destYaw, 2);
        // Zero and negative values mean no waypoint, and the successor then keeps its own default.
        if (waypoint > 0) monster->SetWaypointID(waypoint);
        monster->SetSectorID(sector);
        // The successor may have a smaller gauge: 500 carried over to a maximum of 300 becomes
        // 300.
        monster->SetCurSuperArmorGage(std::min(gauge, monster->GetMaxSuperArmorGage()));
        monster->SetHP(hp);
    }
}

void CObjectMng::SetAllMonstersLocalControl()
{
    // Reaches the monsters registered at this moment; those created later get their control flag
    // from CreateMonster.
    for (auto& [id, monster] : m_mapMonster)
        monster->Identity().SetLocalControl(1);
}

// ---- NPCs ----

CNpc* CObjectMng::CreateNpc(const hkvVec3& position, uint32_t objectId, uint32_t tableId, const char* name)
{
    // The order is the same as for monsters: the despawn list first, then an existing id, which is
    // just moved, then the row and its parts, all before an entity is made.
    if (IsDespawned(m_listDespawnNpc, tableId)) return nullptr;
    if (CNpc* existing = GetNpc(objectId))
    {
        existing->SetPosition(position);
        return existing;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_NPC* row = tables->FindNpc(tableId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateNpc>> Wrong NPC table ID(%d)", static_cast<int32_t>(tableId));
        return nullptr;
    }
    if (!tables->FindNpcParts(row->partsId))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateNpc>> Wrong NPC parts table ID(%d / %d)",
                                          static_cast<int32_t>(tableId), static_cast<int32_t>(row->partsId));
        return nullptr;
    }
    std::string shownName = name ? name : "";
    // A null and an empty name both fall back to the script table. Without a script row the id is
    // put into the name, for example "nameless:NPC_Script_ID(42)", so the gap in the tables shows
    // on screen.
    if (shownName.empty())
    {
        if (const tb_NPC_Script* script = tables->FindNpcScript(row->nameScriptId))
            shownName = WideToStdString(script->name.c_str());
        else
            shownName = OS::Format("nameless:NPC_Script_ID(%d)", static_cast<int32_t>(row->nameScriptId));
    }
    // The name is kept within the wide name buffer of an NPC.
    shownName = OS::Utf16ToUtf8(BoundedWideName(shownName));
    CNpc* npc = CreateWorldEntity<CNpc>("CNpc", position, objectId);
    if (!npc) return nullptr;
    npc->SetNpcRow(row);
    // Remembers where the NPC first appeared, apart from its current position.
    npc->m_vSpawnPos = position;
    npc->InitialObjectInfo(objectId, static_cast<int32_t>(tableId), shownName.c_str());
    npc->LoadParts();
    npc->SetupPhysicsAndBound(row->boundSizes[0], row->boundSizes[1], 1.0f);
    npc->RegisterPhysicsCollider(kCharacterColliderBits);
    // Some NPCs can be walked through; the NPC answers that itself, so it is asked after its row
    // and parts are set.
    npc->SetCollisionEnable(npc->HasNoCollision() ? 0 : 1);
    npc->SetNation(row->nation);
    const std::string resource = WideToStdString(row->actionDataName.c_str());
    AddCharacterComponents(*npc, FilesFor(resource, -1));
    npc->SetLightInfluenceBitMask(1);
    npc->SetResourceIndex(static_cast<int32_t>(tableId));
    npc->PlaySpawnMotion();
    AppendEntity(objectId, npc);
    npc->SetLocationPos(position);
    npc->m_iMeshCategory = kMeshCategoryNpc;
    ApplyShadowOption(*npc);
    // A hidden NPC is still created and registered, but its particles are not started here.
    npc->SetVisiblePlayer(npc->m_bNpcVisible);
    if (npc->m_bNpcVisible) InitParticles(*npc);
    return npc;
}

// ---- records of objects not created yet ----

bool CObjectMng::UpdatePendingPosition(uint32_t objectId, const hkvVec3& position, int16_t motion)
{
    // Players are searched before monsters, and false means that neither list has the id. The
    // motion is ignored for a player.
    const auto player = FindPending(m_listPendingPlayer, objectId, [](const STCharInfoEx& r) { return r.charId; });
    if (player != m_listPendingPlayer.end())
    {
        player->position.position = {position.x, position.y, position.z};
        return true;
    }
    const auto monster =
        FindPending(m_listPendingMonster, objectId, [](const STMonsterInOutInfo& r) { return r.npc.objectId; });
    if (monster == m_listPendingMonster.end()) return false;
    monster->npc.place[0] = position.x, monster->npc.place[1] = position.y, monster->npc.place[2] = position.z;
    // A motion of -1 means no change, so the motion already recorded is kept.
    if (motion != -1) monster->values[2] = motion;
    return true;
}

bool CObjectMng::SetPendingPlayerBuff(uint32_t objectId, uint16_t buffId, int32_t value1, uint8_t value2,
                                      int32_t value3, uint8_t value4)
{
    const auto player = FindPending(m_listPendingPlayer, objectId, [](const STCharInfoEx& r) { return r.charId; });
    // False tells the caller that no player record is waiting under this id; nothing is stored in
    // that case.
    if (player == m_listPendingPlayer.end()) return false;
    // A buff already in the record is overwritten, not added again: two calls for buff 12 leave
    // one entry with the values of the second.
    auto buff = std::find_if(player->buffs.begin(), player->buffs.end(),
                             [&](const STCharBuffInfo& b) { return b.buffId == buffId; });
    // insert returns the position of the new entry, so the assignments below fill either the found
    // buff or the new one.
    if (buff == player->buffs.end()) buff = player->buffs.insert(player->buffs.end(), STCharBuffInfo{.buffId = buffId});
    buff->remaining = static_cast<float>(value1);
    buff->stack = value2;
    buff->value = value3;
    buff->flag = value4;
    return true;
}

void CObjectMng::QueueSocialAction(uint32_t playerId, uint16_t socialItemId)
{
    // One action waits per player and the first one wins: a second request before the first is
    // taken is dropped.
    if (!HasQueuedSocialAction(playerId)) m_vecSocialAction.push_back({playerId, socialItemId});
}

bool CObjectMng::HasQueuedSocialAction(uint32_t playerId) const
{
    return std::any_of(m_vecSocialAction.begin(), m_vecSocialAction.end(),
                       [&](const SocialAction& a) { return a.playerId == playerId; });
}

// Hands the waiting action over once and removes it. The result is 0 when nothing waits, so an
// item id of 0 cannot be told apart from no action.
uint16_t CObjectMng::TakeQueuedSocialAction(uint32_t playerId)
{
    const auto found = std::find_if(m_vecSocialAction.begin(), m_vecSocialAction.end(),
                                    [&](const SocialAction& a) { return a.playerId == playerId; });
    if (found == m_vecSocialAction.end()) return 0;
    // Copied before the erase, which invalidates the iterator.
    const uint16_t item = found->socialItemId;
    m_vecSocialAction.erase(found);
    return item;
}

// ---- world objects ----

CInteractiveObject* CObjectMng::CreateInteractiveObject(const hkvVec3& position, uint32_t objectId,
                                                        uint32_t interactionId)
{
    // Unlike players, monsters and NPCs, an existing object is returned without being moved.
    if (CInteractiveObject* existing = GetInteractiveObject(objectId)) return existing;
    const tb_Interaction_Object* row = GameTableManager::GetInstance()->FindInteractionObject(interactionId);
    if (!row) return nullptr;
    auto* object = CreateWorldEntity<CInteractiveObject>("CInteractiveObject", position, objectId);
    if (!object) return nullptr;
    // Only soul-metry objects get a readable name from the tables; the others carry their class
    // name.
    if (row->f2 == kSoulMetryKind)
    {
        const std::u16string name = SoulMetryName(interactionId);
        object->InitialObjectInfo(objectId, static_cast<int32_t>(interactionId), OS::Utf16ToUtf8(name).c_str());
        object->SetNameW(name.c_str());
    }
    else
        object->InitialObjectInfo(objectId, static_cast<int32_t>(interactionId), "CInteractiveObject");
    AppendEntity(objectId, object);
    ApplyShadowOption(*object);
    return object;
}

// Makes a weapon without looking at the despawn list or the monster table; the table id is just
// stored in the object info. None of the components, physics or display steps of CreateMonster are
// done here.
CDefensiveWeaponObject* CObjectMng::CreateDefensiveWeapon(const hkvVec3& position, uint32_t objectId,
                                                          uint32_t tableId)
{
    // Frees the id first, so that the weapon replaces any monster registered under it. If the
    // creation fails after this, the id is left without an object.
    DestroyMonster(objectId);
    auto* weapon = CreateWorldEntity<CDefensiveWeaponObject>("CDefensiveWeaponObject", position, objectId);
    if (!weapon) return nullptr;
    weapon->InitialObjectInfo(objectId, static_cast<int32_t>(tableId), "CDefensiveWeaponObject");
    AppendEntity(objectId, weapon);
    return weapon;
}
