#include "support/screens/test_screens.h"

namespace Vyrmane::Testing {

TestScreens::TestScreens() {
    // An earlier test of this process may have left content of its own.
    DataLoader::Unload();
    DataLoader::LoadData();
}

}  // namespace Vyrmane::Testing
