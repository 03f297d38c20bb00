#pragma once
// The client started over a temporary data root with the sample tables, offline: the process spine's own
// start-up runs as the program runs it.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/ProcessSpine.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Testing
{
// A client run over a temporary data root with the sample tables, offline.
class ProcessSpineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.Write("General.ini", "[System Info]\nFile Version=24\nFile Archive=0\n[Network Info]\nMODE=0\n");
        root.Write("UserData/readme.txt", "");
        ASSERT_EQ(::chdir(root.Path().c_str()), 0);
        CGeneral::SetOptionLink(&COptionManager::GetInstance());
        general = std::make_unique<CGeneral>(root.Path());
        // Other tests of this program may run a "QMClient" at the same time; only the test of that check looks.
        general->m_byMultiExecuteClient = 1;
        GeneralTesting::UseInstance(general.get());
        const char* argv[] = {"QMClient", "--language", "English"};
        OS::SetCommandLine(3, argv);
        OS::Testing::SetMessageBoxEcho(false);
        SetSpineStepObserver([this](const std::string& step) { steps.push_back(step); });
    }
    void TearDown() override
    {
        SetSpineStepObserver(nullptr);
        GeneralTesting::UseInstance(nullptr);
        CGeneral::SetOptionLink(nullptr);
    }

    void CopySampleTables()
    {
        std::filesystem::copy(QM_SAMPLE_DATA_ROOT "/Table", root.File("Table"),
                              std::filesystem::copy_options::recursive);
    }

    Testing::TempDir root;
    std::unique_ptr<CGeneral> general;
    std::vector<std::string> steps;
};
} // namespace Testing
