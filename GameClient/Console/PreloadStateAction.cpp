/*
 * Walks the summon ids kept by AnimationTriggerDetectorComponent and sets each against the tables,
 * the background loader and the particle manager. The model name comes from the monster's first
 * part and the effect names from the XML named by its action data, which is read again on each run
 * into a local manager.
 */
#include "GameClient/Console/PreloadStateAction.h"

#include "GameClient/GameObject/VLoaderTaskScheduler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CharacterParticleDataManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <string>

namespace
{
// Appends the extension to the table's path, so "Mob/a" becomes "Mob/a.model", the name the loader
// is searched by. An unknown part gives an empty string, which JobIdOf answers with -1.
std::string FirstPartModel(const tb_Monster& monster)
{
    const tb_Monster_Parts* parts = GameTableManager::GetInstance()->FindMonsterParts(monster.defaultPartIds[0]);
    return parts ? OS::Utf16ToUtf8(parts->modelPath) + ".model" : std::string();
}

// The result -1 covers three cases: no loader, an empty model name, and no job found for the name.
int32_t JobIdOf(const std::string& model)
{
    const VLoaderTaskScheduler* loader = VLoaderTaskScheduler::GetInstance();
    const IVLoaderJob* job = loader && !model.empty() ? loader->FindJob(model.c_str()) : nullptr;
    return job ? job->GetID() : -1;
}
} // namespace

bool PreloadStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const std::vector<int32_t>& summons = AnimationTriggerDetectorComponent::GetPreloadSummonMobList();
    if (summons.empty()) log.ShowLog(0, "PreloadState>> no summons");
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const int32_t id : summons)
    {
        const tb_Monster* monster = tables ? tables->FindMonster(static_cast<uint32_t>(id)) : nullptr;
        // A summon without a table row still gets its own line, and the loop goes on with the next
        // id.
        if (!monster)
        {
            log.ShowLog(0, "PreloadState>> summon(%d) no row", id);
            continue;
        }
        const std::string model = FirstPartModel(*monster);
        CharacterParticleDataManager particles;
        particles.LoadFromXML(OS::Format("FXs/%s.XML", OS::Utf16ToUtf8(monster->actionDataName).c_str()).c_str());
        int32_t named = 0;
        int32_t loaded = 0;
        // Counts definitions, not distinct files: one loaded effect file named by three
        // definitions adds 3 to both numbers.
        for (const auto& [key, list] : particles.GetData())
            for (const VCharacterParticleDataInfo_t& particle : list)
            {
                ++named;
                if (VisParticleGroupManager_cl::GlobalManager().IsFileLoaded(particle.effectFile.c_str())) ++loaded;
            }
        log.ShowLog(0, "PreloadState>> summon(%d) model(%s) job(%d) effects(%d/%d)", id, model.c_str(), JobIdOf(model),
                    loaded, named);
    }
    return true;
}
