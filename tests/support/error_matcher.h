// EXPECT_THAT([&] { ... }, raises(ErrorNumber::fileNotFound)).
#pragma once

#include <gmock/gmock.h>

#include "platform/runtime_error.h"

namespace orvantis {

// Matches a callable that throws a `RuntimeError` with this number; throwing nothing, or something
// else, fails.
inline auto raises(ErrorNumber number) {
    return testing::Throws<RuntimeError>(testing::Property(&RuntimeError::number, number));
}

}  // namespace orvantis
