#include "base/piece_memory.h"

#include <algorithm>
#include <cstring>
#include <new>

// The sanitizer's marks do nothing in a build without it.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif

namespace qw {

namespace {

// A block's header; its pieces follow it. A block is freed when it has no live piece and
// is no longer the one a reading takes from.
struct Block {
  std::size_t size;
  std::size_t used;
  std::size_t live;
  bool taking;
};

constexpr std::size_t kSmallestBlock = 4096;
constexpr std::size_t kLargestBlock = std::size_t{256} * 1024;
// A piece larger than this comes from the heap even while a sheet is read.
constexpr std::size_t kLargestPiece = kLargestBlock / 8;
// In front of each piece: the block it came from, or none for the heap.
constexpr std::size_t kHeader = sizeof(void*);

// The bytes a piece takes with its header, kept a multiple of the header's alignment.
constexpr std::size_t footprint(std::size_t bytes) { return kHeader + (bytes + kHeader - 1) / kHeader * kHeader; }

// With the address sanitizer, what a block has not handed out, and every piece freed in
// it, is marked unusable, as freed heap is.
void markUnusable([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef ASAN_POISON_MEMORY_REGION
  ASAN_POISON_MEMORY_REGION(start, bytes);
#endif
}

void markUsable([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef ASAN_UNPOISON_MEMORY_REGION
  ASAN_UNPOISON_MEMORY_REGION(start, bytes);
#endif
}

struct Reading {
  int depth = 0;
  Block* block = nullptr;
  std::size_t nextSize = kSmallestBlock;
};

// The reading under way on this thread, if any.
thread_local Reading reading;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

char* piecesOf(Block* block) { return static_cast<char*>(static_cast<void*>(block + 1)); }

void freeBlock(Block* block) {
  markUsable(piecesOf(block), block->size);
  ::operator delete(block);
}

void letGo(Block* block) {
  block->taking = false;
  if (block->live == 0) freeBlock(block);
}

Block* newBlock(std::size_t atLeast) {
  const auto size = std::max(reading.nextSize, atLeast);
  reading.nextSize = std::min(size * 2, kLargestBlock);
  auto* block = static_cast<Block*>(::operator new(sizeof(Block) + size));
  *block = Block{.size = size, .used = 0, .live = 0, .taking = true};
  markUnusable(piecesOf(block), size);
  if (reading.block) letGo(reading.block);
  reading.block = block;
  return block;
}

}  // namespace

namespace pieces {

void* allocate(std::size_t bytes) {
  const auto needed = footprint(bytes);
  Block* owner = nullptr;
  char* start = nullptr;
  if (reading.depth > 0 && needed <= kLargestPiece) {
    owner = reading.block;
    if (!owner || owner->size - owner->used < needed) owner = newBlock(needed);
    start = piecesOf(owner) + owner->used;
    markUsable(start, needed);
    owner->used += needed;
    ++owner->live;
  } else {
    start = static_cast<char*>(::operator new(needed));
  }
  std::memcpy(start, &owner, kHeader);
  return start + kHeader;
}

void deallocate(void* piece, std::size_t bytes) noexcept {
  if (!piece) return;
  char* start = static_cast<char*>(piece) - kHeader;
  Block* owner = nullptr;
  std::memcpy(&owner, start, kHeader);
  if (!owner) {
    ::operator delete(start);
    return;
  }
  markUnusable(start, footprint(bytes));
  if (--owner->live == 0 && !owner->taking) freeBlock(owner);
}

}  // namespace pieces

PieceReading::PieceReading(std::size_t expectedBytes) {
  if (reading.depth++ == 0) reading.nextSize = std::clamp(expectedBytes, kSmallestBlock, kLargestBlock);
}

PieceReading::~PieceReading() {
  if (--reading.depth > 0 || !reading.block) return;
  letGo(reading.block);
  reading.block = nullptr;
}

}  // namespace qw
