#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace trevolo {

float slerpAngle(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    if (t >= 1.0f)
        return to;
    return from + delta * t;
}

}  // namespace trevolo
