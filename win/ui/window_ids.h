#pragma once
// The program's surfaces by id and the panel's controls by index, as the
// runtime's surface table knows them; it holds each one's window.

namespace kaeru {

namespace surface {
constexpr int skinBuffer = 0;
constexpr int mainWindow = 1;
constexpr int titleStrip = 2;
constexpr int closeButton = 3;
constexpr int panel = 4;
} // namespace surface

// The panel's controls in creation order.
namespace control {
constexpr int browseButton = 0;
constexpr int pathField = 1;
constexpr int extField = 2;
constexpr int changeButton = 3;
constexpr int sameFolderBox = 4;
} // namespace control

} // namespace kaeru
