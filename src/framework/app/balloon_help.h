// The help of a window item: up to four messages, of which the item's state chooses one.
// "What's This?" on an item asks its help to show the message; a help note shows nothing
// (there is no help viewer), a plain text shows in an information box.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace qw {

class Responder;

// What the help asks of its item.
class HelpOwner {
 public:
  virtual bool isActive() const = 0;
  // The value of a check box or radio button.
  virtual bool isOn() const { return false; }
  // The item as the keyboard target would be.
  virtual const Responder* asTarget() const = 0;

 protected:
  ~HelpOwner() = default;
};

struct HelpNote {
  std::string content;
};
using HelpMessage = std::variant<HelpNote, std::string>;

class BalloonHelp {
 public:
  // Plain help always gives its default; item help gives `disabled` while the item is not
  // active; target help gives `selected` while the item is the keyboard target; toggle help
  // gives `toggledOn` while the item is on.
  enum class Kind { Plain, Item, Target, Toggle };
  struct Messages {
    std::optional<HelpMessage> byDefault;
    std::optional<HelpMessage> disabled;
    std::optional<HelpMessage> selected;
    std::optional<HelpMessage> toggledOn;
  };

  BalloonHelp(Kind kind, Messages messages) : kind_(kind), messages_(std::move(messages)) {}

  void open(const HelpOwner& owner) { owner_ = &owner; }
  void close() { owner_ = nullptr; }

  // The message that applies now; nothing when none is set.
  const HelpMessage* chooseMessage() const;
  void show() const;

 private:
  Kind kind_;
  Messages messages_;
  const HelpOwner* owner_ = nullptr;
};

}  // namespace qw
