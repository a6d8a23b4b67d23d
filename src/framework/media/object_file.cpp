#include "framework/media/object_file.h"

namespace qw {

namespace {

std::uint32_t saveTimeNow() { return static_cast<std::uint32_t>(secondsSince1904()); }

}  // namespace

ObjectFile::ObjectFile(std::string specification) : File(std::move(specification), FileKind::Data) {
  setFilters(objectFilters());
  setReportErrors(true);
}

FileFilters ObjectFile::objectFilters() { return {{"Object files", "*.obf"}, {"All Files", "*.*"}}; }

std::optional<RestoredArchive> ObjectFile::readObject() {
  const auto fail = [this]() -> std::optional<RestoredArchive> {
    if (isOpen()) (void)close();
    return std::nullopt;
  };
  const auto headerBlock = readSome(0, kObjectFileHeaderSize);
  if (!headerBlock) return fail();
  const auto header = readObjectFileHeader(*headerBlock);
  if (!header) return fail();
  // Both blocks must lie within the file before either is allocated.
  const auto total = length();
  if (!total) return fail();
  const std::int64_t mapStart = static_cast<std::int64_t>(kObjectFileHeaderSize) + header->dataSize;
  if (mapStart + header->mapSize > *total) {
    (void)error(kDamagedArchive);
    return fail();
  }
  const auto data = readSome(static_cast<std::int64_t>(kObjectFileHeaderSize), header->dataSize);
  if (!data) return fail();
  const auto map = readSome(mapStart, header->mapSize);
  if (!map) return fail();
  RestoredArchive restored = restoreValue(*data, *map);
  if (!error(restored.code)) return fail();
  return restored;
}

bool ObjectFile::writeObject(const ArchiveGraph& graph, ArchiveRef root) {
  const auto blocks = archiveValue(graph, root);
  if (!blocks) return error(ERROR_INVALID_DATA);
  const std::string header = writeObjectFileHeader({.saveTime = saveTimeNow(),
                                                    .dataSize = static_cast<std::uint32_t>(blocks->data.size()),
                                                    .mapSize = static_cast<std::uint32_t>(blocks->map.size())});
  const auto dataStart = static_cast<std::int64_t>(kObjectFileHeaderSize);
  return writeSome(0, header) && writeSome(dataStart, blocks->data) &&
         writeSome(dataStart + static_cast<std::int64_t>(blocks->data.size()), blocks->map);
}

std::optional<RestoredArchive> ObjectFile::loadObject() {
  if (!openForReading()) return std::nullopt;
  auto restored = readObject();
  if (!restored) return std::nullopt;
  if (!close()) return std::nullopt;
  return restored;
}

bool ObjectFile::saveObject(const ArchiveGraph& graph, ArchiveRef root) {
  const auto bytes = objectFileBytes(graph, root, saveTimeNow());
  if (!bytes) return error(ERROR_INVALID_DATA);
  return writeData(*bytes);
}

std::optional<std::string> objectFileBytes(const ArchiveGraph& graph, ArchiveRef root, std::uint32_t saveTime) {
  auto blocks = archiveValue(graph, root);
  if (!blocks) return std::nullopt;
  std::string bytes = writeObjectFileHeader({.saveTime = saveTime,
                                             .dataSize = static_cast<std::uint32_t>(blocks->data.size()),
                                             .mapSize = static_cast<std::uint32_t>(blocks->map.size())});
  bytes += blocks->data;
  bytes += blocks->map;
  return bytes;
}

}  // namespace qw
