#pragma once
// What the developer hot keys read and change elsewhere: the UI's focus state, the local player and its
// permission level, the object manager, the operator command sender, the configuration's table-id switch,
// the item-table check and the UI runtime's clipboard.
#include <cstdint>
#include <string>

class IDeveloperHotkeyHost
{
public:
    virtual ~IDeveloperHotkeyHost() = default;

    virtual bool HasCurrentPanel() const = 0;
    virtual bool IsCurrentPanelTextFocus() const = 0;
    virtual bool IsChatWriting() const = 0;
    virtual bool IsInGamePanelCurrent() const = 0;
    // The local player's permission level; -1 without a local player.
    virtual int32_t GetPermissionLevel() const = 0;
    virtual bool IsTestClient() const = 0;

    virtual void DestroyAllMonsters() = 0;
    virtual void DestroyAllMonsterAi() = 0;
    virtual void SendOperatorCommand(const std::u16string& command) = 0;
    virtual void ToggleFastMove() = 0;
    virtual void ToggleRevisionDisplay() = 0;
    virtual void ToggleMemoryDisplay() = 0;
    virtual void CheckItemTable() = 0;
    // Flips the configuration's show-table-ids switch and returns the new value.
    virtual bool ToggleShowTableIds() = 0;
    virtual void AddChatLine(const std::u16string& text) = 0;
    // Moves the player's paused animation by the given seconds, kept within the animation.
    virtual void StepAnimation(float seconds) = 0;
    // The system clipboard's single-byte text; empty when there is none.
    virtual std::string GetClipboardText() const = 0;
    virtual void SetUIClipboardText(const std::u16string& text) = 0;
};
