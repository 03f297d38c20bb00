// The head-up display's pass over 200 plated monsters in one frame, against the recording movie of the game
// container: each monster moves a little, so every plate's HP is written again; and the same pass with the HP
// unchanged, when only the plates' places and fading are written.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// Sets up the in-game panel with 200 monsters, each with a plate in the head-up display, and times
// UpdateMonsterTargets over them. PlatedWorld does the whole setup in its constructor and undoes
// it in its destructor, so each benchmark call starts from a fresh world. One benchmark gives the
// monsters a new HP before each pass, the other leaves them alone.
constexpr uint32_t kMonsterRow = 60;
constexpr uint32_t kPlatedMonsters = 200;
constexpr uint32_t kFirstMonster = 1000;

Testing::CharacterTableRows PlateRows()
{
    Testing::CharacterTableRows rows;
    rows.monsters = {Testing::MonsterRow(kMonsterRow, 0, 1)};
    return rows;
}

ScaleformMovieScript ContainerScript()
{
    ScaleformMovieScript script;
    script.Clip("InGamePanel").Clip("InGamePanel.m_mcMonsterTargetDisplayLayer");
    // The plate clips exist from the start, one per monster id, from monterTarget_1000 to
    // monterTarget_1199. The spelling is part of the path and is used again where a plate is read
    // back.
    for (uint32_t i = 0; i < kPlatedMonsters; ++i)
        script.Clip("InGamePanel.m_mcMonsterTargetDisplayLayer.monterTarget_" + std::to_string(kFirstMonster + i));
    for (const char* function : {"SetSize", "UILoad", "NewCreateMonterTarget", "RemoveMonsterTarget"})
        script.Define("InGamePanel", function);
    script.OnLoad("onLoadGameContainer", {ClipArg("InGamePanel")});
    return script;
}

// Member order matters here: tables is declared before objects, so the rows are ready before the
// object manager is built and are destroyed after it. The constructor body registers the movie
// script before it fetches the panel, and looks up the display only after the movie has advanced
// and the panel has updated once.
struct PlatedWorld
{
    PlatedWorld()
    {
        UIRuntime::Testing::Reset();
        GetUIEnvironment() = UIEnvironment{};
        ui.CreateUI();
        ui.Init();
        movies.RegisterMovieScript(GetMovieFolder() + "GameContainer.gfx", ContainerScript());
        panel = GetInGamePanel();
        SetCurrentPanel(panel);
        movies.Advance(0.0f);
        panel->OnPanelUpdate();
        hud = panel->Find<HeadUpDisplay_cl>();
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        context->SetSize(1920, 1080);
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
        Testing::MakeLocalPlayer(objects, 7, "me");
        for (uint32_t i = 0; i < kPlatedMonsters; ++i)
        {
            // The monsters stand in one line along y, 5 apart, from 500 to 1495, with the camera
            // at the origin.
            CMonster* monster = objects.CreateMonster(hkvVec3(0.0f, 500.0f + static_cast<float>(i) * 5.0f, 0.0f), kFirstMonster + i,
                                                      kMonsterRow, "Wolf", nullptr);
            // The maximum is set before the current value, so each monster starts at full HP, 300
            // of 300.
            monster->Stats().SetMaxHP(300.0f);
            monster->SetHP(300.0f);
            monsters.push_back(monster);
            hud->CreateMonsterTarget(kFirstMonster + i, false, false);
        }
    }
    ~PlatedWorld()
    {
        // The objects go first, while the UI and the tables are still there, and the removed
        // entities are then freed before the UI is shut down.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        ui.Deinit();
        UIRuntime::Testing::Reset();
        GetUIEnvironment() = UIEnvironment{};
    }
    const Testing::CharacterTables tables{PlateRows()};
    UIManager& ui = UIManager::GetInstance();
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    CObjectMng objects;
    InGamePanel_cl* panel = nullptr;
    HeadUpDisplay_cl* hud = nullptr;
    std::vector<CMonster*> monsters;
};

void BM_TwoHundredMonsterPlatesWithChangingHp(benchmark::State& state)
{
    PlatedWorld world;
    float hp = 300.0f;
    for (auto _ : state)
    {
        // Counts 299, 298 and so on down to 1, then starts again at 300, so no pass repeats the HP
        // of the one before and the value never reaches 0.
        hp = hp > 1.0f ? hp - 1.0f : 300.0f;
        // This loop is inside the timed part, so the figure includes 200 SetHP calls as well as
        // the display's pass.
        for (CMonster* monster : world.monsters) monster->SetHP(hp);
        world.hud->UpdateMonsterTargets();
    }
    state.counters["plates"] = static_cast<double>(world.hud->GetMonsterTargets().size());
    // Reads the first monster's plate back from the movie: placed is 1 only if its PosX holds a
    // number, which shows that the passes being timed reached the movie.
    VScaleformValue placed;
    world.movies.GetMovieInstanceByFileName(world.panel->GetMovieFilePath())
        ->GetVariable("InGamePanel.m_mcMonsterTargetDisplayLayer.monterTarget_1000.PosX", placed);
    state.counters["placed"] = placed.IsNumber() ? 1.0 : 0.0;
}
BENCHMARK(BM_TwoHundredMonsterPlatesWithChangingHp);

void BM_TwoHundredMonsterPlatesAtRest(benchmark::State& state)
{
    PlatedWorld world;
    // Nothing changes between passes, so the HP stays at the 300 set by the constructor.
    for (auto _ : state) world.hud->UpdateMonsterTargets();
    state.counters["plates"] = static_cast<double>(world.hud->GetMonsterTargets().size());
}
BENCHMARK(BM_TwoHundredMonsterPlatesAtRest);
} // namespace
