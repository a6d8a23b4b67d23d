#include "document/css_declaration.h"

#include <algorithm>
#include <bitset>

#include "base/css_split.h"
#include "base/text.h"
#include "document/css_text.h"

namespace qw {

namespace {

// What would end an entry early in its block; escaped, an entry reads back as one entry.
constexpr CssEarlyEnds kEntryEnds{.semicolon = true, .strayClosingBrace = true};

bool isNameByte(char c) { return isAsciiLetterOrHyphen(c) || isAsciiDigit(c) || c == '_'; }

// The functions that CSS1 and CSS2 values are written with; a property class knows no other.
bool isKnownFunction(std::string_view name) {
  static constexpr std::string_view kKnown[] = {"url", "rgb", "rect", "attr", "counter", "counters"};
  return std::ranges::any_of(kKnown, [name](std::string_view known) { return equalsIgnoreCase(name, known); });
}

// An entry that a property class could not hold without change: a priority, a comment or
// an escape (the hacks of old browsers), a nested block, a function of later CSS, a url()
// that a browser rejects for the blanks inside it, or strings that are not plain.
bool mustStayAsWritten(std::string_view entry) {
  // A colon inside a string is no separator.
  if (entry.find(':') != findCss(entry, ':')) return true;
  // The bytes that may tell; a run of others is passed over at once (none starts a unit).
  static constexpr ByteSet kTelling("!\\{/\"'([");
  for (std::size_t i = 0; i < entry.size(); i = skipCssUnit(entry, i)) {
    i = findFirstOf(entry, kTelling, i);
    if (i == std::string_view::npos) break;
    const char c = entry[i];
    if (c == '!' || c == '\\' || c == '{' || entry.substr(i, 2) == "/*") return true;
    // A string left open at a line end, which a browser reads to that line end only.
    if ((c == '"' || c == '\'') && !measureCssUnit(entry, i).closed) return true;
    if (c != '(' && c != '[') continue;
    // A comment inside the brackets is one too.
    if (entry.substr(i, skipCssUnit(entry, i) - i).find("/*") != std::string_view::npos) return true;
    if (c == '[') continue;
    std::size_t n = i;
    while (n > 0 && isNameByte(entry[n - 1])) --n;
    const auto name = entry.substr(n, i - n);
    if (!isKnownFunction(name)) return true;
    if (equalsIgnoreCase(name, "url")) {
      const auto inside = trim(entry.substr(i + 1, skipCssUnit(entry, i) - i - 2));
      if (!inside.empty() && inside.front() != '"' && inside.front() != '\'' &&
          inside.find_first_of(" \t\r\n") != std::string_view::npos) {
        return true;
      }
    }
  }
  return false;
}

// A name that reads the same however it is spaced: letters, digits, "-", "_", the "*" of
// old hacks, and bytes of 128 and above.
bool isPlainName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return isNameByte(c) || c == '*' || static_cast<unsigned char>(c) >= 128;
  });
}

// Whether the entry holds a block: to later browsers, a rule nested in this one.
bool holdsBlock(std::string_view entry) {
  if (entry.find('{') == std::string_view::npos) return false;
  for (std::size_t i = 0; i < entry.size(); i = skipCssUnit(entry, i)) {
    if (entry[i] == '{') return true;
  }
  return false;
}

PropertyPtr asWritten(std::string_view entry) {
  const auto colon = findCss(entry, ':');
  // An entry without a plain name before a colon is held whole, as a value without a name
  // (no name ever comes out empty otherwise), and is written back alone; so is a nested
  // rule, whose selector a blank after its colon would break ("body:has(...) & {").
  const auto name = colon == std::string_view::npos ? std::string_view() : trim(entry.substr(0, colon));
  if (!isPlainName(name) || holdsBlock(entry)) return makeGenericProperty("", entry);
  return makeGenericProperty(name, trim(entry.substr(colon + 1)));
}

// The property an entry without comments around it stands for, or nullptr when it must
// stay as written.
PropertyPtr readProperty(std::string_view entry) {
  if (mustStayAsWritten(entry)) return nullptr;
  auto parsed = parseProperty(entry);
  if (!parsed || !parsed->tookWhole) return nullptr;
  // An entry a browser drops stays where it stands, as written, and replaces no other.
  if (!parsed->property->isGeneric() && browsersDrop(parsed->property->id(), entry.substr(entry.find(':') + 1)))
    return nullptr;
  return std::move(parsed->property);
}

// Whether the value a property writes ends with a blank; for a shorthand, that of the last
// part its expansion writes, which takes the comment after it.
bool endsWithBlank(const CssProperty& property) {
  const auto blankAtEnd = [](const std::string& value) {
    return !value.empty() && isWhitespace(static_cast<unsigned char>(value.back()));
  };
  if (blankAtEnd(property.getValue())) return true;
  if (!property.isExpandable()) return false;
  const auto parts = property.expandProperties();
  return !parts.empty() && blankAtEnd(parts.back()->getValue());
}

// A comment in front of the name or after the value is no part of the entry for a browser:
// the entry is read without it, and the property keeps it. Comments between name and value
// are where old browsers' hacks put them, so such an entry stays as written.
PropertyPtr readEntry(std::string_view entry) {
  const auto cut = cutEntryComments(entry);
  auto property = readProperty(cut.core);
  if (!property) return asWritten(entry);
  if (cut.before.empty() && cut.after.empty()) return property;
  // An unknown name without a value writes a blank after its colon; kept as written, its
  // comment keeps its own.
  if (property->getValueText().empty()) return asWritten(entry);
  // A value written with a blank at its end (a list ending in an empty name) would give that
  // blank to the comment after it on the next reading.
  if (!cut.after.empty() && endsWithBlank(*property)) return asWritten(entry);
  property->setComments(cut.before, cut.after);
  return property;
}

// The entry a property writes, its comments in their places, up to its ";".
std::string entryText(const CssProperty& property) {
  std::string text(property.commentBefore());
  property.appendValue(text);
  text += property.commentAfter();
  return text;
}

// The entry of no text in front of a block's others that holds the comments on the line of
// its "{".
bool isOpening(const CssProperty& property, const PropertyList& properties) {
  return &property == properties.front().get() && property.isGeneric() && property.name().empty() &&
         property.hasComments() && property.getValueText().empty();
}

// A text of comments and blanks alone: an entry that is written without a ";".
bool isOnlyComments(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); i = skipCssUnit(text, i)) {
    if (!isWhitespace(static_cast<unsigned char>(text[i])) && text.substr(i, 2) != "/*") return false;
  }
  return true;
}

// A shorthand's comments go in front of its first part and after its last; the parts, new
// from its expansion, hold none of their own.
void moveComments(const CssProperty& shorthand, std::vector<PropertyPtr>& parts) {
  if (!shorthand.hasComments() || parts.empty()) return;
  if (parts.size() == 1) {
    parts.front()->setComments(shorthand.commentBefore(), shorthand.commentAfter());
  } else {
    parts.front()->setComments(shorthand.commentBefore(), "");
    parts.back()->setComments("", shorthand.commentAfter());
  }
  if (!shorthand.lineComment().empty()) parts.back()->setLineComment(shorthand.lineComment());
}

// The last of a border edge's group: a full edge sets all three parts, a width-only side
// its width alone.
void mergeEdges(const std::vector<CssProperty*>& group) {
  std::string width;
  std::string style;
  std::string color;
  bool widthOnly = true;
  for (auto* member : group) {
    auto* edge = member->asBorderEdge();
    if (!edge->isWidthOnly()) {
      width = edge->getWidthValue();
      style = edge->getStyleValue();
      color = edge->getColorValue();
      widthOnly = false;
    } else if (!edge->getWidthValue().empty()) {
      width = edge->getWidthValue();
    }
  }
  auto* last = group.back()->asBorderEdge();
  if (widthOnly) return;
  (void)last->setWidth(width);
  (void)last->setStyle(style);
  (void)last->setColor(color);
  last->setWidthOnly(false);
}

// A browser's font or background sets every part, also those that later CSS added; their
// expansions set the parts CSS1 knows. After an entry that sets another part (font-stretch,
// background-size, or the shorthand itself kept as written), the shorthand stays as it was
// written, so that it still resets that part.
bool resetsWhatCameBefore(const CssProperty& shorthand, const std::vector<PropertyPtr>& parts,
                          const PropertyList& before) {
  if (shorthand.id() != PropertyId::Font && shorthand.id() != PropertyId::Background) return false;
  const auto family = shorthand.name();
  return std::ranges::any_of(before, [&](const PropertyPtr& earlier) {
    const auto name = lowercase(earlier->name());
    return name.starts_with(family) &&
           std::ranges::none_of(parts, [&](const PropertyPtr& part) { return part->name() == name; });
  });
}

// Whether two properties of one class stand in the list: only then is there anything to merge.
bool hasRepeatedClass(const PropertyList& properties) {
  std::bitset<256> seen;
  for (const auto& property : properties) {
    if (property->isGeneric()) continue;
    const auto id = std::size_t(property->id());
    if (seen[id]) return true;
    seen[id] = true;
  }
  return false;
}

}  // namespace

CssDeclaration::CssDeclaration(const CssDeclaration& other) : openAtEnd_(other.openAtEnd_) {
  properties_.reserve(other.properties_.size());
  for (const auto& property : other.properties_) properties_.push_back(property->clone());
}

CssDeclaration& CssDeclaration::operator=(const CssDeclaration& other) {
  if (this != &other) *this = CssDeclaration(other);
  return *this;
}

void CssDeclaration::setText(std::string_view text, bool closedByBrace) {
  PropertyList read;
  openAtEnd_ = false;
  // Room for an entry at each ";", which is at least one more than a sheet's declarations
  // hold: a count of the byte is quicker than a second cut.
  read.reserve(countByte(text, ';') + 1);
  bool first = true;
  forEachCssPiece(text, ';', [&](std::string_view piece) {
    // Held as it is written, so that a "}" typed into the value field reads back the same.
    auto trimmed = trim(piece);
    // Comments on the line of a ";" belong to the entry in front of it, and those that end
    // the line of the "{" to the block.
    if (trimmed.size() > 1 && trimmed[0] == '/' && trimmed[1] == '*') {
      const auto end = lineCommentEnd(piece);
      if (first && end && end < piece.size() && (piece[end] == '\n' || piece[end] == '\r')) {
        read.push_back(makeGenericProperty("", ""));
        read.back()->setLineComment(piece.substr(0, end));
        piece.remove_prefix(end);
      } else if (!first && end && !read.empty() && !isOpening(*read.back(), read)) {
        read.back()->setLineComment(piece.substr(0, end));
        piece.remove_prefix(end);
      }
      trimmed = trim(piece);
    }
    first = false;
    // Only the last entry can leave a bracket open: the bracket takes in every ";" after it.
    if (closedByBrace && piece.data() + piece.size() == text.data() + text.size() && leavesBracketOpen(trimmed)) {
      read.push_back(makeGenericProperty("", trimmed));
      openAtEnd_ = true;
      return;
    }
    const bool escape = mayEndEarly(trimmed, kEntryEnds);
    const auto escaped = escape ? escapeEarlyEnds(trimmed, kEntryEnds) : std::string();
    const std::string_view entry = escape ? std::string_view(escaped) : trimmed;
    if (entry.empty()) return;
    auto property = readEntry(entry);
    if (!property->isExpandable()) {
      read.push_back(std::move(property));
      return;
    }
    auto parts = property->expandProperties();
    if (resetsWhatCameBefore(*property, parts, read)) {
      read.push_back(asWritten(entry));
    } else {
      moveComments(*property, parts);
      for (auto& part : parts) read.push_back(std::move(part));
    }
  });
  // A repeated property stands once, at the place of its last occurrence, as the last
  // one wins in a browser. Generic properties are never merged: each is its own text.
  if (!hasRepeatedClass(read)) {
    properties_ = std::move(read);
    return;
  }
  std::vector<bool> dropped(read.size(), false);
  std::vector<CssProperty*> group;
  for (std::size_t i = read.size(); i-- > 0;) {
    if (dropped[i] || read[i]->isGeneric()) continue;
    group.clear();
    for (std::size_t j = 0; j <= i; ++j) {
      if (dropped[j] || !isSameClass(*read[j], *read[i])) continue;
      group.push_back(read[j].get());
      if (j != i) dropped[j] = true;
    }
    if (group.size() > 1 && read[i]->isBorderEdge()) mergeEdges(group);
  }
  properties_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < read.size(); ++i) kept += !dropped[i] || read[i]->hasComments();
  properties_.reserve(kept);
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!dropped[i]) {
      properties_.push_back(std::move(read[i]));
    } else if (read[i]->hasComments()) {
      // Its comments stay in their place, and so does the entry between them, which the
      // browser applies before the one that wins.
      properties_.push_back(makeGenericProperty("", entryText(*read[i])));
      properties_.back()->setLineComment(read[i]->lineComment());
    }
  }
}

void CssDeclaration::propertyHasChanged(const PropertyPtr& property) {
  const auto at = std::find(properties_.begin(), properties_.end(), property);
  const bool empty = property->getValueText().empty();
  if (at == properties_.end()) {
    // In front of an entry whose bracket would take it in.
    if (!empty) properties_.insert(properties_.end() - (openAtEnd_ ? 1 : 0), property);
  } else if (empty && property->hasComments()) {
    // A property taken out leaves its comments where it stood.
    const auto before = trim(property->commentBefore());
    const auto after = trim(property->commentAfter());
    const auto line = property->lineComment();
    std::string left = std::string(before) + (before.empty() || after.empty() ? "" : " ") + std::string(after);
    // Comments after its ";" alone stand on the line as comments alone do.
    const bool lineOnly = left.empty();
    if (lineOnly) left = trim(line);
    *at = makeGenericProperty("", left);
    if (!lineOnly) (*at)->setLineComment(line);
    property->setComments("", "");
    property->setLineComment("");
  } else if (empty) {
    if (openAtEnd_ && at + 1 == properties_.end()) openAtEnd_ = false;
    properties_.erase(at);
  }
}

void CssDeclaration::writeRestOfOpeningLine(std::string& out) const {
  if (!properties_.empty() && properties_.front()->isGeneric() && isOpening(*properties_.front(), properties_)) {
    const auto comment = properties_.front()->lineComment();
    out += comment;
    out += closingSuffix(comment);
  }
  out += kReturn;
}

void CssDeclaration::write(std::string& out, std::string_view indent) const {
  for (const auto& property : properties_) {
    if (property->isGeneric() && isOpening(*property, properties_)) continue;
    out += indent;
    if (openAtEnd_ && &property == &properties_.back()) {
      // As it was read: a closer or a ";" here would end what a browser reads on.
      const auto start = out.size();
      out += property->getValueText();
      out += closingSuffixWithoutBrackets(std::string_view(out).substr(start));
      out += kReturn;
      break;
    }
    // The entry is written in its place, and escaped there when it must be.
    const auto start = out.size();
    bool onlyComments = false;
    // Only these may hold a line break of the text they were read from.
    const bool mayHoldLines = property->hasComments() || property->isGeneric();
    if (property->isGeneric() && property->name().empty()) {
      out += property->getValueText();  // a text that names no property stands as it is
      onlyComments = isOnlyComments(std::string_view(out).substr(start));
    } else if (property->hasComments()) {
      out += property->commentBefore();
      property->appendValue(out);
      out += property->commentAfter();
    } else {
      property->appendValue(out);
    }
    if (const std::string_view text = std::string_view(out).substr(start); mayEndEarly(text, kEntryEnds)) {
      auto escaped = escapeEarlyEnds(text, kEntryEnds);
      out.resize(start);
      out += escaped;
    }
    if (const std::string_view text = std::string_view(out).substr(start);
        mayHoldLines && text.find('\n') != std::string_view::npos) {
      std::string lines;
      appendReadLines(lines, text, indent);
      out.resize(start);
      out += lines;
    }
    out += closingSuffix(std::string_view(out).substr(start));
    // Comments alone need no ";" to end them.
    if (!onlyComments) out += ';';
    if (property->hasComments()) {
      const auto comment = property->lineComment();
      out += comment;
      out += closingSuffix(comment);
    }
    out += kReturn;
  }
}

}  // namespace qw
