#pragma once
// The loading screen while a world loads: a loading image with a tip and a progress bar, or before an arena
// match a battle screen with a title, a text and the participants. The loading scene makes it current, feeds
// the progress and waits for the movie's "onLoadingFinish".
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/OutGame/LoadingUserEntry.h"

class LoadingPanel_cl : public UIObjectOf<LoadingPanel_cl, QuillmarshPanelBase_cl>
{
public:
    static constexpr int32_t kPanelType = 5;
    static constexpr int32_t kBattleMode = 1;

    explicit LoadingPanel_cl(const std::string& movieFileName);

    static constexpr const char* kClassName = "LoadingPanel_cl";
    static const MovieCallbackRows<LoadingPanel_cl> kCallbacks;
    void Initialize() override;
    void OnPanelUpdate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void SetMode(int32_t mode) { m_mode = mode; }
    int32_t GetMode() const { return m_mode; }
    void SetProgress(uint32_t percent);
    void SetBattleInfo(int32_t title, const std::u16string& text, const std::vector<LoadingUserEntry>& users);
    // The key of the arena match's tips (the match maze).
    void SetBattleTipKey(int32_t key) { m_battleTipKey = key; }
    bool IsLoadingFinished() const { return m_loadingFinished; }
    const std::string& GetImageName() const { return m_imageName; }
    const std::u16string& GetTipText() const { return m_tipText; }

private:
    void OnLoadingFinish(const VOnExternalInterfaceCall&) { m_loadingFinished = true; }
    void SendBattleInfo() const;

    bool m_loadingFinished = false;
    // The first update after an activation shows the screen once, also when no tip was found.
    bool m_firstUpdateDone = false;
    int32_t m_mode = 0;
    std::string m_imageName;
    std::u16string m_tipText;
    int32_t m_battleTitle = 0;
    std::u16string m_battleText;
    std::vector<LoadingUserEntry> m_users;
    int32_t m_battleTipKey = 0;
};
