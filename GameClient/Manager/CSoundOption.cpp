/*
 * Keeps a switch and a volume for each of five sound channels and moves them to and from an
 * options file. SetDefault, Load and Save all walk the same table of keys and defaults, so a
 * channel's index means the same in each. Load reads the file it is handed, whereas Save writes to
 * the common file.
 */
#include "GameClient/Manager/CSoundOption.h"

#include "GameClient/Manager/OptionFiles.h"

namespace
{
constexpr const char* kSoundSection = "Sound Option";

// The default volume stands here twice, as a number for SetDefault and as the text Load passes
// along for a missing key. Change both together, or the two ways to a default disagree.
struct SoundChannelRow
{
    const char* switchKey;
    const char* volumeKey;
    int32_t defaultVolume;
    const char* missingVolume;
};

// In the order the file holds them.
constexpr SoundChannelRow kSoundChannels[CSoundOption::kChannelCount] = {
    {"SOUND ON", "SOUND VOL", 80, "80"},
    {"EFF SOUND ON", "EFF SOUND VOL", 80, "80"},
    {"VOICE SOUND ON", "VOICE SOUND VOL", 100, "100"},
    {"ENV SOUND ON", "ENV SOUND VOL", 80, "80"},
    {"BG SOUND ON", "BG SOUND VOL", 80, "80"},
};
} // namespace

void CSoundOption::SetDefault()
{
    for (int32_t channel = 0; channel < kChannelCount; ++channel)
    {
        m_bySwitch[channel] = 1;
        m_iVolume[channel] = kSoundChannels[channel].defaultVolume;
    }
}

void CSoundOption::Load(int32_t, const std::string& file)
{
    for (int32_t channel = 0; channel < kChannelCount; ++channel)
    {
        m_bySwitch[channel] = OptionFiles::ReadFlag(kSoundSection, kSoundChannels[channel].switchKey, "1", file);
        m_iVolume[channel] = OptionFiles::ReadInt(kSoundSection, kSoundChannels[channel].volumeKey,
                                                  kSoundChannels[channel].missingVolume, file);
    }
}

void CSoundOption::Save()
{
    const std::string file = OptionFiles::CommonFilePath();
    for (int32_t channel = 0; channel < kChannelCount; ++channel)
    {
        OptionFiles::WriteInt(kSoundSection, kSoundChannels[channel].switchKey, m_bySwitch[channel], file);
        OptionFiles::WriteInt(kSoundSection, kSoundChannels[channel].volumeKey, m_iVolume[channel], file);
    }
}

bool CSoundOption::IsChanged(const COptionBase* other) const
{
    const auto* sound = dynamic_cast<const CSoundOption*>(other);
    // Null or another kind of option fails the cast and counts as unchanged.
    return sound && !(*this == *sound);
}

void CSoundOption::LoadDefault()
{
    Load(kDefaultFileVersion, OptionFiles::DefaultGameOptionPath());
}

bool CSoundOption::IsOn(int32_t channel) const
{
    // The channel test must come first, since it guards the array index.
    return IsChannel(channel) && m_bySwitch[channel] != 0;
}

int32_t CSoundOption::GetVolume(int32_t channel) const
{
    return IsChannel(channel) ? m_iVolume[channel] : 0;
}

void CSoundOption::SetOn(int32_t channel, bool on)
{
    if (IsChannel(channel)) m_bySwitch[channel] = on ? 1 : 0;
}

void CSoundOption::SetVolume(int32_t channel, int32_t percent)
{
    // Stored without clamping, so the caller keeps the percentage in range.
    if (IsChannel(channel)) m_iVolume[channel] = percent;
}
