// Text filters: an edit field asks its filter, when it is left, whether the text typed into
// it may stand. A refused text posts the filter's behaviour (which tells the user why) or,
// without one, selects the whole text so that the user can type it again.
#pragma once

#include <memory>
#include <string_view>

namespace qw {

class Behavior;
class Responder;

class TextFilter {
 public:
  explicit TextFilter(std::shared_ptr<Behavior> behavior = nullptr) : behavior_(std::move(behavior)) {}
  virtual ~TextFilter() = default;

  // True when the text may stand; otherwise the behaviour is posted, or the item's text
  // selected, and the answer is false.
  [[nodiscard]] bool check(std::string_view text, Responder& item);
  // The verdict alone; the base filter accepts every text.
  virtual bool accepts(std::string_view) const { return true; }

  // Opened and closed with the edit field that holds the filter.
  void open(Responder& owner);
  void close();

 private:
  std::shared_ptr<Behavior> behavior_;
};

// Accepts the empty text and whole numbers (blanks around them aside): 42, -3, +4; refuses
// 4.2, 42px and words.
class IntegerFilter final : public TextFilter {
 public:
  using TextFilter::TextFilter;
  bool accepts(std::string_view text) const override;
};

}  // namespace qw
