// Test kit: expected failures.
//
//   expect_error(demand, message)     demand raises a core::ProgramError with
//                                     exactly that message
//   expect_error<E>(demand, message)  the same for an exception of type E
//   error_message(demand)             the message demand raises, or
//                                     "no error"
//
// An exception of another type passes through, and the test fails with it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Core/Error.hpp"

namespace Test::Kit {

inline constexpr const char* kNoError = "no error";

template <class E = core::ProgramError, class D>
std::string error_message(D&& demand) {
  try {
    demand();
  } catch (const E& e) {
    return e.what();
  }
  return kNoError;
}

template <class E = core::ProgramError, class D>
void expect_error(D&& demand, const std::string& message) {
  try {
    demand();
    ADD_FAILURE() << "no error raised; expected \"" << message << "\"";
  } catch (const E& e) {
    EXPECT_EQ(e.what(), message);
  }
}

}  // namespace Test::Kit
