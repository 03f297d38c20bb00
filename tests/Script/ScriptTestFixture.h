#pragma once
// The script host's one state with the program's module opened on it, an object manager, and a way to run a
// piece of script and read back what it returns (the error text when it raises).
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameScriptManager.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Script/ScriptEval.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Testing
{
class ScriptTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A test of another fixture may have left the script states of its own world: these tests start from new
        // ones, whose handler globals are bound to what exists now.
        Vision::GetScriptManager()->DeInit();
        scripts.RegisterCallbacks();
        objects = std::make_unique<CObjectMng>();
    }

    void TearDown() override
    {
        scripts.Deinit();
        Vision::GetScriptManager()->DeInit();
        objects.reset();
        Vision::Game.RemoveAllEntities();
    }

    static std::string Eval(const std::string& body) { return EvalScript(body); }

    GameScriptManager& scripts = GameScriptManager::GetInstance();
    std::unique_ptr<CObjectMng> objects;
};
} // namespace Testing
