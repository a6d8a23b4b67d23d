// A push button and a label text whose definitions give a message key rather than the words:
// on opening they show the message of that key, so the visible wording lives in the message
// table. A key the table does not hold shows as it stands.
#pragma once

#include <string>

#include "framework/controls/button.h"
#include "framework/media/graphic.h"

namespace qw {

class SelfLoadingPushButton : public PushButton {
 public:
  using PushButton::PushButton;
  void open(Container& owner) override;
};

class SelfLoadingText : public Text {
 public:
  using Text::Text;
  void open() override;
};

}  // namespace qw
