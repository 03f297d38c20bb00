#pragma once
// The chat options of the per-user option file ("Chat Option"): the automatic words and macro messages, the
// chat and system message colours, the font size, the window alphas and the chat window's position.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Manager/COptionBase.h"

class CChattingOption : public COptionBase
{
public:
    static constexpr float kDefaultWindowX = 0.0f;
    static constexpr float kDefaultWindowY = 400.0f;
    static constexpr int32_t kAutoWordCount = 9;
    static constexpr int32_t kMacroCount = 10;
    // 0 to 6 the chat colours, 7 to 11 the system message colours; 0x00RRGGBB.
    static constexpr int32_t kChatColorCount = 7;
    static constexpr int32_t kColorCount = 12;

    void SetDefault() override;
    // The window position reads as whole pixels; the font size level stays as it is.
    void Load(int32_t version, const std::string& file) override;
    // Every key, into the per-user file of the configuration's account.
    void Save() override;
    // The window position takes no part.
    bool IsChanged(const COptionBase* other) const override;
    // The language's default key file.
    void LoadDefault();

    float GetWindowX() const { return m_fChatWindowX; }
    float GetWindowY() const { return m_fChatWindowY; }
    void SetWindowPosition(float x, float y)
    {
        m_fChatWindowX = x;
        m_fChatWindowY = y;
    }
    // Writes only "ChattingUIPosX" and "ChattingUIPosY" (cut to whole pixels) into the per-user file of the
    // configuration's account; false when the file cannot be written.
    bool SaveWindowPosition() const;

    // 0: "UseAutoWord" (0 sends the auto words, any other value keeps them back); 1: "AutoWordShow" (1 shows
    // them to everyone around); 0 for any other number.
    int32_t GetAutoWordFlag(int32_t which) const;
    // The auto word of an index 0 to 8; empty for another index.
    std::u16string GetAutoWord(int32_t index) const;
    std::u16string GetMacroMessage(int32_t index) const;
    // 0 "ChatEnableAlpha", 1 "ChatDisableAlpha"; 0 otherwise.
    int32_t GetAlpha(int32_t which) const;
    // The setters of the option dialog's chat page; a number outside the getter's range changes nothing.
    void SetAutoWordFlag(int32_t which, int32_t value);
    void SetAutoWord(int32_t index, const std::u16string& text);
    void SetMacroMessage(int32_t index, const std::u16string& text);
    void SetAlpha(int32_t which, int32_t value);
    // 0 for a number outside 0 to 11; a setter outside them changes nothing.
    uint32_t GetColor(int32_t index) const;
    void SetColor(int32_t index, uint32_t color);
    // Levels 0, 1 and 2 are the sizes 8, 10 and 12; another level is stored and keeps the size.
    void SetFontSizeLevel(int32_t level);
    // Another size changes nothing.
    void SetFontSizeLevelBySize(int32_t size);
    int32_t GetFontSizeLevel() const { return m_iFontSizeLevel; }
    int32_t GetFontSize() const { return m_iChatFontSize; }
    // "r,g,b" with each component taken modulo 256; further components are ignored, missing ones are 0; an
    // empty text keeps the colour.
    static void ParseColor(uint32_t& color, const std::string& text);
    // Slots 0 to 8 the auto words, 9 to 18 the macros; another slot leaves the name as it was.
    void GetMessageSlotName(int32_t slot, std::u16string& name) const;

private:
    bool HasSameValues(const CChattingOption& other) const;

    std::array<std::u16string, kAutoWordCount> m_autoWords{};
    std::array<std::u16string, kMacroCount> m_macros{};
    std::array<uint32_t, kColorCount> m_colors{};
    int32_t m_iFontSizeLevel = 1;
    int32_t m_iChatFontSize = 10;
    int32_t m_iChatEnableAlpha = 100;
    int32_t m_iChatDisableAlpha = 0;
    int32_t m_iUseAutoWord = 0;
    int32_t m_iAutoWordShow = 0;
    float m_fChatWindowX = kDefaultWindowX;
    float m_fChatWindowY = kDefaultWindowY;
};
