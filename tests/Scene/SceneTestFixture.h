#pragma once
// A temporary data root with world files, the world tables written from maps the test fills, an object manager
// with an armed local player, and the scene environment's hooks unbound (a test binds those it watches).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/OutGame/LoadingPanel_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "tests/Support/ClientStateFixture.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/TempDir.h"

namespace Testing
{
class SceneTestFixture : public ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        GeneralTesting::UseInstance(&general);
        GetSceneEnvironment() = SceneEnvironment{};
        // The quest manager's episodes point into the tables: none from an earlier test may outlive its tables.
        CQuestMgr::GetInstance().Release();
        WorldResourceHandler::GetInstance().Reset();
        VGamePlugInSceneManager::GetInstance().Reset();
        vHavokAiModule::GetInstance().Reset();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        Vision::File.AddDataDirectory(root.Path());
        Testing::MakeLocalPlayer(*objects, kLocalPlayerId, "me");
        // The player is armed: the portals that ask for a weapon let it pass.
        characterTables = std::make_unique<Testing::CharacterTables>(Testing::WeaponItemRows(kWeaponItem));
        LocalPlayer().EquipChange(CharacterEquipmentModels::kWeaponSlot, kWeaponItem);
        GameWorldManager::GetInstance().Init(nullptr);
    }

    void TearDown() override
    {
        if (loadingPanel)
        {
            loadingPanel->UnregisterCallbacks();
            loadingPanel->Deinitialize();
        }
        GameScriptManager::GetInstance().UnloadSceneScript();
        GameWorldManager::GetInstance().DeInit();
        Vision::File.RemoveDataDirectory(root.Path());
        GetSceneEnvironment() = SceneEnvironment{};
        WorldResourceHandler::GetInstance().Reset();
        VGamePlugInSceneManager::GetInstance().Reset();
        GeneralTesting::UseInstance(nullptr);
        objects.reset();
        CQuestMgr::GetInstance().Release();
        characterTables.reset();
        ClientStateFixture::TearDown();
    }

    CMyPlayer& LocalPlayer() { return *objects->GetMyPlayer(); }
    void RemoveLocalPlayer() { objects->DestroyMyPlayer(); }

    // Writes the rows of `districts` and `mazes` as the district and maze tables and loads the tables again; a
    // test that changes a row writes them again before the program reads it.
    void WriteWorldTables()
    {
        std::vector<tb_district> districtRows;
        for (const auto& [id, row] : districts)
            districtRows.push_back(row);
        std::vector<tb_Maze_Info> mazeRows;
        for (const auto& [id, row] : mazes)
            mazeRows.push_back(row);
        Testing::WriteTable(characterTables->Root(), "tb_district", districtRows);
        characterTables->ReplaceTable("tb_Maze_Info", mazeRows);
    }

    // A district or maze row whose engine scene and batch share the name.
    static tb_district DistrictRow(int16_t id, const std::u16string& name)
    {
        tb_district row{};
        row.id = id;
        row.sceneName = name;
        row.batchName = name;
        row.musicName = u"BGM_" + name;
        return row;
    }
    static tb_Maze_Info MazeRow(uint16_t id, uint8_t kind, const std::u16string& name)
    {
        tb_Maze_Info row{};
        row.id = id;
        row.kind = kind;
        row.sceneName = name;
        row.batchName = name;
        return row;
    }

    // The program's loading screen over its shipped movie, which reports its loading finished when the loading
    // scene fills its progress bar; unless `finishes`, its bar never reports.
    void ShowLoadingScreen(bool finishes)
    {
        ScaleformMovieScript script = SampleMovie("LoadingContainer");
        if (!finishes) script.Define("LoadingPanel", "SetProgess").externalCalls.clear();
        VScaleformManager::GlobalManager().RegisterMovieScript(GetMovieFolder() + "LoadingContainer.gfx", script);
        loadingPanel = new LoadingPanel_cl("LoadingContainer.gfx");
        loadingPanel->Initialize();
        loadingPanel->RegisterCallbacks();
    }

    // A district whose engine scene, batch and scene script exist in the data root.
    void AddDistrict(int16_t id, const std::u16string& name, const std::string& batch = "")
    {
        districts[id] = DistrictRow(id, name);
        const std::string narrow(name.begin(), name.end());
        root.Write("World/Scenes/" + narrow + ".vscene", "scene");
        if (!batch.empty()) root.Write("World/Table/" + narrow + ".bat", batch);
        WriteWorldTables();
    }

    TempDir root;
    VSmartPtr<LoadingPanel_cl> loadingPanel;
    CGeneral general{root.Path()};
    std::map<int16_t, tb_district> districts;
    std::map<uint16_t, tb_Maze_Info> mazes;
    static constexpr int32_t kLocalPlayerId = 7;
    static constexpr int32_t kWeaponItem = 1001;
    std::unique_ptr<Testing::CharacterTables> characterTables;
    std::unique_ptr<CObjectMng> objects = std::make_unique<CObjectMng>();
};
} // namespace Testing
