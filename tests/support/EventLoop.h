#pragma once

namespace tovi::test {

/// A destroyed desktop widget quits the application, after which every new event loop (a
/// signal spy's wait, a modal dialog) returns at once. Running the application loop once clears that.
void recoverFromQuit();

}  // namespace tovi::test
