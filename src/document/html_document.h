// Style sheets inside HTML pages: finding a page's style element, putting a style sheet
// into it and linking a page to a sheet. Only the element concerned changes; every other
// byte of the page stays, and nothing inside an HTML comment or a script is touched. What
// is put in takes the page's own line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qw {

// True when the text is a page, as its first thing past a byte order mark, blanks and HTML
// comments tells: a tag is a page's, a partial's too, and a comment, an @rule or a selector
// a style sheet's, whatever its comments and strings say. A text that starts with neither,
// such as a template, is a page.
bool isHtmlPage(std::string_view text);
// The same, and otherwise records the reason in the error store.
[[nodiscard]] bool isHtmlDocument(std::string_view text);

// Where a page's first style element stands: its whole extent and its content.
struct StyleElement {
  std::size_t begin = 0;
  std::size_t contentBegin = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;
};
std::optional<StyleElement> findStyleElement(std::string_view html);

// The text inside the page's style element, or nullopt when it has none.
std::optional<std::string_view> styleOfHtmlDocument(std::string_view html);

// The page with the style sheet's text as the content of its style element, or in a new
// style element where its head starts: after the head tag or, without one, where a browser
// opens the head it implies. nullopt, with the reason recorded, when the text is no page or
// the sheet holds what would end the element outside its strings; in a string, that is
// written so that it does not.
std::optional<std::string> putStyleIntoHtmlDocument(std::string_view html, std::string_view css);

// The page linked to the sheet at `href`: a link to the same sheet, or to the sheet at
// `replacing` when one is given, is replaced in place, otherwise a new one goes where the
// head starts. nullopt, with the reason, when the text is no page.
std::optional<std::string> linkHtmlDocument(std::string_view html, std::string_view href,
                                            std::string_view replacing = {});

// How the file at `from` refers to the file at `to`, relative to the folder of `from`, as an
// address: components are compared without regard to case, "/" joins the result and what an
// address cannot carry is percent-encoded (`encodeAddress`). Two paths on different drives or
// shares have no relative form; the result is then the URL of `to`.
std::string relativePath(std::string_view from, std::string_view to);
// The absolute URL of a file: file:///D:/css/y.css, or file://server/share/y.css for a
// network path, encoded as `relativePath` is.
std::string fileUrl(std::string_view path);

// The text with &, <, > and " written as entities, for HTML text and attribute values.
std::string escapeHtml(std::string_view text);

}  // namespace qw
