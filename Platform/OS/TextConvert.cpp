/*
 * Converts text between UTF-8, UTF-16 and a fixed set of Windows code pages. UTF-8 and UTF-16 are
 * handled by the encoders and decoders here, while code pages go through iconv with UTF-16LE bytes
 * as the other side. The iconv converters are cached for the whole process and carry state, so the
 * two code-page functions hold g_iconvLock around each use. Bad input is replaced and stepped
 * over, so every loop moves forward.
 */
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <string>
#include <vector>

namespace OS
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;

// Code points above 0xFFFF become a surrogate pair. For U+1F600 the remainder is 0xF600: its upper
// bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp >= 0x10000)
    {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
    else
    {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// The lead byte tells the length and each following byte carries six bits: U+20AC becomes E2 82
// AC. Surrogates are not checked here, so callers replace them first.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80)
    {
        out.push_back(static_cast<char>(cp));
    }
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `pos`, advancing it; false for malformed, overlong or surrogate input, which
// then advances over its first byte only.
bool TryDecodeUtf8(std::string_view text, size_t& pos, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    cp = lead;
    if (lead < 0x80)
        return true;
    int extra = 0;
    // The smallest code point that needs this many bytes. It exposes overlong forms: C0 AF decodes
    // to 0x2F, which is below 0x80 and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    }
    else
    {
        // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence.
        return false;
    }
    // The sequence is cut short by the end of the text; checking here keeps the loop below within
    // bounds.
    if (pos + extra > text.size())
        return false;
    for (int i = 0; i < extra; ++i)
    {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    // Only a full success moves past the continuation bytes. After a failure decoding resumes
    // right behind the lead byte, so E2 82 41 gives two replacements and then "A".
    pos += extra;
    return true;
}

// As TryDecodeUtf8, with U+FFFD for one byte of malformed input.
char32_t DecodeUtf8(std::string_view text, size_t& pos)
{
    char32_t cp = 0;
    return TryDecodeUtf8(text, pos, cp) ? cp : kReplacement;
}

// A null result marks an unknown code page and makes the public conversions return false.
const char* IconvName(uint32_t codePage)
{
    switch (codePage)
    {
    case 949: return "CP949";
    case 932: return "CP932";
    case 936: return "CP936";
    case 950: return "CP950";
    case 850: return "CP850";
    case 852: return "CP852";
    case 1252: return "CP1252";
    default: return nullptr;
    }
}

// iconv descriptors are not thread-safe; one lock serves them all.
std::mutex g_iconvLock;

// Opening a converter reads the system's conversion modules from disk, which costs far more than a name's
// conversion: each pair of encodings is opened once, on first use, and kept until the process ends. Called with
// the lock held.
iconv_t OpenConverter(const char* to, const char* from)
{
    struct Converter
    {
        std::string to;
        std::string from;
        iconv_t cd;
    };
    struct Converters
    {
        std::vector<Converter> open;
        // Runs at process exit, when the static below is destroyed, and closes each descriptor
        // once.
        ~Converters()
        {
            for (const Converter& converter : open)
                iconv_close(converter.cd);
        }
    };
    static Converters converters;
    for (const Converter& converter : converters.open)
        if (converter.to == to && converter.from == from) return converter.cd;
    const iconv_t cd = iconv_open(to, from);
    // Only a successful open is kept, so a failed pair is tried again on the next call.
    if (cd != reinterpret_cast<iconv_t>(-1)) converters.open.push_back({to, from, cd});
    return cd;
}

// `inputUnit` is the step over an undecodable input unit: 2 for UTF-16, 1 for a code page.
bool Iconv(const char* to, const char* from, size_t inputUnit, std::string_view input, std::string& output,
           std::string_view fallback)
{
    iconv_t cd = OpenConverter(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // A kept converter starts each text from its initial state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    output.clear();
    auto* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[512];
    while (inLeft > 0)
    {
        char* out = buffer;
        size_t outLeft = sizeof(buffer);
        const size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, out - buffer);
        // E2BIG only means that the buffer is full. iconv has already advanced in and inLeft, so
        // the loop continues with an empty buffer and loses nothing.
        if (result != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // An undecodable input unit: put the fallback in its place and step over it.
        output.append(fallback);
        // An incomplete unit at the end of the input also comes here. The minimum keeps inLeft
        // from wrapping below 0 when fewer bytes than one unit remain.
        const size_t skip = std::min(inputUnit, inLeft);
        in += skip;
        inLeft -= skip;
    }
    return true;
}
} // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes (one for one at worst, two for four), so
    // this reserve is enough for the whole text.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        AppendUtf16(out, DecodeUtf8(text, pos));
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    char32_t cp = 0;
    for (size_t pos = 0; pos < text.size();)
        if (!TryDecodeUtf8(text, pos, cp))
            return false;
    return true;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            // Undoes the split in AppendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i then skips the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        else if (cp >= 0xD800 && cp <= 0xDFFF)
        {
            // Half a pair on its own has no valid UTF-8 form.
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

bool CodePageToUtf16(uint32_t codePage, std::string_view text, std::u16string& out)
{
    out.clear();
    if (codePage == kCodePageUtf8)
    {
        out = Utf8ToUtf16(text);
        return true;
    }
    const char* name = IconvName(codePage);
    if (!name)
        return false;
    std::string bytes;
    std::lock_guard lock(g_iconvLock);
    // The fallback is appended straight to the output bytes, so it must already be in the target
    // encoding: FD FF is U+FFFD in little-endian order.
    if (!Iconv("UTF-16LE", name, 1, text, bytes, std::string_view("\xFD\xFF", 2)))
        return false;
    out.resize(bytes.size() / 2);
    // Joining the bytes by hand gives the same result on any host byte order. The casts to
    // unsigned char stop bytes from 0x80 up from spreading their sign into the other half.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return true;
}

bool Utf16ToCodePage(uint32_t codePage, std::u16string_view text, std::string& out)
{
    out.clear();
    if (codePage == kCodePageUtf8)
    {
        out = Utf16ToUtf8(text);
        return true;
    }
    const char* name = IconvName(codePage);
    if (!name)
        return false;
    // iconv works on bytes, so each unit is laid out low byte first to match "UTF-16LE". This
    // happens before the lock is taken, which keeps the locked part short.
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i)
    {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    std::lock_guard lock(g_iconvLock);
    return Iconv(name, "UTF-16LE", 2, bytes, out, "?");
}

size_t Utf16Length(const char16_t* text)
{
    size_t length = 0;
    // A null pointer counts as an empty text.
    while (text && text[length])
        ++length;
    return length;
}

std::string LowerCase(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which bytes from 0x80 up would be as a signed char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace OS
