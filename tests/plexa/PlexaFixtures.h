/*
 * Gives the tests a fixture file's exact bytes as a string, failing the running test without
 * stopping it when the file can't be found.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace plexa_test {

/// The text of a remote-file fixture under tests/plexa/fixtures.
inline std::string Fixture(const std::string& name) {
  const char* resources = std::getenv("CF_RESOURCES");
  EXPECT_NE(resources, nullptr) << "CF_RESOURCES must point at the app resources";
  // EXPECT_NE does not leave the function, and a path must not be built from a null pointer.
  if (!resources) return {};
  auto path = std::filesystem::path(resources).parent_path() / "tests/plexa/fixtures" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << path;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace plexa_test
