#include "document/css_declaration.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace qw {
namespace {

// Each case: the block as read, and the entries as the declaration writes them.
TEST(CssDeclaration, KeepsWhatNoClassCanHoldAndMergesAsABrowserDoes) {
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      // What a class cannot take whole stays as written.
      {"color: red !important", "color: red !important; "},
      {"display: inline-block", "display: inline-block; "},
      {"margin: 1px 2px 3px 4px !important", "margin: 1px 2px 3px 4px !important; "},
      {"color: red /* why */", "color: red /* why */; "},
      {"padding: 100% 9pt -1px", "padding: 100% 9pt -1px; "},
      // Cut only at a ";" outside strings, brackets and comments.
      {"background-image: url(data:image/gif;base64,R0lG)", "background-image: url(data:image/gif;base64,R0lG); "},
      {"content: \"a;b\"", "content: \"a;b\"; "},
      // Unknown properties are never merged with each other.
      {"min-height: 1em; max-height: 9em", "min-height: 1em; max-height: 9em; "},
      {"*zoom: 1; _height: 1px; *zoom: 2", "*zoom: 1; _height: 1px; *zoom: 2; "},
      // The last of a repeated property wins, at its own place.
      {"color: red; margin-top: 1px; color: blue", "margin-top: 1px; color: blue; "},
      {"margin: 1px 2px; margin-top: 5px",
       "margin-bottom: 1px; margin-right: 2px; margin-left: 2px; margin-top: 5px; "},
      {"color: red; color: rgb(1, 2, 3) !important", "color: red; color: rgb(1, 2, 3) !important; "},
      // A later border or outline shorthand replaces all three parts.
      {"border-top: 1px solid red; border-top: dotted", "border-top: dotted; "},
      {"border-top: 1px solid red; border-top-width: 3px", "border-top: 3px red solid; "},
      // A font or background sets every part, those it leaves out at their initial values,
      // and the last of a part wins.
      {"background-color: red; background: url(x)",
       "background-image: url(x); background-color: transparent; background-repeat: repeat; "
       "background-attachment: scroll; background-position: 0% 0%; "},
      {"background: url(x); background-color: red",
       "background-image: url(x); background-repeat: repeat; background-attachment: scroll; "
       "background-position: 0% 0%; background-color: red; "},
      {"line-height: 2; font: 12px serif",
       "font-style: normal; font-variant: normal; font-weight: normal; font-size: 12px; line-height: normal; "
       "font-family: serif; "},
      {"background-image: url(a.png) !important; background: red",
       "background-image: url(a.png) !important; background-color: red; background-image: none; "
       "background-repeat: repeat; background-attachment: scroll; background-position: 0% 0%; "},
      // After what sets a part that the expansion does not write (a part of later CSS, or the
      // shorthand kept as written), the shorthand stays as written, so that it resets it.
      {"background: inherit; background: #E8EFF0", "background: inherit; background: #E8EFF0; "},
      {"background-size: cover; background: red", "background-size: cover; background: red; "},
      {"font-stretch: condensed; font: 12px serif", "font-stretch: condensed; font: 12px serif; "},
      // A system font has no size to expand.
      {"font: menu", "font: menu; "},
      // A word that no part takes whole keeps the shorthand as written.
      {"background: rgb(0 0 0 / 50%)", "background: rgb(0 0 0 / 50%); "},
      {"background: red inherit", "background: red inherit; "},
      // Entries without a colon stay too.
      {"color: red; /* end */", "color: red; /* end */; "},
      {"a{b:c} d: e", "a{b:c} d: e; "},
      // An entry a browser drops (empty, or a value its property takes only in quirks mode)
      // stays where it stands, as written, and replaces nothing.
      {"color: red; color: ;", "color: red; color: ; "},
      {"width: 10px; width:;", "width: 10px; width: ; "},
      {"border: 1px solid red; border: ;", "border: 1px red solid; border: ; "},
      {"background: red; background-color: ;",
       "background-color: red; background-image: none; background-repeat: repeat; background-attachment: scroll; "
       "background-position: 0% 0%; background-color: ; "},
      {"background-color: ;", "background-color: ; "},
      {"margin-top: 1px; margin-top: 5", "margin-top: 1px; margin-top: 5; "},
      {"margin: 1px; margin: 1px 5", "margin: 1px; margin: 1px 5; "},
      {"border-top-width: 2px; border-top-width: 3", "border-top-width: 2px; border-top-width: 3; "},
      {"z-index: 2; z-index: 1.5", "z-index: 2; z-index: 1.5; "},
      {"orphans: 2; orphans: 2.5", "orphans: 2; orphans: 2.5; "},
      // inherit stands alone: beside other words a browser drops the entry.
      {"padding: inherit 0", "padding: inherit 0; "},
      {"margin: 0 inherit", "margin: 0 inherit; "},
      {"font: 1.2em/1.5 inherit", "font: 1.2em/1.5 inherit; "},
      {"font-family: Foo inherit", "font-family: Foo inherit; "},
      {"text-decoration: none; text-decoration: underline INHERIT",
       "text-decoration: none; text-decoration: underline INHERIT; "},
      // A later entry that a browser applies still wins, past the dropped one.
      {"color: red; color: ; color: blue", "color: ; color: blue; "},
      // What a browser takes: a bare 0 for a length, a number of any kind for a line height.
      {"margin-top: 1px; margin-top: 0", "margin-top: 0; "},
      {"line-height: 2; line-height: 1.5", "line-height: 1.5; "},
      {"z-index: 2; z-index: -3", "z-index: -3; "},
  };
  for (const auto& c : cases) {
    std::string out;
    CssDeclaration(c.in).write(out, "");
    EXPECT_EQ(replaceString(out, " ", "\r\n"), c.out) << c.in;
    std::string again;
    CssDeclaration(out).write(again, "");
    EXPECT_EQ(again, out) << "a second save of " << c.in;
  }
}

TEST(CssDeclaration, CopiesShareNoProperty) {
  CssDeclaration original("color: red");
  CssDeclaration copy(original);
  ASSERT_EQ(copy.properties().size(), 1u);
  EXPECT_NE(copy.properties()[0], original.properties()[0]);
  (void)copy.properties()[0]->setValue("blue");
  EXPECT_EQ(original.properties()[0]->getValue(), "color: red");
}

}  // namespace
}  // namespace qw
