#include "document/html_document.h"

#include <vector>

#include "base/css_split.h"
#include "base/errors.h"
#include "base/messages.h"
#include "base/template.h"
#include "base/text.h"

namespace qw {

namespace {

bool isTagEnd(std::string_view html, std::size_t at) {
  return at >= html.size() || isWhitespace(static_cast<unsigned char>(html[at])) || html[at] == '>' || html[at] == '/';
}

// The end of the tag that opens at `at`: after its ">", skipping quoted attribute values;
// nullopt when the page ends first. As in a browser, a quote opens a value only where the
// value starts, after its "=" (one inside a name or an unquoted value is a character like
// another), and the first ">" ends a declaration such as the doctype.
std::optional<std::size_t> closedTagEnd(std::string_view html, std::size_t at) {
  const bool declaration = at + 1 < html.size() && html[at + 1] == '!';
  bool valueStarts = false;
  for (std::size_t i = at + 1; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '>') return i + 1;
    if (valueStarts && (c == '"' || c == '\'')) {
      const auto close = html.find(c, i + 1);
      if (close == std::string_view::npos) break;
      i = close;
      valueStarts = false;
    } else if (c == '=' && !declaration) {
      valueStarts = true;
    } else if (!isWhitespace(static_cast<unsigned char>(c))) {
      valueStarts = false;
    }
  }
  return std::nullopt;
}

std::size_t tagEnd(std::string_view html, std::size_t at) { return closedTagEnd(html, at).value_or(html.size()); }

// Walks the tags of a page that stand outside comments, scripts and style elements'
// contents, calling `visit(name start, tag start)` with the tag's lower-case name (a
// doctype's is "!doctype"); a visitor answering true stops the walk.
template <typename Visit>
void forEachTag(std::string_view html, Visit visit) {
  for (std::size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i)) {
    if (html.substr(i, 4) == "<!--") {
      const auto close = html.find("-->", i + 4);
      if (close == std::string_view::npos) return;
      i = close + 3;
      continue;
    }
    std::size_t n = i + 1;
    if (n < html.size() && html[n] == '!') ++n;
    while (n < html.size() && (isAsciiLetterOrHyphen(html[n]) || isAsciiDigit(html[n]))) ++n;
    const auto name = lowercase(html.substr(i + 1, n - i - 1));
    if (name.empty() || (name[0] == '!' && name != "!doctype") || !isTagEnd(html, n)) {
      ++i;
      continue;
    }
    if (visit(name, i)) return;
    i = tagEnd(html, i);
    if (name == "script" || name == "style" || name == "textarea") {
      // Their content is not markup: it runs to their closing tag.
      const auto close = findIgnoreCase(html, "</" + name, i);
      if (close == std::string_view::npos) return;
      i = close;
    }
  }
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the first thing of a text stands: past its byte order mark, blanks and HTML
// comments, which a sheet may hold as well as a page; the text's end when nothing follows.
std::size_t firstThing(std::string_view text) {
  std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  for (;;) {
    while (at < text.size() && isWhitespace(static_cast<unsigned char>(text[at]))) ++at;
    if (text.substr(at, 4) != "<!--") return at;
    const auto close = text.find("-->", at + 4);
    if (close == std::string_view::npos) return text.size();
    at = close + 3;
  }
}

// Whether a tag starts at `at`, as a browser reads one: "<" and a letter, "</", "<!" or "<?".
bool startsATag(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size() || text[at] != '<') return false;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

// Whether the selector that starts at `at`, up to its block or the end of its statement,
// holds a tag outside its strings and comments, as text such as "Hello, <b>" does: markup,
// for no selector holds one.
bool selectorHoldsATag(std::string_view text, std::size_t at) {
  for (std::size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == ';' || c == '}') return false;
    std::size_t close = i;
    if (c == '\\') {
      close = i + 1;
    } else if (c == '"' || c == '\'') {
      close = text.find_first_of(c == '"' ? "\"\n" : "'\n", i + 1);
    } else if (text.substr(i, 2) == "/*") {
      close = text.find("*/", i + 2);
      if (close != std::string_view::npos) ++close;
    } else if (startsATag(text, i)) {
      return true;
    }
    if (close == std::string_view::npos) return false;
    i = close;
  }
  return false;
}

// Whether a style sheet's first statement starts at `at`: a comment, an @rule, a selector
// (a name, which may be escaped or hold letters beyond ASCII, or one of . # * [ : | & and
// the combinators) or what a sheet's reader skips, a block without a selector or a stray
// "}", "," or ";". A template's directive, "{{", "{%" or "{#", starts none, and neither does
// an "@" without a name that holds a tag before its end, such as "@@include(...)" and then
// the page.
bool startsCss(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (text.substr(at, 2) == "/*") return true;
  if (c == '@') {
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    return isAsciiLetterOrHyphen(next) || next == '_' || next == '\\' || next >= 0x80 || !selectorHoldsATag(text, at);
  }
  if (c == '{') return at + 1 == text.size() || std::string_view("{%#").find(text[at + 1]) == std::string_view::npos;
  const bool selector = isAsciiLetterOrHyphen(c) || c == '_' || c == '\\' || c >= 0x80 ||
                        std::string_view(".#*[:|&>+~},;").find(char(c)) != std::string_view::npos;
  return selector && !selectorHoldsATag(text, at);
}

// Where an element of the head goes in a page that has none of its kind, and whether it
// follows a tag there; nullopt when the text is no page.
struct HeadStart {
  std::size_t at = 0;
  bool afterTag = true;
};
std::optional<HeadStart> headStart(std::string_view html) {
  if (!isHtmlPage(html)) return std::nullopt;
  std::optional<std::size_t> head;
  std::optional<std::size_t> afterHtml;
  std::optional<std::size_t> afterDoctype;
  forEachTag(html, [&](const std::string& name, std::size_t at) {
    const bool body = name == "body";
    if (!body && name != "head" && name != "html" && name != "!doctype") return false;
    // A tag left open at the end of the page is none to a browser.
    const auto end = closedTagEnd(html, at);
    if (name == "head") head = end;
    if (name == "html" && !afterHtml) afterHtml = end;
    if (name == "!doctype" && !afterDoctype) afterDoctype = end;
    return head || body;
  });
  // Without a head tag a browser opens the head after the html tag, or else at the start.
  // A doctype stays in front, for one after an element would not count, and so does a byte
  // order mark, which names the encoding only there.
  if (head) return HeadStart{*head};
  if (afterHtml) return HeadStart{*afterHtml};
  if (afterDoctype) return HeadStart{*afterDoctype};
  return HeadStart{html.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0u, false};
}

// The page's line end: that of the first line feed in the text around what is put in or
// replaced, LF alone or CR LF; the program's own, CR LF, where there is none.
std::string_view lineEndOf(std::string_view before, std::string_view after) {
  for (const std::string_view part : {before, after}) {
    const auto at = part.find('\n');
    if (at != std::string_view::npos) return at > 0 && part[at - 1] == '\r' ? kReturn : "\n";
  }
  return kReturn;
}

// The text, written with CR LF, with the line end given.
std::string withLineEnd(std::string_view text, std::string_view lineEnd) {
  return lineEnd == kReturn ? std::string(text) : replaceString(text, lineEnd, kReturn);
}

// The page with the element put where the head starts, on a line of its own.
std::string putInHead(std::string_view html, const HeadStart& start, std::string_view element) {
  const auto before = html.substr(0, start.at);
  const auto after = html.substr(start.at);
  const auto lineEnd = lineEndOf(before, after);
  std::string result;
  result.reserve(html.size() + element.size() + 8);
  result.append(before);
  if (start.afterTag) result += lineEnd;
  result += withLineEnd(element, lineEnd);
  if (!start.afterTag) result += lineEnd;
  result.append(after);
  return result;
}

std::string attributeValue(std::string_view tag, std::string_view name) {
  for (std::size_t at = findIgnoreCase(tag, name); at != std::string_view::npos;
       at = findIgnoreCase(tag, name, at + 1)) {
    if (at == 0 || !isWhitespace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && isWhitespace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && isWhitespace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
      const auto close = tag.find(tag[i], i + 1);
      return std::string(tag.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
    }
    std::size_t end = i;
    while (end < tag.size() && !isWhitespace(static_cast<unsigned char>(tag[end])) && tag[end] != '>') ++end;
    return std::string(tag.substr(i, end - i));
  }
  return {};
}

std::string normalisedPath(std::string_view path) { return lowercase(replaceString(path, "/", "\\")); }

std::vector<std::string> pathParts(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

std::string fileName(std::string_view path) {
  const auto parts = pathParts(path);
  return parts.empty() ? std::string() : parts.back();
}

// The sheet's text as the content of a style element. A browser ends the element at the
// first "</style", whatever its case (reading does too): in a string, one is written
// "<\\/style", the same string to CSS; anywhere else (a comment, a selector) it cannot be
// written so, and nullopt comes back with the reason recorded.
std::optional<std::string> styleContent(std::string_view css) {
  constexpr std::string_view kEnd = "</style";
  auto at = findIgnoreCase(css, kEnd);
  if (at == std::string_view::npos) return std::string(css);
  std::string content;
  content.reserve(css.size() + 8);
  std::size_t copied = 0;
  std::size_t unit = 0;  // where the unit starts that holds the one found, or is in front of it
  for (; at != std::string_view::npos; at = findIgnoreCase(css, kEnd, at + 1)) {
    bool inString = false;
    while (unit <= at) {
      const char c = css[unit];
      if (c != '"' && c != '\'' && c != '\\' && css.substr(unit, 2) != "/*") {
        ++unit;
        continue;
      }
      const auto end = measureCssUnit(css, unit).end;
      if (end > at) {
        inString = c == '"' || c == '\'';
        break;
      }
      unit = end;
    }
    if (!inString) {
      setLastErrorMessage(getMessage("Style Element Ended"));
      return std::nullopt;
    }
    content.append(css.substr(copied, at + 1 - copied));
    content += '\\';
    copied = at + 1;
  }
  content.append(css.substr(copied));
  return content;
}

}  // namespace

bool isHtmlPage(std::string_view text) {
  const auto at = firstThing(text);
  if (at == text.size()) {
    // Nothing but HTML comments: a sheet, which CSS lets stand in one, or a page commented
    // out whole, as the first comment's content tells.
    const auto open = text.find("<!--");
    if (open == std::string_view::npos) return false;
    auto inside = open + 4;
    while (inside < text.size() && isWhitespace(static_cast<unsigned char>(text[inside]))) ++inside;
    return startsATag(text, inside);
  }
  // A tag starts a page, and so does what starts neither with a tag nor as a sheet, such as
  // a template's directive or text in front of markup: saved as a page, it keeps every byte
  // outside its style element, where a sheet's save would write the whole text anew.
  return !startsCss(text, at);
}

bool isHtmlDocument(std::string_view text) {
  if (isHtmlPage(text)) return true;
  setLastErrorMessage(getMessage("Not an HTML Document"));
  return false;
}

std::optional<StyleElement> findStyleElement(std::string_view html) {
  std::optional<StyleElement> found;
  forEachTag(html, [&](const std::string& name, std::size_t at) {
    if (name != "style") return false;
    // A start tag left open at the end of the page is none to a browser.
    const auto contentBegin = closedTagEnd(html, at);
    if (!contentBegin) return true;
    StyleElement element;
    element.begin = at;
    element.contentBegin = *contentBegin;
    const auto close = findIgnoreCase(html, "</style", element.contentBegin);
    element.contentEnd = close == std::string_view::npos ? html.size() : close;
    element.end = close == std::string_view::npos ? html.size() : tagEnd(html, close);
    found = element;
    return true;
  });
  return found;
}

std::optional<std::string_view> styleOfHtmlDocument(std::string_view html) {
  const auto element = findStyleElement(html);
  if (!element) return std::nullopt;
  return html.substr(element->contentBegin, element->contentEnd - element->contentBegin);
}

std::optional<std::string> putStyleIntoHtmlDocument(std::string_view html, std::string_view css) {
  const auto content = styleContent(css);
  if (!content) return std::nullopt;
  if (const auto element = findStyleElement(html)) {
    const bool closed = element->contentEnd < html.size();
    const auto before = html.substr(0, element->contentBegin);
    const auto after = html.substr(element->contentEnd);
    const auto lineEnd = lineEndOf(before, after);
    std::string result;
    result.reserve(html.size() + content->size() + 16);
    result.append(before);
    result += lineEnd;
    result += withLineEnd(*content, lineEnd);
    if (!closed) result += "</STYLE>";
    result.append(after);
    return result;
  }
  const auto start = headStart(html);
  if (!start) {
    setLastErrorMessage(getMessage("Not an HTML Document"));
    return std::nullopt;
  }
  return putInHead(html, *start, "<STYLE TYPE=\"text/css\">\r\n" + *content + "</STYLE>");
}

std::optional<std::string> linkHtmlDocument(std::string_view html, std::string_view href, std::string_view replacing) {
  // An address the editor wrote before it encoded them names the same file as the encoded one.
  const auto sameSheet = [](std::string_view a, std::string_view b) {
    if (b.empty()) return false;
    const std::string left = percentDecode(a);
    const std::string right = percentDecode(b);
    return normalisedPath(left) == normalisedPath(right) || equalsIgnoreCase(fileName(left), fileName(right));
  };
  const auto link = fillTemplate(R"(<LINK REL=STYLESHEET TYPE="text/css" HREF="^0">)", {escapeHtml(href)});
  std::optional<std::pair<std::size_t, std::size_t>> existing;
  forEachTag(html, [&](const std::string& name, std::size_t at) {
    if (name != "link") return false;
    const auto end = tagEnd(html, at);
    const auto tag = html.substr(at, end - at);
    if (!equalsIgnoreCase(attributeValue(tag, "rel"), "stylesheet")) return false;
    const auto old = attributeValue(tag, "href");
    if (sameSheet(old, href) || sameSheet(old, replacing)) {
      existing = {at, end};
      return true;
    }
    return false;
  });
  if (existing) {
    std::string result;
    result.append(html.substr(0, existing->first));
    result += link;
    result.append(html.substr(existing->second));
    return result;
  }
  const auto start = headStart(html);
  if (!start) {
    setLastErrorMessage(getMessage("Not HTML Document"));
    return std::nullopt;
  }
  return putInHead(html, *start, link);
}

std::string fileUrl(std::string_view path) {
  const std::string forward = encodeAddress(replaceString(path, "/", "\\"));
  // A network path already starts with the two slashes that precede the server.
  if (forward.starts_with("//")) return "file:" + forward;
  return forward.starts_with('/') ? "file://" + forward : "file:///" + forward;
}

namespace {

// How many leading components name the drive ("C:") or the share ("", "", server, share);
// 0 for a path that names neither.
std::size_t rootLength(const std::vector<std::string>& components) {
  if (components.size() >= 4 && components[0].empty() && components[1].empty() && !components[2].empty()) return 4;
  if (!components.empty() && components[0].size() == 2 && components[0][1] == ':' &&
      isAsciiLetter(static_cast<unsigned char>(components[0][0])))
    return 1;
  return 0;
}

}  // namespace

std::string relativePath(std::string_view from, std::string_view to) {
  // Either separator may be written; the components are the same.
  const std::vector<std::string> fromParts = stringToList(replaceString(from, "\\", "/"), "\\");
  const std::vector<std::string> toParts = stringToList(replaceString(to, "\\", "/"), "\\");
  const std::size_t root = rootLength(toParts);
  if (root > 0) {
    bool sameRoot = rootLength(fromParts) == root;
    for (std::size_t i = 0; sameRoot && i < root; ++i) sameRoot = equalsIgnoreCase(fromParts[i], toParts[i]);
    if (!sameRoot) return fileUrl(to);
  }
  std::size_t common = 0;
  while (common < fromParts.size() && common < toParts.size() && equalsIgnoreCase(fromParts[common], toParts[common]))
    ++common;
  std::string result;
  // The last component of `from` is its file, which climbs no folder.
  for (std::size_t up = fromParts.size() - common; up > 1; --up) result += "../";
  const std::vector<std::string> tail(toParts.begin() + static_cast<std::ptrdiff_t>(common), toParts.end());
  return result + encodeAddress(listToString(tail, "/"));
}

std::string escapeHtml(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        result += "&amp;";
        break;
      case '<':
        result += "&lt;";
        break;
      case '>':
        result += "&gt;";
        break;
      case '"':
        result += "&quot;";
        break;
      default:
        result += c;
    }
  }
  return result;
}

}  // namespace qw
