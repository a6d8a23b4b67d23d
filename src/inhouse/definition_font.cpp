#include "inhouse/definition_font.h"

namespace qw {

std::string DefinitionFont::fontName() const {
  if (name() == kApplicationFont) return "MS Sans Serif";
  if (name() == kSystemFont) return "MS Sans";
  return name();
}

}  // namespace qw
