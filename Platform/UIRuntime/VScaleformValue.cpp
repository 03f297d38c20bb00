#include "Platform/UIRuntime/VScaleformValue.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/ScaleformCall.h"
#include "Platform/UIRuntime/ScaleformNode.h"
#include "Platform/UIRuntime/VScaleformInvokeData.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

VScaleformValue::VScaleformValue(const char* text)
{
    if (text)
    {
        m_kind = Kind::String;
        m_text = text;
    }
    else
    {
        m_kind = Kind::Null;
    }
}

VScaleformValue::VScaleformValue(const char16_t* text)
{
    if (text)
    {
        m_kind = Kind::StringW;
        m_wideText = text;
    }
    else
    {
        m_kind = Kind::Null;
    }
}

VScaleformValue VScaleformValue::Reference(std::shared_ptr<ScaleformNode> node)
{
    VScaleformValue value;
    if (node)
    {
        value.m_kind = node->kind;
        value.m_node = std::move(node);
    }
    return value;
}

ScaleformNode* VScaleformValue::LiveNode() const
{
    return (IsReference() && m_node && m_node->Movie()) ? m_node.get() : nullptr;
}

bool VScaleformValue::IsInt() const
{
    return m_kind == Kind::Number && std::isfinite(m_number) && std::trunc(m_number) == m_number;
}

bool VScaleformValue::IsDisplayObject() const
{
    return m_kind == Kind::DisplayObject && LiveNode();
}

bool VScaleformValue::GetBool() const
{
    switch (m_kind)
    {
    case Kind::Bool:
        return m_bool;
    case Kind::Number:
        return m_number != 0.0 && !std::isnan(m_number);
    case Kind::String:
        return !m_text.empty();
    case Kind::StringW:
        return !m_wideText.empty();
    case Kind::Object:
    case Kind::Array:
    case Kind::DisplayObject:
        return true;
    default:
        return false;
    }
}

double VScaleformValue::GetNumber() const
{
    if (m_kind == Kind::Number) return m_number;
    if (m_kind == Kind::Bool) return m_bool ? 1.0 : 0.0;
    return 0.0;
}

int32_t VScaleformValue::GetInt() const
{
    const double number = GetNumber();
    if (!std::isfinite(number) || number <= static_cast<double>(std::numeric_limits<int32_t>::min()) - 1.0 ||
        number >= static_cast<double>(std::numeric_limits<int32_t>::max()) + 1.0)
        return 0;
    return static_cast<int32_t>(number);
}

uint32_t VScaleformValue::GetUInt() const
{
    const double number = GetNumber();
    if (!std::isfinite(number) || number <= -1.0 ||
        number >= static_cast<double>(std::numeric_limits<uint32_t>::max()) + 1.0)
        return 0;
    return static_cast<uint32_t>(number);
}

int64_t VScaleformValue::GetInt64() const
{
    // 2^63 is exactly representable; every double below it in magnitude converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    const double number = GetNumber();
    if (!std::isfinite(number) || number <= -kLimit || number >= kLimit) return 0;
    return static_cast<int64_t>(number);
}

std::string VScaleformValue::GetString() const
{
    if (m_kind == Kind::String) return m_text;
    if (m_kind == Kind::StringW) return OS::Utf16ToUtf8(m_wideText);
    return {};
}

std::u16string VScaleformValue::GetStringW() const
{
    if (m_kind == Kind::StringW) return m_wideText;
    if (m_kind == Kind::String) return OS::Utf8ToUtf16(m_text);
    return {};
}

bool VScaleformValue::GetMember(std::string_view path, VScaleformValue& out) const
{
    const auto parts = SplitPath(path);
    if (parts.empty() || !LiveNode()) return false;
    VScaleformValue current = *this;
    for (const auto part : parts)
    {
        const ScaleformNode* node = current.LiveNode();
        if (!node) return false;
        if (node->kind == Kind::Array && part == "length")
        {
            current = VScaleformValue(static_cast<uint32_t>(node->elements.size()));
            continue;
        }
        const VScaleformValue* member = node->FindMember(part);
        if (!member) return false;
        current = *member;
    }
    out = current;
    return true;
}

bool VScaleformValue::HasMember(std::string_view path) const
{
    VScaleformValue ignored;
    return GetMember(path, ignored);
}

bool VScaleformValue::SetMember(std::string_view path, const VScaleformValue& value) const
{
    ScaleformNode* self = LiveNode();
    if (!self) return false;
    const size_t dot = path.rfind('.');
    const std::string_view memberName = dot == std::string_view::npos ? path : path.substr(dot + 1);
    VScaleformValue owner = *this;
    bool ok = !memberName.empty();
    if (ok && dot != std::string_view::npos) ok = GetMember(path.substr(0, dot), owner) && owner.LiveNode();
    if (ok) owner.LiveNode()->SetMember(memberName, value);
    self->Movie()->Record({ScaleformCall::Kind::SetMember, self->Path(), std::string(path), {value}, ok});
    return ok;
}

bool VScaleformValue::Apply(std::string_view function, const VScaleformValueArg& args, VScaleformValue* result) const
{
    if (result) *result = VScaleformValue();
    ScaleformNode* node = LiveNode();
    if (!node) return false;
    VScaleformMovieInstance* movie = node->Movie();
    const std::shared_ptr<ScaleformMovieLife> life = node->life;
    const size_t entry =
        movie->Record({ScaleformCall::Kind::Invoke, node->Path(), std::string(function), args.GetValues(), false});
    VScaleformManager& manager = VScaleformManager::GlobalManager();
    VScaleformInvokeData invoked(&manager.OnMovieInvoke, movie, std::string(function));
    manager.OnMovieInvoke.TriggerCallbacks(&invoked);
    VScaleformValue out;
    const bool ok = movie->RunFunction(*this, function, args.GetValues(), out);
    // The function may have unloaded its own movie.
    if (life->movie == movie) movie->SetCallResult(entry, ok);
    if (ok && result) *result = out;
    return ok;
}

bool VScaleformValue::Apply(std::string_view function, VScaleformValue* result) const
{
    return Apply(function, VScaleformValueArg(), result);
}

uint32_t VScaleformValue::GetArraySize() const
{
    const ScaleformNode* node = LiveNode();
    return (node && node->kind == Kind::Array) ? static_cast<uint32_t>(node->elements.size()) : 0;
}

bool VScaleformValue::GetElement(uint32_t index, VScaleformValue& out) const
{
    const ScaleformNode* node = LiveNode();
    if (!node || node->kind != Kind::Array || index >= node->elements.size()) return false;
    out = node->elements[index];
    return true;
}

bool VScaleformValue::SetElement(uint32_t index, const VScaleformValue& value) const
{
    ScaleformNode* node = LiveNode();
    if (!node || node->kind != Kind::Array) return false;
    if (index >= node->elements.size()) node->elements.resize(index + 1);
    node->elements[index] = value;
    return true;
}

bool VScaleformValue::PushBack(const VScaleformValue& value) const
{
    ScaleformNode* node = LiveNode();
    if (!node || node->kind != Kind::Array) return false;
    node->elements.push_back(value);
    return true;
}

bool VScaleformValue::ClearElements() const
{
    ScaleformNode* node = LiveNode();
    if (!node || node->kind != Kind::Array) return false;
    node->elements.clear();
    return true;
}

bool VScaleformValue::RemoveElement(uint32_t index) const
{
    ScaleformNode* node = LiveNode();
    if (!node || node->kind != Kind::Array || index >= node->elements.size()) return false;
    node->elements.erase(node->elements.begin() + index);
    return true;
}

bool VScaleformValue::SetDisplayPosition(double x, double y) const
{
    return IsDisplayObject() && SetMember("x", x) && SetMember("y", y);
}

bool VScaleformValue::GetDisplayPosition(double& x, double& y) const
{
    VScaleformValue xValue;
    VScaleformValue yValue;
    if (!IsDisplayObject() || !GetMember("x", xValue) || !GetMember("y", yValue)) return false;
    x = xValue.GetNumber();
    y = yValue.GetNumber();
    return true;
}

bool VScaleformValue::SetDisplayVisible(bool visible) const
{
    return IsDisplayObject() && SetMember("visible", visible);
}

bool VScaleformValue::GetDisplayVisible() const
{
    VScaleformValue visible;
    return IsDisplayObject() && GetMember("visible", visible) && visible.GetBool();
}

bool VScaleformValue::SetDisplayRotation(double degrees) const
{
    return IsDisplayObject() && SetMember("rotation", degrees);
}

bool VScaleformValue::SetDisplayAlpha(double alpha) const
{
    return IsDisplayObject() && SetMember("alpha", alpha);
}

bool VScaleformValue::SetDisplayInfo(const VScaleformDisplayInfo& info) const
{
    if (!IsDisplayObject()) return false;
    if (info.visible) SetMember("visible", *info.visible);
    if (info.alpha) SetMember("alpha", *info.alpha / 100.0);
    if (info.x) SetMember("x", *info.x);
    if (info.y) SetMember("y", *info.y);
    if (info.rotation) SetMember("rotation", *info.rotation);
    GetMovie()->CountDisplayChange();
    return true;
}

bool VScaleformValue::GetDisplayInfo(VScaleformDisplayInfo& info) const
{
    if (!IsDisplayObject()) return false;
    const auto number = [this](std::string_view name) {
        VScaleformValue value;
        return GetMember(name, value) ? value.GetNumber() : 0.0;
    };
    info.visible = GetDisplayVisible();
    info.alpha = number("alpha") * 100.0;
    info.x = number("x");
    info.y = number("y");
    info.rotation = number("rotation");
    return true;
}

bool VScaleformValue::SetDisplayMatrix(const Scaleform::Render::Matrix2x4& matrix) const
{
    if (!IsDisplayObject()) return false;
    VScaleformValue numbers;
    if (!GetMovie()->CreateArray(numbers)) return false;
    for (const auto& row : matrix.m)
        for (const float cell : row)
            numbers.PushBack(VScaleformValue(cell));
    return SetMember("matrix", numbers);
}

bool VScaleformValue::GetDisplayMatrix(Scaleform::Render::Matrix2x4& matrix) const
{
    if (!IsDisplayObject()) return false;
    VScaleformValue numbers;
    matrix = {};
    if (!GetMember("matrix", numbers) || numbers.GetArraySize() != 8) return true;
    for (uint32_t i = 0; i < 8; ++i)
    {
        VScaleformValue cell;
        numbers.GetElement(i, cell);
        matrix.m[i / 4][i % 4] = static_cast<float>(cell.GetNumber());
    }
    return true;
}

bool VScaleformValue::AttachMovie(VScaleformValue& clip, std::string_view symbol, std::string_view instanceName,
                                  int32_t depth) const
{
    const VScaleformValueArg args{VScaleformValue(std::string(symbol)), VScaleformValue(std::string(instanceName)),
                                  VScaleformValue(depth)};
    VScaleformValue result;
    if (!Apply("attachMovie", args, &result) || !result.IsDisplayObject()) return false;
    clip = result;
    return true;
}

VScaleformMovieInstance* VScaleformValue::GetMovie() const
{
    const ScaleformNode* node = LiveNode();
    return node ? node->Movie() : nullptr;
}

std::string VScaleformValue::GetPath() const
{
    const ScaleformNode* node = LiveNode();
    return node ? node->Path() : std::string();
}

bool VScaleformValue::operator==(const VScaleformValue& other) const
{
    if (m_kind != other.m_kind) return false;
    switch (m_kind)
    {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Bool:
        return m_bool == other.m_bool;
    case Kind::Number:
        return m_number == other.m_number;
    case Kind::String:
        return m_text == other.m_text;
    case Kind::StringW:
        return m_wideText == other.m_wideText;
    default:
        return m_node == other.m_node;
    }
}

std::string DescribeValue(const VScaleformValue& value)
{
    using Kind = VScaleformValue::Kind;
    switch (value.GetKind())
    {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return value.GetBool() ? "true" : "false";
    case Kind::Number:
    {
        std::string text = std::to_string(value.GetNumber());
        if (value.IsInt()) text = std::to_string(static_cast<int64_t>(value.GetNumber()));
        return text;
    }
    case Kind::String:
        return "\"" + value.GetString() + "\"";
    case Kind::StringW:
        return "u\"" + value.GetString() + "\"";
    case Kind::Array:
        // A data provider is an array of a class of its own.
        if (value.GetNode() && value.GetNode()->className != "Array")
            return "[object " + value.GetNode()->className + "]";
        return "[array]";
    case Kind::Object:
        return "[object " + (value.GetNode() ? value.GetNode()->className : std::string()) + "]";
    case Kind::DisplayObject:
        return "[clip " + (value.GetNode() ? value.GetNode()->Path() : std::string()) + "]";
    }
    return "?";
}

std::string DescribeContents(const VScaleformValue& value)
{
    const ScaleformNode* node = value.GetMovie() ? value.GetNode().get() : nullptr;
    if (!node || value.IsDisplayObject()) return DescribeValue(value);
    std::string text;
    if (value.IsArray())
    {
        for (const VScaleformValue& element : node->elements)
            text += (text.empty() ? "" : ", ") + DescribeContents(element);
        return "[" + text + "]";
    }
    for (const auto& [name, member] : node->members)
        text += (text.empty() ? "" : ", ") + name + ": " + DescribeContents(member);
    return "{" + text + "}";
}

void PrintTo(const VScaleformValue& value, std::ostream* out)
{
    *out << DescribeValue(value);
}
