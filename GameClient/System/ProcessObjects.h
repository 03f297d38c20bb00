#pragma once
// The objects that start-up creates and shutdown releases, held in one process-wide record. Every use tests
// its pointer first: a start-up that stopped early leaves the later ones empty.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <memory>

class CObjectMng;
class CutSceneManager_cl;
class EtcWindowMessageHandler;
class GameDirector;
class GlobalKeyCommands;
class GlobalKeyHost;
class KeyboardBufferHost;
class QMFramework;
class QuillmarshProfiling_cl;
class SectorHandler;
class VLoaderTaskScheduler;

struct ProcessObjects
{
    ProcessObjects();
    ~ProcessObjects();

    // Set when start-up stopped because another client runs or the tables failed; shutdown then does nothing.
    bool earlyStop = false;
    VSmartPtr<QMFramework> application;
    std::unique_ptr<CObjectMng> objectManager;
    std::unique_ptr<SectorHandler> sectorHandler;
    std::unique_ptr<GameDirector> director;
    std::unique_ptr<EtcWindowMessageHandler> windowMessageHandler;
    // Where the keyboard buffer and the global key commands read the program's state from, and the commands
    // that the keyboard buffer's host hands every key event to.
    std::unique_ptr<KeyboardBufferHost> keyboardHost;
    std::unique_ptr<GlobalKeyHost> globalKeyHost;
    std::unique_ptr<GlobalKeyCommands> globalKeys;
    std::unique_ptr<CutSceneManager_cl> cutSceneManager;
    std::unique_ptr<VLoaderTaskScheduler> loaderTaskScheduler;
    std::unique_ptr<QuillmarshProfiling_cl> profiling;
    // The loading splash that start-up started; 0 when none runs.
    uint32_t splashProcessId = 0;
    void* shaderCompilerLibrary = nullptr;

    // Whether a cut-scene plays, and whether it holds the user's control; neither without the manager.
    bool IsCutScenePlaying() const;
    bool IsCutSceneUserLocked() const;
    // Whether the play scene is the current scene.
    bool IsPlaySceneCurrent() const;
};

extern ProcessObjects g_Process;
