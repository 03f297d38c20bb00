#pragma once
// What the world modes ask of the layers above them, handed in by start-up: the server clock, the loaded maze,
// whether a presentation may play, the UI texts, and the in-game panel's raid notice, information movie and the
// minimap's district alarm. Each panel call does nothing while the panel is absent.
#include <cstdint>
#include <string>

class IWorldModeView
{
public:
    virtual ~IWorldModeView() = default;

    // Server seconds; 0 while the clock is not set.
    virtual int64_t GetServerTime() const = 0;
    virtual bool HasInGamePanel() const = 0;
    // Neither the local player's win pose nor a cut-scene is playing.
    virtual bool IsPresentationAllowed() const = 0;
    virtual bool IsMazeLoaded() const = 0;
    // The loaded maze's kind and id; meaningful only while a maze is loaded.
    virtual uint8_t GetMazeKind() const = 0;
    virtual int32_t GetMazeId() const = 0;
    // Empty when the text does not exist.
    virtual std::u16string GetUIText(uint16_t textId) const = 0;
    // The text with the argument in its "{0}"; empty when the text does not exist.
    virtual std::u16string FormatUIText(uint16_t textId, const std::u16string& argument) const = 0;

    virtual void SetDistrictAlarmVisible(bool visible) = 0;
    virtual void DeleteRaidNotice() = 0;
    virtual void SetRaidNotice(const std::u16string& text, float seconds) = 0;
    virtual void PlayInfoMovie(const std::u16string& fileName) = 0;
};
