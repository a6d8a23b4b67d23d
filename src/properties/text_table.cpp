#include "properties/text_table.h"

#include <optional>

#include "base/text.h"

namespace qw {

namespace {

constexpr std::string_view kBrowserLine = "@browser";

class TableReader {
 public:
  TableReader(std::string_view source, bool named) : source_(source), named_(named) {
    if (!named_) result_.tables.emplace_back();
  }

  TextTables read() {
    std::size_t start = 0;
    while (start <= source_.size() && result_.error.empty()) {
      auto end = source_.find('\n', start);
      if (end == std::string_view::npos) end = source_.size();
      auto line = source_.substr(start, end - start);
      // A file saved with CR LF line ends reads the same as one saved with LF.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++lineNumber_;
      readLine(line);
      start = end + 1;
    }
    finishEntry();
    return std::move(result_);
  }

 private:
  void readLine(std::string_view line) {
    if (named_ && (line == kBrowserLine || line.starts_with("@browser "))) return beginTable(line);
    if (line.starts_with('[')) return beginEntry(line);
    if (!entry_) {
      if (!trim(line).empty()) fail("text outside an entry");
      return;
    }
    lines_.emplace_back(line);
  }

  void beginTable(std::string_view line) {
    finishEntry();
    const auto name = trim(line.substr(kBrowserLine.size()));
    if (name.empty()) return fail("a browser line without a key");
    for (const auto& table : result_.tables) {
      if (table.name == name) return fail("a second table for " + std::string(name));
    }
    result_.tables.push_back({std::string(name), {}});
  }

  void beginEntry(std::string_view line) {
    finishEntry();
    if (!line.ends_with(']') || line.size() < 3) return fail("a heading must be a subject in square brackets");
    if (result_.tables.empty()) return fail("an entry before the first browser line");
    entry_ = TextEntry{std::string(line.substr(1, line.size() - 2)), {}};
  }

  void finishEntry() {
    if (!entry_) return;
    std::size_t first = 0;
    std::size_t last = lines_.size();
    while (first < last && trim(lines_[first]).empty()) ++first;
    while (last > first && trim(lines_[last - 1]).empty()) --last;
    for (std::size_t i = first; i < last; ++i) {
      if (i > first) entry_->text += kReturn;
      entry_->text += lines_[i];
    }
    result_.tables.back().entries.push_back(std::move(*entry_));
    entry_.reset();
    lines_.clear();
  }

  void fail(std::string what) { result_.error = "line " + std::to_string(lineNumber_) + ": " + std::move(what); }

  std::string_view source_;
  bool named_;
  TextTables result_;
  std::optional<TextEntry> entry_;
  std::vector<std::string_view> lines_;
  std::size_t lineNumber_ = 0;
};

}  // namespace

TextTables readBrowserTables(std::string_view source) { return TableReader(source, true).read(); }

TextTables readEntryTable(std::string_view source) { return TableReader(source, false).read(); }

}  // namespace qw
