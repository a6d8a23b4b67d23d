// The font model of the whole program: a face, a size, a style, a colour, a justification
// and an orientation, turned into a system font on demand. Sizes are device units passed to
// the system as they are (positive: cell height; negative: character height; 0: the
// system's default), not points.
//
// The object keeps no drawing state. A font it selects into a device is left there (see
// device.h) until the next selection displaces it; a handle made for a control belongs to
// the control that asked for it.
#pragma once

#include <windows.h>

#include <string>

#include "base/geometry.h"
#include "framework/media/handle.h"

namespace qw {

struct FontStyle {
  int weight = 0;  // a system weight: 0 the default, 800 what the style commands call bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  friend constexpr bool operator==(const FontStyle&, const FontStyle&) = default;
};

inline constexpr int kBoldWeight = 800;

// The menu codes of changeFontStyle.
enum class FontStyleCode { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// How drawn text lines up in its frame, in the values DrawTextA takes.
enum class TextJustification { Left = 0, Centered = 1, Right = 2 };

class Font {
 public:
  Font() = default;
  Font(std::string name, int size, FontStyle style = {}) : name_(std::move(name)), size_(size), style_(style) {}
  virtual ~Font() = default;
  Font(const Font&) = default;
  Font& operator=(const Font&) = default;

  // What a handle is made from; a subclass may supply its own face or size.
  virtual std::string fontName() const { return name_; }
  virtual int fontSize() const { return size_; }
  virtual FontStyle fontStyle() const { return style_; }

  // A new system font from the description; the caller owns it. The interface faces
  // ("MS Sans Serif", "MS Sans", "Default GUI Font") at size 8 or 0 come out as the readable
  // dialog font rather than eight pixels of a substitute.
  virtual FontHandle createFont() const;

  // Selects a new font into the current device and sets the device's text colour.
  void use() const;
  // As use(), on the printer's device.
  void useForPrinting() const;
  // Selects the system font into the current device; nothing without one.
  static void useSystem();
  // Selects a default font into the printer's device.
  static void useSystemForPrinting();
  // Puts the system font back into the current device.
  void close() const { useSystem(); }

  // Face name and size as the caller gave them.
  const std::string& name() const { return name_; }
  int size() const { return size_; }
  const FontStyle& style() const { return style_; }
  RgbColor color() const { return color_; }
  int orientation() const { return orientation_; }
  TextJustification justification() const;

  void setName(std::string name) { name_ = std::move(name); }
  // The face menu's choice. A plain font keeps its face: a font that follows the user's
  // choice (the preview's) takes it.
  virtual void setFace(const std::string& face) { (void)face; }
  // A negative size changes nothing; 0 asks for the default height.
  void setFontSize(int size);
  void setFontColor(RgbColor color) { color_ = color; }
  void setFontStyle(FontStyle style) { style_ = style; }
  // 1 makes the font bold and nothing else; any other number makes it plain.
  void setFontStyle(int code);
  void changeFontStyle(FontStyleCode code);
  // 0 left, 1 centred, -1 or 2 right.
  void setJustification(int value) { justification_ = value; }
  void setOrientation(int tenthsOfDegree) { orientation_ = tenthsOfDegree; }
  // Size 0 becomes 13, below 255 grows by one.
  void setFontLarger();
  // Size 0 becomes 11, above 1 shrinks by one.
  void setFontSmaller();

 private:
  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  FontStyle style_;
  RgbColor color_;
  int justification_ = 0;
  int orientation_ = 0;
};

// A font handle for a face and size as createFont() makes it, for code that has no Font.
FontHandle makeFont(const std::string& name, int size, FontStyle style = {}, int orientation = 0);

}  // namespace qw
