// What the sample text of the style sheet window's "Preview" tab looks like for a rule: the
// basic text properties of its declaration (font family, size, weight, style, variant,
// colour, decoration, transform, alignment and background colour) applied in order to the
// plain sample. Each preview starts again from the plain sample, and where a rule sets a
// property twice the later declaration decides.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "properties/css_property.h"

namespace qw {

enum class SampleAlignment { Left, Center, Right };

struct SampleText {
  std::string text;
  std::string face = "MS Sans Serif";
  int size = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  SampleAlignment alignment = SampleAlignment::Left;
  RgbColor color{0, 0, 0};
  RgbColor background{64255, 64255, 64255};
  friend bool operator==(const SampleText&, const SampleText&) = default;
};

// The plain sample: the default font on the default background.
SampleText plainSampleText();
// The sample for a rule's properties; the plain sample for none.
SampleText sampleTextOf(const PropertyList* properties);
// A font size value in the sample's points: lengths by their unit, the size keywords from
// 3 to 34, and 12 for percentages and anything else.
int sampleFontSize(std::string_view value);

}  // namespace qw
