#include "preview/preview_view.h"

#include "framework/media/graphic.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"

namespace qw {

namespace {

// The page's frame in the style sheet window.
constexpr Size kPageSize{217, 385};

int justificationOf(SampleAlignment alignment) {
  switch (alignment) {
    case SampleAlignment::Center:
      return static_cast<int>(TextJustification::Centered);
    case SampleAlignment::Right:
      return static_cast<int>(TextJustification::Right);
    case SampleAlignment::Left:
      break;
  }
  return static_cast<int>(TextJustification::Left);
}

}  // namespace

PreviewView::PreviewView(std::string name) : PropertyPage(std::move(name), {.frame = Rect::at({0, 0}, kPageSize)}) {
  const Rect inside = Rect::at({kMargin, kMargin}, {kPageSize.height - 2 * kMargin, kPageSize.width - 2 * kMargin});
  container_ = &add<View>("Preview Container", {.frame = inside,
                                                .border = Border(Border::Kind::Regular),
                                                .resize = Resize::stretch(),
                                                .background = Background(plainSampleText().background)});
  const Rect text = Rect::at({kSpacing, kSpacing}, {inside.height() - 2 * kSpacing, inside.width() - 2 * kSpacing});
  text_ = &container_->add<GraphicItem>("Preview Text", {.frame = text,
                                                         .transparent = true,
                                                         .resize = Resize::stretch(),
                                                         .graphic = std::make_shared<Text>(plainSampleText().text)});
  show(plainSampleText());
}

void PreviewView::editProperties(const PropertyList* properties) {
  show(sampleTextOf(properties));
  redraw(true);
}

void PreviewView::show(const SampleText& sample) {
  sample_ = sample;
  auto font = std::make_shared<Font>(
      sample.face, sample.size,
      FontStyle{.weight = sample.bold ? kBoldWeight : 0, .italic = sample.italic, .underline = sample.underline});
  font->setFontColor(sample.color);
  font->setJustification(justificationOf(sample.alignment));
  text_->setFont(std::move(font));
  text_->setText(sample.text);
  container_->setBackground(Background(sample.background));
}

}  // namespace qw
