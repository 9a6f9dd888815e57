// The text lists as the games use them: their sizes, the file form they are
// written in, and the forms each game relies on when it shows an entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "papa/papa.h"
#include "quesoy/quesoy.h"
#include "ruleta/ruleta.h"
#include "yonunca/yonunca.h"

namespace {

using Words = std::vector<std::string>;

// The Ruleta's lists hold plain character pointers, so the range constructor builds one
// std::string per entry; the tests can then compare every list in the same way.
template <class List>
Words Copy(const List& list) {
  return Words(std::begin(list), std::end(list));
}

struct ListCase {
  const char* file;  // under src/content/
  Words entries;
  // Written by hand and not taken from the list, so an entry lost or added by accident fails the
  // first test. Whoever changes a list on purpose changes its number here too.
  size_t count;
};

// Each call builds the whole table afresh, copying the entries. The order of a list's entries
// matters, since the file tests pair them with lines by position. Que soy is reached by category
// index, so 0 to 7 must stay tied to these file names.
std::vector<ListCase> AllLists() {
  const auto& r = ruleta::Lists();
  return {
      {"yonunca/barderos", yonunca::BarderosContent(), 93},
      {"yonunca/sexuales", yonunca::SexualesContent(), 242},
      {"yonunca/alcoholicos", yonunca::AlcoholicosContent(), 59},
      {"yonunca/tranquilos", yonunca::TranquilosContent(), 97},
      {"papa/retos", papa::RetosContent(), 224},
      {"ruleta/yo_nunca", Copy(r.yoNunca), 389},
      {"ruleta/calavera", Copy(r.calavera), 5},
      {"ruleta/que_prefieres", Copy(r.quePrefieres), 13},
      {"ruleta/ppt", Copy(r.PPT), 6},
      {"ruleta/morder", Copy(r.morder), 5},
      {"ruleta/random_sprite", Copy(r.randomSprite), 23},
      {"quesoy/animales", quesoy::CategoryWords(0), 75},
      {"quesoy/comidas", quesoy::CategoryWords(1), 89},
      {"quesoy/lugares", quesoy::CategoryWords(2), 132},
      {"quesoy/peliculas", quesoy::CategoryWords(3), 150},
      {"quesoy/zarpados", quesoy::CategoryWords(4), 157},
      {"quesoy/objetos", quesoy::CategoryWords(5), 227},
      {"quesoy/marcas", quesoy::CategoryWords(6), 205},
      {"quesoy/personajes", quesoy::CategoryWords(7), 163},
  };
}

// Walks from lead byte to lead byte. The top bits give the number n of continuation bytes: 110
// means one, 1110 two, 11110 three; a byte that can't open a character gives -1.
bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The last byte of the character sits at i + n and must lie inside the string: a lone 0xC3 has
    // n = 1 and size 1, so 0 + 1 >= 1 refuses it. The test for n < 0 comes first because i + n is
    // unsigned.
    if (n < 0 || i + n >= s.size()) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

// Counts code points by skipping continuation bytes (10xxxxxx), so "Ñoño" is 4 although it takes 6
// bytes. The length limits below are in these units.
size_t Chars(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

}  // namespace

TEST(Content, EveryListHasItsSizeAndNoBlankOrBrokenEntry) {
  for (const auto& list : AllLists()) {
    SCOPED_TRACE(list.file);
    EXPECT_EQ(list.entries.size(), list.count);
    for (const auto& e : list.entries) {
      // An entry of no characters also gives npos here, so one check covers both empty entries and
      // those made of spaces.
      EXPECT_NE(e.find_first_not_of(' '), std::string::npos) << "blank entry";
      EXPECT_EQ(e.find_first_of("\n\r\t"), std::string::npos) << e;
      EXPECT_TRUE(ValidUtf8(e)) << e;
    }
  }
}

// One literal per line, followed by a comma; only \" and \\ as escapes. The
// game reads each entry as written, in its place, however it stores it (one
// run of characters per list; the Ruleta's "Yo nunca …" as statements).
TEST(Content, FilesHoldOneLiteralPerLineAndTheGameReadsEachAsWritten) {
  // Group 1 is the text between the quotes, still escaped. A backslash passes only before a quote
  // or another backslash, so an escape such as \n fails the match.
  const std::regex literal(R"re(^"((?:[^"\\]|\\["\\])*)",\s*$)re");
  for (const auto& list : AllLists()) {
    SCOPED_TRACE(list.file);
    std::ifstream in(std::string(QP_SOURCE) + "/src/content/" + list.file + ".inc");
    ASSERT_TRUE(in) << "missing file";
    std::string line;
    size_t number = 0, literals = 0;
    while (std::getline(in, line)) {
      ++number;
      auto first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
      std::smatch m;
      EXPECT_TRUE(std::regex_match(line, m, literal)) << "line " << number << ": " << line;
      // After a failed match m is empty, so written becomes "" and the line still counts as a
      // literal. Later lines thus stay paired with their own entries.
      std::string written = m.size() > 1 ? m[1].str() : "";
      for (size_t at = 0; (at = written.find('\\', at)) != std::string::npos; ++at) written.erase(at, 1);
      if (literals < list.entries.size()) {
        EXPECT_EQ(list.entries[literals], written) << "line " << number;
      }
      ++literals;
    }
    EXPECT_EQ(literals, list.entries.size());
  }
}

// Every list with a Tranqui mark file beside it: a header line, then one line
// per entry in its order, "1, // <entry>" or "0, // <entry>", the comment
// being the entry as the game shows it. Prints how many each level keeps.
TEST(Content, TranquiMarksFollowTheirListsEntryByEntry) {
  namespace fs = std::filesystem;
  // Takes any number, not just 0 or 1, so that a wrong mark is reported below with its value and
  // not as a malformed line.
  const std::regex mark(R"re(^(\d+), // (.*)$)re");
  std::set<std::string> checked;
  for (const auto& list : AllLists()) {
    const fs::path path = fs::path(QP_SOURCE) / "src/content" / (std::string(list.file) + ".tranqui.inc");
    // A list may have no marks at all. The walk over the folder at the end catches the opposite
    // case, a mark file that belongs to no list.
    if (!fs::exists(path)) continue;
    SCOPED_TRACE(path.string());
    checked.insert(fs::canonical(path).string());
    std::ifstream in(path);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.compare(0, 2, "//"), 0) << "header: " << line;
    size_t entry = 0, kept = 0;
    for (; std::getline(in, line); ++entry) {
      std::smatch m;
      if (!std::regex_match(line, m, mark)) {
        ADD_FAILURE() << "line " << entry + 2 << ": " << line;
        continue;
      }
      EXPECT_TRUE(m[1] == "0" || m[1] == "1") << "line " << entry + 2 << " marks " << m[1];
      kept += m[1] == "1";
      if (entry < list.entries.size()) {
        EXPECT_EQ(m[2], list.entries[entry]) << "line " << entry + 2;
      }
    }
    EXPECT_EQ(entry, list.entries.size()) << "marks for " << list.entries.size() << " entries";
    std::printf("Tranqui %-22s %3zu of %3zu\n", list.file, kept, list.entries.size());
  }
  // No mark file is left out of the check.
  for (const auto& f : fs::recursive_directory_iterator(fs::path(QP_SOURCE) / "src/content")) {
    const std::string name = f.path().filename().string();
    if (name.ends_with(".tranqui.inc")) {
      EXPECT_TRUE(checked.count(fs::canonical(f.path()).string())) << "no list for " << f.path();
    }
  }
  EXPECT_FALSE(checked.empty());
}

TEST(Content, YoNuncaStatementsReadAfterTheScreensOpening) {
  for (const auto* list : {&yonunca::BarderosContent(), &yonunca::SexualesContent(), &yonunca::AlcoholicosContent(),
                           &yonunca::TranquilosContent()}) {
    for (const auto& e : *list) {
      // "#" separates stored statements; the screen already says "Yo nunca".
      EXPECT_EQ(e.find('#'), std::string::npos) << e;
      std::string lower = e;
      // Bytes of accented letters are negative where char is signed, and std::tolower is undefined
      // for such values, hence the cast.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_EQ(lower.find("yo nunca"), std::string::npos) << e;
      EXPECT_LE(Chars(e), 69u) << e;
    }
  }
}

TEST(Content, ForfeitsAndChallengesKeepTheirFixedForms) {
  const auto& r = ruleta::Lists();
  struct Opening {
    const char* list;
    std::span<const char* const> entries;
    std::string opening;
  };
  for (const auto& o : {Opening{"yo_nunca", r.yoNunca, "Yo nunca "}, Opening{"calavera", r.calavera, "Mala suerte… "},
                        Opening{"morder", r.morder, "Muérdele "}})
    for (const char* e : o.entries) EXPECT_TRUE(StartsWith(e, o.opening)) << o.list << ": " << e;
  // The order of the list matters: entries 0 to 7 join their two options with a capital " O ", the
  // rest with " o ".
  for (size_t i = 0; i < r.quePrefieres.size(); ++i) {
    std::string e = r.quePrefieres[i];
    EXPECT_NE(e.find(i < 8 ? " O " : " o "), std::string::npos) << e;
  }
  const char* sides[] = {"derecha", "izquierda", "frente"};
  // The sides repeat in threes: entries 0 and 3 must name "derecha", 1 and 4 "izquierda", 2 and 5
  // "frente". Reordering the list breaks this.
  for (size_t i = 0; i < r.PPT.size(); ++i) EXPECT_NE(std::string(r.PPT[i]).find(sides[i % 3]), std::string::npos);
  for (const auto& e : papa::RetosContent()) {
    EXPECT_EQ(e.back(), '.') << e;
    EXPECT_GE(Chars(e), 16u) << e;
    EXPECT_LE(Chars(e), 68u) << e;
  }
}

TEST(Content, QueSoyWordsFitTheCard) {
  for (int c = 0; c < 8; ++c)
    for (const auto& w : quesoy::CategoryWords(c)) EXPECT_LE(Chars(w), 34u) << w;
}
