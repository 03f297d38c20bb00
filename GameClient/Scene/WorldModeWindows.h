#pragma once
// The world modes' answers from the program: the server clock, the loaded maze, the local player's win pose and
// the cut-scene, the UI texts, and the in-game panel's raid notice, information movie and minimap, each found
// anew on every call.
#include "GameClient/Manager/IWorldModeView.h"

class WorldModeWindows final : public IWorldModeView
{
public:
    static WorldModeWindows& GetInstance();

    int64_t GetServerTime() const override;
    bool HasInGamePanel() const override;
    bool IsPresentationAllowed() const override;
    bool IsMazeLoaded() const override;
    uint8_t GetMazeKind() const override;
    int32_t GetMazeId() const override;
    std::u16string GetUIText(uint16_t textId) const override;
    std::u16string FormatUIText(uint16_t textId, const std::u16string& argument) const override;
    void SetDistrictAlarmVisible(bool visible) override;
    void DeleteRaidNotice() override;
    void SetRaidNotice(const std::u16string& text, float seconds) override;
    void PlayInfoMovie(const std::u16string& fileName) override;
};
