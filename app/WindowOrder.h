#pragma once
#include <vector>

// The windows of the program in the order the start-up creates them, with the splash's progress
// steps after each. A window not built yet stays in its place without a maker; building it is a
// one-line change here (later("X", n) becomes window<TX>("X", n)).
namespace WindowOrder {

struct Row {
    const char* formVariable = nullptr;               // the window's name; null on the splash row
    void (*make)(const char* formVariable) = nullptr; // creates it; null while it is not built
    int progressSteps = 0;
    bool splash = false; // the about box is shown here as the splash
};

const std::vector<Row>& rows();

} // namespace WindowOrder
