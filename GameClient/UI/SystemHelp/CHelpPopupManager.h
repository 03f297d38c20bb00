#pragma once
// The help pop-ups, each shown to a character once. About twenty moments of the game ask for a pop-up by its id;
// the first request shows it (the help pop-up dialog) and every later one is ignored. Which pop-ups a character
// has seen is kept in the account's "_HelpPopup.dat" in the user-data folder, one section per character.
#include <cstdint>
#include <map>
#include <string>

class CHelpPopupManager
{
public:
    static CHelpPopupManager& GetInstance();

    // 100-103, 200-204, 300-320, 400-403 and 500-502.
    static bool IsValidPopupId(int32_t popupId);
    bool Clear();
    // The flags of the local character from the account's file; false without a local player.
    bool Load();
    bool Reload();
    // Shows the pop-up the first time it is asked for (true then); inside a tutorial maze nothing happens.
    bool ShowHelpPopupOnce(int32_t popupId);
    // The extra condition of a few pop-ups: 101-103 only in district 10003, 313 only once a title is held.
    static bool CanShow(int32_t popupId);
    // True for an id that is not loaded or whose pop-up was shown.
    bool WasShown(int32_t popupId) const;
    // The pop-up of a character level, when the level has one.
    void ShowPopupForLevel(uint8_t level);
    // Every valid pop-up unshown without reading a file: a character new to the account.
    void Reset();
    // The local character's state file; empty without a local player.
    static std::string StateFilePath();

private:
    std::map<int32_t, bool> m_shown;
};
