// The framework's small drawing and input routines: lines, framed and filled rectangles, a
// bitmap stretched into a rectangle, one line of text in a box, the mouse, the program's tick
// counter, a beep and the two message boxes. Each draws into the device it is given, which
// callers take from the current device (framework/media/device.h); without one, the drawing
// ones do nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "framework/media/font.h"

namespace qw {

void moveTo(HDC device, int h, int v);
void lineTo(HDC device, int h, int v);
// The outline of the rectangle in the device's selected brush.
void frameRect(HDC device, const Rect& rect);
// The rectangle, outlined in the device's pen and filled with its brush.
void fillRectangle(HDC device, const Rect& rect);
// The whole bitmap stretched into the rectangle; the bitmap stays its owner's.
void drawBitmap(HDC device, HBITMAP bitmap, const Rect& rect);

// One line of text, 2 pixels inside the box and clipped to it, in the device's font and
// colour; an empty text, or no device, beeps instead.
void textBox(HDC device, std::string_view text, TextJustification justification, const Rect& box);

// The mouse in the logical coordinates of the device's window (its origin included), or of
// a window.
Point mouseIn(HDC device);
Point mouseIn(HWND window);
// A point of the device's window in screen coordinates.
Point localToGlobal(HDC device, Point point);
// Whether the left button is down now.
bool stillDown();

// The program's tick counter: 50 a second, moving once a second.
std::int64_t tickCount();

void sysBeep();
// A message box with only OK, owned by the front window or else the main window; the error
// box sounds the exclamation first.
void showError(std::string_view text);
void showInfo(std::string_view text);

// The front window's device, or the screen's; give it back with releaseDC.
HDC getDC();
void releaseDC(HDC device);

}  // namespace qw
