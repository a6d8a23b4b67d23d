#include "preview/sample_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/messages.h"
#include "base/text.h"
#include "properties/keywords.h"
#include "properties/value_converters.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr int kLargestSize = 144;

// The sample's points in one unit of each length.
double pointsPer(std::string_view unit) {
  struct Unit {
    std::string_view name;
    double points;
  };
  static constexpr Unit kUnits[] = {{"pt", 1},  {"px", 1},  {"em", 12},        {"ex", 6},
                                    {"pc", 12}, {"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}};
  for (const auto& entry : kUnits)
    if (equalsIgnoreCase(entry.name, unit)) return entry.points;
  return 0;
}

void setFontFamily(SampleText& sample, std::string_view value) {
  std::vector<std::string> known = allCurrentFonts();
  for (auto& name : known) name = lowercase(name);
  for (const auto& family : stringToList(value, ", ")) {
    const auto name = dequote(lowercase(family));
    if (std::find(known.begin(), known.end(), name) != known.end()) {
      sample.face = name;
      return;
    }
  }
}

void setWeight(SampleText& sample, std::string_view value) {
  const bool whole = !value.empty() && std::all_of(value.begin(), value.end(),
                                                   [](char c) { return isAsciiDigit(static_cast<unsigned char>(c)); });
  if (whole) {
    sample.bold = std::atoi(std::string(value).c_str()) >= 600;
  } else if (value == "bold" || value == "bolder") {
    sample.bold = true;
  } else if (value == "normal" || value == "lighter") {
    sample.bold = false;
  }
}

void setStyle(SampleText& sample, std::string_view value) {
  if (value == "italic" || value == "oblique")
    sample.italic = true;
  else if (value == "normal")
    sample.italic = false;
}

void setTransform(SampleText& sample, std::string_view value) {
  if (value == "uppercase")
    sample.text = uppercase(sample.text);
  else if (value == "lowercase")
    sample.text = lowercase(sample.text);
  else if (value == "capitalize")
    sample.text = std::string(capitalize(sample.text));
}

void setAlignment(SampleText& sample, std::string_view value) {
  sample.alignment = value == "center"  ? SampleAlignment::Center
                     : value == "right" ? SampleAlignment::Right
                                        : SampleAlignment::Left;
}

// A value that names a colour; "transparent" names none.
bool namesColor(std::string_view value) { return value != "transparent" && isColor(value); }

void apply(SampleText& sample, const CssProperty& property) {
  const std::string value = property.getValueText();
  switch (property.id()) {
    case PropertyId::Color:
      if (namesColor(value)) sample.color = stringToRgbColor(value);
      break;
    case PropertyId::BackgroundColor:
      if (namesColor(value)) sample.background = stringToRgbColor(value);
      break;
    case PropertyId::FontFamily:
      setFontFamily(sample, value);
      break;
    case PropertyId::FontStyle:
      setStyle(sample, value);
      break;
    case PropertyId::FontWeight:
      setWeight(sample, value);
      break;
    case PropertyId::FontSize:
      sample.size = sampleFontSize(value);
      break;
    case PropertyId::TextAlign:
      setAlignment(sample, value);
      break;
    case PropertyId::TextDecoration:
      if (value != "inherit") sample.underline = value.find("underline") != std::string::npos;
      break;
    case PropertyId::TextTransform:
      setTransform(sample, value);
      break;
    case PropertyId::FontVariant:
      if (value == "small-caps") {
        sample.text = uppercase(sample.text);
        sample.size = static_cast<int>(std::ceil(sample.size / 1.5));
      }
      break;
    default:
      break;
  }
}

}  // namespace

SampleText plainSampleText() {
  SampleText sample;
  sample.text = getMessage("Block Preview String");
  return sample;
}

int sampleFontSize(std::string_view value) {
  if (isLength(value)) {
    const auto parts = lengthStringToSignValueUnit(value);
    const double points = std::abs(std::atof(parts.value.c_str())) * pointsPer(parts.unit);
    return std::clamp(static_cast<int>(std::lround(points)), 1, kLargestSize);
  }
  if (isPercentage(value)) return 12;
  const auto keywords = fontSizeKeywords();
  const auto at = std::find(keywords.begin(), keywords.end(), value);
  if (at != keywords.end()) {
    const auto p = static_cast<int>(at - keywords.begin()) + 1;
    return static_cast<int>(std::ceil(10 * std::pow(1.5, p - 4) - 1e-9));
  }
  return 12;
}

SampleText sampleTextOf(const PropertyList* properties) {
  SampleText sample = plainSampleText();
  if (!properties) return sample;
  const bool listItem = std::any_of(properties->begin(), properties->end(), [](const PropertyPtr& property) {
    return property->id() == PropertyId::Display && property->getValueText() == "list-item";
  });
  if (listItem) sample.text = getMessage("List Preview String");
  for (const auto& property : *properties) apply(sample, *property);
  return sample;
}

}  // namespace qw
