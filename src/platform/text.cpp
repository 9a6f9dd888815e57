/*
 * Converts texts both ways between UTF-16 code units and WTF-8 bytes, one character at a time. The
 * first function joins surrogate pairs and writes one to four bytes per character; the second
 * checks and decodes those bytes and splits large characters into pairs again. Neither reports an
 * error: bad bytes turn into replacement characters.
 */
#include "text.h"

#include <cstdint>

namespace pf {

std::string Wtf8FromUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
      ++i;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u16string Utf16FromWtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  const size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      ++i;
      continue;
    }
    size_t more = 0;
    uint32_t c = 0, least = 0;
    // C0 and C1 are left out because they could only begin overlong forms; least catches the
    // longer ones, as E0 80 80 decodes to 0, below 0x800.
    if (lead >= 0xC2 && lead <= 0xDF) more = 1, c = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) more = 2, c = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) more = 3, c = lead & 0x07, least = 0x10000;
    bool ok = more > 0 && more < n - i;  // the whole sequence is there
    for (size_t k = 1; ok && k <= more; ++k) {
      const auto b = static_cast<unsigned char>(bytes[i + k]);
      if ((b & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (b & 0x3F);
    }
    if (!ok || c < least || c > 0x10FFFF) {
      out += u'\uFFFD';
      // Only one byte is skipped, so the next is tried as a start of its own: a cut-off E2 82
      // gives two U+FFFD.
      ++i;
      continue;
    }
    i += more + 1;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);  // a surrogate half stands for itself
    }
  }
  return out;
}

}  // namespace pf
