// Memory for the many small pieces a sheet is made of: its statements, selectors,
// properties and their lists. While a sheet is read (a `PieceReading` is alive on the
// thread), each piece is taken from large blocks in the order the reading makes them, so a
// sheet's pieces lie side by side; outside a reading a piece comes from the heap. A block
// goes back to the heap when the last piece taken from it is freed, so a piece may outlive
// the sheet it was read for (on the clipboard, in an undo step) and still be freed alone.
//
// A piece remembers where it came from in a pointer in front of it, so pieces from
// blocks and from the heap mix freely in one list and are freed alike. Pieces belong to the
// thread that made them, as a sheet does.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace qw {

namespace pieces {

void* allocate(std::size_t bytes);
// `bytes` is what was asked for when the piece was made.
void deallocate(void* piece, std::size_t bytes) noexcept;

}  // namespace pieces

// Makes the pieces of one reading side by side: one is alive on a thread while it reads a
// sheet. `expectedBytes` guesses what the pieces will take, to size the first block.
class PieceReading {
 public:
  explicit PieceReading(std::size_t expectedBytes);
  ~PieceReading();
  PieceReading(const PieceReading&) = delete;
  PieceReading& operator=(const PieceReading&) = delete;
};

// The allocator of lists and shared pieces that belong to a sheet.
template <class T>
struct PieceAllocator {
  static_assert(alignof(T) <= alignof(void*), "a piece is aligned as a pointer is");
  using value_type = T;
  PieceAllocator() = default;
  template <class U>
  PieceAllocator(const PieceAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(pieces::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { pieces::deallocate(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PieceAllocator<U>&) const noexcept {
    return true;
  }
};

// A shared piece: std::make_shared, with the piece and its count in piece memory.
template <class T, class... Args>
std::shared_ptr<T> makePiece(Args&&... args) {
  return std::allocate_shared<T>(PieceAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace qw
