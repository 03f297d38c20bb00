#include "GameClient/System/SoundConsoleActions.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <memory>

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
    // Null for a command without an argument.
    void (*setPercent)(int32_t percent);
};

// The music that plays takes the percent at once, whatever the master volume and the switches say. The option
// percentage itself is the option model's to keep.
void SetMusicPercent(int32_t percent)
{
    if (VFmodEvent* music = GameSoundSystem::GetInstance().GetBGMEvent())
        music->SetVolume(static_cast<float>(percent) * 0.01f);
}

constexpr SoundCommandRow kSoundCommands[] = {
    {"SoundList", nullptr},
    {"BSoundVolume", &SetMusicPercent},
};

template <size_t Index>
class SoundConsoleAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SoundConsoleAction>(); }

    bool Do(const VArgList& arguments) override
    {
        const SoundCommandRow& row = kSoundCommands[Index];
        if (!row.setPercent)
        {
            GameSoundSystem::GetInstance().ToggleDebugList();
            return true;
        }
        if (arguments.GetCount() == 0) return false;
        row.setPercent(arguments.AsInt(0));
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
