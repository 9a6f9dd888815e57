// The texts that cross between the page's UTF-16 strings and the core, and
// the browser's settings store built on them.
#include <gtest/gtest.h>

#include "headless/headless.h"
#include "headless/page_store.h"
#include "platform/text.h"
#include "yonunca/lists.h"

namespace {

using namespace std::string_literals;

// Tables pairing UTF-16 units with bytes drive both converters, first where the round trip is
// exact, then where malformed bytes are read one way only. The store tests send similar text
// through PageSettings over a page the test holds, so what was saved can be compared unit by unit.
// The page outlives the settings built on it, and the settings outlive the Headless that holds
// their address.
struct Crossing {
  const char* what;
  std::u16string units;
  std::string bytes;
};

TEST(TextBridge, EveryPageStringCrossesAndComesBackUnchanged) {
  const Crossing cases[] = {
      {"empty", u"", ""},
      {"plain", u"Hola", "Hola"},
      {"NUL inside", u"a\0b"s, "a\0b"s},
      {"two bytes", u"ñandú", "\xC3\xB1" "and\xC3\xBA"},
      {"three bytes", u"€ \uFFFF", "\xE2\x82\xAC \xEF\xBF\xBF"},
      {"pair", u"\U0001F37B", "\xF0\x9F\x8D\xBB"},
      {"last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {"lone high half", u"Medio \xD83D suelto", "Medio \xED\xA0\xBD suelto"},
      {"lone low half", u"\xDE00", "\xED\xB8\x80"},
      {"high half at the end", u"a\xD83D", "a\xED\xA0\xBD"},
      {"halves the wrong way round", u"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"},
      {"high half before a pair", u"\xD83D\xD83D\xDE00", "\xED\xA0\xBD\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    // An unpaired half is encoded as a three-byte unit of its own, so D83D gives ED A0 BD, while
    // D83D followed by DE00 joins into the four bytes F0 9F 98 80.
    EXPECT_EQ(pf::Wtf8FromUtf16(c.units), c.bytes) << c.what;
    EXPECT_EQ(pf::Utf16FromWtf8(c.bytes), c.units) << c.what;
  }
}

TEST(TextBridge, BytesThatAreNotWtf8GiveOneReplacementEach) {
  const Crossing cases[] = {
      {"stray continuation", u"a\uFFFDb", "a\x80" "b"},
      {"truncated at the end", u"x\uFFFD", "x\xC3"},
      {"truncated before ASCII", u"\uFFFD(", "\xC3("},
      {"overlong NUL", u"\uFFFD\uFFFD", "\xC0\x80"},
      {"overlong three bytes", u"\uFFFD\uFFFD\uFFFD", "\xE0\x80\x80"},
      {"past U+10FFFF", u"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},
      {"never a lead byte", u"\uFFFD\uFFFD", "\xFF\xF5"},
      // Two three-byte halves that form a pair come back as the pair.
      {"pair spelt as halves", u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},
  };
  // Only this direction is checked, because U+FFFD would encode as EF BF BD and not as the byte it
  // replaced. In E0 80 80 the lead cannot take 80 next, so it is replaced alone and each 80 then
  // counts as a stray.
  for (const auto& c : cases) EXPECT_EQ(pf::Utf16FromWtf8(c.bytes), c.units) << c.what;
}

// The browser's own store, over a page storage that fails on call.
TEST(PageStore, StoredStatementsComeBackUnchangedThroughASave) {
  headless::PageStore page;
  // The s suffix keeps the units after the embedded NUL; a plain literal would stop at "Con". Four
  // # marks end four statements.
  const std::u16string stored = u"Con\0nulo adentro#Medio \xD83D suelto#\xDE00#Normal 🍻#"s;
  page.items["Personalizados"] = stored;
  pf::PageSettings settings(page);
  headless::Headless h(&settings);
  EXPECT_EQ(h.app().state<yonunca::YNShared>().Personalizados.size(), 4u);
  h.app().LoadScene("CreateYN");
  h.Frame();
  h.Type("inputfield", "Nueva");
  h.Tap("BAdd");
  // Adding one statement stores the list anew, so equality here shows that the NUL and the lone
  // halves survived loading and saving.
  EXPECT_EQ(page.items["Personalizados"], stored + u"Nueva#");

  pf::PageSettings again(page);  // the next visit of the page
  EXPECT_EQ(again.GetString("Personalizados"), settings.GetString("Personalizados"));
}

TEST(PageStore, ThrowingReadsWriteNothingAndRefusedWritesSaySo) {
  headless::PageStore page;
  page.items = {{"LaunchCount", u"4"}, {"Personalizados", u"Mía#"}};
  const auto before = page.items;
  page.throwOnRead = true;
  {
    pf::PageSettings settings(page);
    headless::Headless h(&settings);
    EXPECT_FALSE(settings.Readable("LaunchCount"));
    // A value that could not be read must not be overwritten: saving "Otra#" now would destroy the
    // "Mía#" still on the page.
    EXPECT_FALSE(settings.SetString("Personalizados", "Otra#"));
    EXPECT_EQ(page.items, before);
    EXPECT_EQ(page.writes, 0);
  }
  page.throwOnRead = false;
  page.refuseWrites = true;
  pf::PageSettings settings(page);
  EXPECT_EQ(settings.GetInt("LaunchCount"), 4);
  EXPECT_FALSE(settings.SetInt("LaunchCount", 5));
  EXPECT_EQ(settings.GetInt("LaunchCount"), 5) << "the game runs on with the value in memory";
  EXPECT_EQ(page.items, before);
}

}  // namespace
