#include "GameClient/Console/SoundConsoleActions.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <memory>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CSoundOption.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Engine/VAction.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Sound/VFmodEvent.h"

namespace
{
struct SoundCommandRow
{
    const char* name;
    // The sound option's channel the percent goes to; -1 for a command without an argument.
    int32_t channel;
    // What the sounds that play take at once.
    void (*applyPercent)(int32_t percent);
};

// The music that plays takes the percent at once, whatever the master volume and the switches say.
void ApplyMusicPercent(int32_t percent)
{
    if (VFmodEvent* music = GameSoundSystem::GetInstance().GetBGMEvent())
        music->SetVolume(static_cast<float>(percent) * 0.01f);
}

// The voices that play follow the voice volume of the options as they now stand.
void ApplyVoiceVolume(int32_t /*percent*/)
{
    GameSoundSystem::GetInstance().SetVoiceVolume(COptionManager::GetInstance().GetVoiceSoundVolume());
}

// The option alone changes: nothing that plays takes it at once.
void LeavePlayingSounds(int32_t) {}

constexpr int32_t kNoArgument = -1;

constexpr SoundCommandRow kSoundCommands[] = {
    {"SoundList", kNoArgument, &LeavePlayingSounds},
    {"BSoundVolume", CSoundOption::kBackground, &ApplyMusicPercent},
    {"EventSoundVolume", CSoundOption::kMaster, &LeavePlayingSounds},
    {"OperationSoundVolume", CSoundOption::kEffect, &ApplyVoiceVolume},
};

template <size_t Index>
class SoundConsoleAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SoundConsoleAction>(); }

    bool Do(const VArgList& arguments) override
    {
        const SoundCommandRow& row = kSoundCommands[Index];
        if (row.channel == kNoArgument)
        {
            GameSoundSystem::GetInstance().ToggleDebugList();
            return true;
        }
        if (arguments.GetCount() == 0) return false;
        const int32_t percent = arguments.AsInt(0);
        COptionManager::GetInstance().GetSoundOption().SetVolume(row.channel, percent);
        row.applyPercent(percent);
        return true;
    }
};

template <size_t... Index>
void RegisterRows(VModule& module, std::index_sequence<Index...>)
{
    ((module.FindAction(kSoundCommands[Index].name)
          ? void()
          : module.RegisterScriptAction(kSoundCommands[Index].name, "", &SoundConsoleAction<Index>::Create)),
     ...);
}
} // namespace

void SoundConsoleActions::Register(VModule& module)
{
    RegisterRows(module, std::make_index_sequence<std::size(kSoundCommands)>());
}
