#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"

#include <pugixml.hpp>

#include "Platform/OS/TextConvert.h"

namespace
{
// A value from whichever of the typed attributes the element carries.
ScaleformScriptArg ReadArg(const pugi::xml_node& node)
{
    if (const auto clip = node.attribute("clip")) return ClipArg(clip.as_string());
    if (const auto number = node.attribute("number")) return VScaleformValue(number.as_double());
    if (const auto flag = node.attribute("bool")) return VScaleformValue(flag.as_bool());
    if (const auto text = node.attribute("string")) return VScaleformValue(std::string(text.as_string()));
    if (const auto wide = node.attribute("wstring")) return VScaleformValue(OS::Utf8ToUtf16(wide.as_string()));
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
} // namespace

bool ReadMovieScriptXml(std::string_view text, ScaleformMovieScript& script, std::string& error)
{
    pugi::xml_document document;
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
    script = ScaleformMovieScript();
    script.AuthoredSize(movie.attribute("width").as_int(1920), movie.attribute("height").as_int(1080));
    for (const auto& node : movie.children())
    {
        const std::string_view kind = node.name();
        if (kind == "clip")
        {
            script.Clip(node.attribute("path").as_string());
        }
        else if (kind == "member")
        {
            script.Member(node.attribute("path").as_string(), ReadArg(node).value);
        }
        else if (kind == "function")
        {
            auto& function = script.Define(node.attribute("clip").as_string(), node.attribute("name").as_string());
            if (node.attribute("fails").as_bool()) function.Fails();
            if (const auto returns = node.child("returns")) function.Returns(ReadArg(returns));
            if (node.attribute("childName"))
                function.LoadsChildMovie(node.attribute("childName").as_int(),
                                         node.attribute("childExtension").as_int(-1));
            if (node.attribute("unloadChildName"))
                function.UnloadsChildMovie(node.attribute("unloadChildName").as_int());
            for (const auto& call : node.children("calls"))
                function.Calls(call.attribute("method").as_string(), ReadArgs(call));
        }
        else if (kind == "onLoad")
        {
            script.OnLoad(node.attribute("method").as_string(), ReadArgs(node));
        }
        else if (kind == "symbol")
        {
            std::vector<std::string> clips;
            for (const auto& clip : node.children("clip"))
                clips.emplace_back(clip.attribute("path").as_string());
            script.LibrarySymbol(node.attribute("name").as_string(), std::move(clips));
        }
        else if (kind == "hitArea")
        {
            script.HitArea(node.attribute("x").as_double(), node.attribute("y").as_double(),
                           node.attribute("width").as_double(), node.attribute("height").as_double());
        }
    }
    return true;
}
