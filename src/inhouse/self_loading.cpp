#include "inhouse/self_loading.h"

#include "base/messages.h"

namespace qw {

void SelfLoadingPushButton::open(Container& owner) {
  setTitle(getMessage(title()));
  PushButton::open(owner);
}

void SelfLoadingText::open() {
  setText(getMessage(value()));
  Text::open();
}

}  // namespace qw
