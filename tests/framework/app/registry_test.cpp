// Settings in the registry, under roots of the test's own: written below the machine root,
// or below the user root where the machine root refuses, and read back whole.
#include "framework/app/registry.h"

#include <gtest/gtest.h>

#include <string>

namespace qw {
namespace {

// Two scratch roots below HKEY_CURRENT_USER, removed at the end.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = "Software\\Quillwork Tests\\" + std::to_string(GetCurrentProcessId());
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (base_ + "\\machine").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &machine_, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (base_ + "\\user").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &user_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    RegCloseKey(machine_);
    RegCloseKey(user_);
    RegDeleteTreeA(HKEY_CURRENT_USER, base_.c_str());
  }

  std::optional<std::string> rawValue(HKEY root, const std::string& path, const char* name, DWORD* type = nullptr) {
    char data[256] = {};
    DWORD size = sizeof data;
    DWORD valueType = 0;
    if (RegGetValueA(root, path.c_str(), name, RRF_RT_ANY, &valueType, data, &size) != ERROR_SUCCESS)
      return std::nullopt;
    if (type) *type = valueType;
    return std::string(data, size);
  }

  // The roots with the machine root refusing every write, as it does for an ordinary user.
  RegistryRoots refusingMachine(HKEY machine, HKEY user) {
    RegistryRoots roots{machine, user, {}};
    roots.createKey = [machine](HKEY root, const std::string& path, REGSAM access, HKEY* key) -> LONG {
      if (root == machine) return ERROR_ACCESS_DENIED;
      return RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, access, nullptr, key, nullptr);
    };
    return roots;
  }

  std::string base_;
  HKEY machine_ = nullptr;
  HKEY user_ = nullptr;
};

TEST_F(RegistryTest, ValuesAreWrittenAsTerminatedStringsAndReadBack) {
  Registry registry({"\\A", "\\B", "\\1.0\\"}, RegistryRoots{machine_, user_, {}});
  EXPECT_EQ(registry.startupKeyPath(), "Software\\A\\B\\1.0\\Startup");
  EXPECT_FALSE(registry.close()) << "nothing open";
  ASSERT_TRUE(registry.openForWriting(registry.startupKeyPath(), "Toolbar"));
  ASSERT_TRUE(registry.setString("Toolbar", "red"));
  ASSERT_TRUE(registry.close());
  DWORD type = 0;
  EXPECT_EQ(rawValue(machine_, registry.startupKeyPath(), "Toolbar", &type), std::string("red\0", 4));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

  ASSERT_TRUE(registry.openForReading(registry.startupKeyPath()));
  EXPECT_EQ(registry.getString("Toolbar"), "red");
  EXPECT_EQ(registry.getString("Never written"), std::nullopt);
  const std::string longValue(5000, 'x');
  EXPECT_FALSE(registry.setString("Long", longValue)) << "a key opened for reading refuses writes";
}

TEST_F(RegistryTest, ReadsOnlyStringsAndEndsThemEvenWithoutTheirNul) {
  Registry registry({"\\A", "\\B", "\\1.0\\"}, RegistryRoots{machine_, user_, {}});
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(machine_, registry.startupKeyPath().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3);
  const DWORD number = 42;
  RegSetValueExA(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  const std::string longValue(5000, 'y');
  RegSetValueExA(key, "Long", 0, REG_SZ, reinterpret_cast<const BYTE*>(longValue.c_str()), 5001);
  RegCloseKey(key);
  ASSERT_TRUE(registry.openForReading(registry.startupKeyPath()));
  EXPECT_EQ(registry.getString("Bare"), "abc");
  EXPECT_EQ(registry.getString("Number"), std::nullopt);
  EXPECT_EQ(registry.getString("Long"), longValue);
}

TEST_F(RegistryTest, WhereTheMachineRootRefusesTheUserRootIsUsed) {
  Registry registry({"\\A", "\\B", "\\1.0\\"}, refusingMachine(machine_, user_));
  ASSERT_TRUE(registry.openForWriting(registry.startupKeyPath(), "Toolbar"));
  ASSERT_TRUE(registry.setString("Toolbar", "blue"));
  registry.close();
  EXPECT_EQ(rawValue(user_, registry.startupKeyPath(), "Toolbar"), std::string("blue\0", 5));
  EXPECT_EQ(rawValue(machine_, registry.startupKeyPath(), "Toolbar"), std::nullopt);

  // The user's value is read first and is the one updated, also once the machine root
  // accepts writes.
  Registry writable({"\\A", "\\B", "\\1.0\\"}, RegistryRoots{machine_, user_, {}});
  ASSERT_TRUE(writable.openForWriting(writable.startupKeyPath(), "Toolbar"));
  ASSERT_TRUE(writable.setString("Toolbar", "green"));
  writable.close();
  EXPECT_EQ(rawValue(user_, registry.startupKeyPath(), "Toolbar"), std::string("green\0", 6));
  ASSERT_TRUE(registry.openForReading(registry.startupKeyPath()));
  EXPECT_EQ(registry.getString("Toolbar"), "green");
}

TEST_F(RegistryTest, ReadingCreatesNothingAndAFullRefusalFails) {
  RegistryRoots roots = refusingMachine(machine_, user_);
  roots.createKey = [](HKEY, const std::string&, REGSAM, HKEY*) -> LONG { return ERROR_ACCESS_DENIED; };
  Registry registry({"\\A", "\\B", "\\1.0\\"}, roots);
  EXPECT_FALSE(registry.openForReading(registry.startupKeyPath()));
  HKEY probe = nullptr;
  EXPECT_NE(RegOpenKeyExA(machine_, "Software", 0, KEY_READ, &probe), ERROR_SUCCESS) << "reading made no key";
  EXPECT_FALSE(registry.openForWriting(registry.startupKeyPath(), "Toolbar")) << "both roots refuse";
  EXPECT_FALSE(registry.setString("Toolbar", "lost")) << "a refused write is not reported as done";
}

}  // namespace
}  // namespace qw
