// Fuzz targets: the native settings file, the loader of the players' own
// Yo nunca statements, the text bridge between the page's UTF-16 strings
// and the core with the browser's settings store on top of it, and the
// payload of a shared link with the group's stored decks and wheels.
// Built as libFuzzer binaries with clang (make fuzz), and replayed over the
// seed corpus by the unit tests.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "group/share.h"
#include "headless/headless.h"
#include "headless/page_store.h"
#include "platform/page_settings.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "yonunca/lists.h"

namespace fuzz {

inline void Expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  __builtin_trap();
}

// Takes a length byte and then up to that many bytes, as long as there are any.
struct Reader {
  const uint8_t* at;
  const uint8_t* end;
  bool more() const { return at < end; }
  std::string Piece() {
    if (at >= end) return "";
    const size_t length = *at++;
    const size_t n = std::min(length, static_cast<size_t>(end - at));
    std::string s(reinterpret_cast<const char*>(at), n);
    at += n;
    return s;
  }
  int Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4 && at < end; ++i) v = (v << 8) | *at++;
    return static_cast<int>(v);
  }
};

// Any file image parses, and what it held is written and read again
// unchanged. Records made from the input are written and read back field
// by field; a file cut short anywhere keeps the whole records before the
// cut and alters none. Integers are read back as written.
inline void Settings(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto parsed = pf::FileSettings::Parse(bytes);
  Expect(pf::FileSettings::Parse(pf::FileSettings::Serialize(parsed)) == parsed, "a parsed file reads back changed");

  std::map<std::string, std::string> written;
  Reader in{data, data + size};
  while (in.more()) {
    std::string key = in.Piece();
    written[key] = in.Piece();
  }
  const std::string image = pf::FileSettings::Serialize(written);
  const auto read = pf::FileSettings::Parse(image);
  Expect(read.size() == written.size(), "records lost or added on the way back");
  for (const auto& [key, value] : written) {
    auto it = read.find(key);
    Expect(it != read.end(), "a written key is missing");
    Expect(it->second == value, "a written value reads back changed");
  }
  const size_t cut = size ? image.size() * data[0] / 255 : 0;
  const auto kept = pf::FileSettings::Parse(image.substr(0, cut));
  auto next = written.begin();  // records are written in key order: what is kept is the first ones
  for (const auto& [key, value] : kept) {
    Expect(next != written.end() && next->first == key, "a cut file keeps a record that was not before the cut");
    Expect(next->second == value, "a cut file alters a record");
    ++next;
  }

  pf::MemorySettings store;
  Reader numbers{data, data + size};
  while (numbers.more()) {
    const int n = numbers.Int();
    Expect(pf::ParseInt(std::to_string(n)) == n, "an integer reads back changed");
    store.SetInt("n", n);
    Expect(store.GetInt("n") == n, "an integer reads back changed from the store");
  }
  for (const auto& [key, value] : written) {
    // A text that reads as a number is one: digits after an optional minus, of that value.
    auto n = pf::ParseInt(value);
    if (!n) continue;
    std::string digits = value[0] == '-' ? value.substr(1) : value;
    Expect(!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }),
           "a text that is not a number reads as one");
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const long long magnitude = *n < 0 ? -static_cast<long long>(*n) : *n;
    Expect(digits == std::to_string(magnitude) && (*n >= 0 || value[0] == '-'), "a number reads as another");
  }
}

// The players' own statements, stored in `store`: launched, listed, dealt,
// added to and deleted from. Returns the list as it is left.
inline std::vector<std::string> PlayStatements(pf::Settings& store, const std::string& added = "Nueva") {
  using yonunca::kCustomKey;
  const std::string stored = store.GetString(kCustomKey);
  headless::Headless h(&store);
  auto& own = h.app().state<yonunca::YNShared>().Personalizados;

  // Loaded: each statement up to its "#", in order; what follows the last "#" is not one.
  std::vector<std::string> expected;
  for (size_t start = 0, hash; (hash = stored.find('#', start)) != std::string::npos; start = hash + 1)
    expected.push_back(stored.substr(start, hash - start));
  Expect(own == expected, "the loaded statements are not the stored ones");

  // Listed: one row each, numbered, as stored.
  h.app().LoadScene("ShowYN");
  h.Frame(0);
  std::vector<std::string> rows;
  for (auto& o : h.app().scene().objects())
    if (o->name() == "YNText" && o->activeInHierarchy()) rows.push_back(o->text());
  Expect(rows.size() == own.size(), "the list does not show every statement");
  for (size_t i = 0; i < rows.size(); ++i)
    Expect(rows[i] == std::to_string(i + 1) + ": " + own[i], "a row does not show its statement");
  Expect(h.Find("Vacia").activeInHierarchy() == own.empty(), "the empty list's notice is wrong");

  // Dealt: a game of only the players' statements shows each once per pass.
  auto& shared = h.app().state<yonunca::YNShared>();
  shared.barderos = shared.sexuales = shared.alcoholicos = shared.tranquilos = false;
  h.app().LoadScene("Yo nunca");
  h.Frame(0);  // no time passes, so no advert loads to cover the game
  const size_t n = own.size();
  std::vector<std::string> pass, sorted = own;
  std::sort(sorted.begin(), sorted.end());
  for (size_t deal = 0; n > 0 && deal < std::min<size_t>(2 * n + 1, 41); ++deal) {
    pass.push_back(h.Find("text").text());
    if (pass.size() == n) {
      std::sort(pass.begin(), pass.end());
      Expect(pass == sorted, "a pass of the deck is not every statement once");
      pass.clear();
    }
    h.Tap("NextButton");
  }
  std::sort(pass.begin(), pass.end());
  Expect(std::includes(sorted.begin(), sorted.end(), pass.begin(), pass.end()), "a deal repeats within its pass");
  if (n == 0) Expect(h.Find("text").text().empty(), "an empty deck dealt something");
  h.Tap("BackButton");
  h.Frame(0);

  // Saved: the statement is added after the others, and stored so.
  const std::vector<std::string> before = own;
  h.app().LoadScene("CreateYN");
  h.Frame(0);
  h.Type("inputfield", added);
  h.Tap("BAdd");
  Expect(own.size() == before.size() + 1 && own.back() == added, "an added statement is not in the list");
  Expect(store.GetString(kCustomKey) == yonunca::JoinCustom(before) + added + "#", "the stored list is not the list");

  // Deleted: the first row's button removes that statement only.
  const std::vector<std::string> rest(own.begin() + 1, own.end());
  h.app().LoadScene("ShowYN");
  h.Frame(0);
  h.Tap("DeleteItem");
  h.Frame(0);
  Expect(own == rest, "deleting the first row removed something else");
  Expect(store.GetString(kCustomKey) == yonunca::JoinCustom(own), "the stored list is not the list after a delete");
  return own;
}

// Any stored value loads at launch without trouble, and lists, deals,
// saves and loads again as it should.
inline void Custom(const uint8_t* data, size_t size) {
  pf::MemorySettings store;
  store.values["Personalizados"] = std::string(reinterpret_cast<const char*>(data), size);
  const auto left = PlayStatements(store);
  headless::Headless again(&store);
  Expect(again.app().state<yonunca::YNShared>().Personalizados == left, "a new launch loads another list");
}

// Well-formed byte sequences (Unicode's table of them) with WTF-8's
// three-byte surrogate halves, but never a high half followed by a low one.
inline bool WellFormedWtf8(const std::string& s) {
  struct Row {
    unsigned lead0, lead1, second0, second1, length;
  };
  static constexpr Row kRows[] = {{0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                  {0xE1, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4},
                                  {0xF4, 0xF4, 0x80, 0x8F, 4}};
  bool afterHigh = false;
  for (size_t i = 0; i < s.size();) {
    const unsigned lead = static_cast<unsigned char>(s[i]);
    const Row* row = nullptr;
    for (const Row& r : kRows)
      if (lead >= r.lead0 && lead <= r.lead1) row = &r;
    if (!row || s.size() - i < row->length) return false;
    for (unsigned k = 1; k < row->length; ++k) {
      const unsigned b = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? (b < row->second0 || b > row->second1) : (b < 0x80 || b > 0xBF)) return false;
    }
    const unsigned second = row->length > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
    if (afterHigh && lead == 0xED && second >= 0xB0) return false;
    afterHigh = lead == 0xED && second >= 0xA0 && second < 0xB0;
    i += row->length;
  }
  return true;
}

// The text bridge: every page string (the input as UTF-16 code units)
// crosses to the core and back unchanged; any bytes (the input as they
// are) cross unchanged once converted, and at once if they are WTF-8.
// Then the page string, as the browser's stored statements, is loaded,
// listed, dealt, saved and loaded again, every code unit of what stays kept.
inline void Text(const uint8_t* data, size_t size) {
  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  const std::string bytes = pf::Wtf8FromUtf16(units);
  Expect(pf::Utf16FromWtf8(bytes) == units, "a page string comes back changed");
  Expect(WellFormedWtf8(bytes), "a page string crosses as bytes that are not WTF-8");

  const std::string raw(reinterpret_cast<const char*>(data), size);
  const std::u16string once = pf::Utf16FromWtf8(raw);
  Expect(once.size() <= raw.size(), "converted bytes grew");
  Expect(pf::Utf16FromWtf8(pf::Wtf8FromUtf16(once)) == once, "converted bytes change on the next crossing");
  Expect((pf::Wtf8FromUtf16(once) == raw) == WellFormedWtf8(raw), "WTF-8 does not cross unchanged, or other bytes do");

  headless::PageStore page;
  page.items["Personalizados"] = units;
  std::vector<std::u16string> pieces;  // the statements as the page holds them
  for (size_t start = 0, hash; (hash = units.find(u'#', start)) != std::u16string::npos; start = hash + 1)
    pieces.push_back(units.substr(start, hash - start));
  std::vector<std::string> left;
  {
    pf::PageSettings settings(page);
    left = PlayStatements(settings, "Nueva 🍻");
  }
  pieces.push_back(u"Nueva 🍻");
  pieces.erase(pieces.begin());  // the first row was deleted
  std::u16string expected;
  for (const auto& p : pieces) expected += p + u'#';
  Expect(page.items["Personalizados"] == expected, "a save altered the code units of a stored statement");
  pf::PageSettings next(page);  // the next visit of the page
  headless::Headless again(&next);
  Expect(again.app().state<yonunca::YNShared>().Personalizados == left, "the next visit loads another list");
}

// The rules of a shared list, checked from scratch: UTF-8 with no surrogate
// half, no control character, '<' or '>', nothing to trim, within the length.
inline bool PlainItem(const std::string& s, size_t maxChars) {
  if (s.empty() || !WellFormedWtf8(s)) return false;
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F || c == '<' || c == '>') return false;
    if (c == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return false;  // a surrogate half
    chars += (c & 0xC0) != 0x80;
  }
  const auto nbsp = [&](size_t at) { return s.compare(at, 2, "\xC2\xA0") == 0; };
  if (s.front() == ' ' || s.back() == ' ' || nbsp(0) || (s.size() >= 2 && nbsp(s.size() - 2))) return false;
  return chars <= maxChars;
}

inline bool FollowsRules(group::Kind kind, const group::List& list) {
  struct Rule {
    size_t least, most, length;
  };
  static constexpr Rule kRules[] = {{10, 300, 40}, {2, 24, 120}, {1, 200, 120}};  // deck, wheel, statements
  const Rule& r = kRules[static_cast<int>(kind)];
  const bool statements = kind == group::Kind::Statements;
  if (statements ? !list.name.empty() : !PlainItem(list.name, 24)) return false;
  if (list.items.size() < r.least || list.items.size() > r.most) return false;
  std::vector<std::string> folded;
  for (const std::string& item : list.items) {
    if (!PlainItem(item, r.length) || (statements && item.find('#') != std::string::npos)) return false;
    folded.push_back(group::FoldName(item));
  }
  for (size_t i = 0; i < folded.size(); ++i)
    for (size_t j = i + 1; j < folded.size(); ++j)
      if (folded[i] == folded[j]) return false;
  return true;
}

// Any bytes a link may bring: what Decode accepts follows every rule of its
// kind, encodes back to the same bytes, is refused when cut anywhere, and
// is kept by the phone: stored and read again unchanged, a second copy under
// a free name of its own. What it refuses has a line for the player. The
// same bytes as a stored value: whatever reads back follows the rules, is
// written back the same, and travels in a link unchanged.
inline void Share(const uint8_t* data, size_t size) {
  using group::Kind;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const group::Decoded d = group::Decode(bytes);
  Expect((d.broken == group::Broken::None) == d.why.empty(), "a refusal without a reason, or a reason for none");
  if (d.broken == group::Broken::None) {
    Expect(size <= 32768 && bytes.compare(0, 4, "QP1\n") == 0, "an accepted payload is too big or not ours");
    Expect(FollowsRules(d.kind, d.list), "an accepted payload breaks its kind's rules");
    Expect(group::EncodePayload(d.kind, d.list) == bytes, "an accepted payload encodes to other bytes");
    Expect(group::Decode(bytes.substr(0, size * data[size - 1] / 256)).broken != group::Broken::None,
           "a cut payload is accepted");
    const std::string about = group::Describe(d.kind, d.list);
    Expect(about.find(std::to_string(d.list.items.size())) != std::string::npos, "the prompt does not count");
    if (d.kind == Kind::Statements) {
      Expect(yonunca::SplitCustom(yonunca::JoinCustom(d.list.items)) == d.list.items, "statements do not keep");
      Expect(group::Shareable(d.list.items) == d.list.items, "received statements could not be shared again");
    } else {
      pf::MemorySettings store;
      {
        headless::Headless h(&store);
        Expect(group::SaveReceived(h.app(), d.kind, d.list) == group::Problem::None, "a received list is not kept");
        Expect(group::SaveReceived(h.app(), d.kind, d.list) == group::Problem::None, "a second copy is not kept");
      }
      headless::Headless again(&store);
      const auto& lists = group::LoadLists(again.app(), d.kind).lists;
      Expect(lists.size() == 2 && lists[0] == d.list, "a kept list reads back changed");
      Expect(lists[1].items == d.list.items && FollowsRules(d.kind, lists[1]) &&
                 group::FoldName(lists[1].name) != group::FoldName(d.list.name),
             "the second copy has no name of its own");
    }
  }
  for (Kind kind : {Kind::Deck, Kind::Wheel}) {
    const auto read = group::ParseLists(kind, bytes);
    if (!read) continue;
    Expect(bytes.empty() ? read->empty() : group::SerializeLists(*read) == bytes,
           "a stored value reads back written otherwise");
    Expect(read->size() <= (kind == Kind::Deck ? 20u : 10u), "too many lists read");
    for (const group::List& list : *read) {
      Expect(FollowsRules(kind, list), "a stored list breaks its kind's rules");
      const std::string link = group::EncodePayload(kind, list);
      if (link.empty()) continue;  // too big for a link
      const group::Decoded back = group::Decode(link);
      Expect(back.broken == group::Broken::None && back.kind == kind && back.list == list,
             "a stored list does not travel in a link");
    }
  }
}

}  // namespace fuzz
