#include "base/object_archive.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <type_traits>

namespace qw {

namespace {

// Block headers are little-endian; the fields of records are big-endian.
constexpr std::size_t kBlockHeaderSize = 12;
constexpr std::size_t kRecordHeaderSize = 8;
constexpr std::size_t kMaxBlockSize = std::numeric_limits<std::int32_t>::max();

enum ValueKind : std::uint32_t {
  kBoolean = 1,
  kInteger = 2,
  kList = 3,
  kIntegerToo = 4,
  kNone = 5,
  kExtended = 6,
  kText = 7,
  kUndefined = 8,
  kPoint = 9,
  kRectangle = 10,
  kColour = 11,
  kDouble = 12,
};
constexpr std::uint32_t kWhatMask = 0xC0000000;
constexpr std::uint32_t kPlain = 0x00000000;
constexpr std::uint32_t kInstance = 0x40000000;
constexpr std::uint32_t kNativeRecord = 0x80000000;
constexpr std::uint32_t kNativeHandle = 0xC0000000;
constexpr std::uint32_t kReferenceMask = 0x3FFFFFFF;

void putLittle(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void setLittle(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putBig(std::string& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t getLittle(std::string_view in, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(in[at + i]);
  return value;
}

std::uint64_t getBig(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(in[at + i]);
  return value;
}

std::int16_t getBig16(std::string_view in, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(getBig(in, at, 2)));
}

// 80-bit extended precision: sign and a 15-bit exponent biased by 16383, then a 64-bit
// significand whose leading bit is explicit.
void putExtended(std::string& out, double value) {
  std::uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
  std::uint64_t significand = 0;
  if (std::isnan(value)) {
    signAndExponent |= 0x7FFF;
    significand = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    signAndExponent |= 0x7FFF;
    significand = 0x8000000000000000ULL;
  } else if (value != 0) {
    int exponent = 0;
    // The fraction lies in [0.5, 1) and has at most 53 bits, so it fills the top of 64 exactly.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    signAndExponent |= static_cast<std::uint16_t>(exponent - 1 + 16383);
  }
  putBig(out, signAndExponent, 2);
  putBig(out, significand, 8);
}

double getExtended(std::string_view in, std::size_t at) {
  const auto signAndExponent = static_cast<std::uint16_t>(getBig(in, at, 2));
  const std::uint64_t significand = getBig(in, at + 2, 8);
  const bool negative = signAndExponent & 0x8000;
  const int exponent = signAndExponent & 0x7FFF;
  double magnitude = 0;
  if (exponent == 0x7FFF) {
    magnitude =
        (significand << 1) == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  } else if (significand != 0) {
    magnitude = std::ldexp(static_cast<double>(significand), (exponent == 0 ? 1 : exponent) - 16383 - 63);
  }
  return negative ? -magnitude : magnitude;
}

double getLittleDouble(std::string_view in, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(in[at + i]);
  double value = 0;
  static_assert(sizeof value == sizeof bits);
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A block's header and its length brought up to a multiple of 4.
void finishBlock(std::string& block, std::uint32_t count) {
  setLittle(block, 0, static_cast<std::uint32_t>(block.size()));
  setLittle(block, 8, count);
  block.resize((block.size() + 3) / 4 * 4, '\0');
}

std::string emptyBlock() { return std::string(kBlockHeaderSize, '\0'); }

class Writer {
 public:
  explicit Writer(const ArchiveGraph& graph) : graph_(graph) {}

  std::optional<ArchiveBlocks> run(ArchiveRef root) {
    if (root != kEmptyRef && !number(root)) return std::nullopt;
    while (!pending_.empty()) {
      const ArchiveRef ref = pending_.front();
      pending_.pop_front();
      if (!write(graph_[ref])) return std::nullopt;
      if (data_.size() > kMaxBlockSize || map_.size() > kMaxBlockSize) return std::nullopt;
    }
    finishBlock(data_, static_cast<std::uint32_t>(records_.size()));
    finishBlock(map_, entries_);
    return ArchiveBlocks{std::move(data_), std::move(map_)};
  }

 private:
  // The record number of a node, given to it when first reached: records are written in
  // the order in which they are numbered.
  std::optional<std::uint32_t> number(ArchiveRef ref) {
    if (ref == kEmptyRef) return 0;
    if (!graph_.contains(ref)) return std::nullopt;
    const auto [at, added] = records_.try_emplace(ref, static_cast<std::uint32_t>(records_.size() + 1));
    if (added) pending_.push_back(ref);
    return at->second;
  }

  std::optional<std::uint32_t> nameOffset(const std::string& name) {
    if (name.size() > 255) return std::nullopt;
    if (const auto found = names_.find(name); found != names_.end()) return found->second;
    const auto offset = static_cast<std::uint32_t>(map_.size());
    if (offset > kReferenceMask) return std::nullopt;
    putLittle(map_, 0);  // the reader's cache
    map_.push_back(static_cast<char>(name.size()));
    map_ += name;
    if ((name.size() + 1) % 2) map_.push_back('\0');
    names_.emplace(name, offset);
    ++entries_;
    return offset;
  }

  bool references(std::string& payload, const std::vector<ArchiveRef>& refs) {
    for (const ArchiveRef ref : refs) {
      const auto numbered = number(ref);
      if (!numbered) return false;
      putBig(payload, *numbered, 4);
    }
    return true;
  }

  void record(std::uint32_t kind, std::string_view payload) {
    const std::size_t size = kRecordHeaderSize + payload.size();
    putBig(data_, size, 4);
    putBig(data_, kind, 4);
    data_ += payload;
    if (size % 2) data_.push_back('\0');
  }

  bool write(const ArchiveNode& node) {
    std::string payload;
    std::uint32_t kind = 0;
    bool written = true;
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, ArchiveNone>) {
            kind = kNone;
          } else if constexpr (std::is_same_v<T, ArchiveUndefined>) {
            kind = kUndefined;
          } else if constexpr (std::is_same_v<T, bool>) {
            kind = kBoolean;
            putBig(payload, value ? 1 : 0, 2);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            kind = kInteger;
            putBig(payload, static_cast<std::uint32_t>(value), 4);
          } else if constexpr (std::is_same_v<T, double>) {
            kind = kExtended;
            putExtended(payload, value);
          } else if constexpr (std::is_same_v<T, std::string>) {
            kind = kText;
            payload = value;
          } else if constexpr (std::is_same_v<T, Point>) {
            kind = kPoint;
            for (const int part : {value.v, value.h}) putBig(payload, static_cast<std::uint16_t>(part), 2);
          } else if constexpr (std::is_same_v<T, Rect>) {
            kind = kRectangle;
            for (const int part : {value.top, value.left, value.bottom, value.right})
              putBig(payload, static_cast<std::uint16_t>(part), 2);
          } else if constexpr (std::is_same_v<T, RgbColor>) {
            kind = kColour;
            for (const std::uint16_t part : {value.red, value.green, value.blue}) putBig(payload, part, 2);
          } else if constexpr (std::is_same_v<T, ArchiveList>) {
            kind = kList;
            written = references(payload, value.items);
          } else if constexpr (std::is_same_v<T, ArchiveInstance>) {
            const auto offset = nameOffset(value.className);
            written = offset && references(payload, value.attributes);
            if (offset) kind = kInstance | *offset;
          } else if constexpr (std::is_same_v<T, ArchiveNative>) {
            const auto offset = nameOffset(value.typeName);
            written = offset.has_value();
            if (offset) kind = (value.isHandle ? kNativeHandle : kNativeRecord) | *offset;
            payload = value.bytes;
          }
        },
        node);
    if (!written || payload.size() > kMaxBlockSize) return false;
    record(kind, payload);
    return true;
  }

  const ArchiveGraph& graph_;
  std::map<ArchiveRef, std::uint32_t> records_;
  std::deque<ArchiveRef> pending_;
  std::map<std::string, std::uint32_t> names_;
  std::uint32_t entries_ = 0;
  std::string data_ = emptyBlock();
  std::string map_ = emptyBlock();
};

// The map's names by the offset of their entries; nothing for a damaged map.
std::optional<std::map<std::uint32_t, std::string>> readMap(std::string_view map) {
  if (map.size() < kBlockHeaderSize) return std::nullopt;
  const std::uint32_t count = getLittle(map, 8);
  // An entry takes at least 6 bytes, so the count cannot promise more than the block holds.
  if (count > (map.size() - kBlockHeaderSize) / 6) return std::nullopt;
  std::map<std::uint32_t, std::string> names;
  std::size_t at = kBlockHeaderSize;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (map.size() - at < 5) return std::nullopt;
    const std::size_t length = static_cast<unsigned char>(map[at + 4]);
    const std::size_t size = 4 + ((length + 2) & ~std::size_t{1});
    if (size > map.size() - at) return std::nullopt;
    names.emplace(static_cast<std::uint32_t>(at), std::string(map.substr(at + 5, length)));
    at += size;
  }
  return names;
}

class Reader {
 public:
  Reader(std::string_view data, const std::map<std::uint32_t, std::string>& names) : data_(data), names_(names) {}

  RestoredArchive run() {
    RestoredArchive restored;
    if (data_.size() < kBlockHeaderSize) return damaged(std::move(restored));
    const std::uint32_t count = getLittle(data_, 8);
    // A record takes at least its header, so the count cannot promise more than the block holds.
    if (count > (data_.size() - kBlockHeaderSize) / kRecordHeaderSize) return damaged(std::move(restored));
    std::vector<bool> failed;
    std::size_t at = kBlockHeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t size =
          data_.size() - at < kRecordHeaderSize ? 0 : static_cast<std::size_t>(getBig(data_, at, 4));
      if (size < kRecordHeaderSize || size > data_.size() - at) {
        // The records after a broken size cannot be found.
        restored.code = kDamagedArchive;
        break;
      }
      const auto kind = static_cast<std::uint32_t>(getBig(data_, at + 4, 4));
      std::optional<ArchiveNode> node = decode(kind, data_.substr(at + kRecordHeaderSize, size - kRecordHeaderSize));
      // Every record is decoded, also after one that fails.
      failed.push_back(!node);
      if (!node) restored.code = kDamagedArchive;
      restored.graph.add(node ? std::move(*node) : ArchiveNode{ArchiveNone{}});
      at = std::min(data_.size(), at + size + size % 2);
    }
    dropBrokenReferences(restored, failed);
    if (!failed.empty() && !failed[0]) restored.root = 1;
    return restored;
  }

 private:
  static RestoredArchive damaged(RestoredArchive restored) {
    restored.code = kDamagedArchive;
    return restored;
  }

  // Record numbers beyond the archive, or of records that failed, become empty references.
  static void dropBrokenReferences(RestoredArchive& restored, const std::vector<bool>& failed) {
    const auto fix = [&](std::vector<ArchiveRef>& refs) {
      for (ArchiveRef& ref : refs) {
        if (ref == kEmptyRef) continue;
        if (ref > failed.size()) {
          restored.code = kDamagedArchive;
          ref = kEmptyRef;
        } else if (failed[ref - 1]) {
          ref = kEmptyRef;
        }
      }
    };
    for (ArchiveRef ref = 1; ref <= restored.graph.size(); ++ref) {
      ArchiveNode& node = restored.graph[ref];
      if (auto* list = std::get_if<ArchiveList>(&node)) fix(list->items);
      if (auto* instance = std::get_if<ArchiveInstance>(&node)) fix(instance->attributes);
    }
  }

  static std::vector<ArchiveRef> references(std::string_view payload) {
    std::vector<ArchiveRef> refs;
    refs.reserve(payload.size() / 4);
    for (std::size_t at = 0; at < payload.size(); at += 4)
      refs.push_back(static_cast<ArchiveRef>(getBig(payload, at, 4)));
    return refs;
  }

  static std::optional<ArchiveNode> geometry(std::uint32_t kind, std::string_view payload) {
    switch (kind) {
      case kPoint:
        if (payload.size() != 4) return std::nullopt;
        return Point{getBig16(payload, 0), getBig16(payload, 2)};
      case kRectangle:
        if (payload.size() != 8) return std::nullopt;
        return Rect{getBig16(payload, 0), getBig16(payload, 2), getBig16(payload, 4), getBig16(payload, 6)};
      default:
        if (payload.size() != 6) return std::nullopt;
        return RgbColor{static_cast<std::uint16_t>(getBig(payload, 0, 2)),
                        static_cast<std::uint16_t>(getBig(payload, 2, 2)),
                        static_cast<std::uint16_t>(getBig(payload, 4, 2))};
    }
  }

  std::optional<ArchiveNode> decode(std::uint32_t kind, std::string_view payload) const {
    const std::uint32_t what = kind & kWhatMask;
    if (what == kPlain) return plain(kind, payload);
    const auto name = names_.find(kind & kReferenceMask);
    if (name == names_.end()) return std::nullopt;
    if (what == kInstance) {
      if (payload.size() % 4) return std::nullopt;
      return ArchiveInstance{name->second, references(payload)};
    }
    if (what == kNativeRecord) {
      if (name->second == "Point") return geometry(kPoint, payload);
      if (name->second == "Rect") return geometry(kRectangle, payload);
      if (name->second == "RGBColor") return geometry(kColour, payload);
    }
    return ArchiveNative{name->second, std::string(payload), what == kNativeHandle};
  }

  static std::optional<ArchiveNode> plain(std::uint32_t kind, std::string_view payload) {
    const auto exactly = [&](std::size_t size) { return payload.size() == size; };
    switch (kind) {
      case kBoolean:
        if (!exactly(2)) return std::nullopt;
        return getBig(payload, 0, 2) != 0;
      case kInteger:
      case kIntegerToo:
        if (!exactly(4)) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(getBig(payload, 0, 4)));
      case kList:
        if (payload.size() % 4) return std::nullopt;
        return ArchiveList{references(payload)};
      case kNone:
        if (!exactly(0)) return std::nullopt;
        return ArchiveNone{};
      case kUndefined:
        if (!exactly(0)) return std::nullopt;
        return ArchiveUndefined{};
      case kExtended:
        if (!exactly(10)) return std::nullopt;
        return getExtended(payload, 0);
      case kDouble:
        if (!exactly(8)) return std::nullopt;
        return getLittleDouble(payload, 0);
      case kText:
        return std::string(payload);
      case kPoint:
      case kRectangle:
      case kColour:
        return geometry(kind, payload);
      default:
        return std::nullopt;
    }
  }

  std::string_view data_;
  const std::map<std::uint32_t, std::string>& names_;
};

}  // namespace

ArchiveRef ArchiveGraph::add(ArchiveNode node) {
  nodes_.push_back(std::move(node));
  return static_cast<ArchiveRef>(nodes_.size());
}

std::optional<ArchiveBlocks> archiveValue(const ArchiveGraph& graph, ArchiveRef root) {
  return Writer(graph).run(root);
}

RestoredArchive restoreValue(std::string_view data, std::string_view map) {
  const auto names = readMap(map);
  if (!names) {
    RestoredArchive restored;
    restored.code = kDamagedArchive;
    return restored;
  }
  return Reader(data, *names).run();
}

std::string writeObjectFileHeader(const ObjectFileHeader& header) {
  std::string block(kObjectFileHeaderSize, '\0');
  setLittle(block, 0, kObjectFileSignature);
  setLittle(block, 4, header.saveTime);
  setLittle(block, 8, header.dataSize);
  setLittle(block, 12, header.mapSize);
  setLittle(block, 16, 1);
  return block;
}

std::optional<ObjectFileHeader> readObjectFileHeader(std::string_view header) {
  if (header.size() < 16 || getLittle(header, 0) != kObjectFileSignature) return std::nullopt;
  return ObjectFileHeader{getLittle(header, 4), getLittle(header, 8), getLittle(header, 12)};
}

}  // namespace qw
