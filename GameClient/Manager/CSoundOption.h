#pragma once
// The sound options ("Sound Option" of the common file): five channels, each a switch and a volume in percent.
#include <array>

#include "GameClient/Manager/COptionBase.h"

class CSoundOption : public COptionBase
{
public:
    enum Channel : int32_t
    {
        kMaster = 0,
        kEffect = 1,
        kVoice = 2,
        kEnvironment = 3,
        kBackground = 4,
        kChannelCount = 5,
    };

    void SetDefault() override;
    void Load(int32_t version, const std::string& file) override;
    void Save() override;
    bool IsChanged(const COptionBase* other) const override;
    // The default game options file.
    void LoadDefault();

    // Off and 0 for a channel outside 0 to 4.
    bool IsOn(int32_t channel) const;
    int32_t GetVolume(int32_t channel) const;
    void SetOn(int32_t channel, bool on);
    void SetVolume(int32_t channel, int32_t percent);

    bool operator==(const CSoundOption&) const = default;

private:
    static bool IsChannel(int32_t channel) { return channel >= 0 && channel < kChannelCount; }

    // Until loaded or defaulted: every switch off, every volume -1.
    std::array<uint8_t, kChannelCount> m_bySwitch{};
    std::array<int32_t, kChannelCount> m_iVolume{-1, -1, -1, -1, -1};
};
