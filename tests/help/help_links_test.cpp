// The manual, tutorial and quick start are opened from the Help menu by fixed page names, and
// their pages link to one another and to one style sheet. A page that is missing or a link
// that leads nowhere fails here rather than in the user's browser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kHelpFolder = QW_HELP_DIR;

std::string lowercase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values of the attribute in the page's tags of the given names, in order.
std::vector<std::string> attributeValues(std::string_view html, std::vector<std::string_view> tags,
                                         std::string_view attribute) {
  std::vector<std::string> targets;
  const std::string lower = lowercase(html);
  for (std::size_t open = lower.find('<'); open != std::string::npos; open = lower.find('<', open + 1)) {
    const std::size_t nameEnd = lower.find_first_of(" \t\r\n>", open + 1);
    const std::size_t close = lower.find('>', open);
    if (nameEnd == std::string::npos || close == std::string::npos) break;
    const std::string_view name = std::string_view(lower).substr(open + 1, nameEnd - open - 1);
    if (std::find(tags.begin(), tags.end(), name) == tags.end()) continue;
    for (std::size_t at = lower.find(attribute, nameEnd); at != std::string::npos && at < close;
         at = lower.find(attribute, at + attribute.size())) {
      std::size_t value = lower.find_first_not_of(" \t\r\n", at + attribute.size());
      if (value == std::string::npos || lower[value] != '=') continue;
      value = lower.find_first_not_of(" \t\r\n", value + 1);
      if (value == std::string::npos || (lower[value] != '"' && lower[value] != '\'')) continue;
      const std::size_t end = lower.find(lower[value], value + 1);
      if (end == std::string::npos) break;
      targets.emplace_back(html.substr(value + 1, end - value - 1));
      break;
    }
  }
  return targets;
}

// The href values of the page's <a> and <link> tags, in order.
std::vector<std::string> linkTargets(std::string_view html) { return attributeValues(html, {"a", "link"}, "href"); }

// The width and height a PNG file holds in its header; none for anything else.
std::optional<std::pair<int, int>> pngSize(const fs::path& path) {
  const std::string bytes = readFile(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
  const auto number = [&](std::size_t at) {
    int n = 0;
    for (std::size_t i = at; i < at + 4; ++i) n = n * 256 + static_cast<unsigned char>(bytes[i]);
    return n;
  };
  return std::pair{number(16), number(20)};
}

bool isExternal(std::string_view target) {
  const std::size_t colon = target.find(':');
  return colon != std::string_view::npos && target.substr(0, colon).find('/') == std::string_view::npos;
}

bool holdsAnchor(std::string_view html, std::string_view anchor) {
  const std::string name(anchor);
  return html.find("id=\"" + name + "\"") != std::string_view::npos ||
         html.find("name=\"" + name + "\"") != std::string_view::npos;
}

// What is wrong with one link of the page at `page`, or the empty text when it leads to a
// page or style sheet that exists (and to the named anchor, when it names one).
std::string checkLink(const fs::path& page, std::string_view pageText, std::string_view target) {
  if (isExternal(target)) return {};
  const std::size_t hash = target.find('#');
  const std::string file(target.substr(0, hash));
  const std::string anchor(hash == std::string_view::npos ? "" : target.substr(hash + 1));
  const fs::path resolved = file.empty() ? page : (page.parent_path() / file).lexically_normal();
  if (!fs::is_regular_file(resolved)) return "no file " + resolved.string();
  const std::string extension = lowercase(resolved.extension().string());
  if (extension != ".html" && extension != ".htm" && extension != ".css") return "not a page: " + resolved.string();
  if (!anchor.empty()) {
    const std::string text = file.empty() ? std::string(pageText) : readFile(resolved);
    if (!holdsAnchor(text, anchor)) return "no anchor #" + anchor + " in " + resolved.string();
  }
  return {};
}

std::vector<fs::path> helpPages() {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::recursive_directory_iterator(kHelpFolder)) {
    const std::string extension = lowercase(entry.path().extension().string());
    if (entry.is_regular_file() && (extension == ".html" || extension == ".htm")) pages.push_back(entry.path());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

TEST(HelpLinks, TheScannerFindsLinksAndTellsBrokenOnesApart) {
  const std::string page = R"(<HTML><head><LINK rel="stylesheet" HREF='qk_help.css'></head>
<body id="top"><a name="x" href="Welcome.html#top">in</a> <img src="missing.png">
<a href = "http://www.example.com/">out</a> <a href="#top">up</a> <a href="#nowhere">lost</a>
<a href="../qk_manual/Gone.html">gone</a> <abbr title="href=nothing">t</abbr></body></HTML>)";
  const std::vector<std::string> expected = {"qk_help.css", "Welcome.html#top", "http://www.example.com/",
                                             "#top",        "#nowhere",         "../qk_manual/Gone.html"};
  EXPECT_EQ(linkTargets(page), expected);

  const fs::path at = kHelpFolder / "qk_manual" / "Welcome.html";
  EXPECT_EQ(checkLink(at, page, "../qk_help.css"), "");
  EXPECT_EQ(checkLink(at, page, "http://www.example.com/"), "");
  EXPECT_EQ(checkLink(at, page, "#top"), "");
  EXPECT_NE(checkLink(at, page, "#nowhere"), "");
  EXPECT_NE(checkLink(at, page, "Gone.html"), "");
  EXPECT_NE(checkLink(at, page, "welcome.html"), "") << "the case of a name counts";
  EXPECT_NE(checkLink(at, page, "../qk_manual"), "") << "a folder is not a page";
}

TEST(HelpLinks, EveryPageTheEditorOpensExists) {
  // The Help menu's pages, the tutorial's and the quick start's, and the page shown in place
  // of any of them that is missing, all below the program's root folder.
  const char* const opened[] = {
      "qk_manual/Welcome.html",
      "qk_manual/Intoduction_to_Quillwork.html",
      "qk_manual/Creating_and_Opening_Style.html",
      "qk_manual/Working_with_Selectors.html",
      "qk_manual/Working_with_Properties.html",
      "qk_manual/Previewing.html",
      "qk_manual/Linking_and_Embedding.html",
      "hands_on_tutorial_qk/index.html",
      "qk_quickstart/qk_quickstart.html",
      "download_documentation.html",
  };
  for (const char* page : opened) EXPECT_TRUE(fs::is_regular_file(kHelpFolder / page)) << page;
}

TEST(HelpLinks, EveryLinkLeadsToAPageOrStyleSheetThatExists) {
  const std::vector<fs::path> pages = helpPages();
  ASSERT_FALSE(pages.empty());
  std::size_t links = 0;
  for (const fs::path& page : pages) {
    const std::string text = readFile(page);
    for (const std::string& target : linkTargets(text)) {
      ++links;
      const std::string fault = checkLink(page, text, target);
      EXPECT_EQ(fault, "") << page.lexically_relative(kHelpFolder).string() << " links to " << target;
    }
  }
  EXPECT_GT(links, pages.size()) << "the scanner found almost no links";
}

TEST(HelpLinks, EveryHelpPageUsesTheSharedStyleSheet) {
  // The practice page of the tutorial is left unstyled on purpose: the user links it to their own sheet.
  for (const fs::path& page : helpPages()) {
    if (page.filename() == "practice.html") continue;
    const std::vector<std::string> targets = linkTargets(readFile(page));
    const bool styled = std::any_of(targets.begin(), targets.end(), [&](const std::string& target) {
      return (page.parent_path() / target).lexically_normal() == (kHelpFolder / "qk_help.css").lexically_normal();
    });
    EXPECT_TRUE(styled) << page.lexically_relative(kHelpFolder).string();
  }
}

}  // namespace

TEST(HelpLinks, EveryPictureIsThereAtTheSizeThePageGivesIt) {
  std::size_t pictures = 0;
  for (const fs::path& page : helpPages()) {
    const std::string text = readFile(page);
    const auto sources = attributeValues(text, {"img"}, "src");
    const auto widths = attributeValues(text, {"img"}, "width");
    const auto heights = attributeValues(text, {"img"}, "height");
    ASSERT_EQ(widths.size(), sources.size()) << page << ": every picture states its size";
    ASSERT_EQ(heights.size(), sources.size()) << page;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      ++pictures;
      const fs::path picture = (page.parent_path() / sources[i]).lexically_normal();
      const auto size = pngSize(picture);
      ASSERT_TRUE(size) << page.lexically_relative(kHelpFolder).string() << " shows " << sources[i];
      EXPECT_EQ(*size, std::pair(std::stoi(widths[i]), std::stoi(heights[i]))) << picture;
    }
  }
  EXPECT_GT(pictures, 5u);
}
