#pragma once
// A loaded movie: its clips and objects, the movie-wide settings the program makes (visible, paused, size,
// scale mode, input) and the ordered record of every call the program made on it. The movie's own side (its
// external-interface calls to the program, its child movies) is driven by its script and by tests.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/UIRuntime/ScaleformCall.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class VisRenderContext_cl;

class VScaleformMovieInstance : public VRefCounter
{
public:
    VScaleformMovieInstance(std::string fileName, ScaleformMovieScript script);
    ~VScaleformMovieInstance();
    VScaleformMovieInstance(const VScaleformMovieInstance&) = delete;
    VScaleformMovieInstance& operator=(const VScaleformMovieInstance&) = delete;

    const std::string& GetFileName() const { return m_fileName; }

    // The root clip, and values below it by dotted path (which may start at "_root").
    VScaleformValue GetRoot() const;
    bool GetVariable(std::string_view path, VScaleformValue& out) const;
    bool SetVariable(std::string_view path, const VScaleformValue& value);

    // The list components' data class: an array that copies the elements of the array it is made from.
    static constexpr const char* kDataProviderClass = "scaleform.clik.data.DataProvider";

    // Objects made in the movie; a class name makes an instance of that class with the constructor's arguments.
    // A data provider (kDataProviderClass) is an array holding the elements of its one argument, an array (none:
    // empty); any other argument makes no object (false, recorded as failed).
    bool CreateObject(VScaleformValue& out, std::string_view className = {}, const VScaleformValueArg* args = nullptr);
    bool CreateArray(VScaleformValue& out);

    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }
    void SetHandleInput(bool handle) { m_handleInput = handle; }
    bool GetHandleInput() const { return m_handleInput; }
    void SetViewScaleMode(int32_t mode) { m_scaleMode = mode; }
    int32_t GetViewScaleMode() const { return m_scaleMode; }
    void SetViewAlignment(int32_t alignment) { m_alignment = alignment; }
    int32_t GetViewAlignment() const { return m_alignment; }
    void SetDimensions(int32_t x, int32_t y, int32_t width, int32_t height);
    void GetDimensions(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;
    void SetDepth(int32_t depth) { m_depth = depth; }
    int32_t GetDepth() const { return m_depth; }
    void GetAuthoredSize(int32_t& width, int32_t& height) const;
    void ForceCollectGarbage(int32_t kind);
    int32_t GetGarbageCollections() const { return m_garbageCollections; }
    // Whether a visible shape of the movie lies under the point; false while the movie is hidden.
    bool HitTest(double x, double y, int32_t testType) const;

    // Image resources: whether the movie exports an image under the name (case-sensitive), the picture the
    // program gave it (holding a reference; null until replaced), and the refreshes asked for.
    bool HasImageResource(std::string_view name) const;
    bool ReplaceImage(std::string_view name, VTextureObject* picture);
    VTextureObject* GetImage(std::string_view name) const;
    void RefreshImages() { ++m_imageRefreshes; }
    // The render context the movie draws into when it is not on the screen (an in-world display).
    void SetRenderContext(VisRenderContext_cl* context) { m_renderContext = context; }
    VisRenderContext_cl* GetRenderContext() const { return m_renderContext; }
    void AttachToRenderContext(VisRenderContext_cl* context) { m_renderContext = context; }
    // A movie drawn by a render loop of the program's own rather than by the plug-in's screen pass.
    void SetAnotherRendering(bool on) { m_anotherRendering = on; }
    bool IsAnotherRendering() const { return m_anotherRendering; }
    int32_t GetImageRefreshCount() const { return m_imageRefreshes; }

    // The movie's side: an external-interface call to the program, dispatched at once through the manager.
    // Arguments that name clips ("ClipArg") are resolved in this movie. False when a named clip is missing.
    bool CallExternal(std::string_view method, const std::vector<ScaleformScriptArg>& args = {});
    // The same call as a click on the movie makes it: empty when the program took the call, otherwise why not.
    std::string ClickExternal(std::string_view method, const std::vector<ScaleformScriptArg>& args);
    // The script, so a test can add functions after loading.
    ScaleformMovieScript& Script() { return m_script; }
    // Child movies merged into this one, by file name, in load order.
    std::vector<std::string> GetChildMovies() const;

    const std::vector<ScaleformCall>& GetCallLog() const { return m_calls; }
    // Functions called, with their arguments, optionally only those on one clip path.
    std::vector<ScaleformInvocation> Invocations() const;
    std::vector<ScaleformInvocation> InvocationsOn(std::string_view target) const;
    void ClearCallLog() { m_calls.clear(); }
    // How many times the program has written display properties in one go (VScaleformValue::SetDisplayInfo).
    uint64_t GetDisplayChangeCount() const { return m_displayChanges; }

    // Used by the runtime itself.
    size_t Record(ScaleformCall call);
    void SetCallResult(size_t entry, bool succeeded);
    bool RunFunction(const VScaleformValue& self, std::string_view name, const std::vector<VScaleformValue>& args,
                     VScaleformValue& result);
    void RunLoadCalls(const ScaleformMovieScript& script);
    void MergeChild(std::string fileName, const ScaleformMovieScript& script);
    void DropChild(std::string_view name);
    void Detach();
    void CountDisplayChange() { ++m_displayChanges; }

private:
    struct Child
    {
        std::string fileName;
        ScaleformMovieScript script;
    };

    const ScaleformMovieScript::Function* FindFunction(const ScaleformNode& node, std::string_view name) const;
    void QueueChildLoad(std::string name, std::string extension, std::string errorMethod);
    static bool IsBuiltIn(std::string_view name);
    bool MakesCall(std::string_view method) const;
    bool IsDescribed() const;
    void ReportMissingFunction(const VScaleformValue& self, std::string_view name) const;
    bool RunBuiltIn(const VScaleformValue& self, std::string_view name, const std::vector<VScaleformValue>& args,
                    VScaleformValue& result);
    void BuildClips(const ScaleformMovieScript& script);
    // A clip named by its path is looked up, an array or object is made in this movie from its own arguments.
    VScaleformValue Resolve(const ScaleformScriptArg& arg, bool& ok);
    // Every argument resolved; false when the movie is gone or a named clip is missing.
    bool ResolveAll(const std::vector<ScaleformScriptArg>& args, std::vector<VScaleformValue>& values);
    // Reports a call the movie is made to make that its description never lists.
    void ReportIfNeverMade(std::string_view method) const;
    std::shared_ptr<ScaleformNode> MakeNode(VScaleformValue::Kind kind, std::string name);
    bool TakeDataProviderSource(ScaleformNode& provider) const;

    std::string m_fileName;
    ScaleformMovieScript m_script;
    std::vector<Child> m_children;
    std::shared_ptr<ScaleformMovieLife> m_life;
    std::shared_ptr<ScaleformNode> m_root;
    std::vector<ScaleformCall> m_calls;
    bool m_visible = true;
    bool m_paused = false;
    bool m_handleInput = true;
    int32_t m_scaleMode = 0;
    int32_t m_alignment = 0;
    int32_t m_x = 0, m_y = 0, m_width = -1, m_height = -1;
    int32_t m_depth = 0;
    int32_t m_garbageCollections = 0;
    uint32_t m_attachCounter = 0;
    uint64_t m_displayChanges = 0;
    std::vector<std::pair<std::string, VSmartPtr<VTextureObject>>> m_images;
    int32_t m_imageRefreshes = 0;
    VisRenderContext_cl* m_renderContext = nullptr;
    bool m_anotherRendering = false;
};
