#pragma once
// What the login scene and the out-game panels need of the character screens (character select,
// creation and customising). Those panels fill the hooks when they are initialised; a hook that is not set
// acts as "panel absent", so the login road runs (and is tested) without them.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

struct STCharInfo;

struct OutGameEnvironment
{
    // Character select panel.
    std::function<void()> clearCharacterInfos;
    std::function<void(int32_t index, const STCharInfo& character)> setCharacterInfo; // index 0..4
    std::function<void(uint32_t characterId)> selectCharacterById;
    std::function<void()> refreshCharacterList;
    std::function<void(uint8_t state)> setSecondPasswordState;
    std::function<void(int64_t listTime)> setCharacterListTime;
    std::function<void(int32_t value)> showPasswordResult;
    std::function<void()> requestAction;
    std::function<void()> clearStartRequested;
    std::function<void(int32_t serverNumber)> setCurrentServerNumber;
    std::function<void()> clearCharacterSelect;
    // Customising panel.
    std::function<void()> destroyPreview;
    std::function<void(uint8_t result, const std::u16string& name)> onNameCheckResult;
    // Class selection panel: 0 the class list, 1 the chosen class.
    std::function<void(int32_t sceneType)> setCreateSceneType;

    // The engine's out-game switch: raised by the login scene and the out-game panels when they activate,
    // lowered when the login scene is left (and by the world manager once a world has loaded).
    bool appEngineFlag = false;

    template <class Hook, class... Args> static void Call(const Hook& hook, Args&&... args)
    {
        if (hook) hook(std::forward<Args>(args)...);
    }
};

OutGameEnvironment& GetOutGameEnvironment();
