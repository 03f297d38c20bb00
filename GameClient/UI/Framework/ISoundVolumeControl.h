#pragma once
// What the option dialogs ask of the sound system, which sits above the UI: the mutes and volumes of the
// sounds that play, channel by channel, and the music. Start-up installs the sound system; until then a change
// of the sound options reaches only the option model.
class ISoundVolumeControl
{
public:
    virtual ~ISoundVolumeControl() = default;
    virtual void SetMuteEffects(bool mute) = 0;
    virtual void SetEffectVolume(float volume) = 0;
    virtual void SetMuteVoices(bool mute) = 0;
    virtual void SetVoiceVolume(float volume) = 0;
    virtual void SetMuteEnvironment(bool mute) = 0;
    virtual void SetEnvironmentVolume(float volume) = 0;
    virtual void SetMuteBGM(bool mute) = 0;
    // The music that plays, when there is one, takes the volume.
    virtual void SetBGMVolume(float volume) = 0;
    // The current district's or maze's music starts at the option volume.
    virtual void PlayWorldBGM() = 0;

    static void Install(ISoundVolumeControl* control);
    static ISoundVolumeControl* Get();
};
