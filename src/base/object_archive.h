// Object archives: a value and everything it refers to, turned into a block of numbered
// records plus a name map that names the classes and native record types the records use.
// Object files and data files store the pair.
//
// The values live in an ArchiveGraph and refer to one another by number, so a value held
// twice, or one that holds itself, is written once and comes back shared. The graph is the
// archive's own form: callers turn their objects into nodes and back.
//
// Restoring checks every size, record number and map offset against its block before it
// reads or allocates anything, so a damaged block gives kDamagedArchive and never a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.h"

namespace qw {

// A node of a graph, from 1; kEmptyRef is the empty value, which is never written.
using ArchiveRef = std::uint32_t;
inline constexpr ArchiveRef kEmptyRef = 0;

// The code of a restore whose blocks are damaged or that names no map entry.
inline constexpr long kDamagedArchive = -200;

struct ArchiveNone {
  friend bool operator==(const ArchiveNone&, const ArchiveNone&) = default;
};
struct ArchiveUndefined {
  friend bool operator==(const ArchiveUndefined&, const ArchiveUndefined&) = default;
};
struct ArchiveList {
  std::vector<ArchiveRef> items;
  friend bool operator==(const ArchiveList&, const ArchiveList&) = default;
};
// An object of a class: its attributes in the class's order, base classes' first.
struct ArchiveInstance {
  std::string className;
  std::vector<ArchiveRef> attributes;
  friend bool operator==(const ArchiveInstance&, const ArchiveInstance&) = default;
};
// The bytes of a native structure, or of the data behind a native handle.
struct ArchiveNative {
  std::string typeName;
  std::string bytes;
  bool isHandle = false;
  friend bool operator==(const ArchiveNative&, const ArchiveNative&) = default;
};

using ArchiveNode = std::variant<ArchiveNone, ArchiveUndefined, bool, std::int32_t, double, std::string, Point, Rect,
                                 RgbColor, ArchiveList, ArchiveInstance, ArchiveNative>;

class ArchiveGraph {
 public:
  // The new node's number.
  ArchiveRef add(ArchiveNode node);
  bool contains(ArchiveRef ref) const { return ref != kEmptyRef && ref <= nodes_.size(); }
  // The node of a number that contains() answers true for.
  const ArchiveNode& operator[](ArchiveRef ref) const { return nodes_[ref - 1]; }
  ArchiveNode& operator[](ArchiveRef ref) { return nodes_[ref - 1]; }
  std::size_t size() const { return nodes_.size(); }

 private:
  std::vector<ArchiveNode> nodes_;
};

struct ArchiveBlocks {
  std::string data;
  std::string map;
};

// The records of the root and of every node it reaches, the root first. Fails only for a
// reference to no node, a class or type name longer than 255 bytes, or blocks beyond 2 GB.
// Points, rectangles and colours keep 16 bits of each number.
std::optional<ArchiveBlocks> archiveValue(const ArchiveGraph& graph, ArchiveRef root);

struct RestoredArchive {
  // 0, or kDamagedArchive when any record could not be decoded.
  long code = 0;
  // Node n is record n; a record that could not be decoded is None, and references to it
  // are empty.
  ArchiveGraph graph;
  // Record 1, or empty for an archive without records.
  ArchiveRef root = kEmptyRef;
};

RestoredArchive restoreValue(std::string_view data, std::string_view map);

// The 512-byte header in front of an object file's two blocks.
inline constexpr std::size_t kObjectFileHeaderSize = 512;
inline constexpr std::uint32_t kObjectFileSignature = 0x53494461;

struct ObjectFileHeader {
  std::uint32_t saveTime = 0;  // seconds since 1 January 1904
  std::uint32_t dataSize = 0;
  std::uint32_t mapSize = 0;
};

std::string writeObjectFileHeader(const ObjectFileHeader& header);
// Nothing for a block that is not an object file's header (a foreign signature).
std::optional<ObjectFileHeader> readObjectFileHeader(std::string_view header);

}  // namespace qw
