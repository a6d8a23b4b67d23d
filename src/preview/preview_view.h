// The "Preview" tab of the style sheet window: a paragraph of sample text drawn with the
// basic text properties of the selected rule on the rule's background colour. It is a quick
// look inside the editor and never changes the style sheet.
#pragma once

#include <memory>
#include <string>

#include "preview/sample_text.h"
#include "shell/property_page.h"

namespace qw {

class GraphicItem;
class Text;

class PreviewView : public PropertyPage {
 public:
  explicit PreviewView(std::string name = "Preview View");

  // Shows the sample for the rule's properties, or the plain sample when no rule is
  // selected.
  void editProperties(const PropertyList* properties) override;

  // What the page shows now.
  const SampleText& sample() const { return sample_; }

 private:
  void show(const SampleText& sample);

  View* container_;
  GraphicItem* text_;
  SampleText sample_;
};

}  // namespace qw
