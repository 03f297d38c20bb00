#pragma once
// The sound plug-in's global manager. Audio output is an effect; the stand-in keeps the master volume and the
// listener object that callers set and read back.
class VisObject3D_cl;

class VFmodManager
{
public:
    static VFmodManager& GlobalManager();

    void SetVolumeAll(float volume) { m_volumeAll = volume; }
    float GetVolumeAll() const { return m_volumeAll; }

    // The object 3-D sound is heard from; none (null) means the engine's main camera. Not owned: whoever
    // owns the object sets none before the object goes.
    void SetListenerObject(VisObject3D_cl* listener) { m_listener = listener; }
    VisObject3D_cl* GetListenerObject() const { return m_listener; }

private:
    float m_volumeAll = 1.0f;
    VisObject3D_cl* m_listener = nullptr;
};
