#pragma once

#include "core/content/data_loader.h"
#include "support/display/test_display.h"

namespace Vyrmane::Testing {

/// A `TestDisplay` with the shipped content loaded.
class TestScreens : public TestDisplay {
public:
    TestScreens();
};

}  // namespace Vyrmane::Testing
