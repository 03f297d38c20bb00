/*
 * Builds a CGeneral over a temporary directory and replaces its option model with one that keeps a
 * log of calls and the last values it was given. A test first puts its files into the directory,
 * then calls Build, because construction is what reads them. Afterwards it compares the object's
 * fields, the link's log and the keys on disk. The link is registered through a static setter, so
 * it is set before a configuration exists and taken away after the last one is gone.
 */
#pragma once
// A configuration over a fresh data root, with an option model that records what it was asked.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/IGeneralOptionLink.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Testing
{
class RecordingOptionLink : public IGeneralOptionLink
{
public:
    void BuildKeyActions() override { calls.push_back("BuildKeyActions"); }
    void ReadCommonOptionFile(const CGeneral&) override { calls.push_back("ReadCommonOptionFile"); }
    void FindResolutionIndex(int32_t width, int32_t height) override
    {
        graphics.width = width;
        graphics.height = height;
        calls.push_back("FindResolutionIndex");
    }
    void SetScreenMode(int32_t screenMode) override { graphics.screenMode = screenMode; }
    GeneralGraphicSettings GetGraphicSettings() const override { return graphics; }
    void SetControlTestValues(bool attackToCameraDir, bool evadeByDoubleClick) override
    {
        controlTestValues = {attackToCameraDir, evadeByDoubleClick};
        calls.push_back("SetControlTestValues");
    }
    int32_t GetKeyCaptureKind() const override { return keyCaptureKind; }
    std::string GetScreenShotRoot() const override { return screenShotRoot; }
    int32_t GetMouseSpeed() const override { return mouseSpeed; }
    void ApplyMouseSpeed() override { calls.push_back("ApplyMouseSpeed"); }
    uint8_t GetGameOptionFlag() const override { return 1; }

    std::vector<std::string> calls;
    // Width, height, screen mode, quality and anti-aliasing, in that order; SetScreenMode changes
    // the third value without leaving an entry in calls.
    GeneralGraphicSettings graphics{1280, 720, 0, 1, 1};
    std::pair<bool, bool> controlTestValues{false, false};
    int32_t keyCaptureKind = 0;
    std::string screenShotRoot;
    int32_t mouseSpeed = 10;
};

class GeneralTest : public ::testing::Test
{
protected:
    GeneralTest()
    {
        OS::Testing::ResetDesktop();
        OS::Testing::ResetThreadLocale();
        CGeneral::SetOptionLink(&link);
    }
    ~GeneralTest() override
    {
        // The configuration goes first, so it is destroyed while the link is still registered.
        general.reset();
        CGeneral::SetOptionLink(nullptr);
        OS::Testing::ResetDesktop();
        OS::Testing::ResetThreadLocale();
    }

    CGeneral& Build()
    {
        // The new object is constructed before the assignment destroys the previous one, and a
        // reference from an earlier Build dangles from then on.
        general = std::make_unique<CGeneral>(root.Path());
        return *general;
    }
    std::string Ini() const { return root.File("General.ini"); }
    std::string Value(const char* section, const char* key) const
    {
        // The marker text tells a key that is absent from one that is present but empty.
        return OS::GetPrivateProfileString(section, key, "<none>", Ini());
    }
    // A current "General.ini" with the given lines added to its sections.
    void WriteIni(const std::string& lines) const
    {
        // The lines start inside [System Info], so a key given without a header of its own lands
        // in that section.
        root.Write("General.ini", "[System Info]\nFile Version=24\n" + lines);
    }

    TempDir root;
    RecordingOptionLink link;
    std::unique_ptr<CGeneral> general;
};
} // namespace Testing
