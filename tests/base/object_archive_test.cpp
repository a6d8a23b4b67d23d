#include "base/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qw {
namespace {

// Bytes written as hexadecimal pairs; blanks are for the reader.
std::string bytes(std::string_view hex) {
  std::string out;
  int high = -1;
  for (const char c : hex) {
    if (c == ' ') continue;
    const int digit = c <= '9' ? c - '0' : c - 'A' + 10;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<char>(high * 16 + digit));
      high = -1;
    }
  }
  return out;
}

const std::string kEmptyMap = bytes("0C000000 00000000 00000000");

TEST(ObjectArchive, WritesAListOfThreeIntegersRecordByRecord) {
  ArchiveGraph graph;
  const ArchiveRef list =
      graph.add(ArchiveList{{graph.add(std::int32_t{1}), graph.add(std::int32_t{2}), graph.add(std::int32_t{-1})}});
  const auto blocks = archiveValue(graph, list);
  ASSERT_TRUE(blocks);
  EXPECT_EQ(blocks->data, bytes("44000000 00000000 04000000"
                                "00000014 00000003 00000002 00000003 00000004"
                                "0000000C 00000002 00000001"
                                "0000000C 00000002 00000002"
                                "0000000C 00000002 FFFFFFFF"));
  EXPECT_EQ(blocks->map, kEmptyMap);
}

TEST(ObjectArchive, PadsOddRecordsAndTheBlock) {
  ArchiveGraph graph;
  const auto blocks = archiveValue(graph, graph.add(std::string("hello")));
  ASSERT_TRUE(blocks);
  // 12 + 13 + 1 byte of padding, brought up to 28.
  EXPECT_EQ(blocks->data, bytes("1A000000 00000000 01000000 0000000D 00000007 68656C6C6F 00 0000"));
}

TEST(ObjectArchive, NamesClassesInTheMapAndLeavesEmptyAttributesAtZero) {
  ArchiveGraph graph;
  const ArchiveRef first = graph.add(true);
  const ArchiveRef third = graph.add(ArchiveNone{});
  const ArchiveRef object = graph.add(ArchiveInstance{"Style Sheet 12", {first, kEmptyRef, third}});
  const auto blocks = archiveValue(graph, object);
  ASSERT_TRUE(blocks);
  // The one entry, at offset 12: cache, length 14, the name, a zero to make 16.
  EXPECT_EQ(blocks->map, bytes("20000000 00000000 01000000 00000000 0E 5374796C65205368656574203132 00"));
  EXPECT_EQ(blocks->data, bytes("32000000 00000000 03000000"
                                "00000014 4000000C 00000002 00000000 00000003"
                                "0000000A 00000001 0001"
                                "00000008 00000005 0000"));
}

TEST(ObjectArchive, WritesRealsInExtendedPrecision) {
  const struct {
    double value;
    std::string_view hex;
  } cases[] = {
      {1.0, "3FFF 8000000000000000"},
      {-2.5, "C000 A000000000000000"},
      {0.0, "0000 0000000000000000"},
      {std::numeric_limits<double>::infinity(), "7FFF 8000000000000000"},
  };
  for (const auto& c : cases) {
    ArchiveGraph graph;
    const auto blocks = archiveValue(graph, graph.add(c.value));
    ASSERT_TRUE(blocks);
    EXPECT_EQ(blocks->data.substr(12, 18), bytes("00000012 00000006") + bytes(c.hex)) << c.value;
  }
}

TEST(ObjectArchive, RestoresEveryKindAsWritten) {
  ArchiveGraph graph;
  const std::vector<ArchiveNode> nodes = {
      ArchiveNone{},
      ArchiveUndefined{},
      false,
      true,
      std::int32_t{-2147483647 - 1},
      3.141592653589793,
      -1e-310,  // below the normal range of a double
      1e300,
      std::string("caf\xE9 {x}"),
      std::string(),
      Point{-3, 400},
      Rect{-10, 20, 30000, -32768},
      RgbColor{65535, 0, 257},
      ArchiveNative{"FILETIME", std::string("\x01\x02\x00\x04", 4), false},
      ArchiveNative{"HICON", "xyz", true},
      ArchiveInstance{"Empty", {}},
  };
  ArchiveList all;
  for (const ArchiveNode& node : nodes) all.items.push_back(graph.add(node));
  all.items.push_back(kEmptyRef);
  const auto blocks = archiveValue(graph, graph.add(all));
  ASSERT_TRUE(blocks);

  const RestoredArchive restored = restoreValue(blocks->data, blocks->map);
  ASSERT_EQ(restored.code, 0);
  const auto* list = std::get_if<ArchiveList>(&restored.graph[restored.root]);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->items.size(), nodes.size() + 1);
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(restored.graph[list->items[i]], nodes[i]) << "item " << i;
  EXPECT_EQ(list->items.back(), kEmptyRef);

  ArchiveGraph nan;
  const auto nanBlocks = archiveValue(nan, nan.add(std::numeric_limits<double>::quiet_NaN()));
  const RestoredArchive nanBack = restoreValue(nanBlocks->data, nanBlocks->map);
  EXPECT_TRUE(std::isnan(std::get<double>(nanBack.graph[nanBack.root])));
}

TEST(ObjectArchive, WritesASharedValueOnceAndKeepsCycles) {
  ArchiveGraph graph;
  const ArchiveRef shared = graph.add(std::string("shared"));
  const ArchiveRef window = graph.add(ArchiveInstance{"Window", {shared, kEmptyRef}});
  // The window's second attribute is the list that holds the window: a cycle.
  const ArchiveRef list = graph.add(ArchiveList{{window, shared, window}});
  std::get<ArchiveInstance>(graph[window]).attributes[1] = list;
  graph.add(std::string("not reached"));

  const auto blocks = archiveValue(graph, list);
  ASSERT_TRUE(blocks);
  const RestoredArchive restored = restoreValue(blocks->data, blocks->map);
  ASSERT_EQ(restored.code, 0);
  EXPECT_EQ(restored.graph.size(), 3u) << "each value once, and only what the root reaches";
  const auto& items = std::get<ArchiveList>(restored.graph[restored.root]).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], items[2]);
  const auto& back = std::get<ArchiveInstance>(restored.graph[items[0]]);
  EXPECT_EQ(back.className, "Window");
  EXPECT_EQ(back.attributes[0], items[1]);
  EXPECT_EQ(back.attributes[1], restored.root);
  EXPECT_EQ(std::get<std::string>(restored.graph[items[1]]), "shared");
}

TEST(ObjectArchive, ReadsTheKindsOnlyOthersWrite) {
  // Integer kind 4, a little-endian double, the native Point, Rect and RGBColor types and a
  // list that refers forward.
  const std::string map = bytes(
      "2E000000 00000000 03000000"
      "00000000 05 506F696E74"
      "00000000 04 52656374 00"
      "00000000 08 524742436F6C6F72 00");
  const std::string data = bytes(
      "00000000 00000000 06000000"
      "0000001C 00000003 00000002 00000003 00000004 00000005 00000006"
      "0000000C 00000004 FFFFFFFE"
      "00000010 0000000C 000000000000F83F"
      "0000000C 8000000C FFFF0002"
      "00000010 80000016 0001000200030004"
      "0000000E 80000020 000100020003 0000");
  const RestoredArchive restored = restoreValue(data, map);
  ASSERT_EQ(restored.code, 0);
  const auto& items = std::get<ArchiveList>(restored.graph[restored.root]).items;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(restored.graph[items[0]], (ArchiveNode{std::int32_t{-2}}));
  EXPECT_EQ(restored.graph[items[1]], (ArchiveNode{1.5}));
  EXPECT_EQ(restored.graph[items[2]], (ArchiveNode{Point{-1, 2}}));
  EXPECT_EQ(restored.graph[items[3]], (ArchiveNode{Rect{1, 2, 3, 4}}));
  EXPECT_EQ(restored.graph[items[4]], (ArchiveNode{RgbColor{1, 2, 3}}));
}

TEST(ObjectArchive, RefusesDamagedBlocksWithACode) {
  // One text, one instance of a mapped class, one list referring to both.
  const std::string map = bytes("14000000 00000000 01000000 00000000 03 416263");
  const std::string good = bytes(
      "00000000 00000000 03000000"
      "00000010 00000003 00000002 00000003"
      "0000000A 00000007 6869"
      "0000000C 4000000C 00000002");
  ASSERT_EQ(restoreValue(good, map).code, 0);
  const auto patched = [&](std::size_t at, std::string_view hex) {
    std::string block = good;
    block.replace(at, bytes(hex).size(), bytes(hex));
    return block;
  };
  const struct {
    const char* what;
    std::string data;
    std::string map;
  } cases[] = {
      {"no block header", good.substr(0, 11), map},
      {"more records than the block can hold", patched(8, "FFFFFFFF"), map},
      {"one record more than there is", patched(8, "04000000"), map},
      {"a record larger than the block", patched(12, "00000100"), map},
      {"a record smaller than its header", patched(12, "00000004"), map},
      {"a record number beyond the archive", patched(24, "00000009"), map},
      {"a class offset that is no entry", patched(42, "4000000D"), map},
      {"an unknown kind of value", patched(32, "0000000D"), map},
      {"kind bits set above the value kind", patched(32, "10000007"), map},
      {"a list whose payload is not whole numbers", patched(12, "0000000F"), map},
      {"cut inside a record", good.substr(0, good.size() - 2), map},
      {"no map", good, ""},
      {"a map counting more entries than it holds", good, bytes("14000000 00000000 02000000 00000000 03 416263")},
      {"a map entry longer than the map", good, bytes("14000000 00000000 01000000 00000000 09 416263")},
  };
  for (const auto& c : cases) {
    const RestoredArchive restored = restoreValue(c.data, c.map);
    EXPECT_EQ(restored.code, kDamagedArchive) << c.what;
  }

  // The records around a damaged one still come back; references to it are empty.
  const RestoredArchive partly = restoreValue(patched(32, "0000000D"), map);
  const auto& items = std::get<ArchiveList>(partly.graph[partly.root]).items;
  EXPECT_EQ(items, (std::vector<ArchiveRef>{kEmptyRef, 3}));
}

TEST(ObjectArchive, SurvivesEveryTruncationAndByteDamage) {
  ArchiveGraph graph;
  const ArchiveRef name = graph.add(std::string("body"));
  const ArchiveRef rule = graph.add(ArchiveInstance{"Rule", {name, kEmptyRef}});
  const ArchiveRef list = graph.add(ArchiveList{{rule, graph.add(2.5), graph.add(Rect{1, 2, 3, 4}), rule}});
  std::get<ArchiveInstance>(graph[rule]).attributes[1] = list;
  graph.add(ArchiveNative{"FILETIME", "12345678", false});
  std::get<ArchiveList>(graph[list]).items.push_back(graph.size());
  const auto blocks = archiveValue(graph, list);
  ASSERT_TRUE(blocks);
  // The block's own length: where its last record ends, before the padding.
  const std::size_t recordsEnd = static_cast<unsigned char>(blocks->data[0]);
  ASSERT_LT(recordsEnd, blocks->data.size());

  for (std::size_t length = 0; length < recordsEnd; ++length)
    EXPECT_NE(restoreValue(blocks->data.substr(0, length), blocks->map).code, 0) << "data cut at " << length;
  for (std::size_t length = 0; length < blocks->map.size(); ++length)
    EXPECT_NE(restoreValue(blocks->data, blocks->map.substr(0, length)).code, 0) << "map cut at " << length;
  // Damage anywhere must be survived; sanitizers catch what a comparison cannot.
  for (const std::string* block : {&blocks->data, &blocks->map}) {
    for (std::size_t at = 0; at < block->size(); ++at) {
      for (const char value : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
        std::string damaged = *block;
        damaged[at] = value;
        const RestoredArchive restored =
            block == &blocks->data ? restoreValue(damaged, blocks->map) : restoreValue(blocks->data, damaged);
        if (restored.root != kEmptyRef) {
          EXPECT_TRUE(restored.graph.contains(restored.root));
        }
      }
    }
  }
}

TEST(ObjectArchive, RefusesWhatTheFormatCannotHold) {
  ArchiveGraph graph;
  EXPECT_FALSE(archiveValue(graph, 1)) << "a reference to no node";
  EXPECT_FALSE(archiveValue(graph, graph.add(ArchiveInstance{std::string(256, 'x'), {}})));
  const auto empty = archiveValue(graph, kEmptyRef);
  ASSERT_TRUE(empty);
  const RestoredArchive restored = restoreValue(empty->data, empty->map);
  EXPECT_EQ(restored.code, 0);
  EXPECT_EQ(restored.root, kEmptyRef);
}

TEST(ObjectFileHeader, WritesAndReadsTheHeader) {
  const std::string header = writeObjectFileHeader({.saveTime = 0x01020304, .dataSize = 68, .mapSize = 12});
  ASSERT_EQ(header.size(), kObjectFileHeaderSize);
  EXPECT_EQ(header.substr(0, 20), bytes("61444953 04030201 44000000 0C000000 01000000"));
  EXPECT_EQ(header.find_first_not_of('\0', 20), std::string::npos);
  const auto back = readObjectFileHeader(header);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->saveTime, 0x01020304u);
  EXPECT_EQ(back->dataSize, 68u);
  EXPECT_EQ(back->mapSize, 12u);

  std::string foreign = header;
  foreign[3] = 'T';
  EXPECT_FALSE(readObjectFileHeader(foreign));
  EXPECT_FALSE(readObjectFileHeader(std::string(kObjectFileHeaderSize, '\0')));
}

}  // namespace
}  // namespace qw
