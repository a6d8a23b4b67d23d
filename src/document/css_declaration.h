// The block in braces of a rule set: its properties in order. Reading keeps every entry:
// what a property class takes whole becomes that property (shorthands expanded, a
// repeated property standing once, at its last place, as in a browser), keeping the
// comments in front of it, after it and after its ";" on its line; anything else stays a
// generic property holding the text as it was written. Comments alone are an entry of their
// own, written without a ";".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/css_property.h"

namespace qw {

class CssDeclaration {
 public:
  CssDeclaration() = default;
  // Reads the entries of a block's inner text (without its braces). `closedByBrace`: the
  // text ended at the block's "}", which ends a bracket that its last entry left open
  // here; a browser reads that bracket on past the "}", so the entry is written as it was
  // read, with nothing added to close it.
  explicit CssDeclaration(std::string_view text, bool closedByBrace = false) { setText(text, closedByBrace); }
  CssDeclaration(const CssDeclaration& other);
  CssDeclaration& operator=(const CssDeclaration& other);
  CssDeclaration(CssDeclaration&&) = default;
  CssDeclaration& operator=(CssDeclaration&&) = default;
  ~CssDeclaration() = default;

  void setText(std::string_view text, bool closedByBrace = false);

  // The declaration's own property objects: pages change them in place.
  const PropertyList& properties() const { return properties_; }

  // A property a page changed: one that is not here joins when it has a value, one that
  // is here leaves when its value became empty.
  void propertyHasChanged(const PropertyPtr& property);

  // What follows the block's "{" on its line: the comments that stood there, held by an
  // entry of no text in front of the others, and the line break.
  void writeRestOfOpeningLine(std::string& out) const;
  // One line per entry, each indented by `indent` and ended by a line break.
  void write(std::string& out, std::string_view indent) const;

 private:
  PropertyList properties_;
  // The last entry leaves a bracket open, as read: it is written without closers or ";",
  // and what joins the block comes in front of it.
  bool openAtEnd_ = false;
};

}  // namespace qw
