#pragma once
// What the configuration object asks of the option model. The option manager installs its link
// (CGeneral::SetOptionLink) before the configuration object is first built; without a link the configuration
// answers from its own "General.ini" values and asks nothing. The option manager clears the link
// (SetOptionLink(nullptr)) before it is destroyed.
#include <cstdint>
#include <string>

class CGeneral;

struct GeneralGraphicSettings
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t screenMode = 0; // 0 window, 1 borderless window, 2 full screen
    int32_t preset = 0;
    uint8_t antiAliasing = 0;
};

class IGeneralOptionLink
{
public:
    virtual ~IGeneralOptionLink() = default;

    // The list of key actions; the feature switches decide which actions are enabled.
    virtual void BuildKeyActions() = 0;
    // "GameCommonOption.ini" of the configuration's data root, read after "General.ini" and after every change
    // of language.
    virtual void ReadCommonOptionFile(const CGeneral& general) = 0;
    virtual void FindResolutionIndex(int32_t width, int32_t height) = 0;
    virtual void SetScreenMode(int32_t screenMode) = 0;
    virtual GeneralGraphicSettings GetGraphicSettings() const = 0;
    // Test-client mode 1: the control options take their test values from "General.ini".
    virtual void SetControlTestValues(bool attackToCameraDir, bool evadeByDoubleClick) = 0;
    // 0 while no key binding is being captured.
    virtual int32_t GetKeyCaptureKind() const = 0;
    virtual std::string GetScreenShotRoot() const = 0;
    // The game options' mouse speed, and the operation that gives it to the system.
    virtual int32_t GetMouseSpeed() const = 0;
    virtual void ApplyMouseSpeed() = 0;
    virtual uint8_t GetGameOptionFlag() const = 0;
};
