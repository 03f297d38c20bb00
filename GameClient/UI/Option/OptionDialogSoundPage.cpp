// The option dialog's sound page (4): five channels, each a switch and a volume. A change is stored in the option
// model and heard at once: the sounds that play take the option model's effective volumes.
#include "GameClient/UI/Option/OptionDialog_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/ISoundVolumeControl.h"
#include "GameClient/UI/Option/OptionDialogMovie.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>

using OptionDialogMovie::NumberArg;

namespace
{
// Indexed by channel number, which is why the ids are not in ascending order. A change to the
// channel order in CSoundOption has to be repeated here.
constexpr uint16_t kChannelTitles[CSoundOption::kChannelCount] = {22402, 22403, 22406, 22404, 22405};
constexpr int32_t kLeastAudibleVolume = 1;

float Clamped(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

// Takes the effective volume from the option model, so a changed option must be stored before this
// is called. The same holds for the voice and environment helpers.
void ApplyEffects(ISoundVolumeControl& sound)
{
    sound.SetEffectVolume(Clamped(COptionManager::GetInstance().GetEffectSoundVolume()));
}

void ApplyVoices(ISoundVolumeControl& sound)
{
    sound.SetVoiceVolume(Clamped(COptionManager::GetInstance().GetVoiceSoundVolume()));
}

void ApplyEnvironment(ISoundVolumeControl& sound)
{
    sound.SetEnvironmentVolume(Clamped(COptionManager::GetInstance().GetEnvSoundVolume()));
}
} // namespace

void OptionDialog_cl::InitSoundPage() const
{
    const CSoundOption& sound = COptionManager::GetInstance().GetSoundOption();
    for (int32_t channel = 0; channel < CSoundOption::kChannelCount; ++channel)
        InvokeRoot("SetSoundSettingSlider", VScaleformValueArg{channel, GetUIString(kChannelTitles[channel]),
                                                               sound.IsOn(channel), sound.GetVolume(channel), 1});
}

// Music is audible only if the master and background channels are both on and both at volume 1 or
// more. With the master at 50 and the background at 0 it is muted, and its volume is left alone.
void OptionDialog_cl::ApplyBackgroundMusic() const
{
    COptionManager& options = COptionManager::GetInstance();
    const CSoundOption& option = options.GetSoundOption();
    const bool audible =
        option.IsOn(CSoundOption::kMaster) && option.GetVolume(CSoundOption::kMaster) >= kLeastAudibleVolume &&
        option.IsOn(CSoundOption::kBackground) && option.GetVolume(CSoundOption::kBackground) >= kLeastAudibleVolume;
    ISoundVolumeControl* sound = ISoundVolumeControl::Get();
    if (!sound) return;
    sound->SetMuteBGM(!audible);
    if (!audible) return;
    // Music that has not been started yet is started the first time it becomes audible. Clearing
    // the flag makes later calls adjust the volume instead of starting the music again.
    if (options.IsMusicNotStarted())
    {
        sound->PlayWorldBGM();
        options.SetMusicNotStarted(false);
        return;
    }
    sound->SetBGMVolume(Clamped(options.GetBGSoundVolume()));
}

void OptionDialog_cl::SetSoundSwitch(int32_t channel, bool on)
{
    COptionManager& options = COptionManager::GetInstance();
    // Stored before anything is applied, since the helpers read the option model. The switch is
    // kept even when there is no sound system.
    options.GetSoundOption().SetOn(channel, on);
    ISoundVolumeControl* sound = ISoundVolumeControl::Get();
    switch (channel)
    {
    case CSoundOption::kMaster:
        if (!sound) return;
        sound->SetMuteEffects(!on);
        // The master switch reaches every other channel. Turning it on applies a volume again only
        // for channels reported as on, and turning it off only mutes.
        if (on && options.IsSoundChannelOn(CSoundOption::kEffect)) ApplyEffects(*sound);
        sound->SetMuteVoices(!on);
        if (on && options.IsSoundChannelOn(CSoundOption::kVoice)) ApplyVoices(*sound);
        ApplyBackgroundMusic();
        sound->SetMuteEnvironment(!on);
        if (on && options.IsSoundChannelOn(CSoundOption::kEnvironment)) ApplyEnvironment(*sound);
        break;
    case CSoundOption::kEffect:
        if (sound) sound->SetMuteEffects(!on);
        break;
    case CSoundOption::kVoice:
        if (sound) sound->SetMuteVoices(!on);
        break;
    case CSoundOption::kEnvironment:
        if (sound) sound->SetMuteEnvironment(!on);
        break;
    case CSoundOption::kBackground:
        // Needs no test of the sound pointer, as the method fetches and checks its own.
        ApplyBackgroundMusic();
        break;
    default:
        break;
    }
}

// Stores the volume first and then applies it. A master change is applied to the music, effects,
// voices and environment alike, while another channel's change touches that channel alone. Mute
// states other than the music's are not changed here.
void OptionDialog_cl::SetSoundVolume(int32_t channel, int32_t volume)
{
    COptionManager::GetInstance().GetSoundOption().SetVolume(channel, volume);
    ISoundVolumeControl* sound = ISoundVolumeControl::Get();
    switch (channel)
    {
    case CSoundOption::kMaster:
        ApplyBackgroundMusic();
        if (!sound) return;
        ApplyEffects(*sound);
        ApplyVoices(*sound);
        ApplyEnvironment(*sound);
        break;
    case CSoundOption::kEffect:
        if (sound) ApplyEffects(*sound);
        break;
    case CSoundOption::kVoice:
        if (sound) ApplyVoices(*sound);
        break;
    case CSoundOption::kEnvironment:
        if (sound) ApplyEnvironment(*sound);
        break;
    case CSoundOption::kBackground:
        ApplyBackgroundMusic();
        break;
    default:
        break;
    }
}

void OptionDialog_cl::_OnSoundSettingCheckToggle(const VOnExternalInterfaceCall& call)
{
    const int32_t channel = NumberArg(call, 0);
    const bool on = call.Arg(1).GetBool();
    if (IsOpen()) SetSoundSwitch(channel, on);
}

void OptionDialog_cl::_OnSoundSettingSliderChange(const VOnExternalInterfaceCall& call)
{
    const int32_t channel = call.Arg(0).GetInt();
    const int32_t volume = call.Arg(1).GetInt();
    if (IsOpen()) SetSoundVolume(channel, volume);
}
