#include "MainLayout.h"

namespace MainLayout {

int halfRounded(int value) {
    // value / 2 is exact or lies on a half; on a half take the even neighbour.
    const int down = value >= 0 ? value / 2 : -((-value + 1) / 2);
    if (value % 2 == 0)
        return down;
    return (down % 2 == 0) ? down : down + 1;
}

int centredLeft(int windowWidth, int width) {
    return halfRounded(windowWidth) - halfRounded(width);
}

std::array<int, 5> groupButtonLefts(int windowWidth, const std::array<int, 5>& w) {
    std::array<int, 5> left{};
    left[2] = centredLeft(windowWidth, w[2]);
    left[1] = left[2] - w[1] - 10;
    left[0] = left[1] - w[0] - 10;
    left[3] = left[2] + w[3] + 10;
    left[4] = left[3] + w[4] + 10;
    return left;
}

} // namespace MainLayout
