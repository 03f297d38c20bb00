/*
 * Turns the XML text of a movie into a ScaleformMovieScript. ReadMovieScriptXml parses the text
 * and passes the elements below the movie element one by one to ReadElement, which chooses the
 * script call by element name; a function goes on to ReadFunction and ReadCalls, and ReadArg makes
 * values out of typed attributes. A helper that fails returns false with its reason in the error
 * string they share, and the first failure ends the read.
 */
#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "Platform/OS/TextConvert.h"

namespace
{
// A value from whichever of the typed attributes the element carries.
ScaleformScriptArg ReadArg(const pugi::xml_node& node)
{
    // The tests run in this order and the first attribute found wins, so an element with both clip
    // and number gives the clip. An element with none of them gives a default-constructed value.
    if (const auto clip = node.attribute("clip")) return ClipArg(clip.as_string());
    if (const auto from = node.attribute("fromArg")) return FunctionArg(from.as_int(-1));
    if (const auto number = node.attribute("number")) return VScaleformValue(number.as_double());
    if (const auto flag = node.attribute("bool")) return VScaleformValue(flag.as_bool());
    if (const auto text = node.attribute("string")) return VScaleformValue(std::string(text.as_string()));
    if (const auto wide = node.attribute("wstring")) return VScaleformValue(OS::Utf8ToUtf16(wide.as_string()));
    // Only the presence of the attribute counts here; its text is not read.
    if (node.attribute("null")) return VScaleformValue(nullptr);
    return VScaleformValue();
}

std::vector<ScaleformScriptArg> ReadArgs(const pugi::xml_node& call)
{
    std::vector<ScaleformScriptArg> args;
    for (const auto& arg : call.children("arg"))
        args.push_back(ReadArg(arg));
    return args;
}

// The value a condition compares with: a number when the whole text is one, true or false, else the text.
VScaleformValue ConditionValue(const char* text)
{
    const std::string_view view(text);
    // Only these exact lower-case words become a bool; "True" falls through and ends as text.
    if (view == "true" || view == "false") return VScaleformValue(view == "true");
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // The number counts only if strtod used up the whole text: "12" gives 12.0, while "12px" stops
    // at the p and stays text. The test for empty text is needed because strtod then leaves end at
    // the start, which would match a size of zero and give 0.
    if (!view.empty() && end == text + view.size()) return VScaleformValue(number);
    return VScaleformValue(std::string(view));
}

bool HasName(const pugi::xml_node& node, const char* attribute, std::string& error)
{
    // A missing attribute reads as an empty string in pugixml, so an absent name and an empty one
    // are refused alike.
    if (*node.attribute(attribute).as_string() != '\0') return true;
    error = std::string("<") + node.name() + "> without " + attribute;
    return false;
}

bool ReadCalls(const pugi::xml_node& function, ScaleformMovieScript::Function& into, std::string& error)
{
    for (const auto& call : function.children("calls"))
    {
        if (!HasName(call, "method", error)) return false;
        std::string method = call.attribute("method").as_string();
        // Tested before ifArg, so a call that carries both counts as an otherwise call and its
        // condition is ignored.
        if (call.attribute("otherwise").as_bool())
            into.CallsOtherwise(std::move(method), ReadArgs(call));
        else if (const auto argIndex = call.attribute("ifArg"))
            into.CallsIf(argIndex.as_int(), ConditionValue(call.attribute("equals").as_string()), std::move(method),
                         ReadArgs(call));
        else
            into.Calls(std::move(method), ReadArgs(call));
    }
    return true;
}

bool ReadFunction(const pugi::xml_node& node, ScaleformMovieScript& script, std::string& error)
{
    if (!HasName(node, "name", error)) return false;
    auto& function = script.Define(node.attribute("clip").as_string(), node.attribute("name").as_string());
    if (node.attribute("fails").as_bool()) function.Fails();
    // Two or more returns elements become a sequence that keeps only the value part of each
    // argument. A single one is passed on as a whole argument, so the clip and fromArg forms reach
    // Returns intact. With none, no return is set.
    std::vector<VScaleformValue> turns;
    for (const auto returns : node.children("returns"))
        turns.push_back(ReadArg(returns).value);
    if (turns.size() > 1)
        function.ReturnsInTurn(std::move(turns));
    else if (const auto returns = node.child("returns"))
        function.Returns(ReadArg(returns));
    // Tested by presence, because 0 is a valid number for a child. Without childExtension, -1 is
    // passed on.
    if (node.attribute("childName"))
        function.LoadsChildMovie(node.attribute("childName").as_int(), node.attribute("childExtension").as_int(-1));
    if (const auto onError = node.attribute("childLoadError")) function.ReportsChildLoadError(onError.as_string());
    if (node.attribute("unloadChildName")) function.UnloadsChildMovie(node.attribute("unloadChildName").as_int());
    for (const auto& sets : node.children("sets"))
    {
        // Failing here leaves the function half built in the script; that does no harm to the
        // caller's script, since ReadMovieScriptXml fills a local one and drops it on failure.
        if (!HasName(sets, "member", error)) return false;
        function.SetsMember(sets.attribute("member").as_string(), sets.attribute("arg").as_int(0));
    }
    return ReadCalls(node, function, error);
}

bool ReadElement(const pugi::xml_node& node, ScaleformMovieScript& script, std::string& error)
{
    const std::string_view kind = node.name();
    if (kind == "clip")
    {
        script.Clip(node.attribute("path").as_string());
    }
    else if (kind == "member")
    {
        // With array set to true the typed value attributes of the element are not read.
        if (node.attribute("array").as_bool())
            script.ArrayMember(node.attribute("path").as_string());
        else
            script.Member(node.attribute("path").as_string(), ReadArg(node).value);
    }
    else if (kind == "function")
    {
        return ReadFunction(node, script, error);
    }
    else if (kind == "onLoad")
    {
        if (!HasName(node, "method", error)) return false;
        script.OnLoad(node.attribute("method").as_string(), ReadArgs(node));
    }
    else if (kind == "symbol")
    {
        std::vector<std::string> clips;
        for (const auto& clip : node.children("clip"))
            clips.emplace_back(clip.attribute("path").as_string());
        script.LibrarySymbol(node.attribute("name").as_string(), std::move(clips));
    }
    else if (kind == "image")
    {
        if (!HasName(node, "name", error)) return false;
        script.ExportImage(node.attribute("name").as_string());
    }
    else if (kind == "callback")
    {
        if (!HasName(node, "method", error)) return false;
        script.Callback(node.attribute("method").as_string());
    }
    else if (kind == "hitArea")
    {
        script.HitArea(node.attribute("x").as_double(), node.attribute("y").as_double(),
                       node.attribute("width").as_double(), node.attribute("height").as_double());
    }
    else
    {
        // Unknown names are errors, so a misspelt element stops the load instead of being dropped
        // silently.
        error = "unknown element <" + std::string(kind) + ">";
        return false;
    }
    return true;
}
} // namespace

bool ReadMovieScriptXml(std::string_view text, ScaleformMovieScript& script, std::string& error)
{
    pugi::xml_document document;
    // The size is passed along because a string_view need not end in a null character.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
    {
        error = parsed.description();
        return false;
    }
    const pugi::xml_node movie = document.child("movie");
    if (!movie)
    {
        error = "no <movie> element";
        return false;
    }
    ScaleformMovieScript read;
    read.AuthoredSize(movie.attribute("width").as_int(1920), movie.attribute("height").as_int(1080));
    for (const auto& node : movie.children())
    {
        // Text between the elements is a child node too; it is skipped so that it does not reach
        // ReadElement and fail as an unknown element.
        if (node.type() != pugi::node_element) continue;
        if (!ReadElement(node, read, error)) return false;
    }
    // The caller's script is replaced only here, after all elements were read, so a failed read
    // leaves it as it was.
    script = std::move(read.MarkDescribed());
    return true;
}
