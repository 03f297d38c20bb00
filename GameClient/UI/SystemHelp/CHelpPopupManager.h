#pragma once
// The help pop-ups that show once on a character. What is built of it yet is the once-only record: the first
// request of a pop-up is logged and remembered, later ones do nothing. The pop-up dialog and the per-account
// state file grow with their feature.
#include <cstdint>
#include <set>

class CHelpPopupManager
{
public:
    static CHelpPopupManager& GetInstance();

    // True the first time the pop-up is asked for.
    bool ShowHelpPopupOnce(int32_t popupId);
    bool WasShown(int32_t popupId) const { return m_shown.contains(popupId); }
    // Another character starts with none shown.
    void Reset() { m_shown.clear(); }

private:
    std::set<int32_t> m_shown;
};
