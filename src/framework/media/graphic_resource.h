// Drawables loaded from the program's resources: icons, and pictures made from bitmap (DIB)
// resources. A graphic resource may be scaled to the rectangle it is drawn in (map), and
// may name another one that is drawn in its place while it is inverted.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "framework/media/drawable.h"
#include "framework/media/handle.h"
#include "framework/media/resource.h"

namespace qw {

class GraphicResource : public Drawable {
 public:
  explicit GraphicResource(ResourceId id = 0, bool map = false) : id_(std::move(id)), map_(map) {}

  void open() override;
  void close() override;
  void draw(const Rect& frame, bool active, bool transparent) override;
  void print(const Rect& frame, bool active) override;
  // Switches the inverted state and draws again.
  void invert(const Rect& rectangle) override;
  std::string value() const override { return resourceIdText(id_); }
  void setValue(std::string_view value) override { setId(std::string(value)); }

  const ResourceId& id() const { return id_; }
  // A handle already loaded stays until close().
  void setId(ResourceId id) { id_ = std::move(id); }
  bool map() const { return map_; }
  void setMap(bool map) { map_ = map; }
  const std::shared_ptr<GraphicResource>& inverse() const { return invert_; }
  void setInverse(std::shared_ptr<GraphicResource> inverse) { invert_ = std::move(inverse); }
  bool isInverted() const { return inverted_; }

  // Whether inverting first clears the rectangle.
  virtual bool eraseForInvert() const { return true; }
  // Where the resource draws within the rectangle it is given.
  virtual Rect drawRect(const Rect& rectangle) const { return rectangle; }

 protected:
  // Load and release the handle; the base versions hold none.
  virtual void load() {}
  virtual void unload() {}
  virtual void doDraw(HDC dc, const Rect& rectangle) { (void)dc, (void)rectangle; }

 private:
  void render(HDC dc, const Rect& rectangle);

  ResourceId id_;
  bool map_;
  std::shared_ptr<GraphicResource> invert_;
  bool inverted_ = false;
};

// An icon of the program's resources, shared with the system (never destroyed). Drawn at
// the system's icon size from the rectangle's corner, or scaled to it when mapped.
class Icon : public GraphicResource {
 public:
  using GraphicResource::GraphicResource;
  // An icon of the given size, the image of that size when the icon holds one, drawn at that
  // size in the middle of the rectangle it is given.
  Icon(ResourceId id, bool map, Size size) : GraphicResource(std::move(id), map), size_(size) {}

  bool eraseForInvert() const override;
  Size size() override { return size_.value_or(Size{32, 32}); }
  Rect drawRect(const Rect& rectangle) const override;
  // The handle, loading it first when none is held; 0 when the icon is not found.
  HICON handle();

 protected:
  void load() override;
  void unload() override { icon_ = nullptr; }
  void doDraw(HDC dc, const Rect& rectangle) override;

 private:
  HICON icon_ = nullptr;
  std::optional<Size> size_;
};

// A bitmap made from a DIB resource. A plain picture is made again at each open; a kept one
// (the about box's splash) keeps the bitmap it has. A number names the resource through
// the name table's key "p" and its digits, and directly when the table has no such key.
class Picture : public GraphicResource {
 public:
  enum class Kind { Picture, Bitmap };
  explicit Picture(ResourceId id = 0, bool map = false, Kind kind = Kind::Picture)
      : GraphicResource(std::move(id), map), kind_(kind) {}

  Size size() override;
  // The bitmap, loading it first when none is held; 0 when it is not found.
  HBITMAP handle();

 protected:
  void load() override;
  void unload() override { bitmap_.reset(); }
  void doDraw(HDC dc, const Rect& rectangle) override;

 private:
  Kind kind_;
  BitmapHandle bitmap_;
};

// The whole bitmap stretched into the rectangle, or its top left part copied at its own
// size. Nothing without a device or a bitmap.
void copyBitmap(HDC dc, HBITMAP bitmap, const Rect& rectangle, bool stretch);

// DIB headers.
bool isWin30Dib(std::span<const std::byte> header);
int dibNumberOfColors(std::span<const std::byte> header);
int dibPaletteSize(std::span<const std::byte> header);
// A device bitmap for the DIB, compatible with the device given (the screen for 0); none
// when the data are too short for their header and colour table.
BitmapHandle dibToBitmap(HDC dc, std::span<const std::byte> dib);

}  // namespace qw
