#include "model/name_text.h"

#include <algorithm>

#include "model/characters.h"

namespace {

constexpr char kFirstStrongIsolate[] = "\xE2\x81\xA8";     // U+2068
constexpr char kPopDirectionalIsolate[] = "\xE2\x81\xA9";  // U+2069
constexpr char kEllipsis[] = "\xE2\x80\xA6";               // U+2026
constexpr std::size_t kCodePointsPerCharacter = 31;

// What stands at i in place of a control or separator: its length, and a space or nothing.
struct Control {
    std::size_t length;
    bool space;
};

// In UTF-8 the C0 controls and DEL are single bytes that no longer sequence contains.
Control ControlAt(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned first = byte(i);
    if (first < 0x20 || first == 0x7F)
        return {1, true};
    if (first == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F)
        return {2, true};  // U+0080..U+009F
    if (first == 0xD8 && byte(i + 1) == 0x9C)
        return {2, false};  // U+061C
    if (first != 0xE2)
        return {0, false};
    const unsigned second = byte(i + 1), third = byte(i + 2);
    if (second == 0x80 && (third == 0xA8 || third == 0xA9))
        return {3, true};  // U+2028, U+2029
    if (second == 0x80 && (third == 0x8E || third == 0x8F))
        return {3, false};  // U+200E, U+200F
    if (second == 0x80 && third >= 0xAA && third <= 0xAE)
        return {3, false};  // U+202A..U+202E
    if (second == 0x81 && third >= 0xA6 && third <= 0xA9)
        return {3, false};  // U+2066..U+2069
    return {0, false};
}

// The text's first `count` characters, each of at most kCodePointsPerCharacter code points, and
// whether that is all of it.
struct Cut {
    std::string text;
    bool whole;
};

Cut FirstCharacters(const std::string& text, std::size_t count)
{
    Cut cut{std::string(), false};
    std::size_t i = 0;
    for (; i < text.size() && count > 0; --count) {
        const std::size_t end = CharacterEnd(text, i);
        cut.text.append(text, i,
                        std::min(end, CodePointsEnd(text, i, kCodePointsPerCharacter)) - i);
        i = end;
    }
    cut.whole = i == text.size();
    return cut;
}

}  // namespace

std::string WithoutControls(const std::string& name)
{
    std::string kept;
    kept.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const Control control = ControlAt(name, i);
        if (control.length == 0) {
            kept += name[i++];
            continue;
        }
        if (control.space)
            kept += ' ';
        i += control.length;
    }
    return kept;
}

std::string KeptName(const std::string& typed)
{
    return FirstCharacters(WithoutControls(typed), kNameCharacters).text;
}

std::string IsolatedName(const std::string& name)
{
    const std::string clean = WithoutControls(name);
    Cut shown = FirstCharacters(clean, kNameCharacters);
    if (!shown.whole)
        shown.text = FirstCharacters(clean, kNameCharacters - 1).text + kEllipsis;
    return kFirstStrongIsolate + shown.text + kPopDirectionalIsolate;
}

std::string WithAmpersandsDoubled(const std::string& text)
{
    std::string doubled;
    doubled.reserve(text.size());
    for (const char c : text) {
        doubled += c;
        if (c == '&')
            doubled += c;
    }
    return doubled;
}
