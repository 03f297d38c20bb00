/*
 * Formats printf-style text by the Windows rules, for narrow formats and UTF-16 ones alike. The
 * public functions all lead to FormatImpl, which copies plain characters, lets ParseSpec read each
 * conversion into a Spec and then takes the argument that the Spec calls for. Numbers are printed
 * by the C library from a rebuilt format, while characters and strings are converted by ToOut and
 * padded by AppendPadded. The helpers share one argument list by reference, so each argument must
 * be taken exactly once and in order. The bounded variants build the whole text first and then
 * copy what fits.
 */
#include "Platform/OS/WinFormat.h"

#include "Platform/OS/TextConvert.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace OS
{
namespace
{
// Tells which argument type to take from the list. Long32 is kept apart from Int64 because a long
// on 64-bit Linux has 64 bits while the formats mean 32; callers must therefore pass a 32-bit
// value for %ld.
enum class Length
{
    Default,
    Short,
    Char,
    Long32,
    Int64,
    Size,
    LongDouble
};

struct Spec
{
    std::string flags;
    // -1 means not given. A precision of 0 is a real value: "%.0f" prints no decimals.
    int width = -1;
    int precision = -1;
    Length length = Length::Default;
    char conversion = 0;
    bool wideLengthPrefix = false; // 'l' or 'w' before s / c
    bool narrowLengthPrefix = false; // 'h' before s / c
};

template <class Char>
bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

// Parses the conversion after a '%'; `*` widths and precisions are taken from the arguments.
template <class Char>
const Char* ParseSpec(const Char* p, Spec& spec, va_list& args)
{
    while (*p == Char('-') || *p == Char('+') || *p == Char(' ') || *p == Char('#') || *p == Char('0'))
        spec.flags.push_back(static_cast<char>(*p++));
    if (*p == Char('*'))
    {
        spec.width = va_arg(args, int);
        // A negative width argument means left alignment: -8 acts like the flag '-' with width 8.
        if (spec.width < 0)
            spec.flags.push_back('-'), spec.width = -spec.width;
        ++p;
    }
    else
    {
        for (spec.width = IsDigit(*p) ? 0 : -1; IsDigit(*p); ++p)
            spec.width = spec.width * 10 + (*p - Char('0'));
    }
    if (*p == Char('.'))
    {
        ++p;
        if (*p == Char('*'))
        {
            // A negative precision argument is left as it is; the later tests for >= 0 treat it as
            // not given.
            spec.precision = va_arg(args, int);
            ++p;
        }
        else
        {
            // A point without digits means precision 0, so "%.s" prints nothing.
            for (spec.precision = 0; IsDigit(*p); ++p)
                spec.precision = spec.precision * 10 + (*p - Char('0'));
        }
    }
    if (p[0] == Char('I') && p[1] == Char('6') && p[2] == Char('4'))
        spec.length = Length::Int64, p += 3;
    else if (p[0] == Char('I') && p[1] == Char('3') && p[2] == Char('2'))
        spec.length = Length::Default, p += 3;
    else if (p[0] == Char('l') && p[1] == Char('l'))
        spec.length = Length::Int64, p += 2;
    else if (p[0] == Char('h') && p[1] == Char('h'))
        spec.length = Length::Char, p += 2;
    else if (*p == Char('l'))
        spec.length = Length::Long32, spec.wideLengthPrefix = true, ++p;
    else if (*p == Char('w'))
        spec.wideLengthPrefix = true, ++p;
    else if (*p == Char('h'))
        spec.length = Length::Short, spec.narrowLengthPrefix = true, ++p;
    else if (*p == Char('I') || *p == Char('z') || *p == Char('t'))
        spec.length = Length::Size, ++p;
    else if (*p == Char('L'))
        spec.length = Length::LongDouble, ++p;
    // At the end of the format the conversion stays 0 and p stays on the terminator, so the
    // caller's loop ends there instead of reading past it.
    spec.conversion = *p ? static_cast<char>(*p++) : 0;
    return p;
}

// Writes the Spec back as a format the C library knows, with the Windows prefix replaced by
// lengthModifier: "%08I64X" becomes "%08llX". Widths and precisions taken from arguments appear
// here as plain digits.
std::string NumberFormat(const Spec& spec, const char* lengthModifier)
{
    std::string f = "%" + spec.flags;
    if (spec.width >= 0)
        f += std::to_string(spec.width);
    if (spec.precision >= 0)
        f += "." + std::to_string(spec.precision);
    f += lengthModifier;
    f.push_back(spec.conversion);
    return f;
}

template <class... T>
std::string Snprintf(const std::string& format, T... value)
{
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof(buffer), format.c_str(), value...);
    // snprintf returns the length the full text needs. Up to 127 characters fit beside the
    // terminator; a longer result is printed again into a string of exactly that size plus one,
    // and a negative result gives an empty text.
    if (n < static_cast<int>(sizeof(buffer)))
        return std::string(buffer, n < 0 ? 0 : n);
    std::string big(n + 1, '\0');
    std::snprintf(big.data(), big.size(), format.c_str(), value...);
    big.resize(n);
    return big;
}

std::string FormatInteger(const Spec& spec, va_list& args)
{
    const bool isSigned = spec.conversion == 'd' || spec.conversion == 'i';
    switch (spec.length)
    {
    case Length::Int64:
        return isSigned ? Snprintf(NumberFormat(spec, "ll"), va_arg(args, long long))
                        : Snprintf(NumberFormat(spec, "ll"), va_arg(args, unsigned long long));
    case Length::Size:
        // The argument is taken as size_t for every conversion; with d or i the z modifier makes
        // the C library print the same bits as a signed number.
        return Snprintf(NumberFormat(spec, "z"), va_arg(args, size_t));
    case Length::Short:
        // Variable arguments narrower than int arrive as int, so int is taken and the h modifier
        // does the narrowing: 0x12345 with "%hx" prints 2345.
        return Snprintf(NumberFormat(spec, "h"), va_arg(args, int));
    case Length::Char:
        return Snprintf(NumberFormat(spec, "hh"), va_arg(args, int));
    default: // a Windows long is 32 bits wide, as is int
        return isSigned ? Snprintf(NumberFormat(spec, ""), va_arg(args, int))
                        : Snprintf(NumberFormat(spec, ""), va_arg(args, unsigned int));
    }
}

// Cuts a text to the precision and pads it to the width, both counted in code units of the output.
template <class Out>
void AppendPadded(Out& out, const Out& text, const Spec& spec)
{
    // The cut comes before the padding, so "%-6.3s" with "abcdef" gives "abc" and three blanks.
    Out cut = spec.precision >= 0 && static_cast<size_t>(spec.precision) < text.size() ? text.substr(0, spec.precision)
                                                                                         : text;
    const size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
    const bool left = spec.flags.find('-') != std::string::npos;
    if (!left && cut.size() < width)
        out.append(width - cut.size(), ' ');
    out += cut;
    if (left && cut.size() < width)
        out.append(width - cut.size(), ' ');
}

// The unnamed pointer is never read; its type alone selects the overload for the output string.
// That lets FormatImpl make the same call for narrow and wide output.
std::string ToOut(std::string_view utf8, std::string*) { return std::string(utf8); }
std::u16string ToOut(std::string_view utf8, std::u16string*) { return Utf8ToUtf16(utf8); }
std::string ToOut(std::u16string_view wide, std::string*) { return Utf16ToUtf8(wide); }
std::u16string ToOut(std::u16string_view wide, std::u16string*) { return std::u16string(wide); }

template <class Char>
std::basic_string<Char> FormatImpl(const Char* format, va_list& args)
{
    using Out = std::basic_string<Char>;
    constexpr bool kWideFormat = sizeof(Char) == 2;
    Out out;
    if (!format)
        return out;
    Out* tag = nullptr;
    for (const Char* p = format; *p;)
    {
        if (*p != Char('%'))
        {
            out.push_back(*p++);
            continue;
        }
        // Handled before ParseSpec because "%%" takes no argument.
        if (p[1] == Char('%'))
        {
            out.push_back(Char('%'));
            p += 2;
            continue;
        }
        Spec spec;
        p = ParseSpec(p + 1, spec, args);
        switch (spec.conversion)
        {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
            out += ToOut(FormatInteger(spec, args), tag);
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            out += ToOut(spec.length == Length::LongDouble ? Snprintf(NumberFormat(spec, "L"), va_arg(args, long double))
                                                           : Snprintf(NumberFormat(spec, ""), va_arg(args, double)),
                         tag);
            break;
        case 'p':
            out += ToOut(Snprintf("%p", va_arg(args, void*)), tag);
            break;
        case 'c': case 'C': {
            // Plain %c follows the format's own width and %C means the opposite one. The prefix h
            // makes %c narrow in a wide format, and l or w makes it wide in a narrow one.
            const bool wideChar = spec.conversion == 'C' ? !kWideFormat || spec.wideLengthPrefix
                                                         : kWideFormat ? !spec.narrowLengthPrefix : spec.wideLengthPrefix;
            // Both char and char16_t are promoted to int when passed as variable arguments, so one
            // type serves both cases.
            const int value = va_arg(args, int);
            const Out text = wideChar ? ToOut(std::u16string(1, static_cast<char16_t>(value)), tag)
                                      : ToOut(std::string(1, static_cast<char>(value)), tag);
            AppendPadded(out, text, spec);
            break;
        }
        case 's': case 'S': {
            // As for %c, with two differences: h also makes %S narrow in a narrow format, and in a
            // wide format %S reads char text whatever its prefix. The choice decides the pointer
            // type taken below, so it must match what the caller passed.
            const bool wideText = spec.conversion == 'S' ? !kWideFormat && !spec.narrowLengthPrefix
                                                         : kWideFormat ? !spec.narrowLengthPrefix : spec.wideLengthPrefix;
            Out text;
            if (wideText)
            {
                const auto* value = va_arg(args, const char16_t*);
                // A null pointer prints as "(null)" and is still cut and padded like other text:
                // "%.3s" gives "(nu".
                text = value ? ToOut(std::u16string_view(value), tag) : ToOut(std::string_view("(null)"), tag);
            }
            else
            {
                const auto* value = va_arg(args, const char*);
                text = ToOut(std::string_view(value ? value : "(null)"), tag);
            }
            AppendPadded(out, text, spec);
            break;
        }
        // Nothing is written through the pointer, but it must be taken from the list so that later
        // conversions get their own arguments.
        case 'n':
            (void)va_arg(args, void*);
            break;
        default: // an unknown conversion is copied as it stands
            // Flags, width and precision are dropped, so "%5y" prints "%y". No argument is taken
            // for the conversion itself; a format that ends right after '%' prints just the '%'.
            out.push_back(Char('%'));
            if (spec.conversion)
                out.push_back(Char(spec.conversion));
            break;
        }
    }
    return out;
}

template <class Char>
size_t CopyBounded(Char* destination, size_t size, const std::basic_string<Char>& text)
{
    if (!destination || size == 0)
        return 0;
    // One unit is kept for the terminator. A size of 4 with "abcdef" stores "abc" and returns 3,
    // the number of units stored and not the full length that snprintf would report.
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(destination, text.data(), n * sizeof(Char));
    destination[n] = Char(0);
    return n;
}
} // namespace

std::string FormatV(const char* format, va_list args)
{
    // Where va_list is an array type, a parameter of that type is really a pointer and cannot bind
    // to the va_list& of FormatImpl; a local copy can. The copy also leaves the caller's list at
    // its position.
    va_list copy;
    va_copy(copy, args);
    std::string result = FormatImpl(format, copy);
    va_end(copy);
    return result;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = FormatV(format, args);
    va_end(args);
    return result;
}

std::u16string FormatWideV(const char16_t* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    std::u16string result = FormatImpl(format, copy);
    va_end(copy);
    return result;
}

std::u16string FormatWide(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::u16string result = FormatWideV(format, args);
    va_end(args);
    return result;
}

size_t FormatToV(char* destination, size_t size, const char* format, va_list args)
{
    // The text is complete before the destination is touched, so an argument may point into the
    // destination itself, as when a buffer is extended with "%s!".
    return CopyBounded(destination, size, FormatV(format, args));
}

size_t FormatTo(char* destination, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const size_t n = FormatToV(destination, size, format, args);
    va_end(args);
    return n;
}

size_t FormatWideToV(char16_t* destination, size_t size, const char16_t* format, va_list args)
{
    // The size counts char16_t units, not bytes, and includes the terminator.
    return CopyBounded(destination, size, FormatWideV(format, args));
}

size_t FormatWideTo(char16_t* destination, size_t size, const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const size_t n = FormatWideToV(destination, size, format, args);
    va_end(args);
    return n;
}
} // namespace OS
