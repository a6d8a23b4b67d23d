// The sample text for a rule's properties, as a table of declarations and what they show.
#include "preview/sample_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/messages.h"
#include "base/text.h"
#include "properties/value_converters.h"

namespace qw {

void PrintTo(const SampleText& s, std::ostream* out) {
  *out << "{" << s.face << " " << s.size << (s.bold ? " bold" : "") << (s.italic ? " italic" : "")
       << (s.underline ? " underline" : "") << " align " << int(s.alignment) << " colour " << s.color.red << ","
       << s.color.green << "," << s.color.blue << " on " << s.background.red << "," << s.background.green << ","
       << s.background.blue << " \"" << s.text.substr(0, 12) << "\"}";
}

namespace {

PropertyList declarations(const std::vector<std::string>& entries) {
  PropertyList properties;
  for (const auto& entry : entries) properties.push_back(makeProperty(entry));
  return properties;
}

TEST(SampleText, EachDeclarationChangesWhatItNames) {
  const RgbColor red{65535, 0, 0};
  const SampleText plain = plainSampleText();
  struct Case {
    std::vector<std::string> entries;
    std::function<void(SampleText&)> expected;
  };
  const Case cases[] = {
      // The background's colour does not reach the text.
      {{"color: red", "background-color: yellow"},
       [&](SampleText& s) {
         s.color = red;
         s.background = stringToRgbColor("yellow");
       }},
      {{"color: rgb(255, 0, 0)"}, [&](SampleText& s) { s.color = red; }},
      {{"color: #f00"}, [&](SampleText& s) { s.color = red; }},
      // What names no colour leaves the default.
      {{"color: inherit", "background-color: transparent"}, [](SampleText&) {}},
      {{"font-family: Verdana, serif"}, [](SampleText& s) { s.face = "verdana"; }},
      {{"font-family: \"Nowhere Sans\", serif"}, [](SampleText& s) { s.face = "serif"; }},
      {{"font-family: Nowhere"}, [](SampleText&) {}},
      {{"font-size: large"}, [](SampleText& s) { s.size = 15; }},
      {{"font-size: xx-small"}, [](SampleText& s) { s.size = 3; }},
      {{"font-size: 150%"}, [](SampleText&) {}},
      {{"font-size: 2em"}, [](SampleText& s) { s.size = 24; }},
      {{"font-size: 1in"}, [](SampleText& s) { s.size = 72; }},
      {{"font-size: 10mm"}, [](SampleText& s) { s.size = 28; }},
      {{"font-size: 9px"}, [](SampleText& s) { s.size = 9; }},
      {{"font-size: 900in"}, [](SampleText& s) { s.size = 144; }},
      {{"font-variant: small-caps"},
       [](SampleText& s) {
         s.text = uppercase(s.text);
         s.size = 8;
       }},
      // The order of the declarations matters.
      {{"font-variant: small-caps", "font-size: 20px"},
       [](SampleText& s) {
         s.text = uppercase(s.text);
         s.size = 20;
       }},
      {{"text-transform: uppercase"}, [](SampleText& s) { s.text = uppercase(s.text); }},
      {{"text-transform: capitalize"}, [](SampleText&) {}},
      // The last declaration of a style decides.
      {{"font-style: italic", "font-style: italic"}, [](SampleText& s) { s.italic = true; }},
      {{"font-style: oblique"}, [](SampleText& s) { s.italic = true; }},
      {{"font-style: italic", "font-style: normal"}, [](SampleText&) {}},
      {{"font-style: inherit"}, [](SampleText&) {}},
      {{"font-weight: bold", "font-weight: normal"}, [](SampleText&) {}},
      {{"font-weight: 700"}, [](SampleText& s) { s.bold = true; }},
      {{"font-weight: 500"}, [](SampleText&) {}},
      {{"text-decoration: underline overline"}, [](SampleText& s) { s.underline = true; }},
      {{"text-decoration: line-through"}, [](SampleText&) {}},
      {{"text-align: center"}, [](SampleText& s) { s.alignment = SampleAlignment::Center; }},
      {{"display: list-item"}, [](SampleText& s) { s.text = getMessage("List Preview String"); }},
      {{"margin: 1em", "width: 5px"}, [](SampleText&) {}},
  };
  for (const auto& c : cases) {
    SampleText expected = plain;
    c.expected(expected);
    const auto properties = declarations(c.entries);
    EXPECT_EQ(sampleTextOf(&properties), expected) << c.entries.front();
  }
  EXPECT_EQ(sampleTextOf(nullptr), plain);
  EXPECT_TRUE(plain.text.starts_with("Note that this simply previews"));
}

}  // namespace
}  // namespace qw
