#pragma once
// Developer hot keys of the login and in-game scenes: each scene maps the keys into its input map when it
// becomes active and polls them once per frame. Most act only for a local player with a permission level above 0.
#include <cstdint>
#include <string>

class IDeveloperHotkeyHost;
class VInputMap;

class DeveloperHotkeys
{
public:
    static constexpr float kAnimationStepSeconds = 0.03f;
    static constexpr size_t kClipboardBytes = 512;

    explicit DeveloperHotkeys(IDeveloperHotkeyHost& host) : m_host(host) {}

    static void MapDeveloperHotkeys(VInputMap& map);
    void PollDeveloperHotkeys(const VInputMap& map);

    // The handlers, one per row.
    void SectorClearHotkey();
    void SectorOpenHotkey();
    void ToggleFastMove();
    void ToggleRevisionDisplay();
    void ToggleMemoryDisplay();
    void OnCheckItemTable();
    void ToggleShowTableIds();
    void StepAnimationBack();
    void StepAnimationForward();
    void PasteClipboardToUi();

    // The clipboard text as pasted: at most 511 bytes, ending at its first line break.
    static std::string FirstClipboardLine(const std::string& clipboard);

private:
    bool IsDeveloperInGame() const;
    bool IsDeveloper() const;

    IDeveloperHotkeyHost& m_host;
};
