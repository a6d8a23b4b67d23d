#include "framework/app/balloon_help.h"

#include "framework/app/application.h"
#include "framework/app/drawing_routines.h"

namespace qw {

namespace {

const HelpMessage* set(const std::optional<HelpMessage>& message) { return message ? &*message : nullptr; }

}  // namespace

const HelpMessage* BalloonHelp::chooseMessage() const {
  // Without an owner, an item counts as not active.
  const bool active = owner_ != nullptr && owner_->isActive();
  if (kind_ != Kind::Plain && !active && messages_.disabled) {
    // Target help asks for an owner first: without one it goes on to the target rule.
    if (kind_ != Kind::Target || owner_ != nullptr) return set(messages_.disabled);
  }
  if (kind_ == Kind::Target && messages_.selected && owner_ != nullptr) {
    const std::shared_ptr<Responder> current = target();
    if (current && current.get() == owner_->asTarget()) return set(messages_.selected);
  }
  if (kind_ == Kind::Toggle && messages_.toggledOn && owner_ != nullptr && owner_->isOn()) {
    return set(messages_.toggledOn);
  }
  return set(messages_.byDefault);
}

void BalloonHelp::show() const {
  const HelpMessage* message = chooseMessage();
  if (message == nullptr) return;
  if (const std::string* text = std::get_if<std::string>(message)) showInfo(*text);
}

}  // namespace qw
