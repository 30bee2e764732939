#pragma once
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "sdk/Callbacks.h"

// Every stand-in starts clean and leaves no worker behind.
class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::ResetAll();
    engine::Log::Clear();
  }
  void TearDown() override { sdk::ResetAll(); }
};
