// Shortcuts, key tables and resize rules: the small pieces that windows and items share.
#include <gtest/gtest.h>

#include "framework/windows/decor.h"
#include "framework/windows/special_keys.h"

namespace qw {
namespace {

TEST(AcceleratorEntry, NamesItsKeyAndBuildsTheNativeRecord) {
  AcceleratorEntry save{.character = std::string("S"), .id = 12};
  EXPECT_EQ(save.text(), "Ctrl+S");
  ACCEL record = save.toAccel();
  EXPECT_EQ(record.fVirt, FCONTROL | FVIRTKEY);
  EXPECT_EQ(record.key, 'S');
  EXPECT_EQ(record.cmd, 12);

  save.noInvert = true;
  EXPECT_EQ(save.toAccel().fVirt, 0x0B);

  const AcceleratorEntry typed{.caseSensitive = true, .character = std::string("s")};
  EXPECT_EQ(typed.toAccel().key, 's');
  EXPECT_EQ(typed.toAccel().fVirt, FCONTROL) << "a typed character is no virtual key";

  const AcceleratorEntry help{.control = false, .character = 112};
  EXPECT_EQ(help.toAccel().key, VK_F1);

  const AcceleratorEntry all{.alt = true, .shift = true, .character = std::string("X")};
  EXPECT_EQ(all.text(), "Ctrl+Alt+Shift+X");
  const AcceleratorEntry altShift{.control = false, .alt = true, .shift = true, .character = std::string("X")};
  EXPECT_EQ(altShift.text(), "Alt+Shift+X");
  const AcceleratorEntry none{.alt = true};
  EXPECT_EQ(none.text(), "") << "no key, no text, whatever the modifiers";
}

TEST(SpecialKeys, MatchKeysOfTheirKindWithExactModifiers) {
  int returns = 0, copies = 0;
  SpecialKeys keys;
  keys.onKey({.control = false, .character = Key::kReturn}, [&](Event&) { ++returns; });
  keys.onKey({.control = true, .character = std::string("C")}, [&](Event&) { ++copies; });
  const Modifiers plain{}, control{.control = true};

  EXPECT_NE(keys.match({Key::kReturn, KeyKind::Special}, plain), nullptr);
  EXPECT_EQ(keys.match({Key::kReturn, KeyKind::Special}, control), nullptr) << "modifiers must be exactly those";
  EXPECT_EQ(keys.match({3, KeyKind::Character}, control), nullptr) << "Ctrl+C types 3, which is not Return";
  EXPECT_EQ(keys.match({Key::kReturn, KeyKind::Control}, plain), nullptr) << "control keys are a table of their own";
  EXPECT_EQ(keys.match({'C', KeyKind::Special}, control), nullptr) << "a text key never equals a code";
  EXPECT_NE(keys.findById('C'), nullptr) << "but it is found by its character's number";
  EXPECT_EQ(keys.findById(99), nullptr);
}

TEST(Resize, MovesEachEdgeByItsCode) {
  using E = Resize::Edge;
  struct Case {
    Resize rule;
    Rect frame;
    Size from, to;
    Rect expected;
  };
  const Case cases[] = {
      {Resize::stretch(), {10, 10, 90, 190}, {100, 200}, {150, 260}, {10, 10, 140, 250}},
      {Resize::rightBar(), {0, 185, 100, 201}, {100, 200}, {120, 240}, {0, 225, 120, 241}},
      {{E::Scale, E::Scale, E::Stay, E::Stay}, {5, 3, 10, 10}, {100, 100}, {150, 150}, {8, 4, 10, 10}},
      {{E::Half, E::Stay, E::Stay, E::Stay}, {10, 0, 20, 20}, {100, 100}, {95, 100}, {8, 0, 20, 20}},
      {Resize::stretch(), {0, 0, 10, 10}, {0, 0}, {50, 50}, {0, 0, 60, 60}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.rule.apply(c.frame, c.from, c.to), c.expected);
}

}  // namespace
}  // namespace qw
