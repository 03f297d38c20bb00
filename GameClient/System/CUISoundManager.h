#pragma once
// The user interface's short sounds: a dialog names a sound of a kind, and the manager plays the event of
// that kind's folder of the main sound project with the sound's variant. Every operation is silent once the
// object manager has begun to go at shutdown.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/IUISoundPlayer.h"

class CUISoundManager : public IUISoundPlayer
{
public:
    // The kinds of sound and their event folders.
    static constexpr int32_t kKindButton = 1;
    static constexpr int32_t kKindAct = 2;
    static constexpr int32_t kKindIn = 3;
    static constexpr int32_t kKindItem = 4;
    static constexpr int32_t kKindMaze = 5;
    // A sound of this variant starts again instead of playing beside itself.
    static constexpr int32_t kVariantRestart = 5;

    ~CUISoundManager() override = default;
    static CUISoundManager& GetInstance();

    void PlayButtonSound(const std::string& name, int32_t variant) override { PlayOfKind(kKindButton, name, variant); }
    void PlayActSound(const std::string& name, int32_t variant) override { PlayOfKind(kKindAct, name, variant); }
    void PlayInSound(const std::string& name, int32_t variant) override { PlayOfKind(kKindIn, name, variant); }
    void StopActSound(const std::string& name) override { StopSound(name, kKindAct); }
    void StopInSound(const std::string& name) override { StopSound(name, kKindIn); }
    void PlayEventSound(const std::string& path, int32_t variant) override { PlaySound(path, variant); }
    // An item without a sound names "0".
    void PlayItemSound(const std::string& name, int32_t variant);
    // A sound by its full event path; false when no event was made.
    bool PlaySound(const std::string& path, int32_t variant);
    void StopSound(const std::string& name, int32_t kind);

private:
    void PlayOfKind(int32_t kind, const std::string& name, int32_t variant);
    static bool PlayPath(const std::string& path, int32_t variant);
};
