// The three palettes about the current work, and the calls that open them: the style sheet as
// CSS text, what the targeted browsers lack for the current statement, and the explanation of
// a property. Each is found among the open palettes by its window name; a call opens it when
// none is open and brings it to the front otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/compatibility.h"
#include "shell/palette.h"

namespace qw {

class ScrollText;

// What the compatibility palette shows for one entry a browser: the aspect of the last entry
// that has one, and the notes in order with an empty line between two.
struct CompatibilityNotes {
  std::string aspect;
  std::string notes;
  friend bool operator==(const CompatibilityNotes&, const CompatibilityNotes&) = default;
};
CompatibilityNotes joinCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings);

// "Text Palette": the CSS text of a style sheet, to read and copy; its field copies the
// selection with Ctrl+C as every field does. A long text is filled in parts, each a tenth of
// a second or so of the control's work, between which the program answers: the control
// lays out a megabyte in a second or more.
class CssTextPalette : public CssPalette {
 public:
  // The palette is titled with the style sheet's name.
  explicit CssTextPalette(std::string title);

  // Replaces the text, keeping what the user selected and how far down they scrolled. What
  // changed is replaced where it is shown; what is not shown yet follows with the parts.
  void setText(std::string_view text);
  // What the field shows; the whole text once it is filled.
  std::string text() const;
  bool isFilling() const { return filled_ < wanted_.size(); }
  // Adds the next part of the text to the field.
  void fillPart();
  // Told when the palette closes, by its close box or otherwise.
  void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  [[nodiscard]] bool close() override;

 private:
  // Runs the change of the field, with the selection and scroll put back after it.
  void keepingView(const std::function<void()>& change);
  void scheduleFill();

  ScrollText* text_;
  std::function<void()> onClosed_;
  // The whole text, and how much of it the field holds.
  std::string wanted_;
  std::size_t filled_ = 0;
  std::size_t partSize_;
  UINT_PTR fillTimer_ = 0;
};

// "Browser Compatability": what the targeted browsers lack.
class CssCompatibilityWarningPalette : public CssPalette {
 public:
  CssCompatibilityWarningPalette();

  // Shows the warnings, one entry a browser, and makes the palette visible, also when there
  // is nothing to say.
  void issueCompatibilityWarning(const std::vector<CompatibilityWarning>& warnings);
  // This palette shows again whenever the program comes back, even over something modal.
  void resume() override { plainResume(); }
};

// "Property Explanation": the article on a property.
class CssPropertyExplanationPalette : public CssPalette {
 public:
  CssPropertyExplanationPalette();

  // Shows the property's name and its explanation; an empty name changes nothing.
  void explainProperty(std::string_view name, std::string_view explanation);
};

// The calls of the style sheet windows and the Windows menu.
void showCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings);
void showPropertyExplanation(std::string_view name, std::string_view explanation);
bool isTextPaletteOpen();
// Opens the text palette on the sheet's name and text, or closes it when one is open; true
// when it is open afterwards. `onClosed` is told when the new palette closes.
bool toggleTextPalette(std::string_view title, std::string_view cssText, std::function<void()> onClosed = {});
// The open text palette, if any, shows the new text; given the sheet's name, it is titled
// with it, so that it names the sheet whose text it shows.
void updateTextPalette(std::string_view cssText, std::optional<std::string_view> title = std::nullopt);

}  // namespace qw
