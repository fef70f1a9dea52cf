#include "model/name_text.h"

namespace {

constexpr char kFirstStrongIsolate[] = "\xE2\x81\xA8";     // U+2068
constexpr char kPopDirectionalIsolate[] = "\xE2\x81\xA9";  // U+2069

// The length of the control or separator that starts at i, 0 when there is none. In UTF-8 the
// C0 controls and DEL are single bytes that no longer sequence contains.
std::size_t ControlLengthAt(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned first = byte(i);
    if (first < 0x20 || first == 0x7F)
        return 1;
    if (first == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F)
        return 2;  // U+0080..U+009F
    if (first == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9))
        return 3;  // U+2028, U+2029
    return 0;
}

}  // namespace

std::string WithControlsAsSpaces(const std::string& name)
{
    std::string kept;
    kept.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t control = ControlLengthAt(name, i);
        if (control != 0) {
            kept += ' ';
            i += control;
        } else {
            kept += name[i++];
        }
    }
    return kept;
}

std::string IsolatedName(const std::string& name)
{
    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
}
