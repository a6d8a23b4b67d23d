#include "editors/properties/page_buttons.h"

#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"

namespace qw {

namespace {

WindowItem& addIconButton(View& page, std::string name, const Rect& frame, const char* icon, bool shown) {
  return page.add<GraphicItem>(std::move(name), {.frame = frame,
                                                 .active = shown,
                                                 .visible = shown,
                                                 .graphic = std::make_shared<Icon>(ResourceId(icon), true),
                                                 .button = true});
}

}  // namespace

WindowItem& addInfoButton(View& page, std::string name, const Rect& frame) {
  return addIconButton(page, std::move(name), frame, "Question", true);
}

WindowItem& addWarningButton(View& page, std::string name, const Rect& frame) {
  return addIconButton(page, std::move(name), frame, "small_alert", false);
}

}  // namespace qw
