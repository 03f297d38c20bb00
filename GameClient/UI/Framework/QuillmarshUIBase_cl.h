#pragma once
// The base of every UI object: its movie values by name (filled when the movie hands clips to it), its
// visibility, pause and enable state, size and position, a pending toggle request and the hit tests of the
// mouse against its movie. Objects are reference counted; lists that hold them keep one reference each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameClient/UI/Framework/IScaleformEventHandler_cl.h"
#include "GameClient/UI/Framework/KeptObjectHandle.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

class IVisCallbackDataObject_cl;

class QuillmarshUIBase_cl : public IScaleformEventHandler_cl, public VRefCounter
{
public:
    // State bits.
    static constexpr uint32_t kMovieStateMask = 0x03; // 0 created, 1 initialised (movie not ready), 2 ready
    static constexpr uint32_t kStateHidden = 0x04;
    static constexpr uint32_t kStatePaused = 0x08;
    static constexpr uint32_t kStateAutoPause = 0x10;
    static constexpr uint32_t kStateEnabled = 0x20;
    static constexpr uint32_t kStateToggleReserved = 0x40;
    // Option flags.
    static constexpr uint32_t kOptionUnloadOnClose = 0x10;
    static constexpr float kAutoPauseDelay = 0.1f;

    QuillmarshUIBase_cl();
    ~QuillmarshUIBase_cl() override;
    // An object is counted by its state; a copy would be a second object the count never saw.
    QuillmarshUIBase_cl(const QuillmarshUIBase_cl&) = delete;
    QuillmarshUIBase_cl& operator=(const QuillmarshUIBase_cl&) = delete;

    const char* GetClassName() const override { return "QuillmarshUIBase_cl"; }
    virtual void ReservedHook1(const char* text) {}
    virtual void ReservedHook2(const char* text) {}
    virtual void OnValueRegistered(const char* name) {}
    ScaleformListenerResult_t CreateListenerResult(const char* name) override;
    virtual void Initialize();
    virtual void Deinitialize();
    virtual void Update(float timeDelta);
    // False for a class whose Update is the base's own (UIObjectOf tells): such an object needs its Update only
    // while IsFramePending.
    virtual bool HasOwnFrameWork() const { return true; }
    // A dialog whose own per-frame work does nothing while it is closed: a panel need not update it then, but
    // while IsFramePending.
    virtual bool HasOwnFrameWorkOnlyWhileOpen() const { return false; }
    // The base's per-frame work waits: a reserved toggle, or a hidden auto-pausing object not yet paused.
    bool IsFramePending() const { return IsFramePending(m_stateBits); }
    // Some object of the process has the base's per-frame work waiting: counted where the state bits change, so
    // that a panel whose objects all rest need not read each one's state every frame.
    static bool IsAnyFramePending() { return s_framePendingObjects != 0; }
    // `data` is a VOnUserInterfaceCallback.
    virtual bool HandleEvent(IVisCallbackDataObject_cl* data) { return false; }
    virtual void RegisterCallbacks() {}
    virtual void OnMovieReady();
    virtual void UnregisterCallbacks();
    virtual bool ReserveToggle(int32_t kind, int32_t dialogType, VTypedObject* data);
    virtual void ProcessToggleReservation() {}
    // Forgets a reserved toggle without running it (its movie will not arrive).
    void CancelToggleReservation();
    virtual void SetPosition(int32_t x, int32_t y);
    virtual void GetPosition(int32_t& x, int32_t& y) const;
    virtual void SetSize(int32_t width, int32_t height);
    virtual void GetSize(int32_t& width, int32_t& height) const;
    virtual void SetVisible(bool show);
    virtual bool GetVisible() const;
    virtual bool IsTextFocus() const { return m_textFocus; }
    virtual void SetTextFocus(bool on) { m_textFocus = on; }
    virtual bool IsInRect();
    virtual bool IsInFlashRootRect();
    virtual void SetPause(bool pause);
    virtual bool IsPaused() const { return (m_stateBits & kStatePaused) != 0; }
    virtual bool HasFlashRoot() const;
    virtual void ClearAll() {}
    // The in-game keys offered to the object; true when it consumed the key.
    virtual bool OnEscapeEvent() { return false; }
    virtual bool OnEnterEvent() { return false; }
    virtual bool OnSpaceEvent() { return false; }
    virtual bool OnTabEvent() { return false; }
    virtual void SetEnableContents(int32_t index, bool enable) {}

    void SetEnable(bool enable);
    bool GetEnable() const { return (m_stateBits & kStateEnabled) != 0; }
    void SetAutoPause(bool on);
    // The loaded movie of the movie file path; null when the path is empty or the movie is not loaded.
    VScaleformMovieInstance* GetMovieInstance() const;

    // Movie values by name (any case, first match). A missing name gives an undefined value, on which every
    // call fails without effect, so an operation on an object whose movie is not there does nothing.
    VScaleformValue GetMovieValue(std::string_view name) const;
    bool HasMovieValue(std::string_view name) const;
    // Stores a value the movie handed over; an entry of the same name (any case) is replaced.
    void StoreDictionaryValue(std::string_view name, const VScaleformValue& value);
    void RemoveDictionaryEntry(std::string_view name);
    void ReleaseDictionary();
    size_t GetDictionarySize() const { return m_dictionary.size(); }

    // The standard invocation: the clip by name, the function with its arguments; false when the clip is not
    // registered or the call fails.
    bool InvokeMovie(std::string_view clip, std::string_view function, const VScaleformValueArg& args,
                     VScaleformValue* result = nullptr) const;
    bool InvokeRoot(std::string_view function, const VScaleformValueArg& args, VScaleformValue* result = nullptr) const;
    bool InvokeRoot(std::string_view function) const;

    const std::string& GetRootClipName() const { return m_rootClipName; }
    void SetRootClipName(std::string name) { m_rootClipName = std::move(name); }
    const std::string& GetMovieFilePath() const { return m_movieFilePath; }
    void SetMovieFilePath(std::string path) { m_movieFilePath = std::move(path); }
    // The movie whose calls reach this object's callbacks: its own movie, or the movie of the panel that holds
    // it (set by the panel when the object is added, or by whoever registers it into a movie it does not own).
    const std::string& GetCallbackMovie() const;
    void SetCallbackMovie(std::string path) { m_callbackMovie = std::move(path); }

    std::vector<std::u16string>& GetMovieNames() { return m_movieNames; }
    std::vector<std::string>& GetExtraClipNames() { return m_extraClipNames; }
    uint32_t GetStateBits() const { return m_stateBits; }
    uint32_t GetMovieState() const { return m_stateBits & kMovieStateMask; }
    uint32_t GetOptionFlags() const { return m_optionFlags; }
    void SetOptionFlags(uint32_t flags) { m_optionFlags = flags; }
    int32_t GetReservedDialogType() const { return m_reservedDialogType; }
    // The data of the reserved toggle; null when none was given or the object is gone since.
    VTypedObject* GetReservedData() const { return m_reservedData.Get(); }

protected:
    template <class Rows> void RegisterMovieCallbacks(const Rows& rows)
    {
        for (const auto& row : rows)
            RegisterMovieCallback(row.name, row.argumentCount, MakeHandler(row));
    }
    template <class Rows> void UnregisterMovieCallbacks(const Rows& rows)
    {
        for (const auto& row : rows)
            UnregisterMovieCallback(row.name);
    }
    // The toggle-reservation step of Update.
    void RunToggleReservation();
    void SetMovieState(uint32_t state) { SetStateBits((m_stateBits & ~kMovieStateMask) | state); }

private:
    struct DictionaryEntry
    {
        std::string name;
        VScaleformValue value;
    };

    template <class T> UiListenerRegistry::Handler MakeHandler(const MovieCallback<T>& row)
    {
        T* self = static_cast<T*>(this);
        return [self, row](const VOnExternalInterfaceCall& call) -> ScaleformListenerResult_t
        {
            if (row.storeAs)
                return self->CreateListenerResult(*row.storeAs ? row.storeAs : self->GetRootClipName().c_str());
            if (row.resultHandler) return (self->*row.resultHandler)(call);
            if (row.handler) (self->*row.handler)(call);
            if (row.function) row.function(*self, call);
            return {};
        };
    }
    void RegisterMovieCallback(const char* name, int32_t argumentCount, UiListenerRegistry::Handler handler);
    void UnregisterMovieCallback(const char* name);
    bool HitTestCached(const VScaleformMovieInstance& movie);

    std::vector<DictionaryEntry> m_dictionary;
    std::vector<std::u16string> m_movieNames;
    std::vector<std::string> m_extraClipNames;
    int32_t m_reservedDialogType = -1;
    KeptObjectHandle m_reservedData;
    std::string m_rootClipName = "FlashRoot";
    std::string m_movieFilePath;
    std::string m_callbackMovie;
    int32_t m_storedWidth = 0;
    int32_t m_storedHeight = 0;
    int32_t m_storedX = 0;
    int32_t m_storedY = 0;
    double m_lastHitX;
    double m_lastHitY;
    bool m_lastHitResult = false;
    static bool IsFramePending(uint32_t bits)
    {
        return (bits & kStateToggleReserved) != 0 ||
               (bits & (kStateHidden | kStateAutoPause | kStatePaused)) == (kStateHidden | kStateAutoPause);
    }
    // Every change of the state bits goes through here, keeping the count of objects whose frame work waits.
    void SetStateBits(uint32_t bits);
    void ChangeStateBit(uint32_t bit, bool on) { SetStateBits(on ? m_stateBits | bit : m_stateBits & ~bit); }

    static inline int32_t s_framePendingObjects = 0;
    uint32_t m_stateBits = 0;
    uint32_t m_optionFlags = 4;
    float m_hiddenTime = 0.0f;
    bool m_textFocus = false;
};
