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
      // A system font is its own part; a family list beside it does not replace it, as it
      // sets more than the family. After a part the system font does not name, it stays
      // as written.
      {"font: menu", "font: menu; "},
      {"font: menu; font-family: Arial", "font: menu; font-family: Arial; "},
      {"font-family: Arial; font: menu", "font-family: Arial; font: menu; "},
      {"font: caption; color: red; font: menu", "color: red; font: menu; "},
      {"font-size: 12px; font: menu", "font-size: 12px; font: menu; "},
      // A word that no part takes whole keeps the shorthand as written.
      {"background: rgb(0 0 0 / 50%)", "background: rgb(0 0 0 / 50%); "},
      {"background: red inherit", "background: red inherit; "},
      // Entries without a colon stay too; a comment on the line of a ";" stays after it.
      {"color: red; /* end */", "color: red; /* end */ "},
      {"color: red;\n/* end */", "color: red; /* end */ "},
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
    CssDeclaration(std::string(kReturn) + out).write(again, "");  // as it stands after its "{"
    EXPECT_EQ(again, out) << "a second save of " << c.in;
  }
}

// A comment in front of an entry's name or after its value: the entry is its property, which
// keeps the comment in its place. Each case: the block, the entries written, and the first
// property's name with the comments it holds (none where the entry stays as written).
TEST(CssDeclaration, ReadsAnEntryBesideItsCommentsAsItsProperty) {
  const struct {
    std::string_view in;
    std::string_view out;
    std::string_view first;
    std::string_view before;
    std::string_view after;
  } cases[] = {
      {"/* why */ width: 1px; color: red", "/* why */ width: 1px; color: red; ", "width", "/* why */ ", ""},
      {"/**/width:1px", "/**/width: 1px; ", "width", "/**/", ""},
      {"width: 1px /* why */", "width: 1px /* why */; ", "width", "", " /* why */"},
      {"color: #5f3f3f/*{fcError}*/", "color: #5f3f3f/*{fcError}*/; ", "color", "", "/*{fcError}*/"},
      {"/* a */ /* b;} */ width: 1px /* c */ /* d */", "/* a */ /* b;} */ width: 1px /* c */ /* d */; ", "width",
       "/* a */ /* b;} */ ", " /* c */ /* d */"},
      {"width: 1px /* open", "width: 1px /* open */; ", "width", "", " /* open"},
      {"/* 1 */ -webkit-text-size-adjust: 100%", "/* 1 */ -webkit-text-size-adjust: 100%; ", "-webkit-text-size-adjust",
       "/* 1 */ ", ""},
      // A shorthand's comments stand in front of its first part and after its last.
      {"/* a */ margin: 0 auto /* b */",
       "/* a */ margin-top: 0; margin-bottom: 0; margin-right: auto; margin-left: auto /* b */; ", "margin-top",
       "/* a */ ", ""},
      {"/* a */ padding: 0", "/* a */ padding: 0; ", "padding", "/* a */ ", ""},
      // A repeated property that a later one replaces stays with its comment, as written.
      {"/* a */ color: red; margin-top: 1px; color: blue", "/* a */ color: red; margin-top: 1px; color: blue; ", "", "",
       ""},
      {"color: red /* a */; color: blue", "color: red /* a */; color: blue; ", "", "", ""},
      // Comments between name and value are old browsers' hacks; what no class takes whole, a
      // value a browser drops, and comments alone stay as written.
      {"width /* x */ : 1px", "width /* x */ : 1px; ", "", "", ""},
      {"width/**/:1px", "width/**/:1px; ", "", "", ""},
      {"width: /**/1px", "width: /**/1px; ", "", "", ""},
      {"margin: 1px /* x */ 2px", "margin: 1px /* x */ 2px; ", "", "", ""},
      {"/* x */ color: red !important", "/* x */ color: red !important; ", "", "", ""},
      {"/* x */ width: 5", "/* x */ width: 5; ", "", "", ""},
      {"/* x */ : red", "/* x */ : red; ", "", "", ""},
      {"/* x */ /* y */", "/* x */ /* y */ ", "", "", ""},
      {"x: /* y */", "x: /* y */; ", "", "", ""},

  };
  for (const auto& c : cases) {
    const CssDeclaration declaration(c.in);
    std::string out;
    declaration.write(out, "");
    EXPECT_EQ(replaceString(out, " ", "\r\n"), c.out) << c.in;
    std::string again;
    CssDeclaration(std::string(kReturn) + out).write(again, "");  // as it stands after its "{"
    EXPECT_EQ(again, out) << "a second save of " << c.in;
    ASSERT_FALSE(declaration.properties().empty()) << c.in;
    const auto& first = *declaration.properties().front();
    const bool asWritten = first.isGeneric() && !first.hasComments();
    EXPECT_EQ(asWritten ? std::string() : first.name(), c.first) << c.in;
    EXPECT_EQ(first.commentBefore(), c.before) << c.in;
    EXPECT_EQ(first.commentAfter(), c.after) << c.in;
  }
}

// What a page does to such a property: a new value keeps the comments in place, in a copy
// of the rule too; taking the property out leaves them where it stood.
TEST(CssDeclaration, AChangedPropertyKeepsItsComments) {
  CssDeclaration declaration("/* why */ width: 1px /* px */; /* wide */\ncolor: red");
  const auto width = declaration.properties().front();
  ASSERT_EQ(width->id(), PropertyId::Width);
  ASSERT_TRUE(width->setValue("2em"));
  declaration.propertyHasChanged(width);
  const auto written = [](const CssDeclaration& block) {
    std::string out;
    block.write(out, "");
    return replaceString(out, " ", "\r\n");
  };
  EXPECT_EQ(written(declaration), "/* why */ width: 2em /* px */; /* wide */ color: red; ");
  EXPECT_EQ(written(CssDeclaration(declaration)), "/* why */ width: 2em /* px */; /* wide */ color: red; ");
  (void)width->setValue("");
  declaration.propertyHasChanged(width);
  EXPECT_EQ(written(declaration), "/* why */ /* px */ /* wide */ color: red; ");
  (void)width->setValue("3em");
  declaration.propertyHasChanged(width);
  EXPECT_EQ(written(declaration), "/* why */ /* px */ /* wide */ color: red; width: 3em; ");
}

// A bracket that the block's last entry leaves open takes in, for a browser, the "}" and
// everything after it: the entry is written as it was read, nothing closing it, and what a
// page adds goes in front of it, where a browser applies it; in a copy too.
TEST(CssDeclaration, AnEntryLeavingABracketOpenAtTheBlocksEndStaysLast) {
  const auto written = [](const CssDeclaration& block) {
    std::string out;
    block.write(out, "");
    return replaceString(out, "|", "\r\n");
  };
  CssDeclaration declaration("color:red;x:rgba(0;y:1", true);
  EXPECT_EQ(written(declaration), "color: red;|x:rgba(0;y:1|");
  auto width = newProperty(PropertyId::Width);
  ASSERT_TRUE(width->setValue("2em"));
  CssDeclaration copy(declaration);
  copy.propertyHasChanged(width);
  EXPECT_EQ(written(copy), "color: red;|width: 2em;|x:rgba(0;y:1|");
  // Taken out, it leaves the block ended as any other.
  (void)copy.properties().back()->setValue("");
  copy.propertyHasChanged(copy.properties().back());
  EXPECT_EQ(written(copy), "color: red;|width: 2em;|");
  // Read from a block that the sheet's end cut off, or typed, the bracket is closed.
  EXPECT_EQ(written(CssDeclaration("x:rgba(0;y:1")), "x: rgba(0;y:1);|");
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
