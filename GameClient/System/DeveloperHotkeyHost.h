#pragma once
// The developer hot keys' view of the running program. It answers from the objects that exist: the current
// UI panel, the chat window's writing mode, the local player and its permission level, its fast move, the
// monsters and their AI, the configuration, the item table and the server connection, the clipboards. The
// animation step answers "not there": the engine's animation stand-in keeps no sequence time to set.
#include "GameClient/System/IDeveloperHotkeyHost.h"

class DeveloperHotkeyHost : public IDeveloperHotkeyHost
{
public:
    bool HasCurrentPanel() const override;
    bool IsCurrentPanelTextFocus() const override;
    bool IsChatWriting() const override;
    bool IsInGamePanelCurrent() const override;
    int32_t GetPermissionLevel() const override;
    bool IsTestClient() const override;

    void DestroyAllMonsters() override;
    void DestroyAllMonsterAi() override;
    void SendOperatorCommand(const std::u16string& command) override;
    void ToggleFastMove() override;
    void ToggleRevisionDisplay() override;
    void ToggleMemoryDisplay() override;
    void CheckItemTable() override;
    bool ToggleShowTableIds() override;
    void AddChatLine(const std::u16string& text) override;
    void StepAnimation(float) override {}
    std::string GetClipboardText() const override;
    void SetUIClipboardText(const std::u16string& text) override;

    // The process-wide memory display switch that the memory hot key flips.
    static bool IsMemoryDisplayOn() { return s_memoryDisplay; }

private:
    static bool s_memoryDisplay;
};
