// The font of the window definitions, which name their faces symbolically and leave the size
// at 0: "Application Font" and "System Font" become the interface faces, and size 0 the
// height of the dialog text.
#pragma once

#include <string>

#include "framework/media/font.h"

namespace qw {

class DefinitionFont : public Font {
 public:
  static constexpr const char* kApplicationFont = "Application Font";
  static constexpr const char* kSystemFont = "System Font";
  static constexpr int kDefaultHeight = -11;

  DefinitionFont() : Font(kApplicationFont, 0) {}
  DefinitionFont(std::string name, int size, FontStyle style = {}) : Font(std::move(name), size, style) {}

  std::string fontName() const override;
  int fontSize() const override { return size() == 0 ? kDefaultHeight : size(); }
};

}  // namespace qw
