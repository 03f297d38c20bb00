#pragma once
// A movie described as data, in place of the movie's own ActionScript: its clips and members, the functions
// each clip offers with what they return, the library symbols it can attach, and the external-interface calls
// it makes when it has loaded. Functions can also load and unload child movies the way a container movie's
// "UILoad" does: each child arrives on a later advance and announces its clips through its own load calls, and
// a child that is found nowhere is reported back to the program by a call of the container's.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/UIRuntime/VScaleformValue.h"

// An argument of a scripted call: a plain value, a reference to a clip of the movie by its path, or an array or
// object that the movie makes when the call is made, from arguments of its own (an object's each with its name).
struct ScaleformScriptArg
{
    template <class T>
    requires(std::is_constructible_v<VScaleformValue, T> && !std::is_same_v<std::decay_t<T>, ScaleformScriptArg>)
        ScaleformScriptArg(T plain)
        : value(VScaleformValue(std::move(plain)))
    {
    }
    VScaleformValue value;
    std::string clip;
    bool isClip = false;
    // Array or Object for one the movie makes; Undefined otherwise.
    VScaleformValue::Kind made = VScaleformValue::Kind::Undefined;
    std::vector<ScaleformScriptArg> elements;
    // An object's member names, one for each element.
    std::vector<std::string> names;
    // A function's call can hand on what the function was given: the argument at this index (undefined when the
    // function got fewer); -1 for a value of the description's own.
    int32_t fromArg = -1;

    bool operator==(const ScaleformScriptArg&) const = default;
};
ScaleformScriptArg ClipArg(std::string path);
ScaleformScriptArg ArrayArg(std::vector<ScaleformScriptArg> elements);
ScaleformScriptArg ObjectArg(std::vector<std::pair<std::string, ScaleformScriptArg>> members);
// In a function's call: the function's own argument at the index (a movie that reports back what it was told).
ScaleformScriptArg FunctionArg(int32_t index);

class ScaleformMovieScript
{
public:
    using Body = std::function<bool(const VScaleformValue& self, const std::vector<VScaleformValue>& args,
                                    VScaleformValue& result)>;

    struct ExternalCall
    {
        std::string method;
        std::vector<ScaleformScriptArg> args;
        // A function's call can depend on what the function was given: made only when its argument at
        // `ifArg` equals `equals` (-1: always), or, as `otherwise`, only when none of its conditional calls was.
        int32_t ifArg = -1;
        VScaleformValue equals;
        bool otherwise = false;
    };

    struct Function
    {
        std::string clip; // path of the clip, "" for the root, "@Symbol" for clips attached from a symbol
        std::string name;
        bool succeeds = true;
        ScaleformScriptArg result = VScaleformValue();
        Body body;                               // when set, decides success and result
        std::vector<ExternalCall> externalCalls; // made right after the function has run
        int32_t childNameArg = -1;               // loads the child movies named by this argument and those after it
        int32_t childExtensionArg = -1;          // appended to each child's name when given
        std::string childLoadError;              // called with the child's name when its movie is found nowhere
        int32_t unloadChildNameArg = -1;         // unloads the child movie named by this argument
        // Members the function sets to one of its arguments (a pop-up's "visible" its show call turns on), each
        // dotted path with the argument's index; a missing argument leaves the member as it is.
        std::vector<std::pair<std::string, int32_t>> memberArgs;

        Function& Returns(ScaleformScriptArg value);
        // Each call returns the next of the values, starting over after the last (an input that opens, then
        // closes).
        Function& ReturnsInTurn(std::vector<VScaleformValue> values);
        Function& Fails();
        Function& Does(Body action);
        Function& Calls(std::string method, std::vector<ScaleformScriptArg> args = {});
        Function& CallsIf(int32_t argIndex, VScaleformValue equals, std::string method,
                          std::vector<ScaleformScriptArg> args = {});
        Function& CallsOtherwise(std::string method, std::vector<ScaleformScriptArg> args = {});
        // The external-interface calls that a run with these arguments makes, in declaration order.
        std::vector<const ExternalCall*> CallsFor(const std::vector<VScaleformValue>& args) const;
        Function& LoadsChildMovie(int32_t nameArg, int32_t extensionArg = -1);
        Function& ReportsChildLoadError(std::string method);
        Function& UnloadsChildMovie(int32_t nameArg);
        Function& SetsMember(std::string path, int32_t argIndex);
    };

    struct Symbol
    {
        std::string name;
        std::vector<std::string> clips; // clips inside each attached instance, relative paths
    };

    struct Rect
    {
        double x = 0, y = 0, width = 0, height = 0;
    };

    // Declares a clip (a display object) and every clip on its path.
    ScaleformMovieScript& Clip(std::string_view path);
    // Sets a member at a dotted path; missing parents become plain objects.
    ScaleformMovieScript& Member(std::string_view path, VScaleformValue value);
    // Declares an empty array at a dotted path (a list's received-entry array that the program fills).
    ScaleformMovieScript& ArrayMember(std::string_view path);
    // Declares (or returns the already declared) function of a clip.
    Function& Define(std::string_view clip, std::string_view name);
    // An external-interface call that the movie makes once it has loaded, after the program's callbacks have
    // been registered; in declaration order.
    ScaleformMovieScript& OnLoad(std::string method, std::vector<ScaleformScriptArg> args = {});
    ScaleformMovieScript& LibrarySymbol(std::string name, std::vector<std::string> clips = {});
    ScaleformMovieScript& AuthoredSize(int32_t width, int32_t height);
    // Where the movie's visible shapes lie, for hit tests.
    ScaleformMovieScript& HitArea(double x, double y, double width, double height);
    // An image resource exported under the name, whose picture the program may replace.
    ScaleformMovieScript& ExportImage(std::string name);
    // An external-interface call that the movie makes on its own when its user acts (a button, a list, a key).
    ScaleformMovieScript& Callback(std::string method);
    // A description read from a movie file (ScaleformMovieScriptReader) rather than scripted by a program.
    ScaleformMovieScript& MarkDescribed();
    bool IsDescribed() const { return m_described; }
    // Functions that a program defined on a described movie after it was read, on the root or a clip or symbol
    // the description declares ("clip.name", "name" on the root): what the description lacks of them.
    const std::vector<std::string>& GetFunctionsAddedToDescription() const { return m_addedToDescription; }

    const Function* FindFunction(std::string_view clip, std::string_view name) const;
    const Symbol* FindSymbol(std::string_view name) const;
    // Whether the movie ever calls the method: on load, from a function, on a child's load error or as a callback.
    bool MakesCall(std::string_view method) const;
    bool DeclaresClip(std::string_view path) const;
    const std::vector<std::string>& GetClips() const { return m_clips; }
    const std::vector<Function>& GetFunctions() const { return m_functions; }
    const std::vector<std::pair<std::string, VScaleformValue>>& GetMembers() const { return m_members; }
    const std::vector<std::string>& GetArrayMembers() const { return m_arrayMembers; }
    const std::vector<ExternalCall>& GetLoadCalls() const { return m_loadCalls; }
    const std::vector<Rect>& GetHitAreas() const { return m_hitAreas; }
    const std::vector<std::string>& GetExportedImages() const { return m_images; }
    int32_t GetAuthoredWidth() const { return m_authoredWidth; }
    int32_t GetAuthoredHeight() const { return m_authoredHeight; }

private:
    // The root, or a clip or symbol ("@Symbol") that the description declared when it was read.
    bool DeclaresFunctionPlace(std::string_view clip) const;

    std::vector<std::string> m_clips;
    std::vector<std::pair<std::string, VScaleformValue>> m_members;
    std::vector<std::string> m_arrayMembers;
    std::vector<Function> m_functions;
    std::vector<ExternalCall> m_loadCalls;
    std::vector<Symbol> m_symbols;
    std::vector<Rect> m_hitAreas;
    std::vector<std::string> m_images;
    std::vector<std::string> m_callbacks;
    bool m_described = false;
    std::vector<std::string> m_addedToDescription;
    // The clips and symbols of the description as read; a program's own come after them.
    size_t m_describedClipCount = 0;
    size_t m_describedSymbolCount = 0;
    int32_t m_authoredWidth = 1920;
    int32_t m_authoredHeight = 1080;
};
