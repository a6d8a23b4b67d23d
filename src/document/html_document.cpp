#include "document/html_document.h"

#include <vector>

#include "base/errors.h"
#include "base/messages.h"
#include "base/template.h"
#include "base/text.h"

namespace qw {

namespace {

bool isTagEnd(std::string_view html, std::size_t at) {
  return at >= html.size() || isWhitespace(static_cast<unsigned char>(html[at])) || html[at] == '>' || html[at] == '/';
}

// The end of the tag that opens at `at`: after its ">", skipping quoted attribute values.
std::size_t tagEnd(std::string_view html, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at + 1; i < html.size(); ++i) {
    const char c = html[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return html.size();
}

// Walks the tags of a page that stand outside comments, scripts and style elements'
// contents, calling `visit(name start, tag start)` with the tag's lower-case name; a
// visitor answering true stops the walk.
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
    while (n < html.size() && (isAsciiLetterOrHyphen(html[n]) || isAsciiDigit(html[n]))) ++n;
    const auto name = lowercase(html.substr(i + 1, n - i - 1));
    if (name.empty() || !isTagEnd(html, n)) {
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

std::optional<std::size_t> headTagEnd(std::string_view html) {
  std::optional<std::size_t> end;
  forEachTag(html, [&](const std::string& name, std::size_t at) {
    if (name != "head") return name == "body";
    end = tagEnd(html, at);
    return true;
  });
  return end;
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

}  // namespace

bool isHtmlDocument(std::string_view text) {
  bool html = false;
  bool head = false;
  forEachTag(text, [&](const std::string& name, std::size_t) {
    html |= name == "html";
    head |= name == "head";
    return html && head;
  });
  if (html && head) return true;
  setLastErrorMessage(getMessage("Not an HTML Document"));
  return false;
}

std::optional<StyleElement> findStyleElement(std::string_view html) {
  std::optional<StyleElement> found;
  forEachTag(html, [&](const std::string& name, std::size_t at) {
    if (name != "style") return false;
    StyleElement element;
    element.begin = at;
    element.contentBegin = tagEnd(html, at);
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
  std::string result;
  if (const auto element = findStyleElement(html)) {
    const bool closed = element->contentEnd < html.size();
    result.reserve(html.size() + css.size() + 16);
    result.append(html.substr(0, element->contentBegin));
    result += kReturn;
    result += css;
    if (!closed) result += "</STYLE>";
    result.append(html.substr(element->contentEnd));
    return result;
  }
  const auto head = headTagEnd(html);
  if (!head) {
    setLastErrorMessage(getMessage("Not an HTML Document"));
    return std::nullopt;
  }
  result.append(html.substr(0, *head));
  result += kReturn;
  result += "<STYLE TYPE=\"text/css\">";
  result += kReturn;
  result += css;
  result += "</STYLE>";
  result.append(html.substr(*head));
  return result;
}

std::optional<std::string> linkHtmlDocument(std::string_view html, std::string_view href) {
  const auto link = fillTemplate("<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"^0\">", {escapeHtml(href)});
  std::optional<std::pair<std::size_t, std::size_t>> existing;
  forEachTag(html, [&](const std::string& name, std::size_t at) {
    if (name != "link") return false;
    const auto end = tagEnd(html, at);
    const auto tag = html.substr(at, end - at);
    if (!equalsIgnoreCase(attributeValue(tag, "rel"), "stylesheet")) return false;
    const auto old = attributeValue(tag, "href");
    if (normalisedPath(old) == normalisedPath(href) || equalsIgnoreCase(fileName(old), fileName(href))) {
      existing = {at, end};
      return true;
    }
    return false;
  });
  std::string result;
  if (existing) {
    result.append(html.substr(0, existing->first));
    result += link;
    result.append(html.substr(existing->second));
    return result;
  }
  const auto head = headTagEnd(html);
  if (!head) {
    setLastErrorMessage(getMessage("Not HTML Document"));
    return std::nullopt;
  }
  result.append(html.substr(0, *head));
  result += kReturn;
  result += link;
  result.append(html.substr(*head));
  return result;
}

std::string relativeLinkPath(std::string_view from, std::string_view target) {
  auto fromParts = pathParts(from);
  const auto targetParts = pathParts(target);
  if (!fromParts.empty()) fromParts.pop_back();  // the page's own name
  const bool sameRoot = !fromParts.empty() && !targetParts.empty() && equalsIgnoreCase(fromParts[0], targetParts[0]);
  if (!sameRoot) {
    return "file:///" + listToString(targetParts, "/");
  }
  std::size_t common = 0;
  while (common < fromParts.size() && common + 1 < targetParts.size() &&
         equalsIgnoreCase(fromParts[common], targetParts[common])) {
    ++common;
  }
  std::string result;
  for (std::size_t i = common; i < fromParts.size(); ++i) result += "../";
  std::vector<std::string> rest(targetParts.begin() + long(common), targetParts.end());
  result += listToString(rest, "/");
  return result;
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
