#pragma once
// The main camera following an entity, over real class rows: class 3 (with an alternative camera row), class 4
// (without one) and class 5 (one fixed distance).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/Support/VectorExpect.h"

namespace Testing
{
using Modifier = CameraLookAtInputModifier;

// Height at max, height at min, side offset, default, min and max distance, initial pitch, pitch up, pitch down.
using CameraFields = std::array<uint16_t, 9>;

inline tb_Character_Info ClassRow(uint16_t id, const CameraFields& camera, int16_t crossHair)
{
    tb_Character_Info row;
    row.id = id;
    row.cameraSettings = camera;
    row.cameraSettingSigned = crossHair;
    return row;
}

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int32_t kLocalPlayerId = 7;
inline const hkvVec3 kFollowed(100.0f, 200.0f, 10.0f);

class FollowCameraTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GeneralTesting::UseInstance(&general);
        general.m_iScreenWidth = 1000;
        general.m_iScreenHeight = 800;
        GetSceneEnvironment() = SceneEnvironment{};
        UseLocalPlayer(true);
        WriteEmptyTables(root);
        WriteTable(root, "tb_Character_Info",
                   std::vector<tb_Character_Info>{
                       ClassRow(3000, {120, 180, 30, 300, 200, 500, 15, 40, 60}, -20),
                       ClassRow(3200, {70, 60, 9, 9, 150, 250, 9, 9, 9}, 9),
                       ClassRow(4000, {100, 100, 20, 350, 300, 400, 10, 30, 50}, 12),
                       ClassRow(5000, {100, 200, 0, 300, 300, 300, 5, 20, 20}, 0),
                   });
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
        // The engine camera is process state: every test starts it at the origin, unturned.
        ResetEngineCamera();
        context->SetSize(1000, 800);
        context->SetFOV(90.0f, 0.0f);
        camera = CLogicCamera_cl::CreateMainCamera();
        ASSERT_NE(camera, nullptr);
        camera->SetOrientation(0.0f, 0.0f, 0.0f);
        camera->ResetModifiers(false);
        lookAt = camera->GetModifierAs<Modifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
        ASSERT_NE(lookAt, nullptr);
        ASSERT_NE(followed, nullptr);
    }

    void TearDown() override
    {
        CLogicCamera_cl::RemoveMainCamera();
        RemoveFollowed();
        Vision::Game.FreeRemovedEntities();
        context->SetSize(0, 0);
        context->SetFOV(90.0f, 0.0f);
        ResetEngineCamera();
        GetSceneEnvironment() = SceneEnvironment{};
        GeneralTesting::UseInstance(nullptr);
    }

    // The local player, or the other player under its id; only its own removal takes the local player.
    void RemoveFollowed()
    {
        objects.DestroyMyPlayer();
        objects.DestroyPlayer(kLocalPlayerId);
    }

    void ResetEngineCamera() const
    {
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
    }

    // The followed character under the local player's id, found through the object manager every frame: the
    // local player itself, or another player of that id when there is no local player.
    void UseLocalPlayer(bool present)
    {
        RemoveFollowed();
        followed = objects.CreatePlayer(kFollowed, "me", 3, kLocalPlayerId, present, 0).GetPtr();
    }

    void Frames(int32_t count, float dt = kFrame)
    {
        for (int32_t i = 0; i < count; ++i)
            lookAt->Update(dt);
    }

    TempDir root;
    CGeneral general{root.Path()};
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    CLogicCamera_cl* camera = nullptr;
    Modifier* lookAt = nullptr;
    CObjectMng objects;
    CPlayer* followed = nullptr;
};
} // namespace Testing
