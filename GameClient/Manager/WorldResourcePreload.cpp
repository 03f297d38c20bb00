// The world resource handler's preloading of a newly loaded world: models go to the background loader as
// entity jobs, animation sets are loaded at once; missing rows and files skip the item concerned.
#include "GameClient/Manager/WorldResourceHandler.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/VLoaderTaskScheduler.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CharacterParticleDataManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Sound/FmodEventLoader.h"

#include <algorithm>
#include <set>

namespace
{
// The box types of a spawn slot that are preloaded; a slot of another type is passed over.
constexpr int32_t kPreloadMonsterEntry = 0;
constexpr int32_t kPreloadNpcEntry = 1;
// For a monster of this kind, the part ids after the first are keys of the broken-parts table, not
// of the monster parts table.
constexpr uint8_t kPreloadBreakablePartsKind = 11;
constexpr uint32_t kPreloadMoneyDropId = 800000001;
constexpr uint32_t kPreloadCommonDropId = 800000002;
constexpr const char* kPreloadMoneyDropModel = "Item/DropMesh/Gold/Drop_Gold_01/Drop_Gold_Ani01.model";
constexpr const char* kPreloadCommonDropModel = "Item/DropCommon/DropItem_Test.model";
// The maze kinds whose classes are preloaded from the local player alone, after the common class resources.
constexpr uint8_t kPreloadOwnClassMazeKinds[] = {5, 11};

std::string PreloadNarrow(const std::u16string& text)
{
    return OS::Utf16ToUtf8(text);
}

// The entity job of the model (an existing one of that path is taken), which starts streaming the model's
// resource list; false when no job can be had.
bool PreloadModelJob(const std::string& path, uint32_t id)
{
    VLoaderTaskScheduler* loader = VLoaderTaskScheduler::GetInstance();
    IVLoaderJob* job =
        loader ? loader->AddJob(path.c_str(), static_cast<int32_t>(id), VLoaderTaskScheduler::kJobTypeEntity) : nullptr;
    if (!job) return false;
    // AddJob hands back the general job interface and Start belongs to the entity job, hence the
    // cast. A job of another type is not started here but still counts as a success.
    if (auto* entity = dynamic_cast<VEntityLoaderJob*>(job)) entity->Start();
    return true;
}

void PreloadAnimationSet(const std::string& path, bool onlyWhenFound)
{
    // With onlyWhenFound false the engine is asked to load the set without a look at the disk
    // first.
    if (onlyWhenFound && !Vision::File.Exists(path.c_str())) return;
    Vision::SequenceSetManager().LoadAnimSequenceSet(path.c_str());
}

// Mazes of kinds 5 and 11 preload the local player's class alone and no monster's particles.
bool PreloadsOwnClassOnly(const tb_Maze_Info* maze)
{
    // Without a row the kind counts as 0, which is not in the list, so a district or a maze
    // without a row takes the ordinary path.
    const uint8_t kind = maze ? maze->kind : 0;
    return std::find(std::begin(kPreloadOwnClassMazeKinds), std::end(kPreloadOwnClassMazeKinds), kind) !=
           std::end(kPreloadOwnClassMazeKinds);
}

// The character's particle definitions ("FXs/<name>.XML") into the walk's one manager, cleared before, and their
// effect files preloaded.
void PreloadParticleDefinitions(CharacterParticleDataManager& particles, const std::string& name)
{
    const std::string file = OS::Format("FXs/%s.XML", name.c_str());
    if (!Vision::File.Exists(file.c_str()))
    {
        // Without this, a character that has no file would leave the definitions of the one before
        // in the shared manager.
        particles.Clear();
        return;
    }
    if (particles.LoadFromXML(file.c_str())) particles.PreloadParticles();
}

// The monsters a trigger summons: one for a summon, up to three for a random summon (0 names none).
std::vector<int32_t> MonstersSummonedBy(const ActionTrigger& trigger)
{
    // This id is passed on unfiltered, unlike those of a random summon; the caller drops one that
    // has no monster row.
    if (const auto* summon = dynamic_cast<const SummonMonsterTrigger*>(&trigger)) return {summon->m_nMonsterId};
    std::vector<int32_t> ids;
    if (const auto* random = dynamic_cast<const RandomSummonTrigger*>(&trigger))
        for (int32_t id : random->m_aMonsterId)
            if (id != 0) ids.push_back(id);
    return ids;
}
} // namespace

// Goes through the spawn boxes first, then the classes, and last the summoned monsters, whose list
// the class step may extend. The results of the single items are ignored, so one missing model or
// row does not stop the rest.
bool WorldResourceHandler::PreloadSceneResources()
{
    if (!VLoaderTaskScheduler::GetInstance()) return false;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    // insert().second is true for the first sight of an id, so a monster standing in twenty boxes
    // is handled once. Monsters and NPCs have separate sets because the same number may name one
    // of each.
    std::set<uint32_t> monsters;
    std::set<uint32_t> npcs;
    std::vector<std::string> sounds;
    CharacterParticleDataManager particles;
    const bool ownClassOnly = PreloadsOwnClassOnly(GetCurrentMazeRow());
    for (const VMonsterSpawnBox* box : VGamePlugInSceneManager::GetInstance().GetSortedMonsterSpawnBoxes())
        for (int32_t i = 0; i < VMonsterSpawnBox::kSlotCount; ++i)
        {
            const VMonsterSpawnBox::Slot& slot = box->GetSlot(i);
            // The slots are filled from the front: the first one without an id ends this box, and
            // the walk goes on with the next. With ids 101, 0, 102 the third slot is not looked
            // at.
            if (slot.monsterId == 0) break;
            if (slot.boxType == kPreloadMonsterEntry && monsters.insert(slot.monsterId).second)
            {
                const tb_Monster* monster = tables.FindMonster(slot.monsterId);
                // The id stays in the set, so a missing row is not searched for again.
                if (!monster) continue;
                PreloadActionSounds(PreloadNarrow(monster->actionDataName), sounds);
                if (!ownClassOnly) PreloadParticleDefinitions(particles, PreloadNarrow(monster->actionDataName));
                // The first part is looked up in the monster parts table whatever the monster's
                // kind; an id of 0 is turned away inside the call.
                PreloadMonsterParts(monster->defaultPartIds[0]);
                for (size_t part = 1; part < monster->defaultPartIds.size(); ++part)
                {
                    const uint32_t partsId = monster->defaultPartIds[part];
                    if (partsId == 0) continue;
                    if (monster->kind != kPreloadBreakablePartsKind)
                        PreloadMonsterParts(partsId);
                    else if (const tb_Monster_Broken_Parts* broken = tables.FindMonsterBrokenParts(partsId))
                        PreloadNamedModel(PreloadNarrow(broken->modelPath), partsId);
                }
            }
            else if (slot.boxType == kPreloadNpcEntry && npcs.insert(slot.monsterId).second)
            {
                const tb_NPC* npc = tables.FindNpc(slot.monsterId);
                if (!npc) continue;
                PreloadActionSounds(PreloadNarrow(npc->actionDataName), sounds);
                // An NPC has one main and two extra part ids, and 0 marks an empty place.
                for (uint32_t partsId : {npc->partsId, npc->extraPartsIds[0], npc->extraPartsIds[1]})
                    if (partsId != 0) PreloadNpcParts(partsId);
            }
        }
    if (IsInMaze())
    {
        // Neither drop model comes from a spawn box, so the walk above cannot have asked for them.
        PreloadModelJob(kPreloadMoneyDropModel, kPreloadMoneyDropId);
        PreloadModelJob(kPreloadCommonDropModel, kPreloadCommonDropId);
        PreloadMazeClasses();
    }
    else if (IsInDistrict())
        PreloadDistrictClassSounds(sounds);
    // The detectors the class step set up have named their summons by now.
    for (int32_t id : AnimationTriggerDetectorComponent::GetPreloadSummonMobList())
        if (const tb_Monster* monster = tables.FindMonster(static_cast<uint32_t>(id)))
        {
            // Ids that were already listed when the class step ran are passed over by its walk, so
            // the parts are asked for here for the whole list. For those the walk did load, the
            // loader hands back the existing job of that path.
            for (uint32_t partsId : monster->defaultPartIds)
                PreloadMonsterParts(partsId);
            PreloadParticleDefinitions(particles, PreloadNarrow(monster->actionDataName));
        }
    particles.Clear();
    return true;
}

void WorldResourceHandler::PreloadMazeClasses()
{
    // In these kinds the match's other players are left out, even when their classes differ from
    // the local player's.
    if (PreloadsOwnClassOnly(GetCurrentMazeRow()))
    {
        PlayerClassResources::PreloadCharacterClassResources(false);
        if (LocalPlayerView::Exists()) PreloadPlayerClass(LocalPlayerView::ClassId());
        return;
    }
    // The local player's class and those of the arena match's players, each once in class order.
    std::set<int32_t> classes;
    // The set drops duplicates: a local player of class 2 among participants of classes 2, 2 and 4
    // leads to two preloads, 2 and then 4. Without a local player the participants alone decide.
    if (LocalPlayerView::Exists()) classes.insert(LocalPlayerView::ClassId());
    for (const auto& [id, member] : BattleArenaMatchState::GetInstance().GetParticipants())
        classes.insert(member.ClassByte());
    for (const int32_t characterClass : classes)
        PreloadPlayerClass(characterClass);
}

// Loads less per class than PreloadPlayerClass does: the action sounds, but no summons and no
// particles. Classes without a row or marked closed are skipped.
void WorldResourceHandler::PreloadDistrictClassSounds(std::vector<std::string>& sounds)
{
    PlayerClassResources::PreloadCharacterClassResources(false);
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t characterClass = tb_Character_Info::kFirstClass; characterClass <= tb_Character_Info::kLastClass;
         ++characterClass)
        if (const tb_Character_Info* row = tables.FindCharacterInfo(
                static_cast<uint16_t>(characterClass * tb_Character_Info::kClassRowStep));
            row && row->classOpen != 0)
            PreloadActionSounds(PreloadNarrow(row->resourceName), sounds);
}

void WorldResourceHandler::PreloadPlayerClass(int32_t characterClass)
{
    // The range is tested before the product is cut to 16 bits; otherwise a class number out of
    // range could wrap round to the row of another class.
    const tb_Character_Info* row =
        characterClass >= tb_Character_Info::kFirstClass && characterClass <= tb_Character_Info::kLastClass
            ? GameTableManager::GetInstance()->FindCharacterInfo(
                  static_cast<uint16_t>(characterClass * tb_Character_Info::kClassRowStep))
            : nullptr;
    if (!row) return;
    // This list lives for one call and is then dropped. A second call for the same class does not
    // load the sounds again, because PreloadActionSounds asks the loader itself whether the file
    // is loaded.
    std::vector<std::string> sounds;
    const std::string name = PreloadNarrow(row->resourceName);
    PreloadActionSounds(name, sounds);
    // Setting a trigger detector up on the class's action data names its summons in the detectors' list.
    PreloadActionDataSummons(name, AnimationTriggerDetectorComponent::GetPreloadSummonMobList());
    // The class's particle definitions, of which those bound to the animations its animation list names are
    // preloaded: an entry with an animation file ("ani") preloads the particles of its animation's name (the file
    // standing in for a missing name).
    CharacterParticleDataManager particles;
    // The particles come last because both early returns end the method: without definitions there
    // is nothing to bind, and the animation list need not be read.
    if (!particles.LoadFromXML(OS::Format("FXs/%s.XML", name.c_str()).c_str())) return;
    TiXmlDocument list;
    if (!list.LoadFile(OS::Format("Character/Player/%s/%s.XML", name.c_str(), name.c_str()).c_str())) return;
    // A document without a root element gives a null start, and the loop does not run.
    const TiXmlElement* root = list.RootElement();
    for (const TiXmlElement* animation = root ? root->FirstChildElement("animation") : nullptr; animation;
         animation = animation->NextSiblingElement("animation"))
        if (const char* ani = animation->Attribute("ani"))
        {
            const char* named = animation->Attribute("name");
            particles.PreloadParticles(named ? named : ani);
        }
}

bool WorldResourceHandler::PreloadActionSounds(const std::string& name, std::vector<std::string>& sounds)
{
    const std::string file = OS::Format("Sounds\\ActionData\\%s.xml", name.c_str());
    FmodEventLoader& loader = FmodEventLoader::GetInstance();
    // The order of the tests matters: the file is parsed only when it exists and is not loaded
    // yet, and its sounds are preloaded only after a parse that succeeded. A repeated call
    // therefore adds nothing to `sounds`. A missing file is no failure, and the result is true in
    // each case.
    if (Vision::File.Exists(file) && !loader.IsLoad(file) && loader.LoadFromXML(file)) loader.PreLoadSound(name, sounds);
    return true;
}

bool WorldResourceHandler::PreloadMonsterParts(uint32_t partsId)
{
    // Id 0 means no parts and is answered without a table search.
    const tb_Monster_Parts* row = partsId ? GameTableManager::GetInstance()->FindMonsterParts(partsId) : nullptr;
    if (!row) return false;
    const std::string model = PreloadNarrow(row->modelPath);
    // The table holds the path without its extension. If no job can be had, the animation set is
    // not loaded either.
    if (!PreloadModelJob(model + ".model", partsId)) return false;
    const std::string animation = PreloadNarrow(row->animationPath);
    // The text "0" in the table stands for no set of its own. A model path "Monster/Wolf" with "0"
    // then looks for "Monster/Wolf.Anim" beside the model and skips it if it is not there, while a
    // set named in the table is asked for without that look.
    if (animation != "0")
        PreloadAnimationSet(animation + ".Anim", false);
    else
        PreloadAnimationSet(model + ".Anim", true);
    return true;
}

bool WorldResourceHandler::PreloadNpcParts(uint32_t partsId)
{
    const tb_NPC_Parts* row = partsId ? GameTableManager::GetInstance()->FindNpcParts(partsId) : nullptr;
    if (!row) return false;
    const std::string model = PreloadNarrow(row->modelPath);
    // A missing model file is skipped; its animation set is still looked for.
    if (Vision::File.Exists((model + ".model").c_str()) && !PreloadModelJob(model + ".model", partsId)) return false;
    const std::string animation = PreloadNarrow(row->animationPath);
    // The same "0" rule as for monsters, but here a set named in the table is also skipped when
    // its file does not exist.
    PreloadAnimationSet((animation != "0" ? animation : model) + ".anim", true);
    return true;
}

bool WorldResourceHandler::PreloadNamedModel(const std::string& name, uint32_t id)
{
    if (!PreloadModelJob(name + ".model", id)) return false;
    PreloadAnimationSet(name + ".Anim", true);
    return true;
}

// Walks depth first through the summons. `summons` is both the result and the record of visited
// ids, and the same list goes down through each level, so the depth cannot exceed the number of
// different ids.
bool WorldResourceHandler::PreloadActionDataSummons(const std::string& name, std::vector<int32_t>& summons)
{
    VActionResourceManager* manager = VActionResourceManager::Find();
    if (!manager) return false;
    const VActionResourceLump* lump = manager->CreateActionLump(("Character/ActionData/" + name + ".adf").c_str());
    // A character without action data summons nothing; that ends this branch and is no failure.
    if (!lump) return true;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (const VAnimationInfo& action : lump->GetActions())
        for (const VSmartPtr<ActionTrigger>& trigger : action.m_aTriggers)
            for (int32_t id : MonstersSummonedBy(*trigger))
            {
                if (std::find(summons.begin(), summons.end(), id) != summons.end()) continue;
                // Listed before the walk goes deeper, which is what stops a circle. If A summons B
                // and B summons A, a walk from A lists B, then A from B's data, and on reading A's
                // data again finds B listed and returns.
                summons.push_back(id);
                const tb_Monster* monster = tables.FindMonster(static_cast<uint32_t>(id));
                // An id without a monster row stays in the list, so it is not searched for again
                // in this walk.
                if (!monster) continue;
                for (uint32_t partsId : monster->defaultPartIds)
                    PreloadMonsterParts(partsId);
                PreloadActionDataSummons(PreloadNarrow(monster->actionDataName), summons);
            }
    return true;
}
