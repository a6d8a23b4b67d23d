#include "base/css_split.h"

#include <gtest/gtest.h>

#include <string>

namespace qw {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(SplitCss, CutsOnlyOutsideStringsBracketsEscapesAndComments) {
  const struct {
    std::string_view in;
    char separator;
    Pieces out;
  } cases[] = {
      {"color: red; margin: 0", ';', {"color: red", " margin: 0"}},
      {"background: url(data:image/gif;base64,R0lG); x", ';', {"background: url(data:image/gif;base64,R0lG)", " x"}},
      {"content: \"a;b\"; y", ';', {"content: \"a;b\"", " y"}},
      {"a: 1 /* ; */; b", ';', {"a: 1 /* ; */", " b"}},
      {"a:\\;b;c", ';', {"a:\\;b", "c"}},
      {"x;;", ';', {"x", "", ""}},
      {"1px 1px rgb(0, 0, 0), 2px 2px blue", ',', {"1px 1px rgb(0, 0, 0)", " 2px 2px blue"}},
      {"\"Foo Sans, Bold\", serif", ',', {"\"Foo Sans, Bold\"", " serif"}},
      {"url(\"my pic.gif\")  right\tbottom", ' ', {"url(\"my pic.gif\")", "right", "bottom"}},
      {"1px solid rgb(255, 0, 0)", ' ', {"1px", "solid", "rgb(255, 0, 0)"}},
      {"  ", ' ', {}},
      {"a [x;y] {p;q}; b", ';', {"a [x;y] {p;q}", " b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitCss(c.in, c.separator), c.out) << c.in;
}

TEST(SplitCss, UnclosedUnitsRunToTheEnd) {
  EXPECT_EQ(splitCss("a: \"open; b", ';'), (Pieces{"a: \"open; b"}));
  EXPECT_EQ(splitCss("a: f(x; b", ';'), (Pieces{"a: f(x; b"}));
  EXPECT_EQ(splitCss("a /* open; b", ';'), (Pieces{"a /* open; b"}));
  EXPECT_EQ(splitCss("a\\", ';'), (Pieces{"a\\"}));
  // A line end closes an open string, as it does in a browser; an escaped one does not.
  EXPECT_EQ(splitCss("a: \"open\n; b", ';'), (Pieces{"a: \"open\n", " b"}));
  EXPECT_EQ(splitCss("a: \"open\\\n; b", ';'), (Pieces{"a: \"open\\\n; b"}));
}

TEST(SplitCss, AnOuterCloserEndsTheInnerOnes) {
  EXPECT_EQ(skipCssUnit("(a[b)c", 0), 5u);
  EXPECT_EQ(findCss("(a]b);", ';'), 5u);
  EXPECT_EQ(findCss("a)b;", ';'), 3u);
}

TEST(SplitCss, EscapesOnlyWhatWouldEndThePieceEarly) {
  constexpr CssEarlyEnds kEntry{.semicolon = true, .strayClosingBrace = true};
  constexpr CssEarlyEnds kHead{.semicolon = true, .openingBrace = true};
  const struct {
    std::string_view in;
    CssEarlyEnds ends;
    std::string_view out;
  } cases[] = {
      {"a: \"};\" /* }; */ \\} url(x;y)", kEntry, "a: \"};\" /* }; */ \\} url(x;y)"},
      {"a: b; c}", kEntry, "a: b\\; c\\}"},
      {"a: {b; c} (d} [e;", kEntry, "a: {b; c} (d\\} [e;"},
      {"a{b;c}d;", kHead, "a\\{b\\;c\\}d\\;"},
      // The brace closed the brackets inside it; escaped, they are escaped with it.
      {"a{[(};},b", {.semicolon = true, .comma = true, .openingBrace = true}, "a\\{\\[\\(\\}\\;}\\,b"},
      {"a{b}", {}, "a{b}"},
  };
  for (const auto& c : cases) EXPECT_EQ(escapeEarlyEnds(c.in, c.ends), c.out) << c.in;
}

TEST(SplitCss, DeepNestingNeedsNoStack) {
  const std::string deep = std::string(200000, '(') + std::string(200000, ')') + ";x";
  EXPECT_EQ(findCss(deep, ';'), 400000u);
}

}  // namespace
}  // namespace qw
