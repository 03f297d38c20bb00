#pragma once
// What dialogs ask of the UI sound manager, which sits above the UI: a button or an act sound of the main sound
// project with its variant. Start-up installs the manager; until then dialogs play nothing.
#include <cstdint>
#include <string>

class IUISoundPlayer
{
public:
    // The variants of a window's own sound as it opens and as it closes.
    static constexpr int32_t kWindowOpenVariant = 2;
    static constexpr int32_t kWindowCloseVariant = 3;

    virtual ~IUISoundPlayer() = default;
    virtual void PlayButtonSound(const std::string& name, int32_t variant) = 0;
    virtual void PlayActSound(const std::string& name, int32_t variant) = 0;
    virtual void PlayInSound(const std::string& name, int32_t variant) = 0;
    // Stops an act sound that loops until its window closes.
    virtual void StopActSound(const std::string& name) = 0;
    // An in-sound that plays until its window hides; a player without in-sounds has none to stop.
    virtual void StopInSound(const std::string& name) {}
    // An event by its full path in the main sound project; a player without such events plays nothing.
    virtual void PlayEventSound(const std::string& path, int32_t variant) {}

    static void Install(IUISoundPlayer* player);
    static IUISoundPlayer* Get();
};
