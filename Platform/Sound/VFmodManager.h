#pragma once
// The sound plug-in's global manager. Audio output is an effect; the stand-in keeps the master volume that callers set and read
// back.
class VFmodManager
{
public:
    static VFmodManager& GlobalManager();

    void SetVolumeAll(float volume) { m_volumeAll = volume; }
    float GetVolumeAll() const { return m_volumeAll; }

private:
    float m_volumeAll = 1.0f;
};
